#pragma once
// The scripted-input language of headless runs: one command a line, '#' starts a comment.
#include <istream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

struct ScriptCmd {
    enum Kind { Wait, Tap, Down, Move, Slide, Up, Drag, TapNode, Back, Background, Foreground, Host,
                Dump, Screenshot, Trace, Resize };
    Kind kind = Wait;
    int line = 0;
    std::vector<float> num;   // coordinates, seconds
    std::string text;         // image, host callback, file
    std::string arg;          // host callback argument ("" when none)
    int index = 1;            // tapnode: 1-based, topmost first
    int whole = 0;            // host adBannerSize
};

struct Script {
    std::string name;   // as shown in messages
    std::vector<ScriptCmd> cmds;
};

// One command of the language: the parser's own table, which --help prints as it stands.
struct ScriptCommand {
    const char* name;
    ScriptCmd::Kind kind;
    int minArgs, maxArgs;
    const char* usage;     // "drag X1 Y1 X2 Y2 [S]"
    const char* meaning;   // one line for --help
};
const std::vector<ScriptCommand>& scriptCommands();
// The script language for --help: a short preamble, then one command a line.
std::string scriptHelp();

// Parses the whole script; on the first bad line returns false with "NAME:LINE: message".
bool parseScript(std::istream& in, const std::string& name, Script& out, std::string& error);

using eng::escapeForTerminal;   // the messages of a bad script are escaped for the terminal

#pragma once
// The scripted-input language of headless runs: one command a line, '#' starts a comment.
#include <istream>
#include <string>
#include <vector>

struct ScriptCmd {
    enum Kind { Wait, Tap, Down, Move, Up, Drag, TapNode, Back, Background, Foreground, Host,
                Dump, Screenshot };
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

// Parses the whole script; on the first bad line returns false with "NAME:LINE: message".
bool parseScript(std::istream& in, const std::string& name, Script& out, std::string& error);

/*
 * Turns a script into a list of checked commands without running any of them. parseScript splits
 * each line into words, finds the first in the scriptCommands table, checks the number of
 * arguments against it and lets parseArgs convert them. The same table feeds scriptHelp, so a
 * command's usage and limits are kept in one place. Parsing stops at the first error, which names
 * the script and the line.
 */
#include "Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// A day of game time: far longer than any script needs, and a frame count that fits easily.
constexpr float kMaxSeconds = 86400.f;

// Takes the whole word or nothing: "5s" fails because end stops at the s. The 3.0e38 limit lies
// just below the largest float, so the cast cannot overflow. On failure out is left as it was.
bool toFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 3.0e38) return false;
    out = static_cast<float>(v);
    return true;
}

bool toInt(const std::string& s, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // A long may be 64 bits wide, so the 32-bit range is tested by hand; callers then cast the
    // result to int without loss.
    if (*end != '\0' || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L) return false;
    out = v;
    return true;
}

// Fills cmd from the words after the command; "" when fine, else the message.
std::string parseArgs(const std::string& word, const std::vector<std::string>& a, ScriptCmd& cmd) {
    // The number of words in a was checked against the command's table entry before this call.
    // That is why a[0], or a[2] for trace, can be read without a test; lowering a minimum in the
    // table means adding one here.
    switch (cmd.kind) {
    case ScriptCmd::Wait: {
        float s;
        if (!toFloat(a[0], s) || s < 0 || s > kMaxSeconds)
            return "wait needs a number of seconds from 0 to 86400, got '" + a[0] + "'";
        cmd.num = {s};
        return "";
    }
    case ScriptCmd::Tap: case ScriptCmd::Down: case ScriptCmd::Move: case ScriptCmd::Up:
    case ScriptCmd::Drag: case ScriptCmd::Slide: {
        for (size_t i = 0; i < a.size(); ++i) {
            float v;
            if (!toFloat(a[i], v)) return word + ": '" + a[i] + "' is not a number";
            cmd.num.push_back(v);
        }
        // The seconds, last of the numbers, default to half a second.
        const size_t timed = cmd.kind == ScriptCmd::Drag ? 4 : cmd.kind == ScriptCmd::Slide ? 2 : 0;
        // timed is both the count of coordinates and the index of the seconds after them. "drag 0
        // 0 100 0" gives four numbers, so 0.5 is appended as num[4]; "slide 50 60 2" already has
        // its seconds in num[2]. For the other pointer commands timed is 0 and this is skipped.
        if (timed) {
            if (cmd.num.size() == timed) cmd.num.push_back(0.5f);
            if (cmd.num[timed] < 0 || cmd.num[timed] > kMaxSeconds)
                return word + ": the seconds must be from 0 to 86400";
        }
        return "";
    }
    case ScriptCmd::TapNode: {
        cmd.text = a[0];
        // Without N the index keeps the default that ScriptCmd gives it.
        if (a.size() == 2) {
            long n;
            if (!toInt(a[1], n) || n < 1) return "tapnode: N must be a whole number >= 1, got '" + a[1] + "'";
            cmd.index = static_cast<int>(n);
        }
        return "";
    }
    case ScriptCmd::Host: {
        cmd.text = a[0];
        cmd.arg = a.size() == 2 ? a[1] : "";
        // The value is kept as parsed, so running the line cannot fail on it.
        if (cmd.text == "BannerAdLoaded") {
            float v = 0;
            // A missing argument counts as 0, here and for adBannerSize; isFileDownloaded takes
            // its argument unparsed.
            if (!cmd.arg.empty() && !toFloat(cmd.arg, v)) return "host BannerAdLoaded: '" + cmd.arg + "' is not a number";
            cmd.num = {v};
        } else if (cmd.text == "adBannerSize") {
            long v = 0;
            if (!cmd.arg.empty() && !toInt(cmd.arg, v)) return "host adBannerSize: '" + cmd.arg + "' is not a whole number";
            cmd.whole = static_cast<int>(v);
        } else if (cmd.text != "isFileDownloaded") {
            return "host: unknown callback '" + cmd.text +
                   "' (BannerAdLoaded, adBannerSize or isFileDownloaded)";
        }
        return "";
    }
    case ScriptCmd::Dump: case ScriptCmd::Screenshot:
        cmd.text = a[0];
        return "";
    case ScriptCmd::Resize: {
        for (const std::string& s : a) {
            long v;
            if (!toInt(s, v) || v < 1 || v > 16384)
                return "resize needs a width and a height in pixels, 1..16384, got '" + s + "'";
            // Sizes up to 16384 are exact in a float, so they can share num with the coordinates.
            cmd.num.push_back(static_cast<float>(v));
        }
        return "";
    }
    case ScriptCmd::Trace: {
        float s;
        if (!toFloat(a[1], s) || s < 0 || s > kMaxSeconds)
            return "trace needs a number of seconds from 0 to 86400, got '" + a[1] + "'";
        // The words come as picture, seconds, file; the seconds go to num and the file to arg.
        cmd.text = a[0];
        cmd.num = {s};
        cmd.arg = a[2];
        return "";
    }
    default:
        return "";
    }
}

const ScriptCommand* findCommand(const std::string& name) {
    for (const ScriptCommand& c : scriptCommands())
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

// Each row holds the word, its kind, the least and most arguments, the usage and the meaning. The
// table is built once and stays for the whole run, so the pointers findCommand returns remain
// valid. A new kind that takes arguments also needs a case in parseArgs, whose default accepts
// them and stores nothing.
const std::vector<ScriptCommand>& scriptCommands() {
    static const std::vector<ScriptCommand> table = {
        {"wait", ScriptCmd::Wait, 1, 1, "wait S", "let S seconds of game time pass"},
        {"tap", ScriptCmd::Tap, 2, 2, "tap X Y", "touch down, hold one frame, let go"},
        {"down", ScriptCmd::Down, 2, 2, "down X Y", "put a finger down"},
        {"move", ScriptCmd::Move, 2, 2, "move X Y", "move the finger (one frame)"},
        {"slide", ScriptCmd::Slide, 2, 3, "slide X Y [S]",
         "move the finger that is down to X Y over S seconds (default 0.5), one move a frame"},
        {"up", ScriptCmd::Up, 2, 2, "up X Y", "lift the finger"},
        {"drag", ScriptCmd::Drag, 4, 5, "drag X1 Y1 X2 Y2 [S]",
         "down, a straight move over S seconds (default 0.5), up"},
        {"tapnode", ScriptCmd::TapNode, 1, 2, "tapnode IMAGE [N]",
         "tap the centre of the N-th (default 1st) visible picture IMAGE, topmost first"},
        {"back", ScriptCmd::Back, 0, 0, "back", "press and release the back key"},
        {"background", ScriptCmd::Background, 0, 0, "background", "the game goes to the background"},
        {"foreground", ScriptCmd::Foreground, 0, 0, "foreground", "the game comes back"},
        {"host", ScriptCmd::Host, 1, 2, "host NAME [ARG]",
         "a host callback: BannerAdLoaded, adBannerSize or isFileDownloaded"},
        {"dump", ScriptCmd::Dump, 1, 1, "dump FILE", "write the scene graph and globals (JSON)"},
        {"screenshot", ScriptCmd::Screenshot, 1, 1, "screenshot FILE", "write a PNG of this frame"},
        {"trace", ScriptCmd::Trace, 3, 3, "trace IMAGE S FILE",
         "let S seconds pass, writing each frame's visible pictures IMAGE (JSON lines)"},
        {"resize", ScriptCmd::Resize, 2, 2, "resize W H",
         "the window becomes W x H pixels; the game fits itself to it again"},
    };
    return table;
}

std::string scriptHelp() {
    std::string s =
        "Script commands (--script FILE, one a line, # starts a comment; X Y are canvas units,\n"
        "640 wide and 1136 high with the origin at the bottom left, whatever the window size):\n";
    for (const ScriptCommand& c : scriptCommands()) {
        std::string usage = c.usage;
        // Pads the usage to 22 characters so that the meanings line up: "wait S" has 6 and gets 16
        // spaces. A usage of 22 or more still gets one.
        s += "  " + usage + std::string(usage.size() < 22 ? 22 - usage.size() : 1, ' ') + c.meaning + "\n";
    }
    return s;
}

// On failure out keeps the commands read before the bad line, so use it only when the result is
// true.
bool parseScript(std::istream& in, const std::string& name, Script& out, std::string& error) {
    out.name = name;
    out.cmds.clear();
    std::string raw;
    int lineNo = 0;
    bool fingerDown = false;   // a slide needs one
    while (std::getline(in, raw)) {
        ++lineNo;
        // Editors on some systems start a UTF-8 file with a byte order mark.
        if (lineNo == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
        // A # cuts the line even in the middle of a word, so no argument, such as a file name, can
        // contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        // Blank and comment lines are skipped but already counted, so reported numbers match the
        // file.
        if (w.empty()) continue;
        // Returns false, so a caller can set the error and leave in one statement.
        auto fail = [&](const std::string& msg) {
            error = escapeForTerminal(name + ":" + std::to_string(lineNo) + ": " + msg);
            return false;
        };
        const ScriptCommand* sp = findCommand(w[0]);
        if (!sp) return fail("unknown command '" + w[0] + "'");
        std::vector<std::string> args(w.begin() + 1, w.end());
        if ((int)args.size() < sp->minArgs || (int)args.size() > sp->maxArgs)
            return fail(std::string("usage: ") + sp->usage);
        ScriptCmd cmd;
        cmd.kind = sp->kind;
        cmd.line = lineNo;
        std::string msg = parseArgs(w[0], args, cmd);
        if (!msg.empty()) return fail(msg);
        if (cmd.kind == ScriptCmd::Slide && !fingerDown) return fail("slide: no finger is down (down X Y first)");
        if (cmd.kind == ScriptCmd::Down) fingerDown = true;
        // Each of these ends with the finger lifted, even if an earlier down began the touch. So
        // "down 10 10", "tap 5 5", "slide 20 20" is refused at the slide.
        if (cmd.kind == ScriptCmd::Up || cmd.kind == ScriptCmd::Tap || cmd.kind == ScriptCmd::Drag ||
            cmd.kind == ScriptCmd::TapNode)
            fingerDown = false;
        out.cmds.push_back(std::move(cmd));
    }
    // getline ends the loop at the end of the input and on a read error alike; bad() tells a
    // broken read from a finished one.
    if (in.bad()) {
        error = name + ": cannot be read";
        return false;
    }
    return true;
}

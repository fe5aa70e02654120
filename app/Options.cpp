/*
 * Declares the shared command line options, each bound straight to a field of Options, and checks
 * their values in two stages. The validators refuse bad numbers while CLI11 parses; checkOptions
 * runs after parsing, when it splits the window size into numbers and looks up the start screen.
 * Messages that quote what the user typed are escaped before they reach the terminal.
 */
#include "Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "core/Navigation.h"
#include "engine/base/Log.h"

const char* const kTestingGroup = "Testing and scripted play";

namespace {

// "must be a number from 0 to MAX" rather than CLI11's range with the largest double spelled out.
CLI::Validator numberUpTo(double max, const std::string& maxText) {
    // CLI11 takes an empty string as a pass and anything else as the error message. The limits are
    // captured by value because the validator runs long after this function has returned.
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            try {
                size_t used = 0;
                double d = std::stod(v, &used);
                // Comparing used with the length refuses trailing text such as "12x". stod throws
                // on words and on overflow, and both end in the same message below.
                if (used == v.size() && std::isfinite(d) && d >= 0 && d <= max) return "";
            } catch (const std::exception&) {
            }
            return "must be a number from 0 to " + maxText + ", got '" + v + "'";
        },
        "");
}

// Digits only, no sign: "-1" must not wrap to the largest seed, nor 20 digits to a smaller one.
CLI::Validator wholeUpTo(uint64_t max) {
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            std::string msg = "must be a whole number from 0 to " + std::to_string(max) + ", got '" + v + "'";
            // The largest 64-bit value has 20 digits, so longer input is refused at once. A
            // 20-digit number can still be too large, which the ERANGE test catches.
            if (v.empty() || v.size() > 20 || v.find_first_not_of("0123456789") != std::string::npos) return msg;
            errno = 0;
            unsigned long long n = std::strtoull(v.c_str(), nullptr, 10);
            if (errno == ERANGE || n > max) return msg;
            return "";
        },
        "");
}

CLI::Validator wholeFromTo(int lo, int hi) {
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            const std::string msg =
                "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got '" + v + "'";
            // Six digits at most keep atoi within an int. Leading zeros pass, so "007" counts as
            // 7.
            if (v.empty() || v.size() > 6 || v.find_first_not_of("0123456789") != std::string::npos) return msg;
            const int n = std::atoi(v.c_str());
            return n >= lo && n <= hi ? "" : msg;
        },
        "");
}

}  // namespace

// The options keep references to the fields of o, so o must stay in place until cli has parsed.
void addSharedOptions(CLI::App& cli, Options& o) {
    cli.add_option("--screen", o.screen,
                   "Window size in pixels, e.g. 540x960. Without it the window is shaped like a "
                   "phone held upright and as tall as 85 % of the screen; headless runs use 640x1136")
        ->type_name("WxH");
    cli.add_option("--data-dir", o.dataDir,
                   "Keep the settings and saved drawings in FOLDER (default: $XDG_DATA_HOME/puppycare, "
                   "else ~/.local/share/puppycare)")
        ->type_name("FOLDER");
    cli.add_option("--assets", o.assets,
                   "Take the pictures and sounds from FOLDER (default: those installed with the game)")
        ->type_name("FOLDER");
    const char* g = kTestingGroup;
    cli.add_option("--start", o.start,
                   "Open SCREEN instead of the title screen, e.g. TeethClean (a wrong name lists them all)")
        ->type_name("SCREEN")
        ->group(g);
    struct Preset {
        const char* name;
        int* value;
        int max;
        const char* help;
    };
    // The lowest accepted value is 1, so a field still at its initial 0 after parsing means that
    // the option was left out.
    for (const Preset& p : {Preset{"--puppy", &o.puppy, 4, "Start with puppy N (1 to 4) already chosen"},
                            Preset{"--level", &o.level, 12, "Start with level N (1 to 12) as the one being played"},
                            Preset{"--dream", &o.dream, 5, "Start with dream picture N (1 to 5)"}})
        cli.add_option(p.name, *p.value, p.help)->type_name("N")->check(wholeFromTo(1, p.max))->group(g);
    // Any seed is valid, 0 included, so the value cannot show whether one was given; the each
    // callback sets seedGiven for that.
    cli.add_option("--seed", o.seed, "Make the game's random choices from N, so that runs with the same N play alike")
        ->type_name("N")
        ->check(wholeUpTo(UINT64_MAX))
        ->each([&o](const std::string&) { o.seedGiven = true; })
        ->group(g);
    cli.add_option("--script", o.script, "Play the commands in FILE (listed below); - reads them from standard input")
        ->type_name("FILE")
        ->group(g);
    // A day of game time at most: llround of a larger frame count would overflow to nothing.
    cli.add_option("--seconds", o.seconds, "Let S more seconds of play pass after the script (at most a day)")
        ->type_name("S")
        ->check(numberUpTo(kMaxSeconds, "86400"))
        ->group(g);
    struct Output {
        const char* name;
        std::string* file;
        const char* help;
    };
    for (const Output& f :
         {Output{"--events", &o.events, "Write what happens (screens, sounds, messages) to FILE as it happens, a JSON line each"},
          Output{"--dump", &o.dump, "At the end, write what is on the screen and the game's state to FILE (JSON)"},
          Output{"--screenshot", &o.screenshot, "At the end, save a picture of the screen to FILE (PNG)"}})
        cli.add_option(f.name, *f.file, f.help)->type_name("FILE")->group(g);
}

// Call it once parsing has filled o. It also sets screenGiven, frameW and frameH; without --screen
// the default frame size stays.
std::string checkOptions(Options& o) {
    o.screenGiven = !o.screen.empty();
    if (o.screenGiven) {
        std::smatch m;
        // At most five digits a side: stoi cannot overflow, and the limit below says the rest.
        if (!std::regex_match(o.screen, m, std::regex("([0-9]{1,5})x([0-9]{1,5})")))
            return eng::escapeForTerminal("--screen: expected WxH, e.g. 1080x1920, got '" + o.screen + "'");
        o.frameW = std::stoi(m[1]);
        o.frameH = std::stoi(m[2]);
        // Five digits allow up to 99999, so the range still needs its own test: "20000x100"
        // matches the pattern but is refused here.
        if (o.frameW < 1 || o.frameH < 1 || o.frameW > kMaxScreenSide || o.frameH > kMaxScreenSide)
            return "--screen: width and height must be 1.." + std::to_string(kMaxScreenSide);
    }
    // The default start name goes through this lookup too, so it must be a registered screen.
    if (!findScreen(o.start)) {
        std::string names;
        for (const auto& n : screenNames()) names += (names.empty() ? "" : ", ") + n;
        return eng::escapeForTerminal("--start: no screen named '" + o.start + "'; screens: " + names);
    }
    return "";
}

std::string parseErrorLine(const CLI::ParseError& e) {
    std::string what = e.what();
    // An exception's text may run over several lines; only the first is kept, so the caller prints
    // a single line.
    if (auto nl = what.find('\n'); nl != std::string::npos) what.erase(nl);
    return eng::escapeForTerminal(what + " (see --help)");
}

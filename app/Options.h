#pragma once
// The command line the desktop and the browser builds share: one table of options with one set
// of limits, so a page address is held to what a terminal is.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

struct Options {
    bool headless = false, verbose = false;
    std::string screen;          // "WxH" as given
    int frameW = 640, frameH = 1136;
    bool screenGiven = false;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir, assets, start = "MainScreen";
    int level = 0, puppy = 0, dream = 0;
    std::string script, events, dump, screenshot, frameTimes, mix;
    double seconds = 0;
    long monkey = 0;
};

// The largest window side, in pixels, and the longest run after a script, in game seconds.
constexpr int kMaxScreenSide = 16384;
constexpr double kMaxSeconds = 86400;

// The options of both builds. The play options go in the main group; scripted play in its own.
void addSharedOptions(CLI::App& cli, Options& o);
// The group of the options for tests and tools in --help.
extern const char* const kTestingGroup;

// What parsing cannot check: the screen size and the start screen. "" when all is well, else one
// line for the terminal.
std::string checkOptions(Options& o);

// A parse error as one line, its values escaped for the terminal.
std::string parseErrorLine(const CLI::ParseError& e);

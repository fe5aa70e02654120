// The command line through the real binary: options, scripts, the event log, dumps, screenshots.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "E2eUtil.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What one run of the binary left behind. The code stays -1 when the process didn't exit normally,
// so a run that died by a signal can't pass for one of the expected codes 0 or 2.
struct RunResult {
    int code = -1;
    std::string out, err;
};

// Fixture for tests that start the real program through the shell. Files are named through path(),
// and run() reuses out.txt, err.txt and stdin.txt, so a second run in a test overwrites the first
// one's files; the RunResult holds its own copy of the text.
class CliTest : public e2e::TempDirTest {
protected:
    void write(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a command can read it. An existing file is replaced, not appended to.
        std::ofstream(path(name)) << text;
    }
    static std::string slurp(const std::string& p) { return e2e::slurp(p); }
    // Runs puppycare with the arguments (shell words), optional standard input text.
    RunResult run(const std::string& args, const std::string& stdinText = "") const {
        // The fixed paths are put in single quotes here, but args goes in as it is so that the
        // shell splits it into words. Callers must therefore quote any path they pass inside args.
        std::string cmd = std::string("'") + PC_BINARY_PATH + "' --assets '" + PC_ASSETS_PATH + "' " +
                          args + " > '" + path("out.txt") + "' 2> '" + path("err.txt") + "'";
        if (!stdinText.empty()) {
            write("stdin.txt", stdinText);
            cmd += " < '" + path("stdin.txt") + "'";
        } else {
            // Without input text the program gets end of file at once, so it can't wait on the
            // terminal that started the tests.
            cmd += " < /dev/null";
        }
        RunResult r;
        int st = std::system(cmd.c_str());
        // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512 and WEXITSTATUS turns it back into 2. If the shell can't be started at all, the
        // status fails WIFEXITED and the code is -1.
        r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = slurp(path("out.txt"));
        r.err = slurp(path("err.txt"));
        return r;
    }
    // Reads a file of one JSON value per line, skipping empty lines. A malformed line throws out
    // of json::parse and fails the test, while a file that doesn't exist gives an empty list, so
    // callers have to check the size or count what they found.
    std::vector<json> events(const std::string& name) const {
        std::vector<json> v;
        std::ifstream in(path(name));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) v.push_back(json::parse(line));
        return v;
    }
};

TEST_F(CliTest, EventLogStartsWithTheMainScreenAndItsMusic) {
    RunResult r = run("--headless --events '" + path("ev.jsonl") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    auto ev = events("ev.jsonl");
    ASSERT_FALSE(ev.empty());
    // These point at the first event of their kind inside ev, which must not be changed while they
    // are in use.
    const json* scene = nullptr;
    const json* music = nullptr;
    const json* volume = nullptr;
    for (const auto& e : ev) {
        ASSERT_TRUE(e.contains("t") && e.contains("ev")) << e.dump();
        const std::string k = e["ev"];
        if (k == "scene" && !scene) scene = &e;
        if (k == "music" && !music) music = &e;
        if (k == "music_volume" && !volume) volume = &e;
    }
    // Fatal on purpose: the lines below dereference all three pointers.
    ASSERT_TRUE(scene && music && volume);
    EXPECT_EQ((*scene)["op"], "run");
    EXPECT_EQ((*scene)["name"], "MainScreen");
    EXPECT_EQ((*music)["file"], "background_music.mp3");
    EXPECT_EQ((*music)["loop"], true);
    EXPECT_NEAR((*volume)["value"].get<double>(), 0.055, 1e-6);
    // The music must start before the game clock has moved on from zero.
    EXPECT_LE((*music)["t"].get<double>(), 0.0);
}

TEST_F(CliTest, PlayButtonLeadsToCharacterSelection) {
    write("play.txt",
          "# wait for the entrance, then press play\n"
          "wait 1\n"
          "tapnode Main_Button.png\n"
          "wait 1.0   # the 0.4 s delay and the 0.3 s fade\n");
    RunResult r = run("--headless --script '" + path("play.txt") + "' --events '" + path("ev.jsonl") +
                "' --dump '" + path("dump.json") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    // Counted because the checks inside the loop don't run when no such event exists; the count
    // also catches a second scene change.
    int replaced = 0;
    for (const auto& e : events("ev.jsonl"))
        if (e["ev"] == "scene" && e["op"] == "replace") {
            EXPECT_EQ(e["name"], "Character_Selection");
            EXPECT_NEAR(e["duration"].get<double>(), 0.3, 1e-6);
            // The tap comes after 1 s of waiting and the scene changes 0.4 s later, so about 1.4
            // s; the tolerance allows six frames of 1/60 s either way.
            EXPECT_NEAR(e["t"].get<double>(), 1.0 + 0.4, 0.1);
            ++replaced;
        }
    ASSERT_EQ(replaced, 1) << "the play button changed no scene";
    json d = json::parse(slurp(path("dump.json")));
    EXPECT_EQ(d["running"], "Character_Selection");
    // The script waits 1.0 s after the tap, longer than the 0.4 s delay and 0.3 s fade together,
    // so the fade must be over when the final dump is written.
    EXPECT_FALSE(d["transition"].get<bool>());
}

TEST_F(CliTest, DumpHoldsGlobalsAudioAndTree) {
    // The dump command writes the state at that point of the script, whereas the --dump option
    // used by other tests writes it when the run ends.
    write("s.txt", "wait 0.5\ntap 48 1084\nwait 0.5\ndump " + path("mid.json") + "\n");
    RunResult r = run("--headless --screen 1080x2400 --level 7 --puppy 3 --dream 2 --script '" +
                path("s.txt") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    json d = json::parse(slurp(path("mid.json")));
    EXPECT_EQ(d["running"], "MainScreen");
    EXPECT_EQ(d["stack"], json::array({"MainScreen"}));
    const json& g = d["globals"];
    // An exact count: a global added to or dropped from the dump fails here until this number is
    // changed with it.
    EXPECT_EQ(g.size(), 14u);
    EXPECT_EQ(g["LevelNo"], 7);
    EXPECT_EQ(g["Selected_Charater"], 3);
    EXPECT_EQ(g["DreamObj"], 2);
    EXPECT_EQ(g["SCREEN_SIZE"], json::array({1080.0, 2400.0}));
    // Fitting the 640 wide canvas to 1080 pixels makes the window 2400 * 640 / 1080 = 1422.2 units
    // tall. That is 286.2 more than 1136, or 143.1 at the top and at the bottom.
    EXPECT_GT(g["mrYMaxGap"].get<double>(), 143.0);
    // The tap at the sound button's canvas place (48, 1084) misses it on a tall screen, where it
    // sits 80 units higher, by the window's top: the mapping is in canvas units.
    EXPECT_EQ(g["isSoundOnOff"], false);
    EXPECT_EQ(g["MusicOn"], true);
    EXPECT_EQ(g["EffectsOn"], true);
    EXPECT_NEAR(d["audio"]["music_volume"].get<double>(), 0.055, 1e-6);
    EXPECT_EQ(d["audio"]["effects_volume"], 1.0);
    EXPECT_EQ(d["tree"]["children"][0]["class"], "MainScreen");

    // The same tap moved up by the 80 units, 1084 + 80 = 1164, now hits the button. The missed tap
    // above and this hit together show that the button really moved.
    write("s2.txt", "wait 0.5\ntap 48 1164\nwait 0.5\ndump " + path("mid2.json") + "\n");
    r = run("--headless --screen 1080x2400 --script '" + path("s2.txt") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    json d2 = json::parse(slurp(path("mid2.json")));
    EXPECT_EQ(d2["globals"]["isSoundOnOff"], true);
    EXPECT_EQ(d2["audio"]["music_volume"], 0.0);
}

// A script resizes the window as a person or a turned phone does: the fit is worked out again,
// the running screen fits the new window, a tap finds the button where it now is, and the
// screenshot has the new size with no black edge.
TEST_F(CliTest, ResizeFitsTheRunningScreenAgain) {
    // The tap's x is the button's usual 48 less 80 units, so -32. Canvas coordinates may be
    // negative, as a wide window shows space to the left of the canvas.
    write("r.txt", "wait 0.5\nresize 1136 640\nwait 0.5\ntap -32 1084\nwait 0.5\ndump " + path("wide.json") +
                       "\nscreenshot " + path("wide.png") + "\nresize 540 960\nwait 0.5\ndump " + path("small.json") + "\n");
    RunResult r = run("--headless --screen 1080x2400 --script '" + path("r.txt") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    json wide = json::parse(slurp(path("wide.json"))), small = json::parse(slurp(path("small.json")));
    EXPECT_EQ(wide["globals"]["SCREEN_SIZE"], json::array({1136.0, 640.0}));
    // At 640 pixels for 1136 units, the window is 1136 * 1136 / 640 = 2016.4 units wide; half of
    // what exceeds 640 is 688.2. The height fits exactly, so the vertical gap is 0.
    EXPECT_NEAR(wide["globals"]["mrXMaxGap"].get<double>(), 688.2, 0.01);
    EXPECT_EQ(wide["globals"]["mrYMaxGap"], 0.0);
    // The sound button stands 80 units left of the canvas now, by the wide window's edge.
    EXPECT_EQ(wide["globals"]["isSoundOnOff"], true);
    EXPECT_EQ(small["globals"]["SCREEN_SIZE"], json::array({540.0, 960.0}));
    EXPECT_EQ(small["tree"]["children"][0]["class"], "MainScreen");
    // The screen's own scale has to follow the global one after the second resize too, not just
    // the first.
    EXPECT_NEAR(small["tree"]["children"][0]["scale"][0].get<double>(), small["globals"]["mrXscale"].get<double>(), 1e-6);
    const e2e::Png png = e2e::readPng(path("wide.png"));
    ASSERT_EQ(png.w, 1136);
    ASSERT_EQ(png.h, 640);
    EXPECT_LT(e2e::blackEdgeShare(png), 0.01);
}

TEST_F(CliTest, ScriptFromStandardInput) {
    RunResult r = run("--headless --script - --dump '" + path("d.json") + "'", "wait 0.25\nback\n");
    ASSERT_EQ(r.code, 0) << r.err;
    json d = json::parse(slurp(path("d.json")));
    // Accepts 0.25 to 0.35 s: the wait itself plus up to six frames for the back key and the end
    // of the run.
    EXPECT_NEAR(d["t"].get<double>(), 0.25 + 3.0 / 60, 0.05);
    EXPECT_EQ(d["running"], "MainScreen");
}

TEST_F(CliTest, BadScriptLinesStopBeforeAnythingRuns) {
    // Each pair is a script and the place of its first bad line, counted within that text alone.
    // Several have good lines in front, so the number reported has to be the faulty line's and not
    // simply 1.
    const std::pair<const char*, const char*> bad[] = {
        {"wait 1\ntap 10\n", ":2:"},
        {"wait 1\n\n# fine\njump 1 2\n", ":4:"},
        {"wait -1\n", ":1:"},
        {"wait abc\n", ":1:"},
        {"tap 1 2 3\n", ":1:"},
        {"drag 0 0 10\n", ":1:"},
        {"tapnode\n", ":1:"},
        {"tapnode Main_Button.png 0\n", ":1:"},
        {"host nope\n", ":1:"},
        {"host BannerAdLoaded x\n", ":1:"},
        {"dump\n", ":1:"},
        {"wait 1\nwait nan\n", ":2:"},
        {"slide 1 2\n", ":1:"},                 // no finger down
        {"down 1 1\nup 1 1\nslide 1 2\n", ":3:"},
        {"down 1 1\nslide 1 2 -1\n", ":2:"},
        {"wait 1e30\n", ":1:"},                 // frames beyond counting
        {"drag 0 0 1 1 1e30\n", ":1:"},
        {"trace Inidication_hand.png 1\n", ":1:"},
        {"trace Inidication_hand.png x f.jsonl\n", ":1:"},
        {"resize 640\n", ":1:"},
        {"resize 0 1136\n", ":1:"},
        {"wait 1\nresize 640 x\n", ":2:"},
        {"resize 20000 1136\n", ":1:"},
    };
    for (const auto& [text, where] : bad) {
        // The dump in front is valid and would create never.json if commands ran while the script
        // was still being read. The missing file therefore proves that the whole script is checked
        // first.
        write("bad.txt", std::string("dump ") + path("never.json") + "\n" + text);
        RunResult r = run("--headless --script '" + path("bad.txt") + "'");
        EXPECT_EQ(r.code, 2) << text;
        // Line numbers count the dump line added in front.
        std::string expect = path("bad.txt") + ":";
        // rfind with position 0 only matches at the start, so the message must begin with the
        // script's path.
        EXPECT_EQ(r.err.rfind(expect, 0), 0u) << r.err;
        // For ":2:" the first colon is dropped, stoi reads 2 and stops at the second colon, and
        // the added dump line makes it 3, so the message must contain ":3: ".
        int line = std::stoi(std::string(where).substr(1)) + 1;
        EXPECT_NE(r.err.find(":" + std::to_string(line) + ": "), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(path("never.json"))) << "the script ran: " << text;
    }
}

// A byte order mark in front of the first command is an editor's, not the script's; the bytes of
// a binary file reach the terminal escaped, never as escape sequences.
TEST_F(CliTest, ByteOrderMarkAndBinaryScripts) {
    write("bom.txt", "\xEF\xBB\xBFwait 0.1\nback\n");
    RunResult r = run("--headless --script '" + path("bom.txt") + "'");
    EXPECT_EQ(r.code, 0) << r.err;

    const char binary[] = "\x1b[2J\x1b]0;x\x07\x89PNG\r\n\x1a\n\xff\xfe\x01 tap\n";
    // The length is given because the text is binary; sizeof also counts the literal's closing
    // null, which is taken off.
    write("bin.txt", std::string(binary, sizeof binary - 1));
    r = run("--headless --script '" + path("bin.txt") + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("bin.txt:1: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\\x1b[2J"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\\x89PNG"), std::string::npos) << r.err;
    // Apart from newlines, the whole message must be printable ASCII. The lambda takes unsigned
    // char because a plain char may be signed, and bytes from 0x80 up would then compare as
    // negative.
    EXPECT_EQ(std::count_if(r.err.begin(), r.err.end(),
                            [](unsigned char c) { return c != '\n' && (c < 0x20 || c >= 0x7f); }),
              0)
        << r.err;
    // Letters beyond ASCII stay readable.
    write("utf8.txt", "tapnode Sch\xC3\xA4" "fer.png\n");
    r = run("--headless --script '" + path("utf8.txt") + "'");
    EXPECT_EQ(r.code, 2);
    // The literal is split after \xA4 because a hex escape takes every hex digit that follows, and
    // the f of "fer" is one.
    EXPECT_NE(r.err.find("Sch\xC3\xA4" "fer.png"), std::string::npos) << r.err;
}

// A window run whose home cannot be written still starts (with a temporary folder), and says once
// that settings will not be saved; an unusable --data-dir the user gave is an error.
TEST_F(CliTest, ReadOnlyHomeStartsTheGame) {
    // A plain file in place of the home folder makes creating anything below it fail even for
    // root, whom read-only permission bits wouldn't stop.
    write("home", "a file, so nothing can be made under it");
    // TMPDIR here: the killed run cannot remove its temporary folder, the test's clean-up does.
    std::string env = "env -u XDG_DATA_HOME HOME='" + path("home") + "' TMPDIR='" + dir.string() +
                      "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    // Built by hand rather than with run(), since the environment and timeout must come before the
    // binary. Without --headless the window loop goes on until timeout ends it after 4 s and exits
    // with 124.
    std::string cmd = env + "timeout 4 '" + PC_BINARY_PATH + "' --assets '" + PC_ASSETS_PATH + "' > '" +
                      path("out.txt") + "' 2> '" + path("err.txt") + "' < /dev/null";
    int st = std::system(cmd.c_str());
    std::string err = slurp(path("err.txt"));
    // Still running when the time ran out: the window loop had started.
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 124) << err;
    // The user gave no --data-dir here, so the message must not blame that option.
    EXPECT_EQ(err.find("--data-dir"), std::string::npos) << err;
    const std::string note = "settings will not be saved";
    ASSERT_NE(err.find(note), std::string::npos) << err;
    // Searches again from one character past the first hit, so only a second copy of the note can
    // be found.
    EXPECT_EQ(err.find(note, err.find(note) + 1), std::string::npos) << "said more than once: " << err;

    RunResult r = run("--headless --data-dir '" + path("home") + "/data'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--data-dir"), std::string::npos) << r.err;
}

TEST_F(CliTest, TapnodeWithoutAMatchFails) {
    write("s.txt", "wait 0.1\ntapnode No_Such_Image.png\n");
    RunResult r = run("--headless --script '" + path("s.txt") + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("s.txt:2: "), std::string::npos) << r.err;
}

// Every case must end with code 2 and exactly one line on standard error, which is what counting
// the newlines checks.
TEST_F(CliTest, BadOptionsExitWithTwo) {
    for (const char* args : {"--headless --bogus", "--headless --screen 100", "--headless --screen 0x10",
                             "--headless --screen axb", "--headless --screen 99999999999x5", "--headless --level 13", "--headless --puppy 0",
                             "--headless --dream x", "--headless --seconds -1", "--headless --seed -",
                             "--headless --monkey abc", "--headless --script /no/such/file",
                             "--script x.txt"}) {
        RunResult r = run(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
    // Numbers that used to wrap or round to nothing: a clear word naming the option and its range.
    const std::pair<const char*, const char*> numbers[] = {
        {"--headless --seed -1", "--seed"},
        {"--headless --seed 99999999999999999999", "--seed"},
        {"--headless --seed 18446744073709551616", "--seed"},
        {"--headless --monkey 99999999999999999999", "--monkey"},
        {"--headless --monkey 1.5", "--monkey"},
        {"--headless --seconds 1e300", "--seconds"},
    };
    // The third seed is 2 to the power 64, one more than 64 bits can hold; arithmetic that wraps
    // would turn it into 0 and quietly accept it.
    for (const auto& [args, option] : numbers) {
        RunResult r = run(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_NE(r.err.find(option), std::string::npos) << args << ": " << r.err;
        EXPECT_NE(r.err.find("from 0 to"), std::string::npos) << args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
    // The largest seed is a seed.
    EXPECT_EQ(run("--headless --seed 18446744073709551615").code, 0);

    RunResult r = run("--headless --start Nowhere");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("MainScreen"), std::string::npos) << r.err;   // the list of screens
}

TEST_F(CliTest, HostCallsAndCallbacksInTheEventLog) {
    // Feeds the game the calls its host would make: an ad callback, a finished download, a banner
    // size, then a trip to the background and back. Only the log and the saved settings are
    // checked afterwards.
    write("s.txt", "wait 0.5\nback\nhost BannerAdLoaded 1.5\nhost isFileDownloaded true\n"
                   "host adBannerSize 3\nbackground\nwait 1\nforeground\nwait 0.1\n");
    RunResult r = run("--headless --data-dir '" + path("data") + "' --script '" + path("s.txt") +
                "' --events '" + path("ev.jsonl") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> kinds;
    bool exitAsked = false, banner = false, gate = false;
    for (const auto& e : events("ev.jsonl")) {
        kinds.push_back(e["ev"]);
        if (e["ev"] == "host" && e["method"] == "exitGame") exitAsked = true;
        if (e["ev"] == "log" && e["text"] == "Grown-up gate: shown") gate = true;
        if (e["ev"] == "log" && e["text"].get<std::string>().find("Banner Ad Loaded 1.5") != std::string::npos)
            banner = true;
    }
    EXPECT_FALSE(exitAsked) << "the main screen's back key opens the grown-ups' gate, not the quit question";
    EXPECT_TRUE(gate);
    EXPECT_TRUE(banner);
    // Going to the background must pause the music and coming back must resume it; the two checks
    // look for each event but not for their order.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "music_pause"), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "music_resume"), kinds.end());
    // Read after the process has ended, so the setting must have reached the disk and not just
    // memory.
    EXPECT_NE(slurp(path("data/UserDefault.json")).find("isdownload_Story0"), std::string::npos);
}

// Values a script line accepts must not fail when the line runs: a float that underflows to 0,
// the largest int; and a failed --events leaves no temporary data folder behind.
TEST_F(CliTest, AcceptedHostValuesRunAndFailedStartsCleanUp) {
    // 1e-50 is below the smallest float and becomes 0, logged as 0.000000. The last line leaves
    // the value out altogether, which is also accepted.
    write("h.txt", "host BannerAdLoaded 1e-50\nhost adBannerSize 2147483647\nhost BannerAdLoaded\n");
    RunResult r = run("--headless --verbose --script '" + path("h.txt") + "'");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Banner Ad Loaded 0.000000"), std::string::npos) << r.err;

    // A folder of its own, empty before the run, so anything found in it afterwards was left by
    // the program.
    fs::create_directories(path("tmp"));
    // Copied into a string because setenv may invalidate the pointer getenv returned. The variable
    // is changed in the test process, since the child started by system() inherits it.
    std::string oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    setenv("TMPDIR", path("tmp").c_str(), 1);
    r = run("--headless --events '" + path("no/such/dir/ev.jsonl") + "'");
    // Put back before the checks so that later tests in this process see the old value. An empty
    // TMPDIR counts as unset.
    if (oldTmp.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", oldTmp.c_str(), 1);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(fs::is_empty(path("tmp"))) << "temporary data folder left behind";
}

TEST_F(CliTest, ScreenshotOfTheMainScreen) {
    RunResult r = run("--headless --seconds 1 --screenshot '" + path("main.png") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    std::string png = slurp(path("main.png"));
    ASSERT_GT(png.size(), 1000u);
    // The first byte of a PNG is 0x89, so the letters start at index 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height in the IHDR chunk: the frame size.
    auto be32 = [&](size_t at) {
        // Joins four bytes, highest first: 00 00 02 80 gives 2 * 256 + 128 = 640. Without the
        // casts a signed char of 0x80 or more would spread its sign over the higher bytes.
        return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 |
               (unsigned char)png[at + 2] << 8 | (unsigned char)png[at + 3];
    };
    // The 8 byte signature, the chunk's 4 byte length and its 4 byte type come first, so the width
    // is at 16 and the height at 20.
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 1136u);
    // Set PC_KEEP_SCREENSHOT to a file path to keep the picture for a look; a file already there
    // is overwritten.
    if (const char* keep = std::getenv("PC_KEEP_SCREENSHOT")) fs::copy_file(path("main.png"), keep, fs::copy_options::overwrite_existing);
}

// A trace writes a line a frame, each with the shown pictures of the image: the main screen's
// play button pulses where it stands; a picture nobody shows gives empty frames.
TEST_F(CliTest, TraceRecordsAPictureFrameByFrame) {
    write("t.txt", "trace Main_Button.png 0.5 " + path("play.jsonl") + "\ntrace Nothing.png 0.1 " + path("none.jsonl") + "\n");
    RunResult r = run("--headless --script '" + path("t.txt") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<json> play = events("play.jsonl"), none = events("none.jsonl");
    // At 60 frames a second, 0.5 s gives 30 lines and 0.1 s gives 6. The picture nobody shows
    // still gets its 6, so line numbers match frames.
    ASSERT_EQ(play.size(), 30u);
    ASSERT_EQ(none.size(), 6u);
    EXPECT_LT(play[0]["t"].get<double>(), play[29]["t"].get<double>());
    for (const json& f : play) {
        ASSERT_EQ(f["nodes"].size(), 1u) << f.dump();
        EXPECT_EQ(f["nodes"][0]["image"], "Main_Button.png");
        EXPECT_EQ(f["nodes"][0]["box"].size(), 4u);
    }
    for (const json& f : none) EXPECT_TRUE(f["nodes"].empty());
    // The trace line itself is well formed; the failure comes from the output folder that doesn't
    // exist.
    write("bad.txt", "trace Main_Button.png 1 " + path("no/such/dir/t.jsonl") + "\n");
    r = run("--headless --script '" + path("bad.txt") + "'");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST_F(CliTest, MonkeyRunEndsCleanly) {
    RunResult r = run("--headless --seed 7 --monkey 20000 --dump '" + path("d.json") + "'");
    // Shows only the last 2000 characters. The size is compared first because it is unsigned: 500
    // - 2000 would wrap to a huge position and substr would throw.
    ASSERT_EQ(r.code, 0) << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
    json d = json::parse(slurp(path("d.json")));
    EXPECT_FALSE(d["running"].get<std::string>().empty());
}

TEST_F(CliTest, SameSeedSameRun) {
    RunResult a = run("--headless --seed 3 --monkey 300 --dump '" + path("a.json") + "'");
    RunResult b = run("--headless --seed 3 --monkey 300 --dump '" + path("b.json") + "'");
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(b.code, 0);
    // Compared byte for byte, so the dump must not hold anything that differs between runs, such
    // as the time of day or a memory address.
    EXPECT_EQ(slurp(path("a.json")), slurp(path("b.json")));
}

// Frame times draw every frame headless; the run itself must not change.
TEST_F(CliTest, FrameTimesALineAFrameAndTheSameRun) {
    write("s.txt", "wait 1\ntap 320 300\nwait 0.5\n");
    RunResult a = run("--headless --script '" + path("s.txt") + "' --events '" + path("a.jsonl") + "'");
    RunResult b = run("--headless --script '" + path("s.txt") + "' --events '" + path("b.jsonl") +
                      "' --frame-times '" + path("ft.txt") + "'");
    ASSERT_EQ(a.code, 0) << a.err;
    ASSERT_EQ(b.code, 0) << b.err;
    // The second run differs only in measuring frame times, so equal logs show that drawing and
    // measuring change neither the events nor their times.
    EXPECT_EQ(slurp(path("a.jsonl")), slurp(path("b.jsonl")));
    std::ifstream in(path("ft.txt"));
    int lines = 0;
    std::string firstScreen;
    for (std::string line; std::getline(in, line); ++lines) {
        std::istringstream words(line);
        double ms = -1;
        std::string screen, more;
        // Each line is exactly two words, the milliseconds and the screen's name; the next check
        // fails if a third follows.
        ASSERT_TRUE(words >> ms >> screen) << line;
        EXPECT_FALSE(words >> more) << line;
        EXPECT_GE(ms, 0) << line;
        if (lines == 0) firstScreen = screen;
    }
    EXPECT_EQ(firstScreen, "MainScreen");
    EXPECT_GE(lines, 90) << "one line a frame: the first, 1.5 s of waits and the tap's";
    EXPECT_NE(run("--headless --frame-times /no/such/dir/ft.txt").code, 0);
}

// The same script in a window (under xvfb-run from ctest; skipped without a display) plays
// through the real renderer and ends by itself, frame times and screenshot written.
TEST_F(CliTest, WindowRunsAScriptToItsEnd) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (DISPLAY unset): ctest runs this under xvfb-run";
    write("s.txt", "wait 0.5\ntap 320 300\nwait 0.5\n");
    // The tap is in canvas units, so 320 300 means the same place in this 320x568 window as at
    // full size. The data folder is given so that the window run keeps its settings inside the
    // test's folder.
    RunResult r = run("--screen 320x568 --script '" + path("s.txt") + "' --frame-times '" + path("ft.txt") +
                      "' --screenshot '" + path("shot.png") + "' --data-dir '" + path("data") + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(path("ft.txt"));
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    // The two waits make 1 s, which is 60 frames; the tap may add more.
    EXPECT_GE(lines, 60);
    EXPECT_TRUE(fs::exists(path("shot.png")));
}

}  // namespace

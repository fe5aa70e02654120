// What a parent meets on a first run: no display, no sound card, no HOME, --help, the example
// script, and an event log that survives a crash.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "E2eUtil.h"
#include "app/Script.h"

namespace fs = std::filesystem;
using nlohmann::json;

extern char** environ;

namespace {

using e2e::lines;

struct Ran {
    int code = -1;
    std::string err;
};

class FirstRun : public e2e::TempDirTest {
protected:
    // A shell command with its standard output and errors kept apart; stdin is empty.
    Ran sh(const std::string& cmd) const {
        std::string full = cmd + " > '" + path("out.txt") + "' 2> '" + path("err.txt") + "' < /dev/null";
        int st = std::system(full.c_str());
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, e2e::slurp(path("err.txt"))};
    }
    static std::string game() { return std::string("'") + PC_BINARY_PATH + "' --assets '" + PC_ASSETS_PATH + "'"; }
};

// Starts the game with the arguments and the environment changed ("NAME=value" sets, "NAME"
// removes), standard errors into errFile, in the folder cwd; returns its pid.
pid_t spawnGame(const std::vector<std::string>& gameArgs, const std::vector<std::string>& envChanges,
                const std::string& errFile, const std::string& cwd) {
    std::vector<std::string> args = {PC_BINARY_PATH, "--assets", PC_ASSETS_PATH};
    args.insert(args.end(), gameArgs.begin(), gameArgs.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e, name = kv.substr(0, kv.find('='));
        bool changed = false;
        for (const auto& c : envChanges) changed |= c.substr(0, c.find('=')) == name;
        if (!changed) env.push_back(kv);
    }
    for (const auto& c : envChanges)
        if (c.find('=') != std::string::npos) env.push_back(c);
    auto ptrs = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (auto& x : v) p.push_back(x.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = ptrs(args), envp = ptrs(env);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    pid_t pid = -1;
    if (posix_spawn(&pid, PC_BINARY_PATH, &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Kills the game and reaps it; true when it was still running (killed, not exited).
bool killGame(pid_t pid) {
    kill(pid, SIGKILL);
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFSIGNALED(st);
}

// Game log lines ("[game] ...") are the game's own chatter, not noise from a library.
std::vector<std::string> notGameLog(const std::string& err) {
    std::vector<std::string> v;
    for (const auto& l : lines(err))
        if (l.rfind("[game]", 0) != 0 && l.rfind("[main]", 0) != 0) v.push_back(l);
    return v;
}

TEST_F(FirstRun, NoDisplayStopsWithOneSentenceInsteadOfAnInvisibleWindow) {
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    // play.sh says so before it installs or builds anything.
    for (const std::string& cmd : {noDisplay + "bash '" + PC_SOURCE_PATH + "/scripts/play.sh'",
                                   noDisplay + game()}) {
        Ran r = sh(cmd);
        EXPECT_NE(r.code, 0) << cmd;
        auto l = lines(r.err);
        ASSERT_EQ(l.size(), 1u) << cmd << "\n" << r.err;
        EXPECT_NE(l[0].find("no display"), std::string::npos) << l[0];
        EXPECT_NE(l[0].find("--headless"), std::string::npos) << l[0];
    }
    // Headless needs no display.
    Ran r = sh(noDisplay + game() + " --headless --seconds 0.1");
    EXPECT_EQ(r.code, 0) << r.err;
}

// A window run on SDL's dummy video with ALSA pointed at a device that does not exist: one line
// says the game is silent, alsa-lib prints nothing; and a relative XDG_DATA_HOME is ignored, so
// the settings go under HOME. Window runs go on until closed: each is ended once the game says
// it is creating the application, which comes after the sound device and the data folder.
TEST_F(FirstRun, NoSoundDeviceAndNoDataFolderVariableEachGiveAtMostOneLine) {
    auto windowRun = [&](const std::vector<std::string>& env) {
        const pid_t pid = spawnGame({"--verbose"}, env, path("err.txt"), dir.string());
        EXPECT_GT(pid, 0);
        if (pid <= 0) return std::string();
        for (int i = 0; i < 1200 && e2e::slurp(path("err.txt")).find("nativeAppInit") == std::string::npos; ++i)
            usleep(50000);
        EXPECT_TRUE(killGame(pid)) << "the window run ended by itself";
        return e2e::slurp(path("err.txt"));
    };
    fs::create_directories(path("home"));
    std::string err = windowRun({"HOME=" + path("home"), "XDG_DATA_HOME=relative", "SDL_VIDEODRIVER=dummy",
                                 "SDL_AUDIODRIVER=alsa", "AUDIODEV=pc_no_such_device"});
    auto l = notGameLog(err);
    ASSERT_EQ(l.size(), 1u) << err;
    EXPECT_NE(l[0].find("no sound device"), std::string::npos) << l[0];
    EXPECT_NE(l[0].find("plays silent"), std::string::npos) << l[0];
    EXPECT_TRUE(fs::is_directory(path("home/.local/share/puppycare")));
    EXPECT_FALSE(fs::exists(path("relative")));

    err = windowRun({"HOME", "XDG_DATA_HOME=" + path("xdg"), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_TRUE(notGameLog(err).empty()) << err;
    EXPECT_TRUE(fs::is_directory(path("xdg/puppycare")));
}

// The terminal shows warnings and errors only: a plain start, and a whole level played by
// script (the teeth level once printed 499 lines), print nothing; the game's own lines are all in
// the event log, and --verbose brings them back to the terminal.
TEST_F(FirstRun, TheTerminalShowsOnlyWarnings) {
    fs::create_directories(path("home"));
    const std::vector<std::string> env = {"HOME=" + path("home"), "XDG_DATA_HOME", "SDL_VIDEODRIVER=dummy",
                                          "SDL_AUDIODRIVER=dummy"};
    // How long a verbose start takes to its last launch line: the quiet start is given thrice that.
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = spawnGame({"--verbose"}, env, path("verbose.txt"), dir.string());
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 1200 && e2e::slurp(path("verbose.txt")).find("canvas along the longer side") == std::string::npos; ++i)
        usleep(20000);
    const auto launch = std::chrono::steady_clock::now() - t0;
    EXPECT_TRUE(killGame(pid));
    EXPECT_NE(e2e::slurp(path("verbose.txt")).find("[game] mrXscale"), std::string::npos);

    pid = spawnGame({}, env, path("quiet.txt"), dir.string());
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::max<std::chrono::steady_clock::duration>(3 * launch, std::chrono::seconds(1)));
    EXPECT_TRUE(killGame(pid)) << "the window run ended by itself";
    EXPECT_EQ(e2e::slurp(path("quiet.txt")), "");

    const std::string script = e2e::slurp(fs::path(PC_SOURCE_PATH) / "scripts/examples/teeth.txt");
    const fs::path run = e2e::makeRunDir("pc_quiet_teeth_" + std::to_string(getpid()), script);
    e2e::GameRun r = e2e::runInDir(run, {"--start", "TeethClean", "--puppy", "1"});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);
    EXPECT_EQ(r.err, "");
    int progress = 0;
    for (const auto& e : r.events)
        progress += e.value("ev", "") == "log" && e.value("text", "").rfind("Total_Progress", 0) == 0;
    EXPECT_GT(progress, 100) << "the level's own log lines are missing from the event log";

    Ran v = sh(game() + " --version");
    EXPECT_EQ(v.code, 0);
    EXPECT_TRUE(std::regex_match(e2e::slurp(path("out.txt")), std::regex("puppycare [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << e2e::slurp(path("out.txt"));
}

TEST_F(FirstRun, HelpListsEveryScriptCommandFromTheParsersTable) {
    Ran r = sh(game() + " --help");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string help = e2e::slurp(path("out.txt"));
    ASSERT_FALSE(scriptCommands().empty());
    for (const ScriptCommand& c : scriptCommands()) {
        // The usage and its meaning on one line.
        bool found = false;
        for (const auto& l : lines(help))
            if (l.find(std::string("  ") + c.usage + " ") != std::string::npos &&
                l.find(c.meaning) != std::string::npos)
                found = true;
        EXPECT_TRUE(found) << c.usage << " is not in --help:\n" << help;
    }
    // The window size default in words, and where the example is.
    EXPECT_NE(help.find("85 % of the screen"), std::string::npos) << help;
    EXPECT_NE(help.find("headless runs use 640x1136"), std::string::npos) << help;
    EXPECT_NE(help.find("scripts/examples/teeth.txt"), std::string::npos) << help;
    // In a parent's words: no names from inside the game, nor where it was built.
    for (const std::string& inner : {std::string("Selected_Charater"), std::string("LevelNo"), std::string("DreamObj"),
                                     std::string("Preset"), std::string(PC_ASSETS_PATH),
                                     fs::path(PC_BINARY_PATH).parent_path().string()})
        EXPECT_EQ(help.find(inner), std::string::npos) << inner << " in --help:\n" << help;
    for (const char* option : {"--version", "--verbose", "--data-dir", "--headless"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(FirstRunExample, TheExampleScriptPlaysTeethToTheCompletionPopup) {
    const std::string script = e2e::slurp(fs::path(PC_SOURCE_PATH) / "scripts/examples/teeth.txt");
    ASSERT_FALSE(script.empty());
    const fs::path dir = e2e::makeRunDir("pc_example_teeth_" + std::to_string(getpid()), script);
    e2e::GameRun r = e2e::runInDir(dir, {"--start", "TeethClean", "--puppy", "1"});
    ASSERT_EQ(r.rc, 0) << r.err;
    const std::string tree = r.dump.dump();
    EXPECT_NE(tree.find("\"class\":\"Complete_Screen\""), std::string::npos) << "no completion popup";
    EXPECT_NE(tree.find("Right-Button.png"), std::string::npos);
    int fanfares = 0;
    for (const auto& e : r.events)
        if (e.value("ev", "") == "effect" && e.value("file", "").find("FullScreen.mp3") != std::string::npos)
            ++fanfares;
    EXPECT_EQ(fanfares, 1);
}

// The run stops dead (SIGKILL, as a crash would) while it waits to write a dump into a FIFO
// nobody reads yet; every event before that point must already be in the file.
TEST_F(FirstRun, EventLogKeepsEveryLineUpToACrash) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    // The long wait after the dump keeps the game running until the kill: the dump fits in the
    // pipe's buffer, so without it the game could finish before the kill arrives.
    std::ofstream(path("s.txt")) << "wait 1\ndump " << path("fifo") << "\nwait 600\n";
    const pid_t pid = spawnGame({"--headless", "--script", path("s.txt"), "--events", path("ev.jsonl")}, {},
                                path("err.txt"), dir.string());
    ASSERT_GT(pid, 0);
    // Opening the FIFO returns once the game opened it for the dump: the second of play is over.
    int fd = open(path("fifo").c_str(), O_RDONLY);
    const bool killed = killGame(pid);
    if (fd >= 0) close(fd);
    ASSERT_TRUE(killed) << e2e::slurp(path("err.txt"));

    const std::string log = e2e::slurp(path("ev.jsonl"));
    ASSERT_FALSE(log.empty()) << "the crash lost the whole event log";
    EXPECT_EQ(log.back(), '\n') << "the last line was cut";
    bool sceneRun = false, music = false;
    for (const auto& l : lines(log)) {
        json e = json::parse(l, nullptr, false);
        ASSERT_FALSE(e.is_discarded()) << l;
        sceneRun |= e.value("ev", "") == "scene" && e.value("name", "") == "MainScreen";
        music |= e.value("ev", "") == "music";
    }
    EXPECT_TRUE(sceneRun && music) << log;
}

}  // namespace

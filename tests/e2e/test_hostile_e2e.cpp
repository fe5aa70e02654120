// The game started as a new user would, and in hostile places: homes it cannot use, a broken
// TMPDIR, settings that are not files, a full disk, control bytes in its arguments. It never
// aborts, says what went wrong in one line, and never reports a failed write as success.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "E2eUtil.h"

namespace fs = std::filesystem;

namespace {

using e2e::lines;

struct Ran {
    int code = -1;
    std::string err;
};

bool hasControlBytes(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c != '\n' && (c < 0x20 || c == 0x7f); });
}

class Hostile : public e2e::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // Open to others: one case runs the game as another user.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir / "locked", fs::perms::owner_all, fs::perm_options::add, ec);
        TempDirTest::TearDown();
    }
    // The game with `args` (shell words), the environment prefix `env` ("NAME=value ..." as env(1)
    // takes it) and `cwd`; a run that hangs is stopped after `seconds`.
    Ran game(const std::string& env, const std::string& args, const std::string& cwd = "", int seconds = 60) const {
        std::string cmd = (cwd.empty() ? "" : "cd '" + cwd + "' && ") + "env " + env + " timeout " +
                          std::to_string(seconds) + " '" + PC_BINARY_PATH + "' " +
                          (args.find("--assets") == std::string::npos ? "--assets '" + std::string(PC_ASSETS_PATH) + "' " : "") +
                          args + " > '" + path("out.txt") + "' 2> '" + path("err.txt") + "' < /dev/null";
        int st = std::system(cmd.c_str());
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, e2e::slurp(path("err.txt"))};
    }
};

// A window run (SDL's dummy video, a short scripted span so it ends) whose data folder cannot
// be used starts anyway and says once that settings will not be saved; a headless run with a
// broken TMPDIR uses /tmp. Before, each of these aborted on an uncaught filesystem error.
TEST_F(Hostile, StartUpEnvironments) {
    const std::string window = "-u XDG_DATA_HOME SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    fs::create_symlink("loop", dir / "loop");
    std::ofstream(path("file")) << "a file, not a folder";
    const std::string longName(300, 'a');
    struct Case {
        const char* name;
        std::string env, args;
        int code;
        const char* says;   // "" when the terminal must stay quiet
    };
    std::vector<Case> cases = {
        {"home in a symlink loop", window + "HOME=" + path("loop"), "--seconds 0.2", 0, "settings will not be saved"},
        {"home with a name part over 255 bytes", window + "HOME=" + path(longName), "--seconds 0.2", 0,
         "settings will not be saved"},
        {"read-only home (a file)", window + "HOME=" + path("file"), "--seconds 0.2", 0, "settings will not be saved"},
        {"TMPDIR missing", "TMPDIR=" + path("no-such-folder"), "--headless --seconds 0.2", 0, ""},
        {"TMPDIR a file", "TMPDIR=" + path("file"), "--headless --seconds 0.2", 0, ""},
        {"window, home in a loop and TMPDIR a file", window + "HOME=" + path("loop") + " TMPDIR=" + path("file"),
         "--seconds 0.2", 0, "settings will not be saved"},
        // Every picture is then missing too, each a warning of its own below the first line.
        {"assets in a symlink loop", "", "--headless --seconds 0.2 --assets " + path("loop"), 0, "is missing"},
        {"data folder in a symlink loop", "", "--headless --seconds 0.2 --data-dir " + path("loop/x"), 2, "--data-dir"},
        {"data folder name too long", "", "--headless --seconds 0.2 --data-dir " + path(longName), 2, "--data-dir"},
    };
    // A home the user cannot enter (su without -): only a user other than root meets it.
    fs::create_directories(dir / "locked" / "home");
    fs::permissions(dir / "locked", fs::perms::owner_all);
    if (getuid() != 0) {
        cases.push_back({"home that cannot be entered", window + "HOME=" + path("locked/home"), "--seconds 0.2", 0,
                         "settings will not be saved"});
    } else if (std::system("command -v setpriv > /dev/null") == 0) {
        fs::create_directories(dir / "tmp");
        fs::permissions(dir / "tmp", fs::perms::all | fs::perms::sticky_bit);
        cases.push_back({"home that cannot be entered, as nobody",
                         window + "HOME=" + path("locked/home") + " TMPDIR=" + path("tmp") +
                             " setpriv --reuid=65534 --regid=65534 --clear-groups",
                         "--seconds 0.2", 0, "settings will not be saved"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ran r = game(c.env, c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.err.find("terminate called"), std::string::npos) << r.err;
        auto l = lines(r.err);
        if (*c.says) {
            ASSERT_FALSE(l.empty());
            EXPECT_NE(l[0].find(c.says), std::string::npos) << l[0];
            if (c.args.find("--assets") == std::string::npos) {
                EXPECT_EQ(l.size(), 1u) << r.err;
            }
        } else {
            EXPECT_TRUE(l.empty()) << r.err;
        }
    }
    if (fs::exists(dir / "tmp")) {
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "a temporary data folder was left behind";
    }
}

// The settings file is read only when it is a regular file of a sane size: a FIFO used to block
// the game for ever, a link to /dev/zero to read until memory ran out. Each is set aside with one
// line and the game goes on with defaults, and saves a good file again.
TEST_F(Hostile, SettingsThatAreNotFiles) {
    std::ofstream(path("s.txt")) << "host isFileDownloaded true\nwait 0.1\n";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a file of 2 MB", [](const fs::path& p) { std::ofstream(p) << std::string(2 << 20, ' ') << "{}"; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / ("data" + std::to_string(++n));
        fs::create_directories(data);
        c.make(data / "UserDefault.json");
        Ran r = game("", "--headless --data-dir '" + data.string() + "' --script '" + path("s.txt") + "'", "", 20);
        EXPECT_EQ(r.code, 0) << r.err;
        auto l = lines(r.err);
        ASSERT_EQ(l.size(), 1u) << r.err;
        EXPECT_NE(l[0].find("UserDefault.json"), std::string::npos) << l[0];
        EXPECT_NE(l[0].find("using defaults"), std::string::npos) << l[0];
        EXPECT_NE(e2e::slurp(data / "UserDefault.json").find("isdownload_Story0"), std::string::npos)
            << "no good settings file saved again";
    }
}

// A relative --data-dir is the folder under the current one, for settings and drawings alike
// (the data folder is made absolute at the start: a relative one was looked up among the assets).
// A drawing file that is not a regular file is set aside, never read.
TEST_F(Hostile, RelativeDataFolderShowsTheSavedDrawings) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "Drawing_1.json") << R"({"page":1,"strokes":[{"pencil":3,"points":[30000,50000,31000,52000]}]})";
    ASSERT_EQ(mkfifo((dir / "data" / "Drawing_Page.json").c_str(), 0600), 0);
    Ran r = game("", "--headless --data-dir data --start UserDrwing --seconds 0.2 --dump d.json --events ev.jsonl",
                 dir.string(), 20);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string dump = e2e::slurp(dir / "d.json");
    EXPECT_NE(dump.find("Gallery_Frame.png"), std::string::npos);
    EXPECT_EQ(dump.find("Gallery_Empty.png"), std::string::npos) << "the kept drawing is not shown";
    EXPECT_EQ(e2e::slurp(dir / "ev.jsonl").find("\"missing\""), std::string::npos);
    // The colouring page goes on from the page being painted: a FIFO there is refused at once.
    r = game("", "--headless --data-dir data --start DrawingView --seconds 0.2", dir.string(), 20);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Drawing_Page.json cannot be read (not a regular file)"), std::string::npos) << r.err;
}

// Every file a run is asked to write goes through a full disk (/dev/full): the run fails with
// one line naming the file, never exit 0 with an empty file.
TEST_F(Hostile, FailedWritesAreFailures) {
    struct Case {
        const char* name;
        std::string args, script;
        int code;
    };
    const Case cases[] = {
        {"--screenshot", "--screenshot /dev/full", "", 1},
        {"--events", "--events /dev/full", "", 1},
        {"--frame-times", "--frame-times /dev/full", "", 1},
        {"--dump", "--dump /dev/full", "", 1},
        {"the screenshot command", "", "screenshot /dev/full\n", 2},
        {"the dump command", "", "dump /dev/full\n", 2},
        {"the trace command", "", "trace Main_Button.png 0.1 /dev/full\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path("s.txt"), std::ios::trunc) << "wait 0.2\n" << c.script;
        Ran r = game("", "--headless --script '" + path("s.txt") + "' " + c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        auto l = lines(r.err);
        ASSERT_EQ(l.size(), 1u) << r.err;
        EXPECT_NE(l[0].find("/dev/full"), std::string::npos) << l[0];
        EXPECT_NE(l[0].find("No space left on device"), std::string::npos) << l[0];
    }
}

// Values from the command line reach the terminal escaped, as a script's bad lines do.
TEST_F(Hostile, ControlBytesInArgumentsAreEscaped) {
    const std::string esc = "$'\\e[31mX\\a\\e]0;title\\a'";
    const std::string cases[] = {
        "--headless --start " + esc,
        "--headless --screen " + esc,
        "--headless --level " + esc,
        "--headless --seed " + esc,
        "--headless --script /no/such/" + esc,
        "--headless --data-dir /dev/null/" + esc,
        "--headless --seconds 0.1 --assets /no/such/" + esc,
        "--headless --seconds 0.1 --screenshot /no/such/" + esc,
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        // bash for the $'...' words.
        std::string cmd = "bash -c \"'" + std::string(PC_BINARY_PATH) + "' " + args + "\" > '" + path("out.txt") +
                          "' 2> '" + path("err.txt") + "' < /dev/null";
        int st = std::system(cmd.c_str());
        const std::string err = e2e::slurp(path("err.txt"));
        EXPECT_TRUE(WIFEXITED(st)) << err;
        EXPECT_FALSE(err.empty());
        EXPECT_FALSE(hasControlBytes(err)) << err;
        EXPECT_NE(err.find("\\x1b[31mX\\x07"), std::string::npos) << err;
    }
}

}  // namespace

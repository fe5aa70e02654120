// puppycare: the game in a window, or headless with scripted input for tests and tools.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include <pwd.h>
#include <unistd.h>

#include "DesktopHost.h"
#include "EventLog.h"
#include "FrameTimes.h"
#include "Options.h"
#include "Script.h"
#include "Session.h"
#include "core/GameApp.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/Progress.h"
#include "engine/Engine.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "host/RecordingHost.h"

#ifndef PC_VERSION
#define PC_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace {

// One line for the terminal, escaped: a value from the command line may hold control bytes.
void say(const std::string& msg) { std::cerr << "puppycare: " << eng::escapeForTerminal(msg) << "\n"; }

int usageError(const std::string& msg) {
    say(msg);
    return 2;
}

// The assets lie beside the binary: ../share/puppycare/assets when installed (bin or games
// beside share, wherever the prefix), assets/ in a build folder. No build path is kept in the
// binary, so an installed game never falls back to a build tree that happens to be there.
std::string defaultAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    const fs::path installed = exe.parent_path().parent_path() / "share" / "puppycare" / "assets";
    if (fs::is_directory(installed, ec)) return installed.string();
    return (exe.parent_path() / "assets").string();
}

// XDG_DATA_HOME, else HOME, else the home the password database gives, else a temporary folder;
// a relative XDG_DATA_HOME is ignored, as the XDG rules say. A fallback says where it went.
std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/puppycare";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/puppycare";
    const passwd* pw = getpwuid(getuid());
    std::string dir = pw && pw->pw_dir && *pw->pw_dir == '/'
                          ? std::string(pw->pw_dir) + "/.local/share/puppycare"
                          : eng::tempFolder() + "/puppycare-" + std::to_string(getuid());
    eng::logTagged("main", "HOME is not set: settings are kept in %s (--data-dir DIR chooses)", dir.c_str());
    return dir;
}

std::string envOr(const char* name, const char* fallback = "") {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// SDL quietly falls back to an invisible offscreen window when there is no display; a window run
// asks only for the drivers of the displays the session has, unless SDL_VIDEODRIVER chose one.
bool chooseVideoDrivers() {
    if (!envOr("SDL_VIDEODRIVER").empty()) return true;
    std::string drivers = envOr("DISPLAY").empty() ? "" : "x11,";
    if (!envOr("WAYLAND_DISPLAY").empty()) drivers += "wayland,";
    if (drivers.empty()) return false;
    setenv("SDL_VIDEODRIVER", (drivers + "KMSDRM").c_str(), 1);
    return true;
}

// Whether the game can keep files in dir: created when missing, and a file can be written there
// (a read-only file system lets the folder exist and still refuses every save).
bool canWriteIn(const std::string& dir, std::string& why) {
    std::error_code ec, ec2;
    fs::create_directories(dir, ec);
    // Without throwing: a folder that cannot be entered, a symlink loop or a name too long is a
    // reason to say, not a crash.
    if (!fs::is_directory(dir, ec2)) {
        why = ec ? ec.message() : ec2 ? ec2.message() : "not a folder";
        return false;
    }
    std::string probe = (fs::path(dir) / ".write-test-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    close(fd);
    fs::remove(probe, ec);
    return true;
}

// A fresh folder for a headless run; removed again at the end. In TMPDIR, else in /tmp.
std::string makeTempDir() {
    for (const std::string& base : {eng::tempFolder(), std::string("/tmp")}) {
        std::string tmpl = base + "/puppycare-XXXXXX";
        if (mkdtemp(tmpl.data())) return tmpl;
    }
    return "";
}

// Removes the headless run's temporary folder on every way out of main.
struct RemoveOnExit {
    std::string dir;
    ~RemoveOnExit() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Puppy Care, a puppy-care game for children. Without options it opens in a window.", "puppycare"};
    cli.set_help_flag("-h,--help", "Show this help and exit");
    cli.set_version_flag("--version", "puppycare " PC_VERSION, "Show the version and exit");
    cli.add_flag("--verbose", o.verbose, "Also show the game's own progress messages, not only warnings");
    cli.add_flag("--headless", o.headless, "Run without a window or sound, as fast as it can, for tests")
        ->group(kTestingGroup);
    addSharedOptions(cli, o);
    cli.add_option("--monkey", o.monkey, "After the script, N random taps, drags and back presses")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                const bool ok = !v.empty() && v.size() <= 10 && v.find_first_not_of("0123456789") == std::string::npos &&
                                std::stoll(v) <= 1000000000;
                return ok ? "" : "must be a whole number from 0 to 1000000000, got '" + v + "'";
            },
            ""))
        ->group(kTestingGroup);
    cli.add_option("--frame-times", o.frameTimes, "Write how long each frame took (ms) and its screen to FILE")
        ->type_name("FILE")
        ->group(kTestingGroup);
    cli.add_option("--mix", o.mix, "With --headless: write the game's sound, as it would be heard, to FILE (WAV)")
        ->type_name("FILE")
        ->group(kTestingGroup);
    cli.footer("\n" + scriptHelp() + "\nAn example that plays the teeth level: scripts/examples/teeth.txt\n");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {   // --help, --version
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return usageError(parseErrorLine(e));
    }
    eng::setLogVerbose(o.verbose);
    if (o.assets.empty()) o.assets = defaultAssets();
    if (std::string err = checkOptions(o); !err.empty()) return usageError(err);
    const int frameW = o.frameW, frameH = o.frameH;
    const bool screenGiven = o.screenGiven;
    if (!o.headless && !o.mix.empty()) return usageError("--mix needs --headless (a window plays the sound)");

    if (!o.headless && !chooseVideoDrivers()) {
        std::cerr << "puppycare: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                     "not set): start it from a desktop session, or run it without a window with --headless "
                     "(see --help)\n";
        return 1;
    }

    // The whole script is checked before anything runs.
    Script script;
    if (!o.script.empty()) {
        std::string err;
        bool ok;
        if (o.script == "-") {
            ok = parseScript(std::cin, "<stdin>", script, err);
        } else {
            std::ifstream in(o.script);
            if (!in) return usageError("--script: cannot read " + o.script);
            ok = parseScript(in, o.script, script, err);
        }
        if (!ok) {
            std::cerr << err << "\n";
            return 2;
        }
    }

    RemoveOnExit tempDir;
    std::string why;
    if (o.dataDir.empty()) {
        if (!o.headless) {
            // The game keeps no progress a child would miss: a home it cannot write to (read-only,
            // full) still starts the game, with a temporary folder, and says so once.
            std::string home = defaultDataDir();
            if (canWriteIn(home, why)) o.dataDir = home;
            else say("cannot write to " + home + " (" + why + "): the game starts, but settings will not be saved");
        }
        if (o.dataDir.empty()) {
            tempDir.dir = makeTempDir();
            if (tempDir.dir.empty()) return usageError("cannot create a temporary data folder");
            o.dataDir = tempDir.dir;
        }
    } else if (!canWriteIn(o.dataDir, why)) {
        return usageError("--data-dir: cannot use " + o.dataDir + " (" + why + ")");
    }
    std::error_code ec;
    if (!fs::is_directory(o.assets, ec))
        say("the assets folder " + o.assets + " is missing; images show as placeholders");

    EventLog events;
    if (!o.events.empty() && !events.open(o.events))
        return usageError("--events: cannot write " + o.events + ": " + events.error());
    FrameTimes frameTimes;
    if (!o.frameTimes.empty() && !frameTimes.open(o.frameTimes))
        return usageError("--frame-times: cannot write " + o.frameTimes + ": " + frameTimes.error());

    eng::randomSeed(o.seedGiven ? o.seed : (o.headless ? 0 : std::random_device{}()));
    auto* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRoot(o.assets);
    files->setWritablePath(o.dataDir);

    eng::SdlPlatform platform;
    eng::SdlOptions sdl;
    sdl.headless = o.headless;
    sdl.preloadHeadless = !o.frameTimes.empty();   // its frames are drawn, as in a window
    if (o.headless || screenGiven) {
        sdl.width = frameW;
        sdl.height = frameH;
    }
    bool haveSdl = platform.init(sdl);
    if (!haveSdl && !o.headless) {
        say("cannot open a window on the display (DISPLAY=" + envOr("DISPLAY", "none") +
            ", WAYLAND_DISPLAY=" + envOr("WAYLAND_DISPLAY", "none") +
            "): is it running? Without a window: --headless (see --help)");
        return 1;
    }
    if (!haveSdl) {
        eng::logTagged("main", "No SDL renderer: screenshots are not available in this run");
        eng::Director::getInstance()->setFrameSize((float)frameW, (float)frameH);   // else init did
    }

    std::unique_ptr<eng::AudioEngine> audio;
    eng::SdlAudio* mixer = nullptr;   // the offline mixer of --mix
    if (!o.mix.empty()) {
        auto offline = eng::SdlAudio::openOffline([] { return eng::Director::getInstance()->getTotalTime(); }, o.mix);
        if (!offline) return usageError("--mix: cannot write " + o.mix);
        mixer = offline.get();
        audio = std::move(offline);
    }
    if (!o.headless) audio = eng::SdlPlatform::createAudio();
    if (!audio) audio = std::make_unique<eng::NullAudio>();
    eng::AudioEngine::set(std::move(audio));
    if (o.headless) Host::set(std::make_unique<RecordingHost>());
    else Host::set(std::make_unique<DesktopHost>([&platform] { platform.quit(); }));

    // What the family left last time (the puppy, the sound switches); the options then win.
    progress::restore();
    if (o.level) LevelNo = o.level;
    if (o.puppy) Selected_Charater = o.puppy;
    if (o.dream) DreamObj = o.dream;

    GameApp* app = nativeAppInit();
    app->startScreen = o.start;
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    // A resize, F11 or a turned screen fits the game to the window again.
    if (haveSdl) platform.setResizeHandler([app](int w, int h) { app->applicationScreenSizeChanged(w, h); });

    int rc = 0;
    // A script or a time span in a window plays through the real renderer and audio, one window
    // frame per scripted frame, and ends with it as a headless run does.
    bool scripted = o.headless || !o.script.empty() || o.seconds > 0 || o.monkey > 0;
    if (scripted) {
        Session::Shooter shoot;
        if (haveSdl)
            shoot = [&platform](const std::string& path, std::string* why) { return platform.screenshot(path, why); };
        Session session(app, shoot);
        session.setResizer([&](int w, int h) {
            if (haveSdl) platform.resize(w, h);
            else app->applicationScreenSizeChanged(w, h);
        });
        auto onBg = [app] { app->applicationDidEnterBackground(); };
        auto onFg = [app] { app->applicationWillEnterForeground(); };
        if (o.headless) {
            frameTimes.attach(session.driver(), haveSdl ? &platform : nullptr);
        } else {
            session.driver().setFrameRunner([&] { platform.windowFrame(onBg, onFg); });
            frameTimes.attach(platform);
        }
        session.driver().frame();   // the first frame
        if (!eng::Director::getInstance()->getRunningScene()) {
            say("the screen " + o.start + " could not be built");
            rc = 1;
        } else {
            std::string err;
            if (!session.run(script, err)) {
                std::cerr << err << "\n";
                rc = 2;
            } else {
                if (o.seconds > 0) session.runSeconds(o.seconds);
                if (o.monkey > 0) session.monkey(o.monkey, o.seed);
            }
            if (rc == 0 && !o.screenshot.empty() && !session.screenshot(o.screenshot, err)) {
                say(err);
                rc = 1;
            }
        }
    } else {
        frameTimes.attach(platform);
        platform.run([app] { app->applicationDidEnterBackground(); },
                     [app] { app->applicationWillEnterForeground(); });
        if (!o.screenshot.empty() && !platform.screenshot(o.screenshot, &why)) {
            say("cannot write the screenshot " + o.screenshot + ": " + why);
            rc = 1;
        }
    }
    if (mixer) mixer->finishOffline();
    // Every file asked for is whole, or the run says which is not and fails: a full disk must not
    // pass for success.
    if (!o.dump.empty() && !writeJsonFile(o.dump, dumpGame(), &why)) {
        say("cannot write " + o.dump + ": " + why);
        rc = rc ? rc : 1;
    }
    if (!events.close()) {
        say("cannot write the event log " + o.events + ": " + events.error());
        rc = rc ? rc : 1;
    }
    if (!frameTimes.close()) {
        say("cannot write the frame times " + o.frameTimes + ": " + frameTimes.error());
        rc = rc ? rc : 1;
    }

    eng::Director::reset();
    Host::set(nullptr);
    eng::AudioEngine::set(nullptr);
    eng::UserDefault::destroyInstance();
    platform.shutdown();
    return rc;
}

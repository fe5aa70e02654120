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
#include <regex>

#include <pwd.h>
#include <unistd.h>

#include "DesktopHost.h"
#include "EventLog.h"
#include "FrameTimes.h"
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

#ifndef PC_DEFAULT_ASSETS
#define PC_DEFAULT_ASSETS "assets"
#endif

namespace fs = std::filesystem;

namespace {

struct Options {
    bool headless = false;
    std::string screen;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir, assets, start = "MainScreen";
    int level = 0, puppy = 0, dream = 0;
    std::string script, events, dump, screenshot, frameTimes, mix;
    double seconds = 0;
    long monkey = 0;
};

// "must be a number from 0 to MAX" rather than CLI11's range with the largest double spelled out.
CLI::Validator numberUpTo(double max, const std::string& maxText) {
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            try {
                size_t used = 0;
                double d = std::stod(v, &used);
                if (used == v.size() && std::isfinite(d) && d >= 0 && d <= max) return "";
            } catch (const std::exception&) {
            }
            return "must be a number from 0 to " + maxText + ", got '" + v + "'";
        },
        "0.." + maxText);
}

// Digits only, no sign: "-1" must not wrap to the largest seed, nor 20 digits to a smaller one.
CLI::Validator wholeUpTo(uint64_t max) {
    return CLI::Validator(
        [=](std::string& v) -> std::string {
            std::string msg = "must be a whole number from 0 to " + std::to_string(max) + ", got '" + v + "'";
            if (v.empty() || v.size() > 20 || v.find_first_not_of("0123456789") != std::string::npos) return msg;
            errno = 0;
            unsigned long long n = std::strtoull(v.c_str(), nullptr, 10);
            if (errno == ERANGE || n > max) return msg;
            return "";
        },
        "0.." + std::to_string(max));
}

int usageError(const std::string& msg) {
    std::cerr << "puppycare: " << msg << "\n";
    return 2;
}

// An installed game keeps its assets in ../share/puppycare/assets beside its bin folder, wherever
// it was installed; a build runs with the assets its build tree generated.
std::string defaultAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = exe.parent_path().parent_path() / "share" / "puppycare" / "assets";
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    return PC_DEFAULT_ASSETS;
}

// XDG_DATA_HOME, else HOME, else the home the password database gives, else a temporary folder;
// a relative XDG_DATA_HOME is ignored, as the XDG rules say. A fallback says where it went.
std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/puppycare";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/puppycare";
    const passwd* pw = getpwuid(getuid());
    std::string dir = pw && pw->pw_dir && *pw->pw_dir == '/'
                          ? std::string(pw->pw_dir) + "/.local/share/puppycare"
                          : (fs::temp_directory_path() / ("puppycare-" + std::to_string(getuid()))).string();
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
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        why = ec ? ec.message() : "not a folder";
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

// A fresh folder for a headless run; removed again at the end.
std::string makeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "puppycare-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return "";
    return tmpl;
}

// Removes the headless run's temporary folder on every way out of main.
struct RemoveOnExit {
    std::string dir;
    ~RemoveOnExit() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

std::string joinNames(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& n : v) s += (s.empty() ? "" : ", ") + n;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.assets = defaultAssets();
    CLI::App cli{"Puppy Care: a puppy-care game. Without options it opens in a window."};
    cli.add_flag("--headless", o.headless, "No window and no sound device; fixed 1/60 s frames");
    cli.add_option("--screen", o.screen,
                   "Window size WxH in pixels, e.g. 540x960. Without it the window is shaped like a "
                   "phone held upright and as tall as 85 % of the screen; headless runs use 640x1136")
        ->type_name("WxH");
    cli.add_option("--seed", o.seed, "Seed of the game's random source")
        ->check(wholeUpTo(UINT64_MAX))
        ->each([&](const std::string&) { o.seedGiven = true; });
    cli.add_option("--data-dir", o.dataDir, "The writable folder (settings, saved files)");
    cli.add_option("--assets", o.assets, "The packaged assets folder")->capture_default_str();
    cli.add_option("--start", o.start, "First screen, a screen class name")->capture_default_str();
    cli.add_option("--level", o.level, "Preset LevelNo")->check(CLI::Range(1, 12));
    cli.add_option("--puppy", o.puppy, "Preset Selected_Charater")->check(CLI::Range(1, 4));
    cli.add_option("--dream", o.dream, "Preset DreamObj")->check(CLI::Range(1, 5));
    cli.add_option("--script", o.script, "Scripted input file, - for standard input");
    // A day of game time at most: llround of a larger frame count would overflow to nothing.
    cli.add_option("--seconds", o.seconds, "Game seconds to run after the script")->check(numberUpTo(86400, "86400"));
    cli.add_option("--events", o.events, "Write the event log (JSON lines)");
    cli.add_option("--dump", o.dump, "Write the scene graph and globals (JSON) at the end");
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame");
    cli.add_option("--monkey", o.monkey, "N seeded pseudo-random events after the script")
        ->check(wholeUpTo(1000000000));
    cli.add_option("--mix", o.mix, "Headless: write the game's mixed sound, paced by game time, to a WAV file");
    cli.add_option("--frame-times", o.frameTimes, "Write each frame's work time in ms and its screen, a line a frame");
    cli.footer("\n" + scriptHelp() + "\nAn example that plays the teeth level: scripts/examples/teeth.txt\n");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        if (auto nl = what.find('\n'); nl != std::string::npos) what.erase(nl);
        return usageError(what + " (see --help)");
    }

    int frameW = 640, frameH = 1136;
    bool screenGiven = !o.screen.empty();
    if (screenGiven) {
        std::smatch m;
        if (!std::regex_match(o.screen, m, std::regex("([0-9]{1,5})x([0-9]{1,5})")))
            return usageError("--screen: expected WxH, e.g. 1080x1920, got '" + o.screen + "'");
        frameW = std::stoi(m[1]);
        frameH = std::stoi(m[2]);
        if (frameW < 1 || frameH < 1 || frameW > 16384 || frameH > 16384)
            return usageError("--screen: width and height must be 1..16384");
    }
    if (!o.headless && o.monkey > 0) return usageError("--monkey needs --headless");
    if (!o.headless && !o.mix.empty()) return usageError("--mix needs --headless (a window plays the sound)");
    if (!findScreen(o.start))
        return usageError("--start: no screen named '" + o.start + "'; screens: " + joinNames(screenNames()));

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
            else std::cerr << "puppycare: cannot write to " << home << " (" << why
                           << "): the game starts, but settings will not be saved\n";
        }
        if (o.dataDir.empty()) {
            tempDir.dir = makeTempDir();
            if (tempDir.dir.empty()) return usageError("cannot create a temporary data folder");
            o.dataDir = tempDir.dir;
        }
    } else if (!canWriteIn(o.dataDir, why)) {
        return usageError("--data-dir: cannot use " + o.dataDir + " (" + why + ")");
    }
    if (!fs::is_directory(o.assets))
        std::cerr << "puppycare: the assets folder " << o.assets << " is missing; images show as placeholders\n";

    EventLog events;
    if (!o.events.empty() && !events.open(o.events)) return usageError("--events: cannot write " + o.events);
    FrameTimes frameTimes;
    if (!o.frameTimes.empty() && !frameTimes.open(o.frameTimes))
        return usageError("--frame-times: cannot write " + o.frameTimes);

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
        std::cerr << "puppycare: cannot open a window on the display (DISPLAY=" << envOr("DISPLAY", "none")
                  << ", WAYLAND_DISPLAY=" << envOr("WAYLAND_DISPLAY", "none")
                  << "): is it running? Without a window: --headless (see --help)\n";
        return 1;
    }
    if (!haveSdl) {
        eng::log("No SDL renderer: screenshots are not available in this run");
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
    bool scripted = o.headless || !o.script.empty() || o.seconds > 0;
    if (scripted) {
        Session::Shooter shoot;
        if (haveSdl) shoot = [&platform](const std::string& path) { return platform.screenshot(path); };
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
            std::cerr << "puppycare: the screen " << o.start << " could not be built\n";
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
                std::cerr << "puppycare: " << err << "\n";
                rc = 1;
            }
        }
    } else {
        frameTimes.attach(platform);
        platform.run([app] { app->applicationDidEnterBackground(); },
                     [app] { app->applicationWillEnterForeground(); });
        if (!o.screenshot.empty() && !platform.screenshot(o.screenshot)) {
            std::cerr << "puppycare: cannot write the screenshot " << o.screenshot << "\n";
            rc = 1;
        }
    }
    if (mixer) mixer->finishOffline();
    if (!o.dump.empty() && !writeJsonFile(o.dump, dumpGame()) && rc == 0) rc = 1;

    events.close();
    eng::Director::reset();
    Host::set(nullptr);
    eng::AudioEngine::set(nullptr);
    eng::UserDefault::destroyInstance();
    platform.shutdown();
    return rc;
}

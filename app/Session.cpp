/*
 * Plays a parsed script, or a run of random input, against the live game and reports its state as
 * JSON or an image. Script commands are turned into calls on the headless driver or on the app in
 * list order, and the first one that fails ends the run. The game itself is reached through the
 * global director, so dumps and node searches see whatever scene is running at that moment. Points
 * go to the driver in canvas units, while nodes yield world positions, which are converted before
 * they are used or written.
 */
#include "Session.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/GameApp.h"
#include "core/Globals.h"
#include "core/ScreenFrame.h"
#include "engine/Engine.h"
#include "host/mHelper.h"

using nlohmann::json;

// Tries the scene's own class name first, then the first direct child that has one. Deeper
// descendants are not searched.
std::string screenClassOf(const eng::Node* scene) {
    if (!scene) return "";
    if (*scene->getClassName()) return scene->getClassName();
    for (const eng::Node* c : scene->getChildren())
        if (*c->getClassName()) return c->getClassName();
    return "";
}

json dumpGame() {
    auto* d = eng::Director::getInstance();
    json stack = json::array();
    for (const eng::Scene* s : d->getSceneStack()) stack.push_back(screenClassOf(s));
    eng::Scene* running = d->getRunningScene();
    json j;
    j["t"] = d->getTotalTime();
    j["running"] = screenClassOf(running);
    j["stack"] = stack;
    j["transition"] = d->isInTransition();
    j["globals"] = {
        {"Selected_Charater", Selected_Charater}, {"LevelNo", LevelNo},
        {"DreamObj", DreamObj},                   {"Complet_Cnt", Complet_Cnt},
        {"isSoundOnOff", isSoundOnOff},           {"MusicOn", MusicOn},
        {"EffectsOn", EffectsOn},
        {"SCREEN_SIZE", {SCREEN_SIZE.width, SCREEN_SIZE.height}},
        {"mrXscale", mrXscale},                   {"mrYscale", mrYscale},
        {"mrXMaxGap", mrXMaxGap},                 {"mrYMaxGap", mrYMaxGap},
        {"mrXGap", mrXGap},                       {"mrYGap", mrYGap},
    };
    auto* audio = eng::AudioEngine::get();
    j["audio"] = {{"music_volume", audio->getBackgroundMusicVolume()},
                  {"effects_volume", audio->getEffectsVolume()}};
    // The "mix" key is present only when mixReport returns true, so a reader of the dump must
    // allow for its absence.
    if (eng::AudioEngine::MixReport m; audio->mixReport(m))
        j["audio"]["mix"] = {{"seconds", m.seconds},           {"peak_sum", m.peakSum},
                             {"peak_out", m.peakOut},          {"limited_seconds", m.limitedSeconds},
                             {"most_at_once", m.mostAtOnce},   {"most_at_once_file", m.mostAtOnceFile}};
    // Without a running scene the tree is null and "running" is an empty string, so a dump can
    // still be made.
    j["tree"] = running ? eng::dumpNode(running, worldToCanvas) : json(nullptr);
    return j;
}

bool writeJsonFile(const std::string& path, const json& j, std::string* why) {
    // The replace handler swaps invalid UTF-8 for a replacement character. With the default strict
    // handler dump() would throw on such a string.
    return eng::writeFileChecked(path, j.dump(1, ' ', false, json::error_handler_t::replace) + "\n", why);
}

namespace {
// Draw order: children below zero, the node, then the rest.
void collectInDrawOrder(eng::Node* n, const std::string& image, std::vector<eng::Node*>& out) {
    // A hidden node drops its whole subtree, even children that are marked visible themselves.
    if (!n->isVisible()) return;
    const auto& kids = n->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z order: the loop stops at the first child that is
    // not negative, and the second loop carries on from the same index.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectInDrawOrder(kids[i], image, out);
    if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->getImageName() == image) out.push_back(n);
    for (; i < kids.size(); ++i) collectInDrawOrder(kids[i], image, out);
}
}  // namespace

Session::Session(GameApp* app, Shooter shoot) : app_(app), shoot_(std::move(shoot)) {
    driver_.setCanvasMapping(canvasToWorld);
}

bool Session::screenshot(const std::string& path, std::string& error) {
    if (!shoot_) {
        error = "screenshots need a renderer, which could not start";
        return false;
    }
    std::string why;
    if (!shoot_(path, &why)) {
        error = "cannot write the screenshot " + path + (why.empty() ? "" : ": " + why);
        return false;
    }
    return true;
}

bool Session::run(const Script& s, std::string& error) {
    auto fail = [&](const ScriptCmd& c, const std::string& msg) {
        error = escapeForTerminal(s.name + ":" + std::to_string(c.line) + ": " + msg);
        return false;
    };
    for (const ScriptCmd& c : s.cmds) {
        const auto& v = c.num;
        switch (c.kind) {
        case ScriptCmd::Wait: driver_.advance(v[0]); break;
        case ScriptCmd::Tap: driver_.tap({v[0], v[1]}); break;
        // Down, Move and Slide record the finger position and Up does not, so a later Slide starts
        // from the last recorded point, not from where the finger was lifted. The explicit frame
        // gives each touch event a frame of its own.
        case ScriptCmd::Down: driver_.touchDown(finger_ = {v[0], v[1]}); driver_.frame(); break;
        case ScriptCmd::Move: driver_.touchMove(finger_ = {v[0], v[1]}); driver_.frame(); break;
        case ScriptCmd::Slide: {
            // The start is copied because finger_ changes on every step. With a 1/60 s interval,
            // 0.5 s gives 30 steps; going from x 100 to x 400 moves 10 units a frame, and step 30
            // has factor 1, so it lands on the target. Zero seconds still makes one step, a direct
            // jump.
            const eng::Vec2 from = finger_, to{v[0], v[1]};
            const double dt = eng::Director::getInstance()->getAnimationInterval();
            // The parser keeps the seconds to a day, so the count fits.
            const long n = std::max(1L, dt > 0 ? std::lround(v[2] / dt) : 1L);
            for (long i = 1; i <= n; ++i) {
                driver_.touchMove(finger_ = from + (to - from) * ((float)i / (float)n));
                driver_.frame();
            }
            break;
        }
        case ScriptCmd::Up: driver_.touchUp({v[0], v[1]}); driver_.frame(); break;
        case ScriptCmd::Drag: driver_.drag({v[0], v[1]}, {v[2], v[3]}, v[4]); break;
        case ScriptCmd::TapNode: {
            std::vector<eng::Node*> found;
            if (auto* scene = eng::Director::getInstance()->getRunningScene())
                collectInDrawOrder(scene, c.text, found);
            // Too few matches fails the script rather than tapping something else. The index must
            // be at least 1 for the lookup below.
            if ((int)found.size() < c.index)
                return fail(c, "no visible node #" + std::to_string(c.index) + " showing " + c.text +
                                   " (" + std::to_string(found.size()) + " found)");
            // The list is in draw order, so the topmost node is last: with 3 found, index 1 picks
            // found[2] and index 3 picks found[0].
            eng::Node* n = found[found.size() - c.index];   // topmost first
            const eng::Rect box = n->getBoundingBox();
            // The box is in the parent's coordinates, so its centre goes through the parent to
            // world space, then to the canvas units the driver expects.
            eng::Vec2 centre(box.getMidX(), box.getMidY());
            if (n->getParent()) centre = n->getParent()->convertToWorldSpace(centre);
            driver_.tap(worldToCanvas(centre));
            break;
        }
        case ScriptCmd::Back: driver_.backKey(); break;
        case ScriptCmd::Background: app_->applicationDidEnterBackground(); break;
        case ScriptCmd::Foreground: app_->applicationWillEnterForeground(); break;
        case ScriptCmd::Host:
            // Any text other than these two names ends up as isFileDownloaded.
            if (c.text == "BannerAdLoaded") BannerAdLoaded(c.num.at(0));
            else if (c.text == "adBannerSize") adBannerSize(c.whole);
            else isFileDownloaded(c.arg);
            break;
        case ScriptCmd::Dump: {
            std::string why;
            if (!writeJsonFile(c.text, dumpGame(), &why)) return fail(c, "cannot write " + c.text + ": " + why);
            break;
        }
        case ScriptCmd::Screenshot: {
            std::string msg;
            if (!screenshot(c.text, msg)) return fail(c, msg);
            break;
        }
        case ScriptCmd::Trace: {
            std::string why;
            if (!trace(c.text, v[0], c.arg, &why)) return fail(c, "cannot write " + c.arg + ": " + why);
            break;
        }
        case ScriptCmd::Resize:
            if (resize_) resize_((int)v[0], (int)v[1]);
            else app_->applicationScreenSizeChanged((int)v[0], (int)v[1]);
            break;
        }
    }
    return true;
}

bool Session::trace(const std::string& image, double seconds, const std::string& path, std::string* why) {
    eng::OutFile out;
    auto failed = [&] {
        if (why) *why = out.error();
        return false;
    };
    if (!out.open(path)) return failed();
    const double dt = eng::Director::getInstance()->getAnimationInterval();
    // The span is rounded to whole frames. An interval of zero, or a span under half a frame,
    // gives no frames and leaves the file without lines.
    const long n = dt > 0 ? std::lround(seconds / dt) : 0;
    for (long i = 0; i < n; ++i) {
        driver_.frame();
        std::vector<eng::Node*> found;
        if (auto* scene = eng::Director::getInstance()->getRunningScene()) collectInDrawOrder(scene, image, found);
        json nodes = json::array();
        for (auto it = found.rbegin(); it != found.rend(); ++it) {   // topmost first
            json j = eng::dumpNode(*it, worldToCanvas);
            // Each line describes the matching nodes alone; their subtrees would repeat in every
            // frame.
            j.erase("children");
            nodes.push_back(std::move(j));
        }
        out.write(json{{"t", eng::Director::getInstance()->getTotalTime()}, {"nodes", nodes}}.dump() + "\n");
    }
    // The outcome is decided at close; when that returns false, failed() passes on the file's
    // error text.
    return out.close() || failed();
}

void Session::monkey(long n, uint64_t seed) {
    std::mt19937_64 rng(seed ^ 0x6d6f6e6b6579ULL);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // Anywhere on the visible screen, margins included.
    auto point = [&] {
        // The margins widen the range on both sides: with mrXMaxGap at 50, x runs from -50 to
        // kCanvasW + 50.
        return eng::Vec2(-mrXMaxGap + u(rng) * (kCanvasW + 2 * mrXMaxGap),
                         -mrYMaxGap + u(rng) * (kCanvasH + 2 * mrYMaxGap));
    };
    for (long i = 0; i < n; ++i) {
        const float r = u(rng);
        // The thresholds are cumulative: 72% taps, 20% drags of 0.1 to 0.3 s, 3% back keys and 5%
        // waits of 0.1 to 0.5 s.
        if (r < 0.72f) {
            driver_.tap(point());
        } else if (r < 0.92f) {
            eng::Vec2 a = point(), b = point();
            driver_.drag(a, b, 0.1 + 0.2 * u(rng));
        } else if (r < 0.95f) {
            driver_.backKey();
        } else {
            driver_.advance(0.1 + 0.4 * u(rng));
        }
        // At least one frame passes between two actions, whichever was drawn.
        driver_.frame();
    }
}

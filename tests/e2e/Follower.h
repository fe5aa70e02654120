#pragma once
// A player who can only follow the pointing hand: it knows no position of any level. Each step
// runs the binary again on the moves made so far, watches the hand for a while, and adds the
// move the hand showed: a tap where it pulses, or a drag along its path with a short rub at the
// end. The level is done when the completion popup shows.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "E2eUtil.h"

namespace follow {

using e2e::fs::path;
using nlohmann::json;

inline constexpr const char* kHand = "Inidication_hand.png";
inline constexpr double kFrame = 1.0 / 60;
// How long the player watches for a hint before it gives up.
inline constexpr double kPatience = 15;

struct P {
    double x = 0, y = 0;
    double dist(const P& o) const { return std::hypot(x - o.x, y - o.y); }
};

// The fingertip of the hand picture: 12 % in from its left, 6 % down from its top (the art's
// own point), whatever its scale; mirrored or turned over when the hand is.
inline P fingertip(const json& node) {
    const auto& b = node["box"];
    const double x = b[0].get<double>(), y = b[1].get<double>(), w = b[2].get<double>(), h = b[3].get<double>();
    const bool mirrored = (node["scale"][0].get<double>() < 0) != node.value("flipX", false);
    const bool over = (node["scale"][1].get<double>() < 0) != node.value("flipY", false);   // turned over
    return {mirrored ? x + w * 0.88 : x + w * 0.12, over ? y + h * 0.06 : y + h * 0.94};
}

struct Move {
    enum Kind { None, Tap, Drag } kind = None;
    std::vector<P> path;    // the fingertip, a point a frame (one point for a tap)
    double after = 0;       // seconds from the start of the watch to the end of the hint
    std::string problem;    // why no move could be read
    // The same move: the same kind along the same way (a drag by another stop is another move).
    bool same(const Move& o) const {
        if (kind != o.kind) return false;
        for (double f : {0.0, 0.25, 0.5, 0.75, 1.0})
            if (along(f).dist(o.along(f)) >= 25) return false;
        return true;
    }
    // The point a fraction of the way along the path.
    P along(double f) const {
        double total = 0;
        for (size_t i = 1; i < path.size(); ++i) total += path[i].dist(path[i - 1]);
        double want = f * total;
        for (size_t i = 1; i < path.size(); ++i) {
            const double d = path[i].dist(path[i - 1]);
            if (d >= want && d > 0)
                return {path[i - 1].x + (path[i].x - path[i - 1].x) * want / d,
                        path[i - 1].y + (path[i].y - path[i - 1].y) * want / d};
            want -= d;
        }
        return path.back();
    }
    std::string describe() const {
        char buf[160];
        if (kind == Tap) std::snprintf(buf, sizeof buf, "tap (%.0f, %.0f)", path[0].x, path[0].y);
        else if (kind == Drag)
            std::snprintf(buf, sizeof buf, "drag (%.0f, %.0f) -> (%.0f, %.0f)", path.front().x, path.front().y,
                          path.back().x, path.back().y);
        else return "no move: " + problem;
        return buf;
    }
};

// The window in canvas units: the canvas and the fit margins.
struct Window {
    double x0 = 0, y0 = 0, x1 = 640, y1 = 1136;
    bool contains(const P& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};
inline Window windowOf(const json& dump) {
    const json& g = dump["globals"];
    const double gx = g.value("mrXMaxGap", 0.0), gy = g.value("mrYMaxGap", 0.0);
    return {-gx, -gy, 640 + gx, 1136 + gy};
}

// Reads the first whole hint of a trace: from where the hand shows (or jumps) to where it hides
// (or jumps again), at most 4 s. A hint already under way when the watch began is skipped,
// unless the hand stands still (a pulse).
inline Move readMove(const std::vector<json>& frames, const Window& win) {
    Move m;
    const size_t n = frames.size();
    std::vector<bool> shown(n, false);
    std::vector<P> tip(n);
    std::vector<double> height(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const json& nodes = frames[i]["nodes"];
        for (const json& nd : nodes) {
            if (nd.value("opacity", 0) <= 0) continue;
            shown[i] = true;
            tip[i] = fingertip(nd);
            height[i] = nd["box"][3].get<double>();
            if (!win.contains(tip[i])) {
                char buf[120];
                std::snprintf(buf, sizeof buf, "the hand is shown off the picture at (%.0f, %.0f), t+%.2f s", tip[i].x,
                              tip[i].y, (double)(i + 1) * kFrame);
                m.problem = buf;
                return m;
            }
            break;
        }
    }
    auto jump = [&](size_t i) { return i > 0 && shown[i - 1] && tip[i].dist(tip[i - 1]) > 40; };
    auto endOf = [&](size_t s) {
        size_t e = s;
        while (e + 1 < n && shown[e + 1] && !jump(e + 1) && (double)(e + 1 - s) * kFrame < 4) ++e;
        return e;
    };
    size_t s = 0;
    while (s < n && !shown[s]) ++s;
    if (s == 0 && n > 0 && shown[0]) {
        // Under way already: keep it only when it stands still.
        const size_t e = endOf(0);
        double moved = 0;
        for (size_t i = 0; i <= e; ++i) moved = std::max(moved, tip[i].dist(tip[0]));
        if (moved > 12) {
            s = e + 1;
            while (s < n && !(shown[s] && (s == 0 || !shown[s - 1] || jump(s)))) ++s;
        }
    }
    if (s >= n) {
        m.problem = "the hand gave no hint for 15 s";
        return m;
    }
    const size_t e = endOf(s);
    double moved = 0;
    for (size_t i = s; i <= e; ++i) moved = std::max(moved, tip[i].dist(tip[s]));
    const bool natural = e + 1 < n;   // it hid or jumped before the watch ended
    if (moved < 12) {
        // A pulse: the tip where the hand stands tallest (not pressed).
        size_t best = s;
        for (size_t i = s; i <= e; ++i)
            if (height[i] > height[best] + 0.01) best = i;
        m.kind = Move::Tap;
        m.path = {tip[best]};
        m.after = (double)(std::min(e, s + 60) + 1) * kFrame;
        return m;
    }
    (void)natural;
    m.kind = Move::Drag;
    m.path.assign(tip.begin() + (long)s, tip.begin() + (long)e + 1);
    m.after = (double)(e + 1) * kFrame;
    return m;
}

// The script lines of a move, after the wait that watched the hint.
inline std::string linesOf(const Move& m) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(2);
    o << "wait " << m.after << "\n";
    if (m.kind == Move::Tap) {
        o << "tap " << m.path[0].x << " " << m.path[0].y << "\n";
        return o.str();
    }
    o << "down " << m.path.front().x << " " << m.path.front().y << "\n";
    // Along the hand's path, a point every three frames.
    for (size_t i = 3; i < m.path.size(); i += 3) o << "slide " << m.path[i].x << " " << m.path[i].y << " 0.05\n";
    const P end = m.path.back();
    o << "slide " << end.x << " " << end.y << " 0.05\n";
    // A short rub where it ends: three small circles.
    for (int k = 1; k <= 24; ++k) {
        const double a = k * 3.14159265 * 2 / 8;
        o << "slide " << end.x + 22 * std::cos(a) - 22 << " " << end.y + 22 * std::sin(a) << " 0.06\n";
    }
    o << "slide " << end.x << " " << end.y << " 0.05\n";
    o << "up " << end.x << " " << end.y << "\n";
    return o.str();
}

inline bool popupShown(const json& node, bool inPopup = false) {
    if (!node.is_object() || !node.value("visible", true)) return false;
    inPopup = inPopup || node.value("class", "") == "Complete_Screen";
    if (inPopup && node.value("image", "") == "Right-Button.png" && node.value("opacity", 0) > 0) return true;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (popupShown(c, inPopup)) return true;
    return false;
}

// What stands still in the scene, apart from the hand: every shown picture that runs no action,
// with its place, turn, size and opacity. A move the game refused leaves it as it was; one it took
// changes it, even when the next move the hand asks for looks the same (three like layers in a row).
inline void standing(const json& node, std::string& out) {
    if (!node.is_object() || !node.value("visible", true) || node.value("opacity", 255) <= 0) return;
    const std::string image = node.value("image", "");
    if (image == kHand) return;
    if (node.value("actions", 0) == 0 && (!image.empty() || node.contains("text"))) {
        auto num = [&](const char* k) { return node.contains(k) && node[k].is_number() ? node[k].get<double>() : 0.0; };
        auto first = [&](const char* k) { return node.contains(k) && node[k].is_array() ? node[k][0].get<double>() : num(k); };
        char buf[128];
        std::snprintf(buf, sizeof buf, "|%.0f,%.0f,%.0f,%.2f,%d,", std::round(num("x") * 2), std::round(num("y") * 2),
                      std::round(first("rotation")), first("scale"), node.value("opacity", 255));
        out += image + node.value("text", "") + buf;
    }
    if (node.contains("children"))
        for (const auto& c : node["children"]) standing(c, out);
}
inline std::string standingOf(const json& dump) {
    std::string s;
    standing(dump["tree"], s);
    return s;
}

struct Result {
    bool done = false;
    std::string why;                  // when not done
    std::vector<std::string> moves;   // what was played, for the message
    std::string script;
};

// Something that happens to the game while the child plays, as script lines (a resize), once
// `afterMoves` moves have been made.
struct Interlude {
    int afterMoves = -1;
    std::string lines;
};

// Plays from the start arguments by following the hand, at most `maxMoves` moves.
inline Result play(const std::string& name, const std::vector<std::string>& args, int maxMoves = 150,
                   const Interlude& interlude = {}) {
    Result r;
    std::vector<Move> played;
    std::vector<std::string> before;   // what stood in the scene before each move was played
    const path dir = e2e::makeRunDir(name, "");
    for (int step = 0; step <= maxMoves; ++step) {
        if ((int)played.size() == interlude.afterMoves && step == interlude.afterMoves) r.script += interlude.lines;
        std::ofstream(dir / "script.txt") << r.script << "trace " << kHand << " " << kPatience << " "
                                          << (dir / "trace.jsonl").string() << "\n";
        // Each run replays the moves from a fresh start: what the last one saved (a colouring
        // page) must not be there already.
        e2e::fs::remove_all(dir / "data");
        e2e::fs::create_directories(dir / "data");
        e2e::GameRun run = e2e::runInDir(dir, args);
        if (run.rc != 0) {
            r.why = "the game exited with " + std::to_string(run.rc) + ": " + run.err.substr(0, 400);
            return r;
        }
        if (popupShown(run.dump["tree"])) {
            r.done = true;
            return r;
        }
        std::vector<json> frames;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) frames.push_back(json::parse(line, nullptr, false));
        Move m = readMove(frames, windowOf(run.dump));
        if (m.kind == Move::None) {
            r.why = m.problem + " (after " + std::to_string(played.size()) + " moves)";
            return r;
        }
        r.moves.push_back(m.describe());
        const std::string now = standingOf(run.dump);
        // Asked again after two moves that changed nothing: the game refuses the move it asks for.
        const size_t n = played.size();
        if (n >= 2 && m.same(played[n - 1]) && m.same(played[n - 2]) && now == before[n - 1] && now == before[n - 2]) {
            r.why = "the hand asked for the same move three times: " + m.describe();
            return r;
        }
        played.push_back(m);
        before.push_back(now);
        r.script += linesOf(m);
    }
    r.why = "no popup after " + std::to_string(maxMoves) + " moves";
    return r;
}

}  // namespace follow

#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
}  // namespace

bool Damage::same(const DrawCmd& a, const DrawCmd& b) {
    if (a.kind != b.kind || !(a.blend == b.blend) || a.fontSize != b.fontSize || a.key != b.key ||
        a.text != b.text || a.verts.size() != b.verts.size())
        return false;
    for (size_t i = 0; i < a.verts.size(); ++i)
        if (!sameVertex(a.verts[i], b.verts[i])) return false;
    return true;
}

PixelRect Damage::boxOf(const DrawCmd& c, const Mapping& m) {
    const size_t n = c.verts.size() / 3 * 3;
    if (n == 0) return {};
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
        const float x = c.verts[i].x * m.sx, y = (m.height - c.verts[i].y) * m.sy;
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Far off the picture (or not a number): clamped, so that the integers stay sane.
    static constexpr float kFar = 1e7f;
    auto lo = [](float v) { return (int)std::floor(std::clamp(v, -kFar, kFar)) - MARGIN; };
    auto hi = [](float v) { return (int)std::ceil(std::clamp(v, -kFar, kFar)) + MARGIN; };
    if (!(x0 <= x1) || !(y0 <= y1)) return {-(int)kFar, -(int)kFar, (int)kFar, (int)kFar};
    return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

PixelRect Damage::clipped(const PixelRect& r) const {
    return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w_), std::min(r.y1, h_)};
}

void Damage::add(const PixelRect& r) {
    const PixelRect c = clipped(r);
    if (!c.empty()) rects_.push_back(c);
}

// Overlapping rectangles become one; past MAX_RECTS, the pair whose union adds the least area.
void Damage::merge() {
    bool again = true;
    while (again) {
        again = false;
        for (size_t i = 0; i < rects_.size() && !again; ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                const PixelRect &a = rects_[i], &b = rects_[j];
                if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) {
                    rects_[i] = unite(a, b);
                    rects_.erase(rects_.begin() + (long)j);
                    again = true;
                    break;
                }
            }
        if (!again && rects_.size() > MAX_RECTS) {
            size_t bi = 0, bj = 1;
            long long best = -1;
            for (size_t i = 0; i < rects_.size(); ++i)
                for (size_t j = i + 1; j < rects_.size(); ++j) {
                    const long long grow = unite(rects_[i], rects_[j]).area() - rects_[i].area() - rects_[j].area();
                    if (best < 0 || grow < best) best = grow, bi = i, bj = j;
                }
            rects_[bi] = unite(rects_[bi], rects_[bj]);
            rects_.erase(rects_.begin() + (long)bj);
            again = true;
        }
    }
}

void Damage::update(const DrawList& list, const Mapping& m, int w, int h, size_t count) {
    rects_.clear();
    // The commands looked at: all of them, or the first `count`.
    struct Span {
        const DrawCmd* p;
        size_t n;
        size_t size() const { return n; }
        const DrawCmd& operator[](size_t i) const { return p[i]; }
    } const now{list.cmds.data(), std::min(count, list.cmds.size())};
    std::vector<PixelRect> boxes(now.size());
    for (size_t i = 0; i < now.size(); ++i) boxes[i] = boxOf(now[i], m);
    const bool sameMapping = mapping_.sx == m.sx && mapping_.sy == m.sy && mapping_.height == m.height;
    whole_ = !valid_ || w != w_ || h != h_ || !sameMapping || list.clearColor != lastClear_;
    w_ = w, h_ = h;
    mapping_ = m;
    lastClear_ = list.clearColor;
    prefix_ = 0;
    firstBig_ = 0;
    if (!whole_) {
        const std::vector<DrawCmd>& was = last_;
        // The same commands at the start and at the end; between them, changed ones.
        size_t p = 0;
        while (p < was.size() && p < now.size() && same(was[p], now[p])) ++p;
        size_t s = 0;
        while (s < was.size() - p && s < now.size() - p && same(was[was.size() - 1 - s], now[now.size() - 1 - s])) ++s;
        prefix_ = firstBig_ = p;
        const size_t oldEnd = was.size() - s, newEnd = now.size() - s;
        const double big = BIG_SHARE * (double)w * (double)h;
        bool found = false;
        // Command i of the new list changed from covering `from` to covering `to` (either empty
        // for one that came or went).
        auto changed = [&](size_t i, const PixelRect& from, const PixelRect& to) {
            add(from);
            add(to);
            if (!found && (double)clipped(unite(from, to)).area() >= big) firstBig_ = i, found = true;
        };
        // Between them, the two lists are matched in order by what each command draws: one that
        // came or went (a burst of particles, a label) damages its own box, not every command
        // after it. What is matched keeps its order, so pixels under matched commands that did
        // not change come out as they were.
        auto sameSource = [](const DrawCmd& a, const DrawCmd& b) {
            return a.kind == b.kind && a.key == b.key && a.text == b.text;
        };
        size_t i = p, j = p;
        while (i < newEnd || j < oldEnd) {
            const bool both = i < newEnd && j < oldEnd;
            if (both && sameSource(now[i], was[j])) {
                if (!same(was[j], now[i])) changed(i, lastBoxes_[j], boxes[i]);
                ++i, ++j;
            } else if (both && j + 1 < oldEnd && sameSource(now[i], was[j + 1])) {
                changed(i, lastBoxes_[j], {});   // was[j] went
                ++j;
            } else if (both && i + 1 < newEnd && sameSource(now[i + 1], was[j])) {
                changed(i, {}, boxes[i]);   // now[i] came
                ++i;
            } else if (both) {
                changed(i, lastBoxes_[j], boxes[i]);
                ++i, ++j;
            } else if (i < newEnd) {
                changed(i, {}, boxes[i]);
                ++i;
            } else {
                changed(i, lastBoxes_[j], {});
                ++j;
            }
        }
        // A render texture drawn into this frame shows new pixels wherever it is drawn.
        if (!list.targetOps.empty())
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i].kind == TexKind::Target)
                    for (const TargetOp& op : list.targetOps)
                        if (std::atoi(now[i].key.c_str()) == op.targetId) {
                            add(boxes[i]);
                            prefix_ = std::min(prefix_, i);
                            firstBig_ = std::min(firstBig_, i);
                            break;
                        }
        merge();
        long long area = 0;
        for (const PixelRect& r : rects_) area += r.area();
        if ((double)area >= WHOLE_SHARE * (double)w * (double)h) whole_ = true;
    }
    if (whole_) rects_.clear();
    last_.assign(now.p, now.p + now.n);
    lastBoxes_ = std::move(boxes);
    valid_ = true;
}

}  // namespace eng

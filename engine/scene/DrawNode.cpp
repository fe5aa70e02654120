/*
 * Collects strokes and dots as segments and, on each draw, turns them all into triangles of one
 * untextured command. A dot is a segment whose two ends coincide. Points are transformed to world
 * space here, and the segments stay until clear.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace eng {

DrawNode* DrawNode::create() { return createWith<DrawNode>(); }

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    segs_.push_back({from, to, radius, color});
}
void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    segs_.push_back({pos, pos, radius, color});
}
void DrawNode::clear() { segs_.clear(); }

void DrawNode::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    if (segs_.empty()) return;
    DrawCmd cmd;
    cmd.kind = TexKind::None;
    auto put = [&](Vec2 p, Color4B c) { Vec2 w = m.apply(p); cmd.verts.push_back({w.x, w.y, 0, 0, c}); };
    constexpr int kCap = 12;   // triangles per round end
    for (const Segment& s : segs_) {
        Color4B c = s.color.toBytes();
        // The node's opacity scales the alpha: 200 at opacity 128 gives 100.
        c.a = (uint8_t)(c.a * opacity / 255);
        Vec2 d = s.b - s.a;
        float len = d.length();
        if (len > 0) {
            // The normal scaled to the radius: from (0, 0) to (10, 0) with radius 2, n is (0, 2),
            // so the stroke is 4 wide.
            Vec2 n = Vec2(-d.y, d.x) * (s.radius / len);
            put(s.a + n, c); put(s.a - n, c); put(s.b - n, c);
            put(s.a + n, c); put(s.b - n, c); put(s.b + n, c);
        }
        // Round caps (full circles at both ends keep the code simple and strokes smooth).
        for (const Vec2& e : {s.a, s.b}) {
            for (int i = 0; i < kCap; ++i) {
                float a0 = 6.2831853f * i / kCap, a1 = 6.2831853f * (i + 1) / kCap;
                put(e, c);
                put(e + Vec2(std::cos(a0), std::sin(a0)) * s.radius, c);
                put(e + Vec2(std::cos(a1), std::sin(a1)) * s.radius, c);
            }
            // A dot's ends are the same point, so one circle is enough.
            if (len == 0) break;
        }
    }
    out.add(std::move(cmd));
}

}  // namespace eng

/*
 * Shows a percentage of a sprite's image, either as one quad cut to the filled rectangle or as a
 * fan of triangles around the midpoint. The sprite is retained as a source of texture, colour and
 * opacity, read afresh in draw. The box is different: its size is copied from the sprite once,
 * during init, so a later image swap on the sprite does not resize the timer.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextureCache.h"
#include "engine/render/DrawList.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new (std::nothrow) ProgressTimer();
    if (p && p->initWithSprite(sprite)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init() || !sprite) return false;
    sprite_ = sprite;
    sprite->retain();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

ProgressTimer::~ProgressTimer() {
    // Null when init failed before the retain, so the delete in create releases nothing it did not
    // take.
    if (sprite_) sprite_->release();
}

void ProgressTimer::setPercentage(float p) {
    // std::clamp lets NaN through, since its comparisons all come out false.
    if (std::isnan(p)) p = 0;
    percent_ = std::clamp(p, 0.f, 100.f);
}

Rect ProgressTimer::getFilledRect() const {
    const Size s = contentSize_;
    if (type_ == Type::Radial) return percent_ > 0 ? Rect(0, 0, s.width, s.height) : Rect(0, 0, 0, 0);
    // With rate (0, 1), midpoint (0.5, 0) and 25 percent, half is (0.5, 0.125). The y range
    // -0.125..0.125 is then shifted up to 0..0.25: the bottom quarter at full width.
    float alpha = percent_ / 100.f;
    // Half extents of the visible part, in 0..1 of the image; an axis with rate 0 stays full.
    Vec2 half((1 - rate_.x) * 0.5f + alpha * rate_.x * 0.5f, (1 - rate_.y) * 0.5f + alpha * rate_.y * 0.5f);
    Vec2 mid(std::clamp(midpoint_.x, 0.f, 1.f), std::clamp(midpoint_.y, 0.f, 1.f));
    Vec2 mn = mid - half, mx = mid + half;
    if (mn.x < 0) { mx.x += -mn.x; mn.x = 0; }
    if (mx.x > 1) { mn.x -= mx.x - 1; mx.x = 1; }
    if (mn.y < 0) { mx.y += -mn.y; mn.y = 0; }
    if (mx.y > 1) { mn.y -= mx.y - 1; mx.y = 1; }
    mn.x = std::max(0.f, mn.x);
    mn.y = std::max(0.f, mn.y);
    return Rect(mn.x * s.width, mn.y * s.height, (mx.x - mn.x) * s.width, (mx.y - mn.y) * s.height);
}

void ProgressTimer::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    if (!sprite_ || percent_ <= 0) return;
    const TextureInfo* tex = sprite_->getTextureInfo();
    std::string key = tex && !tex->missing ? tex->fullPath : "";
    const Size s = contentSize_;
    if (s.width <= 0 || s.height <= 0) return;
    Color3B c3 = sprite_->getColor();
    Color4B col{(uint8_t)(c3.r * color_.r / 255), (uint8_t)(c3.g * color_.g / 255), (uint8_t)(c3.b * color_.b / 255),
                (uint8_t)(opacity * sprite_->getOpacity() / 255)};
    auto uv = [&](Vec2 p, float& u, float& v) {
        u = p.x / s.width;
        // Node y grows upwards and v downwards, so the top edge gets v = 0.
        v = 1 - p.y / s.height;
    };
    if (type_ == Type::Bar) {
        Rect r = getFilledRect();
        auto c = m.corners(r);
        float u0, v0, u1, v1;
        uv({r.getMinX(), r.getMaxY()}, u0, v0);
        uv({r.getMaxX(), r.getMinY()}, u1, v1);
        out.addQuad(TexKind::Image, key, c.data(), u0, v0, u1, v1, col);
        return;
    }
    // Radial: a fan from the centre, clockwise from twelve o'clock, clipped to the image box.
    DrawCmd cmd;
    cmd.kind = TexKind::Image;
    cmd.key = key;
    Vec2 centre(s.width * midpoint_.x, s.height * midpoint_.y);
    auto edge = [&](float a) {
        Vec2 d(std::sin(a), std::cos(a));
        // Takes the distance along the ray to the nearest side of the box. The 1e-6 limits skip
        // sides the ray runs parallel to, which would divide by almost zero.
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (s.width - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (s.height - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
        return centre + d * t;
    };
    // A full circle has 64 slices; 25 percent gives 16 across a quarter turn.
    int steps = std::max(1, (int)std::ceil(percent_ / 100.f * 64));
    float total = percent_ / 100.f * 6.2831853f;
    auto put = [&](Vec2 p) {
        Vec2 w = m.apply(p);
        float u, v;
        uv(p, u, v);
        cmd.verts.push_back({w.x, w.y, u, v, col});
    };
    for (int i = 0; i < steps; ++i) {
        put(centre);
        put(edge(total * i / steps));
        put(edge(total * (i + 1) / steps));
    }
    out.add(std::move(cmd));
}

}  // namespace eng

/*
 * Draws one textured quad for an image looked up by file name in the TextureCache. setTexture ties
 * name, texture and content size together, and draw emits nothing while there is no texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/TextureCache.h"
#include "engine/render/DrawList.h"

namespace eng {

Sprite* Sprite::create(const std::string& file) {
    auto* s = new (std::nothrow) Sprite();
    if (s && s->initWithFile(file)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::create() { return createWith<Sprite>(); }

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!Sprite::init()) return false;
    if (!file.empty()) setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    image_ = file;
    if (file.empty()) {
        tex_ = nullptr;
        setContentSize(Size::ZERO);
        return;
    }
    // The result is used without a null check, so get must return an entry for a missing file too.
    tex_ = TextureCache::getInstance()->get(file);
    setContentSize(tex_->size);
}

void Sprite::setBlendFunc(const BlendFunc& b) {
    blendSrc_ = b.src;
    blendDst_ = b.dst;
}

void Sprite::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    if (!tex_) return;
    auto c = m.corners(Rect(Vec2::ZERO, contentSize_));
    // A flip swaps texture coordinates and leaves the corners alone, so position and touch area do
    // not change.
    float u0 = flipX_ ? 1.f : 0.f, u1 = flipX_ ? 0.f : 1.f;
    float v0 = flipY_ ? 1.f : 0.f, v1 = flipY_ ? 0.f : 1.f;
    BlendFunc bf;
    bf.src = blendSrc_;
    bf.dst = blendDst_;
    out.addQuad(TexKind::Image, tex_->missing ? std::string() : tex_->fullPath, c.data(), u0, v0, u1, v1,
                {color_.r, color_.g, color_.b, opacity}, bf);
}

}  // namespace eng

#pragma once
#include <string>
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace eng {

struct TextureInfo;

// An image by file name. A missing image still gives a sprite: a visible placeholder of fixed size.
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* create();   // empty, no image
    virtual bool initWithFile(const std::string& file);
    bool init() override;
    // Swaps the image and the content size, keeping the sprite object, its place and its order.
    void setTexture(const std::string& file);
    const std::string& getImageName() const { return image_; }
    const TextureInfo* getTextureInfo() const { return tex_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& b);
    const char* getTypeName() const override { return "Sprite"; }
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;

protected:
    std::string image_;
    const TextureInfo* tex_ = nullptr;
    bool flipX_ = false, flipY_ = false;
    unsigned blendSrc_ = 0x0302, blendDst_ = 0x0303;
};

}  // namespace eng

#pragma once
#include "engine/scene/Sprite.h"

namespace eng {

// A bar that shows part of a sprite's image. The midpoint is where the bar grows from, the change
// rate which axes it grows along ((0, 1) fills from the bottom up with midpoint (0.5, 0)).
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;
    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setMidpoint(const Vec2& m) { midpoint_ = m; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& r) { rate_ = r; }
    const Vec2& getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percent_; }
    Sprite* getSprite() const { return sprite_; }
    // The filled part, as a rectangle of the image in node space.
    Rect getFilledRect() const;
    const char* getTypeName() const override { return "ProgressTimer"; }
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percent_ = 0;
};

}  // namespace eng

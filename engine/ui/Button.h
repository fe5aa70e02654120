#pragma once
#include <functional>
#include <string>
#include "engine/scene/Sprite.h"

namespace eng {

class EventListenerTouchOneByOne;
class Touch;

namespace ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// A sprite button with normal, pressed and disabled images. When touch is enabled it registers
// its own swallowing listener while it is on stage; it claims touches inside its box, ignores
// them while it or an ancestor is hidden, and clicks when released inside.
class Button : public Sprite {
public:
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    using Sprite::init;   // the sprite's own set-ups stay callable beside the button's
    ~Button() override;
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setBright(bool on) { enabled_ = on; refreshImage(); }
    // Zooms a little while pressed.
    void setPressedActionEnabled(bool on) { zoom_ = on; }
    void setSwallowTouches(bool on);
    void addClickEventListener(std::function<void(Ref*)> fn) { click_ = std::move(fn); }
    void addTouchEventListener(std::function<void(Ref*, TouchEventType)> fn) { touch_ = std::move(fn); }
    bool isHighlighted() const { return pressed_; }
    // Where the last touch on the button began and ended, in world space.
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchEndPosition() const { return touchEnd_; }
    // Cancels a press in progress (a scroll view took the drag over).
    void cancelPress();
    const char* getTypeName() const override { return "Button"; }
    void onEnter() override;
    void onExit() override;
    bool hitTest(const Vec2& world) const;
    bool isShownInTree() const;

private:
    void refreshImage();
    // Adds the touch listener when touch is enabled and none is registered yet.
    void registerListener();
    void fireTouch(TouchEventType type);
    std::string normal_, pressedImg_, disabled_;
    bool touchEnabled_ = false, enabled_ = true, zoom_ = false, pressed_ = false, swallow_ = true;
    bool cancelled_ = false;
    float baseScaleX_ = 1, baseScaleY_ = 1;
    Vec2 touchBegan_, touchEnd_;
    EventListenerTouchOneByOne* listener_ = nullptr;
    std::function<void(Ref*)> click_;
    std::function<void(Ref*, TouchEventType)> touch_;
};

// A horizontal scroll area: children live in an inner container that is dragged left and right
// within its bounds. A drag that scrolls cancels the press of any button inside.
class ScrollView : public Node {
public:
    enum class Direction { HORIZONTAL };
    static ScrollView* create();
    bool init() override;
    ~ScrollView() override;
    void setDirection(Direction d) {}
    void setInnerContainerSize(const Size& s);
    Node* getInnerContainer() const { return inner_; }
    void setScrollBarEnabled(bool on) {}
    void setBounceEnabled(bool on) {}
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    // Scrolls to an end over `seconds`, easing out.
    void scrollToLeft(float seconds, bool attenuated = true);
    void scrollToRight(float seconds, bool attenuated = true);
    float getScrollX() const;   // inner container x (0 = left end, negative further right)
    bool isScrolling() const { return scrolling_; }
    const char* getTypeName() const override { return "ScrollView"; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Asked for touches before the buttons inside it, so a drag can take over from them.
    bool stampsAfterChildren() const override { return true; }
    // What lies outside the view's box is neither drawn nor touched (on by default).
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    // Whether a world point lies inside the view's box.
    bool containsWorld(const Vec2& world) const;
    void visit(DrawList& out, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

private:
    void clampInner();
    void scrollTo(float x, float seconds);
    Node* inner_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;
    bool dragging_ = false, scrolling_ = false, clipping_ = true;
    Vec2 startTouch_;
    float startX_ = 0;
    // automatic scroll
    bool autoScroll_ = false;
    float autoFrom_ = 0, autoTo_ = 0, autoTime_ = 0, autoElapsed_ = 0;
};

}  // namespace ui
}  // namespace eng

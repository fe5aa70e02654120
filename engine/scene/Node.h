#pragma once
// The scene graph's node: transform, colour, visibility, children, actions and schedules.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class Scene;
class DrawList;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();
    ~Node() override;

    // ---- transform -------------------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    // The anchor is a fraction of the content size. A node is placed by its anchor point,
    // except when it ignores the anchor for its position (layers): then the position is its
    // lower-left corner while scale and rotation still pivot about the anchor.
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setScale(float s) { setScale(s, s); }
    virtual void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise positive (screen convention of 2D engines).
    virtual void setRotation(float deg);
    float getRotation() const { return rotation_; }
    // Degrees.
    void setSkewX(float deg);
    void setSkewY(float deg);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    // Node -> parent transform (anchor, position, scale, rotation, skew).
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Axis-aligned box of the content rectangle under the node's own transform, in parent space.
    Rect getBoundingBox() const;

    // ---- look ------------------------------------------------------------------------
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Clamped to 0..255.
    virtual void setOpacity(int o);
    uint8_t getOpacity() const { return opacity_; }
    // Opacity drawn: own opacity times the parent's displayed opacity when cascading is on.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }

    // ---- identity --------------------------------------------------------------------
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    // Screen classes name themselves so that dumps and tests can find them.
    virtual const char* getClassName() const { return ""; }
    // The node kind in dumps: "Node", "Sprite", "Label", ...
    virtual const char* getTypeName() const { return "Node"; }

    // ---- tree ------------------------------------------------------------------------
    static constexpr int INVALID_TAG = -1;
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // cleanup stops the child's actions and schedules.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in draw order: by local z-order, arrival order among equals.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Changing the z-order later re-sorts; the node then counts as the latest arrival of its z.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    Scene* getScene() const;
    bool isRunning() const { return running_; }

    // ---- actions ---------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    // ---- schedules -------------------------------------------------------------------
    using SchedulerFunc = std::function<void(float dt)>;
    // repeat = number of extra calls after the first (a repeat of 10 means 11 calls);
    // REPEAT_FOREVER for no end. delay is the wait before the first call.
    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;
    void schedule(const SchedulerFunc& fn, const std::string& key);
    void schedule(const SchedulerFunc& fn, float interval, const std::string& key);
    void schedule(const SchedulerFunc& fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // Pauses / resumes this node's actions, schedules and touch listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // ---- life cycle --------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its subtree.
    virtual void cleanup();

    // ---- drawing -----------------------------------------------------------------------
    // Walks the subtree in draw order; draw() adds this node's own geometry.
    virtual void visit(DrawList& out, const AffineTransform& parentToWorld, uint8_t parentOpacity);
    virtual void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) {}

    // Running order number of the last visit (later = drawn on top); the touch dispatcher uses it.
    uint64_t getVisitOrder() const { return visitOrder_; }
    // Stamps visit order for a subtree without drawing (used when no frame was drawn yet).
    void stampVisitOrder(uint64_t& counter);
    // The running visit-order counter shared by drawing and stamping.
    static uint64_t& visitCounter();
    // A node whose input should be asked before its own children (a scroll view) stamps itself
    // after its subtree.
    virtual bool stampsAfterChildren() const { return false; }

protected:
    Node();
    void sortChildrenIfNeeded() const;

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    Size contentSize_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    int tag_ = INVALID_TAG;
    std::string name_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    mutable bool dirtyOrder_ = false;
    mutable std::vector<Node*> children_;
    Node* parent_ = nullptr;
    bool running_ = false;
    bool paused_ = false;
    uint64_t visitOrder_ = 0;
};

}  // namespace eng

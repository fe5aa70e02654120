/*
 * Plays the game from code: touches and back presses are queued, and each frame hands the queue to
 * the event dispatcher before running one step of the game. touchDown, touchMove and touchUp just
 * queue, so they have no effect until the next frame, while tap, drag and backKey run the frames
 * they need. dumpNode works apart from the driver and turns a node tree into JSON.
 */
#include "engine/platform/headless/HeadlessDriver.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace eng {

namespace {
// Frames in `seconds`, rounded; beyond what llround can hold (a huge or NaN time) it is capped,
// never wrapped to nothing: about 190 days of game time at 60 frames a second.
long long framesIn(double seconds, double interval) {
    // Written as negations so that NaN also ends here with 0 frames, and a zero interval is never
    // divided by.
    if (!(interval > 0) || !(seconds > 0)) return 0;
    const double f = seconds / interval;
    constexpr double kMaxFrames = 1e9;
    // At 60 frames a second, 0.5 seconds gives 30 frames. An infinite time gets the cap, as
    // llround has no defined result for it.
    return f >= kMaxFrames ? (long long)kMaxFrames : std::llround(f);
}
enum In { Down = 0, Move = 1, Up = 2, Back = 3 };
constexpr int kTouchId = 0;
}  // namespace

// Runs when the event is queued, so a change of map_ before the next frame doesn't move a touch
// already waiting.
Vec2 HeadlessDriver::canvasToView(const Vec2& canvas) const {
    Vec2 gl = map_ ? map_(canvas) : canvas;
    return Director::getInstance()->convertToUI(gl);
}

void HeadlessDriver::frame() {
    Director* d = Director::getInstance();
    EventDispatcher* ed = d->getEventDispatcher();
    std::vector<Pending> q;
    // The queue is emptied before anything is sent, so input queued by a handler waits for the
    // next frame and can't upset this loop.
    q.swap(queue_);
    for (auto& p : q) {
        switch (p.kind) {
            case Down: ed->touchBegan(kTouchId, p.view); break;
            case Move: ed->touchMoved(kTouchId, p.view); break;
            case Up: ed->touchEnded(kTouchId, p.view); break;
            case Back:
                ed->keyPressed(KeyCode::BACK);
                ed->keyReleased(KeyCode::BACK);
                break;
        }
    }
    // A runner takes the place of the main loop, so it has to step the game itself; the frame is
    // counted either way.
    if (runner_)
        runner_();
    else
        d->mainLoop(d->getAnimationInterval());
    ++frames_;
}

void HeadlessDriver::advance(double seconds) {
    double interval = Director::getInstance()->getAnimationInterval();
    // Each call rounds by itself and carries nothing over: 0.008 seconds at 60 frames a second is
    // 0.48 frames and runs none.
    long long n = framesIn(seconds, interval);
    for (long long i = 0; i < n; ++i) frame();
}

void HeadlessDriver::touchDown(const Vec2& c) { queue_.push_back({Down, canvasToView(c)}); }
void HeadlessDriver::touchMove(const Vec2& c) { queue_.push_back({Move, canvasToView(c)}); }
void HeadlessDriver::touchUp(const Vec2& c) { queue_.push_back({Up, canvasToView(c)}); }

void HeadlessDriver::tap(const Vec2& c) {
    touchDown(c);
    // The frame in between lets the game run a step with the finger down; a tap therefore takes
    // two frames.
    frame();
    touchUp(c);
    frame();
}

void HeadlessDriver::drag(const Vec2& from, const Vec2& to, double seconds) {
    touchDown(from);
    frame();
    double interval = Director::getInstance()->getAnimationInterval();
    // At least one move is sent, even for a zero time. With 0.05 seconds at 60 frames a second
    // there are 3 moves, at 1/3, 2/3 and the end point, and 5 frames with the press and release.
    long long n = std::max(1LL, framesIn(seconds, interval));
    for (long long i = 1; i <= n; ++i) {
        float t = (float)i / (float)n;
        touchMove(from + (to - from) * t);
        frame();
    }
    touchUp(to);
    frame();
}

void HeadlessDriver::backKey() {
    // The position is left empty because frame doesn't read it for the back key.
    queue_.push_back({Back, {}});
    frame();
}

void HeadlessDriver::drawTo(DrawList& out) { Director::getInstance()->draw(out); }

nlohmann::json dumpNode(const Node* node, const std::function<Vec2(const Vec2&)>& worldToCanvas) {
    using nlohmann::json;
    json j = json::object();
    // A null node gives an empty object, without the keys other nodes have.
    if (!node) return j;
    j["type"] = node->getTypeName();
    // The class name may be null, and a JSON string can't be made from a null pointer.
    j["class"] = node->getClassName() ? node->getClassName() : "";
    if (auto* s = dynamic_cast<const Sprite*>(node)) {
        j["image"] = s->getImageName();
        if (s->isFlippedX()) j["flipX"] = true;
        if (s->isFlippedY()) j["flipY"] = true;
    }
    else if (auto* p = dynamic_cast<const ProgressTimer*>(node)) j["image"] = p->getSprite() ? p->getSprite()->getImageName() : "";
    if (auto* l = dynamic_cast<const Label*>(node)) j["text"] = l->getString();
    j["tag"] = node->getTag();
    j["z"] = node->getLocalZOrder();
    j["x"] = node->getPositionX();
    j["y"] = node->getPositionY();
    j["anchor"] = {node->getAnchorPoint().x, node->getAnchorPoint().y};
    j["scale"] = {node->getScaleX(), node->getScaleY()};
    j["rotation"] = node->getRotation();
    j["skew"] = {node->getSkewX(), node->getSkewY()};
    j["opacity"] = node->getOpacity();
    j["visible"] = node->isVisible();
    j["color"] = {node->getColor().r, node->getColor().g, node->getColor().b};
    // The world box's corners, mapped to canvas space, then boxed again.
    auto corners = node->getNodeToWorldTransform().corners(Rect(Vec2::ZERO, node->getContentSize()));
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 c = worldToCanvas ? worldToCanvas(corners[i]) : corners[i];
        // The first corner sets all four limits; otherwise the starting zeros would stretch the
        // box to the origin, and corners from 100 to 200 would give minX 0.
        if (i == 0 || c.x < minX) minX = c.x;
        if (i == 0 || c.x > maxX) maxX = c.x;
        if (i == 0 || c.y < minY) minY = c.y;
        if (i == 0 || c.y > maxY) maxY = c.y;
    }
    // Stored as left, lowest y, width and height. It encloses a rotated node's corners and covers
    // the node's own content size, not its children.
    j["box"] = {minX, minY, maxX - minX, maxY - minY};
    j["actions"] = node->getNumberOfRunningActions();
    json kids = json::array();
    // Children are dumped in the order getChildren gives, with the same mapping, so boxes at every
    // depth share one space.
    for (const Node* c : node->getChildren()) kids.push_back(dumpNode(c, worldToCanvas));
    j["children"] = kids;
    return j;
}

}  // namespace eng

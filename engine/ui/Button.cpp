/*
 * Implements a button with up to three images and a container that scrolls sideways, which share
 * touches between them. Both register a touch listener on entering the tree and drop it on
 * leaving. The scroll view does not swallow, so a button inside can be pressed by the same touch;
 * once the finger has travelled far enough sideways, the view cancels pressed buttons and moves
 * its inner container. It also cuts its subtree's draw commands to its own box, and buttons refuse
 * touches outside that box to match.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/DrawList.h"

namespace eng {
namespace ui {

namespace {
// Null when there is no Director, so a widget destroyed after it can still drop its listener.
EventDispatcher* dispatcher() {
    Director* d = Director::instanceIfAny();
    return d ? d->getEventDispatcher() : nullptr;
}
constexpr float kPressedZoom = 1.1f;
constexpr float kDragCancel = 10.f;   // points a drag must travel before it scrolls

// Unregisters and drops a widget's own listener (if any).
void dropListener(EventListenerTouchOneByOne*& l) {
    // The pointer comes by reference and is nulled below, so onExit followed by the destructor
    // releases the listener once.
    if (!l) return;
    if (auto* ed = dispatcher()) ed->removeEventListener(l);
    l->release();
    l = nullptr;
}
}  // namespace

// ---- Button ------------------------------------------------------------------------------

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* b = new (std::nothrow) Button();
    if (b && b->init(normal, pressed, disabled)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Sprite::initWithFile(normal)) return false;
    normal_ = normal;
    pressedImg_ = pressed;
    disabled_ = disabled;
    touchEnabled_ = true;
    return true;
}

Button::~Button() { dropListener(listener_); }

// Disabled is considered before pressed, and a state without an image of its own falls back, in
// the end to the normal one.
void Button::refreshImage() {
    const std::string* want = &normal_;
    if (!enabled_ && !disabled_.empty()) want = &disabled_;
    else if (pressed_ && !pressedImg_.empty()) want = &pressedImg_;
    if (*want != image_) setTexture(*want);
}

bool Button::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Button::hitTest(const Vec2& world) const {
    // The bounding box is compared in the parent's space; a button without a parent takes the
    // world point as it is.
    Vec2 p = parent_ ? parent_->convertToNodeSpace(world) : world;
    if (!getBoundingBox().containsPoint(p)) return false;
    // A button scrolled out of its list's view is not there to be touched.
    for (const Node* n = parent_; n; n = n->getParent())
        if (auto* sv = dynamic_cast<const ScrollView*>(n); sv && sv->isClippingEnabled() && !sv->containsWorld(world))
            return false;
    return true;
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    // enabled_ is already false here, so the CANCELED handler sees the button disabled.
    if (!on && pressed_) cancelPress();
    refreshImage();
}

void Button::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void Button::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (!on) {
        if (pressed_) cancelPress();
        dropListener(listener_);
    } else if (running_) {
        // Outside the tree only the flag is kept, and onEnter registers later.
        registerListener();
    }
}

void Button::fireTouch(TouchEventType type) {
    if (!touch_) return;
    auto fn = touch_;   // a copy: the handler may replace itself
    fn(this, type);
}

void Button::cancelPress() {
    if (!pressed_) return;
    // State, scale and image are settled before the handler runs, so a handler that calls back in
    // finds the press already over. cancelled_ makes the touch's remaining moves and its end pass
    // silently.
    pressed_ = false;
    cancelled_ = true;
    if (zoom_) setScale(baseScaleX_, baseScaleY_);
    refreshImage();
    fireTouch(TouchEventType::CANCELED);
}

void Button::onEnter() {
    Sprite::onEnter();
    registerListener();
}

void Button::registerListener() {
    // Both onEnter and setTouchEnabled lead here; the listener check prevents a second
    // registration.
    if (!touchEnabled_ || listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    // dropListener gives back this reference.
    listener_->retain();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        if (!enabled_ || !isShownInTree() || !hitTest(t->getLocation())) return false;
        // The handler may remove the button from its parent; this reference keeps the object alive
        // until the lambda has finished with it.
        retain();
        touchBegan_ = touchEnd_ = t->getLocation();
        pressed_ = true;
        cancelled_ = false;
        // Zooming starts from this stored scale, so repeated crossings of the edge do not
        // compound: 0.5 goes to 0.55 and back to 0.5.
        baseScaleX_ = scaleX_;
        baseScaleY_ = scaleY_;
        if (zoom_) setScale(baseScaleX_ * kPressedZoom, baseScaleY_ * kPressedZoom);
        refreshImage();
        fireTouch(TouchEventType::BEGAN);
        release();
        return true;
    };
    listener_->onTouchMoved = [this](Touch* t, Event*) {
        if (cancelled_) return;
        retain();
        bool inside = hitTest(t->getLocation());
        // Image and scale change only when the finger crosses the edge, and sliding back in
        // presses the button again. MOVED is sent either way.
        if (inside != pressed_) {
            pressed_ = inside;
            if (zoom_) {
                float k = inside ? kPressedZoom : 1.f;
                setScale(baseScaleX_ * k, baseScaleY_ * k);
            }
            refreshImage();
        }
        fireTouch(TouchEventType::MOVED);
        release();
    };
    listener_->onTouchEnded = [this](Touch* t, Event*) {
        if (cancelled_) {
            cancelled_ = false;
            return;
        }
        retain();
        touchEnd_ = t->getLocation();
        // The resting scale is restored before the hit test, so the release is not judged by the
        // zoomed button.
        if (zoom_) setScale(baseScaleX_, baseScaleY_);
        bool inside = hitTest(t->getLocation());
        pressed_ = false;
        refreshImage();
        // ENDED comes before the click callback. A release outside gives CANCELED and no click.
        if (inside) {
            fireTouch(TouchEventType::ENDED);
            if (click_) {
                auto fn = click_;
                fn(this);
            }
        } else {
            fireTouch(TouchEventType::CANCELED);
        }
        release();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (cancelled_) {
            cancelled_ = false;
            return;
        }
        retain();
        cancelPress();
        // cancelPress may have set the flag to silence the rest of the touch, but this event is
        // already its last.
        cancelled_ = false;
        release();
    };
    if (auto* ed = dispatcher()) ed->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Button::onExit() {
    // Leaving the tree during a press resets the look without telling the touch handler.
    if (pressed_) {
        pressed_ = false;
        if (zoom_) setScale(baseScaleX_, baseScaleY_);
        refreshImage();
    }
    dropListener(listener_);
    Sprite::onExit();
}

// ---- ScrollView --------------------------------------------------------------------------

ScrollView* ScrollView::create() {
    auto* s = new (std::nothrow) ScrollView();
    if (s && s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool ScrollView::init() {
    if (!Node::init()) return false;
    inner_ = Node::create();
    // The qualified call is needed: ScrollView's own addChild forwards to inner_, which would add
    // the container to itself.
    Node::addChild(inner_, 0, INVALID_TAG);
    return true;
}

ScrollView::~ScrollView() { dropListener(listener_); }

void ScrollView::setInnerContainerSize(const Size& s) {
    inner_->setContentSize(s);
    // A smaller container may leave the current position out of range.
    clampInner();
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { inner_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }

float ScrollView::getScrollX() const { return inner_->getPositionX(); }

// Button::hitTest asks this of the clipping scroll views above it, so nested views must all
// contain the point.
bool ScrollView::containsWorld(const Vec2& world) const {
    Vec2 p = parent_ ? parent_->convertToNodeSpace(world) : world;
    return getBoundingBox().containsPoint(p);
}

namespace {

// Clips a convex polygon to one side of an axis-parallel line, carrying the texture and colour.
Vertex lerpVertex(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixC = [&](uint8_t x, uint8_t y) { return (uint8_t)std::lround(mix(x, y)); };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
            Color4B(mixC(a.color.r, b.color.r), mixC(a.color.g, b.color.g), mixC(a.color.b, b.color.b),
                    mixC(a.color.a, b.color.a))};
}

std::vector<Vertex> clipSide(const std::vector<Vertex>& in, bool alongX, float edge, bool keepBelow) {
    std::vector<Vertex> out;
    // Walks the polygon's edges, keeping inside corners and adding a point where an edge crosses
    // the line. From x = 0 to x = 10 with the line at 4, t is 0.4. The division cannot be by zero,
    // because one end inside and the other outside means their coordinates differ.
    auto coord = [alongX](const Vertex& v) { return alongX ? v.x : v.y; };
    auto inside = [&](const Vertex& v) { return keepBelow ? coord(v) <= edge : coord(v) >= edge; };
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(lerpVertex(a, b, (edge - coord(a)) / (coord(b) - coord(a))));
    }
    return out;
}

// An upright quad as DrawList::addQuad makes it (bl, br, tr, bl, tr, tl).
bool uprightQuad(const Vertex* v) {
    auto same = [](const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; };
    // Exact comparison sends rotated quads to the triangle path. One shared colour is required
    // because the quad cut copies only the bottom-left one.
    return same(v[3], v[0]) && same(v[4], v[2]) && v[0].y == v[1].y && v[2].y == v[5].y && v[0].x == v[5].x &&
           v[1].x == v[2].x && v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[5].color;
}

// Cuts a triangle list down to the box, keeping upright quads as quads.
void clipCmd(DrawCmd& c, const Rect& box) {
    const float x0 = box.getMinX(), x1 = box.getMaxX(), y0 = box.getMinY(), y1 = box.getMaxY();
    std::vector<Vertex> out;
    const std::vector<Vertex>& v = c.verts;
    size_t i = 0;
    while (i + 3 <= v.size()) {
        if (i + 6 <= v.size() && uprightQuad(&v[i])) {
            const Vertex &bl = v[i], &br = v[i + 1], &tr = v[i + 2], &tl = v[i + 5];
            // A mirrored quad has its "left" corner on the right, hence the min and max.
            const float lx = std::min(bl.x, br.x), hx = std::max(bl.x, br.x);
            const float ly = std::min(bl.y, tl.y), hy = std::max(bl.y, tl.y);
            i += 6;
            if (lx >= x0 && hx <= x1 && ly >= y0 && hy <= y1) {
                out.insert(out.end(), {bl, br, tr, bl, tr, tl});
                continue;
            }
            const float cx0 = std::max(lx, x0), cx1 = std::min(hx, x1), cy0 = std::max(ly, y0), cy1 = std::min(hy, y1);
            if (cx0 >= cx1 || cy0 >= cy1) continue;   // wholly outside
            // The texture follows the cut along each axis.
            auto at = [&](float x, float y) {
                // A quad from x = 0 to 100 with u from 0 to 1, cut at 40, gets u = 0.4 there.
                const float tx = br.x != bl.x ? (x - bl.x) / (br.x - bl.x) : 0;
                const float ty = tl.y != bl.y ? (y - bl.y) / (tl.y - bl.y) : 0;
                return Vertex{x, y, bl.u + (br.u - bl.u) * tx, bl.v + (tl.v - bl.v) * ty, bl.color};
            };
            // Keeps the corner order of a mirrored quad: when bl lies to the right of br, the new
            // bl takes the right-hand cut.
            const float ax = bl.x < br.x ? cx0 : cx1, bx = bl.x < br.x ? cx1 : cx0;
            const float ay = bl.y < tl.y ? cy0 : cy1, by = bl.y < tl.y ? cy1 : cy0;
            const Vertex nbl = at(ax, ay), nbr = at(bx, ay), ntr = at(bx, by), ntl = at(ax, by);
            out.insert(out.end(), {nbl, nbr, ntr, nbl, ntr, ntl});
            continue;
        }
        std::vector<Vertex> poly{v[i], v[i + 1], v[i + 2]};
        i += 3;
        // Each pass cuts one side of the box. An empty result means the triangle lies outside, and
        // the remaining passes are skipped.
        poly = clipSide(poly, true, x0, false);
        if (!poly.empty()) poly = clipSide(poly, true, x1, true);
        if (!poly.empty()) poly = clipSide(poly, false, y0, false);
        if (!poly.empty()) poly = clipSide(poly, false, y1, true);
        // The cut polygon is convex, so a fan from its first corner covers it: five corners give
        // three triangles, and fewer than three give none.
        for (size_t k = 1; k + 1 < poly.size(); ++k) out.insert(out.end(), {poly[0], poly[k], poly[k + 1]});
    }
    c.verts = std::move(out);
}

}  // namespace

void ScrollView::visit(DrawList& out, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    // Commands from this index on belong to this view and its subtree; earlier ones must stay
    // uncut.
    const size_t first = out.cmds.size();
    Node::visit(out, parentToWorld, parentOpacity);
    if (!clipping_ || !visible_) return;
    const AffineTransform world = parentToWorld * getNodeToParentTransform();
    const Vec2 a = world.apply({0, 0}), b = world.apply({contentSize_.width, contentSize_.height});
    // min and fabs keep the box valid when a negative scale swaps the corners.
    const Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // A nested scroll view has already cut its own commands during the visit, so they end up
    // limited to both boxes.
    for (size_t i = first; i < out.cmds.size(); ++i) clipCmd(out.cmds[i], box);
}

void ScrollView::clampInner() {
    // x runs from minX at the right end to 0 at the left. A view 300 wide over a container of 500
    // gives -200..0; a container narrower than the view stays at 0.
    float minX = std::min(0.f, contentSize_.width - inner_->getContentSize().width);
    inner_->setPositionX(std::clamp(inner_->getPositionX(), minX, 0.f));
}

void ScrollView::scrollToLeft(float seconds, bool) { scrollTo(0, seconds); }

void ScrollView::scrollToRight(float seconds, bool) {
    // The same lower limit as in clampInner.
    scrollTo(std::min(0.f, contentSize_.width - inner_->getContentSize().width), seconds);
}

// Eases the inner container's x to `x`; update() moves it.
void ScrollView::scrollTo(float x, float seconds) {
    autoFrom_ = inner_->getPositionX();
    autoTo_ = x;
    autoTime_ = std::max(0.f, seconds);
    autoElapsed_ = 0;
    autoScroll_ = true;
    scrolling_ = true;
    // With no duration the jump happens now instead of at the next frame.
    if (autoTime_ <= 0) update(0);
}

void ScrollView::update(float dt) {
    if (!autoScroll_) return;
    autoElapsed_ += dt;
    float t = autoTime_ > 0 ? std::min(1.f, autoElapsed_ / autoTime_) : 1.f;
    // Fast at first, then slowing: halfway through the time e is 0.875, so a scroll from 0 to -200
    // is already at -175.
    float e = 1 - (1 - t) * (1 - t) * (1 - t);   // ease out
    inner_->setPositionX(autoFrom_ + (autoTo_ - autoFrom_) * e);
    if (t >= 1) {
        autoScroll_ = false;
        // A scroll started by code during a drag may finish first, and the view still counts as
        // scrolling until the finger lifts.
        scrolling_ = dragging_;
    }
}

namespace {
// Searches the whole subtree, since buttons may sit inside other nodes; cancelPress does nothing
// to one that is not pressed.
void cancelButtonsIn(Node* n) {
    for (Node* c : n->getChildren()) {
        if (auto* b = dynamic_cast<Button*>(c)) b->cancelPress();
        cancelButtonsIn(c);
    }
}
}  // namespace

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (listener_) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    // Not swallowing: the buttons inside get the same touch; a real drag then takes it from them.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](Touch* t, Event*) {
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        Vec2 p = parent_ ? parent_->convertToNodeSpace(t->getLocation()) : t->getLocation();
        if (!getBoundingBox().containsPoint(p)) return false;
        // Moves are measured from this point and startX_, not from the previous event, so clamping
        // at an end adds no drift.
        startTouch_ = convertToNodeSpace(t->getLocation());
        startX_ = inner_->getPositionX();
        dragging_ = false;
        // A touch stops a running scroll where it is.
        autoScroll_ = false;
        return true;
    };
    listener_->onTouchMoved = [this](Touch* t, Event*) {
        Vec2 p = convertToNodeSpace(t->getLocation());
        float dx = p.x - startTouch_.x;
        // Sideways travel alone counts. At 12 points the drag begins and the content catches up by
        // the full 12; from then on smaller distances move it too.
        if (!dragging_ && std::fabs(dx) > kDragCancel) {
            dragging_ = true;
            scrolling_ = true;
            cancelButtonsIn(inner_);
        }
        if (dragging_) {
            inner_->setPositionX(startX_ + dx);
            clampInner();
        }
    };
    auto end = [this](Touch*, Event*) {
        dragging_ = false;
        // Stays true if scrollTo was called during the touch and is still running.
        scrolling_ = autoScroll_;
    };
    listener_->onTouchEnded = end;
    listener_->onTouchCancelled = end;
    if (auto* ed = dispatcher()) ed->addEventListenerWithSceneGraphPriority(listener_, this);
}

void ScrollView::onExit() {
    dropListener(listener_);
    dragging_ = false;
    Node::onExit();
}

}  // namespace ui
}  // namespace eng

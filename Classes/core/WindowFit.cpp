#include "core/WindowFit.h"

#include <algorithm>
#include <cstring>

#include "core/Globals.h"
#include "core/ScreenFrame.h"

using namespace eng;

namespace {
// What a waiting node keeps between itself and the window's edge: rounding must not leave a
// pixel of it showing.
constexpr float kSlack = 2;

// Marks that a re-fit reads back.
const char* const kCoverMark = "fit:cover";       // coverBackground
const char* const kStretchMark = "fit:stretch";   // coverWindow
const char* const kShapeMark = "fit:shape";       // keepShape

bool drawsItself(const Node* n) {
    const char* t = n->getTypeName();
    for (const char* k : {"Sprite", "Button", "Label", "ProgressTimer", "LayerColor"})
        if (std::strcmp(t, k) == 0) return true;
    return false;
}

void grow(Rect& box, bool& any, const Rect& r) {
    if (!any) {
        box = r;
        any = true;
        return;
    }
    const float x0 = std::min(box.getMinX(), r.getMinX()), y0 = std::min(box.getMinY(), r.getMinY());
    const float x1 = std::max(box.getMaxX(), r.getMaxX()), y1 = std::max(box.getMaxY(), r.getMaxY());
    box = Rect(x0, y0, x1 - x0, y1 - y0);
}

// The node's drawing and its shown descendants', under `toSpace` (node space -> wanted space).
void collect(const Node* n, const AffineTransform& toSpace, Rect& box, bool& any) {
    const Size cs = n->getContentSize();
    if (drawsItself(n) && cs.width > 0 && cs.height > 0) grow(box, any, toSpace.applyToRect(Rect(0, 0, cs.width, cs.height)));
    for (const Node* c : n->getChildren())
        if (c->isVisible()) collect(c, toSpace * c->getNodeToParentTransform(), box, any);
}

float canvasW() { return winW(); }
float canvasH() { return winH(); }
}  // namespace

Rect visibleCanvas() {
    return Rect(-mrXMaxGap, -mrYMaxGap, winW() + 2 * mrXMaxGap, winH() + 2 * mrYMaxGap);
}

// ---- the playable column ------------------------------------------------------------------------

float playGapX() { return std::clamp(mrXMaxGap, 0.0f, kPlayReach); }
float playGapY() { return std::clamp(mrYMaxGap, 0.0f, kPlayReach); }

Rect playArea() {
    return Rect(-playGapX(), -playGapY(), canvasW() + 2 * playGapX(), canvasH() + 2 * playGapY());
}

// ---- covering the window --------------------------------------------------------------------------

Vec2 coverWindow(Node* overlay) {
    if (!overlay) return {1, 1};
    const Rect v = visibleCanvas();
    overlay->setPosition(v.getMidX(), v.getMidY());
    const Size cs = overlay->getContentSize();
    Vec2 s(1, 1);
    // A pixel of slack: the box must not stop a rounding short of the window's edge.
    if (cs.width > 0) s.x = std::max(1.0f, (v.size.width + 2) / cs.width);
    if (cs.height > 0) s.y = std::max(1.0f, (v.size.height + 2) / cs.height);
    overlay->setScale(s.x, s.y);
    overlay->setName(kStretchMark);
    return s;
}

void keepShape(Node* child, const Vec2& parentScale) {
    if (!child) return;
    child->setScale(1 / parentScale.x, 1 / parentScale.y);
    child->setName(kShapeMark);
}

float coverBackground(Node* background) {
    if (!background) return 1;
    const Rect v = visibleCanvas();
    const Size cs = background->getContentSize();
    float s = 1;
    if (cs.width > 0) s = std::max(s, (v.size.width + 2) / cs.width);
    if (cs.height > 0) s = std::max(s, (v.size.height + 2) / cs.height);
    background->setScale(s);
    background->setRotation(0);
    // The picture's middle on the canvas's, whatever the anchor.
    const Vec2 a = background->getAnchorPoint();
    background->setPosition(canvasW() / 2 + (a.x - 0.5f) * cs.width * s, canvasH() / 2 + (a.y - 0.5f) * cs.height * s);
    background->setName(kCoverMark);
    return s;
}

// ---- out of sight ----------------------------------------------------------------------------------

Rect extentOf(const Node* n) {
    if (!n) return Rect();
    Rect box;
    bool any = false;
    collect(n, n->getNodeToParentTransform(), box, any);
    return any ? box : Rect(n->getPosition(), Size(0, 0));
}

namespace {
// How far a node's drawing reaches from its position on each side (0 each without a node).
struct Reach {
    float left = 0, right = 0, down = 0, up = 0;
};
Reach reachOf(const Node* n) {
    if (!n) return {};
    const Rect e = extentOf(n);
    const Vec2 p = n->getPosition();
    return {p.x - e.getMinX(), e.getMaxX() - p.x, p.y - e.getMinY(), e.getMaxY() - p.y};
}
}  // namespace

float outLeftX(const Node* n, float x) { return std::min(x - mrXMaxGap, -mrXMaxGap - kSlack - reachOf(n).right); }
float outRightX(const Node* n, float x) {
    return std::max(x + mrXMaxGap, canvasW() + mrXMaxGap + kSlack + reachOf(n).left);
}
float outBelowY(const Node* n, float y) { return std::min(y - mrYMaxGap, -mrYMaxGap - kSlack - reachOf(n).up); }
float outAboveY(const Node* n, float y) {
    return std::max(y + mrYMaxGap, canvasH() + mrYMaxGap + kSlack + reachOf(n).down);
}

Vec2 outOfSight(const Node* n, const Vec2& park) {
    Vec2 p = park;
    if (park.x < 0) p.x = outLeftX(n, park.x);
    else if (park.x > canvasW()) p.x = outRightX(n, park.x);
    if (park.y < 0) p.y = outBelowY(n, park.y);
    else if (park.y > canvasH()) p.y = outAboveY(n, park.y);
    return p;
}

bool isOutOfSight(const Node* n) {
    if (!n) return true;
    const Rect e = extentOf(n), v = visibleCanvas();
    return e.getMaxX() <= v.getMinX() || e.getMinX() >= v.getMaxX() || e.getMaxY() <= v.getMinY() ||
           e.getMinY() >= v.getMaxY();
}

// ---- a change of window -------------------------------------------------------------------------

namespace {

bool marked(const Node* n, const char* mark) { return n->getName() == mark; }

// A layer over the whole window at rest: its children are placed in the screen's own units.
bool sameSpace(const Node* n) {
    const char* t = n->getTypeName();
    return (std::strcmp(t, "Layer") == 0 || *n->getClassName()) && n->getPosition() == Vec2(0, 0) &&
           n->getScaleX() == 1 && n->getScaleY() == 1 && n->getRotation() == 0;
}

bool inside(const Rect& e, const Rect& win) {
    return e.getMinX() >= win.getMinX() - 0.5f && e.getMaxX() <= win.getMaxX() + 0.5f &&
           e.getMinY() >= win.getMinY() - 0.5f && e.getMaxY() <= win.getMaxY() + 0.5f;
}

// Within the window's span on one axis before and cut by it now: in by just enough on that axis,
// where it fits. Returns the shift.
float inSpan(float lo, float hi, float wasLo, float wasHi, float nowLo, float nowHi) {
    const bool was = lo >= wasLo - 0.5f && hi <= wasHi + 0.5f;
    if (!was || hi - lo > nowHi - nowLo) return 0;
    if (lo < nowLo) return nowLo - lo;
    if (hi > nowHi) return nowHi - hi;
    return 0;
}

// Out of sight before: out again on the side it waited on, by as much as the window grew
// there; along the edge it keeps to the window as it did, so that when it slides in it comes
// in whole (a tray thumbnail parked at the left, at the height of the tray by the bottom).
void keepOut(Node* n, const Rect& e, const Rect& before, const Rect& now) {
    Vec2 p = n->getPosition();
    const bool sideways = e.getMaxX() <= before.getMinX() || e.getMinX() >= before.getMaxX();
    if (e.getMaxX() <= before.getMinX()) p.x -= std::max(0.0f, e.getMaxX() - now.getMinX() + kSlack);
    else if (e.getMinX() >= before.getMaxX()) p.x += std::max(0.0f, now.getMaxX() - e.getMinX() + kSlack);
    else if (e.getMaxY() <= before.getMinY()) p.y -= std::max(0.0f, e.getMaxY() - now.getMinY() + kSlack);
    else if (e.getMinY() >= before.getMaxY()) p.y += std::max(0.0f, now.getMaxY() - e.getMinY() + kSlack);
    if (sideways) p.y += inSpan(e.getMinY(), e.getMaxY(), before.getMinY(), before.getMaxY(), now.getMinY(), now.getMaxY());
    else p.x += inSpan(e.getMinX(), e.getMaxX(), before.getMinX(), before.getMaxX(), now.getMinX(), now.getMaxX());
    n->setPosition(p);
}

// Whole on screen before and cut by the window now: in by just enough, where it fits.
void keepIn(Node* n, const Rect& e, const Rect& before, const Rect& now) {
    n->setPosition(n->getPosition() +
                   Vec2(inSpan(e.getMinX(), e.getMaxX(), before.getMinX(), before.getMaxX(), now.getMinX(), now.getMaxX()),
                        inSpan(e.getMinY(), e.getMaxY(), before.getMinY(), before.getMaxY(), now.getMinY(), now.getMaxY())));
}

// Covers are covered again wherever they are; what waits or stands is kept so only where its
// parent is in the screen's own units.
void refitSpace(Node* space, bool canvasUnits, const Rect& before, const Rect& now) {
    for (Node* c : std::vector<Node*>(space->getChildren())) {
        if (marked(c, kCoverMark)) {
            coverBackground(c);
            continue;
        }
        if (marked(c, kStretchMark)) {
            const Vec2 s = coverWindow(c);
            for (Node* k : c->getChildren())
                if (marked(k, kShapeMark)) keepShape(k, s);
            continue;
        }
        const bool same = canvasUnits && sameSpace(c);
        if (canvasUnits && !same && std::strcmp(c->getTypeName(), "ParticleSystem") != 0) {
            const Rect e = extentOf(c);
            const bool wasOut = e.getMaxX() <= before.getMinX() || e.getMinX() >= before.getMaxX() ||
                                e.getMaxY() <= before.getMinY() || e.getMinY() >= before.getMaxY();
            if (wasOut) keepOut(c, e, before, now);
            else if (c->isVisible() && inside(e, before) && !inside(e, now)) keepIn(c, e, before, now);
        }
        refitSpace(c, same, before, now);
        if (auto* r = dynamic_cast<Refits*>(c)) r->refit();
    }
}

}  // namespace

void refitScreen(Node* layer, const Rect& before) {
    if (!layer) return;
    scaleToFit(layer);
    refitSpace(layer, true, before, visibleCanvas());
    if (auto* r = dynamic_cast<Refits*>(layer)) r->refit();
}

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

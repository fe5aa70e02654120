#include "core/WindowFit.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/ScreenFrame.h"

using namespace eng;

Rect visibleCanvas() {
    return Rect(-mrXMaxGap, -mrYMaxGap, winW() + 2 * mrXMaxGap, winH() + 2 * mrYMaxGap);
}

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
    return s;
}

void keepShape(Node* child, const Vec2& parentScale) {
    if (child) child->setScale(1 / parentScale.x, 1 / parentScale.y);
}

float pictureGapX(const Node* background) {
    if (!background) return 0;
    const float bleed = (background->getBoundingBox().size.width - winW()) / 2;
    return std::clamp(bleed, 0.0f, mrXMaxGap);
}

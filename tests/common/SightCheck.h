#pragma once
// What a screen shows at a window's edge: every picture it draws is either on the picture, or
// wholly out of sight where it waits; none half shows by the edge where it was parked.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ActivityTest.h"
#include "core/WindowFit.h"
#include "engine/Engine.h"

namespace sight {

// A picture's box in the screen layer's (canvas) units.
inline eng::Rect boxIn(const eng::Node* layer, const eng::Node* n) {
    const eng::Size cs = n->getContentSize();
    const eng::AffineTransform t = layer->getWorldToNodeTransform() * n->getNodeToWorldTransform();
    return t.applyToRect(eng::Rect(0, 0, cs.width, cs.height));
}

// The pictures of `layer` (shown, not clear) that reach into the window without lying in it,
// by more than `slack` units (a picture's clear margin), or that are seen out beyond the playable
// column; leaving out those under `allowed` (a background that covers, an arm that comes in from
// the edge). Each as "image at (x, y)".
inline std::vector<std::string> halfShown(const eng::Node* layer, const std::set<const eng::Node*>& allowed,
                                          float slack = 6) {
    std::vector<std::string> out;
    const eng::Rect v = visibleCanvas();
    const eng::Rect in(v.getMinX() - slack, v.getMinY() - slack, v.size.width + 2 * slack, v.size.height + 2 * slack);
    const eng::Rect pa = playArea();
    const eng::Rect play(pa.getMinX() - slack, pa.getMinY() - slack, pa.size.width + 2 * slack, pa.size.height + 2 * slack);
    auto walk = [&](auto&& self, const eng::Node* n) -> void {
        if (!n->isVisible() || allowed.count(n)) return;
        auto* s = dynamic_cast<const eng::Sprite*>(n);
        if (s && !s->getImageName().empty() && s->getDisplayedOpacity() > 0) {
            const eng::Rect b = boxIn(layer, s);
            const bool reaches = b.intersectsRect(v);
            const bool inside = in.containsPoint({b.getMinX(), b.getMinY()}) && in.containsPoint({b.getMaxX(), b.getMaxY()});
            const std::string at = " at (" + std::to_string((int)b.getMidX()) + ", " + std::to_string((int)b.getMidY()) + ")";
            if (reaches && !inside) out.push_back(s->getImageName() + at);
            // Seen, but out in a wide window's margin, beyond where anything is played with.
            else if (reaches && !b.intersectsRect(play)) out.push_back(s->getImageName() + " waits in sight" + at);
        }
        for (const eng::Node* c : n->getChildren()) self(self, c);
    };
    for (const eng::Node* c : layer->getChildren()) walk(walk, c);
    return out;
}

// The same for pictures at rest: one found half shown is looked at again a frame later (`frame`
// advances one), and left out when it has moved since (it is on its way in or out).
template <class Frame>
std::vector<std::string> halfShownAtRest(const eng::Node* layer, const std::set<const eng::Node*>& allowed,
                                         Frame&& frame) {
    std::vector<std::string> first = halfShown(layer, allowed);
    if (first.empty()) return first;
    frame();
    std::vector<std::string> out;
    for (const std::string& s : halfShown(layer, allowed))
        if (std::find(first.begin(), first.end(), s) != first.end()) out.push_back(s);
    return out;
}

// Plays a plan with `check(phase)` at each of its marks and once at its end ("the end").
template <class Check>
void atEveryPhase(eng::HeadlessDriver& driver, const act::ActivityPlan& plan, Check&& check) {
    act::Player p(driver);
    for (const act::Step& s : plan.steps) {
        if (s.op == act::Step::Mark) check(s.text);
        p(s);
    }
    check(std::string("the end"));
}

// The window shapes a screen is looked at in: portrait, wide, tall, square, tablet.
inline auto windowShapes() {
    return ::testing::Values(FrameAndPuppy{640, 1136, 1}, FrameAndPuppy{1136, 640, 2}, FrameAndPuppy{1080, 2400, 3},
                             FrameAndPuppy{1000, 1000, 4}, FrameAndPuppy{768, 1024, 1});
}

}  // namespace sight

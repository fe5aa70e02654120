/*
 * Defines the shared constants and the bounding box of a transformed rectangle.
 */
#include "engine/base/Types.h"

namespace eng {

// The constexpr constructors make these constants ready before any dynamic initialisation, so
// other statics may use them.
const Vec2 Vec2::ZERO{0, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const AffineTransform AffineTransform::IDENTITY{};

Rect AffineTransform::applyToRect(const Rect& r) const {
    std::array<Vec2, 4> p = corners(r);
    // Rotation can make any corner the extreme one: a unit square turned by 45 degrees gives a box
    // about 1.414 wide.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace eng

// Kitchen: the puppy's dining room and the cooking kitchen, the five foods, the sandwich layers,
// the stove and its pan, the soup's ingredients and shakers, the bowls, the egg, the oven and the
// fan. Drawn in image coordinates (y down). Where a scene places a child at a fixed point of a
// picture (the switch on the stove, the button on the oven, the fan's wing and its button) the
// comment gives that point.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

const RGB kBread = rgb(0xf3c982), kCrust = rgb(0xb8742f), kLettuce = rgb(0x6cc24a), kTomato = rgb(0xe8453c),
          kCheese = rgb(0xffd23f), kSauce = rgb(0xd7261e), kSteel = rgb(0xd5dde5), kDark = rgb(0x2b333c),
          kYolk = rgb(0xffb81f), kShell = rgb(0xfff3e0), kSoup = rgb(0xf08a2c), kCarrot = rgb(0xff8a1f),
          kPea = rgb(0x5cbf3a), kPotato = rgb(0xe9c77c), kWood = rgb(0xc98a4b), kWater = rgb(0x6cc8ff);

struct Opening {
    double x = 290, y = 138, rx = 128, ry = 34;   // pan space, y up
};
constexpr Opening kOpening;
double lineW(const AssetEntry& e) { return std::max(2.0, std::min(e.w, e.h) * 0.03); }

void fillOut(cairo_t* cr, RGB c, double lw) { shadedFill(cr, c, lw); }

// ---- rooms ---------------------------------------------------------------------------------
// Both rooms go on past the canvas (L..R, T..B, the bleed): a window of another shape sees more
// tiles, table and cabinets, not their edge colours.

void tiles(cairo_t* cr, double x0, double y0, double x1, double y1, double step, RGB a, RGB b) {
    for (double y = std::floor(y0 / step) * step; y < y1; y += step)
        for (double x = std::floor(x0 / step) * step; x < x1; x += step) {
            cairo_rectangle(cr, x + 2, y + 2, step - 4, step - 4);
            setColor(cr, ((int)std::floor(x / step) + (int)std::floor(y / step)) % 2 ? a : b);
            cairo_fill(cr);
        }
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 12); fillOut(cr, rgb(0xffffff), 4);
    roundedRect(cr, x + 14, y + 14, w - 28, h - 28, 6);
    linearGradient(cr, 0, y, 0, y + h, {{0, rgb(0x8fd3ff)}, {1, rgb(0xd8f3ff)}}); cairo_fill(cr);
    cloudPath(cr, x + w * 0.35, y + h * 0.35, w * 0.35, h * 0.16); setColor(cr, {1, 1, 1}, 0.9); cairo_fill(cr);
    cairo_rectangle(cr, x + w / 2 - 5, y + 14, 10, h - 28); setColor(cr, rgb(0xffffff)); cairo_fill(cr);
    cairo_rectangle(cr, x + 14, y + h / 2 - 5, w - 28, 10); cairo_fill(cr);
}

// The dining room: a tiled wall with a window and a shelf of jars, the table for the plates.
void diningRoom(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, top = 740;   // the table's back edge (canvas y 396)
    const double L = -e.bleedX, R = w + e.bleedX, T = -e.bleedY, B = e.h + e.bleedY;
    tiles(cr, L, T, R, top, 64, rgb(0xfff1c9), rgb(0xffe3a0));
    window(cr, 60, 90, 250, 300);
    roundedRect(cr, 380, 250, 220, 18, 6); fillOut(cr, kWood, 3);
    const RGB jars[3] = {rgb(0xff7aa8), rgb(0x7ad0ff), rgb(0x9be06a)};
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 395 + i * 70, 170, 52, 80, 12); fillOut(cr, lighten(jars[i], 0.3), 3);
        roundedRect(cr, 391 + i * 70, 160, 60, 18, 5); fillOut(cr, jars[i], 3);
        drawBone(cr, 421 + i * 70, 212, 30, 12, 0, rgb(0xfff6e0));
    }
    // The table: a checked cloth over it, on as far as the window sees.
    cairo_rectangle(cr, L, top, R - L, B - top);
    linearGradient(cr, 0, top, 0, e.h, {{0, rgb(0xffffff)}, {1, rgb(0xf0e4e4)}}); cairo_fill(cr);
    for (double x = std::floor(L / 80) * 80; x < R; x += 80) {
        cairo_rectangle(cr, x, top, 40, B - top); setColor(cr, rgb(0xff6b6b), 0.35); cairo_fill(cr);
    }
    for (double y = top; y < B; y += 80) {
        cairo_rectangle(cr, L, y, R - L, 40); setColor(cr, rgb(0xff6b6b), 0.35); cairo_fill(cr);
    }
    cairo_rectangle(cr, L, top - 10, R - L, 16); fillOut(cr, rgb(0xd94c4c), 3);
}

// The cooking kitchen: a blue tiled wall, hanging spoons, the worktop the stove and the oven stand
// on, the cabinets under it.
void cookingRoom(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, top = 770;   // the worktop (canvas y 366): the mixing bowl stands on it
    const double L = -e.bleedX, R = w + e.bleedX, T = -e.bleedY, B = e.h + e.bleedY;
    tiles(cr, L, T, R, top, 56, rgb(0xdff3ff), rgb(0xc2e6fb));
    window(cr, 360, 80, 220, 240);
    for (int i = 0; i < 4; ++i) {   // hanging utensils
        double x = 70 + i * 60;
        cairo_move_to(cr, x, 120); cairo_line_to(cr, x, 200); setColor(cr, rgb(0x8a96a3)); cairo_set_line_width(cr, 5); cairo_stroke(cr);
        ellipsePath(cr, x, 220, 18, 26); fillOut(cr, i % 2 ? kWood : kSteel, 3);
    }
    roundedRect(cr, 40, 110, 250, 12, 6); fillOut(cr, kWood, 3);
    cairo_rectangle(cr, L, top, R - L, 40); fillOut(cr, rgb(0xe9d4b5), 3);
    cairo_rectangle(cr, L, top + 40, R - L, B - top - 40);
    linearGradient(cr, 0, top + 40, 0, e.h, {{0, rgb(0x8fd0b0)}, {1, rgb(0x5fae8c)}}); cairo_fill(cr);
    for (double x = 10 + std::floor((L - 10) / 160) * 160; x < R; x += 160) {
        roundedRect(cr, x, top + 70, 140, e.h - top - 100, 14); setColor(cr, rgb(0xffffff), 0.25); cairo_fill(cr);
        roundedRect(cr, x + 50, top + 90, 40, 12, 6); fillOut(cr, kSteel, 2);
    }
}

// ---- plates, bowls, shadows --------------------------------------------------------------------

void plate(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    softShadow(cr, w / 2, h * 0.62, w * 0.48, h * 0.36, 0.25);
    ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.4); fillOut(cr, rgb(0xffffff), 2.5);
    ellipsePath(cr, w / 2, h / 2, w * 0.32, h * 0.24); setColor(cr, rgb(0x7ac6ff), 0.5);
    cairo_set_line_width(cr, 3); cairo_stroke(cr);
}

void board(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    roundedRect(cr, w * 0.04, h * 0.2, w * 0.82, h * 0.62, h * 0.25); fillOut(cr, kWood, 3);
    cairo_arc(cr, w * 0.9, h * 0.5, h * 0.14, 0, 2 * M_PI); fillOut(cr, kWood, 3);
    cairo_arc(cr, w * 0.9, h * 0.5, h * 0.05, 0, 2 * M_PI); setColor(cr, darken(kWood, 0.5)); cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, w * 0.12, h * (0.36 + 0.14 * i)); cairo_line_to(cr, w * 0.78, h * (0.36 + 0.14 * i));
        setColor(cr, darken(kWood, 0.25), 0.5); cairo_set_line_width(cr, 2); cairo_stroke(cr);
    }
}

void shadow(cairo_t* cr, const AssetEntry& e, int, int) { softShadow(cr, e.w / 2.0, e.h / 2.0, e.w * 0.46, e.h * 0.36, 0.35); }

// A bowl seen a little from above: `front` draws only the wall in front of what is inside.
void bowlBody(cairo_t* cr, double w, double h, RGB c, bool front) {
    const double ry = h * 0.18, rim = h * 0.28, lw = std::max(2.0, h * 0.035);
    auto body = [&] {
        cairo_move_to(cr, w * 0.03, rim);
        cairo_curve_to(cr, w * 0.05, h * 0.8, w * 0.25, h * 0.95, w * 0.5, h * 0.95);
        cairo_curve_to(cr, w * 0.75, h * 0.95, w * 0.95, h * 0.8, w * 0.97, rim);
    };
    if (!front) {
        body();
        cairo_close_path(cr);
        fillOut(cr, c, lw);
        ellipsePath(cr, w / 2, rim, w * 0.47, ry); fillOut(cr, lighten(c, 0.4), lw);
        ellipsePath(cr, w / 2, rim + ry * 0.15, w * 0.4, ry * 0.75); setColor(cr, darken(c, 0.35)); cairo_fill(cr);
        return;
    }
    body();
    cairo_curve_to(cr, w * 0.8, rim + ry * 1.05, w * 0.2, rim + ry * 1.05, w * 0.03, rim);
    cairo_close_path(cr);
    fillOut(cr, c, lw);
    gloss(cr, w * 0.15, rim + ry * 1.2, w * 0.5, h * 0.12, 0.35);
    for (int i = 0; i < 3; ++i) drawPaw(cr, w * (0.32 + 0.18 * i), h * 0.72, h * 0.07, lighten(c, 0.55));
}

void soupBowlArt(cairo_t* cr, const AssetEntry& e, int, int) { bowlBody(cr, e.w, e.h, rgb(0x4f9cff), e.name == "Eat_BowlFront.png"); }
void eggBowlArt(cairo_t* cr, const AssetEntry& e, int, int) { bowlBody(cr, e.w, e.h, rgb(0xff7aa8), e.name == "Egg_BowlFront.png"); }

// Soup seen from above: orange with bits of carrot and peas; the frames stir the bits round.
// In the pan (the "Soap_Pan" frames) it fills the pan's opening, for the picture stands at
// (340, 120) in the pan; in the bowl it fills the picture.
void soupTop(cairo_t* cr, const AssetEntry& e, int frame, int) {
    double w = e.w, h = e.h, cx = w / 2, cy = h / 2, rx = w * 0.46, ry = h * 0.38;
    if (e.name.rfind("Soap_Pan", 0) == 0) {
        cx = kOpening.x - (340 - w / 2), cy = (120 + h / 2) - kOpening.y, rx = kOpening.rx - 4, ry = kOpening.ry - 3;
    }
    ellipsePath(cr, cx, cy, rx, ry);
    radialGradient(cr, cx - rx * 0.1, cy - ry * 0.2, 2, cx, cy, rx * 1.1, {{0, lighten(kSoup, 0.3)}, {1, kSoup}});
    cairo_fill(cr);
    Rand r(hashName("soup") + frame * 7);
    for (int i = 0; i < 9; ++i) {
        double a = r.range(0, 2 * M_PI) + frame * 0.7, d = r.range(0.1, 0.75);
        double x = cx + std::cos(a) * rx * 0.85 * d, y = cy + std::sin(a) * ry * 0.8 * d;
        if (i % 2) { cairo_arc(cr, x, y, h * 0.07, 0, 2 * M_PI); fillOut(cr, kPea, 1); }
        else { roundedRect(cr, x - h * 0.08, y - h * 0.06, h * 0.16, h * 0.12, 2); fillOut(cr, kCarrot, 1); }
    }
    cairo_arc(cr, cx, cy, ry * 0.55, frame * 0.8, frame * 0.8 + 4); setColor(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, 2); cairo_stroke(cr);
}

void soupFlow(cairo_t* cr, const AssetEntry& e, int frame, int) {
    double w = e.w, h = e.h;
    cairo_move_to(cr, w * 0.3, 2);
    for (double y = 0; y <= h - 4; y += 10) cairo_line_to(cr, w * (0.3 + 0.06 * std::sin(y / 20 + frame)), y);
    for (double y = h - 4; y >= 0; y -= 10) cairo_line_to(cr, w * (0.7 + 0.06 * std::sin(y / 20 + frame + 1)), y);
    cairo_close_path(cr);
    linearGradient(cr, 0, 0, w, 0, {{0, kSoup}, {0.5, lighten(kSoup, 0.35)}, {1, kSoup}}); cairo_fill(cr);
}

// ---- the five foods ---------------------------------------------------------------------------

void food(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h, lw = lineW(e);
    switch (k) {
        case 1: drawBone(cr, w / 2, h / 2, w * 0.8, h * 0.32, -12, rgb(0xe6b36a)); break;   // a biscuit bone
        case 2:   // two sausages
            for (int i = 0; i < 2; ++i) {
                roundedRect(cr, w * 0.1, h * (0.2 + 0.32 * i), w * 0.8, h * 0.28, h * 0.14); fillOut(cr, rgb(0xc8553a), lw);
                gloss(cr, w * 0.18, h * (0.23 + 0.32 * i), w * 0.5, h * 0.08, 0.4);
            }
            break;
        case 3:   // a drumstick
            drawBone(cr, w * 0.72, h * 0.68, w * 0.38, h * 0.16, -35, rgb(0xfff3dc));
            ellipsePath(cr, w * 0.4, h * 0.42, w * 0.3, h * 0.3); fillOut(cr, rgb(0xb8662e), lw);
            gloss(cr, w * 0.2, h * 0.2, w * 0.3, h * 0.15, 0.35);
            break;
        case 4:   // a cheese wedge
            cairo_move_to(cr, w * 0.08, h * 0.8); cairo_line_to(cr, w * 0.92, h * 0.8); cairo_line_to(cr, w * 0.92, h * 0.35);
            cairo_line_to(cr, w * 0.08, h * 0.55); cairo_close_path(cr); fillOut(cr, kCheese, lw);
            cairo_move_to(cr, w * 0.08, h * 0.55); cairo_line_to(cr, w * 0.92, h * 0.35); cairo_line_to(cr, w * 0.75, h * 0.2);
            cairo_close_path(cr); fillOut(cr, lighten(kCheese, 0.4), lw);
            for (auto [x, y, r] : {std::tuple{0.3, 0.65, 0.07}, {0.6, 0.6, 0.09}, {0.8, 0.7, 0.05}}) {
                cairo_arc(cr, w * x, h * y, h * r, 0, 2 * M_PI); setColor(cr, darken(kCheese, 0.2)); cairo_fill(cr);
            }
            break;
        default: {   // kibble heaped in its cup
            Rand r(hashName(e.name));
            for (int i = 0; i < 16; ++i) {
                double x = r.range(0.18, 0.82) * w, y = h * (0.75 - 0.45 * (1 - std::fabs(x / w - 0.5) * 2) * r.range(0.4, 1));
                cairo_arc(cr, x, y, h * 0.1, 0, 2 * M_PI); fillOut(cr, i % 3 ? rgb(0xa8652e) : rgb(0xd08a45), 1.5);
            }
        }
    }
}

// Food 5's cup: the back holds the kibble, the front covers its lower half.
void cup(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    if (e.name == "Eat_Food5_Shadow.png") { softShadow(cr, w / 2, h * 0.88, w * 0.44, h * 0.08, 0.35); return; }
    bowlBody(cr, w, h * 0.9, rgb(0xffb347), e.name == "Eat_Food5_Front.png");
}

// ---- the sandwich --------------------------------------------------------------------------------

// Layers seen from the side, 180 x 50: bread, lettuce, tomato, cheese, sauce.
void layer(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h, lw = lineW(e);
    switch (k) {
        case 1:
            roundedRect(cr, w * 0.04, h * 0.22, w * 0.92, h * 0.56, h * 0.25); fillOut(cr, kCrust, lw);
            roundedRect(cr, w * 0.07, h * 0.32, w * 0.86, h * 0.3, h * 0.15); setColor(cr, kBread); cairo_fill(cr);
            break;
        case 2:
            cairo_move_to(cr, w * 0.03, h * 0.5);
            for (int i = 0; i <= 12; ++i) cairo_line_to(cr, w * (0.03 + 0.0783 * i), h * (i % 2 ? 0.2 : 0.45));
            cairo_line_to(cr, w * 0.97, h * 0.75);
            for (int i = 12; i >= 0; --i) cairo_line_to(cr, w * (0.03 + 0.0783 * i), h * (i % 2 ? 0.85 : 0.68));
            cairo_close_path(cr); fillOut(cr, kLettuce, lw);
            break;
        case 3:
            for (int i = 0; i < 3; ++i) {
                roundedRect(cr, w * (0.06 + 0.3 * i), h * 0.28, w * 0.28, h * 0.44, h * 0.2); fillOut(cr, kTomato, lw);
                cairo_arc(cr, w * (0.15 + 0.3 * i), h * 0.5, h * 0.06, 0, 2 * M_PI);
                cairo_arc(cr, w * (0.26 + 0.3 * i), h * 0.5, h * 0.06, 0, 2 * M_PI); setColor(cr, rgb(0xffd0a0)); cairo_fill(cr);
            }
            break;
        case 4:
            cairo_move_to(cr, w * 0.02, h * 0.3); cairo_line_to(cr, w * 0.98, h * 0.3); cairo_line_to(cr, w * 0.98, h * 0.55);
            cairo_line_to(cr, w * 0.9, h * 0.55); cairo_line_to(cr, w * 0.86, h * 0.85); cairo_line_to(cr, w * 0.8, h * 0.55);
            cairo_line_to(cr, w * 0.2, h * 0.55); cairo_line_to(cr, w * 0.15, h * 0.8); cairo_line_to(cr, w * 0.1, h * 0.55);
            cairo_line_to(cr, w * 0.02, h * 0.55); cairo_close_path(cr); fillOut(cr, kCheese, lw);
            break;
        default:
            cairo_move_to(cr, w * 0.05, h * 0.4);
            for (int i = 0; i <= 8; ++i) cairo_line_to(cr, w * (0.05 + 0.1125 * i), h * (i % 2 ? 0.3 : 0.5));
            for (int i = 8; i >= 0; --i) cairo_line_to(cr, w * (0.05 + 0.1125 * i), h * (i % 2 ? 0.62 : 0.75));
            cairo_close_path(cr); fillOut(cr, kSauce, lw);
    }
}

// The tray's thumbnails: each ingredient seen from above.
void layerThumb(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h, lw = lineW(e), cx = w / 2, cy = h / 2;
    switch (k) {
        case 1:
            cairo_move_to(cr, w * 0.18, h * 0.9); cairo_line_to(cr, w * 0.18, h * 0.4);
            cairo_curve_to(cr, w * 0.05, h * 0.1, w * 0.5, h * 0.02, cx, h * 0.15);
            cairo_curve_to(cr, w * 0.5, h * 0.02, w * 0.95, h * 0.1, w * 0.82, h * 0.4);
            cairo_line_to(cr, w * 0.82, h * 0.9); cairo_close_path(cr); fillOut(cr, kCrust, lw);
            roundedRect(cr, w * 0.25, h * 0.3, w * 0.5, h * 0.52, 6); setColor(cr, kBread); cairo_fill(cr);
            break;
        case 2: drawLeaf(cr, cx, cy, w * 0.8, -20, kLettuce); break;
        case 3:
            for (auto [x, y] : {std::pair{0.35, 0.4}, {0.65, 0.45}, {0.5, 0.68}}) {
                cairo_arc(cr, w * x, h * y, h * 0.22, 0, 2 * M_PI); fillOut(cr, kTomato, lw);
                cairo_arc(cr, w * x, h * y, h * 0.13, 0, 2 * M_PI); setColor(cr, rgb(0xff8a7a)); cairo_fill(cr);
            }
            break;
        default:
            roundedRect(cr, w * 0.15, h * 0.12, w * 0.7, h * 0.76, 6); fillOut(cr, kCheese, lw);
            for (auto [x, y] : {std::pair{0.35, 0.35}, {0.62, 0.55}, {0.4, 0.7}}) {
                cairo_arc(cr, w * x, h * y, h * 0.07, 0, 2 * M_PI); setColor(cr, darken(kCheese, 0.2)); cairo_fill(cr);
            }
    }
}

void sauceBottle(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = lineW(e);
    roundedRect(cr, w * 0.38, h * 0.04, w * 0.24, h * 0.14, 4); fillOut(cr, rgb(0xffffff), lw);
    cairo_move_to(cr, w * 0.3, h * 0.18); cairo_line_to(cr, w * 0.7, h * 0.18); cairo_line_to(cr, w * 0.88, h * 0.35);
    cairo_line_to(cr, w * 0.88, h * 0.92); cairo_curve_to(cr, w * 0.88, h * 0.97, w * 0.12, h * 0.97, w * 0.12, h * 0.92);
    cairo_line_to(cr, w * 0.12, h * 0.35); cairo_close_path(cr); fillOut(cr, kSauce, lw);
    roundedRect(cr, w * 0.2, h * 0.5, w * 0.6, h * 0.22, 6); fillOut(cr, rgb(0xfff6d8), lw * 0.6);
    heartPath(cr, w * 0.5, h * 0.61, h * 0.08); setColor(cr, kSauce); cairo_fill(cr);
}

// ---- the stove and the pan -----------------------------------------------------------------------

// 466 x 332: the burner at (220, 99) where the flame stands, the switch at (333, 276).
void stove(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = 3;
    // It stands 13 past the canvas's left edge: the body starts 18 in, so none of it is cut.
    roundedRect(cr, 20, 120, w - 26, h - 126, 18); fillOut(cr, rgb(0xf4f6f8), lw * 1.5);
    roundedRect(cr, 16, 70, w - 20, 60, 14); fillOut(cr, kDark, lw);
    ellipsePath(cr, 220, 100, 110, 22); setColor(cr, rgb(0x111820)); cairo_fill(cr);
    ellipsePath(cr, 220, 100, 80, 15); setColor(cr, rgb(0x59636e)); cairo_set_line_width(cr, 5); cairo_stroke(cr);
    ellipsePath(cr, 390, 100, 45, 12); setColor(cr, rgb(0x59636e)); cairo_stroke(cr);
    // The oven window under the cooktop and the knob strip with the switch's ring.
    roundedRect(cr, 46, 150, 244, 100, 14); fillOut(cr, kDark, lw);
    gloss(cr, 61, 160, 150, 25, 0.3);
    roundedRect(cr, 32, 250, w - 52, 60, 12); fillOut(cr, rgb(0xdfe6ec), lw);
    for (double x : {80.0, 160.0, 240.0}) { cairo_arc(cr, x, 280, 16, 0, 2 * M_PI); ballFill(cr, kSteel, 2); }
    cairo_arc(cr, 333, 276, 30, 0, 2 * M_PI); setColor(cr, rgb(0xff4d5e), 0.35); cairo_fill(cr);
    textCentered(cr, "ON", 380, 262, 14, rgb(0x3fc95a), rgb(0xffffff), 0);
}

void flame(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    int f = e.name == "Eat_Flame1.png" ? 0 : 1;
    for (int i = 0; i < 7; ++i) {
        double x = w * (0.12 + 0.126 * i), fh = h * (0.55 + 0.35 * ((i + f) % 2));
        cairo_move_to(cr, x - w * 0.06, h - 2);
        cairo_curve_to(cr, x - w * 0.06, h - fh * 0.5, x, h - fh * 0.7, x, h - fh);
        cairo_curve_to(cr, x, h - fh * 0.7, x + w * 0.06, h - fh * 0.5, x + w * 0.06, h - 2);
        cairo_close_path(cr);
        linearGradient(cr, 0, h - fh, 0, h, {{0, {1, 0.85, 0.2}}, {1, {0.2, 0.5, 1.0}}});
        cairo_fill(cr);
    }
}

void stoveSwitch(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 2 * M_PI); ballFill(cr, kSteel, 2);
    roundedRect(cr, w * 0.42, h * 0.06, w * 0.16, h * 0.46, 3); setColor(cr, rgb(0xff4d5e)); cairo_fill(cr);
}

// 480 x 290. On the stove it stands 80 past the canvas's left edge (no further than the playable
// column), so its handle starts 88 in. Its opening (in the pan's own space, y up) is the ellipse
// kOpening, over the burner: what goes in is drawn only there, wherever the scene slides it; its
// bottom, at y 215 of the picture, sits on the burner; the right lip, where it pours, at (420, 150).
constexpr double kPanH = 290, kRimRx = 140, kRimRy = 42, kPanBottom = 215;

void pan(cairo_t* cr, const AssetEntry& e, int, int) {
    const double bx = kOpening.x, rim = kPanH - kOpening.y, rx = kRimRx, ry = kRimRy;
    if (e.name != "Stove_Panfront.png") {
        // The handle, rising a little to the left, riveted to the body.
        cairo_move_to(cr, 96, rim - 10); cairo_line_to(cr, bx - rx + 12, rim + 2);
        cairo_line_to(cr, bx - rx + 12, rim + 24); cairo_line_to(cr, 100, rim + 14);
        cairo_curve_to(cr, 90, rim + 12, 88, rim - 8, 96, rim - 10); cairo_close_path(cr);
        fillOut(cr, rgb(0x2b2b2b), 3);
        cairo_arc(cr, 118, rim + 2, 5, 0, 2 * M_PI); setColor(cr, rgb(0x8a96a3)); cairo_fill(cr);
        ellipsePath(cr, bx, rim, rx, ry); fillOut(cr, rgb(0x4a5560), 3);
        ellipsePath(cr, bx, rim + 2, kOpening.rx, kOpening.ry); setColor(cr, rgb(0x1f262d)); cairo_fill(cr);
        return;
    }
    // The front wall: from the opening's near edge down to the bottom.
    cairo_move_to(cr, bx - rx, rim);
    cairo_line_to(cr, bx - rx + 16, kPanBottom);
    cairo_curve_to(cr, bx - rx / 2, kPanBottom + 14, bx + rx / 2, kPanBottom + 14, bx + rx - 16, kPanBottom);
    cairo_line_to(cr, bx + rx, rim);
    cairo_curve_to(cr, bx + rx * 0.7, rim + ry * 1.25, bx - rx * 0.7, rim + ry * 1.25, bx - rx, rim);
    cairo_close_path(cr);
    fillOut(cr, rgb(0x4a5560), 3);
    gloss(cr, bx - rx * 0.7, rim + ry + 8, rx * 1.2, 10, 0.3);
}

struct Vec2d {
    double x, y;
};

// Where the scene puts each pan content (its centre in the pan's space): the carrots slide to
// (260, 120), the peas to (390, 180), the rest stay at (340, 120).
Vec2d panItemAt(int k) { return k == 2 ? Vec2d{260, 120} : k == 3 ? Vec2d{390, 180} : Vec2d{340, 120}; }

// Whether a point of pan content k's picture (w x h, y down) lies in the pan's opening, `inset`
// in from its edge.
bool inOpening(int k, double w, double h, double u, double v, double inset) {
    const Vec2d at = panItemAt(k);
    const double px = at.x - w / 2 + u, py = at.y + h / 2 - v;
    const double dx = (px - kOpening.x) / (kOpening.rx - inset), dy = (py - kOpening.y) / (kOpening.ry - inset);
    return dx * dx + dy * dy <= 1;
}

// The working end of pan content k's picture (pixels, y down): its centre, and for the peas,
// which lie at the back of the pan, 24 below it (where the scene holds their drag picture).
Vec2d panItemEnd(int k, double w, double h) { return {w / 2, h / 2 + (k == 3 ? 24 : 0)}; }

// What goes in the pan, seen from above in its opening: water, carrots, peas, potatoes, tomato,
// salt, pepper. The first piece lies on the picture's working end (the point a finger carries):
// its centre, or for the peas the nearest point of the opening below it.
void panItem(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h;
    if (k == 1) {   // the water fills the opening
        const Vec2d at = panItemAt(1);
        ellipsePath(cr, kOpening.x - (at.x - w / 2), (at.y + h / 2) - kOpening.y, kOpening.rx - 4, kOpening.ry - 3);
        setColor(cr, kWater, 0.75); cairo_fill(cr);
        return;
    }
    const double r = k <= 5 ? (k == 3 ? 6 : 9) : 2.2;
    Rand rnd(hashName(e.name));
    std::vector<Vec2d> at = {panItemEnd(k, w, h)};
    const int n = k == 3 ? 12 : k <= 5 ? 7 : 40;
    for (int tries = 0; (int)at.size() < n && tries < 4000; ++tries) {
        const double u = rnd.range(0, w), v = rnd.range(0, h);
        if (!inOpening(k, w, h, u, v, r + 3) || u < r + 3 || v < r + 3 || u > w - r - 3 || v > h - r - 3) continue;
        // The pepper also seasons the egg bowl, centred there on the 200 x 110 bowl's middle: it
        // keeps inside that bowl's inside too (centred 21 above, 80 x 15).
        if (k == 7 && std::pow((u - w / 2) / 74, 2) + std::pow((v - (h / 2 - 21)) / 11, 2) > 1) continue;
        bool apart = true;
        for (const Vec2d& q : at) apart = apart && std::hypot(q.x - u, q.y - v) > r * 1.9;
        if (apart) at.push_back({u, v});
    }
    for (const Vec2d& c : at) {
        switch (k) {
            case 2: cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI); fillOut(cr, kCarrot, 2); break;
            case 3: cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI); fillOut(cr, kPea, 1.5); break;
            case 4: roundedRect(cr, c.x - r, c.y - r * 0.9, 2 * r, 1.8 * r, 4); fillOut(cr, kPotato, 2); break;
            case 5: ellipsePath(cr, c.x, c.y, r * 1.2, r * 0.9); fillOut(cr, kTomato, 2); break;
            default:
                cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI); setColor(cr, k == 6 ? rgb(0xffffff) : rgb(0x2a2a2a)); cairo_fill(cr);
        }
    }
}

// The soup's four ingredients in the dish: a carrot, a pea pod, a potato, a tomato.
void soupThumb(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h, lw = lineW(e);
    switch (k) {
        case 1:
            cairo_move_to(cr, w * 0.2, h * 0.3); cairo_line_to(cr, w * 0.85, h * 0.75); cairo_line_to(cr, w * 0.3, h * 0.55);
            cairo_close_path(cr); cairo_move_to(cr, w * 0.2, h * 0.3);
            cairo_curve_to(cr, w * 0.1, h * 0.5, w * 0.2, h * 0.62, w * 0.32, h * 0.56);
            cairo_close_path(cr); fillOut(cr, kCarrot, lw);
            drawLeaf(cr, w * 0.14, h * 0.2, w * 0.25, -130, kPea);
            break;
        case 2:
            ellipsePath(cr, w / 2, h / 2, w * 0.42, h * 0.2); fillOut(cr, kPea, lw);
            for (int i = 0; i < 4; ++i) { cairo_arc(cr, w * (0.28 + 0.15 * i), h / 2, h * 0.09, 0, 2 * M_PI); fillOut(cr, lighten(kPea, 0.3), 1); }
            break;
        case 3:
            ellipsePath(cr, w / 2, h / 2, w * 0.38, h * 0.3); fillOut(cr, kPotato, lw);
            for (auto [x, y] : {std::pair{0.35, 0.4}, {0.6, 0.55}, {0.5, 0.35}}) {
                cairo_arc(cr, w * x, h * y, 2, 0, 2 * M_PI); setColor(cr, darken(kPotato, 0.4)); cairo_fill(cr);
            }
            break;
        default:
            cairo_arc(cr, w / 2, h * 0.55, h * 0.34, 0, 2 * M_PI); fillOut(cr, kTomato, lw);
            drawLeaf(cr, w / 2, h * 0.2, w * 0.3, 0, kPea);
    }
}

void shaker(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = lineW(e);
    const bool salt = e.name == "Soup_Slt_thumb.png";
    roundedRect(cr, w * 0.18, h * 0.28, w * 0.64, h * 0.66, w * 0.2); fillOut(cr, salt ? rgb(0xffffff) : rgb(0x3a3a3a), lw);
    roundedRect(cr, w * 0.22, h * 0.06, w * 0.56, h * 0.26, w * 0.25); fillOut(cr, kSteel, lw);
    for (int i = 0; i < 3; ++i) { cairo_arc(cr, w * (0.35 + 0.15 * i), h * 0.14, 2.5, 0, 2 * M_PI); setColor(cr, kDark); cairo_fill(cr); }
    textCentered(cr, salt ? "S" : "P", w / 2, h * 0.62, h * 0.24, salt ? rgb(0x4f9cff) : rgb(0xffffff), {}, 0);
}

// A wooden spoon; the ladle stirring in the pan.
void spoon(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    roundedRect(cr, w * 0.4, h * 0.3, w * 0.2, h * 0.66, w * 0.1); fillOut(cr, kWood, 2.5);
    ellipsePath(cr, w / 2, h * 0.17, w * 0.4, h * 0.14); fillOut(cr, kWood, 2.5);
    ellipsePath(cr, w / 2, h * 0.17, w * 0.25, h * 0.08); setColor(cr, darken(kWood, 0.2)); cairo_fill(cr);
}

// The jug tipped to pour: its spout at the lower left.
void pouringJug(cairo_t* cr, const AssetEntry& e, int, int) {
    cairo_save(cr);
    cairo_translate(cr, e.w / 2.0, e.h / 2.0);
    cairo_rotate(cr, -0.9);
    cairo_translate(cr, -e.w / 2.0, -e.h / 2.0);
    drawToolImage(cr, e, Tool::Jug, false);
    cairo_restore(cr);
}

// ---- the egg ------------------------------------------------------------------------------------

void eggShape(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_move_to(cr, cx, cy - ry);
    cairo_curve_to(cr, cx + rx * 1.1, cy - ry, cx + rx, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - rx, cy + ry, cx - rx * 1.1, cy - ry, cx, cy - ry);
    cairo_close_path(cr);
}

void yolk(cairo_t* cr, double cx, double cy, double r) {
    ellipsePath(cr, cx, cy, r * 1.8, r * 0.8); setColor(cr, rgb(0xffffff), 0.9); cairo_fill(cr);
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.7, 0, 2 * M_PI); ballFill(cr, kYolk, 2);
}

// The yolk and white in the bowl, where the cracked egg's picture leaves them.
void eggInBowl(cairo_t* cr, const AssetEntry& e) {
    const double h = e.h;
    ellipsePath(cr, 30, h - 13, 28, 9); setColor(cr, rgb(0xffffff), 0.95); cairo_fill(cr);
    cairo_arc(cr, 26, h - 15, 8, 0, 2 * M_PI); ballFill(cr, kYolk, 1.5);
}

// 220 x 480, the egg in the middle: it cracks (1..3), opens (4) and empties, the yolk falling
// to the bowl (5). The picture ends up at (220, 310) on the 200 x 110 bowl, whose inside is
// then at its lower left corner: the yolk lands there, and no shell stays hanging above.
void egg(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h, cx = w / 2, cy = h / 2;
    if (k == 5) {
        eggInBowl(cr, e);
        return;
    }
    if (k <= 3) {
        eggShape(cr, cx, cy, 42, 56); fillOut(cr, kShell, 3);
        gloss(cr, cx - 30, cy - 45, 30, 30, 0.5);
        if (k >= 1) {
            cairo_move_to(cr, cx - 38, cy);
            for (int i = 0; i < 2 + 2 * k; ++i) cairo_line_to(cr, cx - 38 + (i + 1) * 76.0 / (2 + 2 * k), cy + (i % 2 ? -8 : 8));
            setColor(cr, rgb(0x8a6a4a)); cairo_set_line_width(cr, 2.5); cairo_stroke(cr);
        }
        return;
    }
    // Two halves apart, the yolk on its way down (4) or landed (5).
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + s * 26, cy - 20);
        cairo_rotate(cr, s * 0.5);
        cairo_move_to(cr, -36, 0); cairo_curve_to(cr, -36, -60, 36, -60, 36, 0);
        for (int i = 0; i < 6; ++i) cairo_line_to(cr, 36 - (i + 1) * 12, i % 2 ? 0 : 8);
        cairo_close_path(cr); fillOut(cr, kShell, 3);
        cairo_restore(cr);
    }
    if (k == 4) yolk(cr, cx - 20, cy + 80, 16);
}


void eggThumb(cairo_t* cr, const AssetEntry& e, int, int) {
    eggShape(cr, e.w / 2.0, e.h * 0.5, e.w * 0.36, e.h * 0.38); fillOut(cr, kShell, 3);
    gloss(cr, e.w * 0.25, e.h * 0.2, e.w * 0.25, e.h * 0.2, 0.5);
}

// Egg and water whisked (1..3: ever smoother); baked: a golden omelette.
void batter(cairo_t* cr, const AssetEntry& e, int k, int) {
    double w = e.w, h = e.h;
    ellipsePath(cr, w / 2, h / 2, w * 0.44, h * 0.36); setColor(cr, lighten(kYolk, 0.25)); cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w / 2, h / 2, h * (0.1 + 0.08 * i), k * 0.9 + i, k * 0.9 + i + 3.5);
        setColor(cr, darken(kYolk, 0.1), 0.6); cairo_set_line_width(cr, 2.5); cairo_stroke(cr);
    }
}

void bakedEgg(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    ellipsePath(cr, w / 2, h / 2, w * 0.45, h * 0.38);
    radialGradient(cr, w / 2, h * 0.45, 2, w / 2, h / 2, w * 0.46, {{0, rgb(0xffe27a)}, {0.75, rgb(0xffc23a)}, {1, rgb(0xc98a2e)}});
    cairo_fill(cr);
    for (auto [x, y] : {std::pair{0.3, 0.45}, {0.55, 0.4}, {0.7, 0.6}, {0.42, 0.62}}) {
        cairo_arc(cr, w * x, h * y, 3, 0, 2 * M_PI); setColor(cr, kPea); cairo_fill(cr);
    }
}

void bowlWater(cairo_t* cr, const AssetEntry& e, int, int) {
    ellipsePath(cr, e.w / 2.0, e.h / 2.0, e.w * 0.42, e.h * 0.32); setColor(cr, kWater, 0.6); cairo_fill(cr);
}

// ---- the oven and the fan -------------------------------------------------------------------------

// The lower rack's middle line, 33.5 px down from where the bowl's bottom stands.
constexpr double kOvenRackY = 233;

// 586 x 392. The door covers x 33..453, y 58..358; the heat meter stands at (523, 184) and the
// button at (523, 306).
void ovenBody(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    roundedRect(cr, 4, 4, w - 8, h - 8, 24); fillOut(cr, rgb(0xf4f6f8), 4);
    roundedRect(cr, 28, 50, 430, 316, 16); fillOut(cr, rgb(0x3a2a24), 3);   // the cavity
    radialGradient(cr, 243, 210, 10, 243, 210, 200, {{0, rgb(0xff9d2e), 0.5}, {1, rgb(0xff9d2e), 0}});
    roundedRect(cr, 28, 50, 430, 316, 16); cairo_fill(cr);
    // The racks; the bowl, put in at (W/2 - 40, 495) at 0.6, stands on the lower one.
    for (double y : {140.0, kOvenRackY}) {
        cairo_move_to(cr, 50, y); cairo_line_to(cr, 436, y); setColor(cr, kSteel); cairo_set_line_width(cr, 5); cairo_stroke(cr);
    }
    roundedRect(cr, 480, 24, 86, h - 48, 14); fillOut(cr, rgb(0xdfe6ec), 3);
    roundedRect(cr, 506, 104, 34, 160, 17); fillOut(cr, rgb(0xffffff), 3);   // the meter's tube
    cairo_arc(cr, 523, 306, 38, 0, 2 * M_PI); setColor(cr, kDark, 0.25); cairo_fill(cr);
    roundedRect(cr, 60, h - 26, 60, 18, 6); fillOut(cr, kDark, 2);
    roundedRect(cr, w - 120, h - 26, 60, 18, 6); fillOut(cr, kDark, 2);
}

void ovenClosedDoor(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    // The frame has the window cut out: the dish inside shows through the glass.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 4, 4, w - 8, h - 8, 18);
    roundedRect(cr, w * 0.12, h * 0.24, w * 0.76, h * 0.6, 14);
    fillOut(cr, rgb(0xe9eef2), 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, w * 0.12, h * 0.24, w * 0.76, h * 0.6, 14);
    setColor(cr, rgb(0xff9d2e), 0.18); cairo_fill(cr);
    gloss(cr, w * 0.15, h * 0.27, w * 0.5, h * 0.12, 0.4);
    roundedRect(cr, w * 0.22, h * 0.07, w * 0.56, h * 0.09, 8); fillOut(cr, kSteel, 3);
}

// The door let down: seen from above, its inside up.
void ovenOpenDoor(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    cairo_move_to(cr, w * 0.1, 4); cairo_line_to(cr, w * 0.9, 4); cairo_line_to(cr, w - 4, h - 4); cairo_line_to(cr, 4, h - 4);
    cairo_close_path(cr); fillOut(cr, rgb(0xe9eef2), 5);
    cairo_move_to(cr, w * 0.18, h * 0.15); cairo_line_to(cr, w * 0.82, h * 0.15); cairo_line_to(cr, w * 0.88, h * 0.7); cairo_line_to(cr, w * 0.12, h * 0.7);
    cairo_close_path(cr); setColor(cr, rgb(0x3a2a24), 0.85); cairo_fill(cr);
    roundedRect(cr, w * 0.2, h * 0.8, w * 0.6, h * 0.1, 8); fillOut(cr, kSteel, 3);
}

void ovenButton(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 2 * M_PI);
    ballFill(cr, e.name == "Oven_ButtonGreen.png" ? rgb(0x3fc95a) : rgb(0xff4d5e), 2.5);
    cairo_arc(cr, w / 2, h / 2, w * 0.18, -M_PI * 0.3, M_PI * 1.3); setColor(cr, {1, 1, 1}); cairo_set_line_width(cr, 4); cairo_stroke(cr);
    cairo_move_to(cr, w / 2, h * 0.25); cairo_line_to(cr, w / 2, h * 0.5); cairo_stroke(cr);
}

void heatMeter(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    roundedRect(cr, 0, 0, w, h, w / 2);
    linearGradient(cr, 0, 0, 0, h, {{0, {1, 0.25, 0.2}}, {1, {1, 0.85, 0.2}}}); cairo_fill(cr);
}

// 240 x 440: the wing turns at (120, 100) inside the guard; the stand's button, the tap area,
// at (47, 370) on the base.
void fan(cairo_t* cr, const AssetEntry& e, int, int) {
    const double cx = 120, wy = 100, r = 96;
    if (e.name == "Fan_Front.png") {
        cairo_arc(cr, cx, wy, r, 0, 2 * M_PI); setColor(cr, rgb(0x8a96a3)); cairo_set_line_width(cr, 7); cairo_stroke(cr);
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_move_to(cr, cx, wy); cairo_line_to(cr, cx + r * std::cos(a), wy + r * std::sin(a));
        }
        cairo_set_line_width(cr, 2); cairo_stroke(cr);
        cairo_arc(cr, cx, wy, 16, 0, 2 * M_PI); ballFill(cr, rgb(0x4fb3ff), 2);
        return;
    }
    roundedRect(cr, cx - 14, wy, 28, 280, 10); fillOut(cr, kSteel, 3);
    ellipsePath(cr, cx, 385, 112, 40); fillOut(cr, rgb(0x4fb3ff), 3);
    cairo_arc(cr, 47, 372, 17, 0, 2 * M_PI); ballFill(cr, rgb(0xff4d5e), 2);
    cairo_arc(cr, 92, 385, 9, 0, 2 * M_PI); ballFill(cr, rgb(0xffffff), 2);
    cairo_arc(cr, cx, wy, r, 0, 2 * M_PI); setColor(cr, rgb(0xbfe6ff), 0.35); cairo_fill(cr);
}

void fanWing(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr); cairo_translate(cr, w / 2, h / 2); cairo_rotate(cr, i * 2 * M_PI / 3);
        ellipsePath(cr, 0, -h * 0.25, w * 0.15, h * 0.24); fillOut(cr, rgb(0x4fb3ff), 2.5);
        cairo_restore(cr);
    }
}

// The pan, its contents, the egg, the bowls, the stove and the oven are drawn to the places the
// scene puts things at in them (the flame, the switch, the racks, the opening), so none is fitted.
const ArtRule kRules[] = {
    filling("Eatting_Bg.jpg", diningRoom),
    filling("Food_MakingBG.jpg", cookingRoom),
    {"Eat_Plate.png", plate},
    {"Send_Dish.png", plate},
    {"Soup_Dish.png", plate},
    {"egg_Plt.png", plate},
    {"Sendwich_Dish.png", board},
    {"WaterJugShadow.png", shadow},
    {"Soup_Slt_shadow.png", shadow},
    {"EggShadow.png", shadow},
    {"egg_Plt_shadow.png", shadow},
    {"Egg_Bowl_s.png", shadow},
    {"Eat_Bowl.png", soupBowlArt},
    {"Eat_BowlFront.png", soupBowlArt},
    filling("Egg_Bowl.png", eggBowlArt),
    filling("Egg_BowlFront.png", eggBowlArt),
    {"Eat_Bowl_Soup.png", soupTop},
    filling("Soap_Pan%d.png", soupTop),
    filling("Soap_Pan.png", soupTop),
    {"Soap_Pan_flow%d.png", soupFlow},
    {"Eat_Food5_Back.png", cup},
    {"Eat_Food5_Front.png", cup},
    {"Eat_Food5_Shadow.png", cup},
    {"Eat_Food%d.png", food, 1, 5},
    {"Send_Use%d.png", layer, 1, 5},
    {"Sen_Thumb_5.png", sauceBottle},
    {"Sen_Thumb_%d.png", layerThumb, 1, 4},
    filling("Eat_Stove.png", stove),
    {"Eat_Flame1.png", flame},
    {"Eat_Flame2.png", flame},
    {"Stove_Switch.png", stoveSwitch},
    filling("Stove_Pan.png", pan),
    filling("Stove_Panfront.png", pan),
    {"Pan_Item%d.png", panItem, 1, 7, true},
    {"Soup_Thumb%d.png", soupThumb, 1, 4},
    {"Soup_Slt_thumb.png", shaker},
    {"Soup_Bpr_thumb.png", shaker},
    {"SoupSpoonThumb.png", spoon},
    {"SoupSpoonuse.png", spoon},
    {"Souap_Water_Jug_Thumb.png", toolArt<Tool::Jug>},
    {"Souap_Water_Jag_Use.png", pouringJug},
    {"Egg_Anim%d.png", batter},
    {"Egg_Eat.png", bakedEgg},
    {"Egg_Water.png", bowlWater},
    {"Egg_%d.png", egg, 0, 5, true},
    {"EggThumb.png", eggThumb},
    filling("OvenBody.png", ovenBody),
    {"Oven_CloseDoor.png", ovenClosedDoor},
    {"Oven_OpenDoor.png", ovenOpenDoor},
    {"Oven_ButtonGreen.png", ovenButton},
    {"Oven_ButtonRed.png", ovenButton},
    filling("Oven_HeatMeter.png", heatMeter),  // a bar
    {"Fan.png", fan},
    {"Fan_Front.png", fan},
    {"Fan_Wing1.png", fanWing},
};

}  // namespace

std::span<const ArtRule> kitchenArt() { return kRules; }

}  // namespace gen

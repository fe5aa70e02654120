// What a family keeps and the grown-ups' side of the game: the stamp on a finished level's card,
// the padlock that opens the parent corner when it is held, and the corner's tiles (music,
// effects, a fresh start, quit). Drawn in image coordinates (y down).
#include <cmath>
#include <string>

#include "GenericArt.h"

namespace gen {
namespace {

constexpr double PI = 3.14159265358979323846;
const RGB kInk{0.2, 0.16, 0.32};

// The finished level's stamp: a gold star with a white tick, tilted like a sticker.
void drawLevelDone(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h, r = std::min(w, h) / 2 - 4;
    softShadow(cr, w / 2 + 2, h / 2 + 4, r * 0.95, r * 0.95, 0.35);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.2);
    starPath(cr, 0, 0, r, r * 0.55, 5);
    shadedFillOutline(cr, rgb(0xffc21a), rgb(0xa86a00), std::max(2.0, r * 0.07));
    cairo_move_to(cr, -r * 0.32, r * 0.02);
    cairo_line_to(cr, -r * 0.08, r * 0.26);
    cairo_line_to(cr, r * 0.34, -r * 0.22);
    whiteStroke(cr, r * 0.16, 1.4);
    cairo_restore(cr);
    gloss(cr, w / 2 - r * 0.5, h / 2 - r * 0.8, r, r * 0.5, 0.3);
}

// A padlock, closed or open, centred on (cx, cy) with body half-width s.
void padlock(cairo_t* cr, double cx, double cy, double s, bool open) {
    // The shackle, lifted and turned aside when open.
    cairo_new_path(cr);
    const double sx = open ? cx + s * 0.45 : cx, sy = open ? cy - s * 0.35 : cy;
    cairo_arc(cr, sx, sy - s * 0.35, s * 0.55, PI, 2 * PI);
    cairo_line_to(cr, sx + s * 0.55, sy - s * 0.05);
    cairo_move_to(cr, sx - s * 0.55, sy - s * 0.35);
    cairo_line_to(cr, sx - s * 0.55, open ? sy - s * 0.2 : sy - s * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, rgb(0x55606e));
    cairo_set_line_width(cr, s * 0.3);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xb8c2cc));
    cairo_set_line_width(cr, s * 0.18);
    cairo_stroke(cr);
    // The body and its keyhole.
    roundedRect(cr, cx - s, cy - s * 0.1, 2 * s, s * 1.5, s * 0.25);
    shadedFillOutline(cr, rgb(0xf2b632), rgb(0x8a5a00), std::max(2.0, s * 0.08));
    cairo_arc(cr, cx, cy + s * 0.5, s * 0.18, 0, 2 * PI);
    setColor(cr, rgb(0x5a3a00));
    cairo_fill(cr);
    polygonPath(cr, {{cx - s * 0.1, cy + s * 0.55}, {cx + s * 0.1, cy + s * 0.55}, {cx + s * 0.06, cy + s * 0.95},
                     {cx - s * 0.06, cy + s * 0.95}});
    cairo_fill(cr);
    gloss(cr, cx - s * 0.85, cy, s * 0.6, s * 1.2, 0.3);
}

// A padlock on a glossy disc: the main screen's small corner button and the gate's big one.
void lockButton(cairo_t* cr, const AssetEntry& e, RGB disc, double lockSize) {
    const double w = e.w, h = e.h, r = std::min(w, h) / 2 - 4;
    softShadow(cr, w / 2, h / 2 + r * 0.07, r, r, 0.28);
    cairo_arc(cr, w / 2, h / 2, r * 0.95, 0, 2 * PI);
    ballFill(cr, disc, std::max(2.0, r * 0.07));
    padlock(cr, w / 2, h / 2 - r * 0.06, r * lockSize, false);
}
void drawParentButton(cairo_t* cr, const AssetEntry& e, int, int) { lockButton(cr, e, rgb(0x7f93b0), 0.36); }
void drawGateLock(cairo_t* cr, const AssetEntry& e, int, int) { lockButton(cr, e, rgb(0x5d7fb8), 0.4); }

// The ring that fills round the padlock while it is held (drawn as a radial bar), and its pale
// track under it.
void ringPath(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, r - 4, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, w / 2, h / 2, r - 26, 2 * PI, 0);
}
void drawGateRing(cairo_t* cr, const AssetEntry& e, int, int) {
    ringPath(cr, e.w, e.h);
    linearGradient(cr, 0, 0, e.w, e.h, {{0, rgb(0x7ef07a)}, {1, rgb(0x2fb84f)}});
    cairo_fill(cr);
}
void drawGateTrack(cairo_t* cr, const AssetEntry& e, int, int) {
    ringPath(cr, e.w, e.h);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
}

// What the gate asks, without a word: a finger pressing the padlock while a clock's hand goes
// once round.
void drawGateHold(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h;
    padlock(cr, w * 0.22, h * 0.52, h * 0.2, false);
    // The finger from above, pressing.
    cairo_save(cr);
    cairo_translate(cr, w * 0.22, h * 0.3);
    roundedRect(cr, -h * 0.07, -h * 0.36, h * 0.14, h * 0.34, h * 0.07);
    shadedFillOutline(cr, rgb(0xffd2a8), rgb(0xa86a40), 2.5);
    cairo_restore(cr);
    // A clock, its hand part way round, and an arrow to the open lock.
    const double cx = w * 0.55, cy = h * 0.5, r = h * 0.3;
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    shadedFillOutline(cr, rgb(0xffffff), kInk, 3);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r * 0.82, -PI / 2, PI * 0.9);
    cairo_close_path(cr);
    setColor(cr, rgb(0x7ef07a), 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.7 * std::cos(PI * 0.9), cy + r * 0.7 * std::sin(PI * 0.9));
    setColor(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    padlock(cr, w * 0.86, h * 0.55, h * 0.17, true);
}

// A tile of the parent corner: a rounded card in colour c, the pictogram drawn by `icon` in
// its middle (origin at the centre, r the half size), a switch's state as a dot in the corner.
template <class Icon>
void tile(cairo_t* cr, const AssetEntry& e, RGB c, Icon icon, int state = -1) {
    const double w = e.w, h = e.h, r = std::min(w, h) / 2;
    softShadow(cr, w / 2, h / 2 + 6, w / 2 - 8, h / 2 - 8, 0.3);
    roundedRect(cr, 8, 8, w - 16, h - 20, 34);
    shadedFillOutline(cr, c, outlineOf(c), 5);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 - 6);
    icon(r * 0.62);
    cairo_restore(cr);
    if (state >= 0) {
        // A switch along the bottom: the knob right and green when on, left and grey when off.
        const double sw = w * 0.42, sh = h * 0.13, sx = w / 2 - sw / 2, sy = h - 20 - sh - 14;
        roundedRect(cr, sx, sy, sw, sh, sh / 2);
        shadedFillOutline(cr, state ? rgb(0x3cc45a) : rgb(0x9aa0a8), kInk, 2.5);
        cairo_arc(cr, state ? sx + sw - sh / 2 : sx + sh / 2, sy + sh / 2, sh * 0.62, 0, 2 * PI);
        ballFill(cr, rgb(0xffffff), 2);
    }
    gloss(cr, 20, 16, w - 40, h * 0.2, 0.25);
}

// A cross over an icon that is switched off.
void offCross(cairo_t* cr, double r) {
    cairo_move_to(cr, -r * 0.7, -r * 0.7);
    cairo_line_to(cr, r * 0.7, r * 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.3);
    cairo_stroke_preserve(cr);
    setColor(cr, rgb(0xe0443a));
    cairo_set_line_width(cr, r * 0.17);
    cairo_stroke(cr);
}

void musicNote(cairo_t* cr, double r) {
    for (double x : {-0.45, 0.35}) {
        ellipsePath(cr, x * r, r * 0.45, r * 0.26, r * 0.2);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        cairo_rectangle(cr, x * r + r * 0.16, -r * 0.55, r * 0.1, r * 1.0);
        cairo_fill(cr);
    }
    polygonPath(cr, {{-r * 0.29, -r * 0.55}, {r * 0.61, -r * 0.75}, {r * 0.61, -r * 0.5}, {-r * 0.29, -r * 0.3}});
    cairo_fill(cr);
}

void speaker(cairo_t* cr, double r, bool waves) {
    polygonPath(cr, {{-r * 0.7, -r * 0.22}, {-r * 0.35, -r * 0.22}, {r * 0.05, -r * 0.6}, {r * 0.05, r * 0.6},
                     {-r * 0.35, r * 0.22}, {-r * 0.7, r * 0.22}});
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    if (!waves) return;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.1);
    for (double k : {0.35, 0.6}) {
        cairo_new_path(cr);
        cairo_arc(cr, r * 0.05, 0, r * k + r * 0.1, -0.8, 0.8);
        cairo_stroke(cr);
    }
}

// A fresh start: the level stars swept round by a circling arrow.
void resetIcon(cairo_t* cr, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.72, -PI * 0.3, PI * 1.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
    const double a = -PI * 0.3, hx = r * 0.72 * std::cos(a), hy = r * 0.72 * std::sin(a);
    polygonPath(cr, {{hx + r * 0.28, hy - r * 0.05}, {hx - r * 0.22, hy - r * 0.2}, {hx - r * 0.02, hy + r * 0.3}});
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        starPath(cr, (i - 1) * r * 0.36, (i == 1 ? -0.1 : 0.1) * r, r * 0.2, r * 0.09, 5);
        shadedFillOutline(cr, rgb(0xffc21a), rgb(0xa86a00), 2);
    }
}

// An open door and an arrow out of it: close the game.
void quitIcon(cairo_t* cr, double r) {
    roundedRect(cr, -r * 0.75, -r * 0.8, r * 0.8, r * 1.6, r * 0.08);
    setColor(cr, rgb(0x3a2614));
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    polygonPath(cr, {{-r * 0.75, -r * 0.8}, {-r * 0.2, -r * 0.62}, {-r * 0.2, r * 0.95}, {-r * 0.75, r * 0.8}});
    shadedFillOutline(cr, rgb(0xd9893b), rgb(0x6b4a2b), 2.5);
    cairo_move_to(cr, -r * 0.05, 0);
    cairo_line_to(cr, r * 0.5, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
    polygonPath(cr, {{r * 0.85, 0}, {r * 0.45, -r * 0.32}, {r * 0.45, r * 0.32}});
    cairo_fill(cr);
}

void drawTitle(cairo_t* cr, const AssetEntry& e, int, int) {
    const std::string text = "Grown-ups";
    const double size = fitTextSize(cr, text, e.w - 24, e.h - 16, e.h * 0.8);
    textCentered(cr, text, e.w / 2, e.h / 2, size, rgb(0xffd95a), kInk, 4);
}

const ArtRule kRules[] = {
    {"Level_Done.png", drawLevelDone},
    {"Parent_Button.png", drawParentButton},
    {"Gate_Lock.png", drawGateLock},
    filling("Gate_Ring.png", drawGateRing),
    filling("Gate_Track.png", drawGateTrack),
    {"Gate_Hold.png", drawGateHold},
    {"Parent_Title.png", drawTitle},
    {"Parent_Music_On.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         tile(cr, e, rgb(0x8a6ee0), [cr](double r) { musicNote(cr, r); }, 1);
     }},
    {"Parent_Music_Off.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         tile(cr, e, rgb(0x9a96a8), [cr](double r) { musicNote(cr, r); offCross(cr, r); }, 0);
     }},
    {"Parent_Effects_On.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         tile(cr, e, rgb(0x3fa9e0), [cr](double r) { speaker(cr, r, true); }, 1);
     }},
    {"Parent_Effects_Off.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         tile(cr, e, rgb(0x96a0a8), [cr](double r) { speaker(cr, r, false); offCross(cr, r); }, 0);
     }},
    {"Parent_Reset.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         tile(cr, e, rgb(0xf08a3a), [cr](double r) { resetIcon(cr, r); });
     }},
    {"Parent_Quit.png", [](cairo_t* cr, const AssetEntry& e, int, int) {
         tile(cr, e, rgb(0xe0584f), [cr](double r) { quitIcon(cr, r); });
     }},
};

}  // namespace

std::span<const ArtRule> familyArt() { return kRules; }

}  // namespace gen

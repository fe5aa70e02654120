// The screens around the game that nothing leads to: the splash, the loading screen and the
// drawings gallery. Drawn in image coordinates (y down).
#include <cmath>
#include <string>

#include "GenericArt.h"

namespace gen {
namespace {

// Paints splash and loading backgrounds, a loading bar, word images and gallery pictures with
// cairo. A table pairs each output file name with a drawing function, and screensArt() hands that
// table out. Each function takes its canvas size from the AssetEntry and ignores the two trailing
// ints. Nothing is kept between calls, and within a function the paint order is the layering, so
// later shapes cover earlier ones. kInk outlines the words and the sheet on the back button.
const RGB kInk{0.2, 0.16, 0.32};

void lawn(cairo_t* cr, double w, double h, RGB skyTop, RGB skyBottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h * 0.7, {{0, skyTop}, {1, skyBottom}});
    cairo_fill(cr);
    Rand rnd(hashName("lawn") ^ (uint32_t)(skyTop.r * 255));
    // The red of skyTop goes into the seed, so the blue and orange skies get different layouts.
    // Clouds and flowers draw from this one sequence, so changing the cloud count also moves the
    // flowers.
    for (int i = 0; i < 4; ++i) {
        cloudPath(cr, rnd.range(80, w - 80), rnd.range(80, h * 0.4), rnd.range(150, 220), rnd.range(60, 90));
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * 0.66, w * 0.7, h * 0.76, w, h * 0.7);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    // The gradient starts at 0.66h, the highest control point of the hill's edge. The lowest is
    // 0.76h, which is why the flowers start there: none is centred above the grass.
    linearGradient(cr, 0, h * 0.66, 0, h, {{0, rgb(0x8fdc5a)}, {1, rgb(0x4fa83a)}});
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i)
        drawFlower(cr, rnd.range(20, w - 20), rnd.range(h * 0.76, h - 20), rnd.range(10, 16),
                   hsv(rnd.range(0, 360), 0.55, 1), rgb(0xffd23f));
    for (int i = 0; i < 5; ++i) {   // paw prints across the grass
        cairo_save(cr);
        // The prints stand at 0.15, 0.32, 0.49, 0.66 and 0.83 of the width, alternating between
        // 0.93h and 0.90h like steps.
        cairo_translate(cr, w * (0.15 + 0.17 * i), h * (0.93 - 0.03 * (i % 2)));
        drawPaw(cr, 0, 0, 16, rgb(0x3f8a2e));
        cairo_restore(cr);
    }
}

void drawSplash(cairo_t* cr, const AssetEntry& e, int, int) { lawn(cr, e.w, e.h, rgb(0x6fc6ff), rgb(0xd7f1ff)); }
void drawLoadingBG(cairo_t* cr, const AssetEntry& e, int, int) { lawn(cr, e.w, e.h, rgb(0xffb36b), rgb(0xffe7c4)); }

void drawBigPaw(cairo_t* cr, const AssetEntry& e, int, int) {
    drawPaw(cr, e.w / 2, e.h / 2 + 6, e.w * 0.36, rgb(0xf08a5d));
}

void drawBarFrame(cairo_t* cr, const AssetEntry& e, int, int) {
    roundedRect(cr, 4, 4, e.w - 8, e.h - 8, (e.h - 8) / 2);
    shadedFillOutline(cr, rgb(0xfff6e8), rgb(0x8a5a2b), 5);
    // The trough's radius is half its own height, giving it round ends like the frame. The height
    // must exceed 32 for it to exist.
    roundedRect(cr, 18, 16, e.w - 36, e.h - 32, (e.h - 32) / 2);
    setColor(cr, rgb(0xe8d4b8));
    cairo_fill(cr);
}

void drawBarFill(cairo_t* cr, const AssetEntry& e, int, int) {
    cairo_rectangle(cr, 0, 0, e.w, e.h);
    linearGradient(cr, 0, 0, 0, e.h, {{0, rgb(0x9be86a)}, {1, rgb(0x4cb43a)}});
    cairo_fill(cr);
    setColor(cr, {1, 1, 1}, 0.3);
    // Each stripe leans right by the bar's height, so the first starts at -e.h to cover the top
    // left corner: at height 40 it runs from (-40, 40) up to (0, 0). Stripes are 14 wide every 36,
    // so they never overlap, and one fill paints them together.
    for (double x = -e.h; x < e.w; x += 36) {
        cairo_move_to(cr, x, e.h);
        cairo_line_to(cr, x + e.h, 0);
        cairo_line_to(cr, x + e.h + 14, 0);
        cairo_line_to(cr, x + 14, e.h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void drawWord(cairo_t* cr, const AssetEntry& e, const std::string& text, RGB fill) {
    // The text must fit a box 12 in from each side and 8 from top and bottom; short words are
    // capped at 0.8 of the height.
    const double size = fitTextSize(cr, text, e.w - 24, e.h - 16, e.h * 0.8);
    textCentered(cr, text, e.w / 2, e.h / 2, size, fill, kInk, 4);
}

void drawGalleryFrame(cairo_t* cr, const AssetEntry& e, int, int) {
    roundedRect(cr, 4, 4, e.w - 8, e.h - 8, 10);
    linearShadeFill(cr, rgb(0xd9a066), 4, 4, e.w - 4, e.h - 4, 0.3, 0.25, 1);
    roundStroke(cr, rgb(0x7a4f22), 4);
    cairo_rectangle(cr, 22, 22, e.w - 44, e.h - 44);   // the mount
    setColor(cr, rgb(0xfffaf0));
    // Preserving the path leaves the rectangle for the stroke below; a plain fill would clear it.
    cairo_fill_preserve(cr);
    roundStroke(cr, rgb(0xb08a5a), 2);
}

// An empty frame asks for a drawing: a sheet of paper and a pencil on it.
void drawGalleryEmpty(cairo_t* cr, const AssetEntry& e, int, int) {
    const double w = e.w, h = e.h;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -w * 0.3, -h * 0.36, w * 0.6, h * 0.72, 6);
    shadedFillOutline(cr, rgb(0xffffff), rgb(0x9aa0c8), 3);
    setColor(cr, rgb(0xc9d4f0));
    cairo_set_line_width(cr, 2);
    // Gives five ruled lines, from -0.2h to 0.28h, all inside the sheet, which ends at 0.36h.
    for (double y = -h * 0.2; y < h * 0.3; y += h * 0.12) {
        cairo_move_to(cr, -w * 0.22, y);
        cairo_line_to(cr, w * 0.22, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The sheet's tilt is undone first, so the pencil is placed from the canvas corner. Turned by
    // 0.8 radians, its point faces lower left: on a 200 x 200 canvas it lands near (67, 147), on
    // the paper.
    cairo_save(cr);
    cairo_translate(cr, w * 0.58, h * 0.5);
    cairo_rotate(cr, 0.8);
    roundedRect(cr, -8, -h * 0.36, 16, h * 0.56, 3);
    shadedFillOutline(cr, rgb(0xffc23d), rgb(0x9a6a10), 2.5);
    polygonPath(cr, {{-8, h * 0.2}, {8, h * 0.2}, {0, h * 0.34}});
    shadedFillOutline(cr, rgb(0xf5d7a8), rgb(0x9a6a10), 2.5);
    cairo_restore(cr);
}

// Back to the colouring book: a round button with a pencil writing on a sheet.
void drawGalleryBack(cairo_t* cr, const AssetEntry& e, int, int) {
    // The shorter side sets r, so the button stays round on any canvas shape, and the sheet and
    // pencil scale with it.
    const double w = e.w, h = e.h, r = std::min(w, h) / 2 - 4;
    softShadow(cr, w / 2, h / 2 + r * 0.08, r, r, 0.25);
    cairo_arc(cr, w / 2, h / 2, r * 0.95, 0, 2 * M_PI);
    ballFill(cr, rgb(0xf0a030), std::max(2.0, r * 0.08));
    roundedRect(cr, w / 2 - r * 0.45, h / 2 - r * 0.5, r * 0.8, r * 1.0, r * 0.08);
    shadedFillOutline(cr, rgb(0xffffff), kInk, 2.5);
    cairo_save(cr);
    // After the turn the pencil's point falls about 0.17r left of and 0.32r below the centre,
    // within the sheet.
    cairo_translate(cr, w / 2 + r * 0.1, h / 2);
    cairo_rotate(cr, 0.7);
    roundedRect(cr, -r * 0.1, -r * 0.6, r * 0.2, r * 0.8, r * 0.04);
    shadedFillOutline(cr, rgb(0xff4f6a), rgb(0x8a1f30), 2);
    polygonPath(cr, {{-r * 0.1, r * 0.2}, {r * 0.1, r * 0.2}, {0, r * 0.42}});
    shadedFillOutline(cr, rgb(0xf5d7a8), rgb(0x9a6a10), 2);
    cairo_restore(cr);
    gloss(cr, w / 2 - r * 0.6, h / 2 - r * 0.85, r * 1.2, r * 0.6, 0.3);
}

// The entries wrapped in filling() paint their canvas from edge to edge. The lambdas supply the
// text and colour that drawWord takes in place of the two ints.
const ArtRule kRules[] = {
    filling("Splash_BG.jpg", drawSplash),
    filling("Loading_BG.jpg", drawLoadingBG),
    {"Splash_Paw.png", drawBigPaw},
    {"Loading_Frame.png", drawBarFrame},
    filling("Loading_Bar.png", drawBarFill),
    {"Loading_Text.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawWord(cr, e, "Loading...", rgb(0xfff4d6)); }},
    {"Gallery_Title.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawWord(cr, e, "My Drawings", rgb(0xffd95a)); }},
    {"Gallery_Frame.png", drawGalleryFrame},
    {"Gallery_Empty.png", drawGalleryEmpty},
    {"Gallery_Back.png", drawGalleryBack},
};

}  // namespace

// The span refers to the static table without copying it, so it stays valid while the program
// runs.
std::span<const ArtRule> screensArt() { return kRules; }

}  // namespace gen

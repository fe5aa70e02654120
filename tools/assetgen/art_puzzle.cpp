// The picture puzzle: a landscape with a dream object, and its tiles cut from it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

void drawPuzzleFull(cairo_t* cr, int k, double w, double h) {
    RGB sky = lighten(hsv(200 + 30 * k, 0.45, 1.0), 0.3), ground = lighten(hsv(100 + 15 * k, 0.5, 0.85), 0.1);
    cairo_rectangle(cr, 0, 0, w, h);
    linearGradient(cr, 0, 0, 0, h,
                   {{0, sky},
                    {0.7, lighten(sky, 0.5)},
                    {0.71, ground},
                    {1, darken(ground, 0.15)}});
    cairo_fill(cr);
    // Sun and clouds so every tile has something to recognise.
    cairo_arc(cr, w * 0.85, h * 0.14, w * 0.07, 0, 2 * M_PI);
    ballFill(cr, rgb(0xffd23f), 3);
    setColor(cr, {1, 1, 1}, 0.9);
    cloudPath(cr, w * 0.2, h * 0.15, w * 0.25, h * 0.1);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) drawFlower(cr, w * (0.08 + 0.17 * i), h * (0.9 - 0.04 * (i % 2)), w * 0.03,
                                           hsv(60 * i, 0.6, 1), rgb(0xffd23f));
    drawDreamShape(cr, k, w * 0.1, h * 0.14, w * 0.8, h * 0.68, 6);
}

const ArtRule kRules[] = {
    filling("Puzzle_Full_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawPuzzleFull(cr, a, e.w, e.h); }),
    // Tiles are cut from the picture, so they fill their cells.
    filling("Puzzel%d_Box%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int b) {
         // Tile b of the 3 x 3 cut of the full picture, so the solved board shows the picture.
         if (b == 9) {
             roundedRect(cr, 4, 4, e.w - 8, e.h - 8, 14);
             setColor(cr, {1, 1, 1}, 0.25);
             cairo_fill(cr);
             return;
         }
         int col = (b - 1) % 3, row = (b - 1) / 3;
         cairo_save(cr);
         cairo_translate(cr, -col * e.w, -row * e.h);
         drawPuzzleFull(cr, a, e.w * 3.0, e.h * 3.0);
         cairo_restore(cr);
         roundedRect(cr, 1.5, 1.5, e.w - 3, e.h - 3, 10);
         setColor(cr, {1, 1, 1}, 0.8);
         cairo_set_line_width(cr, 3);
         cairo_stroke(cr);
     }),
};

}  // namespace

std::span<const ArtRule> puzzleArt() { return kRules; }

}  // namespace gen

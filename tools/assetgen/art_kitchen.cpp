// Kitchen: the stove and its pan, the oven, the fan, the plates and the kitchen's tools.
#include <algorithm>
#include <cmath>
#include <string>

#include "GenericArt.h"

namespace gen {

namespace {

void stove(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    RGB dark = rgb(0x3a4450);
    roundedRect(cr, 4, h * 0.2, w - 8, h * 0.78, 18); shadedFill(cr, rgb(0xf4f6f8), lw * 1.5);
    roundedRect(cr, 0, h * 0.08, w, h * 0.16, 12); shadedFill(cr, dark, lw);
    // Burner under the pan's place and the knob panel.
    ellipsePath(cr, w * 0.47, h * 0.16, w * 0.2, h * 0.05); shadedFill(cr, rgb(0x1c2229), lw);
    roundedRect(cr, w * 0.1, h * 0.35, w * 0.6, h * 0.5, 14); shadedFill(cr, rgb(0x2b333c), lw);
    roundedRect(cr, w * 0.14, h * 0.4, w * 0.52, h * 0.4, 10); setColor(cr, rgb(0xff9d2e), 0.25); cairo_fill(cr);
}

void flame(cairo_t* cr, const AssetEntry& e, int, int) {
    const std::string& n = e.name;
    double w = e.w, h = e.h;
    int f = n == "Eat_Flame1.png" ? 0 : 1;
    for (int i = 0; i < 7; ++i) {
        double x = w * (0.12 + 0.126 * i), fh = h * (0.55 + 0.35 * ((i + f) % 2));
        cairo_move_to(cr, x - w * 0.06, h);
        cairo_curve_to(cr, x - w * 0.06, h - fh * 0.5, x, h - fh * 0.7, x, h - fh);
        cairo_curve_to(cr, x, h - fh * 0.7, x + w * 0.06, h - fh * 0.5, x + w * 0.06, h);
        cairo_close_path(cr);
        linearGradient(cr, 0, h - fh, 0, h, {{0, {1, 0.85, 0.2}}, {1, {0.2, 0.5, 1.0}}});
        cairo_fill(cr);
    }
}

void stoveSwitch(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    RGB steel = rgb(0xd5dde5);
    cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 2 * M_PI); ballFill(cr, steel, 2);
    roundedRect(cr, w * 0.44, h * 0.08, w * 0.12, h * 0.45, 3); setColor(cr, rgb(0xff4d5e)); cairo_fill(cr);
}

void pan(cairo_t* cr, const AssetEntry& e, int, int) {
    const std::string& n = e.name;
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    // Handle on the left, body centred at x 340; drawn in the lower part, the rest is reach.
    bool front = n == "Stove_Panfront.png";
    double bx = 340, bw = 270, top = h * 0.55, bot = h * 0.92;
    if (!front) {
        roundedRect(cr, 10, top + 6, bx - bw / 2 + 10, 26, 12); shadedFill(cr, rgb(0x2b2b2b), lw);
        ellipsePath(cr, bx, top, bw / 2, 26); shadedFill(cr, rgb(0x2b333c), lw);
        return;
    }
    cairo_move_to(cr, bx - bw / 2, top);
    cairo_line_to(cr, bx - bw / 2 + 16, bot);
    cairo_curve_to(cr, bx - bw / 4, bot + 10, bx + bw / 4, bot + 10, bx + bw / 2 - 16, bot);
    cairo_line_to(cr, bx + bw / 2, top);
    cairo_curve_to(cr, bx + bw / 4, top + 30, bx - bw / 4, top + 30, bx - bw / 2, top);
    cairo_close_path(cr);
    shadedFill(cr, rgb(0x4a5560), lw);
    gloss(cr, bx - bw * 0.35, top + 18, bw * 0.7, 14, 0.3);
}

void ovenBody(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    roundedRect(cr, 4, 4, w - 8, h - 8, 24); shadedFill(cr, rgb(0xf4f6f8), lw * 1.5);
    roundedRect(cr, 20, 20, w * 0.8, h - 40, 16); shadedFill(cr, rgb(0x2b333c), lw);
    roundedRect(cr, w * 0.84, 24, w * 0.13, h - 48, 12); shadedFill(cr, rgb(0xdfe6ec), lw);
}

void ovenClosedDoor(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    RGB steel = rgb(0xd5dde5);
    roundedRect(cr, 4, 4, w - 8, h - 8, 18); shadedFill(cr, rgb(0xe9eef2), lw * 1.5);
    roundedRect(cr, w * 0.12, h * 0.22, w * 0.76, h * 0.6, 14);
    setColor(cr, rgb(0x2b333c), 0.85); cairo_fill(cr);
    gloss(cr, w * 0.15, h * 0.25, w * 0.5, h * 0.15, 0.35);
    roundedRect(cr, w * 0.25, h * 0.06, w * 0.5, h * 0.08, 8); shadedFill(cr, steel, lw);
}

void ovenOpenDoor(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    cairo_move_to(cr, w * 0.08, 4); cairo_line_to(cr, w * 0.92, 4); cairo_line_to(cr, w - 4, h - 4); cairo_line_to(cr, 4, h - 4);
    cairo_close_path(cr); shadedFill(cr, rgb(0xe9eef2), lw * 1.5);
    cairo_move_to(cr, w * 0.16, h * 0.2); cairo_line_to(cr, w * 0.84, h * 0.2); cairo_line_to(cr, w * 0.9, h * 0.8); cairo_line_to(cr, w * 0.1, h * 0.8);
    cairo_close_path(cr); setColor(cr, rgb(0x2b333c), 0.85); cairo_fill(cr);
}

void ovenButton(cairo_t* cr, const AssetEntry& e, int, int) {
    const std::string& n = e.name;
    double w = e.w, h = e.h;
    cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 2 * M_PI);
    ballFill(cr, n == "Oven_ButtonGreen.png" ? rgb(0x3fc95a) : rgb(0xff4d5e), 2.5);
}

void heatMeter(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    roundedRect(cr, 0, 0, w, h, w / 2);
    linearGradient(cr, 0, 0, 0, h, {{0, {1, 0.25, 0.2}}, {1, {1, 0.85, 0.2}}}); cairo_fill(cr);
}

void fan(cairo_t* cr, const AssetEntry& e, int, int) {
    const std::string& n = e.name;
    double w = e.w, h = e.h, lw = std::max(2.0, std::min(w, h) * 0.015);
    RGB steel = rgb(0xd5dde5);
    bool front = n == "Fan_Front.png";
    double r = w * 0.48;  // the wing sits at the centre + (0, 120)
    double wy = h / 2 - 120;
    if (!front) {
        roundedRect(cr, w * 0.42, wy, w * 0.16, h - wy - 30, 8); shadedFill(cr, steel, lw);
        ellipsePath(cr, w / 2, h - 24, w * 0.4, 18); shadedFill(cr, rgb(0x4fb3ff), lw);
        cairo_arc(cr, w / 2, wy, r, 0, 2 * M_PI); setColor(cr, rgb(0xbfe6ff), 0.5); cairo_fill(cr);
        return;
    }
    cairo_arc(cr, w / 2, wy, r - 3, 0, 2 * M_PI);
    setColor(cr, rgb(0x8a96a3)); cairo_set_line_width(cr, 6); cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, w / 2, wy); cairo_line_to(cr, w / 2 + r * std::cos(a), wy + r * std::sin(a));
    }
    cairo_set_line_width(cr, 2); cairo_stroke(cr);
    cairo_arc(cr, w / 2, wy, 14, 0, 2 * M_PI); ballFill(cr, rgb(0x4fb3ff), 2);
}

void fanWing(cairo_t* cr, const AssetEntry& e, int, int) {
    double w = e.w, h = e.h;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr); cairo_translate(cr, w / 2, h / 2); cairo_rotate(cr, i * 2 * M_PI / 3);
        ellipsePath(cr, 0, -h * 0.25, w * 0.14, h * 0.24); shadedFill(cr, rgb(0x4fb3ff), 2.5);
        cairo_restore(cr);
    }
}

void plate(cairo_t* cr, const AssetEntry& e, int, int) {
    const std::string& n = e.name;
    double w = e.w, h = e.h;
    softShadow(cr, w / 2, h * 0.62, w * 0.48, h * 0.36, 0.25);
    ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.4); shadedFill(cr, rgb(0xffffff), 2.5);
    ellipsePath(cr, w / 2, h / 2, w * 0.32, h * 0.24); setColor(cr, colorFromName(n), 0.35);
    cairo_set_line_width(cr, 3); cairo_stroke(cr);
}

const ArtRule kRules[] = {
    {"Eat_Stove.png", stove},
    {"Eat_Flame1.png", flame},
    {"Eat_Flame2.png", flame},
    {"Stove_Switch.png", stoveSwitch},
    {"Stove_Pan.png", pan},
    {"Stove_Panfront.png", pan},
    {"OvenBody.png", ovenBody},
    {"Oven_CloseDoor.png", ovenClosedDoor},
    {"Oven_OpenDoor.png", ovenOpenDoor},
    {"Oven_ButtonGreen.png", ovenButton},
    {"Oven_ButtonRed.png", ovenButton},
    filling("Oven_HeatMeter.png", heatMeter),  // a bar
    {"Fan.png", fan},
    {"Fan_Front.png", fan},
    {"Fan_Wing1.png", fanWing},
    {"Eat_Plate.png", plate},
    {"Send_Dish.png", plate},
    {"Sendwich_Dish.png", plate},
    {"Soup_Dish.png", plate},
    {"egg_Plt.png", plate},
    {"Souap_Water_Jug_Thumb.png", toolArt<Tool::Jug>},
    {"Souap_Water_Jag_Use.png", toolArt<Tool::Jug>},
    {"Soup_Slt_thumb.png", toolArt<Tool::Bottle>},
    {"Soup_Bpr_thumb.png", toolArt<Tool::Bottle>},
};

}  // namespace

std::span<const ArtRule> kitchenArt() { return kRules; }

}  // namespace gen

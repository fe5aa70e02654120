// Dress-up: the list pictures of every wearable (drawn as the puppy wears it) and the category icons.
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

const char* kWearStems[6] = {"Dress", "Cap", "Glass", "Belt", "Bowl", "Toy"};
// Proportions of the worn pictures, so a list picture shows the item as it is worn.
const double kWearAspect[6] = {340.0 / 260, 200.0 / 140, 260.0 / 90, 200.0 / 60, 180.0 / 90, 1.0};

// The category icons' simple stand-in for each kind of item.
void drawWearable(cairo_t* cr, int cat, int item, double w, double h) {
    RGB c = hsv((item * 67 + cat * 23) % 360, 0.65, 1.0);
    double cx = w / 2, cy = h / 2, lw = std::max(2.0, std::min(w, h) * 0.025);
    switch (cat) {
        case 0: {  // dress
            cairo_move_to(cr, cx - w * 0.18, h * 0.06);
            cairo_line_to(cr, cx + w * 0.18, h * 0.06);
            cairo_line_to(cr, cx + w * 0.22, h * 0.4);
            cairo_line_to(cr, cx + w * 0.47, h * 0.95);
            cairo_line_to(cr, cx - w * 0.47, h * 0.95);
            cairo_line_to(cr, cx - w * 0.22, h * 0.4);
            cairo_close_path(cr);
            shadedFill(cr, c, lw);
            roundedRect(cr, cx - w * 0.23, h * 0.36, w * 0.46, h * 0.08, h * 0.03);
            shadedFill(cr, lighten(c, 0.5), lw * 0.7);
            for (int i = 0; i < 7; ++i) {
                cairo_arc(cr, cx + (i - 3) * w * 0.11, h * 0.7 + (i % 2) * h * 0.08, std::min(w, h) * 0.03, 0, 2 * M_PI);
                setColor(cr, {1, 1, 1}, 0.85);
                cairo_fill(cr);
            }
            break;
        }
        case 1:  // cap
            cairo_move_to(cr, w * 0.12, h * 0.7);
            cairo_curve_to(cr, w * 0.12, h * 0.05, w * 0.88, h * 0.05, w * 0.88, h * 0.7);
            cairo_close_path(cr);
            shadedFill(cr, c, lw);
            ellipsePath(cr, w * 0.5, h * 0.74, w * 0.48, h * 0.12);
            shadedFill(cr, darken(c, 0.15), lw);
            cairo_arc(cr, w * 0.5, h * 0.14, std::min(w, h) * 0.07, 0, 2 * M_PI);
            ballFill(cr, lighten(c, 0.5), lw * 0.7);
            break;
        case 2:  // glasses
            for (int sd : {-1, 1}) {
                double r = std::min(w * 0.2, h * 0.42);
                if (item % 2) ellipsePath(cr, cx + sd * w * 0.24, cy, w * 0.2, h * 0.4);
                else roundedRect(cr, cx + sd * w * 0.24 - w * 0.2, cy - h * 0.38, w * 0.4, h * 0.76, r * 0.4);
                setColor(cr, lighten(hsv(200, 0.4, 1), 0.2), 0.7);
                cairo_fill_preserve(cr);
                setColor(cr, darken(c, 0.2));
                cairo_set_line_width(cr, lw * 2.2);
                cairo_stroke(cr);
            }
            setColor(cr, darken(c, 0.2));
            cairo_set_line_width(cr, lw * 2);
            cairo_move_to(cr, cx - w * 0.05, cy - h * 0.1);
            cairo_line_to(cr, cx + w * 0.05, cy - h * 0.1);
            cairo_stroke(cr);
            break;
        case 3:  // belt / collar
            roundedRect(cr, w * 0.03, h * 0.2, w * 0.94, h * 0.45, h * 0.2);
            shadedFill(cr, c, lw);
            for (int i = 0; i < 5; ++i) {
                cairo_arc(cr, w * (0.15 + 0.175 * i), h * 0.42, h * 0.06, 0, 2 * M_PI);
                ballFill(cr, rgb(0xfff3a0), lw * 0.5);
            }
            cairo_arc(cr, cx, h * 0.78, h * 0.18, 0, 2 * M_PI);
            ballFill(cr, rgb(0xffd23f), lw);
            break;
        case 4:  // bowl
            ellipsePath(cr, cx, h * 0.35, w * 0.42, h * 0.16);
            shadedFill(cr, rgb(0xb86b3a), lw);
            cairo_move_to(cr, w * 0.05, h * 0.36);
            cairo_curve_to(cr, w * 0.1, h * 1.0, w * 0.9, h * 1.0, w * 0.95, h * 0.36);
            cairo_curve_to(cr, w * 0.8, h * 0.58, w * 0.2, h * 0.58, w * 0.05, h * 0.36);
            cairo_close_path(cr);
            shadedFill(cr, c, lw);
            drawBone(cr, cx, h * 0.72, w * 0.3, h * 0.14, 0, rgb(0xffffff));
            break;
        default: {  // toy: one of the bonus game's toys
            AssetEntry t;
            t.name = "Collect_Obj" + std::to_string((item * 3) % 20 + 1) + ".png";
            t.kind = "png";
            t.w = static_cast<int>(w);
            t.h = static_cast<int>(h);
            drawMenuArt(cr, t);
            break;
        }
    }
}

// A list picture: the item as the puppy wears it, on a pale disc.
void drawDressItem(cairo_t* cr, int cat, int item, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.48, 0, 2 * M_PI);
    setColor(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
    double aspect = kWearAspect[cat];
    double bw = w * 0.8, bh = bw / aspect;
    if (bh > h * 0.8) { bh = h * 0.8; bw = bh * aspect; }
    AssetEntry worn;
    char name[64];
    std::snprintf(name, sizeof name, cat == 0 ? "Dog_%s_%d.png" : "Dog_%s%d.png", kWearStems[cat], item);
    worn.name = name;
    worn.kind = "png";
    worn.w = static_cast<int>(bw);
    worn.h = static_cast<int>(bh);
    cairo_save(cr);
    cairo_translate(cr, (w - bw) / 2, (h - bh) / 2);
    cairo_rectangle(cr, 0, 0, bw, bh);
    cairo_clip(cr);
    drawDogArt(cr, worn);
    cairo_restore(cr);
    cairo_new_path(cr);
}

template <int Cat>
void dressItem(cairo_t* cr, const AssetEntry& e, int a, int) { drawDressItem(cr, Cat, a, e.w, e.h); }

const ArtRule kRules[] = {
    {"DressItem_Dress%d.png", dressItem<0>},
    {"DressItem_Cap%d.png", dressItem<1>},
    {"DressItem_Glass%d.png", dressItem<2>},
    {"DressItem_Belt%d.png", dressItem<3>},
    {"DressItem_Bowl%d.png", dressItem<4>},
    {"DressItem_Toy%d.png", dressItem<5>},
    {"Dress_Icn_%d.png",
     [](cairo_t* cr, const AssetEntry& e, int a, int) {
         cairo_arc(cr, e.w / 2.0, e.h / 2.0, e.w / 2.0 - 2, 0, 2 * M_PI);
         ballFill(cr, rgb(0xffffff), 2);
         cairo_save(cr);
         double bw = e.w * 0.7, bh = std::min(e.h * 0.7, bw / kWearAspect[a - 1]);
         cairo_translate(cr, (e.w - bw) / 2, (e.h - bh) / 2);
         drawWearable(cr, a - 1, 1, bw, bh);
         cairo_restore(cr);
     },
     1, 6},
};

}  // namespace

std::span<const ArtRule> dressupArt() { return kRules; }

}  // namespace gen

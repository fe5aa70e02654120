// House: the furnishings of the house-and-garden scene, their thumbnails and the cleaning tools.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

void drawFurniture(cairo_t* cr, int k, double w, double h) {
    double lw = std::max(2.0, std::min(w, h) * 0.03), cx = w / 2;
    RGB wood = rgb(0xc98a5a);
    switch (k) {
        case 1:  // flower pot
            drawFlower(cr, cx, h * 0.3, std::min(w, h) * 0.22, rgb(0xff5fa2), rgb(0xffd23f));
            cairo_move_to(cr, w * 0.25, h * 0.55); cairo_line_to(cr, w * 0.75, h * 0.55); cairo_line_to(cr, w * 0.66, h * 0.95);
            cairo_line_to(cr, w * 0.34, h * 0.95); cairo_close_path(cr); shadedFill(cr, rgb(0xd9703a), lw);
            break;
        case 2:  // tree
            roundedRect(cr, cx - w * 0.08, h * 0.55, w * 0.16, h * 0.43, w * 0.04); shadedFill(cr, wood, lw);
            cloudPath(cr, cx, h * 0.32, w * 0.95, h * 0.55); shadedFillSilhouette(cr, rgb(0x5cc34a), rgb(0x2f7a25), lw);
            break;
        case 3: case 12:  // bunting
            setColor(cr, rgb(0x8a5a2b)); cairo_set_line_width(cr, lw);
            cairo_move_to(cr, 2, h * 0.15); cairo_curve_to(cr, w * 0.3, h * 0.4, w * 0.7, h * 0.4, w - 2, h * 0.15); cairo_stroke(cr);
            for (int i = 0; i < 6; ++i) {
                double x = w * (0.1 + 0.16 * i), y = h * (0.2 + 0.12 * std::sin((i + 0.5) / 6.0 * M_PI));
                cairo_move_to(cr, x - w * 0.06, y); cairo_line_to(cr, x + w * 0.06, y); cairo_line_to(cr, x, y + h * 0.45); cairo_close_path(cr);
                shadedFill(cr, hsv(i * 60 + k * 10, 0.65, 1), lw * 0.6);
            }
            break;
        case 4:  // bench
            roundedRect(cr, w * 0.05, h * 0.1, w * 0.9, h * 0.3, h * 0.08); shadedFill(cr, wood, lw);
            roundedRect(cr, w * 0.02, h * 0.45, w * 0.96, h * 0.2, h * 0.06); shadedFill(cr, wood, lw);
            for (double x : {0.12, 0.82}) { cairo_rectangle(cr, w * x, h * 0.62, w * 0.06, h * 0.35); shadedFill(cr, darken(wood, 0.2), lw); }
            break;
        case 5: case 6:  // chair
            roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.5, w * 0.1); shadedFill(cr, k == 5 ? rgb(0x4fb3ff) : rgb(0xff8a3d), lw);
            roundedRect(cr, w * 0.1, h * 0.5, w * 0.8, h * 0.18, w * 0.06); shadedFill(cr, k == 5 ? rgb(0x3d8bff) : rgb(0xe06a1f), lw);
            for (double x : {0.15, 0.77}) { cairo_rectangle(cr, w * x, h * 0.66, w * 0.08, h * 0.32); shadedFill(cr, wood, lw); }
            break;
        case 7:  // table
            ellipsePath(cr, cx, h * 0.25, w * 0.47, h * 0.18); shadedFill(cr, wood, lw);
            cairo_rectangle(cr, cx - w * 0.05, h * 0.35, w * 0.1, h * 0.5); shadedFill(cr, darken(wood, 0.15), lw);
            ellipsePath(cr, cx, h * 0.88, w * 0.25, h * 0.08); shadedFill(cr, darken(wood, 0.2), lw);
            break;
        case 8:  // sign
            roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.7, h * 0.15); shadedFill(cr, wood, lw);
            textCentered(cr, "Home", cx, h * 0.4, h * 0.38, {1, 1, 1}, darken(wood, 0.5), h * 0.03);
            break;
        case 9:  // rug
            ellipsePath(cr, cx, h / 2, w * 0.48, h * 0.44); shadedFill(cr, rgb(0xb56bff), lw);
            ellipsePath(cr, cx, h / 2, w * 0.36, h * 0.3); setColor(cr, {1, 1, 1}, 0.4); cairo_set_line_width(cr, lw * 2); cairo_stroke(cr);
            break;
        case 10:  // pet bed
            ellipsePath(cr, cx, h * 0.6, w * 0.48, h * 0.36); shadedFill(cr, rgb(0xe2566e), lw);
            ellipsePath(cr, cx, h * 0.55, w * 0.34, h * 0.2); shadedFill(cr, rgb(0xffd0da), lw);
            drawBone(cr, cx, h * 0.55, w * 0.3, h * 0.1, 0, rgb(0xffffff));
            break;
        case 11:  // toy chest
            roundedRect(cr, w * 0.05, h * 0.15, w * 0.9, h * 0.8, h * 0.1); shadedFill(cr, rgb(0x3fc95a), lw);
            cairo_rectangle(cr, w * 0.05, h * 0.35, w * 0.9, h * 0.06); setColor(cr, rgb(0x2a8a3a)); cairo_fill(cr);
            starPath(cr, cx, h * 0.65, h * 0.18, h * 0.08, 5); shadedFill(cr, rgb(0xffd23f), lw * 0.6);
            break;
        case 13:  // umbrella
            cairo_move_to(cr, w * 0.02, h * 0.5); cairo_curve_to(cr, w * 0.1, h * 0.0, w * 0.9, h * 0.0, w * 0.98, h * 0.5);
            cairo_close_path(cr); shadedFill(cr, rgb(0xff4d5e), lw);
            cairo_rectangle(cr, cx - w * 0.02, h * 0.5, w * 0.04, h * 0.48); shadedFill(cr, rgb(0xeeeeee), lw * 0.5);
            break;
        case 14: case 15:  // bird house
            cairo_rectangle(cr, cx - w * 0.03, h * 0.6, w * 0.06, h * 0.38); shadedFill(cr, wood, lw);
            roundedRect(cr, w * 0.2, h * 0.25, w * 0.6, h * 0.4, w * 0.05); shadedFill(cr, k == 14 ? rgb(0xffd23f) : rgb(0x4fb3ff), lw);
            cairo_move_to(cr, w * 0.1, h * 0.3); cairo_line_to(cr, cx, h * 0.05); cairo_line_to(cr, w * 0.9, h * 0.3); cairo_close_path(cr);
            shadedFill(cr, rgb(0xe0434f), lw);
            cairo_arc(cr, cx, h * 0.45, w * 0.08, 0, 2 * M_PI); setColor(cr, rgb(0x3a2414)); cairo_fill(cr);
            break;
        case 16:  // lamp post
            cairo_rectangle(cr, cx - w * 0.06, h * 0.3, w * 0.12, h * 0.66); shadedFill(cr, rgb(0x4a5a6a), lw);
            roundedRect(cr, w * 0.2, h * 0.05, w * 0.6, h * 0.28, w * 0.1); shadedFill(cr, rgb(0xfff3a0), lw);
            ellipsePath(cr, cx, h * 0.96, w * 0.3, h * 0.04); shadedFill(cr, rgb(0x4a5a6a), lw);
            break;
        case 17:  // plant
            for (int i = -2; i <= 2; ++i) drawLeaf(cr, cx + i * w * 0.12, h * (0.35 + std::abs(i) * 0.06), h * 0.35, -90 + i * 25, rgb(0x5cc34a));
            cairo_move_to(cr, w * 0.22, h * 0.62); cairo_line_to(cr, w * 0.78, h * 0.62); cairo_line_to(cr, w * 0.68, h * 0.98);
            cairo_line_to(cr, w * 0.32, h * 0.98); cairo_close_path(cr); shadedFill(cr, rgb(0x4fb3ff), lw);
            break;
        case 18:  // bowl
            cairo_move_to(cr, w * 0.05, h * 0.3); cairo_curve_to(cr, w * 0.1, h * 1.0, w * 0.9, h * 1.0, w * 0.95, h * 0.3);
            cairo_close_path(cr); shadedFill(cr, rgb(0xff4d5e), lw);
            ellipsePath(cr, cx, h * 0.3, w * 0.45, h * 0.14); shadedFill(cr, rgb(0xb86b3a), lw);
            break;
        default: break;
    }
}

const ArtRule kRules[] = {
    {"Home_Make_%d.png", [](cairo_t* cr, const AssetEntry& e, int a, int) { drawFurniture(cr, a, e.w, e.h); }, 1, 18},
    {"Home_Make_18_F.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         // The bowl's front rim, drawn over its food and water.
         cairo_move_to(cr, e.w * 0.05, e.h * 0.3);
         cairo_curve_to(cr, e.w * 0.1, e.h * 1.0, e.w * 0.9, e.h * 1.0, e.w * 0.95, e.h * 0.3);
         cairo_curve_to(cr, e.w * 0.8, e.h * 0.45, e.w * 0.2, e.h * 0.45, e.w * 0.05, e.h * 0.3);
         cairo_close_path(cr);
         shadedFill(cr, rgb(0xff4d5e), 2.5);
         drawBone(cr, e.w / 2.0, e.h * 0.66, e.w * 0.3, e.h * 0.16, 0, rgb(0xffffff));
     }},
    {"Home_MakeThumb_%d.png",
     [](cairo_t* cr, const AssetEntry& e, int a, int) {
         thumbCard(cr, e, rgb(0xfff1c2));
         cairo_save(cr);
         cairo_translate(cr, e.w * 0.12, e.h * 0.12);
         drawFurniture(cr, a, e.w * 0.76, e.h * 0.76);
         cairo_restore(cr);
     },
     1, 18},
    {"Make_Tool_1.png", toolArt<Tool::Broom>},
    {"Make_Tool_3.png", toolArt<Tool::Mop>},
    {"Make_Tool_2.png", toolArt<Tool::Dustpan>},
    {"Home_MakeThumb_19.png", toolArt<Tool::Can>},
    {"Home_Make_19.png", toolArt<Tool::Can>},
    {"Home_MakeThumb_20.png", toolArt<Tool::Bag>},
    {"Home_MakeThumb_21.png", toolArt<Tool::Jug>},
};

}  // namespace

std::span<const ArtRule> houseArt() { return kRules; }

}  // namespace gen

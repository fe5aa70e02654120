// Rescue: wounds and creams on the puppy, its nails at every stage, and the rescue tools.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

void drawWound(cairo_t* cr, double w, double h, bool cut) {
    if (cut) {
        ellipsePath(cr, w / 2, h / 2, w * 0.46, h * 0.34);
        setColor(cr, rgb(0xff8fa0), 0.75);
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.12, h * 0.55);
        cairo_curve_to(cr, w * 0.35, h * 0.35, w * 0.65, h * 0.65, w * 0.88, h * 0.45);
        setColor(cr, rgb(0xb3122e));
        cairo_set_line_width(cr, std::max(2.0, h * 0.12));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    ellipsePath(cr, w / 2, h / 2, w * 0.47, h * 0.42);
    radialGradient(cr, w / 2, h / 2, 1, w / 2, h / 2, w * 0.47,
                   {{0, {0.85, 0.15, 0.2}, 0.95},
                    {0.7, {0.95, 0.45, 0.5}, 0.8},
                    {1, {1, 0.6, 0.65}, 0}});
    cairo_fill(cr);
    setColor(cr, rgb(0x9a0f25), 0.7);
    cairo_set_line_width(cr, std::max(1.5, h * 0.05));
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w * (0.25 + 0.15 * i), h * 0.3);
        cairo_line_to(cr, w * (0.2 + 0.15 * i), h * 0.7);
    }
    cairo_stroke(cr);
}

// Nail layers. stage 1 nail bed, 2 overgrown tip, 3 the nail's dirt, 4 trimmed clean tip.
void drawNail(cairo_t* cr, double w, double h, int stage) {
    double lw = std::max(1.5, w * 0.05);
    switch (stage) {
        case 1:
            ellipsePath(cr, w / 2, h * 0.7, w * 0.38, h * 0.26);
            shadedFill(cr, rgb(0xffc4cf), lw);
            break;
        case 2:
            cairo_move_to(cr, w * 0.15, h * 0.65);
            cairo_curve_to(cr, w * 0.15, h * 0.2, w * 0.45, h * 0.02, w * 0.62, h * 0.02);
            cairo_curve_to(cr, w * 0.55, h * 0.25, w * 0.85, h * 0.4, w * 0.85, h * 0.65);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xe9e4da), lw);
            break;
        case 3:
            for (int i = 0; i < 3; ++i) {
                ellipsePath(cr, w * (0.35 + 0.15 * i), h * (0.45 + 0.1 * (i % 2)), w * 0.1, h * 0.06);
                setColor(cr, rgb(0x6b4a2a), 0.8);
                cairo_fill(cr);
            }
            break;
        default:
            cairo_move_to(cr, w * 0.18, h * 0.7);
            cairo_curve_to(cr, w * 0.18, h * 0.4, w * 0.82, h * 0.4, w * 0.82, h * 0.7);
            cairo_close_path(cr);
            shadedFill(cr, rgb(0xffffff), lw);
            break;
    }
}

const Tool kTools[12] = {Tool::Spray, Tool::Spray, Tool::Sponge, Tool::Tube, Tool::Towel, Tool::Roll,
                         Tool::Tissues, Tool::Thermometer, Tool::Bag, Tool::Bag, Tool::Jug, Tool::Scissors};
template <bool Thumb>
void rescueTool(cairo_t* cr, const AssetEntry& e, int k, int) { drawToolImage(cr, e, kTools[k], Thumb); }
// The nail tools: the clipper, then two files.
template <bool Thumb>
void nailTool(cairo_t* cr, const AssetEntry& e, int k, int) { drawToolImage(cr, e, k == 1 ? Tool::Clipper : Tool::File, Thumb); }
template <int Stage>
void nail(cairo_t* cr, const AssetEntry& e, int, int) { drawNail(cr, e.w, e.h, Stage); }
void nailStage(cairo_t* cr, const AssetEntry& e, int a, int) { drawNail(cr, e.w, e.h, a); }

const ArtRule kRules[] = {
    {"Back_Use_Nain%d.png", nailStage},
    {"Center_Use_Nain%d.png", nailStage},
    {"Front_Use_Nain%d.png", nailStage},
    {"Pop_nail_back.png", nail<1>},
    {"Pop_Full_Nail.png", nail<2>},
    {"Pop_Shape_Nail.png", nail<4>},
    {"Pop_Cut_Nail.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         drawNail(cr, e.w, e.h, 4);
         setColor(cr, rgb(0x9a9082));
         cairo_set_line_width(cr, 2);
         cairo_move_to(cr, e.w * 0.25, e.h * 0.52);
         for (int i = 1; i <= 6; ++i) cairo_line_to(cr, e.w * (0.25 + 0.083 * i), e.h * (i % 2 ? 0.47 : 0.53));
         cairo_stroke(cr);
     }},
    {"Pop_nail_skin.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         cairo_move_to(cr, e.w * 0.15, e.h * 0.75);
         cairo_curve_to(cr, e.w * 0.3, e.h * 0.62, e.w * 0.7, e.h * 0.62, e.w * 0.85, e.h * 0.75);
         cairo_curve_to(cr, e.w * 0.7, e.h * 0.7, e.w * 0.3, e.h * 0.7, e.w * 0.15, e.h * 0.75);
         cairo_close_path(cr);
         shadedFill(cr, rgb(0xf2d8c8), 2);
     }},
    {"Salon_Res_tool%d.png", rescueTool<true>, 1, 11},
    // The bandage (5) and the bowl (8) are not tools held in the hand.
    {"Salon_Res_Use_Tool%d.png", rescueTool<false>, 1, 4},
    {"Salon_Res_Use_Tool%d.png", rescueTool<false>, 6, 7},
    {"Salon_Res_Use_Tool%d.png", rescueTool<false>, 9, 11},
    {"Salon_Res_Use_Tool%d_2.png", rescueTool<false>, 1, 4},
    {"Salon_Res_Use_Tool%d_2.png", rescueTool<false>, 6, 7},
    {"Salon_Res_Use_Tool%d_2.png", rescueTool<false>, 9, 11},
    {"Nail_Thum_%d.png", nailTool<true>, 1, 3},
    {"Nail_Use_%d.png", nailTool<false>, 1, 3},
    {"Nail_Use_%d_2.png", nailTool<false>, 1, 3},
    {"SleepTool4.png", toolArt<Tool::Spray>},
    {"Ear_Drop_Thumb.png", toolArt<Tool::Bottle>},
    {"DogTailHair.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawFur(cr, e.w, e.h, rgb(0xd9c3a0), 1, hashName(e.name)); }},
    {"Dog_Scar.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawWound(cr, e.w, e.h, false); }},
    {"Dog_SkinCut.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawWound(cr, e.w, e.h, true); }},
    {"ResCream_Use.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBlob(cr, e.w, e.h, rgb(0xfdfcf5), 0.95); }},
};

}  // namespace

void drawBlob(cairo_t* cr, double w, double h, RGB c, double alpha) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w * 0.1, h * 0.6);
    cairo_curve_to(cr, w * 0.05, h * 0.15, w * 0.4, h * 0.05, w * 0.55, h * 0.2);
    cairo_curve_to(cr, w * 0.75, h * 0.05, w * 0.98, h * 0.3, w * 0.9, h * 0.6);
    cairo_curve_to(cr, w * 0.85, h * 0.95, w * 0.2, h * 0.95, w * 0.1, h * 0.6);
    cairo_close_path(cr);
    cairo_push_group(cr);
    shadedFill(cr, c, std::max(1.5, std::min(w, h) * 0.05));
    gloss(cr, w * 0.25, h * 0.15, w * 0.4, h * 0.25, 0.6);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

std::span<const ArtRule> rescueArt() { return kRules; }

}  // namespace gen

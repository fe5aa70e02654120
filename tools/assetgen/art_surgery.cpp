// Surgery: the examination tools, the swelling and the bandage rolls.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

namespace {

const Tool kTools[10] = {Tool::Meter, Tool::Meter, Tool::Stethoscope, Tool::Tweezers, Tool::Tube,
                         Tool::Roll, Tool::IcePack, Tool::Meter, Tool::Roll, Tool::Syringe};
template <bool Thumb>
void surgeryTool(cairo_t* cr, const AssetEntry& e, int k, int) { drawToolImage(cr, e, kTools[k], Thumb); }

// The X-ray machine (7) and the bandage (5) have their own pictures.
const ArtRule kRules[] = {
    {"Srgy_Thumb%d.png", surgeryTool<true>, 1, 6},
    {"Srgy_Thumb%d.png", surgeryTool<true>, 8, 9},
    {"Srgy_Tool%d.png", surgeryTool<false>, 1, 4},
    {"Srgy_Tool%d.png", surgeryTool<false>, 6, 6},
    {"Srgy_Tool%d.png", surgeryTool<false>, 8, 9},
    {"Srgy_Tool9_%d.png", toolArt<Tool::Syringe>},
    {"Head_Swelling.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         ellipsePath(cr, e.w / 2.0, e.h / 2.0, e.w * 0.46, e.h * 0.44);
         radialGradient(cr, e.w * 0.45, e.h * 0.4, 2, e.w / 2.0, e.h / 2.0, e.w * 0.46,
                        {{0, {1, 0.55, 0.55}, 0.95},
                         {0.75, {0.95, 0.3, 0.35}, 0.7},
                         {1, {0.95, 0.3, 0.35}, 0}});
         cairo_fill(cr);
     }},
    {"Srgy_Tool4_1.png", [](cairo_t* cr, const AssetEntry& e, int, int) { drawBlob(cr, e.w, e.h, rgb(0xfdfcf5), 0.95); }},
    {"Bandageroll%d.png",
     [](cairo_t* cr, const AssetEntry& e, int, int) {
         roundedRect(cr, 2, e.h * 0.2, e.w - 4, e.h * 0.6, e.h * 0.15);
         shadedFill(cr, rgb(0xfdfaf2), 2);
         setColor(cr, rgb(0xd8d0c0));
         cairo_set_line_width(cr, 1.5);
         for (double x = 10; x < e.w - 6; x += 10) { cairo_move_to(cr, x, e.h * 0.25); cairo_line_to(cr, x - 4, e.h * 0.75); }
         cairo_stroke(cr);
     }},
};

}  // namespace

std::span<const ArtRule> surgeryArt() { return kRules; }

}  // namespace gen

#pragma once
// The generic art, one file per activity: each file lists the names it draws as table rows,
// and drawGenericArt (art_generic.cpp) walks the activities' rows in order. Also the pieces
// more than one activity draws: the tools, the dream objects, the rooms, fur.
#include <cairo.h>
#include <climits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Gen.h"
#include "cairo_util.h"

namespace gen {

// One row: a name pattern and what draws it. The pattern is an exact name, or an sscanf
// pattern with one or two %d whose numbers reach draw as a and b; as with sscanf, a name that
// matches up to its last number matches ("Salon_Tool_3_2.png" matches "Salon_Tool_%d.png").
// The first number must lie in [lo, hi]. A picture is kept inside its canvas (drawn smaller
// about its centre when it would reach the edge) unless the row says it fills the canvas.
using ArtDraw = void (*)(cairo_t* cr, const AssetEntry& e, int a, int b);
struct ArtRule {
    const char* pattern;
    ArtDraw draw;
    int lo = INT_MIN, hi = INT_MAX;
    bool fills = false;
};
// A row whose picture fills its canvas (a background, a tile, a piece that joins the next one).
constexpr ArtRule filling(const char* pattern, ArtDraw draw) { return {pattern, draw, INT_MIN, INT_MAX, true}; }

// Each activity's rows (art_<activity>.cpp).
std::span<const ArtRule> dressupArt();
std::span<const ArtRule> houseArt();
std::span<const ArtRule> kitchenArt();
std::span<const ArtRule> gardenArt();
std::span<const ArtRule> rescueArt();
std::span<const ArtRule> salonArt();
std::span<const ArtRule> surgeryArt();
std::span<const ArtRule> dreamsArt();
std::span<const ArtRule> puzzleArt();
std::span<const ArtRule> colouringArt();
std::span<const ArtRule> bedtimeArt();
std::span<const ArtRule> screensArt();
std::span<const ArtRule> familyArt();

// Name helpers (art_generic.cpp).
bool has(const std::string& lower, const char* word);
std::string lowerOf(const std::string& s);
std::string stem(const std::string& name);  // the name without its extension

// The tools of every activity (art_tools.cpp): drawn upright filling the image, or as a
// tray thumbnail on a rounded card.
enum class Tool { Brush, Comb, Bottle, Tube, Shower, Dryer, Scissors, Trimmer, Sponge, Towel, Thermometer,
                  Bag, Jug, Syringe, Stethoscope, Tweezers, Meter, IcePack, Clipper, File, Broom, Mop,
                  Dustpan, Mower, Blower, Hammer, Tissues, Roll, Spray, Bow, Can };
void drawToolImage(cairo_t* cr, const AssetEntry& e, Tool tool, bool thumb);
// The rounded card of a tray thumbnail, in colour c.
void thumbCard(cairo_t* cr, const AssetEntry& e, RGB c);
// A row that draws one tool.
template <Tool T, bool Thumb = false>
void toolArt(cairo_t* cr, const AssetEntry& e, int, int) { drawToolImage(cr, e, T, Thumb); }

// Dream object k (1..5) in its dot table's own space (canvas units, y up), outline lw wide, and
// that table (art_dreams.cpp).
void drawDreamObject(cairo_t* cr, int k, double lw);
const std::vector<std::pair<double, double>>& dreamDots(int k);
// Dream object k (1..5) as a filled outline whose dot box maps onto (x, y, w, h).
void drawDreamShape(cairo_t* cr, int k, double x, double y, double w, double h, double lw,
                    double fillAlpha = 1.0);

// A themed room filling the image, for backgrounds (art_rooms.cpp).
void drawRoom(cairo_t* cr, const AssetEntry& e);

// A tuft of fur; style 0: trimmed (short, neat), 1: long and shaggy, 2: combed smooth (art_salon.cpp).
void drawFur(cairo_t* cr, double w, double h, RGB c, int style, uint32_t seed);

// A shiny blob of cream (art_rescue.cpp).
void drawBlob(cairo_t* cr, double w, double h, RGB c, double alpha);
// The colours puppy n (1..4) is drawn in, for pieces drawn to lie on it (art_dog.cpp): its fur,
// the light fur of its chest, its ears, its outline, its spots and its paws.
struct PuppyColours {
    RGB fur, light, ear, line, spot, paw;
    bool spotted = false;
};
PuppyColours puppyColours(int n);

}  // namespace gen

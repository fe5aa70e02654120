// The generic art for the later activities: a table of name patterns, one list of rows per
// activity (art_<activity>.cpp), then themed rooms for backgrounds and, for anything else,
// outlined, shaded "sticker" shapes with a small pictogram or the item's short name.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GenericArt.h"

namespace gen {

// Plain substring test, case-sensitive on both sides: callers pass a name already put through
// lowerOf and a lower-case word. A short word also hits inside a longer one, so "plt" or "fan"
// need not stand alone in the name.
bool has(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }

std::string lowerOf(const std::string& s) {
    std::string r = s;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

// Cuts at the last dot only, so "a.b.png" gives "a.b". With no dot, rfind returns npos and substr
// keeps the whole name.
std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

namespace {

// ---- generic stickers -------------------------------------------------------------------

// A short, readable label from a file name: "Srgy_Tool4_1.png" -> "Tool 4".
std::string shortLabel(const std::string& name) {
    std::string s = stem(name);
    std::string out;
    std::string word;
    std::vector<std::string> words;
    for (char c : s) {
        if (c == '_' || c == '-' || c == ' ') {
            // The empty check keeps doubled or leading separators from producing blank words.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it, so it is stored here.
    if (!word.empty()) words.push_back(word);
    // Drop scene prefixes that say nothing on the picture.
    static const char* prefixes[] = {"Srgy", "Salon", "Res", "Home", "Make", "Mak3", "Eat", "Soup", "Souap",
                                     "Soap", "Repair", "Repar", "Garden", "Dress", "Dog", "Sen", "Send", "Tith",
                                     "Teeth", "Pop", "Color", "Fountain", "Oven", "Stove", "Egg"};
    // Stops at one word, so a name that is nothing but a prefix still has a label. Each pass
    // removes one word from the front and starts the list again, so several prefixes in a row all
    // go. The comparison is with the whole word and its case: "Soap" is dropped, "SoapDish" stays.
    while (words.size() > 1) {
        bool dropped = false;
        for (auto* p : prefixes)
            if (words.front() == p) { words.erase(words.begin()); dropped = true; break; }
        if (!dropped) break;
    }
    for (size_t i = 0; i < words.size() && i < 2; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    // The joining space counts towards the 12: "Standing Grass" becomes "Standing Gra".
    if (out.size() > 12) out = out.substr(0, 12);
    return out;
}

enum class Pict { None, Leaf, Bone, Drop, Dirt, Flower, Paw, Star, Clock, Bowl, Egg, Bug, Thorn, Pipe, Plank,
                  Nail, Food, Cross, Heart, Ball, Flame, Fan, Button, Hand, Shadow, Water, Bandage };

// The first test that hits decides, so the order of the lines is part of the result and a new word
// must be placed with the earlier ones in mind. The name must come with its extension, since one
// shadow test looks for "_s.png".
Pict pictFor(const std::string& lower) {
    if (has(lower, "shadow") || has(lower, "_s.png") || has(lower, "_shadow")) return Pict::Shadow;
    if (has(lower, "leaf")) return Pict::Leaf;
    if (has(lower, "bone")) return Pict::Bone;
    if (has(lower, "lice") || has(lower, "germ")) return Pict::Bug;
    if (has(lower, "spike")) return Pict::Thorn;
    if (has(lower, "pipe")) return Pict::Pipe;
    if (has(lower, "fence")) return Pict::Plank;
    // Must come before the plain "nail" test below, which means a paw. "nailinplate.png" stops
    // here as a metal nail, and also never reaches the "plate" test for a bowl.
    if (has(lower, "nailin") || has(lower, "nailon")) return Pict::Nail;
    if (has(lower, "nain") || has(lower, "nail")) return Pict::Paw;
    if (has(lower, "dirt") || has(lower, "dust") || has(lower, "smok")) return Pict::Dirt;
    if (has(lower, "drop")) return Pict::Drop;
    if (has(lower, "water") || has(lower, "flow")) return Pict::Water;
    if (has(lower, "flower") || has(lower, "plant") || has(lower, "grass")) return Pict::Flower;
    if (has(lower, "clock")) return Pict::Clock;
    if (has(lower, "egg")) return Pict::Egg;
    if (has(lower, "bowl") || has(lower, "dish") || has(lower, "plate") || has(lower, "plt")) return Pict::Bowl;
    if (has(lower, "food") || has(lower, "pan_item") || has(lower, "soup_thumb") || has(lower, "send_use") ||
        has(lower, "sen_thumb"))
        return Pict::Food;
    if (has(lower, "flame")) return Pict::Flame;
    if (has(lower, "fan")) return Pict::Fan;
    if (has(lower, "button") || has(lower, "switch") || has(lower, "btn")) return Pict::Button;
    if (has(lower, "bandage") || has(lower, "tool5") || has(lower, "scar") || has(lower, "cut")) return Pict::Bandage;
    if (has(lower, "srgy") || has(lower, "swelling") || has(lower, "cream")) return Pict::Cross;
    if (has(lower, "toy")) return Pict::Ball;
    if (has(lower, "hand")) return Pict::Hand;
    return Pict::None;
}

// Draws centred on (cx, cy), with s as roughly half the size. Some kinds reach further: the pipe
// runs 1.2 s to the left and up, so s must leave room for that. Colours and scatter come from rnd,
// which drawSticker seeds from the file name.
void drawPict(cairo_t* cr, Pict p, double cx, double cy, double s, RGB base, Rand& rnd) {
    // Outlines scale with the pictogram but stop thinning at 1.5, which is reached when s falls to
    // 25.
    double lw = std::max(1.5, s * 0.06);
    switch (p) {
        case Pict::Leaf: drawLeaf(cr, cx, cy, s * 1.6, -30, hsv(90 + rnd.range(-40, 30), 0.7, 0.8)); break;
        case Pict::Bone: drawBone(cr, cx, cy, s * 1.7, s * 0.45, -20, rgb(0xfff4dc)); break;
        case Pict::Drop: drawDrop(cr, cx, cy + s * 0.2, s * 0.5, rgb(0x5ec8ff)); break;
        case Pict::Water:
            // The middle drop sits 0.3 s above the centre and the outer two 0.3 s below, since y
            // grows downwards.
            for (int i = 0; i < 3; ++i) drawDrop(cr, cx + (i - 1) * s * 0.55, cy + ((i % 2) ? -0.3 : 0.3) * s, s * 0.25, rgb(0x5ec8ff));
            break;
        case Pict::Dirt:
            for (int i = 0; i < 5; ++i) {
                // A blot's centre strays up to 0.5 s sideways and its radius is at most 0.4 s, so
                // nothing passes 0.9 s. In a 100 square drawSticker passes s = 45, which puts the
                // furthest edge 40.5 from the middle, inside the 50 available.
                ellipsePath(cr, cx + rnd.range(-0.5, 0.5) * s, cy + rnd.range(-0.4, 0.4) * s, s * rnd.range(0.2, 0.4), s * rnd.range(0.15, 0.3));
                setColor(cr, mix(rgb(0x7a5230), rgb(0x4a3a2a), rnd.uniform()), 0.85);
                cairo_fill(cr);
            }
            break;
        case Pict::Flower: drawFlower(cr, cx, cy, s * 0.8, hsv(rnd.range(0, 360), 0.6, 1), rgb(0xffd23f)); break;
        case Pict::Paw: drawPaw(cr, cx, cy, s * 0.8, lighten(base, 0.5)); break;
        case Pict::Star: starPath(cr, cx, cy, s, s * 0.45, 5); shadedFill(cr, rgb(0xffd23f), lw); break;
        case Pict::Heart: heartPath(cr, cx, cy, s * 1.6); shadedFill(cr, rgb(0xff5f7e), lw); break;
        case Pict::Clock:
            cairo_arc(cr, cx, cy, s, 0, 2 * M_PI); shadedFill(cr, rgb(0xffffff), lw);
            setColor(cr, {0.2, 0.2, 0.25}); cairo_set_line_width(cr, lw);
            cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx, cy - s * 0.7);
            cairo_move_to(cr, cx, cy); cairo_line_to(cr, cx + s * 0.5, cy); cairo_stroke(cr);
            break;
        case Pict::Bowl:
            cairo_move_to(cr, cx - s, cy - s * 0.2);
            cairo_curve_to(cr, cx - s, cy + s * 0.7, cx + s, cy + s * 0.7, cx + s, cy - s * 0.2);
            cairo_close_path(cr);
            shadedFill(cr, base, lw);
            ellipsePath(cr, cx, cy - s * 0.2, s, s * 0.22); shadedFill(cr, lighten(base, 0.4), lw);
            break;
        case Pict::Egg:
            ellipsePath(cr, cx, cy, s * 0.6, s * 0.8); ballFill(cr, rgb(0xfff6e6), lw);
            break;
        case Pict::Food:
            // The hue steps by 40 while the random part stays within 30, so the three pieces keep
            // to separate ranges: 20 to 50, 60 to 90 and 100 to 130.
            for (int i = 0; i < 3; ++i) { cairo_arc(cr, cx + (i - 1) * s * 0.5, cy + (i % 2) * s * 0.2, s * 0.38, 0, 2 * M_PI); ballFill(cr, hsv(20 + 40 * i + rnd.range(0, 30), 0.7, 0.95), lw); }
            break;
        case Pict::Bug:
            ellipsePath(cr, cx, cy, s * 0.5, s * 0.65); ballFill(cr, hsv(rnd.range(80, 140), 0.7, 0.7), lw);
            setColor(cr, {0.1, 0.1, 0.1}); cairo_set_line_width(cr, lw);
            for (int i = -1; i <= 1; ++i) { cairo_move_to(cr, cx - s * 0.5, cy + i * s * 0.3); cairo_line_to(cr, cx - s * 0.9, cy + i * s * 0.4); cairo_move_to(cr, cx + s * 0.5, cy + i * s * 0.3); cairo_line_to(cr, cx + s * 0.9, cy + i * s * 0.4); }
            cairo_stroke(cr);
            setColor(cr, {1, 1, 1}); cairo_arc(cr, cx - s * 0.2, cy - s * 0.35, s * 0.14, 0, 2 * M_PI); cairo_arc(cr, cx + s * 0.2, cy - s * 0.35, s * 0.14, 0, 2 * M_PI); cairo_fill(cr);
            setColor(cr, {0, 0, 0}); cairo_arc(cr, cx - s * 0.2, cy - s * 0.33, s * 0.07, 0, 2 * M_PI); cairo_arc(cr, cx + s * 0.2, cy - s * 0.33, s * 0.07, 0, 2 * M_PI); cairo_fill(cr);
            break;
        case Pict::Thorn:
            cairo_move_to(cr, cx - s, cy - s * 0.25); cairo_line_to(cr, cx + s, cy); cairo_line_to(cr, cx - s, cy + s * 0.25); cairo_close_path(cr);
            shadedFill(cr, rgb(0x8a5a2b), lw);
            break;
        case Pict::Pipe:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            // The same path is stroked twice, wide and dark, then narrower and light. The
            // difference leaves a dark rim of 0.06 s on each side, so the two widths have to
            // change together.
            setColor(cr, outlineOf(rgb(0x9aa7b5))); cairo_set_line_width(cr, s * 0.62);
            cairo_move_to(cr, cx - s * 1.2, cy); cairo_line_to(cr, cx, cy); cairo_line_to(cr, cx, cy - s * 1.2); cairo_stroke(cr);
            setColor(cr, rgb(0xb7c4d1)); cairo_set_line_width(cr, s * 0.5);
            cairo_move_to(cr, cx - s * 1.2, cy); cairo_line_to(cr, cx, cy); cairo_line_to(cr, cx, cy - s * 1.2); cairo_stroke(cr);
            break;
        case Pict::Button: cairo_arc(cr, cx, cy, s * 0.7, 0, 2 * M_PI); ballFill(cr, base, lw); break;
        case Pict::Cross:
            roundedRect(cr, cx - s * 0.25, cy - s * 0.75, s * 0.5, s * 1.5, s * 0.1);
            roundedRect(cr, cx - s * 0.75, cy - s * 0.25, s * 1.5, s * 0.5, s * 0.1);
            // Both bars are in one path. The winding rule fills the square where they overlap,
            // which even-odd would leave as a hole.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            shadedFill(cr, rgb(0xff4d5e), 0);
            break;
        case Pict::Bandage:
            // The turn must be undone by the restore below, because drawSticker may still write
            // the label on this context.
            cairo_save(cr); cairo_translate(cr, cx, cy); cairo_rotate(cr, -0.4);
            roundedRect(cr, -s, -s * 0.3, 2 * s, s * 0.6, s * 0.3); shadedFill(cr, rgb(0xf6d2b0), lw);
            roundedRect(cr, -s * 0.35, -s * 0.3, s * 0.7, s * 0.6, s * 0.1); shadedFill(cr, rgb(0xfff0e0), lw * 0.7);
            cairo_restore(cr);
            break;
        case Pict::Ball: drawBall(cr, cx, cy, s * 0.7, hsv(rnd.range(0, 360), 0.7, 1)); break;
        // Nail and Shadow do not get this far: drawSticker paints them itself and returns first.
        default: break;
    }
}

// Picks one of three forms: a soft shadow, a bare pictogram, or a coloured body carrying a
// pictogram, a label or both. Shape and colours derive from the name, so renaming a picture can
// change how it looks.
void drawSticker(cairo_t* cr, const AssetEntry& e) {
    const std::string lower = lowerOf(e.name);
    double w = e.w, h = e.h;
    RGB base = colorFromName(stem(e.name));
    Rand rnd(hashName(e.name));
    Pict pict = pictFor(lower);
    double lw = std::max(1.5, std::min(w, h) * 0.04);
    // The outline is centred on the path, so half of it falls outside. The inset keeps it in the
    // picture: at 100 by 100, lw is 4 and m is 5, leaving 3 clear.
    double m = lw + 1;
    double ar = w / h;
    if (pict == Pict::Shadow) {
        softShadow(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1, 0.45);
        return;
    }
    // Small flat things (dirt, drops, leaves, bugs...) are just the pictogram.
    bool bare = pict == Pict::Leaf || pict == Pict::Dirt || pict == Pict::Drop || pict == Pict::Bug ||
                pict == Pict::Thorn || pict == Pict::Bone || pict == Pict::Egg || pict == Pict::Water ||
                pict == Pict::Flower || pict == Pict::Nail;
    if (bare) {
        double s = std::min(w, h) * 0.45;
        // A thorn is 2 s long and 0.5 s high, so the short side alone would make it too small in a
        // wide picture. At 100 by 30, s is min(50, 36) = 36, for a thorn 72 by 18.
        if (pict == Pict::Thorn || pict == Pict::Bone) s = std::min(w * 0.5, h * 1.2);
        if (pict == Pict::Egg) s = std::min(w * 0.7, h * 0.55) ;
        // Overrides the size just set. At 80 by 240, s drops from 56 to 36 and the egg, 1.2 s by
        // 1.6 s, comes out about 43 by 58.
        if (pict == Pict::Egg && h > 2.5 * w) s = w * 0.45;  // tall drop area, egg in the middle
        if (pict == Pict::Nail) {
            roundedRect(cr, w * 0.35, h * 0.25, w * 0.3, h * 0.7, w * 0.1); shadedFill(cr, rgb(0xb0b8c0), 1.5);
            ellipsePath(cr, w / 2, h * 0.22, w * 0.45, h * 0.12); shadedFill(cr, rgb(0xd0d8e0), 1.5);
            return;
        }
        drawPict(cr, pict, w / 2, h / 2, s, base, rnd);
        return;
    }
    // Body shape by aspect ratio.
    if (ar > 2.5 || ar < 0.4) {
        // Long shapes get nearly round ends: at 300 by 100 the body is 90 high and the radius is
        // 45, exactly half.
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.45);
    } else if ((hashName(e.name) >> 3) % 3 == 0) {
        // The name's hash chooses between oval and rounded box, so the choice is fixed for a given
        // name. A hash of 24 shifts to 3 and gives an oval; 8 shifts to 1 and gives a box.
        ellipsePath(cr, w / 2, h / 2, w / 2 - m, h / 2 - m);
    } else {
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.22);
    }
    shadedFill(cr, base, lw);
    gloss(cr, w * 0.15, m + lw, w * 0.7, (h - 2 * m) * 0.35, 0.35);
    double s = std::min(w, h) * 0.3;
    if (pict != Pict::None) {
        drawPict(cr, pict, w / 2, h * 0.45, s, base, rnd);
        // Below 90 on the short side the pictogram stands alone, without a label.
        if (std::min(w, h) >= 90) {
            std::string label = shortLabel(e.name);
            double fs = fitTextSize(cr, label, w * 0.85, h * 0.16, 22);
            textCentered(cr, label, w / 2, h * 0.84, fs, {1, 1, 1}, outlineOf(base), std::max(1.0, fs * 0.12));
        }
    } else {
        // With no pictogram the label is the only thing on the body, so it is written at every
        // size, larger and in the middle.
        std::string label = shortLabel(e.name);
        double fs = fitTextSize(cr, label, w * 0.8, h * 0.45, 40);
        textCentered(cr, label, w / 2, h / 2, fs, {1, 1, 1}, outlineOf(base), std::max(1.0, fs * 0.12));
    }
}

// Activities in the order their rows are tried: a name two rows match goes to the first.
std::span<const ArtRule> (*const kActivities[])() = {dressupArt, houseArt, kitchenArt, gardenArt, rescueArt,
                                                      salonArt, surgeryArt, dreamsArt, puzzleArt, colouringArt,
                                                      bedtimeArt, screensArt, familyArt};

// Whether name matches the row's pattern; the numbers read go to a and b.
bool matches(const ArtRule& r, const std::string& name, int* a, int* b) {
    const char* first = std::strstr(r.pattern, "%d");
    // Without a number the pattern is compared as plain text, and the row's lo and hi play no
    // part.
    if (!first) return name == r.pattern;
    // Only text after the whole pattern is caught; a mismatch after the last number still counts.
    char tail = 0;
    // The added %c can only read something if text is left over, which raises sscanf's count by
    // one and makes the comparison below fail.
    const std::string fmt = std::string(r.pattern) + "%c";
    // Handles one or two numbers. A pattern with more conversions would make sscanf write through
    // arguments that are not passed.
    bool two = std::strstr(first + 2, "%d") != nullptr;
    bool hit = two ? std::sscanf(name.c_str(), fmt.c_str(), a, b, &tail) == 2
                   : std::sscanf(name.c_str(), fmt.c_str(), a, &tail) == 1;
    // Only the first number is held to the range; the second is handed on as read.
    // "Repair_Pipe7.png" reads 7 against a row for 1 to 6, misses, and so is left for the row that
    // spells out its name.
    return hit && *a >= r.lo && *a <= r.hi;
}

}  // namespace

// Tries the activities' rows first, then the room, then the sticker, and returns after the first
// that applies, so each entry is drawn by just one of them.
void drawGenericArt(cairo_t* cr, const AssetEntry& e) {
    for (auto activity : kActivities)
        for (const ArtRule& r : activity()) {
            // Reset for every row, because sscanf may store a number and the row still miss. A row
            // without a second number passes b as 0.
            int a = 0, b = 0;
            if (!matches(r, e.name, &a, &b)) continue;
            // A filling row draws straight onto the picture, keeping its own coordinates and
            // running to the edges. Other rows go through drawFitted and must draw on the context
            // it hands them.
            if (r.fills) return r.draw(cr, e, a, b);
            return drawFitted(cr, e.w, e.h, e.w / 2.0, e.h / 2.0, [&](cairo_t* c) { r.draw(c, e, a, b); });
        }
    // A jpg counts as a background at any size. Other kinds need both limits: 640 by 1136 gets a
    // room, while 1136 by 640 becomes a sticker.
    if (e.kind == "jpg" || (e.w >= 600 && e.h >= 1000)) return drawRoom(cr, e);
    drawFitted(cr, e.w, e.h, e.w / 2.0, e.h / 2.0, [&](cairo_t* c) { drawSticker(c, e); });
}

}  // namespace gen

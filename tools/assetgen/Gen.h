#pragma once
// The asset generator's shared pieces: manifest entries and the drawing entry points of each
// art module. An art function returns false when it does not draw that name.
#include <cairo.h>
#include <string>
#include <nlohmann/json.hpp>

namespace gen {

struct AssetEntry {
    std::string name;       // file name as the game loads it
    std::string kind;       // "png", "jpg", "mp3", "plist", "ttf"
    int w = 0, h = 0;       // images: size in canvas units (= pixels)
    nlohmann::json extra;   // anything else the manifest says of it
    // A background that draws its own bleed ("bleed": "drawn"): the art is drawn with the canvas
    // at the origin and may draw this far past each side of it.
    int bleedX = 0, bleedY = 0;
};

// Image art modules. The surface is e.w x e.h, cleared to transparent.
bool drawDogArt(cairo_t* cr, const AssetEntry& e);     // puppy parts (art_dog.cpp)
bool drawTeethArt(cairo_t* cr, const AssetEntry& e);   // teeth cleaning (art_teeth.cpp)
bool drawMenuArt(cairo_t* cr, const AssetEntry& e);    // menus, kit, popup, bonus (art_menus.cpp)
bool drawDialogArt(cairo_t* cr, const AssetEntry& e);  // the quit and leave dialog (art_dialog.cpp)
void drawGenericArt(cairo_t* cr, const AssetEntry& e); // rounded outlined shape with a pictogram

// Maps figure coordinates (y up) onto this image placed at (px, py) with anchor (ax, ay) and
// scale s, as the scene places the sprite (art_dog.cpp). It composes with the current matrix,
// so a caller may first move the image, as a list picture does.
void partSpace(cairo_t* cr, const AssetEntry& e, double px, double py, double ax, double ay, double s = 1);

// The selected puppy's head as the standing figure shows it (art_dog.cpp): the face's centre at
// (cx, cy) in image pixels, `scale` pixels per figure unit (the head is about 720 units across);
// happy: the mouth open, eyes and brows raised.
void drawPuppyHead(cairo_t* cr, int puppy, double cx, double cy, double scale, bool happy = false);

// Sounds, particle files and fonts (audio.cpp, particles.cpp, fonts.cpp).
bool generateSound(const AssetEntry& e, const std::string& outPath);
// Writes the plist and any texture PNG it names into outDir; returns the texture names written.
bool generateParticle(const AssetEntry& e, const std::string& outDir,
                      std::vector<std::string>* texturesWritten);
bool generateFont(const AssetEntry& e, const std::string& outPath);

}  // namespace gen

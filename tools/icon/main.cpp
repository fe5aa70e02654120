// Draws the desktop icon in every size the icon theme asks for, and once as SVG: a warm rounded
// tile with the first puppy's head, drawn by the same art code as the game's own pictures (so
// the scalable icon is vectors, not a picture inside an SVG).
//   pc_icon OUTDIR   ->  OUTDIR/hicolor/NxN/apps/puppycare.png, OUTDIR/hicolor/scalable/apps/puppycare.svg
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Gen.h"

namespace fs = std::filesystem;

namespace {

// In a 256 x 256 space, whatever the size drawn.
void drawIcon(cairo_t* cr) {
    const double n = 256, r = 44, m = 8;
    cairo_new_sub_path(cr);
    cairo_arc(cr, n - m - r, m + r, r, -1.5708, 0);
    cairo_arc(cr, n - m - r, n - m - r, r, 0, 1.5708);
    cairo_arc(cr, m + r, n - m - r, r, 1.5708, 3.1416);
    cairo_arc(cr, m + r, m + r, r, 3.1416, 4.7124);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.87, 0.68);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.85, 0.55, 0.2);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The first puppy's head as the levels show it, happy, filling the tile inside its border
    // (the scale the level screen's puppy button uses for its width).
    const double face = 212;
    gen::drawPuppyHead(cr, 1, n / 2, n * 0.54, face * 0.00131, true);
}

bool writePng(const fs::path& file, int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, size / 256.0, size / 256.0);
    drawIcon(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool writeSvg(const fs::path& file) {
    cairo_surface_t* s = cairo_svg_surface_create(file.c_str(), 256, 256);
    cairo_t* cr = cairo_create(s);
    drawIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pc_icon OUTDIR\n");
        return 2;
    }
    const fs::path theme = fs::path(argv[1]) / "hicolor";
    std::error_code ec;
    // 192 too: the size a phone's home screen and the browser's install prompt look for.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 192, 256, 512}) {
        const fs::path dir = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(dir, ec);
        if (!writePng(dir / "puppycare.png", size)) {
            std::fprintf(stderr, "pc_icon: cannot write %s\n", (dir / "puppycare.png").c_str());
            return 1;
        }
    }
    const fs::path dir = theme / "scalable" / "apps";
    fs::create_directories(dir, ec);
    if (!writeSvg(dir / "puppycare.svg")) {
        std::fprintf(stderr, "pc_icon: cannot write %s\n", (dir / "puppycare.svg").c_str());
        return 1;
    }
    return 0;
}

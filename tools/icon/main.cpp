// Draws the desktop icon (256 x 256 PNG) from the first puppy's picture among the assets.
#include <cairo.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pc_icon Char_Thumb_1.png OUT.png\n");
        return 2;
    }
    cairo_surface_t* thumb = cairo_image_surface_create_from_png(argv[1]);
    if (cairo_surface_status(thumb) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "pc_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const int n = 256;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
    cairo_t* cr = cairo_create(out);
    // A warm rounded tile, then the puppy's face from the card, without the card's name plate.
    const double r = 44, m = 8;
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
    const double cx = 145, cy = 180, half = 135;   // the face on the 290 x 380 card
    const double s = (n - 2 * m - 16) / (2 * half);
    cairo_translate(cr, n / 2.0, n / 2.0 + 6);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, thumb, -cx, -cy);
    cairo_rectangle(cr, -122, -half + 20, 244, 2 * half - 40);   // inside the card's border
    cairo_fill(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(out, argv[2]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    cairo_surface_destroy(thumb);
    if (!ok) std::fprintf(stderr, "pc_icon: cannot write %s\n", argv[2]);
    return ok ? 0 : 1;
}

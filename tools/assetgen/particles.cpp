// Particle descriptions (the common plist format of 2D engines) and their textures.
// Each plist gets its own texture "particle_<plist name>.png", so parallel jobs never write
// the same file. Textures are drawn white (or near white) so the plist colours tint them.
#include "Gen.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "cairo_util.h"

namespace gen {
namespace {

// Turns a named particle effect into two files, a plist of emitter settings and the PNG texture it
// refers to. generateParticle looks the name up in a table of recipes, takes a sparkle when there
// is none, and gets an Emitter that carries everything the later steps need. The texture is
// painted with cairo and saved first, then the same Emitter is written out as XML with the
// texture's file name in it. The only state shared between calls is the constant recipe table.
// Angles are in degrees with 90 pointing up, and negative gravity pulls down.
constexpr double kPi = 3.14159265358979323846;

// Picks the shape drawTexture paints. A new value needs its own case there, because the switch has
// no default and the image would otherwise stay fully transparent.
enum class Tex { Dot, Sparkle, Star, Droplet, Hair, Confetti, Smoke, Kibble, Chunk };

// The emitter releases maxParticles / particleLifespan particles a second, so a short burst
// needs a larger maxParticles than it ever shows at once.
struct Emitter {
    // These defaults matter to the recipes, which set only what differs from them. A recipe that
    // leaves out a field gets the value here, so changing a default changes those effects too.
    Tex tex = Tex::Dot;
    int texSize = 64;
    // Example for the rate above: bl.plist has 150 particles and a life of 1.0, so it releases 150
    // a second. Over its 0.35 second duration that makes about 52 stars, far below the limit of
    // 150.
    int maxParticles = 50;
    double duration = -1;   // -1: runs until the scene stops it
    int emitterType = 0;    // 0 gravity, 1 radius
    double life = 1, lifeVar = 0;
    // The variance is spread to both sides of the base value, so an angleVar of 180 covers the
    // full circle whatever the angle is. That is why some recipes leave angle at 90 and set only
    // angleVar.
    double angle = 90, angleVar = 0;
    double speed = 0, speedVar = 0;
    double gx = 0, gy = 0;
    double posVarX = 0, posVarY = 0;
    double radial = 0, radialVar = 0, tangential = 0, tangentialVar = 0;
    double sc[4] = {1, 1, 1, 1}, scVar[4] = {0, 0, 0, 0};
    // The default end colour is white with alpha 0, so a particle fades out over its life unless
    // the recipe sets another end colour.
    double fc[4] = {1, 1, 1, 0}, fcVar[4] = {0, 0, 0, 0};
    double startSize = 20, startSizeVar = 0, finishSize = 5, finishSizeVar = 0;
    double rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
    // These belong to emitterType 1. Type 0 moves its particles by speed, gravity and the two
    // accelerations instead.
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotPerSec = 0, rotPerSecVar = 0;
    // Additive light brightens what lies behind it, which suits sparkles and water. Opaque things
    // such as fur, kibble or dirt need false, or their brown would shine instead of covering the
    // background.
    bool additive = true;
};

// Fills four doubles in the order red, green, blue, alpha, so c must point to an array of at least
// four. plistXml reads the arrays back in the same order.
void color(double* c, double r, double g, double b, double a) { c[0] = r; c[1] = g; c[2] = b; c[3] = a; }

// What each effect looks like, by the name the game loads it with.
const std::map<std::string, std::function<Emitter()>>& recipes() {
    // Built once, on the first call, and kept until the program ends; C++ makes this
    // initialisation safe when several threads arrive together. The values are functions, so each
    // lookup makes a fresh Emitter that the caller may change without touching the table. Keys are
    // matched exactly, including case and the ".plist" ending.
    static const std::map<std::string, std::function<Emitter()>> m = {
        {"Ring_Hint.plist", [] {   // a pulsing, turning ring around the target
             // Type 1 places particles by angle and radius around the centre. An angle of 0 with
             // variance 180 spreads them over the whole ring.
             Emitter e; e.tex = Tex::Dot; e.emitterType = 1; e.maxParticles = 48; e.duration = -1;
             e.life = 0.9; e.lifeVar = 0.1; e.angle = 0; e.angleVar = 180;
             // Each particle moves inward from a radius of about 58 to 42 while it turns. At 140
             // degrees a second and a life of 0.9 seconds it covers about 126 degrees before it
             // dies.
             e.maxRadius = 58; e.maxRadiusVar = 2; e.minRadius = 42; e.rotPerSec = 140; e.rotPerSecVar = 10;
             color(e.sc, 1, 1, 1, 1); color(e.fc, 1, 1, 1, 0.1);
             e.startSize = 18; e.startSizeVar = 4; e.finishSize = 8; return e; }},
        {"bl.plist", [] {   // praise burst of coloured stars
             Emitter e; e.tex = Tex::Star; e.maxParticles = 150; e.duration = 0.35;
             e.life = 1.0; e.lifeVar = 0.3; e.angle = 90; e.angleVar = 180; e.speed = 220; e.speedVar = 80;
             e.gy = -180; e.posVarX = 10; e.posVarY = 10;
             color(e.sc, 1, 0.85, 0.4, 1); color(e.scVar, 0.4, 0.4, 0.5, 0);
             color(e.fc, 1, 1, 1, 0); e.startSize = 34; e.startSizeVar = 12; e.finishSize = 8;
             e.rotStartVar = 180; e.rotEnd = 360; e.rotEndVar = 180; return e; }},
        {"Tith_Done.plist", [] {   // a clean tooth twinkles
             // 48 particles over a life of 0.7 seconds gives about 69 a second, so the 0.3 second
             // burst shows roughly 20 sparkles.
             Emitter e; e.tex = Tex::Sparkle; e.maxParticles = 48; e.duration = 0.3;
             e.life = 0.7; e.lifeVar = 0.2; e.angleVar = 180; e.speed = 90; e.speedVar = 40;
             e.posVarX = 15; e.posVarY = 15;
             color(e.sc, 1, 1, 0.85, 1); color(e.scVar, 0, 0, 0.15, 0); color(e.fc, 1, 1, 1, 0);
             e.startSize = 30; e.startSizeVar = 10; e.finishSize = 4; e.rotEnd = 180; e.rotEndVar = 90; return e; }},
        {"Done_Screen.plist", [] {   // confetti over the completion popup
             Emitter e; e.tex = Tex::Confetti; e.maxParticles = 360; e.duration = 0.9; e.additive = false;
             // The fan runs from 15 to 165 degrees, so no piece starts downwards. At 420 upwards
             // against a gravity of 380, a piece launched straight up turns after about 1.1
             // seconds and spends the rest of its 2.6 seconds falling.
             e.life = 2.6; e.lifeVar = 0.6; e.angle = 90; e.angleVar = 75; e.speed = 420; e.speedVar = 160;
             e.gy = -380; e.posVarX = 60; e.posVarY = 20;
             // A base of 0.6 with a variance of 0.4 lets each channel fall anywhere from 0.2 to
             // 1.0, which gives mixed colours without leaving the valid range. A larger base or
             // variance would go past 1.
             color(e.sc, 0.6, 0.6, 0.6, 1); color(e.scVar, 0.4, 0.4, 0.4, 0); color(e.fc, 0.6, 0.6, 0.6, 0.9);
             color(e.fcVar, 0.4, 0.4, 0.4, 0);
             e.startSize = 26; e.startSizeVar = 8; e.finishSize = 22; e.finishSizeVar = 6;
             e.rotStartVar = 180; e.rotEnd = 720; e.rotEndVar = 360; return e; }},
        {"Teeth_spry.plist", [] {   // minty mist from the spray bottle
             Emitter e; e.tex = Tex::Dot; e.maxParticles = 55; e.duration = 0.3;
             e.life = 0.55; e.lifeVar = 0.15; e.angle = 180; e.angleVar = 18; e.speed = 230; e.speedVar = 60;
             color(e.sc, 0.75, 1, 0.95, 0.8); color(e.fc, 0.9, 1, 1, 0);
             // The particles grow from 14 to 40 while their alpha drops to 0, so the spray appears
             // to thin out as it spreads.
             e.startSize = 14; e.startSizeVar = 5; e.finishSize = 40; e.finishSizeVar = 10; return e; }},
        {"Tith_Blk_Dirt.plist", [] {   // scraped-off bits of tartar
             Emitter e; e.tex = Tex::Chunk; e.texSize = 32; e.maxParticles = 30; e.duration = 0.2; e.additive = false;
             e.life = 0.6; e.lifeVar = 0.15; e.angle = 90; e.angleVar = 70; e.speed = 110; e.speedVar = 40;
             e.gy = -420; e.posVarX = 8; e.posVarY = 8;
             color(e.sc, 0.35, 0.28, 0.2, 1); color(e.scVar, 0.08, 0.06, 0.05, 0); color(e.fc, 0.3, 0.24, 0.18, 0);
             e.startSize = 10; e.startSizeVar = 4; e.finishSize = 6; e.rotStartVar = 180; e.rotEndVar = 360; return e; }},
        {"Teeth_Water_Spry.plist", [] {   // water jet from the syringe
             Emitter e; e.tex = Tex::Droplet; e.texSize = 32; e.maxParticles = 70; e.duration = -1;
             e.life = 0.5; e.lifeVar = 0.1; e.angle = 90; e.angleVar = 8; e.speed = 260; e.speedVar = 50;
             // A drop shot upwards at 260 is slowed by 450 a second and would turn after about
             // 0.58 seconds. With a life of 0.5 seconds a typical drop is gone just before it
             // falls back.
             e.gy = -450; e.posVarX = 3;
             color(e.sc, 0.6, 0.85, 1, 0.95); color(e.fc, 0.8, 0.95, 1, 0.2);
             e.startSize = 12; e.startSizeVar = 4; e.finishSize = 8; return e; }},
        {"Salon_Brush.plist", [] {   // glittering foam where the brush works
             Emitter e; e.tex = Tex::Sparkle; e.maxParticles = 30; e.duration = -1;
             e.life = 0.6; e.lifeVar = 0.2; e.angle = 90; e.angleVar = 180; e.speed = 50; e.speedVar = 25;
             e.posVarX = 25; e.posVarY = 10;
             color(e.sc, 1, 1, 1, 1); color(e.scVar, 0, 0.1, 0.1, 0); color(e.fc, 0.8, 0.9, 1, 0);
             e.startSize = 22; e.startSizeVar = 8; e.finishSize = 6; e.rotEnd = 180; return e; }},
        {"shower.plist", [] {   // shower rain falling from the head
             Emitter e; e.tex = Tex::Droplet; e.texSize = 32; e.maxParticles = 90; e.duration = -1;
             // The direction is 270 because the drops start downwards, and gravity then speeds
             // them up. No rotation is set, so the pointed end of the texture stays on top,
             // trailing the fall.
             e.life = 0.7; e.lifeVar = 0.15; e.angle = 270; e.angleVar = 12; e.speed = 280; e.speedVar = 60;
             e.gy = -500; e.posVarX = 28; e.posVarY = 4;
             color(e.sc, 0.65, 0.88, 1, 0.9); color(e.fc, 0.85, 0.95, 1, 0.15);
             e.startSize = 13; e.startSizeVar = 4; e.finishSize = 10; return e; }},
        {"Dryer.plist", [] {   // warm air puffs from the nozzle
             Emitter e; e.tex = Tex::Smoke; e.maxParticles = 40; e.duration = -1;
             e.life = 0.6; e.lifeVar = 0.15; e.angle = 180; e.angleVar = 15; e.speed = 260; e.speedVar = 60;
             e.posVarY = 8;
             color(e.sc, 1, 0.95, 0.85, 0.35); color(e.fc, 1, 1, 1, 0);
             e.startSize = 16; e.startSizeVar = 4; e.finishSize = 60; e.finishSizeVar = 15; return e; }},
        {"FoodFllow.plist", [] {   // kibble pouring from the bag
             Emitter e; e.tex = Tex::Kibble; e.texSize = 32; e.maxParticles = 60; e.duration = -1; e.additive = false;
             e.life = 0.7; e.lifeVar = 0.1; e.angle = 270; e.angleVar = 8; e.speed = 120; e.speedVar = 30;
             e.gy = -600; e.posVarX = 10;
             // The end alpha is 1, unlike the default, so the pieces stay solid until they
             // disappear instead of fading in mid-air.
             color(e.sc, 0.72, 0.45, 0.22, 1); color(e.scVar, 0.08, 0.06, 0.04, 0); color(e.fc, 0.65, 0.4, 0.2, 1);
             // Start and end rotation vary independently around 0, so pieces tumble by different
             // amounts and in both directions.
             e.startSize = 16; e.startSizeVar = 4; e.finishSize = 16; e.rotStartVar = 180; e.rotEndVar = 180; return e; }},
        {"jug_water.plist", [] {   // water poured from the jug
             Emitter e; e.tex = Tex::Droplet; e.texSize = 32; e.maxParticles = 80; e.duration = -1;
             e.life = 0.6; e.lifeVar = 0.1; e.angle = 270; e.angleVar = 6; e.speed = 140; e.speedVar = 30;
             e.gy = -650; e.posVarX = 6;
             color(e.sc, 0.55, 0.8, 1, 0.95); color(e.fc, 0.75, 0.9, 1, 0.4);
             e.startSize = 16; e.startSizeVar = 5; e.finishSize = 12; return e; }},
        {"Dog_Cut.plist", [] {   // snipped tufts of fur drift down
             Emitter e; e.tex = Tex::Hair; e.maxParticles = 48; e.duration = 0.3; e.additive = false;
             e.life = 1.2; e.lifeVar = 0.3; e.angle = 270; e.angleVar = 60; e.speed = 70; e.speedVar = 30;
             e.gy = -260; e.posVarX = 12; e.posVarY = 6;
             color(e.sc, 0.8, 0.62, 0.4, 1); color(e.scVar, 0.1, 0.08, 0.06, 0); color(e.fc, 0.8, 0.62, 0.4, 0);
             e.startSize = 28; e.startSizeVar = 8; e.finishSize = 24; e.rotStartVar = 180; e.rotEnd = 90; e.rotEndVar = 180;
             return e; }},
        {"sleep_spry2.plist", [] {   // the spray leaving the nozzle
             Emitter e; e.tex = Tex::Dot; e.maxParticles = 60; e.duration = 0.3;
             e.life = 0.5; e.lifeVar = 0.15; e.angle = 180; e.angleVar = 20; e.speed = 260; e.speedVar = 70;
             color(e.sc, 0.85, 0.8, 1, 0.8); color(e.fc, 1, 1, 1, 0);
             e.startSize = 12; e.startSizeVar = 4; e.finishSize = 36; e.finishSizeVar = 10; return e; }},
        {"sleep_spry3.plist", [] {   // a soft cloud where the spray lands
             Emitter e; e.tex = Tex::Smoke; e.maxParticles = 75; e.duration = 0.4;
             e.life = 1.2; e.lifeVar = 0.3; e.angle = 90; e.angleVar = 180; e.speed = 50; e.speedVar = 25;
             e.posVarX = 10; e.posVarY = 10;
             color(e.sc, 0.9, 0.85, 1, 0.6); color(e.fc, 1, 1, 1, 0);
             e.startSize = 36; e.startSizeVar = 10; e.finishSize = 90; e.finishSizeVar = 20; return e; }},
        {"Grd_water.plist", [] {   // watering-can shower, down to the left onto the house's plant
             Emitter e; e.tex = Tex::Droplet; e.texSize = 32; e.maxParticles = 80; e.duration = -1;
             // 215 degrees lies between left (180) and straight down (270), which gives the
             // slanted stream; gravity bends it further down.
             e.life = 0.7; e.lifeVar = 0.15; e.angle = 215; e.angleVar = 12; e.speed = 240; e.speedVar = 40;
             e.gy = -450; e.posVarX = 14; e.posVarY = 4;
             color(e.sc, 0.6, 0.85, 1, 0.9); color(e.fc, 0.8, 0.95, 1, 0.2);
             e.startSize = 13; e.startSizeVar = 4; e.finishSize = 9; return e; }},
        {"Dog_food.plist", [] {   // kibble tumbling into the bowl
             // About 67 pieces a second for 1.5 seconds pours roughly 100 in total, while no more
             // than 40 exist at once.
             Emitter e; e.tex = Tex::Kibble; e.texSize = 32; e.maxParticles = 40; e.duration = 1.5; e.additive = false;
             e.life = 0.6; e.lifeVar = 0.1; e.angle = 270; e.angleVar = 10; e.speed = 100; e.speedVar = 30;
             e.gy = -600; e.posVarX = 14;
             color(e.sc, 0.7, 0.42, 0.2, 1); color(e.scVar, 0.08, 0.06, 0.04, 0); color(e.fc, 0.65, 0.4, 0.2, 1);
             e.startSize = 16; e.startSizeVar = 4; e.finishSize = 16; e.rotStartVar = 180; e.rotEndVar = 180; return e; }},
        {"Soup_Smok.plist", [] {   // steam rising from a hot dish
             Emitter e; e.tex = Tex::Smoke; e.maxParticles = 30; e.duration = -1; e.additive = false;
             e.life = 2.0; e.lifeVar = 0.4; e.angle = 90; e.angleVar = 12; e.speed = 45; e.speedVar = 15;
             // The small sideways gravity makes the steam lean: over a life of 2 seconds it drifts
             // about 12 units to the right while rising about 90.
             e.gx = 6; e.posVarX = 30; e.posVarY = 4;
             color(e.sc, 1, 1, 1, 0.45); color(e.fc, 1, 1, 1, 0);
             e.startSize = 30; e.startSizeVar = 8; e.finishSize = 95; e.finishSizeVar = 20;
             e.rotStartVar = 180; e.rotEndVar = 90; return e; }},
        {"star_tails.plist", [] {   // a trail of stars behind the moving emitter
             Emitter e; e.tex = Tex::Star; e.maxParticles = 50; e.duration = 0.8;
             // The stars move only about 15 units in their life, so they stay close to where they
             // were released.
             e.life = 0.6; e.lifeVar = 0.2; e.angle = 90; e.angleVar = 180; e.speed = 25; e.speedVar = 15;
             e.posVarX = 6; e.posVarY = 6;
             color(e.sc, 1, 0.9, 0.4, 1); color(e.scVar, 0.2, 0.3, 0.5, 0); color(e.fc, 1, 1, 1, 0);
             e.startSize = 26; e.startSizeVar = 8; e.finishSize = 4; e.rotEnd = 270; e.rotEndVar = 90; return e; }},
    };
    // The same map is returned on each call, which is what lets generateParticle compare iterators
    // taken from separate calls.
    return m;
}

// Plain soft sparkle for a name without a recipe of its own.
Emitter fallback() {
    // The angle stays at its default and the variance of 180 sends the sparkles in all directions.
    // Colours fade to transparent white as in most bursts.
    Emitter e; e.tex = Tex::Sparkle; e.maxParticles = 30; e.duration = 0.5;
    e.life = 0.8; e.angleVar = 180; e.speed = 100; e.speedVar = 40;
    color(e.sc, 1, 1, 0.8, 1); color(e.fc, 1, 1, 1, 0); e.startSize = 24; e.finishSize = 4;
    return e;
}

// ---------------------------------------------------------------------------------------
// Textures

void softDot(cairo_t* cr, double c, double r, double a0, double a1 = 0) {
    radialGradient(cr, c, c, 0, c, c, r,
                   {{0, {1, 1, 1}, a0},
                    {0.45, {1, 1, 1}, a0 * 0.55},
                    {1, {1, 1, 1}, a1}});
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// Draws shape t to fill an n by n image, with c as both centre and half width. Cairo's y axis
// points down, so small y values are the top of the picture.
void drawTexture(cairo_t* cr, Tex t, int n) {
    // Pen widths and the strand offsets are given for a 64 pixel texture and scaled by s. At n =
    // 32, s is 0.5 and a pen of 2.5 becomes 1.25 pixels, so outlines keep their proportion.
    double c = n / 2.0, s = n / 64.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (t) {
    case Tex::Dot:
        softDot(cr, c, c, 1.0);
        break;
    case Tex::Smoke: {
        // A lumpy puff: overlapping soft circles.
        const double pts[5][3] = {{0, 0, 0.62}, {-0.3, -0.15, 0.45}, {0.28, -0.2, 0.42}, {-0.15, 0.3, 0.4}, {0.25, 0.25, 0.38}};
        // Each entry holds an x offset, a y offset and a radius, as fractions of c. For n = 64 the
        // second circle is shifted 9.6 pixels left with a radius of 20.16, so it ends 29.76 from
        // the centre, inside the half width of 32. Larger values could be cut off at the border.
        for (auto& p : pts) {
            // softDot always draws around (c, c), so the origin is moved for each circle. Save and
            // restore keep these shifts from adding up.
            cairo_save(cr);
            cairo_translate(cr, p[0] * c, p[1] * c);
            softDot(cr, c, p[2] * c * 1.4, 0.45);
            cairo_restore(cr);
        }
        break;
    }
    case Tex::Sparkle: {
        softDot(cr, c, c * 0.55, 0.7);
        starPath(cr, c, c, c * 0.98, c * 0.12, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        break;
    }
    case Tex::Star: {
        softDot(cr, c, c * 0.95, 0.35);
        starPath(cr, c, c, c * 0.9, c * 0.4, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        // The path is kept so the stroke below can outline the same star. The outline is slightly
        // grey, so it stays a darker edge after tinting. Round joins also stop the tips from
        // growing long spikes.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2 * s);
        cairo_set_source_rgba(cr, 0.85, 0.85, 0.85, 1);
        cairo_stroke(cr);
        break;
    }
    case Tex::Droplet: {
        // Teardrop pointing up (the way a falling drop streaks), with a highlight.
        cairo_move_to(cr, c, n * 0.06);
        cairo_curve_to(cr, c + n * 0.18, n * 0.35, c + n * 0.34, n * 0.52, c + n * 0.34, n * 0.66);
        // The arc starts at angle 0, exactly where the right curve ended, and runs through the
        // bottom to the left side, where the next curve begins. Its lowest point is 0.66 n + 0.34
        // n = n, so the drop just touches the bottom edge; a larger radius would be clipped.
        cairo_arc(cr, c, n * 0.66, n * 0.34, 0, kPi);
        cairo_curve_to(cr, c - n * 0.34, n * 0.52, c - n * 0.18, n * 0.35, c, n * 0.06);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
        // Both shapes are white, so the highlight shows only through its higher opacity over the
        // 0.9 of the body.
        cairo_arc(cr, c - n * 0.12, n * 0.62, n * 0.08, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        break;
    }
    case Tex::Hair: {
        for (int k = -1; k <= 1; ++k) {
            // Each move starts a separate strand, so a single stroke afterwards paints all three.
            // For n = 64 they start at x = 27, 32 and 37 and end at 33, 36 and 39, drawing
            // together at the bottom like a tuft.
            cairo_move_to(cr, c + k * 5 * s, n * 0.08);
            cairo_curve_to(cr, c + (k * 5 + 14) * s, n * 0.35, c + (k * 5 - 14) * s, n * 0.65, c + (k * 3 + 4) * s, n * 0.92);
        }
        cairo_set_line_width(cr, 3.2 * s);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_stroke(cr);
        break;
    }
    case Tex::Confetti: {
        cairo_rectangle(cr, n * 0.2, n * 0.32, n * 0.6, n * 0.36);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, n * 0.2, n * 0.32, n * 0.6, n * 0.12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);   // a lighter edge reads as a folded paper
        cairo_fill(cr);
        break;
    }
    case Tex::Kibble: {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, 1.0, 0.8);
        cairo_arc(cr, 0, 0, c * 0.8, 0, 2 * kPi);
        // Cairo stores path points already transformed, so the ellipse survives the restore.
        // Stroking after it uses the unscaled pen; inside the 0.8 scale the outline would be
        // thinner at the top and bottom.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5 * s);
        cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 1);
        cairo_stroke(cr);
        cairo_arc(cr, c - c * 0.25, c - c * 0.2, c * 0.2, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
        break;
    }
    case Tex::Chunk: {
        // Fixed corner distances, as fractions of c, give an irregular outline that is the same on
        // each run. Keep them at 1 or below so the corners stay inside the image.
        const double r[7] = {0.85, 0.6, 0.9, 0.7, 0.8, 0.55, 0.75};
        for (int i = 0; i < 7; ++i) {
            // The seven corners are spaced evenly, about 51.4 degrees apart; only their distance
            // from the centre varies.
            double a = i * 2 * kPi / 7;
            double x = c + c * r[i] * std::cos(a), y = c + c * r[i] * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        break;
    }
    }
}

// Creates the image, paints it and saves it as a PNG at path, returning whether the save
// succeeded. The surface starts out transparent, so areas the shape does not cover stay
// see-through.
bool writeTexture(Tex t, int n, const std::string& path) {
    // If creation fails, cairo returns an object in an error state rather than null. Drawing on it
    // does nothing and the PNG write returns the error, so the check below covers this case as
    // well.
    cairo_surface_t* sf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
    cairo_t* cr = cairo_create(sf);
    drawTexture(cr, t, n);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sf, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sf);
    return ok;
}

// ---------------------------------------------------------------------------------------
// Plist

std::string plistXml(const Emitter& e, const std::string& texture) {
    std::ostringstream o;
    // Six significant digits in the default format, so 0.85 is written as 0.85 and a whole number
    // such as -1 without a decimal point.
    o.precision(6);
    auto real = [&](const char* k, double v) { o << "\t<key>" << k << "</key>\n\t<real>" << v << "</real>\n"; };
    auto integer = [&](const char* k, long v) { o << "\t<key>" << k << "</key>\n\t<integer>" << v << "</integer>\n"; };
    auto rgba = [&](const char* prefix, const double* c) {
        static const char* ch[4] = {"Red", "Green", "Blue", "Alpha"};
        // Joins the prefix and a channel name, so "startColor" gives startColorRed through
        // startColorAlpha. The temporary string lives until the call has finished, which makes
        // passing its c_str() valid.
        for (int i = 0; i < 4; ++i) real((std::string(prefix) + ch[i]).c_str(), c[i]);
    };
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    real("angle", e.angle);
    real("angleVariance", e.angleVar);
    // These are OpenGL blend factors. The source is always weighted by its alpha (770); a
    // destination of 1 keeps the background in full and adds to it, while 771 weights it by one
    // minus the source alpha, which is ordinary transparency.
    integer("blendFuncDestination", e.additive ? 1 : 771);
    integer("blendFuncSource", 770);
    real("duration", e.duration);
    real("emitterType", e.emitterType);
    rgba("finishColor", e.fc);
    rgba("finishColorVariance", e.fcVar);
    real("finishParticleSize", e.finishSize);
    real("finishParticleSizeVariance", e.finishSizeVar);
    real("gravityx", e.gx);
    real("gravityy", e.gy);
    integer("maxParticles", e.maxParticles);
    real("maxRadius", e.maxRadius);
    real("maxRadiusVariance", e.maxRadiusVar);
    real("minRadius", e.minRadius);
    real("particleLifespan", e.life);
    real("particleLifespanVariance", e.lifeVar);
    real("radialAccelVariance", e.radialVar);
    real("radialAcceleration", e.radial);
    real("rotatePerSecond", e.rotPerSec);
    real("rotatePerSecondVariance", e.rotPerSecVar);
    real("rotationEnd", e.rotEnd);
    real("rotationEndVariance", e.rotEndVar);
    real("rotationStart", e.rotStart);
    real("rotationStartVariance", e.rotStartVar);
    real("sourcePositionVariancex", e.posVarX);
    real("sourcePositionVariancey", e.posVarY);
    // The source position is zero, leaving only the variance to spread particles around the
    // emitter's own place.
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("speed", e.speed);
    real("speedVariance", e.speedVar);
    rgba("startColor", e.sc);
    rgba("startColorVariance", e.scVar);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVar);
    real("tangentialAccelVariance", e.tangentialVar);
    real("tangentialAcceleration", e.tangential);
    // Only the bare file name is stored, with no directory; generateParticle puts both files in
    // the same folder.
    o << "\t<key>textureFileName</key>\n\t<string>" << texture << "</string>\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace

// Writes the texture and then the plist into outDir, which must already exist since nothing here
// creates it. A false return can leave the texture behind without a usable plist. An unknown name
// is not a failure: it is reported on stderr and gets the plain sparkle.
bool generateParticle(const AssetEntry& e, const std::string& outDir,
                      std::vector<std::string>* texturesWritten) {
    auto it = recipes().find(e.name);
    Emitter em = it != recipes().end() ? it->second() : fallback();
    if (it == recipes().end())
        std::fprintf(stderr, "assetgen: no particle recipe for %s, using a plain sparkle\n", e.name.c_str());
    // Cuts the name at its last dot, so sleep_spry2.plist gives particle_sleep_spry2.png. Without
    // a dot, rfind returns npos and the whole name is kept.
    std::string stem = e.name.substr(0, e.name.rfind('.'));
    std::string texture = "particle_" + stem + ".png";
    // The texture comes first, so when it cannot be written no plist is produced that points to a
    // missing image.
    if (!writeTexture(em.tex, em.texSize, outDir + "/" + texture)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", texture.c_str());
        return false;
    }
    // The list is optional and may be null. The name is added without outDir and as soon as the
    // PNG exists, so it is recorded even if writing the plist then fails.
    if (texturesWritten) texturesWritten->push_back(texture);
    // Binary mode keeps line ends as a plain newline on each platform, and trunc replaces an older
    // file of that name.
    std::ofstream f(outDir + "/" + e.name, std::ios::binary | std::ios::trunc);
    f << plistXml(em, texture);
    // A failed open also ends up here, because the stream is then in a failed state and the output
    // above does nothing.
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", e.name.c_str());
        return false;
    }
    return true;
}

}  // namespace gen

#pragma once
// Shared pieces of the SDL backend tests: a temp folder of generated images and pixel reading.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sdltest {

// The test program's own folder (with a trailing slash), made on first use and removed with
// everything in it when the program ends.
inline const std::string& tempDir() {
    struct Dir {
        std::string path;
        bool made = false;
        Dir() {
            std::string tmpl = (std::filesystem::temp_directory_path() / "pc_sdl_XXXXXX").string();
            made = mkdtemp(tmpl.data()) != nullptr;
            path = (made ? tmpl : std::string("/tmp")) + "/";
        }
        ~Dir() {
            std::error_code ec;
            if (made) std::filesystem::remove_all(path, ec);
        }
    };
    static Dir dir;
    return dir.path;
}

// An ARGB surface of w x h filled by f(x, y) -> 0xAARRGGBB.
template <class F>
SDL_Surface* makeSurface(int w, int h, F f) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = (Uint32*)((Uint8*)s->pixels + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = f(x, y);
    }
    return s;
}

template <class F>
std::string writePng(const std::string& name, int w, int h, F f) {
    std::string path = tempDir() + name;
    SDL_Surface* s = makeSurface(w, h, f);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

inline std::string writeSolidPng(const std::string& name, int w, int h, Uint32 argb) {
    return writePng(name, w, h, [argb](int, int) { return argb; });
}

struct RGBA { int r, g, b, a; };

inline RGBA pixel(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
        p = ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    RGBA r = pixel(c, x, y);
    SDL_FreeSurface(c);
    return r;
}

// The bounding box (x0, y0 inclusive; x1, y1 exclusive) of pixels for which pred holds.
struct Box { int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; long count = 0; };

template <class P>
Box findBox(SDL_Surface* in, P pred) {
    Box b;
    SDL_Surface* s = in->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? in
                         : SDL_ConvertSurfaceFormat(in, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (pred(pixel(s, x, y))) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
                ++b.count;
            }
    if (s != in) SDL_FreeSurface(s);
    return b;
}

inline bool isRed(const RGBA& p) { return p.r > 200 && p.g < 50 && p.b < 50; }
inline bool isLit(const RGBA& p) { return p.r + p.g + p.b > 60; }

// A short 16-bit mono WAV: a sine tone of the given length, at `level` of full scale.
std::string writeWav(const std::string& name, double seconds, double level = 8000.0 / 32767);

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace sdltest

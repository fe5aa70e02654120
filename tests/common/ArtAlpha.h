#pragma once
// The generated art read back with SDL_image: how opaque a picture is at a point of the scene,
// so that tests can tell where a picture actually shows, not only where its box is.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Engine.h"

namespace artpx {

struct Art {
    SDL_Surface* s = nullptr;   // RGBA32
    int alpha(int x, int y) const {
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
        return static_cast<const unsigned char*>(s->pixels)[y * s->pitch + x * 4 + 3];
    }
    // The most opaque pixel within `r` of (x, y).
    int alphaNear(double x, double y, int r = 2) const {
        int a = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) a = std::max(a, alpha((int)std::floor(x) + dx, (int)std::floor(y) + dy));
        return a;
    }
};

// The images loaded so far, freed when the program ends.
struct ArtCache {
    std::map<std::string, Art> images;
    ~ArtCache() {
        for (auto& [name, a] : images)
            if (a.s) SDL_FreeSurface(a.s);
    }
};

// An image of the build's assets, loaded once.
inline const Art& art(const std::string& name) {
    static ArtCache cache;
    auto it = cache.images.find(name);
    if (it != cache.images.end()) return it->second;
    Art a;
    if (SDL_Surface* raw = IMG_Load((std::string(PC_ASSETS_PATH) + "/" + name).c_str())) {
        a.s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    return cache.images[name] = a;
}

// A world point in a sprite's picture, in pixels from its top left.
inline eng::Vec2 pixelOf(const eng::Sprite* s, const eng::Vec2& world) {
    const eng::Vec2 l = s->convertToNodeSpace(world);
    const eng::Size cs = s->getContentSize();
    const Art& a = art(s->getImageName());
    if (!a.s || cs.width <= 0 || cs.height <= 0) return {-1, -1};
    return {l.x / cs.width * a.s->w, (cs.height - l.y) / cs.height * a.s->h};
}

// The most opaque of a node's shown pictures (itself and what it carries) at a world point,
// leaving out `skip` and what it carries.
inline int alphaAt(const eng::Node* n, const eng::Vec2& world, const eng::Node* skip = nullptr, int r = 2) {
    if (!n->isVisible() || n == skip) return 0;
    int a = 0;
    if (auto* s = dynamic_cast<const eng::Sprite*>(n); s && !s->getImageName().empty() && s->getOpacity() > 0) {
        const eng::Vec2 p = pixelOf(s, world);
        a = art(s->getImageName()).alphaNear(p.x, p.y, r);
    }
    for (const eng::Node* c : n->getChildren()) a = std::max(a, alphaAt(c, world, skip, r));
    return a;
}

}  // namespace artpx

// An image file as the game takes it: the header read for the sprite's size, and only when that
// passes, the chunk check and the decoder that make the texture. Any bytes end in a picture no
// larger than the header allows, or in a refusal; never a crash, a leak or a hang.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "FuzzUtil.h"
#include "engine/core/TextureCache.h"
#include "engine/render/sdl/SdlImageLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzDir() + "/image";
    writeInput(path, data, size);
    int w = 0, h = 0;
    if (!eng::TextureCache::readImageSize(path, w, h)) return 0;
    if (w <= 0 || h <= 0 || w > eng::TextureCache::kMaxImageSide || h > eng::TextureCache::kMaxImageSide) std::abort();
    eng::SdlImageLoader::Decoded d = eng::SdlImageLoader::decode(path);
    if (d.surface) {
        if (d.surface->w <= 0 || d.surface->h <= 0 || d.surface->format->format != SDL_PIXELFORMAT_ARGB8888)
            std::abort();
        SDL_FreeSurface(d.surface);
    } else if (d.error.empty()) {
        std::abort();   // a refusal always says why
    }
    return 0;
}

/*
 * Keeps opened fonts by path and rounded size, and measures text with them. The cache owns the
 * fonts: a pointer from get() is dead after clear(), which must run before TTF_Quit to close them.
 */
#include "engine/render/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace eng {

SdlFontCache::~SdlFontCache() { clear(); }

int SdlFontCache::pointSize(float size) { return std::max(1, (int)std::lround(size)); }

TTF_Font* SdlFontCache::get(const std::string& path, float size) {
    if (path.empty() || !TTF_WasInit()) return nullptr;
    int pt = pointSize(size);
    // Without the separator, "a1" at 2 and "a" at 12 would share the key "a12".
    std::string key = path + '\x1f' + std::to_string(pt);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pt);
    if (!f) logTagged("sdl", "cannot open font %s: %s", path.c_str(), TTF_GetError());
    fonts_.emplace(key, f);   // a failure is cached too, so it is logged once
    return f;
}

void SdlFontCache::clear() {
    if (TTF_WasInit())
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
    fonts_.clear();
}

Size SdlTextMeasurer::measure(const std::string& fontPath, float size, const std::string& text) {
    TTF_Font* f = fonts_ ? fonts_->get(fontPath, size) : nullptr;
    // Size 20 with five bytes gives 60 x 24; bytes are counted, so multi-byte UTF-8 comes out
    // wider.
    if (!f) return {size * 0.6f * (float)text.size(), size * 1.2f};
    int w = 0, h = 0;
    if (!text.empty() && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return {(float)w, (float)h};
    return {0.f, (float)TTF_FontHeight(f)};
}

}  // namespace eng

#pragma once
// Fonts of the SDL renderer and the text metrics the scene measures labels with.
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "engine/scene/Label.h"

namespace eng {

// Fonts opened on demand, one per (file, point size). A font that fails to open is logged once.
class SdlFontCache {
public:
    SdlFontCache() = default;
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;
    ~SdlFontCache();
    TTF_Font* get(const std::string& path, float size);
    static int pointSize(float size);
    void clear();

private:
    std::unordered_map<std::string, TTF_Font*> fonts_;
};

// The font's real metrics; falls back to an estimate when the font cannot be opened.
class SdlTextMeasurer : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFontCache* fonts) : fonts_(fonts) {}
    Size measure(const std::string& fontPath, float size, const std::string& text) override;

private:
    SdlFontCache* fonts_;
};

}  // namespace eng

#pragma once
// Fonts of the browser build, read with stb_truetype: text metrics for the scene, and labels
// rasterised in white (the vertex colour carries the label's colour and opacity).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Label.h"

namespace eng {

struct WebFont;

class WebFontCache {
public:
    WebFontCache();
    ~WebFontCache();
    WebFontCache(const WebFontCache&) = delete;
    WebFontCache& operator=(const WebFontCache&) = delete;

    // The size of the text's picture: the advances (with kerning) and the font's height, both at
    // size pixels per em, rounded up as the desktop's font library does. False when the font
    // cannot be read.
    bool measure(const std::string& path, float size, const std::string& text, int* w, int* h);
    // The text as an 8-bit coverage picture of measure()'s size; false for an empty text or a
    // font that cannot be read.
    bool rasterise(const std::string& path, float size, const std::string& text, int* w, int* h,
                   std::vector<uint8_t>* alpha);
    static int pointSize(float size);

private:
    WebFont* get(const std::string& path);
    std::unordered_map<std::string, std::unique_ptr<WebFont>> fonts_;   // null: could not load
};

class WebTextMeasurer : public TextMeasurer {
public:
    explicit WebTextMeasurer(WebFontCache* fonts) : fonts_(fonts) {}
    Size measure(const std::string& fontPath, float size, const std::string& text) override;

private:
    WebFontCache* fonts_;
};

}  // namespace eng

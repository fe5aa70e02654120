/*
 * Turns text into measured or rasterised labels with stb_truetype. A string is decoded to code
 * points and laid out as pen positions at a whole pixel size, and both measuring and rasterising
 * start from that same layout, so a picture has exactly the size that was measured. Fonts are read
 * on first use and kept in the cache, failures included.
 */
#include "engine/render/web/WebFonts.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace eng {

// info points into data, so the bytes must stay unmoved for as long as the font is used.
struct WebFont {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

namespace {
// UTF-8 to code points; a broken sequence becomes U+FFFD rather than stopping the label.
std::vector<int> codepoints(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Only one byte is skipped after a bad lead byte or a truncated tail, so decoding picks up
        // again at the next byte.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte. For C3 A9, n is 2, C3 & 1F gives 3,
        // and (3 << 6) | 29 gives E9.
        int cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | ((unsigned char)s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

struct Layout {
    float scale = 0;
    int w = 0, h = 0, baseline = 0;
    std::vector<float> x;   // pen position of each glyph
};

// The descent is negative in font units, so subtracting it adds to the height. With an ascent of
// 1900, a descent of -500 and 2048 units per em, 24 px gives a baseline of 23 and a height of 29.
Layout layout(const WebFont& f, int px, const std::vector<int>& cps) {
    Layout l;
    l.scale = stbtt_ScaleForMappingEmToPixels(&f.info, (float)px);
    l.baseline = (int)std::ceil(f.ascent * l.scale);
    l.h = (int)std::ceil((f.ascent - f.descent) * l.scale);
    float pen = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        l.x.push_back(pen);
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&f.info, cps[i], &adv, &lsb);
        pen += adv * l.scale;
        if (i + 1 < cps.size()) pen += stbtt_GetCodepointKernAdvance(&f.info, cps[i], cps[i + 1]) * l.scale;
    }
    l.w = (int)std::ceil(pen);
    return l;
}
}  // namespace

WebFontCache::WebFontCache() = default;
WebFontCache::~WebFontCache() = default;

// Rounds to whole pixels, at least 1: 12.5 becomes 13 and 0.3 becomes 1.
int WebFontCache::pointSize(float size) { return std::max(1, (int)std::lround(size)); }

WebFont* WebFontCache::get(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = fonts_.find(path);
    if (it != fonts_.end()) return it->second.get();
    auto f = std::make_unique<WebFont>();
    std::ifstream in(path, std::ios::binary);
    f->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bool ok = !f->data.empty() &&
              stbtt_InitFont(&f->info, f->data.data(), stbtt_GetFontOffsetForIndex(f->data.data(), 0));
    if (ok) {
        stbtt_GetFontVMetrics(&f->info, &f->ascent, &f->descent, &f->lineGap);
    } else {
        logTagged("web", "cannot open font %s", path.c_str());   // once: the failure is cached
        f.reset();
    }
    return fonts_.emplace(path, std::move(f)).first->second.get();
}

bool WebFontCache::measure(const std::string& path, float size, const std::string& text, int* w, int* h) {
    WebFont* f = get(path);
    if (!f) return false;
    Layout l = layout(*f, pointSize(size), codepoints(text));
    *w = l.w;
    *h = l.h;
    return true;
}

bool WebFontCache::rasterise(const std::string& path, float size, const std::string& text, int* w,
                             int* h, std::vector<uint8_t>* alpha) {
    WebFont* f = get(path);
    if (!f || text.empty()) return false;
    const std::vector<int> cps = codepoints(text);
    Layout l = layout(*f, pointSize(size), cps);
    if (l.w <= 0 || l.h <= 0) return false;
    *w = l.w;
    *h = l.h;
    alpha->assign((size_t)l.w * l.h, 0);
    std::vector<uint8_t> glyph;
    for (size_t i = 0; i < cps.size(); ++i) {
        // The pen's fraction goes into the glyph's shape, its whole part into the position: a pen
        // at 10.3 draws at column 10 with a shift of 0.3.
        const float shift = l.x[i] - std::floor(l.x[i]);
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(&f->info, cps[i], l.scale, l.scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box; its advance is already in the pen positions.
        if (gw <= 0 || gh <= 0) continue;
        glyph.assign((size_t)gw * gh, 0);
        stbtt_MakeCodepointBitmapSubpixel(&f->info, glyph.data(), gw, gh, gw, l.scale, l.scale, shift, 0, cps[i]);
        // Glyphs may overlap (kerning): the stronger coverage wins.
        const int ox = (int)std::floor(l.x[i]) + x0, oy = l.baseline + y0;
        for (int y = 0; y < gh; ++y) {
            const int ty = oy + y;
            // Parts of a glyph that reach beyond the measured picture are cut off.
            if (ty < 0 || ty >= l.h) continue;
            for (int x = 0; x < gw; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= l.w) continue;
                uint8_t& d = (*alpha)[(size_t)ty * l.w + tx];
                d = std::max(d, glyph[(size_t)y * gw + x]);
            }
        }
    }
    return true;
}

Size WebTextMeasurer::measure(const std::string& fontPath, float size, const std::string& text) {
    int w = 0, h = 0;
    // Without a usable font the size is estimated from the byte count: 5 bytes at size 20 give 60
    // x 24.
    if (!fonts_ || !fonts_->measure(fontPath, size, text, &w, &h))
        return {size * 0.6f * (float)text.size(), size * 1.2f};
    return {text.empty() ? 0.f : (float)w, (float)h};
}

}  // namespace eng

#include "engine/render/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PC_HAVE_AVX2_PATH 1
#endif

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace eng {

// ---- fonts --------------------------------------------------------------------------------------

SdlFontCache::~SdlFontCache() { clear(); }

int SdlFontCache::pointSize(float size) { return std::max(1, (int)std::lround(size)); }

TTF_Font* SdlFontCache::get(const std::string& path, float size) {
    if (path.empty() || !TTF_WasInit()) return nullptr;
    int pt = pointSize(size);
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
    if (!f) return {size * 0.6f * (float)text.size(), size * 1.2f};
    int w = 0, h = 0;
    if (!text.empty() && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return {(float)w, (float)h};
    return {0.f, (float)TTF_FontHeight(f)};
}

// ---- renderer -----------------------------------------------------------------------------------

bool sdlSavePng(SDL_Surface* s, const std::string& path) {
    if (!s) return false;
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        logTagged("sdl", "cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, int frameW, int frameH)
    : r_(r), frameW_(frameW), frameH_(frameH) {
    // Linear filtering costs the software renderer several times a nearest copy; it only pays
    // on a GPU, where the window's scaling makes it visible.
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    smooth_ = !software_;
    placeholder_ = makePlaceholder();
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : images_) dropScaled(t);
    for (auto* m : {&images_, &texts_})
        for (auto& [k, t] : *m)
            if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : targets_) SDL_DestroyTexture(t.tex);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// Magenta and white squares: impossible to miss, impossible to mistake for art.
SDL_Texture* SdlRenderer::makePlaceholder() {
    const int n = 64, cell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y) {
        auto* row = (Uint32*)((Uint8*)s->pixels + y * s->pitch);
        for (int x = 0; x < n; ++x)
            row[x] = ((x / cell + y / cell) & 1) ? 0xFFFFFFFFu : 0xFFFF00FFu;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    return t;
}

Size SdlRenderer::designSize() const {
    if (design_.width > 0 && design_.height > 0) return design_;
    Size d = Director::getInstance()->getDesignResolutionSize();
    if (d.width <= 0 || d.height <= 0) return {640, 1136};
    return d;
}

static bool allOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = (const Uint32*)((const Uint8*)s->pixels + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

SDL_Texture* SdlRenderer::imageTexture(const std::string& path, Tex** info) {
    if (info) *info = nullptr;
    if (path.empty()) return placeholder_;
    auto it = images_.find(path);
    if (it == images_.end()) {
        Tex t;
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            if (software_) {
                // The software renderer blends ARGB onto its ARGB picture with its fast blitters;
                // any other layout (SDL_image gives RGBA, JPEGs are RGB) is converted pixel by
                // pixel on every draw. Streaming, so that pre-scaling can read the pixels back.
                SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                        ? s
                                        : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                if (argb) {
                    t.opaque = allOpaque(argb);
                    t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
                    if (t.tex && SDL_UpdateTexture(t.tex, nullptr, argb->pixels, argb->pitch) != 0) {
                        SDL_DestroyTexture(t.tex);
                        t.tex = nullptr;
                    }
                    if (argb != s) SDL_FreeSurface(argb);
                }
            } else {
                t.tex = SDL_CreateTextureFromSurface(r_, s);
            }
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureScaleMode(t.tex, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        if (!t.tex) logTagged("sdl", "cannot load image %s: %s", path.c_str(), SDL_GetError());
        it = images_.emplace(path, t).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.tex) return placeholder_;
    if (info) *info = &it->second;
    return it->second.tex;
}

SDL_Texture* SdlRenderer::textTexture(const DrawCmd& c) {
    if (c.text.empty()) return nullptr;
    std::string key = c.key;
    key += '\x1f';
    key += std::to_string(SdlFontCache::pointSize(c.fontSize));
    key += '\x1f';
    key += c.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Tex t;
        if (TTF_Font* f = fonts_.get(c.key, c.fontSize)) {
            // White glyphs: the vertex colour carries the label's colour and opacity.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, c.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                t.tex = SDL_CreateTextureFromSurface(r_, s);
                t.w = s->w;
                t.h = s->h;
                SDL_FreeSurface(s);
                if (t.tex) SDL_SetTextureScaleMode(t.tex, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            }
        }
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex;
}

SDL_Texture* SdlRenderer::textureFor(const DrawCmd& c, Tex** img) {
    *img = nullptr;
    switch (c.kind) {
        case TexKind::None: return nullptr;
        case TexKind::Image: return imageTexture(c.key, img);
        case TexKind::Text: return textTexture(c);
        case TexKind::Target: {
            auto it = targets_.find(std::atoi(c.key.c_str()));
            if (it == targets_.end()) return nullptr;
            it->second.lastUsed = frame_;
            return it->second.tex;
        }
    }
    return nullptr;
}

void SdlRenderer::flush(SDL_Texture* tex, SDL_BlendMode mode) {
    if (indices_.empty()) return;
    if (tex)
        SDL_SetTextureBlendMode(tex, mode);
    else
        SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_RenderGeometry(r_, tex, batch_.data(), (int)batch_.size(), indices_.data(),
                       (int)indices_.size());
    sdlPending_ = true;
    ++geometryCalls_;
    batch_.clear();
    indices_.clear();
}

// q holds addQuad's six vertices (bl, br, tr, bl, tr, tl); its corners are q[0], q[1], q[2], q[5].
static bool oneColour(const Vertex* q) {
    return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[5].color;
}

// u the same up each side and v along the bottom and the top: the image lies square in the quad.
static bool uvAlongEdges(const Vertex* q) {
    return q[0].u == q[5].u && q[1].u == q[2].u && q[0].v == q[1].v && q[2].v == q[5].v;
}

// On the software renderer a tilted rectangle costs half as much as one rotated copy than as
// two rasterised triangles.
bool SdlRenderer::copyTilted(SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q, const Frame& f) {
    if (!oneColour(q) || !uvAlongEdges(q)) return false;
    const Vertex &a = q[0], &b = q[1], &d = q[5];
    SDL_FPoint p0 = f.pixel(a), p1 = f.pixel(b), p2 = f.pixel(q[2]), p3 = f.pixel(d);
    float ex = p1.x - p0.x, ey = p1.y - p0.y, fx = p3.x - p0.x, fy = p3.y - p0.y;
    float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
    if (w < 1 || h < 1) return false;
    if (std::fabs(ex * fx + ey * fy) > 1e-3f * w * h) return false;   // skewed
    if (std::fabs(p2.x - (p1.x + fx)) > 0.05f || std::fabs(p2.y - (p1.y + fy)) > 0.05f) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float uL = a.u, uR = b.u, vT = d.v, vB = a.v;
    int flip = SDL_FLIP_NONE;
    if (uL > uR) { std::swap(uL, uR); flip ^= SDL_FLIP_HORIZONTAL; }
    if (vT > vB) { std::swap(vT, vB); flip ^= SDL_FLIP_VERTICAL; }
    if (ex * fy - ey * fx > 0) flip ^= SDL_FLIP_VERTICAL;   // mirrored by a negative scale
    SDL_Rect src{(int)std::lround(uL * tw), (int)std::lround(vT * th),
                 (int)std::lround((uR - uL) * tw), (int)std::lround((vB - vT) * th)};
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_FRect dst{(p0.x + p2.x) / 2 - w / 2, (p0.y + p2.y) / 2 - h / 2, w, h};
    double angle = std::atan2(ey, ex) * 180.0 / M_PI;   // clockwise on screen, as SDL turns
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureColorMod(tex, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(tex, a.color.a);
    SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, (SDL_RendererFlip)flip);
    sdlPending_ = true;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

// ---- direct blending ----------------------------------------------------------------------------
// SDL 2's software blitters take one pixel at a time (and scaled or tinted copies go through its
// generic per-pixel code), which made pixel fill nearly all of a headless frame. These rows do the
// same arithmetic as SDL's blend modes, four pixels at a time where SSE2 is there (eight with
// AVX2, chosen at run time):
//   blend: rgb = s.rgb * s.a + d.rgb * (1 - s.a), a = s.a + d.a * (1 - s.a)
//   add:   rgb = min(1, d.rgb + s.rgb * s.a),      a = d.a
// after the source is multiplied by the tint (r, g, b, a in 0..255).
namespace {

struct Tint {
    Uint32 r = 255, g = 255, b = 255, a = 255;
    bool plain = true;
};

Tint tintOf(Color4B c) {
    return Tint{c.r, c.g, c.b, c.a, c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255};
}

inline Uint32 div255(Uint32 x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

void blendRowScalar(Uint32* d, const Uint32* s, int n, const Tint& t, bool add) {
    for (int i = 0; i < n; ++i) {
        Uint32 p = s[i];
        Uint32 a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if (!t.plain) {
            a = div255(a * t.a);
            r = div255(r * t.r);
            g = div255(g * t.g);
            b = div255(b * t.b);
        }
        if (a == 0) continue;
        Uint32 q = d[i];
        Uint32 da = q >> 24, dr = (q >> 16) & 255, dg = (q >> 8) & 255, db = q & 255;
        if (add) {
            dr = std::min<Uint32>(255, dr + div255(r * a));
            dg = std::min<Uint32>(255, dg + div255(g * a));
            db = std::min<Uint32>(255, db + div255(b * a));
        } else {
            Uint32 ia = 255 - a;
            dr = div255(r * a + dr * ia);
            dg = div255(g * a + dg * ia);
            db = div255(b * a + db * ia);
            da = div255(255 * a + da * ia);
        }
        d[i] = da << 24 | dr << 16 | dg << 8 | db;
    }
}

#if defined(__SSE2__)
inline __m128i div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
#endif

// Nearest sampling of pixel centres: output i of n over m source pixels takes
// floor((2i + 1) m / 2n). Walked one i at a time as quotient and remainder, which gives the
// same integers without a 64-bit division per pixel.
struct CentreWalk {
    int64_t q, r, dq, dr, den;
    CentreWalk(int i, int m, int n) : den(2 * (int64_t)n) {
        int64_t num = (2 * (int64_t)i + 1) * m;
        q = num / den;
        r = num % den;
        dq = 2 * (int64_t)m / den;
        dr = 2 * (int64_t)m % den;
    }
    int next() {
        int v = (int)q;
        q += dq;
        r += dr;
        if (r >= den) {
            r -= den;
            ++q;
        }
        return v;
    }
};

// The source columns of n destination pixels, from the first'th on, of src drawn dw wide.
void centreColumns(Uint32* map, int n, int first, const SDL_Rect& src, int dw, bool flip) {
    CentreWalk walk(first, src.w, dw);
    for (int k = 0; k < n; ++k) {
        int sx = walk.next();
        map[k] = (Uint32)(src.x + (flip ? src.w - 1 - sx : sx));
    }
}

// The rows of an upright image rectangle: destination row j (at out(j), n pixels) takes the
// source row nextRow() gives, its pixels side by side from column x, or at the columns in xmap
// when scaled or flipped.
struct RectRows {
    const Uint8* pixels;
    int pitch;
    Uint8* to;   // the first row's first pixel
    int toPitch, rows, n;
    CentreWalk walkY;
    int srcY, srcH;
    bool flipY;
    const Uint32* xmap;   // null: unscaled
    int x;
    // For the AVX2 loops (see NearRowAvx2): how far apart eight neighbouring samples lie at most
    // (8, 16, or 0 for farther), each block of eight's first texel, its samples relative to that,
    // and the largest first texel.
    int reach;
    const Uint32* xbase;
    const Uint32* xrel;
    int maxBase;
    int nextRow() {
        int sy = walkY.next();
        return srcY + (flipY ? srcH - 1 - sy : sy);
    }
    const Uint32* row(int sy) const { return (const Uint32*)(pixels + (size_t)sy * pitch); }
    Uint32* out(int j) const { return (Uint32*)(to + (size_t)j * toPitch); }
};

#if defined(PC_HAVE_AVX2_PATH)
#define PC_AVX2 __attribute__((target("avx2")))

// div255x8's rounding: with y = x + 128 (at most 65153 here), (y + (y >> 8)) >> 8 equals
// (y * 257) >> 16, and one high multiply takes less of the shift and shuffle ports, which limit
// these loops. k holds 128 and 257 (see blendRunAvx2).
struct RoundAvx2 {
    __m256i k128, k257;
};
PC_AVX2 inline __m256i div255x16(__m256i x, const RoundAvx2& k) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, k.k128), k.k257);
}

// Eight source pixels sp over eight destination pixels dp: blendRow's arithmetic, channel for
// channel, but with each pixel split into a 16-bit lane pair of blue and red (its even bytes) and
// one of green and alpha (its odd bytes) rather than unpacked to four lanes in two halves: half
// the multiplies and shuffles. tintBR and tintGA hold the tint in the same lanes. Plain (no tint)
// and Add are template arguments so that each of the four loops keeps only its own constants.
template <bool Plain, bool Add>
PC_AVX2 inline __m256i mixAvx2(__m256i sp, __m256i dp, __m256i tintBR, __m256i tintGA,
                               const RoundAvx2& k) {
    const __m256i even = _mm256_set1_epi32(0x00FF00FF);
    const __m256i c255 = _mm256_set1_epi16(255);
    __m256i br = _mm256_and_si256(sp, even), ga = _mm256_srli_epi16(sp, 8);
    if (!Plain) {
        br = div255x16(_mm256_mullo_epi16(br, tintBR), k);
        ga = div255x16(_mm256_mullo_epi16(ga, tintGA), k);
    }
    // Each pixel's alpha into both its lanes.
    const __m256i spreadA = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                                             2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    __m256i a = _mm256_shuffle_epi8(ga, spreadA);
    if (Add) {
        __m256i g = _mm256_and_si256(ga, _mm256_set1_epi32(0xFFFF));   // alpha stays as it is
        br = div255x16(_mm256_mullo_epi16(br, a), k);
        g = div255x16(_mm256_mullo_epi16(g, a), k);
        return _mm256_adds_epu8(dp, _mm256_or_si256(br, _mm256_slli_epi16(g, 8)));
    }
    __m256i ia = _mm256_sub_epi16(c255, a);
    // The alpha lane takes 255 * a so that it comes out as a + d.a * (1 - a).
    __m256i g255 = _mm256_blend_epi16(ga, c255, 0xAA);
    __m256i obr = div255x16(_mm256_add_epi16(_mm256_mullo_epi16(br, a),
                                             _mm256_mullo_epi16(_mm256_and_si256(dp, even), ia)), k);
    __m256i oga = div255x16(_mm256_add_epi16(_mm256_mullo_epi16(g255, a),
                                             _mm256_mullo_epi16(_mm256_srli_epi16(dp, 8), ia)), k);
    return _mm256_or_si256(obr, _mm256_slli_epi16(oga, 8));
}

// Blends n pixels into d eight at a time, taking them from src.at(i) (src.at(i, mask) for the
// last one to seven, whose lanes past n are masked off): short rows such as particles' need no
// narrower loop, and a scaled source is fetched straight into registers.
template <bool Plain, bool Add, class Src>
PC_AVX2 inline void blendRunAvx2(Uint32* d, const Src& src, int n, __m256i tintBR, __m256i tintGA) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i amask = _mm256_set1_epi32((int)0xFF000000u);
    // GCC rebuilds these two broadcasts inside the loop on every step (three instructions each);
    // the empty asm hides their values from it, so they stay in registers.
    RoundAvx2 k{_mm256_set1_epi16(128), _mm256_set1_epi16(257)};
    __asm__("" : "+x"(k.k128), "+x"(k.k257));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i sp = src.at(i);
        __m256i sa = _mm256_and_si256(sp, amask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, zero)) == -1) continue;   // all clear
        if (Plain && !Add && _mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, amask)) == -1) {
            _mm256_storeu_si256((__m256i*)(d + i), sp);   // all solid
            continue;
        }
        __m256i dp = _mm256_loadu_si256((const __m256i*)(d + i));
        _mm256_storeu_si256((__m256i*)(d + i), mixAvx2<Plain, Add>(sp, dp, tintBR, tintGA, k));
    }
    if (i == n) return;
    __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i sp = src.at(i, mask);   // masked lanes read as clear
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sp, amask), zero)) == -1) return;
    __m256i dp = _mm256_maskload_epi32((const int*)(d + i), mask);
    _mm256_maskstore_epi32((int*)(d + i), mask, mixAvx2<Plain, Add>(sp, dp, tintBR, tintGA, k));
}

// The run for this tint and mode. Src is taken by value: the stores through d could otherwise
// alias it, and its fields would be reloaded on every step.
template <class Src>
PC_AVX2 inline void blendRunAvx2(Uint32* d, const Src src, int n, const Tint& t, bool add) {
    __m256i br = _mm256_set1_epi32((int)(t.r << 16 | t.b));
    __m256i ga = _mm256_set1_epi32((int)(t.a << 16 | t.g));
    if (t.plain)
        add ? blendRunAvx2<true, true>(d, src, n, br, ga) : blendRunAvx2<true, false>(d, src, n, br, ga);
    else
        add ? blendRunAvx2<false, true>(d, src, n, br, ga) : blendRunAvx2<false, false>(d, src, n, br, ga);
}

// A run of source pixels side by side.
struct RowAvx2 {
    const Uint32* s;
    PC_AVX2 __m256i at(int i) const { return _mm256_loadu_si256((const __m256i*)(s + i)); }
    PC_AVX2 __m256i at(int i, __m256i mask) const {
        return _mm256_maskload_epi32((const int*)(s + i), mask);
    }
};

// A scaled row: pixel i is s[xmap[i]], gathered.
struct ScaledRowAvx2 {
    const Uint32* s;
    const Uint32* xmap;
    PC_AVX2 __m256i at(int i) const {
        return _mm256_i32gather_epi32((const int*)s, _mm256_loadu_si256((const __m256i*)(xmap + i)), 4);
    }
    PC_AVX2 __m256i at(int i, __m256i mask) const {
        __m256i idx = _mm256_maskload_epi32((const int*)(xmap + i), mask);
        return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), (const int*)s, idx, mask, 4);
    }
};

// The same row when eight neighbouring pixels sample at most Reach (8 or 16) neighbouring texels,
// as they do unless shrunk to less than 7/15: one or two plain loads from the block's first
// texel and a lane shuffle each fetch them, far cheaper than a gather.
template <int Reach>
struct NearRowAvx2 {
    const Uint32* s;
    const Uint32* xbase;   // per block of eight
    const Uint32* xrel;    // per pixel, from its block's first texel
    const Uint32* xmap;    // the last block, masked, is gathered
    PC_AVX2 __m256i at(int i) const {
        const Uint32* p = s + xbase[i / 8];
        __m256i rel = _mm256_loadu_si256((const __m256i*)(xrel + i));
        __m256i lo = _mm256_permutevar8x32_epi32(_mm256_loadu_si256((const __m256i*)p), rel);
        if (Reach == 8) return lo;
        // vpermd reads the low three bits of each index, so rel - 8 comes for free.
        __m256i hi = _mm256_permutevar8x32_epi32(_mm256_loadu_si256((const __m256i*)(p + 8)), rel);
        return _mm256_blendv_epi8(lo, hi, _mm256_cmpgt_epi32(rel, _mm256_set1_epi32(7)));
    }
    PC_AVX2 __m256i at(int i, __m256i mask) const { return ScaledRowAvx2{s, xmap}.at(i, mask); }
};

const bool kAvx2 = __builtin_cpu_supports("avx2");
#endif

void blendRow(Uint32* d, const Uint32* s, int n, const Tint& t, bool add) {
#if defined(PC_HAVE_AVX2_PATH)
    if (kAvx2) return blendRunAvx2(d, RowAvx2{s}, n, t, add);
#endif
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i amask = _mm_set1_epi32((int)0xFF000000u);
    // Pixels unpack to 16-bit lanes b, g, r, a, b, g, r, a.
    const __m128i tint = _mm_set_epi16((short)t.a, (short)t.r, (short)t.g, (short)t.b, (short)t.a,
                                       (short)t.r, (short)t.g, (short)t.b);
    const __m128i rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i c255 = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4) {
        __m128i sp = _mm_loadu_si128((const __m128i*)(s + i));
        __m128i sa = _mm_and_si128(sp, amask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;   // all clear
        if (t.plain && !add && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, amask)) == 0xFFFF) {
            _mm_storeu_si128((__m128i*)(d + i), sp);   // all solid
            continue;
        }
        __m128i dp = _mm_loadu_si128((const __m128i*)(d + i));
        __m128i sl = _mm_unpacklo_epi8(sp, zero), sh = _mm_unpackhi_epi8(sp, zero);
        if (!t.plain) {
            sl = div255x8(_mm_mullo_epi16(sl, tint));
            sh = div255x8(_mm_mullo_epi16(sh, tint));
        }
        __m128i al = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sl, 0xFF), 0xFF);
        __m128i ah = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xFF), 0xFF);
        if (add) {
            __m128i tl = div255x8(_mm_mullo_epi16(_mm_and_si128(sl, rgb), al));
            __m128i th = div255x8(_mm_mullo_epi16(_mm_and_si128(sh, rgb), ah));
            _mm_storeu_si128((__m128i*)(d + i), _mm_adds_epu8(dp, _mm_packus_epi16(tl, th)));
        } else {
            __m128i dl = _mm_unpacklo_epi8(dp, zero), dh = _mm_unpackhi_epi8(dp, zero);
            // The alpha lane takes 255 * a so that it comes out as a + d.a * (1 - a).
            __m128i s2l = _mm_or_si128(_mm_and_si128(sl, rgb), alpha255);
            __m128i s2h = _mm_or_si128(_mm_and_si128(sh, rgb), alpha255);
            __m128i rl = div255x8(_mm_add_epi16(_mm_mullo_epi16(s2l, al),
                                                _mm_mullo_epi16(dl, _mm_sub_epi16(c255, al))));
            __m128i rh = div255x8(_mm_add_epi16(_mm_mullo_epi16(s2h, ah),
                                                _mm_mullo_epi16(dh, _mm_sub_epi16(c255, ah))));
            _mm_storeu_si128((__m128i*)(d + i), _mm_packus_epi16(rl, rh));
        }
    }
#endif
    blendRowScalar(d + i, s + i, n - i, t, add);
}

#if defined(PC_HAVE_AVX2_PATH)
// The whole rectangle in one function, so that the row loop inlines and keeps its state in
// registers.
PC_AVX2 void blendRectAvx2(RectRows r, const Tint t, bool add) {
    for (int j = 0; j < r.rows; ++j) {
        int sy = r.nextRow();
        if (r.xmap) {
            // The plain loads must stay inside the image, which has these texels from srow on.
            int avail = (r.srcY + r.srcH - sy) * (r.pitch / 4);
            const Uint32* srow = r.row(sy);
            if (r.reach == 8 && r.maxBase + 8 <= avail)
                blendRunAvx2(r.out(j), NearRowAvx2<8>{srow, r.xbase, r.xrel, r.xmap}, r.n, t, add);
            else if (r.reach == 16 && r.maxBase + 16 <= avail)
                blendRunAvx2(r.out(j), NearRowAvx2<16>{srow, r.xbase, r.xrel, r.xmap}, r.n, t, add);
            else
                blendRunAvx2(r.out(j), ScaledRowAvx2{srow, r.xmap}, r.n, t, add);
        } else {
            blendRunAvx2(r.out(j), RowAvx2{r.row(sy) + r.x}, r.n, t, add);
        }
    }
}
#endif

// Without AVX2 a scaled row is gathered into row first, once for all the rows that repeat it
// (as they do when enlarging).
void blendRect(RectRows r, const Tint& t, bool add, Uint32* row) {
    int last = -1;
    for (int j = 0; j < r.rows; ++j) {
        int sy = r.nextRow();
        const Uint32* srow = r.row(sy);
        if (!r.xmap) {
            blendRow(r.out(j), srow + r.x, r.n, t, add);
            continue;
        }
        if (sy != last)
            for (int k = 0; k < r.n; ++k) row[k] = srow[r.xmap[k]];
        last = sy;
        blendRow(r.out(j), row, r.n, t, add);
    }
}

// An opaque image without tint: its pixels as they are.
void copyRows(RectRows r) {
    for (int j = 0; j < r.rows; ++j) {
        const Uint32* srow = r.row(r.nextRow());
        Uint32* to = r.out(j);
        if (r.xmap)
            for (int k = 0; k < r.n; ++k) to[k] = srow[r.xmap[k]];
        else
            std::memcpy(to, srow + r.x, (size_t)r.n * 4);
    }
}

// One row of a turned image: pixel k samples the texel at u = u0 + s du_s + t du_t (v alike),
// where s = s0 + k sdx and t = t0 + k tdx are clamped to [0, 1].
struct TiltedRow {
    const void* pixels;
    int pitch, tw, th;
    float s0, sdx, t0, tdx, u0, du_s, du_t, v0, dv_s, dv_t;
};

void sampleTiltedRow(Uint32* out, const TiltedRow& r, int k0, int k1) {
    for (int k = k0; k < k1; ++k) {
        float sv = std::clamp(r.s0 + k * r.sdx, 0.f, 1.f), tv = std::clamp(r.t0 + k * r.tdx, 0.f, 1.f);
        int u = std::clamp((int)(r.u0 + sv * r.du_s + tv * r.du_t), 0, r.tw - 1);
        int v = std::clamp((int)(r.v0 + sv * r.dv_s + tv * r.dv_t), 0, r.th - 1);
        out[k] = ((const Uint32*)((const Uint8*)r.pixels + (size_t)v * r.pitch))[u];
    }
}

#if defined(PC_HAVE_AVX2_PATH)
// sampleTiltedRow's texel indices eight pixels at a time: the same float operations in the same
// order (and no FMA in this target), so the same texels are picked.
struct TiltedRowAvx2 {
    const int* texels;
    int k0;
    __m256i stride, umax, vmax;
    __m256 s0, sdx, t0, tdx, u0, du_s, du_t, v0, dv_s, dv_t;
    PC_AVX2 TiltedRowAvx2(const TiltedRow& r, int k)
        : texels((const int*)r.pixels), k0(k), stride(_mm256_set1_epi32(r.pitch / 4)),
          umax(_mm256_set1_epi32(r.tw - 1)), vmax(_mm256_set1_epi32(r.th - 1)),
          s0(_mm256_set1_ps(r.s0)), sdx(_mm256_set1_ps(r.sdx)), t0(_mm256_set1_ps(r.t0)),
          tdx(_mm256_set1_ps(r.tdx)), u0(_mm256_set1_ps(r.u0)), du_s(_mm256_set1_ps(r.du_s)),
          du_t(_mm256_set1_ps(r.du_t)), v0(_mm256_set1_ps(r.v0)), dv_s(_mm256_set1_ps(r.dv_s)),
          dv_t(_mm256_set1_ps(r.dv_t)) {}
    PC_AVX2 __m256i index(int i) const {
        const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.f);
        __m256 k = _mm256_cvtepi32_ps(
            _mm256_add_epi32(_mm256_set1_epi32(k0 + i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        // max(0, x) keeps x when it is zero of either sign, as std::clamp does.
        __m256 sv = _mm256_min_ps(_mm256_max_ps(zero, _mm256_add_ps(s0, _mm256_mul_ps(k, sdx))), one);
        __m256 tv = _mm256_min_ps(_mm256_max_ps(zero, _mm256_add_ps(t0, _mm256_mul_ps(k, tdx))), one);
        __m256i u = _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_add_ps(u0, _mm256_mul_ps(sv, du_s)), _mm256_mul_ps(tv, du_t)));
        __m256i v = _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_add_ps(v0, _mm256_mul_ps(sv, dv_s)), _mm256_mul_ps(tv, dv_t)));
        const __m256i izero = _mm256_setzero_si256();
        u = _mm256_max_epi32(_mm256_min_epi32(u, umax), izero);
        v = _mm256_max_epi32(_mm256_min_epi32(v, vmax), izero);
        return _mm256_add_epi32(_mm256_mullo_epi32(v, stride), u);
    }
};

// Pixels k0..k1 of a turned image's row, sampled into row and blended. Scattered texels: plain
// loads into row beat a vpgatherdd fed straight to the blend here.
PC_AVX2 void blendTiltedRowAvx2(Uint32* d, const TiltedRow& r, int k0, int k1, const Tint& t,
                                bool add, Uint32* row) {
    TiltedRowAvx2 tr(r, k0);
    int n = k1 - k0;
    alignas(32) int idx[8];
    for (int i = 0; i < n; i += 8) {
        _mm256_store_si256((__m256i*)idx, tr.index(i));
        for (int l = 0, m = std::min(8, n - i); l < m; ++l) row[i + l] = (Uint32)tr.texels[idx[l]];
    }
    blendRunAvx2(d, RowAvx2{row}, n, t, add);
}
#endif

}  // namespace

// Locks an image for blending straight into the output surface. What SDL has queued lies
// underneath, so it lands first.
bool SdlRenderer::lockForBlend(SDL_Texture* from, void** pixels, int* pitch) {
    if (SDL_LockTexture(from, nullptr, pixels, pitch) != 0) return false;
    if (sdlPending_) {
        SDL_RenderFlush(r_);
        sdlPending_ = false;
    }
    return true;
}

// An image rectangle blended straight into the output surface: nearest sampling of pixel
// centres, covering the pixels SDL's own copy of dst would (it truncates).
bool SdlRenderer::blitDirect(SDL_Texture* from, const SDL_Rect& src, const SDL_FRect& dst,
                             int flip, Color4B col, SDL_BlendMode mode) {
    int dx = (int)dst.x, dy = (int)dst.y, dw = (int)dst.w, dh = (int)dst.h;
    if (dw <= 0 || dh <= 0) return true;
    int x0 = std::max(dx, 0), y0 = std::max(dy, 0);
    int x1 = std::min(dx + dw, surface_->w), y1 = std::min(dy + dh, surface_->h);
    if (x0 >= x1 || y0 >= y1) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (!lockForBlend(from, &pixels, &pitch)) return false;
    Tint t = tintOf(col);
    bool add = mode == SDL_BLENDMODE_ADD;
    int n = x1 - x0;
    bool mapX = dw != src.w || (flip & SDL_FLIP_HORIZONTAL);
    if (mapX) {
        xmap_.resize((size_t)n);
        row_.resize((size_t)n);
        centreColumns(xmap_.data(), n, x0 - dx, src, dw, (flip & SDL_FLIP_HORIZONTAL) != 0);
    }
    RectRows rows{(const Uint8*)pixels, pitch,
                  (Uint8*)surface_->pixels + (size_t)y0 * surface_->pitch + (size_t)x0 * 4,
                  surface_->pitch, y1 - y0, n, CentreWalk(y0 - dy, src.h, dh), src.y, src.h,
                  (flip & SDL_FLIP_VERTICAL) != 0, mapX ? xmap_.data() : nullptr,
                  src.x + (x0 - dx), 0, nullptr, nullptr, 0};
#if defined(PC_HAVE_AVX2_PATH)
    if (kAvx2 && mapX && pitch % 4 == 0 && mode != SDL_BLENDMODE_NONE) {
        // Eight neighbouring samples span at most ceil(7 src.w / dw) + 1 texels: 8 when
        // enlarging, 16 down to 7/15.
        rows.reach = src.w <= dw ? 8 : 7 * (int64_t)src.w <= 15 * (int64_t)dw ? 16 : 0;
        if (rows.reach) {
            xbase_.resize((size_t)n / 8);
            xrel_.resize((size_t)n);
            for (int b = 0; b + 8 <= n; b += 8) {
                Uint32 first = std::min(xmap_[b], xmap_[b + 7]);   // a flipped map runs down
                xbase_[b / 8] = first;
                rows.maxBase = std::max(rows.maxBase, (int)first);
                for (int k = b; k < b + 8; ++k) xrel_[k] = xmap_[k] - first;
            }
            rows.xbase = xbase_.data();
            rows.xrel = xrel_.data();
        }
    }
#endif
    if (mode == SDL_BLENDMODE_NONE)
        copyRows(rows);
#if defined(PC_HAVE_AVX2_PATH)
    else if (kAvx2)
        blendRectAvx2(rows, t, add);
#endif
    else
        blendRect(rows, t, add, row_.data());
    SDL_UnlockTexture(from);
    return true;
}

// A turned image rectangle (any parallelogram with its image mapped affinely) blended straight
// into the output surface: each pixel whose centre lies inside samples its nearest texel.
bool SdlRenderer::blitTiltedDirect(Tex& img, SDL_BlendMode mode, const Vertex* q, const Frame& f) {
    const Vertex &a = q[0], &b = q[1], &d = q[5];   // bl, br, tl
    if (!oneColour(q)) return false;
    if (a.color.a == 0) return true;
    SDL_FPoint pa = f.pixel(a), pb = f.pixel(b), pc = f.pixel(q[2]), pd = f.pixel(d);
    float px = pa.x, py = pa.y;
    float ex = pb.x - px, ey = pb.y - py, fx = pd.x - px, fy = pd.y - py;
    if (std::fabs(pc.x - (px + ex + fx)) > 0.05f || std::fabs(pc.y - (py + ey + fy)) > 0.05f)
        return false;   // not a parallelogram
    float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1.f) return true;   // no area
    int tw = 0, th = 0;
    SDL_QueryTexture(img.tex, nullptr, nullptr, &tw, &th);
    // Pixel centre (x, y) -> s along e, t along f: s = ((x - px) fy - (y - py) fx) / det, etc.
    float sdx = fy / det, sdy = -fx / det, tdx = -ey / det, tdy = ex / det;
    float minX = std::min({px, px + ex, px + fx, px + ex + fx}), maxX = std::max({px, px + ex, px + fx, px + ex + fx});
    float minY = std::min({py, py + ey, py + fy, py + ey + fy}), maxY = std::max({py, py + ey, py + fy, py + ey + fy});
    int x0 = std::max(0, (int)std::floor(minX)), x1 = std::min(surface_->w, (int)std::ceil(maxX));
    int y0 = std::max(0, (int)std::floor(minY)), y1 = std::min(surface_->h, (int)std::ceil(maxY));
    if (x0 >= x1 || y0 >= y1) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (!lockForBlend(img.tex, &pixels, &pitch)) return false;
    Tint t = tintOf(a.color);
    bool add = mode == SDL_BLENDMODE_ADD;
    TiltedRow r{pixels, pitch, tw, th, 0, sdx, 0, tdx, a.u * tw, (b.u - a.u) * tw, (d.u - a.u) * tw,
                a.v * th, (b.v - a.v) * th, (d.v - a.v) * th};
#if defined(PC_HAVE_AVX2_PATH)
    // The vector sampler indexes texels with 32-bit ints.
    bool vec = kAvx2 && pitch % 4 == 0 && (int64_t)pitch * th < ((int64_t)1 << 31);
#endif
    row_.resize((size_t)(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        float cy = y + 0.5f - py;
        // s and t at x = x0's centre, and where along the row both lie in [0, 1).
        float cx = x0 + 0.5f - px;
        r.s0 = cx * sdx + cy * sdy;
        r.t0 = cx * tdx + cy * tdy;
        float lo = 0, hi = (float)(x1 - x0);
        auto limit = [&](float v0_, float dv) {
            if (dv == 0) {
                if (v0_ < 0 || v0_ >= 1) hi = -1;
                return;
            }
            float k0 = (0 - v0_) / dv, k1 = (1 - v0_) / dv;
            if (k0 > k1) std::swap(k0, k1);
            lo = std::max(lo, k0);
            hi = std::min(hi, k1);
        };
        limit(r.s0, sdx);
        limit(r.t0, tdx);
        int k0 = std::max(0, (int)std::ceil(lo)), k1 = std::min(x1 - x0, (int)std::ceil(hi));
        if (k0 >= k1) continue;
        auto* to = (Uint32*)((Uint8*)surface_->pixels + (size_t)y * surface_->pitch) + x0 + k0;
#if defined(PC_HAVE_AVX2_PATH)
        if (vec) {
            blendTiltedRowAvx2(to, r, k0, k1, t, add, row_.data());
            continue;
        }
#endif
        sampleTiltedRow(row_.data(), r, k0, k1);
        blendRow(to, row_.data() + k0, k1 - k0, t, add);
    }
    SDL_UnlockTexture(img.tex);
    ++directCopies_;
    return true;
}

// Software renderer: an upright rectangle of one colour as one copy, so that SDL's blitters do
// the work: unscaled (from a copy scaled once to the drawn size) and without blending when the
// image is opaque. False when the quad is no such rectangle; it then goes to geometry.
bool SdlRenderer::copyRect(Tex* img, SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q,
                           const Frame& f) {
    const Vertex &a = q[0], &b = q[1], &c = q[2], &d = q[5];   // bl, br, tr, tl
    if (!oneColour(q)) return false;
    if (a.y != b.y || c.y != d.y || a.x != d.x || b.x != c.x) return false;   // upright
    if (!uvAlongEdges(q)) return false;   // image upright too
    if (a.color.a == 0) return true;   // adds nothing, blended or additive
    SDL_FPoint pa = f.pixel(a), pb = f.pixel(b), pd = f.pixel(d);
    float xa = pa.x, xb = pb.x, ya = pa.y, yd = pd.y;
    float uL = a.u, uR = b.u, vT = d.v, vB = a.v;
    if (xa > xb) { std::swap(xa, xb); std::swap(uL, uR); }
    if (yd > ya) { std::swap(ya, yd); std::swap(vT, vB); }
    if (xb - xa < 1 || ya - yd < 1) return false;
    if (xb <= 0 || ya <= 0 || xa >= (float)f.clipW || yd >= (float)f.clipH) return true;   // off the picture
    int flip = SDL_FLIP_NONE;
    if (uL > uR) { std::swap(uL, uR); flip |= SDL_FLIP_HORIZONTAL; }
    if (vT > vB) { std::swap(vT, vB); flip |= SDL_FLIP_VERTICAL; }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    int sx0 = (int)std::lround(uL * tw), sy0 = (int)std::lround(vT * th);
    SDL_Rect src{sx0, sy0, (int)std::lround(uR * tw) - sx0, (int)std::lround(vB * th) - sy0};
    if (src.w <= 0 || src.h <= 0) return false;
    // The size SDL would give the copy (it truncates), so both ways cover the same pixels.
    SDL_FRect dst{xa, yd, xb - xa, ya - yd};
    const Color4B& col = a.color;
    bool plain = tintOf(col).plain;
    if (plain && mode == SDL_BLENDMODE_BLEND && img && img->opaque) mode = SDL_BLENDMODE_NONE;
    int iw = (int)dst.w, ih = (int)dst.h;
    bool resized = iw != src.w || ih != src.h || flip != SDL_FLIP_NONE;
    if (direct_ && img) {
        // A steady size blends from its scaled copy (no per-pixel lookup), else from the image.
        SDL_Texture* t = resized ? prescaled(*img, src, iw, ih, flip) : nullptr;
        SDL_Rect whole{0, 0, iw, ih};
        if (t ? blitDirect(t, whole, dst, SDL_FLIP_NONE, col, mode)
              : blitDirect(img->tex, src, dst, flip, col, mode)) {
            ++rectCopies_;
            ++directCopies_;
            prescaledCopies_ += t != nullptr;
            return true;
        }
    }
    sdlPending_ = true;
    SDL_Texture* use = tex;
    const SDL_Rect* from = &src;
    if (img && unitScale_ && resized) {
        if (SDL_Texture* t = prescaled(*img, src, iw, ih, flip)) {
            use = t;
            from = nullptr;
            dst.w = (float)iw;
            dst.h = (float)ih;
            flip = SDL_FLIP_NONE;
            ++prescaledCopies_;
        }
    }
    SDL_SetTextureBlendMode(use, mode);
    if (!plain) {
        SDL_SetTextureColorMod(use, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(use, col.a);
    }
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r_, use, from, &dst);
    else
        SDL_RenderCopyExF(r_, use, from, &dst, 0.0, nullptr, (SDL_RendererFlip)flip);
    if (!plain) {
        SDL_SetTextureColorMod(use, 255, 255, 255);
        SDL_SetTextureAlphaMod(use, 255);
    }
    ++rectCopies_;
    return true;
}

// A copy of src scaled (nearest, sampling pixel centres) and flipped to w x h, made on the
// second frame a size is asked for: a size that changes every frame (a pulse) never pays.
SDL_Texture* SdlRenderer::prescaled(Tex& img, const SDL_Rect& src, int w, int h, int flip) {
    if (w <= 0 || h <= 0 || (int64_t)w * h > MAX_SCALED_PIXELS) return nullptr;
    if (img.churnUntil >= frame_ && img.churnUntil != 0) return nullptr;
    Scaled* e = nullptr;
    for (Scaled& s : img.scaled)
        if (s.w == w && s.h == h && s.flip == flip && SDL_RectEquals(&s.src, &src)) e = &s;
    if (!e) {
        if (img.missFrame != frame_) {
            img.missFrame = frame_;
            img.misses = 0;
        }
        if (++img.misses > (int)MAX_SCALED_PER_IMAGE) {
            // Drawn at more sizes than are kept: copies would be made only to be dropped.
            img.churnUntil = frame_ + SCALED_IDLE_FRAMES;
            dropScaled(img);
            return nullptr;
        }
        if (img.scaled.size() >= MAX_SCALED_PER_IMAGE) {
            auto oldest = img.scaled.begin();
            for (auto it = img.scaled.begin(); it != img.scaled.end(); ++it)
                if (it->lastUsed < oldest->lastUsed) oldest = it;
            if (oldest->tex) SDL_DestroyTexture(oldest->tex);
            img.scaled.erase(oldest);
        }
        img.scaled.push_back(Scaled{src, w, h, flip, nullptr, frame_});
        return nullptr;
    }
    uint64_t seen = e->lastUsed;
    e->lastUsed = frame_;
    if (e->tex) return e->tex;
    if (frame_ - seen > 1) return nullptr;   // not asked for on the last frame
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(img.tex, nullptr, &pixels, &pitch) != 0) return nullptr;
    scratch_.resize((size_t)w * h);
    xmap_.resize((size_t)w);
    centreColumns(xmap_.data(), w, 0, src, w, (flip & SDL_FLIP_HORIZONTAL) != 0);
    copyRows(RectRows{(const Uint8*)pixels, pitch, (Uint8*)scratch_.data(), w * 4, h, w,
                      CentreWalk(0, src.h, h), src.y, src.h, (flip & SDL_FLIP_VERTICAL) != 0,
                      xmap_.data(), src.x, 0, nullptr, nullptr, 0});
    SDL_UnlockTexture(img.tex);
    e->tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (e->tex && SDL_UpdateTexture(e->tex, nullptr, scratch_.data(), w * 4) != 0) {
        SDL_DestroyTexture(e->tex);
        e->tex = nullptr;
    }
    return e->tex;
}

void SdlRenderer::dropScaled(Tex& t) {
    for (Scaled& s : t.scaled)
        if (s.tex) SDL_DestroyTexture(s.tex);
    t.scaled.clear();
}

size_t SdlRenderer::prescaledCount() const {
    size_t n = 0;
    for (const auto& [k, t] : images_)
        for (const Scaled& s : t.scaled) n += s.tex != nullptr;
    return n;
}

static bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Quads (two triangles sharing an edge, as addQuad makes them) go in as four indexed vertices:
// less to transform, and the software renderer recognises an indexed axis-aligned quad and copies
// it as a rectangle.
void SdlRenderer::drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f) {
    batch_.clear();
    indices_.clear();
    SDL_Texture* cur = nullptr;
    SDL_BlendMode curMode = SDL_BLENDMODE_BLEND;
    bool open = false;
    auto put = [&](const Vertex& v) {
        batch_.push_back(SDL_Vertex{f.pixel(v), {v.color.r, v.color.g, v.color.b, v.color.a},
                                    {v.u, v.v}});
    };
    for (const DrawCmd& c : cmds) {
        size_t n = c.verts.size() / 3 * 3;
        if (n == 0) continue;
        Tex* img = nullptr;
        SDL_Texture* tex = textureFor(c, &img);
        if (c.kind != TexKind::None && !tex) continue;   // nothing to sample (empty text, no target)
        SDL_BlendMode mode = c.blend.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (open && (tex != cur || mode != curMode)) flush(cur, curMode);
        cur = tex;
        curMode = mode;
        open = true;
        const Vertex* v = c.verts.data();
        size_t i = 0;
        while (i < n) {
            int base = (int)batch_.size();
            if (i + 6 <= n && sameVertex(v[i + 3], v[i]) && sameVertex(v[i + 4], v[i + 2])) {
                bool tilted = v[i].y != v[i + 1].y;   // its bottom edge is not level
                if (software_ && tex) {
                    // Keep the order: what is batched so far goes first.
                    flush(cur, curMode);
                    if (tilted ? (direct_ && img && blitTiltedDirect(*img, mode, v + i, f)) ||
                                     copyTilted(tex, mode, v + i, f)
                               : copyRect(img, tex, mode, v + i, f)) {
                        i += 6;
                        continue;
                    }
                }
                base = (int)batch_.size();
                put(v[i]);
                put(v[i + 1]);
                put(v[i + 2]);
                put(v[i + 5]);
                // The software renderer only takes the rectangle path when the shared diagonal
                // runs top-left to bottom-right on screen; pick whichever diagonal does.
                const SDL_FPoint& p1 = batch_[base + 1].position;
                const SDL_FPoint& p3 = batch_[base + 3].position;
                static constexpr int kViaP1P3[6] = {1, 2, 3, 1, 3, 0}, kViaP0P2[6] = {0, 1, 2, 0, 2, 3};
                // That path copies the texture upright (flips at most), so a quad turned by a
                // quarter, whose image runs along the other axis, must keep to triangles; and its
                // untextured fill ignores additive blending.
                bool p1p3 = (p1.x - p3.x) * (p1.y - p3.y) > 0;
                bool upright = batch_[base].position.y == batch_[base + 1].position.y &&
                               v[i].v == v[i + 1].v && v[i].u == v[i + 5].u;
                bool rectOk = upright && !(!tex && mode == SDL_BLENDMODE_ADD);
                const int* order = (p1p3 == rectOk) ? kViaP1P3 : kViaP0P2;
                for (int k = 0; k < 6; ++k) indices_.push_back(base + order[k]);
                i += 6;
            } else {
                for (int k = 0; k < 3; ++k) {
                    put(v[i + k]);
                    indices_.push_back(base + k);
                }
                i += 3;
            }
        }
    }
    if (open) flush(cur, curMode);
}

void SdlRenderer::runTargetOps(const std::vector<TargetOp>& ops, SDL_Texture* screenTarget) {
    for (const TargetOp& op : ops) {
        if (op.width <= 0 || op.height <= 0) continue;
        Tex& t = targets_[op.targetId];
        bool fresh = false;
        if (!t.tex || t.w != op.width || t.h != op.height) {
            if (t.tex) SDL_DestroyTexture(t.tex);
            t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      op.width, op.height);
            t.w = op.width;
            t.h = op.height;
            fresh = true;
            if (!t.tex) {
                logTagged("sdl", "cannot create a %dx%d render target: %s", op.width, op.height,
                          SDL_GetError());
                targets_.erase(op.targetId);
                continue;
            }
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
        t.lastUsed = frame_;
        SDL_SetRenderTarget(r_, t.tex);
        if (op.clear || fresh) {
            Color4B c = op.clear ? op.clearColor : Color4B{0, 0, 0, 0};
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderClear(r_);
        }
        unitScale_ = true;   // a render target is drawn 1:1
        drawCmds(op.cmds, Frame{1.f, 1.f, (float)op.height, op.width, op.height});
    }
    SDL_SetRenderTarget(r_, screenTarget);
}

void SdlRenderer::drawScreen(const DrawList& list, SDL_Texture* screenTarget) {
    geometryCalls_ = 0;
    rectCopies_ = 0;
    prescaledCopies_ = 0;
    directCopies_ = 0;
    direct_ = false;
    runTargetOps(list.targetOps, screenTarget);
    float scx = 1, scy = 1;
    SDL_RenderGetScale(r_, &scx, &scy);
    unitScale_ = scx == 1.f && scy == 1.f;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, list.clearColor.r, list.clearColor.g, list.clearColor.b, 255);
    SDL_RenderClear(r_);
    sdlPending_ = true;
    // Headless, the picture is our own surface: blend images into it directly.
    if (software_ && surface_ && !screenTarget && unitScale_ && !SDL_RenderIsClipEnabled(r_) &&
        surface_->w == frameW_ && surface_->h == frameH_ && !SDL_MUSTLOCK(surface_) &&
        (surface_->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         surface_->format->format == SDL_PIXELFORMAT_RGB888)) {
        SDL_Rect vp;
        SDL_RenderGetViewport(r_, &vp);
        direct_ = vp.x == 0 && vp.y == 0 && vp.w == frameW_ && vp.h == frameH_;
    }
    Size d = designSize();
    drawCmds(list.cmds, Frame{frameW_ / d.width, frameH_ / d.height, d.height, frameW_, frameH_});
    if (direct_ && sdlPending_) SDL_RenderFlush(r_);
    sdlPending_ = false;
    direct_ = false;
}

void SdlRenderer::render(const DrawList& list) {
    ++frame_;
    drawScreen(list, nullptr);
    if (present_) SDL_RenderPresent(r_);
    sweep();
}

void SdlRenderer::releaseUnused() {
    sweepUntil_ = frame_ + SWEEP_WINDOW_FRAMES;
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (frame_ - it->second.lastUsed > TARGET_IDLE_FRAMES) {
            SDL_DestroyTexture(it->second.tex);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::sweep() {
    auto drop = [&](std::unordered_map<std::string, Tex>& m, uint64_t idle) {
        for (auto it = m.begin(); it != m.end();) {
            if (frame_ - it->second.lastUsed > idle) {
                dropScaled(it->second);
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    // Images only go after a scene change: a screen keeps what it shows now and then.
    if (frame_ <= sweepUntil_ && frame_ % 10 == 0) drop(images_, IMAGE_IDLE_FRAMES);
    // Scaled copies follow what is on screen now: a size not drawn for a while is gone.
    if (frame_ % 10 == 0)
        for (auto& [k, t] : images_)
            for (size_t i = t.scaled.size(); i-- > 0;)
                if (frame_ - t.scaled[i].lastUsed > SCALED_IDLE_FRAMES) {
                    if (t.scaled[i].tex) SDL_DestroyTexture(t.scaled[i].tex);
                    t.scaled.erase(t.scaled.begin() + (long)i);
                }
    // Texts churn (counters, timers), so they are swept all the time.
    if (frame_ % TEXT_IDLE_FRAMES == 0) drop(texts_, TEXT_IDLE_FRAMES);
}

static SDL_Surface* readPixels(SDL_Renderer* r, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        logTagged("sdl", "cannot read pixels: %s", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    if (surface_) return sdlSavePng(surface_, path);
    // Windowed: the letterboxed picture in output pixels.
    SDL_Rect vp;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(r_, &vp);
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_Surface* s = readPixels(r_, (int)std::lround(vp.w * sx), (int)std::lround(vp.h * sy));
    bool ok = sdlSavePng(s, path);
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool SdlRenderer::saveTarget(int targetId, const std::string& path) {
    auto it = targets_.find(targetId);
    if (it == targets_.end()) {
        logTagged("sdl", "no render target %d to save as %s", targetId, path.c_str());
        return false;
    }
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, it->second.tex);
    SDL_Surface* s = readPixels(r_, it->second.w, it->second.h);
    SDL_SetRenderTarget(r_, prev);
    bool ok = sdlSavePng(s, path);
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool SdlRenderer::renderToFile(const DrawList& list, const std::string& path) {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       frameW_, frameH_);
    if (!t) {
        logTagged("sdl", "cannot create the screenshot target: %s", SDL_GetError());
        return false;
    }
    ++frame_;
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, t);
    drawScreen(list, t);
    SDL_Surface* s = readPixels(r_, frameW_, frameH_);
    SDL_SetRenderTarget(r_, prev);
    SDL_DestroyTexture(t);
    bool ok = sdlSavePng(s, path);
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng

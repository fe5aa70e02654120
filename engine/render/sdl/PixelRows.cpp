#include "engine/render/sdl/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PC_HAVE_AVX2_PATH 1
#endif

namespace eng::pixels {

// SDL 2's software blitters take one pixel at a time (and scaled or tinted copies go through its
// generic per-pixel code), which made pixel fill nearly all of a headless frame. These rows do the
// same arithmetic as SDL's blend modes (see Mode), four pixels at a time where SSE2 is there
// (eight with AVX2, chosen at run time), after the source is multiplied by the tint.
namespace {

inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

void blendRowScalar(uint32_t* d, const uint32_t* s, int n, const Tint& t, bool add) {
    for (int i = 0; i < n; ++i) {
        uint32_t p = s[i];
        uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if (!t.plain) {
            a = div255(a * t.a);
            r = div255(r * t.r);
            g = div255(g * t.g);
            b = div255(b * t.b);
        }
        if (a == 0) continue;
        uint32_t q = d[i];
        uint32_t da = q >> 24, dr = (q >> 16) & 255, dg = (q >> 8) & 255, db = q & 255;
        if (add) {
            dr = std::min<uint32_t>(255, dr + div255(r * a));
            dg = std::min<uint32_t>(255, dg + div255(g * a));
            db = std::min<uint32_t>(255, db + div255(b * a));
        } else {
            uint32_t ia = 255 - a;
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
void centreColumns(uint32_t* map, int n, int first, const Rect& src, int dw, bool flip) {
    CentreWalk walk(first, src.w, dw);
    for (int k = 0; k < n; ++k) {
        int sx = walk.next();
        map[k] = (uint32_t)(src.x + (flip ? src.w - 1 - sx : sx));
    }
}

// The rows of an upright image rectangle: destination row j (at out(j), n pixels) takes the
// source row nextRow() gives, its pixels side by side from column x, or at the columns in xmap
// when scaled or flipped.
struct RectRows {
    const uint8_t* pixels;
    int pitch;
    uint8_t* to;   // the first row's first pixel
    int toPitch, rows, n;
    CentreWalk walkY;
    int srcY, srcH;
    bool flipY;
    const uint32_t* xmap;   // null: unscaled
    int x;
    // For the AVX2 loops (see NearRowAvx2): how far apart eight neighbouring samples lie at most
    // (8, 16, or 0 for farther), each block of eight's first texel, its samples relative to that,
    // and the largest first texel.
    int reach;
    const uint32_t* xbase;
    const uint32_t* xrel;
    int maxBase;
    int nextRow() {
        int sy = walkY.next();
        return srcY + (flipY ? srcH - 1 - sy : sy);
    }
    const uint32_t* row(int sy) const { return (const uint32_t*)(pixels + (size_t)sy * pitch); }
    uint32_t* out(int j) const { return (uint32_t*)(to + (size_t)j * toPitch); }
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
PC_AVX2 inline void blendRunAvx2(uint32_t* d, const Src& src, int n, __m256i tintBR, __m256i tintGA) {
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
PC_AVX2 inline void blendRunAvx2(uint32_t* d, const Src src, int n, const Tint& t, bool add) {
    __m256i br = _mm256_set1_epi32((int)(t.r << 16 | t.b));
    __m256i ga = _mm256_set1_epi32((int)(t.a << 16 | t.g));
    if (t.plain)
        add ? blendRunAvx2<true, true>(d, src, n, br, ga) : blendRunAvx2<true, false>(d, src, n, br, ga);
    else
        add ? blendRunAvx2<false, true>(d, src, n, br, ga) : blendRunAvx2<false, false>(d, src, n, br, ga);
}

// A run of source pixels side by side.
struct RowAvx2 {
    const uint32_t* s;
    PC_AVX2 __m256i at(int i) const { return _mm256_loadu_si256((const __m256i*)(s + i)); }
    PC_AVX2 __m256i at(int i, __m256i mask) const {
        return _mm256_maskload_epi32((const int*)(s + i), mask);
    }
};

// A scaled row: pixel i is s[xmap[i]], gathered.
struct ScaledRowAvx2 {
    const uint32_t* s;
    const uint32_t* xmap;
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
    const uint32_t* s;
    const uint32_t* xbase;   // per block of eight
    const uint32_t* xrel;    // per pixel, from its block's first texel
    const uint32_t* xmap;    // the last block, masked, is gathered
    PC_AVX2 __m256i at(int i) const {
        const uint32_t* p = s + xbase[i / 8];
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

void blendRow(uint32_t* d, const uint32_t* s, int n, const Tint& t, bool add) {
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
            const uint32_t* srow = r.row(sy);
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

#if defined(PC_HAVE_AVX2_PATH)
// One texel over the whole rectangle (an image of one colour stretched, such as a dimmer): its
// tinted share is worked out once, and each pixel pays only for its own. The very arithmetic of
// mixAvx2, so that the pixels come out as the general loop makes them.
PC_AVX2 void fillRectAvx2(RectRows r, uint32_t texel, const Tint& t, bool add) {
    uint32_t a = texel >> 24, cr = (texel >> 16) & 255, cg = (texel >> 8) & 255, cb = texel & 255;
    if (!t.plain) a = div255(a * t.a), cr = div255(cr * t.r), cg = div255(cg * t.g), cb = div255(cb * t.b);
    if (a == 0) return;
    RoundAvx2 k{_mm256_set1_epi16(128), _mm256_set1_epi16(257)};
    const __m256i even = _mm256_set1_epi32(0x00FF00FF);
    if (add) {
        const __m256i c = _mm256_set1_epi32((int)(div255(cr * a) << 16 | div255(cg * a) << 8 | div255(cb * a)));
        for (int j = 0; j < r.rows; ++j) {
            uint32_t* d = r.out(j);
            int i = 0;
            for (; i + 8 <= r.n; i += 8)
                _mm256_storeu_si256((__m256i*)(d + i), _mm256_adds_epu8(_mm256_loadu_si256((const __m256i*)(d + i)), c));
            for (; i < r.n; ++i) {
                const uint32_t q = d[i];
                d[i] = (q & 0xFF000000u) | std::min<uint32_t>(255, ((q >> 16) & 255) + div255(cr * a)) << 16 |
                       std::min<uint32_t>(255, ((q >> 8) & 255) + div255(cg * a)) << 8 |
                       std::min<uint32_t>(255, (q & 255) + div255(cb * a));
            }
        }
        return;
    }
    const uint32_t ia = 255 - a;
    const __m256i kbr = _mm256_set1_epi32((int)((cr * a) << 16 | cb * a));
    const __m256i kga = _mm256_set1_epi32((int)((255 * a) << 16 | cg * a));
    const __m256i via = _mm256_set1_epi16((short)ia);
    for (int j = 0; j < r.rows; ++j) {
        uint32_t* d = r.out(j);
        int i = 0;
        for (; i + 8 <= r.n; i += 8) {
            const __m256i dp = _mm256_loadu_si256((const __m256i*)(d + i));
            const __m256i obr = div255x16(_mm256_add_epi16(kbr, _mm256_mullo_epi16(_mm256_and_si256(dp, even), via)), k);
            const __m256i oga = div255x16(_mm256_add_epi16(kga, _mm256_mullo_epi16(_mm256_srli_epi16(dp, 8), via)), k);
            _mm256_storeu_si256((__m256i*)(d + i), _mm256_or_si256(obr, _mm256_slli_epi16(oga, 8)));
        }
        for (; i < r.n; ++i) {
            const uint32_t q = d[i];
            d[i] = div255(255 * a + (q >> 24) * ia) << 24 | div255(cr * a + ((q >> 16) & 255) * ia) << 16 |
                   div255(cg * a + ((q >> 8) & 255) * ia) << 8 | div255(cb * a + (q & 255) * ia);
        }
    }
}
#endif

// Without AVX2 a scaled row is gathered into row first, once for all the rows that repeat it
// (as they do when enlarging).
void blendRect(RectRows r, const Tint& t, bool add, uint32_t* row) {
    int last = -1;
    for (int j = 0; j < r.rows; ++j) {
        int sy = r.nextRow();
        const uint32_t* srow = r.row(sy);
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
        const uint32_t* srow = r.row(r.nextRow());
        uint32_t* to = r.out(j);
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

void sampleTiltedRow(uint32_t* out, const TiltedRow& r, int k0, int k1) {
    for (int k = k0; k < k1; ++k) {
        float sv = std::clamp(r.s0 + k * r.sdx, 0.f, 1.f), tv = std::clamp(r.t0 + k * r.tdx, 0.f, 1.f);
        int u = std::clamp((int)(r.u0 + sv * r.du_s + tv * r.du_t), 0, r.tw - 1);
        int v = std::clamp((int)(r.v0 + sv * r.dv_s + tv * r.dv_t), 0, r.th - 1);
        out[k] = ((const uint32_t*)((const uint8_t*)r.pixels + (size_t)v * r.pitch))[u];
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
PC_AVX2 void blendTiltedRowAvx2(uint32_t* d, const TiltedRow& r, int k0, int k1, const Tint& t,
                                bool add, uint32_t* row) {
    TiltedRowAvx2 tr(r, k0);
    int n = k1 - k0;
    alignas(32) int idx[8];
    for (int i = 0; i < n; i += 8) {
        _mm256_store_si256((__m256i*)idx, tr.index(i));
        for (int l = 0, m = std::min(8, n - i); l < m; ++l) row[i + l] = (uint32_t)tr.texels[idx[l]];
    }
    blendRunAvx2(d, RowAvx2{row}, n, t, add);
}
#endif
}  // namespace

Tint tintOf(Color4B c) {
    return Tint{c.r, c.g, c.b, c.a, c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255};
}

bool allOpaque(const Image& img) {
    for (int y = 0; y < img.h; ++y) {
        const auto* row = (const uint32_t*)((const uint8_t*)img.pixels + (size_t)y * img.pitch);
        for (int x = 0; x < img.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

bool uniform(const Image& img) {
    if (img.w <= 0 || img.h <= 0) return false;
    const uint32_t first = *(const uint32_t*)img.pixels;
    for (int y = 0; y < img.h; ++y) {
        const auto* row = (const uint32_t*)((const uint8_t*)img.pixels + (size_t)y * img.pitch);
        for (int x = 0; x < img.w; ++x)
            if (row[x] != first) return false;
    }
    return true;
}

int visibleOutline(const Image& img, float out[16]) {
    int x0 = img.w, x1 = -1, y0 = img.h, y1 = -1, s0 = 1 << 30, s1 = -(1 << 30), d0 = 1 << 30, d1 = -(1 << 30);
    for (int y = 0; y < img.h; ++y) {
        const auto* row = (const uint32_t*)((const uint8_t*)img.pixels + (size_t)y * img.pitch);
        int first = 0;
        while (first < img.w && (row[first] >> 24) == 0) ++first;
        if (first == img.w) continue;
        int last = img.w - 1;
        while ((row[last] >> 24) == 0) --last;
        // The row's extremes bound every diagonal too: x + y and x - y grow with x.
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
        s0 = std::min(s0, first + y);
        s1 = std::max(s1, last + y);
        d0 = std::min(d0, first - y);
        d1 = std::max(d1, last - y);
    }
    if (x1 < 0) return 0;
    // A texel spans [x, x + 1]; a texel's margin each side for the filter.
    struct P { float x, y; };
    std::vector<P> poly = {{(float)std::max(0, x0 - 1), (float)std::max(0, y0 - 1)},
                           {(float)std::min(img.w, x1 + 2), (float)std::max(0, y0 - 1)},
                           {(float)std::min(img.w, x1 + 2), (float)std::min(img.h, y1 + 2)},
                           {(float)std::max(0, x0 - 1), (float)std::min(img.h, y1 + 2)}};
    // Cut by the four diagonal half-planes a*x + b*y >= c.
    const float cuts[4][3] = {{1, 1, (float)(s0 - 2)},
                              {-1, -1, -(float)(s1 + 4)},
                              {1, -1, (float)(d0 - 3)},
                              {-1, 1, -(float)(d1 + 3)}};
    for (const auto& c : cuts) {
        std::vector<P> next;
        for (size_t i = 0; i < poly.size(); ++i) {
            P p = poly[i], q = poly[(i + 1) % poly.size()];
            float fp = c[0] * p.x + c[1] * p.y - c[2], fq = c[0] * q.x + c[1] * q.y - c[2];
            if (fp >= 0) next.push_back(p);
            if ((fp >= 0) != (fq >= 0)) {
                float t = fp / (fp - fq);
                next.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        poly.swap(next);
        if (poly.size() < 3) return 0;
    }
    if (poly.size() > 8) return 0;
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const P &p = poly[i], &q = poly[(i + 1) % poly.size()];
        area += p.x * q.y - q.x * p.y;
    }
    // Four more corners pay only for a tenth of the area or more.
    if (std::fabs(area) / 2 > 0.9f * (float)img.w * (float)img.h) return 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        out[2 * i] = poly[i].x;
        out[2 * i + 1] = poly[i].y;
    }
    return (int)poly.size();
}

Rect opaqueCore(const Image& img) {
    // Largest rectangle under the histogram of opaque runs ending at each row.
    std::vector<int> run((size_t)img.w + 1, 0), stack;
    stack.reserve((size_t)img.w + 1);
    Rect best;
    long bestArea = 0;
    for (int y = 0; y < img.h; ++y) {
        const auto* row = (const uint32_t*)((const uint8_t*)img.pixels + (size_t)y * img.pitch);
        for (int x = 0; x < img.w; ++x) run[(size_t)x] = (row[x] >> 24) == 0xFF ? run[(size_t)x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= img.w; ++x) {   // run[w] stays 0: it empties the stack
            while (!stack.empty() && run[(size_t)stack.back()] >= run[(size_t)x]) {
                int h = run[(size_t)stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                long area = (long)h * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - h + 1, x - left, h};
                }
            }
            stack.push_back(x);
        }
    }
    if (best.w <= 2 || best.h <= 2) return {};
    return {best.x + 1, best.y + 1, best.w - 2, best.h - 2};
}

bool overlaps(const Rect& d, int w, int h) {
    if (d.w <= 0 || d.h <= 0) return false;
    return std::max(d.x, 0) < std::min(d.x + d.w, w) && std::max(d.y, 0) < std::min(d.y + d.h, h);
}

void blitRect(const Image& img, const Rect& src, const Rect& dst, bool flipX, bool flipY, Tint t,
              Mode mode, const Canvas& out, Scratch& s) {
    int dx = dst.x, dy = dst.y, dw = dst.w, dh = dst.h;
    if (dw <= 0 || dh <= 0) return;
    int x0 = std::max({dx, 0, out.clipX0}), y0 = std::max({dy, 0, out.clipY0});
    int x1 = std::min({dx + dw, out.w, out.clipX1}), y1 = std::min({dy + dh, out.h, out.clipY1});
    if (x0 >= x1 || y0 >= y1) return;
    bool add = mode == Mode::Add;
    int n = x1 - x0;
    bool mapX = dw != src.w || flipX;
    if (mapX) {
        s.xmap.resize((size_t)n);
        s.row.resize((size_t)n);
        centreColumns(s.xmap.data(), n, x0 - dx, src, dw, flipX);
    }
    RectRows rows{(const uint8_t*)img.pixels, img.pitch,
                  (uint8_t*)out.pixels + (size_t)y0 * out.pitch + (size_t)x0 * 4,
                  out.pitch, y1 - y0, n, CentreWalk(y0 - dy, src.h, dh), src.y, src.h,
                  flipY, mapX ? s.xmap.data() : nullptr,
                  src.x + (x0 - dx), 0, nullptr, nullptr, 0};
#if defined(PC_HAVE_AVX2_PATH)
    if (kAvx2 && mapX && img.pitch % 4 == 0 && mode != Mode::Copy) {
        // Eight neighbouring samples span at most ceil(7 src.w / dw) + 1 texels: 8 when
        // enlarging, 16 down to 7/15.
        rows.reach = src.w <= dw ? 8 : 7 * (int64_t)src.w <= 15 * (int64_t)dw ? 16 : 0;
        if (rows.reach) {
            s.xbase.resize((size_t)n / 8);
            s.xrel.resize((size_t)n);
            for (int b = 0; b + 8 <= n; b += 8) {
                uint32_t first = std::min(s.xmap[b], s.xmap[b + 7]);   // a flipped map runs down
                s.xbase[b / 8] = first;
                rows.maxBase = std::max(rows.maxBase, (int)first);
                for (int k = b; k < b + 8; ++k) s.xrel[k] = s.xmap[k] - first;
            }
            rows.xbase = s.xbase.data();
            rows.xrel = s.xrel.data();
        }
    }
#endif
    if (mode == Mode::Copy)
        copyRows(rows);
#if defined(PC_HAVE_AVX2_PATH)
    else if (kAvx2 && src.w == 1 && src.h == 1)
        fillRectAvx2(rows, *(const uint32_t*)((const uint8_t*)img.pixels + (size_t)src.y * img.pitch + (size_t)src.x * 4),
                     t, add);
    else if (kAvx2)
        blendRectAvx2(rows, t, add);
#endif
    else
        blendRect(rows, t, add, s.row.data());
}

void scaleRect(const Image& img, const Rect& src, int w, int h, bool flipX, bool flipY,
               uint32_t* out, Scratch& s) {
    s.xmap.resize((size_t)w);
    centreColumns(s.xmap.data(), w, 0, src, w, flipX);
    copyRows(RectRows{(const uint8_t*)img.pixels, img.pitch, (uint8_t*)out, w * 4, h, w,
                      CentreWalk(0, src.h, h), src.y, src.h, flipY, s.xmap.data(), src.x, 0,
                      nullptr, nullptr, 0});
}

bool planTilted(const Parallelogram& q, int w, int h, TiltedPlan* plan) {
    float px = q.px, py = q.py, ex = q.ex, ey = q.ey, fx = q.fx, fy = q.fy;
    float det = ex * fy - ey * fx;
    if (std::fabs(det) < 1.f) return false;   // no area
    TiltedPlan& p = *plan;
    p.q = q;
    // Pixel centre (x, y) -> s along e, t along f: s = ((x - px) fy - (y - py) fx) / det, etc.
    p.sdx = fy / det;
    p.sdy = -fx / det;
    p.tdx = -ey / det;
    p.tdy = ex / det;
    float minX = std::min({px, px + ex, px + fx, px + ex + fx}), maxX = std::max({px, px + ex, px + fx, px + ex + fx});
    float minY = std::min({py, py + ey, py + fy, py + ey + fy}), maxY = std::max({py, py + ey, py + fy, py + ey + fy});
    p.x0 = std::max(0, (int)std::floor(minX));
    p.x1 = std::min(w, (int)std::ceil(maxX));
    p.y0 = std::max(0, (int)std::floor(minY));
    p.y1 = std::min(h, (int)std::ceil(maxY));
    return p.x0 < p.x1 && p.y0 < p.y1;
}

void blitTilted(const TiltedPlan& p, const Image& img, Tint t, bool add, const Canvas& out,
                Scratch& s) {
    const Parallelogram& q = p.q;
    const int x0 = p.x0, x1 = p.x1;
    const float sdx = p.sdx, sdy = p.sdy, tdx = p.tdx, tdy = p.tdy;
    TiltedRow r{img.pixels, img.pitch, img.w, img.h, 0, sdx, 0, tdx,
                q.u0, q.du_e, q.du_f, q.v0, q.dv_e, q.dv_f};
#if defined(PC_HAVE_AVX2_PATH)
    // The vector sampler indexes texels with 32-bit ints.
    bool vec = kAvx2 && img.pitch % 4 == 0 && (int64_t)img.pitch * img.h < ((int64_t)1 << 31);
#endif
    s.row.resize((size_t)(x1 - x0));
    // A clip only narrows the rows and runs: each pixel samples as it would unclipped.
    const int yEnd = std::min(p.y1, out.clipY1);
    for (int y = std::max(p.y0, out.clipY0); y < yEnd; ++y) {
        float cy = y + 0.5f - q.py;
        // s and t at x = x0's centre, and where along the row both lie in [0, 1).
        float cx = x0 + 0.5f - q.px;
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
        int k0 = std::max({0, (int)std::ceil(lo), out.clipX0 - x0});
        int k1 = std::min({x1 - x0, (int)std::ceil(hi), out.clipX1 - x0});
        if (k0 >= k1) continue;
        auto* to = (uint32_t*)((uint8_t*)out.pixels + (size_t)y * out.pitch) + x0 + k0;
#if defined(PC_HAVE_AVX2_PATH)
        if (vec) {
            blendTiltedRowAvx2(to, r, k0, k1, t, add, s.row.data());
            continue;
        }
#endif
        sampleTiltedRow(s.row.data(), r, k0, k1);
        blendRow(to, s.row.data() + k0, k1 - k0, t, add);
    }
}

}  // namespace eng::pixels

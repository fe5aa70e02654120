#include "engine/render/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"

namespace eng {

bool sdlSavePng(SDL_Surface* s, const std::string& path, std::string* why) {
    if (!s) {
        if (why) *why = "no picture to write";
        return false;
    }
    // Encoded in memory, then written with every write checked: SDL_image's own file writer says
    // nothing of a full disk, and leaves an empty file behind as if it had succeeded.
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        if (why) *why = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        const auto* out = static_cast<std::string*>(c->hidden.unknown.data1);
        // Only asked where it stands: PNG is written front to back.
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? (Sint64)out->size() : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)->append((const char*)p, size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    if (IMG_SavePNG_RW(s, rw, 1) != 0) {
        if (why) *why = IMG_GetError();
        return false;
    }
    return writeFileChecked(path, png, why);
}

namespace {

// Linear filtering costs the software renderer several times a nearest copy; it only pays on a
// GPU, where the window's scaling makes it visible.
bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, int frameW, int frameH)
    : r_(r), frameW_(frameW), frameH_(frameH), software_(isSoftware(r)),
      textures_(r, &fonts_, software_, !software_) {}

SdlRenderer::~SdlRenderer() {
    if (kept_) SDL_DestroyTexture(kept_);
}

Size SdlRenderer::designSize() const {
    if (design_.width > 0 && design_.height > 0) return design_;
    Size d = Director::getInstance()->getDesignResolutionSize();
    if (d.width <= 0 || d.height <= 0) return {640, 1136};
    return d;
}

SDL_Texture* SdlRenderer::textureFor(const DrawCmd& c, Tex** img) {
    *img = nullptr;
    switch (c.kind) {
        case TexKind::None: return nullptr;
        case TexKind::Image: return textures_.image(c.key, img);
        case TexKind::Text: return textures_.text(c, img);
        case TexKind::Target: return textures_.target(std::atoi(c.key.c_str()));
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
    textureSwitches_ += tex != boundTex_;
    boundTex_ = tex;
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
    ++sdlCopies_;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

// ---- direct blending ----------------------------------------------------------------------------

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

pixels::Canvas SdlRenderer::canvas() const {
    pixels::Canvas c{surface_->pixels, surface_->pitch, surface_->w, surface_->h};
    if (clipping_) c.clipX0 = clip_.x0, c.clipY0 = clip_.y0, c.clipX1 = clip_.x1, c.clipY1 = clip_.y1;
    return c;
}

static pixels::Mode pixelMode(SDL_BlendMode mode) {
    return mode == SDL_BLENDMODE_NONE ? pixels::Mode::Copy
           : mode == SDL_BLENDMODE_ADD ? pixels::Mode::Add
                                       : pixels::Mode::Blend;
}

// An image rectangle blended straight into the output surface: nearest sampling of pixel
// centres, covering the pixels SDL's own copy of dst would (it truncates).
bool SdlRenderer::blitDirect(SDL_Texture* from, const SDL_Rect& src, const SDL_FRect& dst,
                             int flip, Color4B col, SDL_BlendMode mode) {
    pixels::Rect box{(int)dst.x, (int)dst.y, (int)dst.w, (int)dst.h};
    if (!pixels::overlaps(box, surface_->w, surface_->h)) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (!lockForBlend(from, &pixels, &pitch)) return false;
    pixels::blitRect({pixels, pitch, 0, 0}, {src.x, src.y, src.w, src.h}, box,
                     (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0,
                     pixels::tintOf(col), pixelMode(mode), canvas(), scratch_);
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
    int tw = 0, th = 0;
    SDL_QueryTexture(img.tex, nullptr, nullptr, &tw, &th);
    pixels::TiltedPlan plan;
    if (!pixels::planTilted({px, py, ex, ey, fx, fy, a.u * tw, (b.u - a.u) * tw, (d.u - a.u) * tw,
                             a.v * th, (b.v - a.v) * th, (d.v - a.v) * th},
                            surface_->w, surface_->h, &plan))
        return true;   // no area, or off the picture
    void* pixels = nullptr;
    int pitch = 0;
    if (!lockForBlend(img.tex, &pixels, &pitch)) return false;
    pixels::blitTilted(plan, {pixels, pitch, tw, th}, pixels::tintOf(a.color),
                       mode == SDL_BLENDMODE_ADD, canvas(), scratch_);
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
    bool plain = pixels::tintOf(col).plain;
    if (plain && mode == SDL_BLENDMODE_BLEND && img && img->opaque) mode = SDL_BLENDMODE_NONE;
    int iw = (int)dst.w, ih = (int)dst.h;
    bool resized = iw != src.w || ih != src.h || flip != SDL_FLIP_NONE;
    if (direct_ && img) {
        // A steady size blends from its scaled copy (no per-pixel lookup), else from the image.
        SDL_Texture* t = resized ? textures_.prescaled(*img, src, iw, ih, flip) : nullptr;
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
        if (SDL_Texture* t = textures_.prescaled(*img, src, iw, ih, flip)) {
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
    ++sdlCopies_;
    return true;
}

namespace {

// A quad of addQuad's (q: bl, br, tr, bl, tr, tl) that maps its image affinely: a parallelogram
// with u running along one pair of edges and v along the other.
struct ImageQuad {
    Vertex a;
    float ex = 0, ey = 0, fx = 0, fy = 0, du = 0, dv = 0;

    bool of(const Vertex* q) {
        a = q[0];
        const Vertex &b = q[1], &c = q[2], &d = q[5];
        if (!uvAlongEdges(q)) return false;
        ex = b.x - a.x, ey = b.y - a.y, fx = d.x - a.x, fy = d.y - a.y;
        du = b.u - a.u, dv = d.v - a.v;
        if (du == 0 || dv == 0) return false;
        return std::fabs(c.x - (a.x + ex + fx)) <= 0.01f && std::fabs(c.y - (a.y + ey + fy)) <= 0.01f;
    }
    // It shows the whole image, once.
    bool whole() const {
        return std::fabs(du) == 1.f && std::fabs(dv) == 1.f && (a.u == 0.f || a.u == 1.f) && (a.v == 0.f || a.v == 1.f);
    }
    // Where texture coordinate (u, v) lands, on the canvas.
    Vertex at(float u, float v) const {
        const float s = (u - a.u) / du, t = (v - a.v) / dv;
        return Vertex{a.x + s * ex + t * fx, a.y + s * ey + t * fy, u, v, a.color};
    }
    float area() const { return std::fabs(ex * fy - ey * fx); }
};

}  // namespace

// A GPU renderer fills every pixel a quad covers, transparent or not, and on a software GL
// (llvmpipe) the fill is nearly all of a sprite's cost: a quad showing a whole image of one colour
// goes in as the outline of the image's visible texels instead. The quad maps the image affinely,
// so the outline's corners take the very positions and texture coordinates the quad gives them,
// and the pixels left out would only have blended in transparency.
bool SdlRenderer::putOutline(const Tex& img, const Vertex* q, const Frame& f) {
    ImageQuad m;
    if (!oneColour(q) || !m.of(q) || !m.whole()) return false;
    // Each corner more costs the GL about as much as filling some hundreds of pixels: small
    // sprites stay quads.
    float pixelsSpared = m.area() * f.sx * f.sy * img.outlineSpares;
    if (pixelsSpared < 600) return false;
    int base = (int)batch_.size();
    const SDL_Color col{m.a.color.r, m.a.color.g, m.a.color.b, m.a.color.a};
    for (int k = 0; k < img.outlineCorners; ++k) {
        float u = img.outline[2 * k], v = img.outline[2 * k + 1];
        batch_.push_back(SDL_Vertex{f.pixel(m.at(u, v)), col, {img.map.u(u), img.map.v(v)}});
    }
    for (int k = 1; k + 1 < img.outlineCorners; ++k) {
        indices_.push_back(base);
        indices_.push_back(base + k);
        indices_.push_back(base + k + 1);
    }
    return true;
}

static bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// The pixel box of a command's vertices.
SdlRenderer::Box SdlRenderer::box(const DrawCmd& c, size_t n, const Frame& f) {
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint p = f.pixel(c.verts[i]);
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

static bool oneQuad(const DrawCmd& c) {
    return c.verts.size() == 6 && sameVertex(c.verts[3], c.verts[0]) && sameVertex(c.verts[4], c.verts[2]);
}

// What a command could paint, as a polygon in pixels (0 corners: its box): one image quad paints
// within the outline of its visible texels, any quad within itself.
int SdlRenderer::shape(const DrawCmd& c, const Tex* img, const Frame& f, Vec2 out[8]) {
    if (!oneQuad(c)) return 0;
    const Vertex* q = c.verts.data();
    ImageQuad m;
    if (img && img->outlineCorners >= 3 && m.of(q) && m.whole()) {
        for (int k = 0; k < img->outlineCorners; ++k) {
            const SDL_FPoint p = f.pixel(m.at(img->outline[2 * k], img->outline[2 * k + 1]));
            out[k] = {p.x, p.y};
        }
        return img->outlineCorners;
    }
    const Vertex* corners[4] = {&q[0], &q[1], &q[2], &q[5]};
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint p = f.pixel(*corners[k]);
        out[k] = {p.x, p.y};
    }
    return 4;
}

// One image quad at full opacity, mapping its image affinely, hides what lies under the
// image's opaque core.
void SdlRenderer::coverOpaque(const DrawCmd& c, const Tex* img, const Frame& f) {
    if (!img || img->core.empty() || c.blend.isAdditive() || !oneQuad(c)) return;
    const Vertex* q = c.verts.data();
    for (int k : {0, 1, 2, 5})
        if (q[k].color.a != 255) return;
    ImageQuad m;
    if (!m.of(q)) return;
    // The core's texture coordinates, within those the quad shows.
    auto span = [](float lo, float hi, float a, float b, float* o0, float* o1) {
        *o0 = std::max(lo, std::min(a, b));
        *o1 = std::min(hi, std::max(a, b));
        return *o0 < *o1;
    };
    const SdlTextureCache::UvRect& k = img->core;
    float u0, u1, v0, v1;
    if (!span(k.u0, k.u1, m.a.u, m.a.u + m.du, &u0, &u1) || !span(k.v0, k.v1, m.a.v, m.a.v + m.dv, &v0, &v1))
        return;
    auto at = [&](float u, float v) {
        const SDL_FPoint p = f.pixel(m.at(u, v));
        return Vec2{p.x, p.y};
    };
    const Vec2 quad[4] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
    occlusion_.cover(quad);
}

// Every command's texture for the frame, and whether it lies on the picture at all. Wholly off it
// (a list scrolled away, a tool parked past the margin): not fetched, so its image need not be
// ready, and a scene change does not wait for it. What is on the picture is fetched even where
// it is not redrawn, so that its texture counts as used and is kept.
void SdlRenderer::fetchCmds(const std::vector<DrawCmd>& cmds, const Frame& f) {
    fetched_.assign(cmds.size(), Fetched{});
    // Untextured drawing samples the white texel of the atlas page drawn next (drawCmds prefers
    // the one drawn before), and joins its batch.
    SDL_Texture* nextPage = nullptr;
    for (size_t k = cmds.size(); k-- > 0;) {
        const DrawCmd& c = cmds[k];
        const size_t n = c.verts.size() / 3 * 3;
        if (n == 0) continue;
        const Box b = box(c, n, f);
        if (f.clipW > 0 && f.clipH > 0 &&
            (b.x1 <= 0 || b.y1 <= 0 || b.x0 >= (float)f.clipW || b.y0 >= (float)f.clipH))
            continue;
        Fetched& fe = fetched_[k];
        fe.tex = textureFor(c, &fe.img);
        if (c.kind != TexKind::None && !fe.tex) continue;   // nothing to sample (empty text, no target)
        fe.box = b;
        fe.onPicture = true;
        if (fe.img && fe.img->packed()) nextPage = fe.tex;
        if (c.kind == TexKind::None && !software_ && nextPage) fe.tex = nextPage, fe.white = true;
    }
}

// Quads (two triangles sharing an edge, as addQuad makes them) go in as four indexed vertices:
// less to transform, and the software renderer recognises an indexed axis-aligned quad and copies
// it as a rectangle. Draws the fetched commands that reach the frame's rectangle; `clear` (the
// screen's colour) is put under them there unless opaque images hide all of it.
void SdlRenderer::drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f, const Color4B* clear, size_t begin,
                           size_t end) {
    end = std::min(end, cmds.size());
    // Back to front first: what lies wholly under later opaque images is not drawn.
    const bool cull = culling_ && f.clipW > 0 && f.clipH > 0;
    occlusion_.reset(cull ? f.clipW : 0, cull ? f.clipH : 0);
    // Within a damaged rectangle, a command counts where it may paint: a pixel past its box.
    const float m = f.part ? (float)Damage::MARGIN : 0.f;
    for (size_t k = end; k-- > begin;) {
        Fetched& fe = fetched_[k];
        fe.draw = false;
        if (!fe.onPicture) continue;
        const Box& b = fe.box;
        if (f.part && (b.x1 + m <= (float)f.x0 || b.y1 + m <= (float)f.y0 || b.x0 - m >= (float)f.x1 ||
                       b.y0 - m >= (float)f.y1))
            continue;
        const DrawCmd& c = cmds[k];
        if (cull && occlusion_.anyHidden()) {
            Vec2 poly[8];
            const int corners = shape(c, fe.img, f, poly);
            if (corners ? occlusion_.hidden(poly, corners) : occlusion_.hidden(b.x0, b.y0, b.x1, b.y1)) {
                ++culled_;
                continue;
            }
        }
        fe.draw = true;
        if (cull) coverOpaque(c, fe.img, f);
    }
    if (clear) {
        // What opaque images cover whole need not be cleared first.
        const int x0 = f.part ? f.x0 : 0, y0 = f.part ? f.y0 : 0, x1 = f.part ? f.x1 : f.clipW,
                  y1 = f.part ? f.y1 : f.clipH;
        if (cull && occlusion_.hidden((float)x0, (float)y0, (float)x1, (float)y1)) {
            ++clearsSkipped_;
        } else {
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, clear->r, clear->g, clear->b, 255);
            if (f.part) {
                const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
                SDL_RenderFillRect(r_, &rect);
            } else {
                SDL_RenderClear(r_);
            }
            sdlPending_ = true;
        }
    }
    batch_.clear();
    indices_.clear();
    SDL_Texture* cur = nullptr;
    SDL_BlendMode curMode = SDL_BLENDMODE_BLEND;
    bool open = false, curPage = false;
    // Texture coordinates of the image to those of its texture (an atlas page's part); untextured
    // drawing on a page reads its white texel.
    SdlTextureCache::UvMap map;
    const float white = textures_.whiteUv();
    auto put = [&](const Vertex& v) {
        batch_.push_back(SDL_Vertex{f.pixel(v), {v.color.r, v.color.g, v.color.b, v.color.a},
                                    {map.u(v.u), map.v(v.v)}});
    };
    for (size_t k = begin; k < end; ++k) {
        if (!fetched_[k].draw) continue;
        const DrawCmd& c = cmds[k];
        const size_t n = c.verts.size() / 3 * 3;
        Tex* img = fetched_[k].img;
        SDL_Texture* tex = fetched_[k].tex;
        const bool onPage = fetched_[k].white || (img && img->packed());
        if (fetched_[k].white && open && curPage) tex = cur;
        map = fetched_[k].white ? SdlTextureCache::UvMap{white, white, 0, 0}
              : img            ? img->map
                               : SdlTextureCache::UvMap{};
        SDL_BlendMode mode = c.blend.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // An opaque image at full opacity replaces what lies under it: a GPU need not read it.
        // Not one in a page: its batch with the page's other images is worth more.
        if (!software_ && img && img->opaque && !onPage && mode == SDL_BLENDMODE_BLEND &&
            std::all_of(c.verts.begin(), c.verts.begin() + (long)n, [](const Vertex& x) { return x.color.a == 255; }))
            mode = SDL_BLENDMODE_NONE;
        if (open && (tex != cur || mode != curMode)) flush(cur, curMode);
        cur = tex;
        curMode = mode;
        curPage = onPage;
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
                if (!software_ && outlines_ && img && img->outlineCorners >= 3 && putOutline(*img, v + i, f)) {
                    i += 6;
                    continue;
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
        bool fresh = false;
        Tex* t = textures_.makeTarget(op.targetId, op.width, op.height, &fresh);
        if (!t) continue;
        SDL_SetRenderTarget(r_, t->tex);
        if (op.clear || fresh) {
            Color4B c = op.clear ? op.clearColor : Color4B{0, 0, 0, 0};
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            SDL_RenderClear(r_);
        }
        unitScale_ = true;   // a render target is drawn 1:1
        if (op.clip) {
            // Whole pixels inside the rectangle; SDL counts rows from the top.
            const int x0 = std::clamp((int)std::ceil(op.clipRect.getMinX()), 0, op.width);
            const int x1 = std::clamp((int)std::floor(op.clipRect.getMaxX()), 0, op.width);
            const int y0 = std::clamp((int)std::ceil(op.height - op.clipRect.getMaxY()), 0, op.height);
            const int y1 = std::clamp((int)std::floor(op.height - op.clipRect.getMinY()), 0, op.height);
            if (x1 <= x0 || y1 <= y0) continue;   // nothing can be drawn
            const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(r_, &clip);
        }
        const Frame tf{1.f, 1.f, (float)op.height, op.width, op.height};
        fetchCmds(op.cmds, tf);
        drawCmds(op.cmds, tf, nullptr);
        if (op.clip) SDL_RenderSetClipRect(r_, nullptr);
    }
    SDL_SetRenderTarget(r_, screenTarget);
}

// Draws the first `end` commands again inside each rectangle, over the clear colour.
void SdlRenderer::drawParts(const DrawList& list, const Frame& f, const std::vector<PixelRect>& rects, size_t end) {
    for (const PixelRect& p : rects) {
        Frame part = f;
        part.part = true;
        part.x0 = p.x0, part.y0 = p.y0, part.x1 = p.x1, part.y1 = p.y1;
        const SDL_Rect clip{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
        // SDL's drawing and our own blits both stay inside the rectangle.
        SDL_RenderSetClipRect(r_, &clip);
        clip_ = p;
        clipping_ = true;
        drawCmds(list.cmds, part, &list.clearColor, 0, end);
        if (sdlPending_) SDL_RenderFlush(r_);
        sdlPending_ = false;
        clipping_ = false;
        SDL_RenderSetClipRect(r_, nullptr);
        redrawnPixels_ += p.area();
    }
}

// A frame drawn whole on our own surface. What lies under its first big change (the completion
// popup's turning rays over its dimmed level, where the puppy still breathes) is kept as a picture
// of its own, from the second frame in a row that has the same such part, and is drawn again only
// where it changed: the frame starts from that picture.
void SdlRenderer::drawOverBase(const DrawList& list, const Frame& f) {
    const size_t k = tracker_.firstBigChange();
    if (k < SNAPSHOT_MIN_CMDS || k >= list.cmds.size() || k != baseCmds_) {
        baseCmds_ = k;
        snapCmds_ = 0;
        base_.invalidate();
        baseFresh_ = true;
        drawCmds(list.cmds, f, &list.clearColor);
        return;
    }
    const bool fresh = baseFresh_;
    baseFresh_ = false;
    base_.update(list, {f.sx, f.sy, f.height}, frameW_, frameH_, k);
    if (!fresh && base_.whole()) {
        // The part under the big change changes over most of the picture too (a dimmer fading
        // in): its picture would be stale by the next frame.
        snapCmds_ = 0;
        drawCmds(list.cmds, f, &list.clearColor);
        return;
    }
    if (snapCmds_ == k && !base_.whole() && snapW_ == surface_->w && snapH_ == surface_->h) {
        restoreSnapshot();
        if (base_.changed()) {
            drawParts(list, f, base_.rects(), k);
            for (const PixelRect& r : base_.rects()) keepInSnapshot(r);
        }
        drawCmds(list.cmds, f, nullptr, k);
        ++snapshotsUsed_;
        return;
    }
    drawCmds(list.cmds, f, &list.clearColor, 0, k);
    takeSnapshot(k);
    drawCmds(list.cmds, f, nullptr, k);
}

void SdlRenderer::keepInSnapshot(const PixelRect& r) {
    const size_t row = (size_t)surface_->w * 4, n = (size_t)(r.x1 - r.x0) * 4;
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(snapshot_.data() + row * (size_t)y + (size_t)r.x0 * 4,
                    (const uint8_t*)surface_->pixels + (size_t)y * surface_->pitch + (size_t)r.x0 * 4, n);
}

void SdlRenderer::takeSnapshot(size_t cmds) {
    if (sdlPending_) SDL_RenderFlush(r_);
    sdlPending_ = false;
    const size_t row = (size_t)surface_->w * 4;
    snapshot_.resize(row * (size_t)surface_->h);
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(snapshot_.data() + row * (size_t)y, (const uint8_t*)surface_->pixels + (size_t)y * surface_->pitch, row);
    snapW_ = surface_->w, snapH_ = surface_->h;
    snapCmds_ = cmds;
}

void SdlRenderer::restoreSnapshot() {
    if (snapW_ != surface_->w || snapH_ != surface_->h) return;   // never: a new size draws whole
    const size_t row = (size_t)surface_->w * 4;
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy((uint8_t*)surface_->pixels + (size_t)y * surface_->pitch, snapshot_.data() + row * (size_t)y, row);
    sdlPending_ = false;
}

// A GPU's back buffer is lost at each present, so the picture is kept in a texture of its own
// where only what changed is drawn again (the card's scissor clips exactly), then copied to the
// back buffer whole. Null (the picture is drawn whole) where it cannot be kept 1:1.
SDL_Texture* SdlRenderer::keptPicture() {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    if (software_ || !damage_ || sx != 1.f || sy != 1.f) return nullptr;
    if (kept_ && (keptW_ != frameW_ || keptH_ != frameH_)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_ && !keptFailed_) {
        kept_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frameW_, frameH_);
        if (!kept_) {
            logTagged("sdl", "cannot keep the picture in a texture (%s): every frame is drawn whole", SDL_GetError());
            keptFailed_ = true;
            return nullptr;
        }
        SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        keptW_ = frameW_, keptH_ = frameH_;
        tracker_.invalidate();
    }
    return kept_;
}

void SdlRenderer::drawScreen(const DrawList& list, SDL_Texture* screenTarget) {
    geometryCalls_ = 0;
    sdlCopies_ = 0;
    rectCopies_ = 0;
    prescaledCopies_ = 0;
    directCopies_ = 0;
    culled_ = 0;
    clearsSkipped_ = 0;
    redrawnPixels_ = 0;
    textureSwitches_ = 0;
    boundTex_ = nullptr;
    direct_ = false;
    snapshotsUsed_ = 0;
    SDL_Texture* kept = screenTarget ? nullptr : keptPicture();
    SDL_Texture* target = kept ? kept : screenTarget;
    runTargetOps(list.targetOps, target);
    SDL_SetRenderTarget(r_, target);
    float scx = 1, scy = 1;
    SDL_RenderGetScale(r_, &scx, &scy);
    unitScale_ = scx == 1.f && scy == 1.f;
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
    const Frame f{frameW_ / d.width, frameH_ / d.height, d.height, frameW_, frameH_};
    // What changed since the last frame on the screen. Where the picture is kept between frames
    // (our own surface, or the GPU's texture) and its drawing samples each pixel alike however it
    // is clipped (our blits, the card's scissor), only the damaged rectangles are drawn again.
    // SDL's scaled software copies sample otherwise once clipped: there a change redraws the
    // picture whole. Nothing changed: nothing is drawn.
    const bool parts = (direct_ || kept) && damage_;
    if (!screenTarget) {
        if (!damage_) tracker_.invalidate();
        tracker_.update(list, {f.sx, f.sy, f.height}, frameW_, frameH_);
        changed_ = tracker_.changed() || !damage_;
    }
    fetchCmds(list.cmds, f);
    partial_ = !screenTarget && parts && !tracker_.whole() && changed_;
    if (screenTarget || !parts || tracker_.whole()) {
        if (screenTarget || changed_) {
            if (!screenTarget && direct_ && damage_) drawOverBase(list, f);
            else drawCmds(list.cmds, f, &list.clearColor);
            redrawnPixels_ = (long long)frameW_ * frameH_;
        }
    } else {
        // A GPU draws one rectangle around all that changed: each pass costs the driver its calls
        // and texture binds again, while the pixels cost a graphics card next to nothing.
        std::vector<PixelRect> around;
        if (kept && !tracker_.rects().empty()) {
            PixelRect u = tracker_.rects().front();
            for (const PixelRect& o : tracker_.rects())
                u = {std::min(u.x0, o.x0), std::min(u.y0, o.y0), std::max(u.x1, o.x1), std::max(u.y1, o.y1)};
            around.push_back(u);
        }
        drawParts(list, f, kept ? around : tracker_.rects(), list.cmds.size());
    }
    if (direct_ && sdlPending_) SDL_RenderFlush(r_);
    sdlPending_ = false;
    direct_ = false;
    if (kept) {
        SDL_SetRenderTarget(r_, screenTarget);
        if (changed_) {
            SDL_RenderCopy(r_, kept, nullptr, nullptr);
            ++sdlCopies_;
        }
    }
}

void SdlRenderer::render(const DrawList& list) {
    // A big image costs a millisecond or more to become a texture (fresh pages for its pixels):
    // a light frame, such as a fade's, makes more of them, so that the frame which first shows
    // a scene has few left to make. Up to kAdoptUntilMs of the frame (so that no frame after a
    // screen's first is long), counting the update so far
    // and the last frame's drawing. Only where drawing is timed whole: a GPU renderer draws
    // later, at the present, so it keeps the fixed share.
    using Cache = SdlTextureCache;
    const double spare = kAdoptUntilMs - Director::getInstance()->msIntoFrame() - lastDrawMs_;
    textures_.nextFrame(software_ ? std::clamp(spare, Cache::ADOPT_MS_MIN, Cache::ADOPT_MS_MAX)
                                  : Cache::ADOPT_MS_PER_FRAME);
    const Uint64 t0 = SDL_GetPerformanceCounter();
    drawScreen(list, nullptr);
    lastDrawMs_ = (double)(SDL_GetPerformanceCounter() - t0) * 1000.0 / (double)SDL_GetPerformanceFrequency();
    if (present_ && changed_) SDL_RenderPresent(r_);
    textures_.sweep();
}

void SdlRenderer::releaseUnused() { textures_.releaseUnused(); }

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

bool SdlRenderer::saveScreenshot(const std::string& path, std::string* why) {
    if (surface_) return sdlSavePng(surface_, path, why);
    if (kept_) {
        // The picture as kept between frames: what the window shows.
        SDL_Texture* prev = SDL_GetRenderTarget(r_);
        SDL_SetRenderTarget(r_, kept_);
        SDL_Surface* s = readPixels(r_, keptW_, keptH_);
        SDL_SetRenderTarget(r_, prev);
        const bool ok = sdlSavePng(s, path, why);
        if (s) SDL_FreeSurface(s);
        return ok;
    }
    // Windowed: the letterboxed picture in output pixels.
    SDL_Rect vp;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(r_, &vp);
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_Surface* s = readPixels(r_, (int)std::lround(vp.w * sx), (int)std::lround(vp.h * sy));
    bool ok = sdlSavePng(s, path, why);
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool SdlRenderer::saveTarget(int targetId, const std::string& path) {
    const Tex* t = textures_.findTarget(targetId);
    if (!t) {
        logTagged("sdl", "no render target %d to save as %s", targetId, path.c_str());
        return false;
    }
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, t->tex);
    SDL_Surface* s = readPixels(r_, t->w, t->h);
    SDL_SetRenderTarget(r_, prev);
    std::string why;
    bool ok = sdlSavePng(s, path, &why);
    if (!ok) logTagged("sdl", "cannot write %s: %s", path.c_str(), why.c_str());
    if (s) SDL_FreeSurface(s);
    return ok;
}

bool SdlRenderer::renderToFile(const DrawList& list, const std::string& path, std::string* why) {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       frameW_, frameH_);
    if (!t) {
        if (why) *why = std::string("cannot create the picture: ") + SDL_GetError();
        return false;
    }
    textures_.nextFrame();
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, t);
    drawScreen(list, t);
    SDL_Surface* s = readPixels(r_, frameW_, frameH_);
    SDL_SetRenderTarget(r_, prev);
    SDL_DestroyTexture(t);
    bool ok = sdlSavePng(s, path, why);
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng

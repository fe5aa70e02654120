#include "engine/render/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <utility>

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
    for (auto* m : {&images_, &texts_})
        for (auto& [k, t] : *m)
            if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : targets_) SDL_DestroyTexture(t.tex);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    fonts_.clear();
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

SDL_Texture* SdlRenderer::imageTexture(const std::string& path) {
    if (path.empty()) return placeholder_;
    auto it = images_.find(path);
    if (it == images_.end()) {
        Tex t;
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureScaleMode(t.tex, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        if (!t.tex) logTagged("sdl", "cannot load image %s: %s", path.c_str(), SDL_GetError());
        it = images_.emplace(path, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.tex ? it->second.tex : placeholder_;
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

SDL_Texture* SdlRenderer::textureFor(const DrawCmd& c) {
    switch (c.kind) {
        case TexKind::None: return nullptr;
        case TexKind::Image: return imageTexture(c.key);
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
    ++geometryCalls_;
    batch_.clear();
    indices_.clear();
}

// On the software renderer a tilted rectangle costs half as much as one rotated copy than as
// two rasterised triangles. q holds addQuad's six vertices (bl, br, tr, bl, tr, tl).
bool SdlRenderer::copyTilted(SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q, float sx,
                             float sy, float height) {
    const Vertex &a = q[0], &b = q[1], &c = q[2], &d = q[5];
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
    if (a.u != d.u || b.u != c.u || a.v != b.v || c.v != d.v) return false;   // uv along the edges
    auto S = [&](const Vertex& v) { return SDL_FPoint{v.x * sx, (height - v.y) * sy}; };
    SDL_FPoint p0 = S(a), p1 = S(b), p2 = S(c), p3 = S(d);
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
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++copyCalls_;
    return true;
}

static bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Canvas (y up) to renderer pixels (y down): x * sx, (height - y) * sy. Quads (two triangles
// sharing an edge, as addQuad makes them) go in as four indexed vertices: less to transform, and
// the software renderer recognises an indexed axis-aligned quad and copies it as a rectangle.
void SdlRenderer::drawCmds(const std::vector<DrawCmd>& cmds, float sx, float sy, float height) {
    batch_.clear();
    indices_.clear();
    SDL_Texture* cur = nullptr;
    SDL_BlendMode curMode = SDL_BLENDMODE_BLEND;
    bool open = false;
    auto put = [&](const Vertex& v) {
        batch_.push_back(SDL_Vertex{{v.x * sx, (height - v.y) * sy},
                                    {v.color.r, v.color.g, v.color.b, v.color.a},
                                    {v.u, v.v}});
    };
    for (const DrawCmd& c : cmds) {
        size_t n = c.verts.size() / 3 * 3;
        if (n == 0) continue;
        SDL_Texture* tex = textureFor(c);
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
                if (software_ && tex && tilted) {
                    // Keep the order: what is batched so far goes first.
                    flush(cur, curMode);
                    if (copyTilted(tex, mode, v + i, sx, sy, height)) {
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
        drawCmds(op.cmds, 1.f, 1.f, (float)op.height);
    }
    SDL_SetRenderTarget(r_, screenTarget);
}

void SdlRenderer::drawScreen(const DrawList& list, SDL_Texture* screenTarget) {
    geometryCalls_ = 0;
    copyCalls_ = 0;
    runTargetOps(list.targetOps, screenTarget);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, list.clearColor.r, list.clearColor.g, list.clearColor.b, 255);
    SDL_RenderClear(r_);
    Size d = designSize();
    drawCmds(list.cmds, frameW_ / d.width, frameH_ / d.height, d.height);
}

void SdlRenderer::render(const DrawList& list) {
    ++frame_;
    drawScreen(list, nullptr);
    if (present_) SDL_RenderPresent(r_);
    sweep();
}

void SdlRenderer::releaseUnused() {
    sweepFrom_ = frame_;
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
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    // Images only go after a scene change: a screen keeps what it shows now and then.
    if (frame_ <= sweepUntil_ && frame_ % 10 == 0) drop(images_, IMAGE_IDLE_FRAMES);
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

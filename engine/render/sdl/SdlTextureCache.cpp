#include "engine/render/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/base/Log.h"
#include "engine/render/sdl/SdlFonts.h"

namespace eng {

SdlTextureCache::SdlTextureCache(SDL_Renderer* r, SdlFontCache* fonts, bool software, bool smooth)
    : r_(r), fonts_(fonts), software_(software), smooth_(smooth) {
    placeholder_ = makePlaceholder();
    setAtlases(!software_);
}

void SdlTextureCache::setAtlases(bool on) {
    book_.reset();
    SDL_RendererInfo info{};
    // Our own blits read images texel by texel: the software renderer keeps them apart.
    if (!on || software_ || SDL_GetRendererInfo(r_, &info) != 0) return;
    int side = kPageSide;
    if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
    if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
    if (side < AtlasBook::MIN_PAGE) return;
    book_ = std::make_unique<AtlasBook>(side);
    canMove_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

SDL_Texture* SdlTextureCache::makePage(int id) {
    const int side = book_->pageSize();
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                       canMove_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, side, side);
    if (!t) {
        logTagged("sdl", "cannot make a %dx%d atlas page (%s): images keep textures of their own", side, side,
                  SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const std::vector<uint32_t> white(AtlasBook::WHITE * AtlasBook::WHITE, 0xFFFFFFFFu);
    const SDL_Rect block{0, 0, AtlasBook::WHITE, AtlasBook::WHITE};
    SDL_UpdateTexture(t, &block, white.data(), AtlasBook::WHITE * 4);
    pages_[id] = t;
    return t;
}

// Into a page of this round, with its edge texels repeated round it; false (nothing taken) when
// it is too big or no page can be had.
bool SdlTextureCache::pack(SDL_Surface* s, Tex& t) {
    if (!book_ || !s || !AtlasBook::fits(s->w, s->h) || s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    bool opened = false;
    const AtlasBook::Place p = book_->place(s->w, s->h, &opened);
    if (!p.ok()) return false;
    SDL_Texture* page = opened ? makePage(p.page) : pages_[p.page];
    if (!page) {
        book_->release(p);
        book_.reset();   // said once; from now on every image has its own
        return false;
    }
    const int w = s->w, h = s->h, b = AtlasBook::BORDER, bw = w + 2 * b, bh = h + 2 * b;
    AtlasBook::withBorder((const uint32_t*)s->pixels, s->pitch / 4, w, h, bordered_);
    const SDL_Rect r{p.rect.x0 - b, p.rect.y0 - b, bw, bh};
    if (SDL_UpdateTexture(page, &r, bordered_.data(), bw * 4) != 0) {
        if (book_->release(p)) {
            SDL_DestroyTexture(page);
            pages_.erase(p.page);
        }
        return false;
    }
    setPlace(t, p, page);
    return true;
}

void SdlTextureCache::setPlace(Tex& t, const AtlasBook::Place& p, SDL_Texture* page) {
    const float side = (float)book_->pageSize();
    t.tex = page;
    t.place = p;
    t.map = {(float)p.rect.x0 / side, (float)p.rect.y0 / side, (float)(p.rect.x1 - p.rect.x0) / side,
             (float)(p.rect.y1 - p.rect.y0) / side};
}

void SdlTextureCache::destroy(Tex& t) {
    if (t.packed()) {
        if (book_ && book_->release(t.place)) {
            auto it = pages_.find(t.place.page);
            if (it != pages_.end()) {
                SDL_DestroyTexture(it->second);
                pages_.erase(it);
            }
        }
        t.place = {};
    } else if (t.tex) {
        SDL_DestroyTexture(t.tex);
    }
    t.tex = nullptr;
}

// Images the new screen shows again, from pages of earlier screens into its own: copied texture
// to texture, the graphics card's work and little of it, all at once; the old places given back.
void SdlTextureCache::movePending() {
    if (toMove_.empty()) return;
    SDL_Texture* const was = SDL_GetRenderTarget(r_);
    SDL_Texture* target = was;
    const int b = AtlasBook::BORDER;
    for (const std::string& path : toMove_) {
        auto it = images_.find(path);
        if (it == images_.end()) continue;
        Tex& t = it->second;
        if (!t.packed() || !book_ || !canMove_ || !book_->stale(t.place.page)) continue;
        const PixelRect from = t.place.rect;
        const int w = from.x1 - from.x0, h = from.y1 - from.y0;
        bool opened = false;
        const AtlasBook::Place p = book_->place(w, h, &opened);
        if (!p.ok()) continue;
        SDL_Texture* to = opened ? makePage(p.page) : pages_[p.page];
        if (to && to != target && SDL_SetRenderTarget(r_, to) == 0) target = to;
        if (!to || to != target) {
            if (book_ && book_->release(p) && to) {
                SDL_DestroyTexture(to);
                pages_.erase(p.page);
            }
            continue;
        }
        // Texel for texel: nearest sampling, nothing blended.
        SDL_Texture* old = t.tex;
        SDL_SetTextureBlendMode(old, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(old, SDL_ScaleModeNearest);
        const SDL_Rect src{from.x0 - b, from.y0 - b, w + 2 * b, h + 2 * b};
        const SDL_Rect dst{p.rect.x0 - b, p.rect.y0 - b, w + 2 * b, h + 2 * b};
        SDL_RenderCopy(r_, old, &src, &dst);
        SDL_SetTextureBlendMode(old, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(old, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        destroy(t);   // SDL draws what it queued from the old page before that page goes
        setPlace(t, p, to);
    }
    toMove_.clear();
    if (target != was) SDL_SetRenderTarget(r_, was);
}

void SdlTextureCache::targetsLost() {
    toMove_.clear();
    for (auto* m : {&images_, &texts_})
        for (auto it = m->begin(); it != m->end();)
            it = it->second.packed() ? m->erase(it) : std::next(it);
    for (auto& [id, t] : pages_) SDL_DestroyTexture(t);
    pages_.clear();
    if (book_) setAtlases(true);
}

SdlTextureCache::~SdlTextureCache() {
    if (TextureCache::getInstance()->preloader() == this) TextureCache::getInstance()->setPreloader(nullptr);
    loader_.reset();
    if (banded_) {
        if (banded_->tex) SDL_DestroyTexture(banded_->tex);
        if (banded_->d.surface) SDL_FreeSurface(banded_->d.surface);
    }
    for (auto& [k, t] : images_) dropScaled(t);
    for (auto* m : {&images_, &texts_})
        for (auto& [k, t] : *m)
            if (t.tex && !t.packed()) SDL_DestroyTexture(t.tex);
    for (auto& [id, t] : pages_) SDL_DestroyTexture(t);
    for (auto& [k, t] : targets_) SDL_DestroyTexture(t.tex);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// Magenta and white squares: impossible to miss, impossible to mistake for art.
SDL_Texture* SdlTextureCache::makePlaceholder() {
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

SdlTextureCache::Tex SdlTextureCache::upload(SdlImageLoader::Decoded& d) {
    Tex t;
    SDL_Surface* s = d.surface;
    if (!s) {
        t.error = d.error;
        return t;
    }
    // An image of one colour (a dimmer the size of the window) as one texel: the same pixels
    // drawn, without making and filling megabytes of texture.
    SDL_Surface* one = nullptr;
    if (d.uniform && (s->w > 1 || s->h > 1)) {
        one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        if (one) *(Uint32*)one->pixels = *(const Uint32*)s->pixels;
    }
    SDL_Surface* from = one ? one : s;
    if (software_) {
        t.tex = streamingTexture(from->w, from->h);
        if (t.tex && SDL_UpdateTexture(t.tex, nullptr, from->pixels, from->pitch) != 0) {
            SDL_DestroyTexture(t.tex);
            t.tex = nullptr;
        }
    } else if (!pack(from, t)) {
        t.tex = SDL_CreateTextureFromSurface(r_, from);
    }
    if (!t.tex) t.error = SDL_GetError();
    const int w = from->w, h = from->h;
    if (one) SDL_FreeSurface(one);
    describe(t, d, w, h);
    return t;
}

// The software renderer blends ARGB onto its ARGB picture with its fast blitters. Streaming, so
// that pre-scaling and our pixel rows can read the pixels back.
SDL_Texture* SdlTextureCache::streamingTexture(int w, int h) {
    return SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
}

// What drawing needs to know of a decoded image besides its texture (w x h texels); frees the
// decoded pixels.
void SdlTextureCache::describe(Tex& t, SdlImageLoader::Decoded& d, int w, int h) {
    SDL_Surface* s = d.surface;
    t.w = w;
    t.h = h;
    // Outline and core in texture coordinates, from the image's texels.
    const float iw = (float)s->w, ih = (float)s->h;
    t.opaque = d.opaque;
    t.outlineCorners = d.outlineCorners;
    float area = 0;
    for (int k = 0; k < t.outlineCorners; ++k) {
        t.outline[2 * k] = d.outline[2 * k] / iw;
        t.outline[2 * k + 1] = d.outline[2 * k + 1] / ih;
        int j = (k + 1) % t.outlineCorners;
        area += d.outline[2 * k] * d.outline[2 * j + 1] - d.outline[2 * j] * d.outline[2 * k + 1];
    }
    if (t.outlineCorners > 0) t.outlineSpares = 1.f - std::fabs(area) / 2 / (iw * ih);
    if (d.core.w > 0 && d.core.h > 0)
        t.core = {(float)d.core.x / iw, (float)d.core.y / ih, (float)(d.core.x + d.core.w) / iw, (float)(d.core.y + d.core.h) / ih};
    SDL_FreeSurface(s);
    d.surface = nullptr;
    if (t.tex && !t.packed()) SDL_SetTextureScaleMode(t.tex, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// A big image's pixels go into its texture a band of rows at a time, over as many frames as that
// takes: one background alone (2024 x 1428, fresh pages for 11 MB) would cost a frame 6 ms.
bool SdlTextureCache::startBanded(const std::string& path, SdlImageLoader::Decoded& d) {
    SDL_Surface* s = d.surface;
    if (!software_ || !s || d.uniform || (int64_t)s->w * s->h < BANDED_PIXELS) return false;
    banded_ = std::make_unique<Banded>();
    banded_->path = path;
    banded_->d = std::move(d);
    return true;
}

bool SdlTextureCache::continueBanded(double untilTicks, Uint64 start) {
    Banded& b = *banded_;
    SDL_Surface* s = b.d.surface;
    if (!b.tex) {
        // SDL clears a new texture's pixels, some milliseconds for a background: only at the
        // start of a frame's share, never on top of what the frame adopted already.
        if (untilTicks >= 0 && (double)(SDL_GetPerformanceCounter() - start) > untilTicks * FRESH_SHARE) return false;
        b.tex = streamingTexture(s->w, s->h);   // null: kept as an image that failed, with its error
    }
    const int rows = std::max(1, BAND_BYTES / std::max(1, s->pitch));
    while (b.tex && b.row < s->h) {
        if (untilTicks >= 0 && (double)(SDL_GetPerformanceCounter() - start) >= untilTicks) return false;
        const SDL_Rect band{0, b.row, s->w, std::min(rows, s->h - b.row)};
        if (SDL_UpdateTexture(b.tex, &band, (const Uint8*)s->pixels + (size_t)b.row * s->pitch, s->pitch) != 0) {
            SDL_DestroyTexture(b.tex);
            b.tex = nullptr;
            break;
        }
        b.row += band.h;
    }
    Tex t;
    t.tex = b.tex;
    if (!t.tex) t.error = SDL_GetError();
    describe(t, b.d, s->w, s->h);
    t.unreported = !t.tex;
    t.lastUsed = frame_;
    images_.emplace(b.path, std::move(t));
    ++counters_.ahead;
    banded_.reset();
    return true;
}

SDL_Texture* SdlTextureCache::image(const std::string& path, Tex** info) {
    if (info) *info = nullptr;
    if (path.empty()) return placeholder_;
    if (banded_ && banded_->path == path) continueBanded(-1, 0);   // drawn now: the rest at once
    auto it = images_.find(path);
    if (it == images_.end()) {
        SdlImageLoader::Decoded d;
        bool late = false;
        if (loader_ && loader_->take(path, &d, &late)) {
            ++(late ? counters_.late : counters_.ahead);
        } else {
            d = SdlImageLoader::decode(path);
            ++counters_.misses;
        }
        Tex t = upload(d);
        t.unreported = !t.tex;
        it = images_.emplace(path, std::move(t)).first;
    }
    Tex& t = it->second;
    if (t.unreported) {
        // Logged when first drawn, as an image decoded on the spot is.
        logTagged("sdl", "cannot load image %s: %s", path.c_str(), t.error.c_str());
        t.unreported = false;
    }
    t.lastUsed = frame_;
    if (!t.tex) return placeholder_;
    if (info) *info = &t;
    return t.tex;
}

int SdlTextureCache::loaderThreads() {
    return std::clamp((int)std::thread::hardware_concurrency() - 1, 2, 8);
}

void SdlTextureCache::want(const std::string& fullPath) { request(fullPath, false); }
void SdlTextureCache::wantLater(const std::string& fullPath) { request(fullPath, true); }

void SdlTextureCache::request(const std::string& fullPath, bool later) {
    wanted_[fullPath] = change_;
    if (auto it = images_.find(fullPath); it != images_.end()) {
        if (it->second.packed() && book_ && book_->stale(it->second.place.page)) toMove_.push_back(fullPath);
        return;
    }
    if (banded_ && banded_->path == fullPath) return;
    if (!loader_) loader_ = std::make_unique<SdlImageLoader>(loaderThreads());
    loader_->request(fullPath, later);
}

void SdlTextureCache::nextFrame(double budgetMs) {
    ++frame_;
    movePending();
    if (!loader_) return;
    // The frame that builds a screen has spent its time already, before anything could be timed.
    if (changed_) budgetMs = std::min(budgetMs, ADOPT_MS_PER_FRAME);
    changed_ = false;
    Uint64 start = SDL_GetPerformanceCounter();
    double budget = budgetMs * (double)SDL_GetPerformanceFrequency() / 1000.0;
    std::string path;
    SdlImageLoader::Decoded d;
    while ((double)(SDL_GetPerformanceCounter() - start) < budget) {
        if (banded_) {
            if (!continueBanded(budget, start)) break;
            continue;
        }
        if (!loader_->takeReady(&path, &d)) break;
        if (images_.count(path)) {
            if (d.surface) SDL_FreeSurface(d.surface);
            continue;
        }
        if (startBanded(path, d)) continue;
        Tex t = upload(d);
        t.unreported = !t.tex;
        t.lastUsed = frame_;
        images_.emplace(path, std::move(t));
        ++counters_.ahead;
    }
}

bool SdlTextureCache::kept(const std::string& path) const {
    auto it = wanted_.find(path);
    return it != wanted_.end() && it->second >= keepFrom_;
}

SDL_Texture* SdlTextureCache::text(const DrawCmd& c, Tex** info) {
    if (info) *info = nullptr;
    if (c.text.empty()) return nullptr;
    std::string key = c.key;
    key += '\x1f';
    key += std::to_string(SdlFontCache::pointSize(c.fontSize));
    key += '\x1f';
    key += c.text;
    auto it = texts_.find(key);
    // A label kept from an earlier screen is made again with this one's images: it costs less
    // than the draw call it would take apart from them.
    if (it != texts_.end() && it->second.packed() && book_ && book_->stale(it->second.place.page)) {
        destroy(it->second);
        texts_.erase(it);
        it = texts_.end();
    }
    if (it == texts_.end()) {
        Tex t;
        if (TTF_Font* f = fonts_->get(c.key, c.fontSize)) {
            // White glyphs: the vertex colour carries the label's colour and opacity.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, c.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                if (!pack(s, t)) {
                    t.tex = SDL_CreateTextureFromSurface(r_, s);
                    if (t.tex) SDL_SetTextureScaleMode(t.tex, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
                }
                t.w = s->w;
                t.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    if (info && it->second.packed()) *info = &it->second;
    return it->second.tex;
}

SDL_Texture* SdlTextureCache::target(int id) {
    auto it = targets_.find(id);
    if (it == targets_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return it->second.tex;
}

const SdlTextureCache::Tex* SdlTextureCache::findTarget(int id) const {
    auto it = targets_.find(id);
    return it == targets_.end() ? nullptr : &it->second;
}

SdlTextureCache::Tex* SdlTextureCache::makeTarget(int id, int w, int h, bool* fresh) {
    Tex& t = targets_[id];
    *fresh = false;
    if (!t.tex || t.w != w || t.h != h) {
        if (t.tex) SDL_DestroyTexture(t.tex);
        t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        t.w = w;
        t.h = h;
        *fresh = true;
        if (!t.tex) {
            logTagged("sdl", "cannot create a %dx%d render target: %s", w, h, SDL_GetError());
            targets_.erase(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    t.lastUsed = frame_;
    return &t;
}

SDL_Texture* SdlTextureCache::prescaled(Tex& img, const SDL_Rect& src, int w, int h, int flip) {
    if (w <= 0 || h <= 0 || (int64_t)w * h > MAX_SCALED_PIXELS) return nullptr;
    if (img.w == 1 && img.h == 1) return nullptr;   // one colour: every pixel reads its one texel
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
    scaledPixels_.resize((size_t)w * h);
    pixels::scaleRect({pixels, pitch, img.w, img.h}, {src.x, src.y, src.w, src.h}, w, h,
                      (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0,
                      scaledPixels_.data(), scratch_);
    SDL_UnlockTexture(img.tex);
    e->tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (e->tex && SDL_UpdateTexture(e->tex, nullptr, scaledPixels_.data(), w * 4) != 0) {
        SDL_DestroyTexture(e->tex);
        e->tex = nullptr;
    }
    return e->tex;
}

void SdlTextureCache::dropScaled(Tex& t) {
    for (Scaled& s : t.scaled)
        if (s.tex) SDL_DestroyTexture(s.tex);
    t.scaled.clear();
}

size_t SdlTextureCache::prescaledCount() const {
    size_t n = 0;
    for (const auto& [k, t] : images_)
        for (const Scaled& s : t.scaled) n += s.tex != nullptr;
    return n;
}

void SdlTextureCache::releaseUnused() {
    sweepUntil_ = frame_ + SWEEP_WINDOW_FRAMES;
    changed_ = true;
    // Kept: what was asked for since the last change (the new screen's build, and what the
    // screen before it asked for late). The rest goes once idle.
    keepFrom_ = change_++;
    if (book_)
        for (int id : book_->nextRound()) {
            SDL_DestroyTexture(pages_[id]);
            pages_.erase(id);
        }
    for (auto it = wanted_.begin(); it != wanted_.end();)
        it = it->second < keepFrom_ ? wanted_.erase(it) : std::next(it);
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (frame_ - it->second.lastUsed > TARGET_IDLE_FRAMES) {
            SDL_DestroyTexture(it->second.tex);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::sweep() {
    auto drop = [&](std::unordered_map<std::string, Tex>& m, uint64_t idle, bool keepWanted) {
        for (auto it = m.begin(); it != m.end();) {
            if (frame_ - it->second.lastUsed > idle && !(keepWanted && kept(it->first))) {
                dropScaled(it->second);
                destroy(it->second);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    // Images only go after a scene change: a screen keeps what it shows now and then.
    if (frame_ <= sweepUntil_ && frame_ % 10 == 0) drop(images_, IMAGE_IDLE_FRAMES, true);
    // Scaled copies follow what is on screen now: a size not drawn for a while is gone.
    if (frame_ % 10 == 0)
        for (auto& [k, t] : images_)
            for (size_t i = t.scaled.size(); i-- > 0;)
                if (frame_ - t.scaled[i].lastUsed > SCALED_IDLE_FRAMES) {
                    if (t.scaled[i].tex) SDL_DestroyTexture(t.scaled[i].tex);
                    t.scaled.erase(t.scaled.begin() + (long)i);
                }
    // Texts churn (counters, timers), so they are swept all the time.
    if (frame_ % TEXT_IDLE_FRAMES == 0) drop(texts_, TEXT_IDLE_FRAMES, false);
}

}  // namespace eng

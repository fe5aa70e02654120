/*
 * Worker threads turn requested paths into decoded images, which the caller collects with take()
 * or takeReady(). A path moves in state_ from Queued to InWork to Done, and its result waits in
 * done_; collecting it removes both entries, so the path can be requested again. One mutex guards
 * all of this, but decoding runs outside it. The surface then belongs to the caller; the
 * destructor frees only those left in done_.
 */
#include "engine/render/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/TextureCache.h"
#include "engine/render/sdl/PixelRows.h"
#include "engine/render/sdl/PngCheck.h"

namespace eng {

namespace {
enum State { Queued, InWork, Done };
}

SdlImageLoader::Decoded SdlImageLoader::decode(const std::string& path) {
    Decoded d;
    std::string bytes;
    if (!readFileLimited(path, TextureCache::kMaxImageFileBytes, bytes, &d.error)) return d;
    if (!png::chunksAreSound(bytes, d.error)) return d;
    const TextureCache::ImageKind kind = TextureCache::imageKindOf(bytes);
    if (kind == TextureCache::ImageKind::None) {
        d.error = "neither a PNG nor a JPEG";
        return d;
    }
    // This reads `bytes` in place, so the buffer must outlive the decoding; the surface has pixels
    // of its own.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), (int)bytes.size());
    SDL_Surface* s = kind == TextureCache::ImageKind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!s) {
        d.error = SDL_GetError();   // per thread in SDL 2
        return d;
    }
    // Our pixel rows and the software renderer's fast blitters want ARGB (SDL_image gives RGBA,
    // JPEGs are RGB); a GPU renderer takes it as it is.
    d.surface = s->format->format == SDL_PIXELFORMAT_ARGB8888
                    ? s
                    : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion leaves d.surface null, which also differs from s, so s is freed then
    // too.
    if (d.surface != s) SDL_FreeSurface(s);
    if (!d.surface) {
        d.error = SDL_GetError();
        return d;
    }
    pixels::Image img{d.surface->pixels, d.surface->pitch, d.surface->w, d.surface->h};
    d.opaque = pixels::allOpaque(img);
    d.uniform = pixels::uniform(img);
    if (!d.opaque) d.outlineCorners = pixels::visibleOutline(img, d.outline);
    // A 64 x 32 opaque image gets the core {1, 1, 62, 30}; one only 2 texels wide gets width 0 and
    // is emptied below.
    d.core = d.opaque ? pixels::Rect{1, 1, img.w - 2, img.h - 2} : pixels::opaqueCore(img);
    if (d.core.w <= 0 || d.core.h <= 0) d.core = {};
    return d;
}

SdlImageLoader::SdlImageLoader(int threads) {
    // Started in the body, when all members exist: work() uses stop_, which is declared after
    // threads_. With no threads, take() still decodes on its caller.
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

SdlImageLoader::~SdlImageLoader() {
    {
        std::lock_guard<std::mutex> lock(m_);
        // Set under the lock, so that a worker between its test and its sleep cannot miss the
        // wake-up. Paths still queued are dropped; decodes under way finish before the join.
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    for (auto& [k, d] : done_)
        if (d.surface) SDL_FreeSurface(d.surface);
}

void SdlImageLoader::request(const std::string& path, bool later) {
    {
        std::lock_guard<std::mutex> lock(m_);
        if (!state_.emplace(path, Queued).second) {
            // Waiting behind, and now wanted at once: to the main queue.
            auto it = later || state_[path] != Queued ? later_.end() : std::find(later_.begin(), later_.end(), path);
            // Also the way out for a path already in queue_, so none is queued twice.
            if (it == later_.end()) return;
            later_.erase(it);
        }
        (later ? later_ : queue_).push_back(path);
    }
    wake_.notify_one();
}

void SdlImageLoader::work() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty() || !later_.empty(); });
        if (stop_) return;
        // later_ is served only while queue_ is empty, and this is decided afresh for each path.
        const bool later = queue_.empty();
        std::deque<std::string>& q = later ? later_ : queue_;
        std::string path = std::move(q.front());
        q.pop_front();
        state_[path] = InWork;
        lock.unlock();
        Decoded d = decode(path);
        lock.lock();
        state_[path] = Done;
        done_[path] = std::move(d);
        (later ? readyLater_ : readyNow_).push_back(path);
        // All are woken because waiters for different paths share this condition; a single wake
        // could reach the wrong one.
        finished_.notify_all();
    }
}

bool SdlImageLoader::take(const std::string& path, Decoded* out, bool* late) {
    std::unique_lock<std::mutex> lock(m_);
    *late = false;
    auto it = state_.find(path);
    if (it == state_.end()) return false;
    if (it->second == Queued) {
        // Not started: quicker to decode it here than to wait behind the queue.
        auto q = std::find(queue_.begin(), queue_.end(), path);
        if (q != queue_.end())
            queue_.erase(q);
        else
            later_.erase(std::find(later_.begin(), later_.end(), path));
        // Forgotten before unlocking, so no worker can start it as well.
        state_.erase(it);
        lock.unlock();
        *late = true;
        *out = decode(path);
        return true;
    }
    if (it->second == InWork) {
        *late = true;
        finished_.wait(lock, [&] { return state_[path] == Done; });
    }
    auto d = done_.find(path);
    *out = std::move(d->second);
    // The path stays listed in readyNow_ or readyLater_; takeReady() drops such leftovers.
    done_.erase(d);
    state_.erase(path);
    return true;
}

bool SdlImageLoader::takeReady(std::string* path, Decoded* out) {
    std::lock_guard<std::mutex> lock(m_);
    // What is shown at once first, each in the order it was decoded; take() may have had some.
    for (std::deque<std::string>* ready : {&readyNow_, &readyLater_}) {
        while (!ready->empty()) {
            std::string p = std::move(ready->front());
            ready->pop_front();
            auto d = done_.find(p);
            if (d == done_.end()) continue;
            *out = std::move(d->second);
            done_.erase(d);
            state_.erase(p);
            *path = std::move(p);
            return true;
        }
    }
    return false;
}

size_t SdlImageLoader::busy() const {
    std::lock_guard<std::mutex> lock(m_);
    // Each path in done_ is in state_ too, so 5 known paths with 2 decoded leave 3.
    return state_.size() - done_.size();
}

}  // namespace eng

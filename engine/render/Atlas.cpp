/*
 * Hands out rectangles in fixed-size square pages and keeps the books on them, without touching a
 * texture. Placing an image pads it by the border and tries the current round's pages, where
 * given-back rectangles are searched before the skyline; if none has room, a new page is opened.
 * Releasing returns the padded rectangle to its page's packer and counts the page's images down.
 * Starting a round makes the surviving pages stale, so they take no new images and go with their
 * last one.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <climits>

namespace eng {

SkylinePacker::SkylinePacker(int w, int h) : w_(w), h_(h) { sky_.push_back({0, 0, w}); }

// The smallest rectangle given back that holds w x h; what it leaves to the right and below goes
// back as two rectangles of its own.
bool SkylinePacker::fromFreed(int w, int h, int* x, int* y) {
    // freed_.size() stands for "none found".
    size_t best = freed_.size();
    long long bestArea = LLONG_MAX;
    for (size_t i = 0; i < freed_.size(); ++i) {
        const PixelRect& r = freed_[i];
        if (r.x1 - r.x0 >= w && r.y1 - r.y0 >= h && r.area() < bestArea) best = i, bestArea = r.area();
    }
    if (best == freed_.size()) return false;
    const PixelRect r = freed_[best];
    freed_.erase(freed_.begin() + (long)best);
    *x = r.x0, *y = r.y0;
    // The right strip is only h tall and the one below keeps the full width, so they never
    // overlap: 6 x 4 taken from 10 x 10 leaves 4 x 4 and 10 x 6.
    const PixelRect right{r.x0 + w, r.y0, r.x1, r.y0 + h}, below{r.x0, r.y0 + h, r.x1, r.y1};
    for (const PixelRect& rest : {right, below})
        if (!rest.empty()) freed_.push_back(rest);
    return true;
}

bool SkylinePacker::insert(int w, int h, int* x, int* y) {
    if (w <= 0 || h <= 0 || w > w_ || h > h_) return false;
    if (fromFreed(w, h, x, y)) return true;
    // Bottom left: the place whose top ends lowest, then the one leaving the least width unused.
    size_t best = sky_.size();
    int bestTop = INT_MAX, bestY = 0;
    for (size_t i = 0; i < sky_.size(); ++i) {
        // Runs are ordered by x, so every later one would stick out too.
        if (sky_[i].x + w > w_) break;
        int top = 0, covered = 0;
        // The rectangle has to rest on the highest run beneath it, so top is the maximum over the
        // runs it spans.
        for (size_t j = i; j < sky_.size() && covered < w; ++j) {
            top = std::max(top, sky_[j].y);
            covered = sky_[j].x + sky_[j].w - sky_[i].x;
        }
        if (top + h > h_) continue;
        if (top + h < bestTop) best = i, bestTop = top + h, bestY = top;
    }
    if (best == sky_.size()) return false;
    *x = sky_[best].x, *y = bestY;
    // The new run over [x, x + w), then what of the runs it covers sticks out past it.
    const int x0 = sky_[best].x, x1 = x0 + w;
    std::vector<Seg> next(sky_.begin(), sky_.begin() + (long)best);
    next.push_back({x0, bestTop, w});
    for (size_t j = best; j < sky_.size(); ++j) {
        const Seg& s = sky_[j];
        // With the new run over [4, 14), an old run over [4, 30) is cut to [14, 30), and one
        // ending by 14 disappears.
        if (s.x + s.w <= x1) continue;
        const int from = std::max(s.x, x1);
        next.push_back({from, s.y, s.x + s.w - from});
    }
    // Neighbours at the same height become one.
    sky_.clear();
    for (const Seg& s : next) {
        if (!sky_.empty() && sky_.back().y == s.y) sky_.back().w += s.w;
        else sky_.push_back(s);
    }
    return true;
}

void SkylinePacker::release(const PixelRect& r) {
    if (!r.empty()) freed_.push_back(r);
}

AtlasBook::AtlasBook(int pageSize) : size_(std::max(pageSize, MIN_PAGE)) {}

AtlasBook::Place AtlasBook::place(int w, int h, bool* opened) {
    *opened = false;
    Place p;
    if (!fits(w, h)) return p;
    // A 30 x 20 image reserves 32 x 22; reserved at (4, 0), its own texels are {5, 1, 35, 21}.
    const int pw = w + 2 * BORDER, ph = h + 2 * BORDER;
    int x = 0, y = 0;
    auto put = [&](int id, Page& page) {
        if (!page.packer.insert(pw, ph, &x, &y)) return false;
        ++page.images;
        p.page = id;
        p.rect = {x + BORDER, y + BORDER, x + BORDER + w, y + BORDER + h};
        return true;
    };
    for (auto& [id, page] : pages_)
        if (page.round == round_ && put(id, page)) return p;
    Page fresh{SkylinePacker(size_, size_), round_, 0};
    int wx = 0, wy = 0;
    // Not counted in images, so a page holding just this block still counts as empty.
    fresh.packer.insert(WHITE, WHITE, &wx, &wy);   // at (0, 0): the first place taken
    const int id = nextId_++;
    Page& page = pages_.emplace(id, std::move(fresh)).first->second;
    *opened = true;
    // Cannot fail: even the largest image, 1026 padded, fits beside the block in the smallest
    // page, 4 + 1026 = 1030.
    put(id, page);
    return p;
}

bool AtlasBook::release(const Place& p) {
    auto it = pages_.find(p.page);
    if (it == pages_.end()) return false;
    Page& page = it->second;
    page.packer.release({p.rect.x0 - BORDER, p.rect.y0 - BORDER, p.rect.x1 + BORDER, p.rect.y1 + BORDER});
    // An emptied page of the current round stays, since place() can still fill it; nextRound()
    // collects it if it is still empty then.
    if (--page.images > 0 || page.round == round_) return false;
    pages_.erase(it);
    return true;
}

std::vector<int> AtlasBook::nextRound() {
    ++round_;
    std::vector<int> gone;
    for (auto it = pages_.begin(); it != pages_.end();) {
        if (it->second.images == 0) {
            gone.push_back(it->first);
            it = pages_.erase(it);
        } else {
            ++it;
        }
    }
    return gone;
}

bool AtlasBook::stale(int page) const {
    auto it = pages_.find(page);
    return it != pages_.end() && it->second.round != round_;
}

void AtlasBook::withBorder(const uint32_t* texels, int pitch, int w, int h, std::vector<uint32_t>& out) {
    const int b = BORDER, bw = w + 2 * b, bh = h + 2 * b;
    out.resize((size_t)bw * bh);
    for (int y = 0; y < bh; ++y) {
        // Clamping repeats the first and last rows above and below; w and h must be at least 1.
        const uint32_t* row = texels + (size_t)std::clamp(y - b, 0, h - 1) * pitch;
        uint32_t* to = out.data() + (size_t)y * bw;
        for (int x = 0; x < b; ++x) to[x] = row[0], to[bw - 1 - x] = row[w - 1];
        std::copy(row, row + w, to + b);
    }
}

bool AtlasBook::anyStale() const {
    for (const auto& [id, page] : pages_)
        if (page.round != round_) return true;
    return false;
}

int AtlasBook::images(int page) const {
    auto it = pages_.find(page);
    return it == pages_.end() ? 0 : it->second.images;
}

}  // namespace eng

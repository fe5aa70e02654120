#pragma once
// Where small images and labels lie in shared textures (pages), so that a frame's sprites sample
// a few textures and a GPU draws them in a few calls. A backend owns the pages' texels; the book
// says where each image goes, which pages to make and which to let go.
//
// A scene change starts a new round: what the new screen asks for goes into pages of that round,
// and an image still in a page of an earlier round is moved into one (stale()), so that a screen's
// images end up together while the pages of screens left empty and go.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/Damage.h"

namespace eng {

// One page's free space: a skyline (the lowest free row over each run of columns), filled bottom
// left first, and the rectangles given back, taken again by what fits them.
class SkylinePacker {
public:
    SkylinePacker(int w, int h);
    // A w x h place, or false when there is none.
    bool insert(int w, int h, int* x, int* y);
    void release(const PixelRect& r);
    int width() const { return w_; }
    int height() const { return h_; }

private:
    struct Seg {
        int x, y, w;   // columns [x, x + w) are free from row y down
    };
    bool fromFreed(int w, int h, int* x, int* y);
    int w_, h_;
    std::vector<Seg> sky_;
    std::vector<PixelRect> freed_;
};

class AtlasBook {
public:
    // Texels of clear border around every image: enough that linear filtering at its edge never
    // reads a neighbour (no mipmaps), and its edge texels are repeated there, as a texture's own
    // edge would be clamped.
    static constexpr int BORDER = 1;
    // Each page starts with a white block, so untextured drawing samples it and joins the batch.
    static constexpr int WHITE = 4;
    // Images whose texels fit this go into pages; larger ones (backgrounds) keep textures of
    // their own, which they would fill anyway.
    static constexpr int MAX_SIDE = 1024;

    struct Place {
        int page = -1;
        PixelRect rect;   // the image's texels, without the border
        bool ok() const { return page >= 0; }
    };
    // The smallest page side: the largest image beside the white block.
    static constexpr int MIN_PAGE = MAX_SIDE + 2 * BORDER + WHITE;
    explicit AtlasBook(int pageSize);
    int pageSize() const { return size_; }
    static bool fits(int w, int h) { return w > 0 && h > 0 && w <= MAX_SIDE && h <= MAX_SIDE; }
    // A place for a w x h image in a page of this round; *opened when a new page was started (its
    // texture is to be made, its white block at (0, 0) filled). Not ok when it does not fit.
    Place place(int w, int h, bool* opened);
    // The image at p is gone: true when its page went with it (its texture is to be destroyed).
    bool release(const Place& p);
    // A scene change: pages made before it are stale, and empty ones are let go (returned).
    std::vector<int> nextRound();
    // The page was made in an earlier round.
    bool stale(int page) const;
    bool anyStale() const;
    // Pages and the images in them.
    size_t pages() const { return pages_.size(); }
    int images(int page) const;
    // The texels of a w x h image (rows `pitch` texels apart) with its edge texels repeated
    // round it, BORDER deep: what goes into its place and the border about it.
    static void withBorder(const uint32_t* texels, int pitch, int w, int h, std::vector<uint32_t>& out);
    // The texture coordinates of the middle of the white block.
    float whiteUv() const { return (float)WHITE / 2 / (float)size_; }

private:
    struct Page {
        SkylinePacker packer;
        uint64_t round;
        int images = 0;
    };
    int size_;
    uint64_t round_ = 0;
    int nextId_ = 0;
    std::map<int, Page> pages_;
};

}  // namespace eng

#pragma once
// The SDL renderer's textures: decoded images, rendered texts, render targets and, for the
// software renderer, copies of images scaled to the size they are drawn at. What nothing drew for
// a while is swept. As the preloader, it decodes the images a screen asks for while the screen is
// built on loader threads, and keeps them while its screen can show them.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TextureCache.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/PixelRows.h"
#include "engine/render/sdl/SdlImageLoader.h"

namespace eng {

class SdlFontCache;

class SdlTextureCache : public ImagePreloader {
public:
    // An image scaled (and flipped) to the size it is drawn at, for the software renderer.
    struct Scaled {
        SDL_Rect src{};
        int w = 0, h = 0, flip = 0;
        SDL_Texture* tex = nullptr;   // null until it has been asked for on two frames running
        uint64_t lastUsed = 0;
    };
    // Texture coordinates of a rectangle of an image.
    struct UvRect {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        bool empty() const { return u1 <= u0 || v1 <= v0; }
    };
    // An image's texture coordinates (0..1 over the image) to those of the texture it lies in.
    struct UvMap {
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        float u(float x) const { return u0 + x * du; }
        float v(float y) const { return v0 + y * dv; }
    };
    struct Tex {
        SDL_Texture* tex = nullptr;   // null when the image could not be loaded (placeholder used)
        int w = 0, h = 0;             // the texture's texels: 1 x 1 for an image of one colour
        // GPU renderers: a small image or label lies in an atlas page (tex), at place.
        AtlasBook::Place place;
        UvMap map;
        bool packed() const { return place.ok(); }
        uint64_t lastUsed = 0;
        bool opaque = false;          // every pixel's alpha is 255
        // The outline of the visible texels, in texture coordinates: a GPU draws it in place of
        // the rectangle (it spares the fill of transparent pixels), and what a sprite would paint
        // is tested against it. 0 corners: the rectangle.
        float outline[16] = {};
        int outlineCorners = 0;
        float outlineSpares = 0;      // the share of the rectangle outside it
        UvRect core;                  // opaque texels, a texel in from any other (empty: none)
        std::vector<Scaled> scaled;
        // New sizes asked for on missFrame; too many (particles) stop scaled copies for a while.
        uint64_t missFrame = 0, churnUntil = 0;
        int misses = 0;
        bool unreported = false;      // decoded ahead and failed: logged when first drawn
        std::string error;
    };

    // software: images are kept as streaming ARGB textures (our pixel rows read them back).
    // smooth: linear filtering.
    SdlTextureCache(SDL_Renderer* r, SdlFontCache* fonts, bool software, bool smooth);
    ~SdlTextureCache() override;
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Starts a frame: what is asked for from now on counts as used in it. Images decoded ahead
    // become textures here, for about budgetMs of wall time.
    void nextFrame(double budgetMs = ADOPT_MS_PER_FRAME);

    // Decodes the image ahead on a loader thread (the first call starts them) and keeps it
    // through the next scene change.
    void want(const std::string& fullPath) override;
    void wantLater(const std::string& fullPath) override;
    // Images decoded on a frame that drew them: never asked for ahead (a miss), or asked for but
    // not decoded yet (late). And those that were ready in time.
    struct Counters {
        uint64_t misses = 0, late = 0, ahead = 0;
    };
    const Counters& counters() const { return counters_; }
    // Wanted images still being decoded.
    size_t decoding() const { return loader_ ? loader_->busy() : 0; }
    uint64_t frame() const { return frame_; }

    // The image's texture, decoded on first use; the placeholder when it cannot be (info null).
    SDL_Texture* image(const std::string& path, Tex** info = nullptr);
    // The command's text rendered in white; null for an empty text or a font that fails. Its
    // info only when it lies in an atlas page.
    SDL_Texture* text(const DrawCmd& c, Tex** info = nullptr);
    // A render target, null when there is none of that id.
    SDL_Texture* target(int id);
    const Tex* findTarget(int id) const;
    // The target of that id at w x h, made (or remade at a new size) when needed: fresh then.
    // Null (logged) when it cannot be made.
    Tex* makeTarget(int id, int w, int h, bool* fresh);
    // A copy of src scaled (nearest, sampling pixel centres) and flipped to w x h, made on the
    // second frame a size is asked for: a size that changes every frame (a pulse) never pays.
    // None of an image of one colour.
    SDL_Texture* prescaled(Tex& img, const SDL_Rect& src, int w, int h, int flip);

    // Called after scene changes: idle images are swept for a while, idle targets go now. The
    // new screen's images are packed together, those it shares with the last moved to join them.
    void releaseUnused();
    // GPU renderers: small images and labels share atlas pages (on by default where the renderer
    // can draw into textures; off gives each its own texture, for comparison). Set before any
    // texture is made.
    void setAtlases(bool on);
    bool atlases() const { return book_ != nullptr; }
    size_t atlasPages() const { return pages_.size(); }
    // The white texel's texture coordinates in every page (untextured drawing samples it).
    float whiteUv() const { return book_ ? book_->whiteUv() : 0.f; }
    // The renderer lost what it had drawn into textures: the pages go, and their images are made
    // again when next drawn.
    void targetsLost();
    // Called after each frame.
    void sweep();

    // Cached textures: decoded images, rendered texts and render targets (not the placeholder).
    size_t count() const { return images_.size() + texts_.size() + targets_.size(); }
    size_t textCount() const { return texts_.size(); }
    size_t prescaledCount() const;

    // How long a texture may stay unused before a sweep drops it, in frames.
    static constexpr uint64_t IMAGE_IDLE_FRAMES = 30;
    static constexpr uint64_t TEXT_IDLE_FRAMES = 120;
    static constexpr uint64_t TARGET_IDLE_FRAMES = 3600;
    // After releaseUnused(), idle images are swept for this many frames (covers long fades).
    static constexpr uint64_t SWEEP_WINDOW_FRAMES = 240;
    // Scaled copies of images (software renderer): idle frames before one goes, sizes kept per
    // image, and the largest made.
    static constexpr uint64_t SCALED_IDLE_FRAMES = 20;
    static constexpr size_t MAX_SCALED_PER_IMAGE = 6;
    static constexpr int64_t MAX_SCALED_PIXELS = 2048 * 2048;

    // Loader threads: the cores but one (the render thread's), 2 to 8. And the wall time a frame
    // spends at least making decoded images into textures, and at most when it has time to spare.
    static int loaderThreads();
    static constexpr double ADOPT_MS_PER_FRAME = 3.0;
    static constexpr double ADOPT_MS_MIN = 1.0;
    static constexpr double ADOPT_MS_MAX = 4.5;
    // Atlas pages' side in texels (less where the renderer's textures cannot be that big): every
    // graphics card since the first to run SDL's GL renderers takes it, and a screen's small
    // images fit one or two.
    static constexpr int kPageSide = 2048;

private:
    static void dropScaled(Tex& t);
    void destroy(Tex& t);
    bool pack(SDL_Surface* s, Tex& t);
    void setPlace(Tex& t, const AtlasBook::Place& p, SDL_Texture* page);
    SDL_Texture* makePage(int id);
    void movePending();
    std::unique_ptr<AtlasBook> book_;
    std::unordered_map<int, SDL_Texture*> pages_;
    bool canMove_ = false;                 // pages are render targets: copied page to page
    std::vector<std::string> toMove_;      // wanted again from a page of an earlier round
    std::vector<uint32_t> bordered_;
    Tex upload(SdlImageLoader::Decoded& d);
    SDL_Texture* streamingTexture(int w, int h);
    void describe(Tex& t, SdlImageLoader::Decoded& d, int w, int h);
    // A big decoded image becoming a texture a band of rows a frame (software renderer).
    struct Banded {
        std::string path;
        SdlImageLoader::Decoded d;
        SDL_Texture* tex = nullptr;
        int row = 0;
    };
    std::unique_ptr<Banded> banded_;
    static constexpr int64_t BANDED_PIXELS = 1024 * 1024;
    static constexpr int BAND_BYTES = 512 * 1024;
    // Its texture is made only while no more than this share of the frame's adoption time is
    // spent.
    static constexpr double FRESH_SHARE = 0.1;
    bool startBanded(const std::string& path, SdlImageLoader::Decoded& d);
    // Fills bands until `untilTicks` of the performance counter past start (< 0: to the end);
    // true once the texture is whole and kept.
    bool continueBanded(double untilTicks, Uint64 start);
    bool kept(const std::string& path) const;
    void request(const std::string& fullPath, bool later);
    SDL_Texture* makePlaceholder();

    SDL_Renderer* r_;
    SdlFontCache* fonts_;
    bool software_, smooth_;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<std::string, Tex> images_;
    std::unordered_map<std::string, Tex> texts_;
    std::unordered_map<int, Tex> targets_;
    std::vector<uint32_t> scaledPixels_;   // kept between uses
    pixels::Scratch scratch_;
    uint64_t frame_ = 0;
    uint64_t sweepUntil_ = 0;   // image sweeps run until this frame
    bool changed_ = false;      // a scene change since the last frame
    std::unique_ptr<SdlImageLoader> loader_;
    // The scene change each wanted image was last asked for in, and the first one still kept.
    std::unordered_map<std::string, uint64_t> wanted_;
    uint64_t change_ = 1, keepFrom_ = 1;
    Counters counters_;
};

}  // namespace eng

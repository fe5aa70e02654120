#pragma once
// The SDL2 renderer backend: executes a DrawList with SDL_RenderGeometry, batching consecutive
// commands that share a texture and blend mode. Images come from SDL2_image, text from SDL2_ttf,
// render textures are SDL render targets.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Label.h"

namespace eng {

// Fonts opened on demand, one per (file, point size). A font that fails to open is logged once.
class SdlFontCache {
public:
    SdlFontCache() = default;
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;
    ~SdlFontCache();
    TTF_Font* get(const std::string& path, float size);
    static int pointSize(float size);
    void clear();

private:
    std::unordered_map<std::string, TTF_Font*> fonts_;
};

// The font's real metrics; falls back to an estimate when the font cannot be opened.
class SdlTextMeasurer : public TextMeasurer {
public:
    explicit SdlTextMeasurer(SdlFontCache* fonts) : fonts_(fonts) {}
    Size measure(const std::string& fontPath, float size, const std::string& text) override;

private:
    SdlFontCache* fonts_;
};

class SdlRenderer : public Renderer {
public:
    // frameW x frameH: the picture's size in renderer coordinates (the logical size when windowed).
    SdlRenderer(SDL_Renderer* r, int frameW, int frameH);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const DrawList& list) override;
    bool saveScreenshot(const std::string& path) override;
    bool saveTarget(int targetId, const std::string& path) override;
    void releaseUnused() override;

    // Renders a list into an offscreen picture of the frame size and writes it as PNG.
    bool renderToFile(const DrawList& list, const std::string& path);
    // The design canvas; a zero size (the default) asks the director every frame.
    void setDesignSize(Size s) { design_ = s; }
    // When off, render() leaves presenting to the caller (the windowed loop draws an overlay first).
    void setPresent(bool on) { present_ = on; }
    // The surface a headless renderer draws into (saveScreenshot writes it directly).
    void setOutputSurface(SDL_Surface* s) { surface_ = s; }

    SDL_Renderer* sdl() const { return r_; }
    SdlFontCache& fonts() { return fonts_; }
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }

    // Cached textures: decoded images, rendered texts and render targets (not the placeholder).
    size_t textureCount() const { return images_.size() + texts_.size() + targets_.size(); }
    size_t textCount() const { return texts_.size(); }
    // SDL_RenderGeometry calls of the last render() (batching shows here).
    int lastGeometryCalls() const { return geometryCalls_; }
    // Software renderer only: rectangles drawn as straight copies, and of those how many came
    // from a copy already scaled to their size (an unscaled copy is several times cheaper).
    int lastRectCopies() const { return rectCopies_; }
    int lastPrescaledCopies() const { return prescaledCopies_; }
    // Of those, the ones blended straight into the output surface (headless frames).
    int lastDirectCopies() const { return directCopies_; }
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

private:
    // An image scaled (and flipped) to the size it is drawn at, for the software renderer.
    struct Scaled {
        SDL_Rect src{};
        int w = 0, h = 0, flip = 0;
        SDL_Texture* tex = nullptr;   // null until it has been asked for on two frames running
        uint64_t lastUsed = 0;
    };
    struct Tex {
        SDL_Texture* tex = nullptr;   // null when the image could not be loaded (placeholder used)
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;          // every pixel's alpha is 255
        std::vector<Scaled> scaled;
        // New sizes asked for on missFrame; too many (particles) stop scaled copies for a while.
        uint64_t missFrame = 0, churnUntil = 0;
        int misses = 0;
    };
    // The canvas-to-pixels mapping of the commands being drawn, and the picture they clip to.
    struct Frame {
        float sx = 1, sy = 1, height = 0;
        int clipW = 0, clipH = 0;
        // Canvas (y up) to renderer pixels (y down).
        SDL_FPoint pixel(const Vertex& v) const { return {v.x * sx, (height - v.y) * sy}; }
    };
    SDL_Texture* textureFor(const DrawCmd& c, Tex** img);
    SDL_Texture* imageTexture(const std::string& path, Tex** info = nullptr);
    SDL_Texture* textTexture(const DrawCmd& c);
    void runTargetOps(const std::vector<TargetOp>& ops, SDL_Texture* screenTarget);
    void drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f);
    bool copyRect(Tex* img, SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q, const Frame& f);
    SDL_Texture* prescaled(Tex& img, const SDL_Rect& src, int w, int h, int flip);
    bool blitTiltedDirect(Tex& img, SDL_BlendMode mode, const Vertex* q, const Frame& f);
    bool blitDirect(SDL_Texture* from, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                    Color4B col, SDL_BlendMode mode);
    bool lockForBlend(SDL_Texture* from, void** pixels, int* pitch);
    static void dropScaled(Tex& t);
    void flush(SDL_Texture* tex, SDL_BlendMode mode);
    bool copyTilted(SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q, const Frame& f);
    void drawScreen(const DrawList& list, SDL_Texture* screenTarget);
    void sweep();
    Size designSize() const;
    SDL_Texture* makePlaceholder();

    SDL_Renderer* r_;
    SDL_Surface* surface_ = nullptr;
    int frameW_, frameH_;
    Size design_;
    bool present_ = true;
    bool smooth_ = false;   // linear texture filtering
    bool software_ = false;
    bool unitScale_ = true;   // the SDL renderer draws at 1:1 (no logical-size scaling)
    bool direct_ = false;     // images are blended straight into surface_ by our own loops
    bool sdlPending_ = false; // SDL has queued drawing that must land before a direct blend
    SdlFontCache fonts_;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<std::string, Tex> images_;
    std::unordered_map<std::string, Tex> texts_;
    std::unordered_map<int, Tex> targets_;
    std::vector<SDL_Vertex> batch_;
    std::vector<int> indices_;
    std::vector<Uint32> scratch_, xmap_, row_;   // scaling buffers, kept between uses
    std::vector<Uint32> xbase_, xrel_;            // the same map as blocks of eight (direct blits)
    uint64_t frame_ = 0;
    uint64_t sweepUntil_ = 0;       // image sweeps run until this frame
    int geometryCalls_ = 0;
    int rectCopies_ = 0;
    int prescaledCopies_ = 0;
    int directCopies_ = 0;
};

// Writes an ARGB surface as PNG; false (logged) on failure.
bool sdlSavePng(SDL_Surface* s, const std::string& path);

}  // namespace eng

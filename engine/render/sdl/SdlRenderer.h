#pragma once
// The SDL2 renderer backend: executes a DrawList with SDL_RenderGeometry, batching consecutive
// commands that share a texture and blend mode; on the software renderer, image rectangles are
// copies (headless, blended into the output surface by our own pixel rows). Textures live in
// SdlTextureCache, fonts in SdlFontCache.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Damage.h"
#include "engine/render/Occlusion.h"
#include "engine/render/sdl/PixelRows.h"
#include "engine/render/sdl/SdlFonts.h"
#include "engine/render/sdl/SdlTextureCache.h"

namespace eng {

class SdlRenderer : public Renderer {
public:
    // frameW x frameH: the picture's size in renderer coordinates (the logical size when windowed).
    SdlRenderer(SDL_Renderer* r, int frameW, int frameH);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(const DrawList& list) override;
    bool saveScreenshot(const std::string& path, std::string* why = nullptr) override;
    bool saveTarget(int targetId, const std::string& path) override;
    void releaseUnused() override;

    // Renders a list into an offscreen picture of the frame size and writes it as PNG.
    bool renderToFile(const DrawList& list, const std::string& path, std::string* why = nullptr);
    // The design canvas; a zero size (the default) asks the director every frame.
    void setDesignSize(Size s) { design_ = s; }
    // When off, render() leaves presenting to the caller (the windowed loop draws an overlay first).
    void setPresent(bool on) { present_ = on; }
    // GPU renderers: large sprites drawn as the outline of their visible texels (on by default;
    // off draws every sprite as its quad, for comparison).
    void setOutlines(bool on) { outlines_ = on; }
    // Commands wholly hidden under later opaque images are left out (on by default; off draws
    // everything, for comparison).
    void setCulling(bool on) { culling_ = on; }
    // Only what changed since the last frame is drawn again (on by default; off draws every
    // frame whole, for comparison). A GPU renderer draws a changed frame whole either way.
    void setDamageTracking(bool on) { damage_ = on; }
    // The next frame is drawn whole: the picture was drawn over (an overlay) or lost (exposed).
    void invalidate() {
        tracker_.invalidate();
        snapCmds_ = 0;
    }
    // What was drawn into textures is gone (the driver reset them): drawn whole again, and the
    // atlas pages' images made again.
    void targetsLost() {
        invalidate();
        textures_.targetsLost();
    }
    // Whether the last render() changed the picture; when not, there is nothing to present.
    bool lastChanged() const { return changed_; }
    // Of the last render(): pixels drawn again, and clears left out under opaque images.
    long long lastRedrawnPixels() const { return redrawnPixels_; }
    int lastClearsSkipped() const { return clearsSkipped_; }
    // Whether the last render() started from the picture kept of the part under its big change.
    bool lastFromSnapshot() const { return snapshotsUsed_ > 0; }
    // The surface a headless renderer draws into (saveScreenshot writes it directly).
    // In a window on SDL's software renderer, the window's surface (taken again each frame: a
    // resize makes a new one, drawn whole).
    void setOutputSurface(SDL_Surface* s) {
        if (s != surface_) invalidate();
        surface_ = s;
    }
    // A GPU renderer keeps its picture in a texture between frames (saveScreenshot reads it).
    bool keepsPicture() const { return kept_ != nullptr; }
    // The rectangles the last render() drew again, when it drew only some (else it drew the
    // picture whole, or nothing): all a window of our own surface needs to show anew.
    const std::vector<PixelRect>* lastParts() const { return partial_ ? &tracker_.rects() : nullptr; }

    SDL_Renderer* sdl() const { return r_; }
    SdlFontCache& fonts() { return fonts_; }
    // Also the preloader to give TextureCache, and the decode counters.
    SdlTextureCache& textures() { return textures_; }
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }
    // The picture's new size after the window changed (the caller sets SDL's logical size).
    void setFrameSize(int w, int h) {
        if (w > 0 && h > 0) frameW_ = w, frameH_ = h;
    }

    // Cached textures: decoded images, rendered texts and render targets (not the placeholder).
    size_t textureCount() const { return textures_.count(); }
    size_t textCount() const { return textures_.textCount(); }
    // SDL_RenderGeometry calls of the last render() (batching shows here).
    int lastGeometryCalls() const { return geometryCalls_; }
    // Everything the last render() drew as one call: geometry calls, SDL copies and our own
    // blits into the headless picture.
    int lastDrawCalls() const { return geometryCalls_ + sdlCopies_ + directCopies_; }
    // Geometry calls of the last render() that drew with another texture than the call before:
    // what a graphics card pays for besides the calls.
    int lastTextureSwitches() const { return textureSwitches_; }
    // Commands the last render() left out as hidden.
    int lastCulled() const { return culled_; }
    // Software renderer only: rectangles drawn as straight copies, and of those how many came
    // from a copy already scaled to their size (an unscaled copy is several times cheaper).
    int lastRectCopies() const { return rectCopies_; }
    int lastPrescaledCopies() const { return prescaledCopies_; }
    // Of those, the ones blended straight into the output surface (headless frames).
    int lastDirectCopies() const { return directCopies_; }
    size_t prescaledCount() const { return textures_.prescaledCount(); }

private:
    using Tex = SdlTextureCache::Tex;
    // The canvas-to-pixels mapping of the commands being drawn, and the picture they clip to.
    struct Frame {
        float sx = 1, sy = 1, height = 0;
        int clipW = 0, clipH = 0;
        // Only the pixels of [x0, x1) x [y0, y1) are drawn (a damaged rectangle) when part is set.
        bool part = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Canvas (y up) to renderer pixels (y down).
        SDL_FPoint pixel(const Vertex& v) const { return {v.x * sx, (height - v.y) * sy}; }
    };
    SDL_Texture* textureFor(const DrawCmd& c, Tex** img);
    void runTargetOps(const std::vector<TargetOp>& ops, SDL_Texture* screenTarget);
    void fetchCmds(const std::vector<DrawCmd>& cmds, const Frame& f);
    // Draws commands [begin, end).
    void drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f, const Color4B* clear, size_t begin = 0,
                  size_t end = SIZE_MAX);
    // The picture after the first `cmds` commands, kept and put back.
    void takeSnapshot(size_t cmds);
    void restoreSnapshot();
    static constexpr size_t SNAPSHOT_MIN_CMDS = 8;
    std::vector<uint8_t> snapshot_;
    size_t snapCmds_ = 0;   // 0: none kept
    int snapW_ = 0, snapH_ = 0;
    int snapshotsUsed_ = 0;
    // The part of the frame under its first big change, and what it drew there last.
    Damage base_;
    size_t baseCmds_ = 0;
    bool baseFresh_ = false;   // base_ starts over: its next frame draws it whole
    void drawOverBase(const DrawList& list, const Frame& f);
    void drawParts(const DrawList& list, const Frame& f, const std::vector<PixelRect>& rects, size_t end);
    void keepInSnapshot(const PixelRect& r);
    struct Box {
        float x0, y0, x1, y1;
    };
    static Box box(const DrawCmd& c, size_t n, const Frame& f);
    static int shape(const DrawCmd& c, const Tex* img, const Frame& f, Vec2 out[8]);
    void coverOpaque(const DrawCmd& c, const Tex* img, const Frame& f);
    static constexpr double kAdoptUntilMs = 5.0;
    double lastDrawMs_ = 0;   // the last frame's drawing, without its present
    bool copyRect(Tex* img, SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q, const Frame& f);
    bool blitTiltedDirect(Tex& img, SDL_BlendMode mode, const Vertex* q, const Frame& f);
    bool blitDirect(SDL_Texture* from, const SDL_Rect& src, const SDL_FRect& dst, int flip,
                    Color4B col, SDL_BlendMode mode);
    bool lockForBlend(SDL_Texture* from, void** pixels, int* pitch);
    pixels::Canvas canvas() const;
    void flush(SDL_Texture* tex, SDL_BlendMode mode);
    bool putOutline(const Tex& img, const Vertex* q, const Frame& f);
    bool copyTilted(SDL_Texture* tex, SDL_BlendMode mode, const Vertex* q, const Frame& f);
    void drawScreen(const DrawList& list, SDL_Texture* screenTarget);
    SDL_Texture* keptPicture();
    Size designSize() const;

    SDL_Renderer* r_;
    SDL_Surface* surface_ = nullptr;
    int frameW_, frameH_;
    Size design_;
    bool present_ = true;
    bool outlines_ = true;
    bool culling_ = true;
    bool software_;
    bool unitScale_ = true;   // the SDL renderer draws at 1:1 (no logical-size scaling)
    bool direct_ = false;     // images are blended straight into surface_ by our own loops
    bool sdlPending_ = false; // SDL has queued drawing that must land before a direct blend
    SdlFontCache fonts_;
    SdlTextureCache textures_;   // after fonts_: it renders texts with them
    std::vector<SDL_Vertex> batch_;
    std::vector<int> indices_;
    pixels::Scratch scratch_;
    // A frame's commands as the back-to-front pass found them: texture, and whether to draw.
    struct Fetched {
        SDL_Texture* tex = nullptr;
        Tex* img = nullptr;
        Box box{};
        bool onPicture = false, draw = false;
        bool white = false;   // untextured, drawn from an atlas page's white texel
    };
    std::vector<Fetched> fetched_;
    Occlusion occlusion_;
    Damage tracker_;
    bool damage_ = true;     // redraw only what changed (else every frame whole)
    bool changed_ = true;    // the last render() changed the screen's picture
    bool clipping_ = false;  // our own blits keep to clip_
    PixelRect clip_;
    int clearsSkipped_ = 0;
    int textureSwitches_ = 0;
    bool partial_ = false;
    SDL_Texture* kept_ = nullptr;   // GPU renderers: the picture between frames
    int keptW_ = 0, keptH_ = 0;
    bool keptFailed_ = false;
    SDL_Texture* boundTex_ = nullptr;
    long long redrawnPixels_ = 0;
    int culled_ = 0;
    int geometryCalls_ = 0;
    int sdlCopies_ = 0;
    int rectCopies_ = 0;
    int prescaledCopies_ = 0;
    int directCopies_ = 0;
};

// Writes an ARGB surface as PNG; false with the reason on failure.
bool sdlSavePng(SDL_Surface* s, const std::string& path, std::string* why = nullptr);

}  // namespace eng

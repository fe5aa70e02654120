#pragma once
// The browser's renderer: executes a DrawList with WebGL 2, one draw call for each run of
// commands that share a texture and blend mode (as the SDL renderer batches). Images are decoded
// with stb_image, labels rasterised by WebFontCache, render textures are framebuffers.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/web/WebFonts.h"

namespace eng {

class WebGLRenderer : public Renderer {
public:
    // frameW x frameH: the canvas's drawing buffer in pixels. smooth: linear filtering (a picture
    // scaled to a window); off samples the nearest texel, as the headless desktop renderer does.
    WebGLRenderer(int frameW, int frameH, bool smooth);
    ~WebGLRenderer() override;
    WebGLRenderer(const WebGLRenderer&) = delete;
    WebGLRenderer& operator=(const WebGLRenderer&) = delete;
    bool ok() const { return program_ != 0; }

    void render(const DrawList& list) override;
    bool saveScreenshot(const std::string& path, std::string* why = nullptr) override;
    bool saveTarget(int targetId, const std::string& path) override;
    void releaseUnused() override;

    WebFontCache& fonts() { return fonts_; }
    // The drawing buffer's new size after the window changed.
    void setFrameSize(int w, int h) {
        if (w > 0 && h > 0) frameW_ = w, frameH_ = h;
    }
    int lastDrawCalls() const { return drawCalls_; }
    // Draw calls of the last render() that drew with another texture than the call before.
    int lastTextureSwitches() const { return textureSwitches_; }
    // Small images and labels share atlas pages (on by default; off gives each its own texture,
    // for comparison). Set before any texture is made.
    void setAtlases(bool on);
    // Whether the last render() drew anything (else the canvas shows the frame before).
    bool lastChanged() const { return changed_; }
    size_t textureCount() const { return images_.size() + texts_.size() + targets_.size(); }

    // Atlas pages' side in texels (less where the browser's textures cannot be that big).
    static constexpr int kPageSide = 2048;
    static constexpr uint64_t IMAGE_IDLE_FRAMES = 30;
    static constexpr uint64_t TEXT_IDLE_FRAMES = 120;
    static constexpr uint64_t SWEEP_WINDOW_FRAMES = 240;

private:
    struct Tex {
        GLuint tex = 0;
        GLuint fbo = 0;   // render targets only
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        // In an atlas page (tex), at place; map takes the image's texture coordinates to the page's.
        AtlasBook::Place place;
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        bool packed() const { return place.ok(); }
    };
    struct Page {
        GLuint tex = 0, fbo = 0;   // the framebuffer reads it when its images move
    };
    struct GlVertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    // Canvas (y up) to clip space: screen rows run bottom up, framebuffer rows top down so that
    // a render texture is sampled with v = 0 at its top row, as images are.
    struct Frame {
        float sx = 1, sy = 1, height = 0, w = 1, h = 1;
        bool topDown = false;
    };
    GLuint textureFor(const DrawCmd& c, const Tex** info = nullptr);
    GLuint upload(int w, int h, const void* rgba);
    // rgba into a page of this round with its edge texels repeated round it; false when it does
    // not fit one.
    bool pack(int w, int h, const uint32_t* rgba, Tex& t);
    GLuint pageTexture(int id, bool opened);
    void destroy(Tex& t);
    void setPlace(Tex& t, const AtlasBook::Place& p);
    // What the frame draws from pages of an earlier screen goes into this one's first.
    void moveStale(const DrawList& list);
    static std::string textKey(const DrawCmd& c);
    void drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f, const PixelRect* only);
    void flush(GLuint tex, bool additive);
    void bindTexture(GLuint t);
    void deleteTexture(GLuint t);
    void viewport(int w, int h);
    void runTargetOps(const std::vector<TargetOp>& ops);
    void sweep();
    bool writePng(const std::string& path, int w, int h, bool bottomUp);
    Size designSize() const;

    int frameW_, frameH_;
    bool smooth_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0, placeholder_ = 0;
    GLint uScale_ = -1, uOffset_ = -1;
    WebFontCache fonts_;
    std::unordered_map<std::string, Tex> images_, texts_;
    std::unordered_map<int, Tex> targets_;
    std::vector<GlVertex> batch_;
    uint64_t frame_ = 0, sweepUntil_ = 0;
    int drawCalls_ = 0, textureSwitches_ = 0;
    GLuint bound_ = 0;
    // What the context has set now, so that it is not set again.
    GLuint texBound_ = 0;
    int blendSet_ = -1;   // 1 additive, 0 alpha, -1 not yet
    float scale_[2] = {0, 0}, offset_[2] = {0, 0};
    int viewW_ = -1, viewH_ = -1;
    std::unique_ptr<AtlasBook> book_;
    std::unordered_map<int, Page> pages_;
    std::vector<Page> doomed_;   // emptied pages, deleted once the frame is drawn
    std::vector<uint32_t> bordered_;
    Damage tracker_;
    std::vector<PixelRect> boxes_;   // the frame's commands' boxes, when drawn in part
    bool changed_ = true;
};

}  // namespace eng

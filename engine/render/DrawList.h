#pragma once
// What a frame draws, as plain data: textured triangles in design-canvas coordinates (origin at
// the bottom left, y up). The core fills it by visiting the scene; a backend executes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

struct Vertex {
    float x, y;      // design-canvas coordinates
    float u, v;      // 0..1 over the texture, v = 0 at the image's top row
    Color4B color;   // tint and opacity, not premultiplied
};

// Blend factors as in the particle-description files (OpenGL enum values).
struct BlendFunc {
    unsigned src = 0x0302;   // GL_SRC_ALPHA
    unsigned dst = 0x0303;   // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool isAdditive() const { return dst == 1; }
    static const BlendFunc ALPHA;
    static const BlendFunc ADDITIVE;
};

// Where a command's texture comes from.
//   kind Image:  key = full path of an image file ("" for a missing image: a placeholder)
//   kind Text:   key = full path of a TTF file, text and fontSize set
//   kind Target: key = render-texture id (decimal)
//   kind None:   untextured (flat colour triangles)
enum class TexKind { None, Image, Text, Target };

struct DrawCmd {
    TexKind kind = TexKind::None;
    std::string key;
    std::string text;
    float fontSize = 0;
    BlendFunc blend;
    std::vector<Vertex> verts;   // triangle list, three vertices a triangle
};

// A render texture's pending work, executed by the backend before anything samples it.
struct TargetOp {
    int targetId = 0;
    int width = 0, height = 0;          // pixels
    bool clear = false;
    Color4B clearColor{0, 0, 0, 0};
    // When set, the draws (not the clear) touch only the pixels inside clipRect (target
    // coordinates, y up).
    bool clip = false;
    Rect clipRect;
    std::vector<DrawCmd> cmds;          // in target coordinates (0..width, 0..height, y up)
};

class DrawList {
public:
    void add(DrawCmd cmd) { cmds.push_back(std::move(cmd)); }
    // Quad helper: corners bl, br, tr, tl in canvas space; uv rect (u0,v0)-(u1,v1).
    void addQuad(TexKind kind, const std::string& key, const Vec2 corners[4], float u0, float v0,
                 float u1, float v1, Color4B color, BlendFunc blend = BlendFunc::ALPHA);
    std::vector<TargetOp> targetOps;   // run first, in order
    std::vector<DrawCmd> cmds;         // then drawn in order
    Color4B clearColor{0, 0, 0, 255};
    void clear() { targetOps.clear(); cmds.clear(); }
};

// Backends implement this. The null renderer keeps the last list for tests.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& list) = 0;
    // Saves the last rendered frame; false (with the reason when asked) when it cannot.
    virtual bool saveScreenshot(const std::string& path, std::string* why = nullptr) {
        if (why) *why = "this renderer cannot save pictures";
        return false;
    }
    // Saves a render texture's pixels as PNG.
    virtual bool saveTarget(int targetId, const std::string& path) { return false; }
    // Drops cached textures nothing drew for a while (called after scene changes).
    virtual void releaseUnused() {}
};

}  // namespace eng

/*
 * Draws a frame's command list with WebGL 2. Each frame first moves images out of stale atlas
 * pages, then draws the render targets, then the canvas, where only the damaged rectangle is
 * redrawn if the tracker allows it. Commands become textured triangles gathered into batches, and
 * a batch is sent when the texture or the blend mode changes. Images and labels are made on first
 * use, packed into atlas pages where they fit, and swept once idle. Pages that are let go wait in
 * doomed_ until the frame is drawn. Bound texture, viewport, blend mode and uniforms are mirrored
 * in members, so changes to them have to go through the helpers here.
 */
#include "engine/render/web/WebGLRenderer.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TextureCache.h"

namespace eng {

namespace {
// The version directive has to be the very first thing in the source, so it follows the opening
// parenthesis with no line break.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale;
uniform vec2 uOffset;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos * uScale + uOffset, 0.0, 1.0);
})";
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * vColor; })";

// Returns 0 after logging a failure. The constructor then leaves program_ at 0, and render() does
// nothing.
GLuint compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char msg[512] = {};
        glGetShaderInfoLog(s, sizeof msg, nullptr, msg);
        logTagged("web", "shader does not compile: %s", msg);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

WebGLRenderer::WebGLRenderer(int frameW, int frameH, bool smooth)
    : frameW_(frameW), frameH_(frameH), smooth_(smooth) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            logTagged("web", "the shader program does not link");
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A linked program keeps what it needs, so the shader objects can go whether or not linking
    // worked.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program_) return;
    uScale_ = glGetUniformLocation(program_, "uScale");
    uOffset_ = glGetUniformLocation(program_, "uOffset");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array and the buffer stay bound from here on; flush() fills and draws them
    // without binding them again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, u));
    glEnableVertexAttribArray(2);
    // Normalised: colour bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex), (void*)offsetof(GlVertex, r));
    const uint32_t white = 0xFFFFFFFFu;
    white_ = upload(1, 1, &white);
    // Magenta and white squares: impossible to miss, impossible to mistake for art.
    const int n = 64, cell = 8;
    std::vector<uint32_t> px(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) px[y * n + x] = ((x / cell + y / cell) & 1) ? 0xFFFFFFFFu : 0xFFFF00FFu;
    placeholder_ = upload(n, n, px.data());
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
    glEnable(GL_BLEND);
    setAtlases(true);
}

// A new book knows none of the places handed out before, so this belongs before the first image is
// packed. With atlases off, or a texture limit below the smallest page, book_ stays null and each
// image or label gets its own texture.
void WebGLRenderer::setAtlases(bool on) {
    book_.reset();
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    const int side = std::min(kPageSide, (int)most);
    if (on && side >= AtlasBook::MIN_PAGE) book_ = std::make_unique<AtlasBook>(side);
}

// opened tells that the book has just started this page, so its texture must be created now. The
// upload leaves it bound, which the white block's upload relies on; that block in the corner is
// what untextured drawing samples.
GLuint WebGLRenderer::pageTexture(int id, bool opened) {
    if (!opened) return pages_[id].tex;
    const int side = book_->pageSize();
    Page page;
    page.tex = upload(side, side, nullptr);
    const std::vector<uint32_t> white(AtlasBook::WHITE * AtlasBook::WHITE, 0xFFFFFFFFu);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, AtlasBook::WHITE, AtlasBook::WHITE, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    pages_[id] = page;
    return page.tex;
}

// Stores where the picture lies as an offset and an extent in page coordinates. On a page of 2048
// texels, a rect from x 512 to 768 gives u0 = 0.25 and du = 0.125.
void WebGLRenderer::setPlace(Tex& t, const AtlasBook::Place& p) {
    const float side = (float)book_->pageSize();
    t.tex = pages_[p.page].tex;
    t.place = p;
    t.u0 = (float)p.rect.x0 / side, t.v0 = (float)p.rect.y0 / side;
    t.du = (float)(p.rect.x1 - p.rect.x0) / side, t.dv = (float)(p.rect.y1 - p.rect.y0) / side;
}

// False means the picture got no place and t is unchanged, so the caller uploads it as a texture
// of its own.
bool WebGLRenderer::pack(int w, int h, const uint32_t* rgba, Tex& t) {
    if (!book_ || !AtlasBook::fits(w, h)) return false;
    bool opened = false;
    const AtlasBook::Place p = book_->place(w, h, &opened);
    if (!p.ok()) return false;
    const GLuint page = pageTexture(p.page, opened);
    const int b = AtlasBook::BORDER, bw = w + 2 * b, bh = h + 2 * b;
    AtlasBook::withBorder(rgba, w, w, h, bordered_);
    bindTexture(page);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The place's rect covers the picture alone, so the bordered copy starts b texels before it on
    // both axes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.rect.x0 - b, p.rect.y0 - b, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, bordered_.data());
    setPlace(t, p);
    return true;
}

// A packed entry only gives its place back, as the texture belongs to the whole page. When the
// book reports that the page can go, it is queued in doomed_ rather than deleted, as a frame may
// be under way. Afterwards the caller erases the entry or gives it a new place.
void WebGLRenderer::destroy(Tex& t) {
    if (t.packed()) {
        if (book_ && book_->release(t.place)) {
            auto it = pages_.find(t.place.page);
            if (it != pages_.end()) {
                doomed_.push_back(it->second);
                pages_.erase(it);
            }
        }
        t.place = {};
    } else if (t.tex) {
        deleteTexture(t.tex);
    }
    t.tex = 0;
}

void WebGLRenderer::viewport(int w, int h) {
    // The viewport is context state, not part of a framebuffer, so one remembered size serves the
    // canvas and the targets alike.
    if (w == viewW_ && h == viewH_) return;
    glViewport(0, 0, w, h);
    viewW_ = w, viewH_ = h;
}

std::string WebGLRenderer::textKey(const DrawCmd& c) {
    // The separators keep the fields apart: without them size 1 with text "2x" and size 12 with
    // text "x" would share a key. The rounded size is used, so sizes that rasterise alike share
    // one texture.
    return c.key + '\x1f' + std::to_string(WebFontCache::pointSize(c.fontSize)) + '\x1f' + c.text;
}

// Images drawn from a page of an earlier screen are copied into this screen's pages, and labels
// there made again, before anything is drawn: a page is let go only once nothing draws from it.
void WebGLRenderer::moveStale(const DrawList& list) {
    if (!book_ || !book_->anyStale()) return;
    const int b = AtlasBook::BORDER;
    for (const DrawCmd& c : list.cmds) {
        if (c.kind == TexKind::Text) {
            auto it = texts_.find(textKey(c));
            if (it != texts_.end() && it->second.packed() && book_->stale(it->second.place.page)) {
                // Erasing the entry is enough: textureFor() rasterises the label into a current
                // page when it is drawn.
                destroy(it->second);
                texts_.erase(it);
            }
            continue;
        }
        if (c.kind != TexKind::Image) continue;
        auto it = images_.find(c.key);
        if (it == images_.end() || !it->second.packed() || !book_->stale(it->second.place.page)) continue;
        Tex& t = it->second;
        Page& from = pages_[t.place.page];
        // The framebuffer for reading a page is made at its first copy and kept with the page, so
        // further images from it only need a bind.
        if (!from.fbo) {
            glGenFramebuffers(1, &from.fbo);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.tex, 0);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
        }
        const PixelRect r = t.place.rect;
        const int w = r.x1 - r.x0, h = r.y1 - r.y0;
        bool opened = false;
        const AtlasBook::Place p = book_->place(w, h, &opened);
        // With no room in a page, the image stays where it is and is still drawn from there.
        if (!p.ok()) continue;
        bindTexture(pageTexture(p.page, opened));
        // The border is copied along with the picture, so the texels around it stay right in the
        // new page.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, p.rect.x0 - b, p.rect.y0 - b, r.x0 - b, r.y0 - b, w + 2 * b, h + 2 * b);
        // This must follow the copy, since giving up the old place may let its page go. It also
        // clears the texture and place, so setPlace() comes after it.
        destroy(t);
        setPlace(t, p);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

WebGLRenderer::~WebGLRenderer() {
    // A packed entry's texture is its page's, shared with others; the pages are deleted once,
    // through the loop over doomed_.
    for (auto* m : {&images_, &texts_})
        for (auto& [k, t] : *m)
            if (t.tex && !t.packed()) deleteTexture(t.tex);
    for (auto& [id, p] : pages_) doomed_.push_back(p);
    for (Page& p : doomed_) {
        deleteTexture(p.tex);
        if (p.fbo) glDeleteFramebuffers(1, &p.fbo);
    }
    for (auto& [k, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        deleteTexture(t.tex);
    }
    if (white_) deleteTexture(white_);
    if (placeholder_) deleteTexture(placeholder_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

Size WebGLRenderer::designSize() const {
    Size d = Director::getInstance()->getDesignResolutionSize();
    // The fallback also keeps render() from dividing by zero when it works out its scale.
    if (d.width <= 0 || d.height <= 0) return {640, 1136};
    return d;
}

// rgba: bytes R, G, B, A per pixel, rows top first.
GLuint WebGLRenderer::upload(int w, int h, const void* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    bindTexture(t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With null pixels WebGL fills the texture with zeros, so new pages and targets start out
    // transparent.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The minifying filter has to be set: its default reads mipmaps, and without any the texture
    // would be incomplete and sample as black.
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Returns the texture to draw with, or 0 when the command should be skipped. info is set only for
// a picture in an atlas page, whose coordinates must be mapped; otherwise the command's own
// coordinates apply as they are.
GLuint WebGLRenderer::textureFor(const DrawCmd& c, const Tex** info) {
    if (info) *info = nullptr;
    switch (c.kind) {
        case TexKind::None: return white_;
        case TexKind::Image: {
            if (c.key.empty()) return placeholder_;
            auto it = images_.find(c.key);
            if (it == images_.end()) {
                Tex t;
                int n = 0;
                std::string bytes, why;
                stbi_uc* px = nullptr;
                if (readFileLimited(c.key, TextureCache::kMaxImageFileBytes, bytes, &why)) {
                    if (TextureCache::imageKindOf(bytes) == TextureCache::ImageKind::None) {
                        why = "neither a PNG nor a JPEG";
                    } else {
                        // The 4 asks for RGBA whatever the file holds, so a pixel can be handled
                        // as one 32-bit value.
                        px = stbi_load_from_memory((const stbi_uc*)bytes.data(), (int)bytes.size(), &t.w, &t.h, &n, 4);
                        if (!px) why = stbi_failure_reason();
                    }
                }
                if (px) {
                    if (!pack(t.w, t.h, (const uint32_t*)px, t)) t.tex = upload(t.w, t.h, px);
                    stbi_image_free(px);
                } else {
                    logTagged("web", "cannot decode %s: %s", c.key.c_str(), why.c_str());
                }
                // A failed image is stored too, with no texture: it shows the placeholder without
                // being read and logged at each draw, until a sweep drops the entry.
                it = images_.emplace(c.key, t).first;
            }
            it->second.lastUsed = frame_;
            if (info && it->second.packed()) *info = &it->second;
            return it->second.tex ? it->second.tex : placeholder_;
        }
        case TexKind::Text: {
            if (c.text.empty()) return 0;
            std::string key = textKey(c);
            auto it = texts_.find(key);
            if (it == texts_.end()) {
                Tex t;
                std::vector<uint8_t> alpha;
                if (fonts_.rasterise(c.key, c.fontSize, c.text, &t.w, &t.h, &alpha)) {
                    std::vector<uint32_t> px(alpha.size());
                    // White with the coverage as alpha: a coverage of 128 becomes 0x80FFFFFF,
                    // which lies in memory as the bytes FF FF FF 80.
                    for (size_t i = 0; i < alpha.size(); ++i) px[i] = 0x00FFFFFFu | (uint32_t)alpha[i] << 24;
                    if (!pack(t.w, t.h, px.data(), t)) t.tex = upload(t.w, t.h, px.data());
                }
                it = texts_.emplace(std::move(key), t).first;
            }
            it->second.lastUsed = frame_;
            if (info && it->second.packed()) *info = &it->second;
            return it->second.tex;
        }
        case TexKind::Target: {
            // For a target the key is its id in decimal.
            auto it = targets_.find(std::atoi(c.key.c_str()));
            if (it == targets_.end()) return 0;
            it->second.lastUsed = frame_;
            return it->second.tex;
        }
    }
    return 0;
}

// Each WebGL call crosses from the page's code into the browser's, which costs it more than most
// frames' own work: what is bound already is not bound again.
void WebGLRenderer::bindTexture(GLuint t) {
    // This holds only while every bind of a 2D texture goes through here.
    if (t == texBound_) return;
    glBindTexture(GL_TEXTURE_2D, t);
    texBound_ = t;
}

void WebGLRenderer::deleteTexture(GLuint t) {
    // A new texture may get the same name again, and a stale value would make bindTexture() skip
    // its bind.
    if (t == texBound_) texBound_ = 0;   // deleting it unbinds it
    glDeleteTextures(1, &t);
}

// Sends the gathered triangles as one draw call and empties the batch. The caller passes the
// texture and mode the batch was gathered under, not those of the command that ended it.
void WebGLRenderer::flush(GLuint tex, bool additive) {
    if (batch_.empty()) return;
    bindTexture(tex);
    // Colours are not premultiplied: the desktop's blend and add modes, alpha kept as they keep it.
    if ((int)additive != blendSet_) {
        // Additive drawing leaves the destination's alpha alone; normal blending adds the source's
        // coverage to it.
        if (additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        blendSet_ = additive;
    }
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(batch_.size() * sizeof(GlVertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, (GLsizei)batch_.size());
    ++drawCalls_;
    // bound_ is the texture of the last draw and serves this count alone, unlike texBound_, which
    // uploads change too. render() sets it to 0, so a frame's first batch counts as a switch.
    textureSwitches_ += tex != bound_;
    bound_ = tex;
    batch_.clear();
}

// Draws the commands in order, so later ones cover earlier ones. When only is given, boxes_ must
// already hold the box of each of these commands, at the same index.
void WebGLRenderer::drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f, const PixelRect* only) {
    // Vertices go in as pixels of the picture (y down); the uniforms take them to clip space.
    const float scale[2] = {2.f / f.w, f.topDown ? 2.f / f.h : -2.f / f.h}, offset[2] = {-1.f, f.topDown ? -1.f : 1.f};
    // The x offset is -1 in both cases, so it needs no comparison. Pixel row 0 maps to clip y -1
    // in a target, its first row in memory, and to +1 on the canvas, its top.
    if (scale[0] != scale_[0] || scale[1] != scale_[1] || offset[1] != offset_[1]) {
        glUniform2f(uScale_, scale[0], scale[1]);
        glUniform2f(uOffset_, offset[0], offset[1]);
        std::copy(scale, scale + 2, scale_);
        std::copy(offset, offset + 2, offset_);
    }
    batch_.clear();
    GLuint cur = 0;
    bool curAdd = false, open = false, curPage = false;
    const float whiteUv = book_ ? book_->whiteUv() : 0.f;
    for (size_t k = 0; k < cmds.size(); ++k) {
        const DrawCmd& c = cmds[k];
        // Only whole triangles are drawn: 8 vertices count as 6.
        size_t n = c.verts.size() / 3 * 3;
        if (n == 0) continue;
        if (only) {
            // Within a damaged rectangle: what lies wholly outside it is left as it is.
            const PixelRect& b = boxes_[k];
            // The far edges are exclusive, so a box that merely touches the rectangle is skipped.
            if (b.x1 <= only->x0 || b.y1 <= only->y0 || b.x0 >= only->x1 || b.y0 >= only->y1) continue;
        }
        const Tex* info = nullptr;
        GLuint tex = textureFor(c, &info);
        if (!tex) continue;   // nothing to sample (empty text, no target)
        // Untextured drawing after a page's images reads the page's white texel, in their batch.
        const bool white = c.kind == TexKind::None && open && curPage;
        if (white) tex = cur;
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        // With no extent, all vertices land on the white texel whatever coordinates the command
        // carries.
        if (white) u0 = v0 = whiteUv, du = dv = 0;
        else if (info) u0 = info->u0, v0 = info->v0, du = info->du, dv = info->dv;
        bool add = c.blend.isAdditive();
        // The old batch has to go out before cur and curAdd change, as its vertices belong to
        // them.
        if (open && (tex != cur || add != curAdd)) flush(cur, curAdd);
        cur = tex;
        curAdd = add;
        // It stays true after a white command, so a run of untextured commands keeps joining the
        // page's batch.
        curPage = white || info;
        open = true;
        for (size_t i = 0; i < n; ++i) {
            const Vertex& v = c.verts[i];
            // The design's y runs up and the picture's runs down, hence the flip: at a height of
            // 1136 and a scale of 1, y = 1100 lands on row 36.
            batch_.push_back({v.x * f.sx, (f.height - v.y) * f.sy, u0 + v.u * du, v0 + v.v * dv, v.color.r, v.color.g,
                              v.color.b, v.color.a});
        }
    }
    if (open) flush(cur, curAdd);
}

// Draws the targets in the order of the list, so a later one can sample an earlier one. A target
// keeps its content between frames unless the operation clears it or its size changes.
void WebGLRenderer::runTargetOps(const std::vector<TargetOp>& ops) {
    for (const TargetOp& op : ops) {
        if (op.width <= 0 || op.height <= 0) continue;
        Tex& t = targets_[op.targetId];
        bool fresh = false;
        if (!t.tex || t.w != op.width || t.h != op.height) {
            if (t.tex) deleteTexture(t.tex);
            if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
            t.tex = upload(op.width, op.height, nullptr);
            t.w = op.width;
            t.h = op.height;
            glGenFramebuffers(1, &t.fbo);
            glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
            // A failed target is removed altogether, so commands that sample it are skipped and
            // the next operation for it tries again.
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                logTagged("web", "cannot create a %dx%d render target", op.width, op.height);
                glDeleteFramebuffers(1, &t.fbo);
                deleteTexture(t.tex);
                targets_.erase(op.targetId);
                continue;
            }
            fresh = true;
        }
        t.lastUsed = frame_;
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        viewport(t.w, t.h);
        // Clearing comes before the scissor is set, so it covers the whole target even when
        // drawing is clipped. A fresh target without a clear colour starts transparent.
        if (op.clear || fresh) {
            Color4B c = op.clear ? op.clearColor : Color4B{0, 0, 0, 0};
            glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (op.clip) {
            // Whole pixels inside the rectangle; this framebuffer's rows run from the top.
            const int x0 = std::clamp((int)std::ceil(op.clipRect.getMinX()), 0, op.width);
            const int x1 = std::clamp((int)std::floor(op.clipRect.getMaxX()), 0, op.width);
            // The clip rectangle's y runs up, so its upper edge gives the first row. At height
            // 100, a clip from y 10.5 to 40.2 gives rows 60 to 89, the last one exclusive.
            const int y0 = std::clamp((int)std::ceil(op.height - op.clipRect.getMaxY()), 0, op.height);
            const int y1 = std::clamp((int)std::floor(op.height - op.clipRect.getMinY()), 0, op.height);
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        }
        // A target's units are its pixels, so the scale is 1. Drawn top row first, it lies in
        // memory as uploaded images do and is sampled the same way.
        drawCmds(op.cmds, Frame{1.f, 1.f, (float)op.height, (float)op.width, (float)op.height, true}, nullptr);
        if (op.clip) glDisable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WebGLRenderer::render(const DrawList& list) {
    if (!program_) return;
    ++frame_;
    drawCalls_ = 0;
    textureSwitches_ = 0;
    bound_ = 0;
    // The program, vertex layout and texture unit stay bound from the start: nothing else draws
    // on this context.
    moveStale(list);
    // Targets come first because the canvas samples them. They also set their own viewport, so the
    // canvas size is set again after them.
    runTargetOps(list.targetOps);
    viewport(frameW_, frameH_);
    Size d = designSize();
    const Frame f{frameW_ / d.width, frameH_ / d.height, d.height, (float)frameW_, (float)frameH_, false};
    // The drawing buffer is kept between frames (preserveDrawingBuffer), so only what changed is
    // drawn again, under the scissor, which clips exactly; nothing changed, nothing is drawn (and
    // the page shows the canvas as it was).
    const Damage::Mapping m{f.sx, f.sy, f.height};
    tracker_.update(list, m, frameW_, frameH_);
    changed_ = tracker_.changed();
    auto clear = [&] {
        glClearColor(list.clearColor.r / 255.f, list.clearColor.g / 255.f, list.clearColor.b / 255.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    if (tracker_.whole()) {
        clear();
        drawCmds(list.cmds, f, nullptr);
    } else if (changed_) {
        // drawCmds() looks these up by command index, so they are built from the same list and
        // mapping, just before it runs.
        boxes_.resize(list.cmds.size());
        for (size_t k = 0; k < list.cmds.size(); ++k) boxes_[k] = Damage::boxOf(list.cmds[k], m);
        // One rectangle around all that changed: each pass costs the page its calls again, while
        // the pixels cost a graphics card next to nothing.
        PixelRect r = tracker_.rects().front();
        // Commands between two separate damaged areas are drawn again as well, since the clear
        // below wipes the whole joined rectangle.
        for (const PixelRect& o : tracker_.rects())
            r = {std::min(r.x0, o.x0), std::min(r.y0, o.y0), std::max(r.x1, o.x1), std::max(r.y1, o.y1)};
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x0, frameH_ - r.y1, r.x1 - r.x0, r.y1 - r.y0);   // the buffer's rows run bottom up
        clear();
        drawCmds(list.cmds, f, &r);
        glDisable(GL_SCISSOR_TEST);
    }
    // What is on show counts as used, drawn again or not.
    if (!tracker_.whole())
        for (const DrawCmd& c : list.cmds)
            if (c.kind == TexKind::Image || c.kind == TexKind::Text) textureFor(c);
    // Sweeping comes after everything on show was marked with this frame, or pictures in an
    // unchanged area would age and be dropped while visible.
    sweep();
    // All batches have been sent by now, so no drawing still to come refers to these pages.
    for (Page& p : doomed_) {
        deleteTexture(p.tex);
        if (p.fbo) glDeleteFramebuffers(1, &p.fbo);
    }
    doomed_.clear();
}

// Opens the window in which sweep() drops idle images, and starts a new round in the book. Pages
// the book gives up at once are queued for the end of the next render(); pages still in use go
// stale, and moveStale() empties them as their images are drawn.
void WebGLRenderer::releaseUnused() {
    sweepUntil_ = frame_ + SWEEP_WINDOW_FRAMES;
    if (book_)
        for (int id : book_->nextRound()) {
            doomed_.push_back(pages_[id]);
            pages_.erase(id);
        }
    for (auto it = targets_.begin(); it != targets_.end();) {
        // Targets used in the last two frames stay: at frame 100 one last used in 99 is kept, one
        // from 98 goes.
        if (it->second.lastUsed + 1 < frame_) {
            glDeleteFramebuffers(1, &it->second.fbo);
            deleteTexture(it->second.tex);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebGLRenderer::sweep() {
    auto drop = [&](std::unordered_map<std::string, Tex>& m, uint64_t idle) {
        for (auto it = m.begin(); it != m.end();) {
            // With an idle limit of 30, an entry last used in frame 100 goes in frame 131 at the
            // earliest.
            if (it->second.lastUsed + idle < frame_) {
                destroy(it->second);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    // Outside the window, idle images stay cached. Labels are checked on every 60th frame at all
    // times, so one may outlive its limit by up to 59 frames.
    if (frame_ <= sweepUntil_) drop(images_, IMAGE_IDLE_FRAMES);
    if (frame_ % 60 == 0) drop(texts_, TEXT_IDLE_FRAMES);
}

// Reads the bound framebuffer (w x h) and writes it as PNG.
bool WebGLRenderer::writePng(const std::string& path, int w, int h, bool bottomUp) {
    std::vector<uint8_t> px((size_t)w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // The canvas is read bottom row first and must be flipped, while a target already has its top
    // row first. The flag is global to the library, so it is reset after encoding.
    if (bottomUp) stbi_flip_vertically_on_write(1);
    std::string png, why;
    auto append = [](void* to, void* data, int n) { static_cast<std::string*>(to)->append((const char*)data, n); };
    bool ok = stbi_write_png_to_func(append, &png, w, h, 4, px.data(), w * 4) != 0;
    stbi_flip_vertically_on_write(0);
    if (!ok) why = "cannot encode the picture";
    else ok = writeFileChecked(path, png, &why);
    if (!ok) logTagged("web", "cannot write %s: %s", path.c_str(), why.c_str());
    return ok;
}

bool WebGLRenderer::saveScreenshot(const std::string& path, std::string* why) {
    // This reads the canvas after its frame is over, which works because the drawing buffer is
    // kept between frames.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return writePng(path, frameW_, frameH_, true);
}

bool WebGLRenderer::saveTarget(int targetId, const std::string& path) {
    auto it = targets_.find(targetId);
    if (it == targets_.end()) {
        logTagged("web", "no render target %d to save as %s", targetId, path.c_str());
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
    const bool ok = writePng(path, it->second.w, it->second.h, false);
    // Leaves the canvas bound again, not the target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

}  // namespace eng

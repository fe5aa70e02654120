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
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program_) return;
    uScale_ = glGetUniformLocation(program_, "uScale");
    uOffset_ = glGetUniformLocation(program_, "uOffset");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), (void*)offsetof(GlVertex, u));
    glEnableVertexAttribArray(2);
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
}

WebGLRenderer::~WebGLRenderer() {
    for (auto* m : {&images_, &texts_})
        for (auto& [k, t] : *m)
            if (t.tex) glDeleteTextures(1, &t.tex);
    for (auto& [k, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.tex);
    }
    if (white_) glDeleteTextures(1, &white_);
    if (placeholder_) glDeleteTextures(1, &placeholder_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

Size WebGLRenderer::designSize() const {
    Size d = Director::getInstance()->getDesignResolutionSize();
    if (d.width <= 0 || d.height <= 0) return {640, 1136};
    return d;
}

// rgba: bytes R, G, B, A per pixel, rows top first.
GLuint WebGLRenderer::upload(int w, int h, const void* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

GLuint WebGLRenderer::textureFor(const DrawCmd& c) {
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
                        px = stbi_load_from_memory((const stbi_uc*)bytes.data(), (int)bytes.size(), &t.w, &t.h, &n, 4);
                        if (!px) why = stbi_failure_reason();
                    }
                }
                if (px) {
                    t.tex = upload(t.w, t.h, px);
                    stbi_image_free(px);
                } else {
                    logTagged("web", "cannot decode %s: %s", c.key.c_str(), why.c_str());
                }
                it = images_.emplace(c.key, t).first;
            }
            it->second.lastUsed = frame_;
            return it->second.tex ? it->second.tex : placeholder_;
        }
        case TexKind::Text: {
            if (c.text.empty()) return 0;
            std::string key = c.key + '\x1f' + std::to_string(WebFontCache::pointSize(c.fontSize)) + '\x1f' + c.text;
            auto it = texts_.find(key);
            if (it == texts_.end()) {
                Tex t;
                std::vector<uint8_t> alpha;
                if (fonts_.rasterise(c.key, c.fontSize, c.text, &t.w, &t.h, &alpha)) {
                    std::vector<uint32_t> px(alpha.size());
                    for (size_t i = 0; i < alpha.size(); ++i) px[i] = 0x00FFFFFFu | (uint32_t)alpha[i] << 24;
                    t.tex = upload(t.w, t.h, px.data());
                }
                it = texts_.emplace(std::move(key), t).first;
            }
            it->second.lastUsed = frame_;
            return it->second.tex;
        }
        case TexKind::Target: {
            auto it = targets_.find(std::atoi(c.key.c_str()));
            if (it == targets_.end()) return 0;
            it->second.lastUsed = frame_;
            return it->second.tex;
        }
    }
    return 0;
}

void WebGLRenderer::flush(GLuint tex, bool additive) {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    // Colours are not premultiplied: the desktop's blend and add modes, alpha kept as they keep it.
    if (additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)(batch_.size() * sizeof(GlVertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, (GLsizei)batch_.size());
    ++drawCalls_;
    batch_.clear();
}

void WebGLRenderer::drawCmds(const std::vector<DrawCmd>& cmds, const Frame& f, const PixelRect* only) {
    // Vertices go in as pixels of the picture (y down); the uniforms take them to clip space.
    glUniform2f(uScale_, 2.f / f.w, f.topDown ? 2.f / f.h : -2.f / f.h);
    glUniform2f(uOffset_, -1.f, f.topDown ? -1.f : 1.f);
    batch_.clear();
    GLuint cur = 0;
    bool curAdd = false, open = false;
    for (size_t k = 0; k < cmds.size(); ++k) {
        const DrawCmd& c = cmds[k];
        size_t n = c.verts.size() / 3 * 3;
        if (n == 0) continue;
        if (only) {
            // Within a damaged rectangle: what lies wholly outside it is left as it is.
            const PixelRect& b = boxes_[k];
            if (b.x1 <= only->x0 || b.y1 <= only->y0 || b.x0 >= only->x1 || b.y0 >= only->y1) continue;
        }
        GLuint tex = textureFor(c);
        if (!tex) continue;   // nothing to sample (empty text, no target)
        bool add = c.blend.isAdditive();
        if (open && (tex != cur || add != curAdd)) flush(cur, curAdd);
        cur = tex;
        curAdd = add;
        open = true;
        for (size_t i = 0; i < n; ++i) {
            const Vertex& v = c.verts[i];
            batch_.push_back({v.x * f.sx, (f.height - v.y) * f.sy, v.u, v.v, v.color.r, v.color.g, v.color.b, v.color.a});
        }
    }
    if (open) flush(cur, curAdd);
}

void WebGLRenderer::runTargetOps(const std::vector<TargetOp>& ops) {
    for (const TargetOp& op : ops) {
        if (op.width <= 0 || op.height <= 0) continue;
        Tex& t = targets_[op.targetId];
        bool fresh = false;
        if (!t.tex || t.w != op.width || t.h != op.height) {
            if (t.tex) glDeleteTextures(1, &t.tex);
            if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
            t.tex = upload(op.width, op.height, nullptr);
            t.w = op.width;
            t.h = op.height;
            glGenFramebuffers(1, &t.fbo);
            glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                logTagged("web", "cannot create a %dx%d render target", op.width, op.height);
                glDeleteFramebuffers(1, &t.fbo);
                glDeleteTextures(1, &t.tex);
                targets_.erase(op.targetId);
                continue;
            }
            fresh = true;
        }
        t.lastUsed = frame_;
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glViewport(0, 0, t.w, t.h);
        if (op.clear || fresh) {
            Color4B c = op.clear ? op.clearColor : Color4B{0, 0, 0, 0};
            glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (op.clip) {
            // Whole pixels inside the rectangle; this framebuffer's rows run from the top.
            const int x0 = std::clamp((int)std::ceil(op.clipRect.getMinX()), 0, op.width);
            const int x1 = std::clamp((int)std::floor(op.clipRect.getMaxX()), 0, op.width);
            const int y0 = std::clamp((int)std::ceil(op.height - op.clipRect.getMaxY()), 0, op.height);
            const int y1 = std::clamp((int)std::floor(op.height - op.clipRect.getMinY()), 0, op.height);
            if (x1 <= x0 || y1 <= y0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        }
        drawCmds(op.cmds, Frame{1.f, 1.f, (float)op.height, (float)op.width, (float)op.height, true}, nullptr);
        if (op.clip) glDisable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WebGLRenderer::render(const DrawList& list) {
    if (!program_) return;
    ++frame_;
    drawCalls_ = 0;
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glActiveTexture(GL_TEXTURE0);
    runTargetOps(list.targetOps);
    glViewport(0, 0, frameW_, frameH_);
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
        boxes_.resize(list.cmds.size());
        for (size_t k = 0; k < list.cmds.size(); ++k) boxes_[k] = Damage::boxOf(list.cmds[k], m);
        // One rectangle around all that changed: each pass costs the page its calls again, while
        // the pixels cost a graphics card next to nothing.
        PixelRect r = tracker_.rects().front();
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
    sweep();
}

void WebGLRenderer::releaseUnused() {
    sweepUntil_ = frame_ + SWEEP_WINDOW_FRAMES;
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.lastUsed + 1 < frame_) {
            glDeleteFramebuffers(1, &it->second.fbo);
            glDeleteTextures(1, &it->second.tex);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void WebGLRenderer::sweep() {
    auto drop = [&](std::unordered_map<std::string, Tex>& m, uint64_t idle) {
        for (auto it = m.begin(); it != m.end();) {
            if (it->second.lastUsed + idle < frame_) {
                if (it->second.tex) glDeleteTextures(1, &it->second.tex);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    if (frame_ <= sweepUntil_) drop(images_, IMAGE_IDLE_FRAMES);
    if (frame_ % 60 == 0) drop(texts_, TEXT_IDLE_FRAMES);
}

// Reads the bound framebuffer (w x h) and writes it as PNG.
bool WebGLRenderer::writePng(const std::string& path, int w, int h, bool bottomUp) {
    std::vector<uint8_t> px((size_t)w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

}  // namespace eng

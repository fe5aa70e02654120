#include "engine/scene/RenderTexture.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
Renderer* g_renderer = nullptr;
int g_nextId = 1;
}  // namespace

void setActiveRenderer(Renderer* r) { g_renderer = r; }
Renderer* getActiveRenderer() { return g_renderer; }

RenderTexture* RenderTexture::create(int width, int height) {
    auto* p = new (std::nothrow) RenderTexture();
    if (p && p->initWithSize(width, height)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0 || width > 8192 || height > 8192) return false;
    id_ = g_nextId++;
    w_ = width;
    h_ = height;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Size((float)width, (float)height));
    return true;
}

TargetOp RenderTexture::newOp() const {
    TargetOp op;
    op.targetId = id_;
    op.width = w_;
    op.height = h_;
    op.clip = clip_;
    op.clipRect = clipRect_;
    return op;
}

void RenderTexture::setClipRect(const Rect& r) {
    clip_ = true;
    clipRect_ = r;
    // Drawing already under way keeps its own clip; what follows takes the new one.
    if (drawing_) {
        end();
        begin();
    }
}

void RenderTexture::clearClipRect() {
    if (!clip_) return;
    clip_ = false;
    clipRect_ = Rect();
    if (drawing_) {
        end();
        begin();
    }
}

void RenderTexture::begin() {
    if (drawing_) return;
    drawing_ = true;
    pending_.push_back(newOp());
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    bool own = !drawing_;
    if (own) begin();
    DrawList tmp;
    // The node's own transform places it relative to this texture's lower-left corner.
    node->visit(tmp, AffineTransform::IDENTITY, 255);
    auto& cmds = pending_.back().cmds;
    for (auto& c : tmp.cmds) cmds.push_back(std::move(c));
    // Targets the node itself carries (a nested texture) must run before this one.
    if (!tmp.targetOps.empty()) pending_.insert(pending_.end() - 1, tmp.targetOps.begin(), tmp.targetOps.end());
    ++strokes_;
    if (own) end();
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (!pending_.empty() && !pending_.back().clear && pending_.back().cmds.empty()) pending_.pop_back();
}

void RenderTexture::clear(const Color4B& c) {
    TargetOp op;
    op.targetId = id_;
    op.width = w_;
    op.height = h_;
    op.clear = true;
    op.clearColor = c;
    // What this texture has still to draw would be wiped at once: it goes now, so a canvas that
    // is painted and cleared while no frame is drawn (headless) does not pile up work.
    std::erase_if(pending_, [this](const TargetOp& o) { return o.targetId == id_; });
    if (drawing_) {
        // Clear first, keep drawing into a fresh op after it.
        pending_.push_back(std::move(op));
        pending_.push_back(newOp());
    } else {
        pending_.push_back(std::move(op));
    }
    strokes_ = 0;
}

bool RenderTexture::saveToFile(const std::string& path) {
    Renderer* r = getActiveRenderer();
    if (!r) {
        logTagged("engine", "RenderTexture::saveToFile(%s): no renderer", path.c_str());
        return false;
    }
    std::string full = path;
    if (path.empty() || path[0] != '/') {
        if (!FileUtils::isSafeName(path)) {
            logTagged("engine", "RenderTexture::saveToFile: refused file name %s", path.c_str());
            return false;
        }
        full = FileUtils::getInstance()->getWritablePath() + path;
    }
    // Work not yet drawn must reach the pixels first.
    if (!pending_.empty()) {
        DrawList only;
        only.targetOps = std::move(pending_);
        pending_.clear();
        r->render(only);
    }
    return r->saveTarget(id_, full);
}

void RenderTexture::visit(DrawList& out, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!drawing_ && !pending_.empty()) {
        for (auto& op : pending_) out.targetOps.push_back(std::move(op));
        pending_.clear();
    }
    Node::visit(out, parentToWorld, parentOpacity);
}

void RenderTexture::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    auto c = m.corners(Rect(Vec2::ZERO, contentSize_));
    out.addQuad(TexKind::Target, std::to_string(id_), c.data(), 0, 0, 1, 1, {color_.r, color_.g, color_.b, opacity});
}

}  // namespace eng

/*
 * Sets up the root scene and the layers, which take the window size from the Director when they
 * are initialised, and draws a colour layer as one untextured quad over its content box.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"

namespace eng {

Scene* Scene::create() { return createWith<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() { return createWith<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& c) {
    auto* l = new (std::nothrow) LayerColor();
    if (l && l->initWithColor(c)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& c) {
    if (!Layer::init()) return false;
    // The colour is split: its alpha becomes the node's opacity, and draw takes alpha from its
    // opacity argument alone.
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
    return true;
}

void LayerColor::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    auto c = m.corners(Rect(Vec2::ZERO, contentSize_));
    out.addQuad(TexKind::None, "", c.data(), 0, 0, 1, 1, {color_.r, color_.g, color_.b, opacity});
}

}  // namespace eng

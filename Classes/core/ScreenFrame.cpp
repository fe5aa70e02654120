#include "core/ScreenFrame.h"

#include <cstdio>

#include "core/Globals.h"

void scaleToFit(eng::Node* layer) {
    if (layer) layer->setScale(mrXscale, mrYscale);
}

eng::Vec2 touchInLayer(eng::Node* layer, eng::Touch* touch) {
    eng::Vec2 gl = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return layer->convertToNodeSpace(gl);
}

unsigned playEffect(const std::string& file) {
    return eng::AudioEngine::get()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void playVoiceLine() { playEffect(fmt("View_%d.mp3", LevelNo)); }

eng::Sequence* tapPulse() {
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.8f), eng::ScaleTo::create(0.2f, 1.0f));
}

std::string fmt(const char* pattern, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

eng::Vec2 canvasToWorld(const eng::Vec2& c) {
    return {320.0f + (c.x - 320.0f) * mrXscale, 568.0f + (c.y - 568.0f) * mrYscale};
}

eng::Vec2 worldToCanvas(const eng::Vec2& w) {
    return {320.0f + (w.x - 320.0f) / mrXscale, 568.0f + (w.y - 568.0f) / mrYscale};
}

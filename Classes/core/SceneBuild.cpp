/*
 * Gives the screens shared steps for sounds, button taps, sprites, endless actions, numbered file
 * names and canvas mapping. The tap helpers work as a pair: pressButton starts a pulse on the
 * button, and hitIdle refuses a button with a running action, so a second tap during the pulse is
 * ignored if hitIdle is asked first.
 */
#include "core/SceneBuild.h"

#include <cstdio>

#include "core/Globals.h"

unsigned playEffect(const std::string& file) {
    return eng::AudioEngine::get()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void playVoiceLine() { playEffect(fmt("View_%d.mp3", LevelNo)); }

eng::Sequence* tapPulse() {
    return eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.8f), eng::ScaleTo::create(0.2f, 1.0f));
}

bool hitIdle(const eng::Node* button, const eng::Vec2& p) {
    return button->getBoundingBox().containsPoint(p) && button->getNumberOfRunningActions() == 0;
}

void pressButton(eng::Node* button, const std::string& sound) {
    playEffect(sound);
    button->runAction(tapPulse());
}

void pressButton(eng::Node* button, std::function<void()> then) {
    playEffect("btn_tap.mp3");
    // The callback comes after both halves of the pulse, 0.4 s after the tap, and is lost if the
    // button's actions are stopped earlier.
    button->runAction(eng::Sequence::create(tapPulse(), eng::CallFunc::create(std::move(then))));
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& image, const eng::Vec2& pos, int z,
                       bool visible) {
    eng::Sprite* s = eng::Sprite::create(image);
    s->setPosition(pos);
    s->setVisible(visible);
    parent->addChild(s, z);
    return s;
}

eng::Sprite* addSprite(eng::Node* parent, const std::string& image, float x, float y, int z,
                       bool visible) {
    return addSprite(parent, image, eng::Vec2(x, y), z, visible);
}

void runForeverAfter(eng::Node* node, std::vector<eng::FiniteTimeAction*> lead,
                     std::function<eng::ActionInterval*()> body) {
    // An endless action never finishes, so it cannot be a step of the sequence; this last step
    // starts it as an action of its own. body is called only then.
    lead.push_back(eng::CallFuncN::create([body = std::move(body)](eng::Node* n) {
        n->runAction(eng::RepeatForever::create(body()));
    }));
    node->runAction(eng::Sequence::create(lead));
}

void runForeverAfter(eng::Node* node, std::vector<eng::FiniteTimeAction*> lead,
                     eng::RepeatForever* loop) {
    // No node runs the loop while the lead plays, so the captured reference keeps it alive until
    // then.
    eng::RefPtr<eng::RepeatForever> held(loop);   // released with the callback if it never runs
    lead.push_back(eng::CallFuncN::create([held](eng::Node* n) { n->runAction(held.get()); }));
    node->runAction(eng::Sequence::create(lead));
}

std::string fmt(const char* pattern, int n) {
    // A result longer than 255 characters is cut, and the pattern must take exactly one int.
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::string fmt(const char* pattern, int a, int b) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

eng::Vec2 canvasToWorld(const eng::Vec2& c) {
    // Scales about the canvas centre, which stays put: with mrXscale 0.5, x = 0 becomes 320 - 320
    // * 0.5 = 160.
    return {kCanvasW / 2 + (c.x - kCanvasW / 2) * mrXscale, kCanvasH / 2 + (c.y - kCanvasH / 2) * mrYscale};
}

eng::Vec2 worldToCanvas(const eng::Vec2& w) {
    // The exact inverse, 160 back to 0 at 0.5; both scales must be non-zero.
    return {kCanvasW / 2 + (w.x - kCanvasW / 2) / mrXscale, kCanvasH / 2 + (w.y - kCanvasH / 2) / mrYscale};
}

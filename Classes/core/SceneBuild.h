#pragma once
// Small steps every screen builds with: sounds, sprites, buttons, forever loops, names and the
// canvas mapping.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Every effect of the game: no loop, pitch 1, pan 0, gain 1.
unsigned playEffect(const std::string& file);
// The level's voice line "View_%d.mp3" with LevelNo.
void playVoiceLine();
// The standard reaction of a tapped button: to 0.8 in 0.2 s and back to 1.0 in 0.2 s.
eng::Sequence* tapPulse();
// A button takes a tap when the point is in its box and its last reaction is over.
bool hitIdle(const eng::Node* button, const eng::Vec2& p);
// The press of a button: its sound, then the pulse.
void pressButton(eng::Node* button, const std::string& sound = "btn_tap.mp3");
// The same with "btn_tap.mp3", and `then` once the pulse is over.
void pressButton(eng::Node* button, std::function<void()> then);
// A sprite placed and added in one step (hidden when `visible` is false).
eng::Sprite* addSprite(eng::Node* parent, const std::string& image, const eng::Vec2& pos, int z = 0,
                       bool visible = true);
eng::Sprite* addSprite(eng::Node* parent, const std::string& image, float x, float y, int z = 0,
                       bool visible = true);
// Runs `lead` in order, then `body()` for ever. The loop is built only when the lead is over,
// so stopping the node's actions before then cancels it.
void runForeverAfter(eng::Node* node, std::vector<eng::FiniteTimeAction*> lead,
                     std::function<eng::ActionInterval*()> body);
// The same with a loop built beforehand; it is kept alive until the lead is over.
void runForeverAfter(eng::Node* node, std::vector<eng::FiniteTimeAction*> lead,
                     eng::RepeatForever* loop);
// A formatted name, e.g. fmt("Dog%d_Face.png", 3).
std::string fmt(const char* pattern, int n);
// Two numbers, e.g. fmt("Salon%d_hair%d.png", puppy, 2).
std::string fmt(const char* pattern, int a, int b);
// The screen fit as a mapping between canvas units (a screen layer's own space) and the
// director's GL space: the layer's scale (mrXscale, mrYscale) about the canvas centre.
eng::Vec2 canvasToWorld(const eng::Vec2& canvas);
eng::Vec2 worldToCanvas(const eng::Vec2& world);
// The window size (the design canvas).
inline float winW() { return eng::Director::getInstance()->getWinSize().width; }
inline float winH() { return eng::Director::getInstance()->getWinSize().height; }

#pragma once
// The pieces every care activity shares: tray slides, the pick test, the wipe step, the release,
// the praise, the pointing hand, the rings, the dimmer, the tool bar and the hit probe.
// Plain helpers a scene calls with its own members; no base class.
#include <functional>
#include <string>

#include "engine/Engine.h"

class Complete_Screen;

namespace kit {

// ---- tool progress bar ---------------------------------------------------------------------
struct ToolProgress {
    eng::Sprite* frame = nullptr;          // "Tool_Progress1.png"
    eng::ProgressTimer* bar = nullptr;     // "Tool_Progress2.png", fills from the bottom up
    float frameWidth() const;
    float parkX() const;      // built there: W - frame width + gx + 100
    float inX() const;        // slid in: W + gx - frame width
    float outX() const;       // slid out at a tool's end: W + gx + 100
    void setPercentage(float p) const;
    float percentage() const;
    // Wait, then move to inX / outX in `dur`, keeping y.
    void slideIn(float wait = 0.15f, float dur = 0.15f) const;
    void slideOut(float wait = 0.1f, float dur = 0.1f, std::function<void()> then = {}) const;
};
ToolProgress makeToolProgress(eng::Node* parent, int z = 2);

// Percentage of a wipe, in whole numbers: RubCount * 100 / divisor.
inline int rubPercent(int RubCount, int divisor) { return divisor > 0 ? RubCount * 100 / divisor : 0; }

// ---- slides ----------------------------------------------------------------------------------
// A move to x keeping the node's current y.
eng::MoveTo* moveToX(eng::Node* n, float x, float dur);
eng::MoveTo* moveToY(eng::Node* n, float y, float dur);

// ---- picking ---------------------------------------------------------------------------------
// The pick rule: box contains the point and the thumbnail is visible; when `standing` is asked
// for, it also runs no action (has finished sliding in) and its opacity is exactly 255.
bool canPick(const eng::Node* thumb, const eng::Vec2& p, bool standing);
// The pick itself: "btn_tap.mp3", home = thumbnail position, thumbnail hidden, use image to the
// point, CurTool = n.
void pickTool(eng::Node* thumb, eng::Node* use, const eng::Vec2& p, eng::Vec2& home, int& CurTool,
              int n);
// Release of a held tool: the loop stops, the use image jumps off screen, the thumbnail shows
// again where it stood, CurTool = 0.
void releaseTool(eng::Node* thumb, eng::Node* use, unsigned& LoopSound, int& CurTool,
                 const eng::Vec2& park = {-300, -300});

// ---- sounds ----------------------------------------------------------------------------------
// Starts the looping effect unless one runs already.
void ensureLoop(unsigned& LoopSound, const std::string& file);
// Stops the looping effect, if any, and clears the id.
void stopLoop(unsigned& LoopSound);

// ---- rubbing ---------------------------------------------------------------------------------
// Bounding boxes of probe and target meet (both in the same parent space).
bool meets(const eng::Node* probe, const eng::Node* target);
bool meets(const eng::Node* probe, const eng::Rect& box);
// One wipe step on one target: it loses `step` opacity, the bar shows RubCount * 100 / divisor
// (computed before RubCount counts this step). Returns true when the target fell below
// `threshold` (or to it, when `inclusive`); it is then set to 0.
bool rubStep(eng::Node* target, int step, int divisor, int threshold, int& RubCount,
             const ToolProgress& bar, bool inclusive = false);

// ---- praise ----------------------------------------------------------------------------------
// 1..9: the random 32-bit number modulo 9, plus 1.
int praiseNumber();
// The praise for one finished tool: "Apprication_%d.mp3", "bl.plist" at the point (z 10 in the
// scene), "Complete.mp3".
void ToolComplete(eng::Node* scene, const eng::Vec2& point);
// A one-off particle effect on the spot (left in its parent).
eng::ParticleSystem* burst(eng::Node* parent, const std::string& plist, const eng::Vec2& pos,
                           int z = 0);

// ---- pointing hand ---------------------------------------------------------------------------
namespace hand {
// Stops every motion and hides the hand.
void stop(eng::Node* hand);
// Ask for a tap: wait 0.2 s, show, then for ever scale to (1, sy) and back, 0.2 s each.
void tapPulse(eng::Node* hand, float sy = 0.8f);
// Ask for a drag: for ever jump to `from`, show, wait, move to `to`, wait, hide.
void dragDemo(eng::Node* hand, const eng::Vec2& from, const eng::Vec2& to, float wait1 = 0.1f,
              float move = 0.6f, float wait2 = 0.1f, float startDelay = 0);
// Ask for a rub: for ever jump to `start`, show, wait 0.1 s, by (-100, -150) and (200, -150)
// in 0.3 s each, hide.
void rubSweep(eng::Node* hand, const eng::Vec2& start);
}  // namespace hand

// ---- rings, dimmer, probe --------------------------------------------------------------------
// A "Ring_Hint.plist" emitter, grouped, hidden.
eng::ParticleSystem* makeRing(eng::Node* parent, const eng::Vec2& pos, int z = 0);
void tintRing(eng::ParticleSystem* ring, const eng::Color4F& c);
void showRing(eng::ParticleSystem* ring);
void hideRing(eng::ParticleSystem* ring, bool stop = false);
// "Black_image.png" at the window centre, opacity 190, hidden.
eng::Sprite* makeDimmer(eng::Node* parent, int z = 0);
// The invisible hit probe "Color_Brush_1.png", parked off screen.
eng::Sprite* makeHitProbe(eng::Node* parent, const eng::Vec2& park, int z = -1);

// ---- completion ------------------------------------------------------------------------------
// On the background: wait, then ShowComplete on the kept popup.
void handOffComplete(eng::Node* background, Complete_Screen* popup, float wait = 0.3f);

}  // namespace kit

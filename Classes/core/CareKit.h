#pragma once
// The pieces every care activity shares: the tool table and the life of a tool (offer, pick,
// drag, rub, the standard ending, release), the praise, the pointing hand, the rings, the
// dimmer, the tool bar and the hit probe. An activity lists its tools as rows and writes only
// its own steps as hooks; no base class.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/WindowFit.h"
#include "engine/Engine.h"

namespace kit {

// ---- marks and places --------------------------------------------------------------------------
// Opacity of a piece that is shown but may not be used yet.
inline constexpr int kNotYetUsable = 254;
// Tag of a piece that waits for its next step: an opened mouth, a parked syringe, loaded tweezers.
inline constexpr int kArmed = 5;
// Where use images wait before their first pick, after a release, and when their tool is done.
inline const eng::Vec2 kUsePark{-595.82f, -499.16f};
inline const eng::Vec2 kReleasePark{-300, -300};
inline const eng::Vec2 kDonePark{-500, -400};
// Where a finished tool's thumbnail and the tray holder leave to (x).
inline constexpr float kOutLeft = -400;
// An x left (right) of the canvas moved out by the window's side margin, so that what is out
// of sight on a 640-wide frame stays out of sight on a wide one. It knows nothing of the node's
// size: a park takes the node forms below.
float offLeft(float x);
float offRight(float x);
// Where node n waits out of sight on that side of the window, at any window shape: x (y) as
// written for a 640 x 1136 window, moved out by the margin, and further where n's own size
// would still reach into the window (WindowFit.h).
float offLeft(const eng::Node* n, float x);
float offRight(const eng::Node* n, float x);
float offBelow(const eng::Node* n, float y);
float offAbove(const eng::Node* n, float y);
// Puts n at a park such as kUsePark or kReleasePark, each coordinate beyond the canvas taken
// out of sight on its side. Returns where it went.
eng::Vec2 park(eng::Node* n, const eng::Vec2& at);

// What a scene knows of the tool in hand; 1..99 are tools, 100 up pieces of the set.
struct ToolState {
    int CurTool = 0;
    int RubCount = 0;
    int DoneCount = 0;
    unsigned LoopSound = 0;
    eng::Vec2 home;   // where the picked thumbnail stood
    eng::Vec2 grab;   // a carried piece that keeps its grip: from the finger to the piece
    int picked = 0;   // which of a row's like pieces was taken (1..n); 0 for a single thumbnail
};

// ---- tool progress bar ---------------------------------------------------------------------
struct ToolProgress {
    eng::Sprite* frame = nullptr;          // "Tool_Progress1.png"
    eng::ProgressTimer* bar = nullptr;     // "Tool_Progress2.png", fills from the bottom up
    float frameWidth() const;
    // gx is the playable column's margin (playGapX): the bar stays by the canvas on a wide
    // window. Built and slid out wholly out of sight.
    float parkX() const;      // built there: W - frame width + gx + 100, out of sight
    float inX() const;        // slid in: W + gx - frame width
    float outX() const;       // slid out at a tool's end: W + gx + 100, out of sight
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
void pickTool(eng::Node* thumb, eng::Node* use, const eng::Vec2& p, ToolState& st, int n);
// Release of a held tool: the loop stops, the use image jumps off screen, the thumbnail shows
// again where it stood, CurTool = 0.
void releaseTool(eng::Node* thumb, eng::Node* use, ToolState& st, const eng::Vec2& park = kReleasePark);
// The pick of a piece that is its own thumbnail: "btn_tap.mp3", home = its position, CurTool = n;
// it stays where it is until the finger moves.
void carryTool(eng::Node* piece, ToolState& st, int n);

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
bool rubStep(eng::Node* target, int step, int divisor, int threshold, ToolState& st,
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
void tapAsk(eng::Node* hand, float sy = 0.8f);
// Ask for a drag: for ever jump to `from`, show, wait, move to `to`, wait, hide.
void dragDemo(eng::Node* hand, const eng::Vec2& from, const eng::Vec2& to, float wait1 = 0.1f,
              float move = 0.6f, float wait2 = 0.1f, float startDelay = 0);
// Ask for a rub: for ever jump to `start`, show, wait 0.1 s, by (-100, -150) and (200, -150)
// in 0.3 s each, hide.
void rubSweep(eng::Node* hand, const eng::Vec2& start);
// Where the hand stands so that its fingertip (the picture's top left) touches `point`.
eng::Vec2 tipAt(const eng::Node* hand, const eng::Vec2& point);
// Show a move once, fingertip from `from` to `to` and a little rub there, then hide.
void showOnce(eng::Node* hand, const eng::Vec2& from, const eng::Vec2& to, bool rub = true);
// Ask for a tap once: three presses with the fingertip on `point`, then hide.
void tapOnce(eng::Node* hand, const eng::Vec2& point);
// Show a move once through several points (a thorn picked up on the way to the tray, a row of
// grass to mow): the fingertip from the first along each of the others, resting `rest` seconds
// at each point on the way, a little rub at the last where asked, then hide. Two points are a
// showOnce; longer ways share at most kPathTime seconds by length, so the move stays one gesture.
inline constexpr float kPathTime = 2.4f;
// How long a shown move first stands where it starts: long enough for a child to see what to
// take before the hand sets off.
inline constexpr float kStartRest = 0.5f;
void showPath(eng::Node* hand, const std::vector<eng::Vec2>& points, bool rub = true, float rest = 0.15f);
}  // namespace hand

// ---- the idle hint ---------------------------------------------------------------------------
// A child who has made no progress for this long gets shown the next move.
inline constexpr float kIdleWait = 6;
// A screen's own hint that has not shown the hand on the picture for this long has ended.
inline constexpr float kOwnHintGone = 3;

// The fingertip of the hand picture (its top left, where the art points), in the hand's parent.
eng::Vec2 fingertipOf(const eng::Node* hand);
// The fingertip lies in the visible window.
bool handOnPicture(const eng::Node* hand);
// Mirrors the hand about its fingertip where the window's right edge would cut it, turns it over
// where the bottom edge would, and back where it fits again.
void keepHandInWindow(eng::Node* hand);

// The one rule for the pointing hand, on every screen. Whenever the child has made no progress
// for kIdleWait seconds (no touch, or touches that changed nothing), `next` plays the next move
// on the hand (false when there is nothing to ask for now). The hand hides at the next touch and
// comes again after another kIdleWait seconds without progress, for as long as the screen lasts.
// A screen's own hint is left to run while it shows the hand on the picture; once it has ended
// or parks the hand out of sight, this rule takes over. The hand is never shown off the picture.
// `progress` gives a mark of the screen's progress (it changes when work is done); without one,
// every touch counts as progress. A screen with a member `idleHint` has its touches reported by
// its listeners.
class IdleHint {
public:
    void attach(eng::Node* owner, eng::Node* hand, std::function<bool()> next,
                std::function<uint64_t()> progress = {});
    enum class Touch { Began, Moved, Ended };
    void touch(Touch phase);
    // A whole touch that reached the screen some other way (a button's).
    void touched() {
        touch(Touch::Began);
        touch(Touch::Ended);
    }
    bool showing() const { return showing_; }
    float idle() const { return idle_; }

private:
    void tick(float dt);
    eng::Node* hand_ = nullptr;
    std::function<bool()> next_;
    std::function<uint64_t()> progress_;
    uint64_t mark_ = 0;
    float idle_ = 0;
    float sinceSeen_ = kOwnHintGone;   // since the screen's own hint last showed the hand
    bool showing_ = false;
};

// ---- held pictures ---------------------------------------------------------------------------
// Anchors and turns a held picture so that, with its anchor on the finger, the pixel `end` of its
// picture (from the top left, where the art marks the working end) lies at finger + `probe`. The
// picture lies along the line from `end` towards `grip` (a pixel on its handle); the anchor goes
// on that line. With no probe offset the anchor goes on the end and the picture is not turned.
void holdBy(eng::Sprite* use, const eng::Vec2& endPx, const eng::Vec2& gripPx, const eng::Vec2& probe);

// ---- rings, dimmer, probe --------------------------------------------------------------------
// A "Ring_Hint.plist" emitter, grouped, hidden.
eng::ParticleSystem* makeRing(eng::Node* parent, const eng::Vec2& pos, int z = 0);
void tintRing(eng::ParticleSystem* ring, const eng::Color4F& c);
void showRing(eng::ParticleSystem* ring);
void hideRing(eng::ParticleSystem* ring, bool stop = false);
// "Black_image.png" over the whole window, opacity 190, hidden.
eng::Sprite* makeDimmer(eng::Node* parent, int z = 0);
// The invisible hit probe "Color_Brush_1.png", parked off screen.
eng::Sprite* makeHitProbe(eng::Node* parent, const eng::Vec2& park, int z = -1);

// ---- the tool table ----------------------------------------------------------------------------
// How a tool's looping effect runs: not at all, from the pick, or while the probe is over work.
enum class Loop { None, Held, OverTarget };

// The standard ending of a tool: bar full, counters and loop reset, the use image parked, the
// praise, the thumbnail and the holder leave, then the next tool. `next` names what carries the
// call to SetTool(N+1): the thumbnail's slide, the holder's, the bar's, or the scene after `delay`.
struct Ending {
    enum class Next { Thumb, Holder, Bar, Scene };
    eng::Vec2 usePark = kReleasePark;
    bool thumbBack = true;               // the thumbnail shows again and leaves with the holder
    float thumbX = kOutLeft, holderX = kOutLeft, dur = 0.3f;   // taken out of sight by offLeft
    bool barOut = false;                 // the bar slides out (0.1 s wait, 0.1 s move)
    Next next = Next::Holder;
    float delay = 0;                     // after the holder's slide, or the scene's wait
    std::function<eng::Vec2()> praiseAt; // where the praise sparkles
    std::function<void()> before;        // the tool's own clean-up, first
    std::function<void()> then;          // the tool's own step just before the next tool
};

// One row of an activity's tool table.
struct ToolRow {
    eng::Sprite* thumb = nullptr;        // the picture in the tray
    eng::Node* use = nullptr;            // what follows the finger
    // A tool offered as several like pieces (nails on a tray): the first shown one under the
    // finger is taken and becomes `thumb`, with its own use image where `uses` lists one.
    std::vector<eng::Sprite*> thumbs;
    std::vector<eng::Node*> uses;
    // The thumbnail itself is what the finger carries (a mower, a broom on the floor, a pile of
    // dust): it stays shown and follows the finger; let go, it stays there, or goes back to
    // where it was picked with `backHome`.
    bool carried = false;
    bool backHome = false;
    // A carried piece that keeps the grip it was taken by, so it never jumps from the finger;
    // its probe then goes with the piece (the piece's position plus the offset). A use image
    // that keeps the grip starts where its thumbnail stood and goes with the finger from there.
    bool keepGrab = false;
    eng::Vec2 probe;                     // the hit probe's offset from the finger
    std::function<eng::Vec2()> probeNow; // when the offset depends on the tool's state
    // Standard rub: every target under the probe that is still above `alive` opacity loses
    // `step`; the bar shows RubCount * 100 / divisor before RubCount grows by `countBy`; a
    // target below `threshold` (or at it, `inclusive`) is done and set to `doneOpacity`.
    std::vector<eng::Node*> targets;
    std::vector<eng::ParticleSystem*> rings;   // one per target, shown at the pick
    int step = 1, divisor = 235, threshold = 20, countBy = 1, alive = 0, doneOpacity = 0;
    bool inclusive = false;
    int needed = 0;                      // targets to finish; 0: all of them
    Loop loop = Loop::None;
    std::string loopFile;
    std::string sparkle, sparkleSound;   // on each finished target
    const char* progressLog = nullptr;   // a debug line with the bar after each step
    bool stopRingsOnRelease = false;
    bool withBar = true;                 // the bar slides in when the tool is offered
    eng::Vec2 releasePark = kReleasePark;   // where the use image waits after a release (kit::park)
    // Hooks for what is the activity's own.
    std::function<bool()> pickable;      // extra test before the thumbnail can be picked
    std::function<void()> onOffer;       // the tool's own preparation when it is offered
    std::function<void()> onPick;        // after the standard pick
    std::function<void()> rub;           // replaces the standard rub
    std::function<void(int)> onWork;     // a target under the probe, before its step
    std::function<void(int)> onTargetDone;
    std::function<void()> onOver;        // the probe is over work (after the loop starts)
    std::function<void()> onIdle;        // the probe is over nothing left to do
    std::function<void()> onRelease;     // before the standard release
    std::function<void()> finish;        // replaces the standard ending
    std::function<eng::Vec2()> hintAt;   // where the idle hint takes it (scene space) when that
                                         // is not its nearest target
    // For a move of more than one place (take a piece, then carry it): the finger's stops after
    // where the tool is, scene space; the idle hint shows the whole way. Empty: nothing to show.
    std::function<std::vector<eng::Vec2>()> hintPath;
    bool hintRub = true;                 // the hinted move ends with a little rub (a drop does not)
    // A target that wears down slowly (many strokes): each stroke the hint asks for goes over
    // another part of it (its middle, left, right in turn), never the same stroke twice running.
    bool hintSweep = false;
    mutable int sweeps = 0;              // strokes asked for so far
    Ending ending;
    bool done = false;                   // finished: never picked again
};

// Where the tray brings each tool in.
struct Tray {
    float thumbX = 300, holderX = 260, dur = 0.3f;
    float wait = 0;   // before both slide in
};

// The common life of a tool, over a scene's table. Row 0 is unused so rows are numbered as tools.
class Tools {
public:
    ToolState st;
    std::vector<ToolRow> rows;
    eng::Node* scene = nullptr;          // praise, bursts and scene waits go here
    eng::Node* holder = nullptr;         // the tray's picture
    eng::Sprite* probe = nullptr;        // HitProbe
    eng::Node* probeSpace = nullptr;     // the probe's parent when it is not the scene
    ToolProgress bar;
    Tray tray;
    bool standing = true;                // a thumbnail is picked only once it stands still
    std::function<void(int)> setTool;    // the scene's SetTool

    ToolRow& row(int n) { return rows[(size_t)n]; }
    const ToolRow& row(int n) const { return rows[(size_t)n]; }
    int count() const { return (int)rows.size() - 1; }
    bool isTool(int n) const { return n >= 1 && n <= count(); }
    bool holding() const { return isTool(st.CurTool); }

    // SetTool's standard part: bar at 0, thumbnail and holder in, the bar in where the row
    // wants it, DoneCount reset, then the row's own preparation.
    void offer(int N);
    // The probe's offset for tool N now.
    eng::Vec2 probeOffset(int N) const;
    // Touch begin: the first thumbnail that can be picked is; true when one was.
    bool pick(const eng::Vec2& p);
    // Touch move with a tool in hand: the use image follows, the probe moves, the rule runs.
    void drag(const eng::Vec2& p);
    // The standard rub over the current tool's targets.
    void rub();
    // Tool N is done: its own finish, or the standard ending.
    void finish(int N);
    // Touch end with a tool in hand.
    void release();
    // The idle hint's move for the tool on offer: from where it waits (or is held) to where the
    // finger must take it (its nearest target still to do, less the probe's offset), with a rub
    // there when it works by rubbing; a tap when it is used where it stands. False when no tool
    // can be used now.
    bool showNextMove(eng::Node* hand) const;
    // The tool the child can use now: the first not done whose thumbnail can be picked (or the
    // one in hand); 0 when none.
    int usableTool() const;
    // A mark that changes whenever work is done: tools finished, targets worn down, the bar.
    uint64_t progressMark() const;
    // The probe's box in the scene's space.
    bool probeMeets(const eng::Node* target) const;
    bool probeMeets(const eng::Rect& box) const;

private:
    void standardEnding(int N);
};

}  // namespace kit

#pragma once
// Every screen at every window shape. The canvas (640 x 1136) is fitted whole into the window;
// the window shows more than the canvas on one axis. Three rules keep that margin right:
// - backgrounds and modal overlays cover the whole window (coverBackground, coverWindow);
// - what the child plays with stays near the canvas, at most kPlayReach past its edge
//   (playGapX / playGapY replace the fit margins in positions written by the window's edges);
// - what waits out of sight lies wholly outside the window, whatever its size (outLeftX ...).
// Positions are in a screen layer's own (canvas) units; a node's parent is taken to be the
// screen layer or a full-window layer at rest over it.
#include "engine/Engine.h"

// The part of the window a screen layer shows, in its own (canvas) units: the canvas and the
// fit margins on either side.
eng::Rect visibleCanvas();

// ---- the playable column --------------------------------------------------------------------
// How far past the canvas's edge tools, trays, bars and buttons placed by the window's edges may
// stand: on a wide window the full margin would put them in strips far from the puppy.
inline constexpr float kPlayReach = 80;
// The fit margin, but no more than kPlayReach: what a screen writes as gX (gY) in a position by
// the window's edge.
float playGapX();
float playGapY();
// The canvas grown by the play gaps: where everything the child plays with lies.
eng::Rect playArea();

// ---- covering the window ----------------------------------------------------------------------
// Places a plain overlay (a dimmer, a colour) at the window's centre and stretches it, where its
// image is too small, so that its box covers visibleCanvas(). Returns the scale it applied
// (1, 1 when none was needed); children that must keep their own shape take keepShape().
eng::Vec2 coverWindow(eng::Node* overlay);
// Undoes a parent's cover stretch on a child, so rays and bursts stay round.
void keepShape(eng::Node* child, const eng::Vec2& parentScale);
// A screen's background: its picture centred on the canvas (whatever its anchor) and scaled
// alike on both axes (never out of shape) by the least that makes it cover the window, 1 when
// its own bleed does. Returns the scale. The node is marked, so a re-fit covers it again.
float coverBackground(eng::Node* background);

// ---- out of sight -------------------------------------------------------------------------------
// The box a node and its shown descendants draw, in its parent's space (containers, layers and
// emitters count only through what they hold). Empty (zero size at the position) for nothing.
eng::Rect extentOf(const eng::Node* n);
// Where a node waits out of sight. x (y) is the place as written for a 640 x 1136 window, beyond
// the canvas's edge on that side; it moves out with the window's margin, and further when the
// node's own size would still reach into the window.
float outLeftX(const eng::Node* n, float x);
float outRightX(const eng::Node* n, float x);
float outBelowY(const eng::Node* n, float y);
float outAboveY(const eng::Node* n, float y);
// Both coordinates of a park: each one beyond the canvas (x < 0 or > 640, y < 0 or > 1136)
// goes out on its side by the rules above; one within it stays.
eng::Vec2 outOfSight(const eng::Node* n, const eng::Vec2& park);
// The node (its extent) lies wholly outside the window.
bool isOutOfSight(const eng::Node* n);

// ---- a change of window -------------------------------------------------------------------------
// A screen that places pieces by the window's edges itself, to be placed again when the window
// changes shape (after the common re-fit of refitScreen).
class Refits {
public:
    virtual ~Refits() = default;
    virtual void refit() = 0;
};
// Fits a screen layer built for an earlier window to the current one, the fit globals already
// worked out anew; `before` is visibleCanvas() of the earlier window. Everything the screen
// holds stays as it is (where the child got to, the running actions); only what depends on the
// window changes: the layer's scale, the covers (backgrounds, overlays, and the shapes kept on
// them), what waited out of sight stays out of sight, and what was whole on screen is moved in
// just enough to stay so. Then the screen's own refit(), if it has one.
void refitScreen(eng::Node* layer, const eng::Rect& before);

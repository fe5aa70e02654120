#pragma once
// Modal layers over a whole screen: a dimmer or touch shield must reach every edge of the
// window, whatever its shape, not only the canvas.
#include "engine/Engine.h"

// The part of the window a screen layer shows, in its own (canvas) units: the canvas and the
// fit margins on either side.
eng::Rect visibleCanvas();
// Places a node at the window's centre and stretches it, where its image is too small, so that
// its box covers visibleCanvas(). Returns the scale it applied (1, 1 when none was needed);
// children that must keep their own shape take keepShape().
eng::Vec2 coverWindow(eng::Node* overlay);
// Undoes a parent's cover stretch on a child, so rays and bursts stay round.
void keepShape(eng::Node* child, const eng::Vec2& parentScale);

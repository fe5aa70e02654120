#pragma once
// The menus at every window shape: modal layers that reach every edge of the window, and
// corner buttons that stay on the screen's picture.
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

// How far a corner button may move out into the side margins: the fit margin, but no further
// than the screen's background reaches past the canvas, so that on a wide window the buttons
// stay on the picture instead of floating in the empty strips beside it. 0 without a picture.
float pictureGapX(const eng::Node* background);

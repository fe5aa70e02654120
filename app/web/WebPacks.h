#pragma once
// The browser fetches the menus before the first frame and each level's pictures and sounds in
// packs while the child plays (pre.js). A scene change to a screen whose packs are still on their
// way waits under the page's progress picture and goes on when they are in; one the child left
// meanwhile (the back key) is dropped.

// Installs the screen gate; call before the first scene.
void installPackGate();
// Once a frame: tells the page of the first frame (the background fetches start then) and drops
// a held change whose screen is no longer the one that asked.
void packsEveryFrame();

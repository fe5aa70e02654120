#pragma once
// The game's state that crosses scenes. Lives for the process; what a family expects to find
// again (the puppy, the sound switches) is kept by core/Progress.
#include "engine/base/Types.h"

// The design canvas every screen is laid out on.
inline constexpr float kCanvasW = 640, kCanvasH = 1136;

extern int Selected_Charater;   // selected puppy, 1..4
extern int LevelNo;             // current level, 1..12
extern int DreamObj;            // current dream object, 1..5
extern int LastLevelBegun;      // the level last started from a table, 0 before any
extern int Complet_Cnt;         // connect-the-dots pictures finished since the level screen
extern bool isSoundOnOff;       // true while muted (music and effects both off)
extern bool MusicOn;            // the music switch
extern bool EffectsOn;          // the effects switch
extern eng::Size SCREEN_SIZE;   // window size in pixels, taken at launch
extern float mrXscale, mrYscale;
extern float mrXMaxGap, mrYMaxGap;
extern float mrXGap, mrYGap;

// Puts every global back to its load value (a new launch in the same process: tests).
void resetGlobals();

struct FitValues {
    float mrXscale = 1, mrYscale = 1, mrXMaxGap = 0, mrYMaxGap = 0, mrXGap = 0, mrYGap = 0;
};
// The screen fit for a window of W x H pixels, in single precision.
FitValues computeFit(float W, float H);

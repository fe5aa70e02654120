#include "core/Globals.h"

int Selected_Charater = 1;
int LevelNo = 1;
int DreamObj = 1;
int Complet_Cnt = 0;
int LastLevelBegun = 0;
bool isSoundOnOff = false;
bool MusicOn = true;
bool EffectsOn = true;
eng::Size SCREEN_SIZE(0, 0);
float mrXscale = 1.0f, mrYscale = 1.0f;
float mrXMaxGap = 0.0f, mrYMaxGap = 0.0f;
float mrXGap = 0.0f, mrYGap = 0.0f;

void resetGlobals() {
    Selected_Charater = 1;
    LevelNo = 1;
    DreamObj = 1;
    Complet_Cnt = 0;
    LastLevelBegun = 0;
    isSoundOnOff = false;
    MusicOn = EffectsOn = true;
    SCREEN_SIZE = eng::Size(0, 0);
    mrXscale = mrYscale = 1.0f;
    mrXMaxGap = mrYMaxGap = 0.0f;
    mrXGap = mrYGap = 0.0f;
}

namespace {
// The margin less 90 screen pixels, in canvas units; the full margin when that falls outside
// 0..margin (a margin under 90 px gives the full margin, not 0).
float gapLess90(float maxGap, float canvas, float screen) {
    if (maxGap == 0.0f) return 0.0f;
    float g = maxGap + (2.0f * maxGap + canvas) * (-90.0f) / screen;
    if (g > maxGap || g < 0.0f) return maxGap;
    return g;
}
}  // namespace

FitValues computeFit(float W, float H) {
    FitValues f;
    float r = (kCanvasW * H) / (kCanvasH * W);
    f.mrXscale = r;
    if (r > 1.0f) {   // taller than the canvas: keep x, shrink y
        f.mrXscale = 1.0f;
        f.mrYscale = 1.0f / r;
    }
    f.mrXMaxGap = kCanvasW * (1.0f / f.mrXscale - 1.0f) * 0.5f;
    f.mrYMaxGap = kCanvasH * (1.0f / f.mrYscale - 1.0f) * 0.5f;
    f.mrXGap = gapLess90(f.mrXMaxGap, kCanvasW, W);
    f.mrYGap = gapLess90(f.mrYMaxGap, kCanvasH, H);
    return f;
}

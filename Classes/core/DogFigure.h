#pragma once
// The puppy rig every scene with the puppy builds: one routine, one part list, one draw order.
#include <string>
#include <vector>
#include "engine/Engine.h"

enum class FigureLayout {
    Standing,            // the 20 parts
    StandingWithTongue,  // plus the tongue after the lips
    FaceGroupFull,       // Sleep_View: puppy 1, face parts as children of the face
    FaceGroupLying,      // MainScreen: puppy 1, lying body, hair, belt and face
};

struct FigurePlacement {
    std::string scene;
    FigureLayout layout = FigureLayout::Standing;
    eng::Vec2 position;      // gapY already applied
    float scale = 1;
    int z = 0;
    bool breathing = false;
    float breathTime = 0;
    eng::Vec2 breath1, breath2;   // absolute scale pairs
};

// The placement row of a scene (TeethClean, DressUp, ... MainScreen); asserts on an unknown scene.
FigurePlacement figurePlacement(const std::string& scene);

struct DogFigure {
    eng::Layer* layer = nullptr;   // the figure layer, anchor (0.5, 0.1)
    eng::Sprite *tail = nullptr, *body = nullptr, *sleepBody = nullptr, *legBack = nullptr,
                *paw = nullptr, *handRight = nullptr, *handLeft = nullptr, *hair = nullptr,
                *dress = nullptr, *belt = nullptr, *eyeWhite = nullptr, *eyeLeft = nullptr,
                *eyeRight = nullptr, *face = nullptr, *browLeft = nullptr, *browRight = nullptr,
                *lashes = nullptr, *blink = nullptr, *lips = nullptr, *tongue = nullptr,
                *earLeft = nullptr, *earRight = nullptr;
    eng::Vec2 EyeRest[2];   // left, right eyeball positions, recorded at the end of the build
    int puppy = 1;
    FigureLayout layout = FigureLayout::Standing;

    // Reads EyeRest back from the eyeballs: the very last step of a scene build.
    void recordEyeRest();
    // The eyes look towards a point in the figure layer's space.
    void Eyerotation(const eng::Vec2& p);
    void Stopeyerotion();
    // Figure-layer point of a touch given in scene (layer) space.
    eng::Vec2 toFigure(const eng::Vec2& scenePoint, eng::Node* sceneLayer) const;
    // Mouth: stops the lips' actions and shows "Dog%d_Lips3.png" (with "open_mouth.mp3" if asked);
    // closing shows "Dog%d_Lips1.png".
    void openMouth(bool withSound);
    void closeMouth();
    // The parts that exist in this layout, in build order (tests, dumps).
    std::vector<eng::Sprite*> parts() const;
};

// The endless blink: wait 0.15 s, show, wait 0.15 s, hide, wait 1.0 s.
eng::ActionInterval* blinkCycle();

// Builds the figure for a scene by its placement row and adds it to `parent` at the row's z.
DogFigure buildDogFigure(eng::Node* parent, const std::string& sceneName);

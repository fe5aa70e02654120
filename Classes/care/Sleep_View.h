#pragma once
// Level 5: bedtime. The puppy trots in; the child puts the pillow on the bed, taps the puppy so
// it climbs in and lies down, tucks the blanket over it, sets the music box on the shelf for the
// lullaby, sprays the sleepy mist three times and switches the lamp off: the curtains close and
// the puppy falls asleep.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class Sleep_View : public eng::Layer {
    PC_SCREEN(Sleep_View)
public:
    static constexpr int kTools = 4;
    static constexpr int kPuffs = 3;
    // What the child is asked for now, in the order of play.
    enum Phase { kIntro, kPillow, kLieDown, kBlanket, kMusic, kSpray, kLamp, kAsleep };
    // Hand hints: N (1..4) a drag from tool N to its place; these two ask for a tap.
    static constexpr int kHintPuppy = 11, kHintLamp = 12;

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // Tools 1..4 come in by the kit's rules; 2 and 5 (one past the last) first play the scene's
    // own steps: the puppy lies down, the lamp goes off.
    void SetTool(int N);
    void HandIndication(int step);
    void ToolComplete(const eng::Vec2& point);

    eng::Vec2 probeOffset(int N) const { return tools.probeOffset(N); }
    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // Scene-space centre and box of a piece anywhere in the scene (the figure's parts too).
    eng::Vec2 inScene(const eng::Node* piece) const;
    eng::Rect sceneBox(const eng::Node* piece) const;
    // Where the standing puppy takes a tap: its body and head.
    eng::Rect puppyBox() const;

    // The figure layer's places: where the puppy stands after trotting in, and in bed.
    static eng::Vec2 standPlace();
    static eng::Vec2 bedPlace();
    static constexpr float kBedScale = 0.42f;

    // ---- state -------------------------------------------------------------------------------
    kit::Tools tools;
    Phase phase = kIntro;
    int offered = 0;   // the tool in the tray now
    int puffs = 0;     // sprays of sleepy mist on the puppy

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* curtains[2] = {};
    eng::Sprite* lamp = nullptr;
    eng::Sprite* lampGlow = nullptr;
    eng::Sprite* pillow = nullptr;     // on the bed; clear until it is put there
    eng::Sprite* blanket = nullptr;    // over the lying puppy, in the figure layer; clear at first
    eng::Sprite* musicBox = nullptr;   // on the shelf; clear until it is put there
    eng::Sprite* night = nullptr;      // the room in the dark
    eng::Sprite* holder = nullptr;
    eng::Sprite* thumbs[kTools + 1] = {};
    eng::Sprite* uses[kTools + 1] = {};
    eng::ParticleSystem* ring = nullptr;
    eng::Sprite* HitProbe = nullptr;
    kit::ToolProgress ToolProgress;
    eng::Sprite* HandHint = nullptr;
    kit::IdleHint idleHint;

private:
    void buildTools();
    bool drop(int N, eng::Node* spot);
    void tuck();
    void spray();
    void lieDown();
    void lightsOut();
    void floatNotes();
    bool busy() const;
};

#pragma once
// Level 1: open the puppy's mouth and clean it with eleven tools in a fixed order.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class TeethClean : public eng::Layer {
    PC_SCREEN(TeethClean)
public:
    static constexpr int kTools = 11;
    static constexpr int kMedicine = 101;   // CurTool while the medicine is dragged
    static constexpr int kPlaster = 102;    // CurTool while the plaster is dragged

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    void SetTool(int N);
    // 1: tap pulse on the lips; 2: tap pulse on the parked syringe; 3: drag from the medicine
    // to the ring.
    void SetHand(int step);
    void ToolComplete(const eng::Vec2& point);
    void Eyerotation(const eng::Vec2& p) { figure.Eyerotation(p); }
    void Stopeyerotion() { figure.Stopeyerotion(); }

    // Where a carried germ is taken: the probe in the box by the ring, or the germ over the basin
    // (the medicine too).
    eng::Rect dropBox() const;
    eng::Vec2 trayRing() const;   // where the ring shows the tray, for the germs and the medicine
    eng::Rect trayBasin() const;
    // Where the hand shows the towel's scrub next: across the mouth, moving on as the wipe goes,
    // so each hint is a new stroke over a new part (the tools with targets have hintSweep).
    eng::Vec2 scrubSpot(const eng::Node* piece) const;

    // The step the probe sits from the finger while tool N is held.
    eng::Vec2 probeOffset(int N) const { return tools.probeOffset(N); }
    // The touch handlers, in the layer's space.
    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // ---- state -------------------------------------------------------------------------------
    kit::Tools tools;          // the table of the eleven tools and the tool in hand
    int heldGerm = 0;          // germ held by the tweezers, 0 = none
    eng::Vec2 grab;            // the medicine's or plaster's place from the finger that holds it

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* mouth = nullptr;        // close-up
    eng::Sprite* mouthDirt = nullptr;
    eng::ParticleSystem* RingHint = nullptr;   // the main ring, blue
    eng::Sprite* stains[5] = {};
    eng::Sprite* spots[5] = {};
    eng::Sprite* lumps[4] = {};
    eng::Sprite* bottle = nullptr;
    eng::Sprite* medicine = nullptr;
    eng::Sprite* medicineOnSore = nullptr;   // what the syringe pushes onto the sore
    eng::Sprite* plasterPiece = nullptr;  // the third set piece: the plaster on the tooth
    eng::Sprite* tongueDirt = nullptr;
    eng::Sprite* mouthWater = nullptr;
    eng::ParticleSystem* ringsA[5] = {};
    eng::ParticleSystem* ringsB[4] = {};
    eng::Sprite* Dimmer = nullptr;
    eng::Sprite* magnifier = nullptr;
    eng::Sprite* magnifierView = nullptr;
    eng::Sprite* germs[7] = {};
    eng::Sprite* holder = nullptr;
    eng::Sprite* thumbs[kTools + 1] = {};   // 1..11
    eng::Sprite* uses[kTools + 1] = {};     // 1..11
    eng::Sprite* brushHead = nullptr;
    eng::Sprite* germInTweezers = nullptr;
    eng::Sprite* HitProbe = nullptr;
    eng::Sprite* plasterInHand = nullptr;
    eng::Sprite* pasteStrip = nullptr;
    eng::Sprite* screenWater = nullptr;
    kit::ToolProgress ToolProgress;
    eng::Sprite* HandHint = nullptr;
    kit::IdleHint idleHint;     // the next move again when the child waits

private:
    void buildTools();
    void openMouth();
    void startPaste();
    void tapSyringe();
    void stopBrushSpin();
    void spray();
    void tweezers();
    void syringeToBottle();
    void rinse();
    void towel();
    void dragMedicine(const eng::Vec2& p);
    void pushMedicine();
    static constexpr float kPushTime = 0.9f;   // the syringe to the sore, its push, and away
    void dragPlaster(const eng::Vec2& p);
    void startGermWobble(eng::Sprite* germ);

};

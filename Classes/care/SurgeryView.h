#pragma once
// Level 10: the doctor's visit. Nine tools in turn: the blood-pressure meter, the stethoscope,
// the tweezers for four thorns, the ointment and the bandages on four wounds (with a wait on the
// clock before they come off), the swelling tool on the head, the injection, the X-ray (three
// bone fragments out, then a new bone, a plate and four screws driven in) and the bandage roll.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class SurgeryView : public eng::Layer {
    PC_SCREEN(SurgeryView)
public:
    static constexpr int kTools = 9;
    static constexpr int kRepairParts = 7;

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    void SetTool(int);
    void SetHand(int n);
    void Complete(const eng::Vec2& p);
    void setBg();
    void ClearTry();
    void XrayDone();
    void Eyerotation(const eng::Vec2& p) { figure.Eyerotation(p); }
    void Stopeyerotion() { figure.Stopeyerotion(); }

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    eng::Vec2 probeOffset(int N) const { return tools.probeOffset(N); }
    // The 40 x 40 box centred on the main ring: where thorns are dropped and the swelling rubbed.
    eng::Rect ringBox() const;
    // The rectangle over the tray where a fragment is let go.
    eng::Rect fragmentDrop() const;
    // Where repair part h goes (its target's position).
    eng::Vec2 repairTarget(int h) const;
    // Where a pulled thorn is let go, over the tray.
    eng::Vec2 thornDrop() const;
    // Where a finger pushes the placed injection.
    eng::Vec2 plungerAt() const;
    // The idle hint's move for the step at hand; false when there is none to show now.
    bool nextMove();

    // ---- state -------------------------------------------------------------------------------
    kit::Tools tools;
    int Tool_No = 1;
    int Thorn_Held = 0;
    bool Bandage_On = false;
    int Xray_Mode = 0;
    int Xray_Item = 0;
    eng::Vec2 startPos;
    bool completeAsked = false;   // the popup's hand-off is asked for once

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* swelling = nullptr;
    eng::Sprite* HitProbe = nullptr;
    eng::Sprite* tray = nullptr;
    eng::Sprite* wounds[4] = {};
    eng::Sprite* thorns[4] = {};
    eng::Sprite* blobs[4] = {};
    eng::Sprite* bandages[4] = {};
    eng::ParticleSystem* RingHint = nullptr;
    eng::ParticleSystem* rings[5] = {};
    eng::Sprite* thumbs[kTools + 1] = {};
    eng::Sprite* uses[kTools + 1] = {};
    eng::Sprite* tweezerArm = nullptr;
    eng::Sprite* heldThorn = nullptr;
    eng::Sprite* xrayScreen = nullptr;
    eng::Sprite* strips[4] = {};
    eng::Label* thumbDisplay = nullptr;
    eng::Label* meterDisplay = nullptr;
    eng::Sprite* powerButton = nullptr;
    eng::Sprite* Dimmer = nullptr;
    eng::Sprite* clock = nullptr;
    eng::Sprite* clockMinute = nullptr;
    eng::Sprite* clockHour = nullptr;
    // The X-ray set.
    eng::Sprite* xrayFrame = nullptr;
    eng::Sprite* bones[6] = {};          // 1..5
    eng::Sprite* plate = nullptr;
    eng::Sprite* slots[4] = {};
    eng::Sprite* driven[4] = {};
    eng::Sprite* repairThumbs[kRepairParts + 1] = {};
    eng::Sprite* repairDrags[kRepairParts + 1] = {};
    kit::ToolProgress ToolProgress;
    eng::Sprite* HandHint = nullptr;
    kit::IdleHint idleHint;

private:
    void buildSet();
    void buildXraySet();
    void buildTools();
    // The tools' own steps, run on each move with the tool in hand.
    void placeMeter();
    void placeStethoscope();
    void tweezers();
    void ointment();
    void bandage();
    void rubSwelling();
    void placeInjection();
    void placeRoll();
    void pressPower();
    void giveInjection();
    void removeBandage(const eng::Vec2& p);
    // The X-ray.
    void startXray();
    void xrayBegan(const eng::Vec2& p);
    void xrayMoved(const eng::Vec2& p);
    void xrayEnded();
    void repairPlaced(int h);
    // The slot nearest p, within reach, that `free` takes; -1 for none.
    int nearestSlot(const eng::Vec2& p, const std::function<bool(int)>& free) const;
    void trayDip();
    void tapHint(const eng::Vec2& at);
    void dragHint(const eng::Vec2& from, const eng::Vec2& to);
    eng::Vec2 inScene(const eng::Node* n) const;
};

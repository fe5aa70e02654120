#pragma once
// Level 8: the puppy is found neglected and nursed back to health, one step after the other:
// litter into the bin, a spray, wipe, cream, towel and bandages, a healing pause, the bandages
// off, the nails in a close-up, the lice and drops in an ear close-up, then the nose, the
// temperature, food and water, and the tail fur.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

class Complete_Screen;

class Dog_Rescue : public eng::Layer, public Refits {
    PC_SCREEN(Dog_Rescue)
public:
    static constexpr int kTools = 11;   // 1 is the spray, 2..11 the tray's tools
    static constexpr int kLitter = 6;
    static constexpr int kSpots = 5;    // fur dirts, cuts, scrapes and bandages of each kind
    enum Popup { kMain = 0, kNails = 1, kEar = 2 };

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    // A new window: the tools still to come slide in to the tray's new place.
    void refit() override;

    void SetTool(int t);
    // 1: litter into the bin; 2: the bandages; 3: the paws; 4: the left ear.
    void SetHand(int step);
    void ToolComplete(const eng::Vec2& point);
    void Spr_Blast(const eng::Vec2& point, bool counted);
    void NailDone();
    void EarDone();
    void Eyerotation(const eng::Vec2& p) { figure.Eyerotation(p); }
    void Stopeyerotion() { figure.Stopeyerotion(); }

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // The tool in hand in the open set: the main tools 1..11, or a close-up's own 1..3.
    int CurTool() const;
    kit::Tools& activeTools();
    // Probe offsets (scene units) of the main tools and the close-ups' tools.
    eng::Vec2 probeOffset(int N) const { return tools.probeOffset(N); }
    eng::Vec2 nailProbe(int k) const { return nailTools.probeOffset(k); }
    eng::Vec2 earProbe(int k) const { return earTools.probeOffset(k); }
    // Scene-layer point of a piece anywhere in the set.
    eng::Vec2 inScene(const eng::Node* piece) const;

    // ---- state -------------------------------------------------------------------------------
    int PopupMode = kMain;
    int LitterNo = 0;
    int Spr_Cnt = 0;
    int HeldLouse = 0;            // louse 1..3 on the tweezers; 0 for none
    int waitingLouse = 0;         // the louse the hand pointed at stands still until the tweezers are let go
    eng::Vec2 touchPoint, dragStart;
    kit::Tools tools;             // the main set's tools 1..11
    kit::Tools nailTools;         // clipper, pusher, file
    kit::Tools earTools;          // tweezers, dropper
    bool bandagesOn = false;      // the healing pause is over: bandages can come off
    bool steppedLeft = false;     // the puppy stepped aside for the tail's scissors

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* nozzle = nullptr;
    eng::Sprite* litter[kLitter] = {};
    eng::Sprite* dustbin = nullptr;
    eng::Sprite* dustbinFront = nullptr;
    eng::Sprite* bowl = nullptr;
    eng::Vec2 bowlHome;                     // where the bowl is put down
    eng::Sprite* food = nullptr;
    eng::Sprite* water = nullptr;
    eng::ParticleSystem* targetRing = nullptr;
    eng::ParticleSystem* litterRing = nullptr;
    eng::Sprite* tray = nullptr;
    eng::Sprite* thumbs[kTools + 1] = {};   // 1 is the spray bottle
    eng::Sprite* uses[kTools + 1] = {};
    eng::Sprite* dimmer = nullptr;
    eng::Sprite* clock = nullptr;
    eng::Sprite* clockHands[2] = {};        // "sug_Clock1.png", "sug_Clock2.png"
    eng::Sprite* HandHint = nullptr;
    kit::ToolProgress ToolProgress;
    kit::IdleHint idleHint;

    // In the figure layer.
    eng::Sprite* tailFur = nullptr;
    eng::Sprite* nose = nullptr;
    eng::Sprite* HitProbe = nullptr;
    eng::Sprite* pawSpot = nullptr;
    eng::Sprite* pawNails[3][3][3] = {};    // [paw][nail][image 1..3]
    eng::Sprite* furDirt[kSpots] = {};
    eng::Sprite* scrapes[kSpots] = {};
    eng::Sprite* cuts[kSpots] = {};
    eng::Sprite* cream[kSpots] = {};
    eng::Sprite* bandages[kSpots] = {};
    eng::ParticleSystem* dirtRings[kSpots] = {};
    eng::ParticleSystem* cutRings[kSpots] = {};

    // The nail close-up.
    eng::Layer* nailLayer = nullptr;
    eng::Sprite* nailPlate = nullptr;
    eng::Sprite* nailMarker = nullptr;
    eng::Sprite* nailBack[3] = {};
    eng::Sprite* nailSkin[3] = {};
    eng::Sprite* nailShape[3] = {};
    eng::Sprite* nailFull[3] = {};
    eng::Sprite* nailThumbs[4] = {};
    eng::Sprite* nailUses[4] = {};
    eng::ParticleSystem* nailRings[3] = {};

    // The ear close-up.
    eng::Layer* earLayer = nullptr;
    eng::Sprite* lice[3] = {};
    eng::Sprite* earPlate = nullptr;
    eng::Sprite* plateLice[3] = {};
    eng::Sprite* earMarker = nullptr;
    eng::ParticleSystem* earRing = nullptr;
    eng::Sprite* earThumbs[3] = {};         // 1 tweezers, 2 ear drops
    eng::Sprite* earUses[3] = {};
    eng::Sprite* heldLouse = nullptr;       // the louse on the tweezers

    // Where the lice start their walk (ear layer).
    static const eng::Vec2 kLiceStart[3];
    // Full nail n of the close-up (nail layer).
    static const eng::Vec2 kNailAt[3];

private:
    void buildSet();
    void buildFigurePieces();
    void buildNailPopup();
    void buildEarPopup();
    void buildTools();
    void buildNailTools();
    void buildEarTools();
    void startLiceWalk();

    void dropLitter();
    void spray();
    void creamOn();
    void bandageOn();
    void startHealing();
    bool removeBandage(const eng::Vec2& p);
    void openNails();
    void openEar();
    void wipeNose();
    void takeTemperature();
    bool nearRing() const;
    bool overBowl() const;
    eng::Vec2 bowlAtMouth() const;
    void placeBowl();
    void pourFood();
    void pourWater();
    void trimTail();

    void clip();
    void pushSkin();
    void fileNails();
    void nailHandOver(int k);
    void tweeze();
    void dropIn();
    void releaseLouse();

    bool idleMove();
    bool earMove();
    eng::Rect plateZone() const;
    bool overPlate() const;
    eng::Vec2 toFigure(const eng::Vec2& p) const { return figure.toFigure(p, const_cast<Dog_Rescue*>(this)); }
    eng::Vec2 W2() const;   // the window centre
};

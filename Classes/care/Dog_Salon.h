#pragma once
// Level 4: groom the puppy with eight tools in turn: brush, comb, shampoo (then rub the foam in),
// shower, dryer, scissors, trimmer and the finishing brush.
#include <vector>

#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class Dog_Salon : public eng::Layer {
    PC_SCREEN(Dog_Salon)
public:
    static constexpr int kTools = 8;
    static constexpr int kFoam = 30;          // CurTool while the foam is rubbed in
    static constexpr int kFoamPieces = 70;
    static constexpr int kWaterDrops = 20;
    // Foam piece tags: never foamed, foamed, rinsed.
    enum FoamMark { kDry = 0, kFoamed = 1, kRinsed = 2 };

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    void SetTool(int N);
    // 1: the rub sweep over the dirt; 2: a rub where the fur is still dry of foam; N + 10: a drag
    // from tool N's thumbnail to its first piece of work; 0: stop.
    void SetHand(int step);
    void ToolComplete(const eng::Vec2& point);
    void Eyerotation(const eng::Vec2& p) { figure.Eyerotation(p); }
    void Stopeyerotion() { figure.Stopeyerotion(); }

    eng::Vec2 probeOffset(int N) const { return tools.probeOffset(N); }
    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // The first foam piece (in scan order) not rubbed in yet; null when none.
    const eng::Sprite* firstDryFoam() const;
    // Figure-layer positions of the foam pieces and the water drops (fixed lists).
    static std::vector<eng::Vec2> foamPoints();
    static std::vector<eng::Vec2> dropPoints();

    // ---- state -------------------------------------------------------------------------------
    kit::Tools tools;
    int offered = 0;            // the tool in the tray now; earlier tools are finished
    bool foamArmed = false;     // the shampoo is on: the next touch rubs the foam in
    int foamCount = 0;          // foam pieces counted by the foam phase, the shower or the dryer

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* trimHairs[5] = {};
    eng::Sprite* longHairs[4] = {};
    eng::Sprite* combedHairs[5] = {};
    eng::Sprite* dirt[5] = {};
    eng::Sprite* shampooDirt[5] = {};
    eng::Sprite* burrs[5] = {};
    eng::Sprite* shampooDrops[2] = {};
    std::vector<eng::Sprite*> waterDrops;
    std::vector<eng::Sprite*> foam;
    eng::Sprite* HitProbe = nullptr;
    eng::Sprite* holder = nullptr;
    eng::Sprite* thumbs[kTools + 1] = {};
    eng::Sprite* uses[kTools + 1] = {};
    eng::Sprite* shampooHand = nullptr;
    eng::ParticleSystem* brushSparkle = nullptr;
    eng::ParticleSystem* rings[5] = {};
    kit::ToolProgress ToolProgress;
    eng::Sprite* HandHint = nullptr;
    kit::IdleHint idleHint;     // the next move again when the child waits

private:
    void buildTools();
    void pour();
    void rubFoam();
    void shower();
    void dry();
    void snip(int i);
    void endFoam();
    eng::Vec2 inScene(const eng::Node* figurePiece) const;
    eng::Rect sceneBox(const eng::Node* figurePiece) const;
};

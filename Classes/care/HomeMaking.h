#pragma once
// Level 9: the puppy's garden home. Ten dust piles into the bin; a broom, a dustpan and a mop;
// then 22 furnishings put back on their outlines, the plant watered, the bowl filled and
// carried to the puppy twice.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class HomeMaking : public eng::Layer {
    PC_SCREEN(HomeMaking)
public:
    static constexpr int kPiles = 10, kLeaves = 10, kStains = 3;
    static constexpr int kItems = 25, kFurnishings = 22;
    static constexpr int kWateringCan = 23, kFoodBag = 24, kWaterBottle = 25;
    static constexpr int kBowlItem = 22, kPlantItem = 21;
    // What the finger holds in the last stage while it carries the bowl.
    static constexpr int kBowlFood = 26, kBowlWater = 27;
    enum Cleaner { kBroom = 1, kDustpan = 2, kMop = 3 };
    // The dustpan's tag: empty, carrying the leaves, emptied into the bin.
    enum PanMark { kPanEmpty = 0, kPanFull = 1, kPanEmptied = 2 };
    // The bowl's tag: what was last poured into it.
    enum BowlMark { kBowlBare = 0, kWithFood = 1, kWithWater = 2 };

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // 1: from the first dust pile to the bin; 2: from the bowl to the puppy; 23..25: from the
    // thumbnail of that item to the target ring.
    void SetHand(int n);
    void SetThumb(int n);
    void SetDogOrder();
    void ToolComplete(const eng::Vec2& point);
    void Complete();

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // What the finger holds, numbered as in its stage (pile 1..10, tool 1..3, item 1..25, 26 and
    // 27 for the bowl), 0 for nothing; the stage's own counter.
    int MoveNo() const;
    int DoneCount() const;
    // Where the hit probe sits from the finger while cleaning tool n is held.
    eng::Vec2 probeOffset(int n) const { return tools.probeOffset(n); }

    // ---- state -------------------------------------------------------------------------------
    int Stage = 1;
    kit::Tools dust;    // stage 1: the ten piles, each its own thumbnail
    kit::Tools tools;   // stage 2: broom, dustpan, mop
    kit::Tools items;   // stage 3: the 25 items; its DoneCount is the next item to place
    eng::Vec2 bowlHome;
    eng::Vec2 bowlGrab;   // from the finger to the bowl, kept while it is carried

    // ---- the set -----------------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* stains[kStains] = {};
    eng::ParticleSystem* stainRings[kStains] = {};
    eng::Sprite* leaves[kLeaves] = {};
    eng::Sprite* piles[kPiles] = {};
    eng::Sprite* broom = nullptr;
    eng::Sprite* dustpan = nullptr;
    eng::Sprite* panLeaves[kLeaves] = {};
    eng::Sprite* mop = nullptr;
    eng::Sprite* HitProbe = nullptr;
    eng::Sprite* dustbin = nullptr;
    eng::Sprite* dustbinFront = nullptr;
    eng::ParticleSystem* RingHint = nullptr;   // the target ring
    eng::Sprite* tray = nullptr;
    eng::Sprite* outlines[kItems + 1] = {};    // 1..22; the actions have none
    eng::Sprite* copies[kItems + 1] = {};
    eng::Sprite* thumbs[kItems + 1] = {};
    eng::Sprite* food = nullptr;
    eng::Sprite* water = nullptr;
    eng::Sprite* bowlFront = nullptr;
    eng::ParticleSystem* waterSpray = nullptr;
    eng::Sprite* HandHint = nullptr;
    eng::Sprite* waterStream = nullptr;
    kit::ToolProgress ToolProgress;
    kit::IdleHint idleHint;   // the next move again when the child waits

    // Where the pieces go: the bin's ring for the dust, the heap's ring and the bin's ring for
    // the dustpan.
    eng::Vec2 dustRing() const;
    eng::Vec2 heapAt() const;   // where the broom sweeps the leaves
    eng::Vec2 heapRing() const;
    eng::Vec2 panBinRing() const;
    // The point lies over the bin as the child sees it, while it stands in the garden.
    bool overBin(const eng::Vec2& p) const;
    // A mark that changes whenever work is done, at every stage.
    uint64_t progressMark() const;
    // The idle hint's move for the step at hand.
    bool nextMove();

    eng::Sprite* bowl() const { return outlines[kBowlItem]; }

private:
    void buildDust();
    void buildTools();
    void buildItems();
    void throwPile(int i);
    void startStage2();
    void sweep();
    void scoop();
    void empty();
    void place(int n);
    void pour(int n);
    bool pickBowl(const eng::Vec2& p);
    void carryBowl(const eng::Vec2& p);
    void pulse(eng::Node* n, float wait);
    void blink(eng::Sprite* outline);
    float barOutX() const;
    bool onPicture(const eng::Node* n) const;
    void clearOfBar();
};

#pragma once
// Level 6: the kitchen. Five foods dragged to the puppy's mouth; then three dishes made in the
// kitchen and fed to it: a sandwich built layer by layer, a soup cooked on the stove, baked eggs
// mixed, baked in the oven and fanned cool.
#include "core/CareKit.h"
#include "core/DogFigure.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class Dog_Eat : public eng::Layer {
    PC_SCREEN(Dog_Eat)
public:
    // What the touches go to: the puppy's set, or the kitchen for one of the three dishes.
    enum Mode { kFeeding = 0, kSandwich = 1, kSoup = 2, kEggs = 3 };
    // Feeding items, numbered as CurTool numbers them.
    enum FeedItem { kFoods = 5, kSandwichItem = 6, kSoupItem = 7, kEggItem = 8 };
    // Soup tools: the pan, the jug, four ingredients (3..6), salt, pepper, the spoon.
    enum SoupTool { kPan = 1, kJug = 2, kSalt = 7, kPepper = 8, kSpoon = 9 };
    // Egg tools.
    enum EggTool { kEgg = 1, kEggJug = 2, kEggSalt = 3, kEggSpoon = 4 };

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    void SetFood(int n);
    void SetHand(int n);
    void ToolComplete(const eng::Vec2& p);
    void EatDone();
    void NextFood();
    void Eyerotation(const eng::Vec2& p) { figure.Eyerotation(p); }
    void Stopeyerotion() { figure.Stopeyerotion(); }

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // The item in the finger in the current mode; 0 for none.
    int CurTool() const { return table().st.CurTool; }
    // The drop box of the ring: origin at the ring, `side` square.
    eng::Rect ringBox(float side) const;

    // ---- state -------------------------------------------------------------------------------
    int Dish_No = 1;
    int FoodNo = 0;
    int Make_Mode = kFeeding;
    int Thumb_Cnt = 1;
    unsigned stoveLoop = 0;
    unsigned LoopSound = 0;
    kit::Tools feed, layers, soup, eggs;   // one table a mode
    // The move the idle hint shows again: a drag from `from` to `to`, or a tap at `to`
    // (fingertip points, scene space).
    struct Ask {
        bool valid = false, tap = false;
        eng::Vec2 from, to;
    } ask;

    // ---- the puppy's set ---------------------------------------------------------------------
    DogFigure figure;
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* plates[kFoods] = {};
    eng::Sprite* sandwichDish = nullptr;   // "Send_Dish.png": tapped to start the kitchen
    eng::Sprite* soupBowl = nullptr;
    eng::Sprite* eggBowl = nullptr;
    eng::Sprite* food5Back = nullptr;
    eng::Sprite* foods[kFoods] = {};
    eng::Sprite* foodCopies[kFoods] = {};
    eng::Sprite* soupBowlFront = nullptr;
    eng::Sprite* soupInFront = nullptr;
    eng::Sprite* eggBowlFront = nullptr;
    eng::Sprite* eggInFront = nullptr;
    eng::Sprite* sandwich = nullptr;       // the finished one, fed to the puppy
    eng::Sprite* food5Front = nullptr;
    eng::Sprite* mouthMark = nullptr;
    eng::Layer* kitchen = nullptr;         // the full-window overlay
    eng::Sprite* kitchenBg = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* HandHint = nullptr;
    eng::Sprite* HitProbe = nullptr;
    kit::IdleHint idleHint;

    // ---- the sandwich ------------------------------------------------------------------------
    eng::Sprite* baseDish = nullptr;
    eng::Sprite* tray = nullptr;
    eng::Sprite* silhouettes[7] = {};      // 1..6
    eng::Sprite* layerThumbs[7] = {};
    eng::Sprite* layerDrags[7] = {};

    // ---- the soup ----------------------------------------------------------------------------
    eng::Sprite* stove = nullptr;
    eng::Sprite* flame = nullptr;
    eng::Sprite* stoveSwitch = nullptr;
    eng::Sprite* pan = nullptr;
    eng::Sprite* pourJug = nullptr;
    eng::Sprite* waterStream = nullptr;
    eng::Sprite* panItems[8] = {};         // 1..7
    eng::Sprite* soupSurface = nullptr;
    eng::Sprite* stirSpoon = nullptr;
    eng::Sprite* panFront = nullptr;
    eng::Sprite* jugThumb = nullptr;
    eng::Sprite* jugShadow = nullptr;
    eng::Sprite* soupDish = nullptr;
    eng::Sprite* ingThumbs[10] = {};       // by CurTool: 3..6 ingredients, 7 salt, 8 pepper, 9 spoon
    eng::Sprite* ingDrags[10] = {};
    eng::Sprite* cookBowl = nullptr;       // the bowl the soup is poured into
    eng::Sprite* cookBowlSoup = nullptr;
    eng::Sprite* pourStream = nullptr;

    // ---- the baked eggs ----------------------------------------------------------------------
    eng::Sprite* oven = nullptr;
    eng::Sprite* openDoor = nullptr;
    eng::Sprite* closedDoor = nullptr;
    eng::Sprite* ovenButton = nullptr;
    eng::ProgressTimer* heatMeter = nullptr;
    eng::Sprite* fan = nullptr;
    eng::Sprite* fanWing = nullptr;
    eng::Sprite* fanSpot = nullptr;
    eng::Sprite* mixBowl = nullptr;
    eng::Sprite* mixBowlFront = nullptr;
    eng::Sprite* bowlWater = nullptr;
    eng::Sprite* crackedEgg = nullptr;
    eng::Sprite* bowlSalt = nullptr;
    eng::Sprite* mixedEgg = nullptr;
    eng::Sprite* mixSpoon = nullptr;
    eng::Sprite* eggStream = nullptr;
    eng::Sprite* eggPlate = nullptr;
    eng::Sprite* eggThumb = nullptr;
    eng::Sprite* eggShadow = nullptr;
    eng::Sprite* eggDrag = nullptr;
    eng::Sprite* eggJug = nullptr;
    eng::Sprite* eggSalt = nullptr;
    eng::Sprite* eggSpoon = nullptr;
    eng::ParticleSystem* smoke = nullptr;
    eng::ParticleSystem* RingHint = nullptr;

    const kit::Tools& table() const;
    kit::Tools& table();
    // Where a piece stands in the scene's space (it may be a child of the figure or the stove).
    eng::Vec2 inScene(const eng::Node* n) const;
    eng::Rect boxInScene(const eng::Node* n) const;
    // The held thing's working end (the probe) is over a target's picture.
    bool workOver(const eng::Node* target) const;

private:
    void buildSet();
    void buildSandwich();
    void buildSoup();
    void buildEggs();
    void buildTables();
    void setMode(int m);
    void stopHand(bool stepDone = false);
    void dragHint(const eng::Vec2& from, const eng::Vec2& to);
    void tapHint(const eng::Vec2& at, float wait = 0);
    void feedHint(const eng::Vec2& from, float wait = 0);
    void chew(int loops);
    void flickTongue();
    void showNext(float wait);
    void eatFood(int k);
    void eatSandwich();
    void feedSoup();
    void feedEggs();
    void placeLayer(int k);
    void soupDrop(int n);
    void panOnStove();
    void pourSoup();
    void pourWater();
    void eggDrop(int n);
    bool tapSwitch(const eng::Vec2& p);
    bool tapOven(const eng::Vec2& p);
    bool nextMove();
};

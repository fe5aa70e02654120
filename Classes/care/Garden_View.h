#pragma once
// Level 7: put the puppy's garden right in five steps: mow the lawn, blow the cut grass and the
// leaves away, mend the fence in a close-up (broken boards off, new boards on, nails in, hammer),
// rebuild the fountain from its parts, and turn the pipes right in a close-up to open the valve.
#include "core/CareKit.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class Garden_View : public eng::Layer {
    PC_SCREEN(Garden_View)
public:
    // Tools of the table, numbered as CurTool.
    enum ToolNo { kMower = 1, kBlower, kBoard, kNail, kHammer, kPart, kTools = kPart };
    static constexpr int kTufts = 50, kLeaves = 11, kPipes = 18;
    // Marks carried by sprites.
    static constexpr int kArmedHotspot = 254, kNailSet = 5, kHammered = 10, kFitted = 5;

    bool init() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    void SetHand(int n);
    void SetComplete(const eng::Vec2& point);
    void Chech(int k);
    void RepairDone();

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);

    // Where tuft n (1..50) stands, for the current fit margins.
    static eng::Vec2 tuftPlace(int n);
    // Whether pipe piece k (2..10) stands right at a rotation.
    static bool pipeRight(int k, float rotation);
    // The rotation a tap turns a piece to: +90, or 90 when that would pass 360.
    static float nextTurn(float rotation);
    // Where the pipe pieces stand: inside the canvas, so every one drawn is one that is meant.
    static eng::Vec2 pipePlace(int k);
    eng::Vec2 probeOffset(int N) const { return tools.probeOffset(N); }
    // A mark that changes whenever work is done: tools, boards, parts, pipes turned.
    uint64_t progressMark() const;

    // ---- state -------------------------------------------------------------------------------
    kit::Tools tools;
    int RepairMode = 0;         // 0 garden, 1 fence close-up, 2 pipe close-up, 3 fountain starting
    int FountainCnt = 1;        // the fountain part offered next
    int PipesDone = 0;          // pieces turned right; 10 once the valve is offered
    int target = 0;             // the board or nail slot that blinks as the drop target (1..4)
    bool facing = false;        // the blower faces the other way
    unsigned fountainSound = 0; // the fountain's own loop: no touch end stops it

    // ---- the garden --------------------------------------------------------------------------
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* brokenFence = nullptr;
    eng::Sprite* fenceGrass = nullptr;
    eng::Sprite* leaves[kLeaves] = {};
    eng::Sprite* tufts[kTufts] = {};
    eng::Sprite* cutGrass[kLeaves] = {};
    eng::Sprite* blower = nullptr;
    eng::Sprite* fenceHotspot = nullptr;
    eng::Sprite* HitProbe = nullptr;
    eng::Sprite* mower = nullptr;
    eng::Sprite* fountainWater = nullptr;
    eng::Sprite* fountainTray = nullptr;
    eng::Sprite* fountainParts[4] = {};
    eng::Sprite* fountainThumbs[4] = {};
    eng::Sprite* partsInHand[4] = {};
    kit::ToolProgress ToolProgress;
    eng::Sprite* HandHint = nullptr;
    kit::IdleHint idleHint;

    // ---- the fence close-up ------------------------------------------------------------------
    eng::Layer* fenceLayer = nullptr;
    eng::Sprite* newBoards[2] = {};
    eng::Sprite* brokenBoards[4] = {};
    eng::Sprite* boardTray = nullptr;
    eng::Sprite* boardThumbs[2] = {};
    eng::Node* nailSlots[4] = {};
    eng::Sprite* standingNails[4] = {};
    eng::Sprite* drivenNails[4] = {};
    eng::Sprite* trayNails[4] = {};
    eng::Sprite* hammer = nullptr;
    eng::Sprite* boardInHand = nullptr;
    eng::Sprite* fenceProbe = nullptr;
    eng::Sprite* nailInHand = nullptr;

    // ---- the pipe close-up -------------------------------------------------------------------
    eng::Layer* pipeLayer = nullptr;
    eng::Sprite* pipes[kPipes] = {};
    eng::Sprite* pipeWater = nullptr;
    eng::Sprite* valve = nullptr;

private:
    void buildGarden();
    void buildFence();
    void buildPipes();
    void buildTools();
    void mow();
    void mowingDone();
    void flipBlower();
    void blow();
    void blowingDone();
    void tapBrokenBoard(const eng::Vec2& p);
    void fitBoard();
    void setNail();
    void hammerNail();
    void strike(int slot);
    void placePart();
    void turnPipe(const eng::Vec2& p);
    void openValve(const eng::Vec2& p);
    eng::Vec2 hammerHome() const;
    // Where the fountain's tray waits out of sight, and where it stands in.
    float trayOut() const;
    static float trayIn();
    static float trayY();
    // The idle hint's move for the step in hand.
    bool nextMove();
    bool mowMove();
    bool blowMove();
    // A fingertip point kept inside the window, where a child's finger can go.
    static eng::Vec2 inWindow(const eng::Vec2& p);
    void pathHint(const eng::Vec2& from, std::vector<eng::FiniteTimeAction*> moves);
    void tapHint(const eng::Vec2& at);
    int firstFreeSlot() const;
    int loosePipe() const;
    int lastTurned = 10;         // the pipe piece turned last (the hand starts round them at 2)
};

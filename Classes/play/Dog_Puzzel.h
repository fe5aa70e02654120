#pragma once
// Level 11: a 3 x 3 slide puzzle of the dream object's picture. Eight numbered tiles and a blank
// are dealt in a shuffled order; the child drags a tile next to the blank into it until every
// tile is home, then the picture grows onto the board and the popup opens.
#include <array>

#include "core/CareKit.h"
#include "core/ScreenFrame.h"

class Complete_Screen;

class Dog_Puzzel : public eng::Layer {
    PC_SCREEN(Dog_Puzzel)
public:
    static constexpr int TileCount = 9;
    static constexpr int kBlank = 9;              // tile 9 is the blank
    static constexpr float kSnap = 42;            // closer to the blank than this: the move counts
    static constexpr float kReturnSound = 30;     // a tile let go further than this from home grumbles
    static constexpr float kTapSlop = 20;         // a finger that moved less than this tapped
    static constexpr float kTapSlide = 0.12f;     // a tapped tile's slide into the gap, seconds
    // Move flags in the slot markers' opacity: the slot's tile may slide that way into the blank.
    static constexpr int kFixed = 255, kSlidesLeft = 254, kSlidesRight = 253, kSlidesUp = 252,
                         kSlidesDown = 251;
    enum Dir { kNone = 0, kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };

    bool init() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    // Finds the blank's slot and writes the move flags of its neighbours.
    void SetBlank_Index();
    // Counts the tiles in their home slots; on 9 of 9 plays the win.
    void CheckComplet();
    // Opens the completion popup.
    void GoBack();

    void touchBegan(const eng::Vec2& p);
    void touchMoved(const eng::Vec2& p);
    void touchEnded(const eng::Vec2& p);
    void touchCancelled(const eng::Vec2& p);

    // A deal from the game's random source: deal[j] is the slot tile j starts in (index 0
    // unused). The blank is always in slot 9, and the order is even and not the solved one,
    // so it can be solved by sliding and there is something to solve.
    static std::array<int, TileCount + 1> Deal();
    // The slot tile j lies on now (exactly on its centre), 0 while it is off every slot.
    int slotOf(int tile) const;
    // The slot whose tile slides into the blank on the shortest way home; 0 while a tile is
    // held, once solved, or when the board cannot be solved.
    int NextMove() const;
    // The idle hint: the hand drags the next move's tile into the blank, once.
    bool ShowNextMove();

    // ---- state -------------------------------------------------------------------------------
    int BlankIndex = kBlank;    // slot that holds the blank
    int TouchTile = 0;          // tile being dragged, 0 for none
    int SlideDir = kNone;       // the way the dragged tile may slide
    eng::Vec2 slideStart;       // centre of the slot the dragged tile started from
    eng::Vec2 touchDownAt;      // where the finger came down on it
    bool sliding = false;       // a tapped tile is on its way into the gap
    // Slot centres 1..9, taken once when the board is built. Every tile is placed on one of
    // these by a plain set, so "on its slot" is an exact comparison.
    std::array<eng::Vec2, TileCount + 1> home{};
    std::array<int, TileCount + 1> dealt{};   // the deal the tiles were placed by
    bool solved = false;        // once the picture is whole, touches do nothing
    kit::IdleHint idleHint;     // a child who waits is shown the next move

    // ---- the set -----------------------------------------------------------------------------
    Complete_Screen* completeScreen = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* board = nullptr;
    eng::Sprite* guide = nullptr;
    std::array<eng::Sprite*, TileCount + 1> markers{};   // 1..9, hidden
    std::array<eng::Sprite*, TileCount + 1> tiles{};     // 1..9, tile 9 hidden
    eng::Sprite* HandHint = nullptr;

private:
    // The tile lying exactly on a slot's centre, 0 for none.
    int tileOn(int slot) const;
    // The dragged tile goes back to where it started.
    void dropBack();
    // The held tile takes the gap's slot and the gap its own.
    void completeMove();
};

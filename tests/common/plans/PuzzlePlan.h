#pragma once
// The slide puzzle solved by a child: a breadth-first search finds the shortest way home from a
// deal, and each move is a drag of the tile next to the blank into it, as a finger does it (not
// quite on the tile's centre, a little past the blank). Slots are numbered 1..9 row by row from
// the top left; a deal gives the slot each tile starts in, tile 9 being the blank.
#include <array>
#include <unordered_map>
#include <vector>

#include "../ActivityPlan.h"

namespace act {

using PuzzleDeal = std::array<int, 10>;   // deal[tile] = slot; index 0 unused

// Slot centres in the layer's units: slot 1 at (116, 640), tiles 204 x 202.
inline Vec2 puzzleSlot(int slot) {
    const int col = (slot - 1) % 3, row = (slot - 1) / 3;
    return {116.0f + 204.0f * col, 640.0f - 202.0f * row};
}

// The slots whose tile slides into the blank, in order, to bring every tile home; empty when
// the deal is solved or cannot be solved.
inline std::vector<int> solvePuzzle(const PuzzleDeal& deal) {
    // A board as nine digits: the tile in slots 1..9.
    auto encode = [](const std::array<int, 10>& tileIn) {
        int code = 0;
        for (int s = 1; s <= 9; ++s) code = code * 10 + tileIn[s];
        return code;
    };
    auto decode = [](int code) {
        std::array<int, 10> tileIn{};
        for (int s = 9; s >= 1; --s) tileIn[s] = code % 10, code /= 10;
        return tileIn;
    };
    std::array<int, 10> start{};
    for (int t = 1; t <= 9; ++t) start[deal[t]] = t;
    const int goal = 123456789, first = encode(start);
    // For each board reached: the board before it and the slot that moved.
    std::unordered_map<int, std::pair<int, int>> from{{first, {0, 0}}};
    std::vector<int> frontier{first};
    for (size_t i = 0; i < frontier.size() && !from.count(goal); ++i) {
        const std::array<int, 10> b = decode(frontier[i]);
        int blank = 1;
        while (b[blank] != 9) ++blank;
        const int col = (blank - 1) % 3;
        for (int s : {blank - 3, blank + 3, col > 0 ? blank - 1 : 0, col < 2 ? blank + 1 : 0}) {
            if (s < 1 || s > 9) continue;
            std::array<int, 10> n = b;
            std::swap(n[s], n[blank]);
            const int code = encode(n);
            if (from.emplace(code, std::pair{frontier[i], s}).second) frontier.push_back(code);
        }
    }
    std::vector<int> moves;
    if (!from.count(goal)) return moves;
    for (int code = goal; code != first; code = from[code].first) moves.insert(moves.begin(), from[code].second);
    return moves;
}

// One move: the finger goes down on the tile in `slot` a little off its centre and drags it
// across into the blank's slot, a little past it, then lets go.
inline void puzzleDrag(ActivityPlan& p, int slot, int blank, float seconds = 0.3f) {
    const Vec2 a = puzzleSlot(slot), b = puzzleSlot(blank);
    const Vec2 dir{b.x > a.x ? 1.f : b.x < a.x ? -1.f : 0.f, b.y > a.y ? 1.f : b.y < a.y ? -1.f : 0.f};
    const Vec2 aside{dir.y * 20.f, dir.x * 20.f};   // across the way it slides
    p.down(a + aside);
    p.slide(b + aside + dir * 15.f, seconds);
    p.up();
    p.wait(0.15f);
}

// The whole level from a deal: the moves of the shortest solution, the win, the popup.
inline ActivityPlan puzzlePlaythrough(const PuzzleDeal& deal) {
    ActivityPlan p;
    p.mark("start");
    p.wait(1.0f);
    p.shot("puzzle_deal");
    std::array<int, 10> tileIn{};
    for (int t = 1; t <= 9; ++t) tileIn[deal[t]] = t;
    int blank = deal[9];
    const std::vector<int> moves = solvePuzzle(deal);
    for (size_t i = 0; i < moves.size(); ++i) {
        if (i + 1 == moves.size()) p.mark("last move");
        puzzleDrag(p, moves[i], blank);
        std::swap(tileIn[moves[i]], tileIn[blank]);
        blank = moves[i];
        if (i + 1 == moves.size() / 2) p.shot("puzzle_half");
    }
    p.mark("solved");
    p.wait(0.3f);
    p.shot("puzzle_solved");
    p.wait(1.2f);
    p.mark("done");
    p.shot("puzzle_end");
    return p;
}

// The deal the checked-in script's command gives (seed 7, dream object 4, started on the
// puzzle); a test holds it to what the game deals.
inline constexpr PuzzleDeal kScriptDeal = {0, 3, 8, 4, 2, 1, 7, 6, 5, 9};
inline ActivityPlan puzzleScriptPlaythrough() { return puzzlePlaythrough(kScriptDeal); }

}  // namespace act

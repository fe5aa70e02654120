#include "play/Dog_Puzzel.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(Dog_Puzzel);

namespace {

// Slot 1 is the top-left one; slots go row by row.
const Vec2 kFirstSlot(116, 640);

// The neighbours of each blank slot that may slide into it, as (slot, flag) pairs.
struct Neighbours {
    int right, left, below, above;   // 0: none
};
constexpr Neighbours kNeighbours[10] = {
    {0, 0, 0, 0},
    {2, 0, 4, 0}, {3, 1, 5, 0}, {0, 2, 6, 0},
    {5, 0, 7, 1}, {6, 4, 8, 2}, {0, 5, 9, 3},
    {8, 0, 0, 4}, {9, 7, 0, 5}, {0, 8, 0, 6},
};

// Forward Fisher-Yates over the first eight entries; the ninth (the blank's) stays.
void shuffleEight(std::array<int, 10>& d) {
    for (int i = 1; i < 8; ++i) {
        const int j = i + (int)(random32() % (uint32_t)(9 - i));
        std::swap(d[i], d[j]);
    }
}

int inversions(const std::array<int, 10>& d) {
    int n = 0;
    for (int i = 1; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j) n += d[i] > d[j];
    return n;
}

bool isSolved(const std::array<int, 10>& d) {
    for (int i = 1; i <= 9; ++i)
        if (d[i] != i) return false;
    return true;
}

// ---- the shortest way home, for the hint -----------------------------------------------------
// A board is the tile in each slot 1..9 (index 0 unused).
using Board = std::array<int, 10>;

// The board's place among the 9! orders.
int rankOf(const Board& b) {
    static constexpr int kFact[9] = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    int r = 0;
    for (int i = 1; i <= 9; ++i) {
        int smaller = 0;
        for (int j = i + 1; j <= 9; ++j) smaller += b[j] < b[i];
        r += smaller * kFact[i - 1];
    }
    return r;
}

int blankSlot(const Board& b) {
    for (int s = 1; s <= 9; ++s)
        if (b[s] == 9) return s;
    return 0;
}

// The slots next to a slot (0 for none).
std::array<int, 4> besides(int s) {
    const int col = (s - 1) % 3;
    return {s > 3 ? s - 3 : 0, s < 7 ? s + 3 : 0, col > 0 ? s - 1 : 0, col < 2 ? s + 1 : 0};
}

// Moves from every board to the solved one (255 for the half that cannot be slid home), by one
// search back from it. The search is spread over the frames after a puzzle is built, a slice a
// frame, so that no frame pays for all of it; the table is long done when the first idle hint
// comes, and a hint asked for sooner finishes it then.
class MovesHome {
public:
    static constexpr size_t kBoards = 362880, kReachable = 181440;
    // Searches on from up to `boards` more boards; true once the table is whole.
    bool advance(size_t boards) {
        if (dist_.empty()) {
            dist_.assign(kBoards, 255);
            queue_.reserve(kReachable);
            const Board home{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            queue_.push_back(pack(home));
            dist_[(size_t)rankOf(home)] = 0;
        }
        for (; boards > 0 && head_ < queue_.size(); --boards) {
            const Board b = unpack(queue_[head_++]);
            const int blank = blankSlot(b);
            const uint8_t next = (uint8_t)(dist_[(size_t)rankOf(b)] + 1);
            for (int s : besides(blank)) {
                if (s == 0) continue;
                Board n = b;
                std::swap(n[s], n[blank]);
                uint8_t& m = dist_[(size_t)rankOf(n)];
                if (m != 255) continue;
                m = next;
                queue_.push_back(pack(n));
            }
        }
        if (head_ < queue_.size()) return false;
        std::vector<uint64_t>().swap(queue_);   // the search's queue is not needed again
        return true;
    }
    bool done() const { return !dist_.empty() && queue_.empty(); }
    const std::vector<uint8_t>& table() {
        advance(kBoards);
        return dist_;
    }

private:
    // A board in 36 bits, four a slot: a fifth of its array's size in the search's queue.
    static uint64_t pack(const Board& b) {
        uint64_t v = 0;
        for (int s = 9; s >= 1; --s) v = v << 4 | (uint64_t)b[s];
        return v;
    }
    static Board unpack(uint64_t v) {
        Board b{};
        for (int s = 1; s <= 9; ++s, v >>= 4) b[s] = (int)(v & 15);
        return b;
    }
    std::vector<uint8_t> dist_;
    std::vector<uint64_t> queue_;
    size_t head_ = 0;
};

MovesHome& movesHome() {
    static MovesHome m;
    return m;
}

// About half a millisecond of search a frame: the table is whole within a second.
constexpr size_t kBoardsPerFrame = 4096;

// The dream object's pictures exist for 1..5; anything else shows the first.
int pictureNumber() {
    if (DreamObj >= 1 && DreamObj <= 5) return DreamObj;
    log("No puzzle picture for dream object %d; showing 1", DreamObj);
    return 1;
}

}  // namespace

std::array<int, Dog_Puzzel::TileCount + 1> Dog_Puzzel::Deal() {
    std::array<int, 10> d{};
    do {
        for (int i = 1; i <= 9; ++i) d[i] = i;
        // Two to four shuffles: after the k-th, go on while k < (r mod 3) + 2.
        for (int k = 1;; ++k) {
            shuffleEight(d);
            if (k >= (int)(random32() % 3) + 2) break;
        }
        // With the blank in its home slot only an even order can be slid home: an odd one is
        // made even by swapping the first two tiles.
        if (inversions(d) % 2 != 0) std::swap(d[1], d[2]);
    } while (isSolved(d));   // a solved board is no puzzle: deal again
    return d;
}

bool Dog_Puzzel::init() {
    if (!Layer::init()) return false;
    playVoiceLine();

    const float W = winW(), H = winH();
    const int pic = pictureNumber();

    background = addSprite(this, "Puzzle_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;
    board = addSprite(this, "Puzzle_Box.png", {W / 2, H / 2 - 130});
    guide = addSprite(this, fmt("Puzzle_Full_%d.png", pic), {W / 2, H / 2 + 300}, 2);
    guide->setScale(0.3f);

    for (int s = 1; s <= TileCount; ++s) {
        markers[s] = addSprite(this, fmt("Puzzel%d_Box%d.png", pic, s), {0, 0}, 5, false);
        markers[s]->setTag(s);
    }
    // The slot centres: one tile width apart in a row, one tile height between rows.
    const Size cell = markers[1]->getContentSize();
    for (int s = 1; s <= TileCount; ++s) {
        const int col = (s - 1) % 3, row = (s - 1) / 3;
        home[s] = {kFirstSlot.x + col * cell.width, kFirstSlot.y - row * cell.height};
        markers[s]->setPosition(home[s]);
    }
    for (int j = 1; j <= TileCount; ++j) {
        tiles[j] = addSprite(this, fmt("Puzzel%d_Box%d.png", pic, j), {0, 0}, 0);
        tiles[j]->setTag(j);
        const Size ts = tiles[j]->getContentSize();
        if (Label* number = Label::createWithTTF(fmt("%d", j), "Courier Prime Sans Bold.ttf", 27)) {
            number->setPosition(30, ts.height - 30);
            tiles[j]->addChild(number);
        }
    }

    HandHint = addSprite(this, "Inidication_hand.png", {-500, -500}, 15, false);
    idleHint.attach(this, HandHint, [this] { return ShowNextMove(); });
    if (!movesHome().done())
        schedule([this](float) {
            if (movesHome().advance(kBoardsPerFrame)) unschedule("MovesHome");
        }, "MovesHome");

    dealt = Deal();
    tiles[kBlank]->setVisible(false);
    for (int j = 1; j <= TileCount; ++j) tiles[j]->setPosition(home[dealt[j]]);
    SetBlank_Index();

    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

int Dog_Puzzel::tileOn(int slot) const {
    for (int j = 1; j <= TileCount; ++j)
        if (tiles[j]->getPosition() == home[slot]) return j;
    return 0;
}

int Dog_Puzzel::slotOf(int tile) const {
    for (int s = 1; s <= TileCount; ++s)
        if (tiles[tile]->getPosition() == home[s]) return s;
    return 0;
}

int Dog_Puzzel::NextMove() const {
    if (solved || TouchTile != 0) return 0;
    Board b{};
    for (int s = 1; s <= TileCount; ++s) b[s] = tileOn(s);
    const int blank = blankSlot(b);
    const std::vector<uint8_t>& dist = movesHome().table();
    const uint8_t now = dist[(size_t)rankOf(b)];
    if (blank == 0 || now == 255 || now == 0) return 0;
    for (int s : besides(blank)) {
        if (s == 0) continue;
        Board n = b;
        std::swap(n[s], n[blank]);
        if (dist[(size_t)rankOf(n)] + 1 == now) return s;
    }
    return 0;
}

bool Dog_Puzzel::ShowNextMove() {
    const int s = NextMove();
    if (s == 0) return false;
    kit::hand::showOnce(HandHint, home[s], home[BlankIndex], false);
    return true;
}

void Dog_Puzzel::SetBlank_Index() {
    for (int s = 1; s <= TileCount; ++s) markers[s]->setOpacity(kFixed);
    const int b = slotOf(kBlank);
    if (b == 0) return;   // never while no tile is held: the blank only ever lands on a slot
    BlankIndex = b;
    const Neighbours& n = kNeighbours[b];
    if (n.right) markers[n.right]->setOpacity(kSlidesLeft);
    if (n.left) markers[n.left]->setOpacity(kSlidesRight);
    if (n.below) markers[n.below]->setOpacity(kSlidesUp);
    if (n.above) markers[n.above]->setOpacity(kSlidesDown);
}

void Dog_Puzzel::touchBegan(const Vec2& p) {
    // A second finger, or anything after the win, must not take or move a tile.
    if (solved || TouchTile != 0) return;
    for (int s = 1; s <= TileCount; ++s) {
        const int flag = markers[s]->getOpacity();
        if (flag == kFixed || !markers[s]->getBoundingBox().containsPoint(p)) continue;
        const int tile = tileOn(s);
        if (tile == 0) continue;
        playEffect("btn_tap.mp3");
        slideStart = home[s];
        touchDownAt = p;
        TouchTile = tile;
        SlideDir = flag == kSlidesLeft ? kLeft : flag == kSlidesRight ? kRight : flag == kSlidesUp ? kUp : kDown;
        break;   // a point on the seam of two tiles takes one of them
    }
}

void Dog_Puzzel::touchMoved(const Vec2& p) {
    if (solved || TouchTile < 1 || sliding) return;
    Sprite* tile = tiles[TouchTile];
    const Vec2 blank = tiles[kBlank]->getPosition();
    // Along one axis only, between where it started and the blank; outside that it stays put.
    switch (SlideDir) {
        case kLeft:
            if (slideStart.x >= p.x && p.x >= blank.x) tile->setPositionX(p.x);
            break;
        case kRight:
            if (slideStart.x <= p.x && p.x <= blank.x) tile->setPositionX(p.x);
            break;
        case kUp:
            if (slideStart.y <= p.y && p.y <= blank.y) tile->setPositionY(p.y);
            break;
        case kDown:
            if (slideStart.y > p.y && p.y >= blank.y) tile->setPositionY(p.y);
            break;
        default: break;
    }
}

void Dog_Puzzel::touchEnded(const Vec2& p) {
    if (solved || TouchTile < 1 || sliding) return;
    Sprite* tile = tiles[TouchTile];
    Sprite* blank = tiles[kBlank];
    if (tile->getPosition().distance(blank->getPosition()) < kSnap) {
        playEffect("slide_puzzle.mp3");
        completeMove();
        return;
    }
    // A tap on a tile beside the gap slides it in: the one move it can make.
    if (p.distance(touchDownAt) < kTapSlop) {
        playEffect("slide_puzzle.mp3");
        sliding = true;
        tile->runAction(Sequence::create(MoveTo::create(kTapSlide, blank->getPosition()), CallFunc::create([this] {
                                             sliding = false;
                                             completeMove();
                                         })));
        return;
    }
    if (tile->getPosition().distance(slideStart) > kReturnSound) playEffect("Plz_Sound.mp3");
    dropBack();
}

void Dog_Puzzel::completeMove() {
    Sprite* tile = tiles[TouchTile];
    Sprite* blank = tiles[kBlank];
    tile->setPosition(blank->getPosition());
    blank->setPosition(slideStart);
    TouchTile = 0;
    SetBlank_Index();
    CheckComplet();
}

// A cancelled touch (focus lost, the same finger down again) is no move: the tile goes home,
// or it would be left between two slots where no touch can take it again. A tapped tile on its
// way into the gap finishes its slide.
void Dog_Puzzel::touchCancelled(const Vec2&) {
    if (TouchTile >= 1 && !sliding) dropBack();
}

void Dog_Puzzel::dropBack() {
    tiles[TouchTile]->setPosition(slideStart);
    TouchTile = 0;
    SlideDir = kNone;
}

void Dog_Puzzel::CheckComplet() {
    int count = 0;
    for (int j = 1; j <= TileCount; ++j) count += tiles[j]->getPosition() == home[j];
    log("Com_Count....%dLastBox...%d", count, 8);
    log("Com_Count %d", count);
    if (count != TileCount || solved) return;
    solved = true;
    kit::hand::stop(HandHint);
    playEffect("puzzle_complete.mp3");
    for (int j = 1; j <= TileCount; ++j) tiles[j]->setVisible(false);
    guide->runAction(Spawn::create(MoveTo::create(0.2f, board->getPosition()), ScaleTo::create(0.2f, 1)));
    kit::burst(this, "bl.plist", board->getPosition(), 10);
    background->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { GoBack(); })));
}

void Dog_Puzzel::GoBack() { completeScreen->ShowComplete(); }

void Dog_Puzzel::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

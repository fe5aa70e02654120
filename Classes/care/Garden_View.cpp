/*
 * Plays a garden level as a fixed chain of steps: mow the tufts, blow the leaves and cut grass
 * away, mend a fence in a close-up, set up a fountain, turn its pipes right and open the valve.
 * RepairMode picks the view and which touches count: 0 is the garden, 1 the fence, 2 the pipes, 3
 * the moment the water starts. Dragged tools run through the table filled in buildTools, whose rub
 * callbacks test the probe and count work in tools.st, while taps are handled in touchBegan. Each
 * finished step unlocks the next through a row's done flag, a sprite's opacity or a node's tag.
 * SetHand shows the hint for a step as it opens, and nextMove works out the same from the current
 * state when the child waits. RepairDone moves on between the views, so it must be called once per
 * finished repair.
 */
#include "care/Garden_View.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(Garden_View);

namespace {

const Vec2 kOff(-500, -500);
// The probe's offset from the mower's position. mowMove subtracts it to turn a tuft into a place
// for the mower: a tuft centred at (300, 200) is cut with the mower at (450, 360).
const Vec2 kMowerProbe(-150, -160);
// The mower is held by its grip, at the top right, and cuts with its deck at the lower left,
// where the probe is; the blower is held by its motor and blows from its nozzle's end.
const Vec2 kMowerAnchor(0.78f, 0.79f), kBlowerAnchor(0.733f, 0.5f);
// Offset of the hammer's striking point from its position. The hints subtract it, so the nail at
// (269.87, 513.5) is shown with the hammer dragged to (334.87, 368.5).
const Vec2 kHammerProbe(-65, 145);
// The tufts the cut grass lies on (1-based).
const int kCutOn[Garden_View::kLeaves] = {6, 9, 13, 16, 20, 23, 27, 30, 34, 37, 41};
const Vec2 kBrokenBoards[4] = {{291.59f, 609.61f}, {268.72f, 504.91f}, {353.3f, 512.13f}, {368.94f, 628.26f}};
const char* const kBrokenImages[4] = {"Repar_FenceCut1.png", "RepairingFenceCut1.png", "RepairingFenceCut2.png",
                                      "Repar_FenceCut2.png"};
// Lower left, upper left, lower right, upper right; firstFreeSlot offers them in this order.
const Vec2 kSlots[4] = {{269.87f, 513.5f}, {269.87f, 603.5f}, {349, 513.5f}, {349, 603.5f}};
// The close-up's tray, its board thumbnails and nails wait out of sight at these places (as for
// a 640 wide window) and slide in to them plus the tray's trip: 650 for the boards, 550 for the
// nails.
const Vec2 kTrayNails[4] = {{-215, 335}, {-295, 335}, {-120, 335}, {-215, 275}};
const Vec2 kBoardThumbs[2] = {{-236.64f, 326.12f}, {-337.73f, 359.21f}};
// The board trip brings the tray to x 280. For the nails it goes back by the shorter nail trip, to
// -270, and returns.
const Vec2 kBoardTray(-370, 200);
constexpr float kBoardTrip = 650, kNailTrip = 550;
// From the bottom up on one axis. The fourth, the top, is also what the child taps to open the
// pipes.
const Vec2 kFountainParts[4] = {{321.64f, 430}, {321.64f, 539.36f}, {321.64f, 705.11f}, {321.64f, 733.55f}};
const float kFountainThumbY = 215.65f;
// Where the tool bar stands: over the sky and the fence's top, clear of every tuft and leaf.
constexpr float kBarY = 870;

// One piece of the pipe puzzle: the number in its picture's name, its centre and the rotation it
// starts with. The code counts pieces from 1, so piece k is entry k - 1. Pieces 2 to 10 are the
// ones to turn, and none of them may start at its right turn, since a piece is checked only after
// it has been turned.
struct PipePiece {
    int image;
    Vec2 pos;
    float rotation;
};
// The line runs from the valve on piece 1 at the top to the outlet under piece 7, piece by piece
// on a grid of 160 (the pieces' size, so the arms of neighbours meet), once each piece stands at
// its right turn. Pieces 15 to 17 are pipes that run on beyond the canvas: they wait out of
// sight.
const PipePiece kPipePieces[Garden_View::kPipes] = {
    {1, {320, 1030}, 0},  {2, {160, 710}, 90},  {2, {320, 870}, 90},  {2, {480, 390}, 90},
    {6, {480, 550}, 0},   {6, {160, 390}, 180}, {6, {480, 230}, 180}, {2, {160, 230}, 180},
    {3, {480, 1030}, 90}, {3, {480, 870}, 0},   {3, {320, 710}, 90},  {3, {160, 550}, 180},
    {4, {320, 550}, 0},   {4, {320, 390}, 0},   {1, {670.2f, 933.94f}, 0},
    {1, {-152.1f, 905.5f}, 180}, {1, {-138.97f, 701.47f}, 180}, {5, {320, 230}, 0},
};
// The valve sits on piece 1. The outlet is 80, half a piece, below the centre of piece 7 at (480,
// 230).
const Vec2 kValve(320, 1030), kOutlet(480, 150);
// A piece still to turn is drawn warmer than the fixed ones.
const Color3B kLoosePipe(255, 205, 150);

// A picture as wide as the bleed of the backgrounds runs across the window at its own size; only
// a window wider still stretches it.
float acrossScale(const Node* n) {
    // A picture 1000 wide in a window 1200 wide gets 1202 / 1000 = 1.202, the extra 2 hiding the
    // edges. A picture with no width would divide by zero, so it stays at 1.
    const float w = n->getContentSize().width;
    return w > 0 ? std::max(1.0f, (visibleCanvas().size.width + 2) / w) : 1.0f;
}

// Positions are taken as they stand in each parent, so the result means something only when both
// nodes share a parent or their parents share an origin and scale.
float dist(const Node* a, const Node* b) { return (a->getPosition() - b->getPosition()).length(); }

// Never ends by itself: whoever ends the blinking must call stopAllActions and set the opacity
// again, or the node keeps whatever value the fade had reached. Earlier actions are stopped first,
// so that a second call does not leave two fades fighting.
void blink(Node* n, float dur, int low, int high) {
    n->stopAllActions();
    n->runAction(RepeatForever::create(Sequence::create(FadeTo::create(dur, low), FadeTo::create(dur, high))));
}

}  // namespace

Vec2 Garden_View::tuftPlace(int n) {
    // Tufts count from 1, five to a row, and odd rows start 45 further right so that the rows
    // interlock. Without gaps, tuft 6 is row 1, column 0, at (100, 90), and tuft 13 is row 2,
    // column 2, at (305, 160).
    const int row = (n - 1) / 5, col = (n - 1) % 5;
    // The first row keeps to the playable column's margin, the later ones to the lesser one.
    const float gx = playGapX(), x0 = row == 0 ? 55 - gx : (row % 2 ? 100 : 55) - std::min(mrXGap, gx);
    return {x0 + 125.0f * col, 20 - playGapY() + 70.0f * row};
}

// The exact comparison works because rotations are whole quarter turns and turnPipe sets the final
// value itself. Upright counts as 0 or 360, since nextTurn reaches 360 but never returns to 0.
// Piece 2 starts at 90 and so needs three taps, 180, 270 and 360, while piece 4 needs one, from 90
// to 180.
bool Garden_View::pipeRight(int k, float r) {
    switch (k) {
        case 2: case 3: case 6: case 9: return r == 0 || r == 360;
        case 4: return r == 180;
        case 5: case 7: case 10: return r == 90;
        case 8: return r == 270;
        default: return false;
    }
}

// Keeps the angle within 360: 270 goes to 360, and 360 goes on to 90 rather than 450, which
// pipeRight would not recognise.
float Garden_View::nextTurn(float r) { return r + 90 > 360 ? 90 : r + 90; }

Vec2 Garden_View::pipePlace(int k) { return kPipePieces[k - 1].pos; }

bool Garden_View::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    buildGarden();
    // buildGarden stops early without the popup and leaves the later sprites unset, so init has to
    // give up before buildTools hands them to the tool table.
    if (!completeScreen) return false;
    buildTools();
    idleHint.attach(this, HandHint, [this] { return nextMove(); }, [this] { return progressMark(); });
    registerScreenListeners(this);
    scaleToFit(this);
    SetHand(1);
    return true;
}

void Garden_View::onExit() {
    // The fountain plays until the level is left.
    kit::stopLoop(fountainSound);
    Layer::onExit();
}

// ---- the build ---------------------------------------------------------------------------------

void Garden_View::buildGarden() {
    const float W = winW(), H = winH(), gy = playGapY();
    background = addSprite(this, "Garden_BG.jpg", {W / 2, -gy});
    background->setAnchorPoint({0.5f, 0});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return;
    brokenFence = addSprite(this, "Garden_Fence_Broken.png", {W / 2, H / 2 + 140 - gy});
    fenceGrass = addSprite(this, "Garden_Fence_Grass.png", {W / 2, H / 2 + 110 - gy});
    // Stretched in width only, so the fence keeps its height and its place against the grass.
    brokenFence->setScaleX(acrossScale(brokenFence));   // the rails run on to both edges
    fenceGrass->setScaleX(acrossScale(fenceGrass));
    // Shown the moment the last plank is in, and as the water plays: decoded ahead, or that frame
    // waits for a picture the width of the garden.
    for (const char* later :
         {"Garden_Fence_Repaired.png", "Fountain_Water2.png", "Fountain_Water3.png", "Fountain_Water4.png"})
        TextureCache::getInstance()->prefetch(later);
    // Leaves 1, 2 and 9 move down with the playable bottom edge, as the fence does; the others
    // keep their canvas heights.
    const Vec2 leafAt[kLeaves] = {{123.08f, 625 - gy},  {381.54f, 524.7f - gy}, {609.23f, 247.78f},
                                  {155.22f, 344.87f},   {474.53f, 351.71f},     {100.52f, 195.13f},
                                  {434.19f, 183.5f},    {605.36f, 113.76f},     {601.03f, 586.92f - gy},
                                  {103.25f, 476.84f},   {610, 367.44f}};
    for (int k = 0; k < kLeaves; ++k) leaves[k] = addSprite(this, fmt("grd_leaf%d.png", k + 1), leafAt[k]);
    for (int n = 1; n <= kTufts; ++n) {
        tufts[n - 1] = addSprite(this, "Garden_Standing_Grass.png", tuftPlace(n));
        tufts[n - 1]->setAnchorPoint({0.5f, 0});
    }
    // Hidden until the mower passes. What it misses is shown by mowingDone, since the blower has
    // to clear all of it.
    for (int k = 0; k < kLeaves; ++k) {
        cutGrass[k] = addSprite(this, "Garden_FallenGrass.png", tuftPlace(kCutOn[k]), 0, false);
        cutGrass[k]->setAnchorPoint({0.5f, 0});
    }
    blower = addSprite(this, "GardenLeaf_blower.png", {W / 2, -400});
    blower->setAnchorPoint(kBlowerAnchor);
    blower->setPositionY(kit::offBelow(blower, -400));
    // Stays hidden and serves as a tap area over the fence. Its opacity is a flag rather than a
    // look: kArmedHotspot means a tap opens the close-up, any other value means it does not.
    fenceHotspot = addSprite(this, "grd_leaf6.png", {426, 700 - gy}, 0, false);
    fenceHotspot->setScale(3.5f, 1.5f);
    HitProbe = kit::makeHitProbe(this, kOff, -1);
    // Wide and low for the mower's deck; mowingDone sets it back to 1 before the blower uses the
    // same probe.
    HitProbe->setScale(4.5f, 1.5f);
    mower = addSprite(this, "GardenLawn_Mover.png", {W / 2, 300});
    mower->setAnchorPoint(kMowerAnchor);

    buildFence();

    fountainWater = addSprite(this, "Fountain_Water1.png", {321.09f, 593.52f}, 0, false);
    fountainTray = addSprite(this, "PlateinHand.png", {0, trayY()});
    // Placed in a second step because trayOut measures the tray sprite itself, which has to exist
    // first.
    fountainTray->setPositionX(trayOut());
    for (int k = 0; k < 4; ++k) {
        fountainParts[k] = addSprite(this, fmt("Fountain_Use%d.png", k + 1), kFountainParts[k], 0, false);
        // Grey while it only marks where a part goes; placePart gives it back its own colours.
        fountainParts[k]->setColor(Color3B(128, 128, 128));
    }
    for (int k = 0; k < 4; ++k)
        fountainThumbs[k] = addSprite(this, fmt("Fountain_Thumb_%d.png", k + 1), {0, kFountainThumbY});
    for (auto* t : fountainThumbs) t->setPositionX(kit::offLeft(t, 304.6f - 700));
    // Drawn above the tool bar at 2 and below the hint hand at 6.
    for (int k = 0; k < 4; ++k) partsInHand[k] = addSprite(this, fmt("Fountain_Thumb_%d.png", k + 1), kOff, 3);

    buildPipes();

    ToolProgress = kit::makeToolProgress(this, 2);
    ToolProgress.frame->setPosition(ToolProgress.inX(), kBarY);   // on screen from the start
    HandHint = addSprite(this, "Inidication_hand.png", {-150, -300}, 6);
}

void Garden_View::buildFence() {
    const float W = winW(), H = winH();
    // All the close-up's pieces hang under this one layer, so showing or hiding it switches the
    // whole view. It is left at the origin, which lets the touch points and hints made for the
    // garden hold here too.
    fenceLayer = Layer::create();
    fenceLayer->setVisible(false);
    addChild(fenceLayer);
    coverBackground(addSprite(fenceLayer, "Repairing_BG.jpg", {W / 2, H / 2}));
    addSprite(fenceLayer, "Repair_Fenc.png", {W / 2, H / 2});
    newBoards[0] = addSprite(fenceLayer, "Repair_FenceNew1.png", {276.45f, 564.57f}, 0, false);
    newBoards[1] = addSprite(fenceLayer, "Repair_FenceNew2.png", {352.57f, 564.57f}, 0, false);
    // Full opacity marks a board still to be taken away. The tap test, the hints, the new boards'
    // pickable rule and progressMark all read it.
    for (int i = 0; i < 4; ++i) brokenBoards[i] = addSprite(fenceLayer, kBrokenImages[i], kBrokenBoards[i]);
    boardTray = addSprite(fenceLayer, "PlateinHand.png", kBoardTray);
    kit::park(boardTray, kBoardTray);
    for (int i = 0; i < 2; ++i) {
        boardThumbs[i] = addSprite(fenceLayer, "Repair_FenceThumb.png", kBoardThumbs[i]);
        kit::park(boardThumbs[i], kBoardThumbs[i]);
    }
    for (int i = 0; i < 4; ++i) {
        // An empty node keeps each nail's place, and its tag keeps the state: kNailSet once a nail
        // stands there, kHammered once it is driven in. Both nail pictures sit at the node's
        // origin, so strike can swap them without a jump.
        nailSlots[i] = Node::create();
        nailSlots[i]->setPosition(kSlots[i]);
        fenceLayer->addChild(nailSlots[i]);
        standingNails[i] = addSprite(nailSlots[i], "NailOnFence.png", {0, 0}, 0, false);
        drivenNails[i] = addSprite(nailSlots[i], "NailinFence.png", {0, 0}, 0, false);
    }
    for (int i = 0; i < 4; ++i) {
        trayNails[i] = addSprite(fenceLayer, "NailInPlate.png", kTrayNails[i]);
        kit::park(trayNails[i], kTrayNails[i]);
    }
    hammer = addSprite(fenceLayer, "Fance_Hammer.png", {-550, 400});
    // The anchor is near the handle's end, so the rotations in strike swing the head round the
    // grip.
    hammer->setAnchorPoint({0.9f, 0.3f});
    kit::park(hammer, {-550, 400});
    boardInHand = addSprite(fenceLayer, "Repair_FenceThumb.png", {-550, -326.12f});
    // The close-up has a probe of its own, a child of fenceLayer, so that dist compares it with
    // boards and slots in the same coordinates.
    fenceProbe = addSprite(fenceLayer, "Color_Brush_1.png", {-550, -326.12f}, -1, false);
    nailInHand = addSprite(fenceLayer, "NailInPlate.png", {-550, -326.12f});
    for (Node* n : {(Node*)boardInHand, (Node*)nailInHand}) kit::park(n, n->getPosition());
}

void Garden_View::buildPipes() {
    const float W = winW(), H = winH();
    pipeLayer = Layer::create();
    pipeLayer->setVisible(false);
    addChild(pipeLayer);
    Sprite* dark = addSprite(pipeLayer, "Black_image.png", {W / 2, H / 2});
    // Dark but not opaque, so the garden still shows behind the pipes.
    dark->setOpacity(150);
    coverWindow(dark);
    // The supply comes down to the valve from beyond the window's top.
    DrawNode* supply = DrawNode::create();
    // The pipe starts 78 above the valve's centre, 2 short of half a piece, so it overlaps the arm
    // below without a gap. Its upper end is 20 past the window's top.
    const float top = visibleCanvas().getMaxY() + 20, armEnd = kValve.y + 78;
    // Three strokes over one another: the wide dark one stays visible as an outline, the middle
    // one is the metal, and the thin white one, 6 to the left, is the shine.
    supply->drawSegment({kValve.x, armEnd}, {kValve.x, top}, 22, Color4F(0.27f, 0.31f, 0.36f, 1));
    supply->drawSegment({kValve.x, armEnd}, {kValve.x, top}, 17, Color4F(0.62f, 0.69f, 0.76f, 1));
    supply->drawSegment({kValve.x - 6, armEnd}, {kValve.x - 6, top}, 3, Color4F(1, 1, 1, 0.45f));
    pipeLayer->addChild(supply);
    for (int k = 0; k < kPipes; ++k) {
        const PipePiece& pp = kPipePieces[k];
        pipes[k] = addSprite(pipeLayer, fmt("Repair_Pipe%d.png", pp.image), pp.pos);
        pipes[k]->setRotation(pp.rotation);
        if (k >= 14 && k <= 16) kit::park(pipes[k], pp.pos);
        // Indices 1 to 9 are pieces 2 to 10, the same range that turnPipe, Chech and loosePipe
        // work on.
        if (k >= 1 && k <= 9) pipes[k]->setColor(kLoosePipe);
    }
    pipeWater = addSprite(pipeLayer, "Pipe_Water1.png", kOutlet);
    // Hung by its top edge, so that scaling up from 0 makes the water grow downwards out of the
    // outlet.
    pipeWater->setAnchorPoint({0.5f, 1});
    pipeWater->setScale(0);
    valve = addSprite(pipeLayer, "Repair_Pipe7.png", kValve);
    // Locked until the ninth piece is right: openValve answers only at opacity 255, which Chech
    // sets.
    valve->setOpacity(kit::kNotYetUsable);
}

// ---- the tool table ----------------------------------------------------------------------------

void Garden_View::buildTools() {
    tools.scene = this;
    tools.holder = fountainTray;
    tools.probe = HitProbe;
    tools.bar = ToolProgress;
    tools.standing = true;
    tools.rows.resize(kTools + 1);
    auto row = [this](int n) -> kit::ToolRow& { return tools.row(n); };

    // The mower and the blower are the tools themselves and stay where they are let go. Each
    // is taken only during its own step, never on its way out.
    kit::ToolRow& m = row(kMower);
    m.thumb = mower;
    m.carried = m.keepGrab = true;
    m.probe = kMowerProbe;
    m.loop = kit::Loop::Held;
    m.loopFile = "GrassCuter.mp3";
    // The garden's steps all run in mode 0, so the mode alone cannot keep their order. The later
    // rows also ask whether the row before them is done.
    m.pickable = [this] { return RepairMode == 0; };
    m.onPick = [this] { kit::hand::stop(HandHint); };
    m.rub = [this] { mow(); };
    m.finish = [this] { mowingDone(); };

    kit::ToolRow& b = row(kBlower);
    b.thumb = blower;
    b.carried = b.keepGrab = true;
    // The nozzle is 170 to the left of the grip, or to the right once flipBlower has mirrored the
    // picture. With the blower at (400, 300) the probe is at (230, 290), or at (570, 290) when
    // turned. blowMove works back from these same numbers, so change both together.
    b.probeNow = [this] { return facing ? Vec2(170, -10) : Vec2(-170, -10); };
    b.loop = kit::Loop::Held;
    b.loopFile = "Blower.mp3";
    b.pickable = [this] { return RepairMode == 0 && tools.row(kMower).done; };
    b.onPick = [this] { kit::hand::stop(HandHint); };
    b.rub = [this] { blow(); };
    b.finish = [this] { blowingDone(); };

    // A new board from the tray onto its place; the nearer one is fitted first.
    kit::ToolRow& nb = row(kBoard);
    nb.thumbs.assign(std::begin(boardThumbs), std::end(boardThumbs));
    nb.use = boardInHand;
    nb.keepGrab = true;
    nb.releasePark = {-900, -900};
    // Like the tray nails, the thumbnails wait beside the canvas, where a wide window shows them:
    // they are taken only once the broken boards are gone.
    nb.pickable = [this] {
        return RepairMode == 1 && std::none_of(std::begin(brokenBoards), std::end(brokenBoards),
                                               [](const Sprite* b) { return b->getOpacity() == 255; });
    };
    nb.onPick = [this] {
        kit::hand::stop(HandHint);
        // A new board is visible only when fitted or while it blinks as the target, so the first
        // one's visibility tells which place is next. It does not matter which of the two
        // thumbnails was taken.
        target = newBoards[0]->isVisible() ? 2 : 1;
        Sprite* t = newBoards[target - 1];
        t->setVisible(true);
        t->setOpacity(150);
        blink(t, 0.2f, 60, 150);
    };
    nb.rub = [this] { fitBoard(); };
    // The board was let go short of its place. Its mark must be hidden again, or the next pick
    // would take the first place for filled and aim at the second.
    nb.onRelease = [this] {
        Sprite* t = newBoards[target - 1];
        t->stopAllActions();
        t->setVisible(false);
        t->setOpacity(0);
        SetHand(5);
    };

    // Nails from the tray into the slots; taken only once both boards are on, since a tray nail
    // can show beside the canvas on a wide window before the tray comes in.
    kit::ToolRow& nl = row(kNail);
    nl.thumbs.assign(std::begin(trayNails), std::end(trayNails));
    nl.use = nailInHand;
    nl.keepGrab = true;
    nl.releasePark = kOff;
    nl.pickable = [this] { return RepairMode == 1 && tools.row(kBoard).done; };
    nl.onPick = [this] {
        // Has to be read before the nail below is shown: firstFreeSlot goes by visibility, so the
        // blinking nail would count as a filled slot. It is 0 when no slot is free, and then
        // nothing blinks.
        target = firstFreeSlot();
        kit::hand::stop(HandHint);
        if (target == 0) return;
        Sprite* s = standingNails[target - 1];
        s->setVisible(true);
        blink(s, 0.3f, 190, 255);
    };
    nl.rub = [this] { setNail(); };
    nl.onRelease = [this] {
        // A slot that got its nail keeps it; otherwise the blinking mark goes, which makes the
        // slot count as free again.
        if (target > 0 && nailSlots[target - 1]->getTag() != kNailSet) {
            Sprite* s = standingNails[target - 1];
            s->stopAllActions();
            s->setVisible(false);
            s->setOpacity(255);
        }
        SetHand(6);
    };

    // The hammer: taken only while it swings no more.
    kit::ToolRow& h = row(kHammer);
    h.thumb = hammer;
    h.carried = h.keepGrab = true;
    h.probe = kHammerProbe;
    h.pickable = [this] { return RepairMode == 1 && tools.row(kNail).done; };
    h.onPick = [this] {
        hammer->stopAllActions();
        kit::hand::stop(HandHint);
    };
    h.rub = [this] { hammerNail(); };
    h.onRelease = [this] {
        hammer->setPosition(hammerHome());
        // The wait runs on the hand itself, so stopping the hand's actions drops the hint that is
        // still to come.
        HandHint->runAction(Sequence::create(DelayTime::create(1.8f), CallFunc::create([this] { SetHand(7); })));
    };

    // The fountain's parts, one at a time from the tray to their place.
    kit::ToolRow& f = row(kPart);
    f.thumbs.assign(std::begin(fountainThumbs), std::end(fountainThumbs));
    f.uses.assign(std::begin(partsInHand), std::end(partsInHand));
    f.keepGrab = true;
    f.releasePark = {-800, -800};
    f.pickable = [this] { return RepairMode == 0 && tools.row(kBlower).done; };
    f.onPick = [this] {
        kit::hand::stop(HandHint);
        // st.picked counts from 1 and is the same for the thumbnail, the part in hand and the
        // part's place, so the three arrays must keep one order.
        Sprite* part = fountainParts[tools.st.picked - 1];
        part->setVisible(true);
        blink(part, 0.22f, 180, 255);
    };
    f.rub = [this] { placePart(); };
    f.onRelease = [this] {
        const int k = tools.st.picked;
        // The mark goes back to hidden and opaque but stays grey, ready to blink again at the next
        // try.
        Sprite* part = fountainParts[k - 1];
        part->stopAllActions();
        part->setVisible(false);
        part->setOpacity(255);
        SetHand(8);
    };
}

Vec2 Garden_View::hammerHome() const { return {winW() / 2, 300 - playGapY()}; }
float Garden_View::trayOut() const { return kit::offLeft(fountainTray, 250 - 700); }
float Garden_View::trayIn() { return 250 - playGapX(); }
// The hand holding the tray comes up from below; where the window shows more than the playable
// column under the canvas, the tray stands higher, so the hand shows no lower than the column.
float Garden_View::trayY() {
    const float half = 230;   // half the tray picture's height
    // Example for a window that shows more than the column: a gap of 100 puts the tray at -100 +
    // 230 = 130, and from a gap of 150 on it stays at the usual 80.
    return mrYMaxGap > playGapY() ? std::max(80.0f, -playGapY() + half) : 80.0f;
}

// The hand goes round the loose pieces, one after the one turned last, so that a piece that needs
// more turns is shown again only once the others have had theirs.
int Garden_View::loosePipe() const {
    for (int i = 1; i <= 9; ++i) {
        // Runs through 2 to 10 in a ring: after piece 5 it tries 6 first, after piece 10 it goes
        // back to 2, and the ninth try is the piece turned last. Fixed pieces are passed over by
        // their lower opacity, and 0 means none is left.
        const int k = 2 + (lastTurned - 2 + i) % 9;
        if (pipes[k - 1]->getOpacity() == 255) return k;
    }
    return 0;
}

// Counts from 1, with 0 for none, and takes a slot as filled as soon as its standing nail is
// visible, even if that nail is only blinking.
int Garden_View::firstFreeSlot() const {
    for (int i = 0; i < 4; ++i)
        if (!standingNails[i]->isVisible()) return i + 1;
    return 0;
}

// ---- hints -------------------------------------------------------------------------------------

// The hints place the hand by its fingertip, so that a child who puts a finger where the hand
// points takes the piece and drops it where it counts.
void Garden_View::pathHint(const Vec2& from, std::vector<FiniteTimeAction*> moves) {
    kit::hand::stop(HandHint);
    HandHint->setScale(1);
    // Each round starts by placing the hand again. Without that, the relative moves in a path
    // would carry it further off with every repeat.
    std::vector<FiniteTimeAction*> seq = {Place::create(kit::hand::tipAt(HandHint, from)), Show::create(),
                                          DelayTime::create(0.2f)};
    seq.insert(seq.end(), moves.begin(), moves.end());
    // Hidden a moment before it starts over, so that a child sees where the move begins.
    seq.push_back(Hide::create());
    seq.push_back(DelayTime::create(0.3f));
    HandHint->runAction(RepeatForever::create(Sequence::create(seq)));
}

void Garden_View::tapHint(const Vec2& at) {
    kit::hand::stop(HandHint);
    HandHint->setPosition(kit::hand::tipAt(HandHint, at));
    kit::hand::tapAsk(HandHint);
}

// The numbers are the hints' own order through the level, not tool numbers. The piece to point at
// is looked up from the current state at each call, so a caller need not know which board, nail or
// pipe is next. When nothing fits, a case leaves the hand as it is.
void Garden_View::SetHand(int n) {
    auto sweep = []() -> std::vector<FiniteTimeAction*> {
        // From the tool to (400, 600), then by steps to (600, 400) and (300, 300), a loose zigzag
        // over the grass.
        return {MoveTo::create(1.0f, {400, 600}), DelayTime::create(0.1f), MoveBy::create(1.0f, {200, -200}),
                MoveBy::create(1.3f, {-300, -100}), DelayTime::create(0.1f)};
    };
    auto drag = [this](const Vec2& to) -> std::vector<FiniteTimeAction*> {
        return {MoveTo::create(1.0f, kit::hand::tipAt(HandHint, to)), DelayTime::create(0.1f)};
    };
    switch (n) {
        case 1: pathHint(mower->getPosition(), sweep()); break;
        case 2: pathHint(blower->getPosition(), sweep()); break;
        case 3: tapHint(fenceHotspot->getPosition()); break;
        case 4:   // the next broken board to take away
            for (auto* b : brokenBoards)
                if (b->getOpacity() == 255) {
                    tapHint(b->getPosition());
                    break;
                }
            break;
        case 5: {   // the next board from the tray to the place it fits
            Sprite* from = boardThumbs[0]->isVisible() ? boardThumbs[0] : boardThumbs[1];
            Sprite* to = newBoards[0]->getTag() == kFitted ? newBoards[1] : newBoards[0];
            // No thumbnail left, or the second board is fitted as well: nothing to show.
            if (!from->isVisible() || to->getTag() == kFitted) break;
            pathHint(from->getPosition(), drag(to->getPosition()));
            break;
        }
        case 6: {   // a tray nail to the next free slot
            const int slot = firstFreeSlot();
            for (auto* nail : trayNails)
                if (slot && nail->isVisible()) {
                    pathHint(nail->getPosition(), drag(nailSlots[slot - 1]->getPosition()));
                    break;
                }
            break;
        }
        case 7:   // the hammer's head onto the first nail not yet driven in
            for (auto* s : nailSlots)
                if (s->getTag() != kHammered) {
                    // The end is the hammer's place, not the nail's: with the offset taken off,
                    // the probe lands on the nail.
                    pathHint(hammer->getPosition(), drag(s->getPosition() - kHammerProbe));
                    break;
                }
            break;
        case 8:   // the part offered now to its own place
            // FountainCnt is the number of the part now on offer, and 5 once all four stand.
            if (FountainCnt >= 1 && FountainCnt <= 4)
                pathHint(fountainThumbs[FountainCnt - 1]->getPosition(), drag(fountainParts[FountainCnt - 1]->getPosition()));
            break;
        case 9: tapHint(fountainParts[3]->getPosition()); break;
        case 10:   // the next piece still to turn right: piece 2 first
            if (const int k = loosePipe()) tapHint(pipes[k - 1]->getPosition());
            break;
        case 11: tapHint(valve->getPosition()); break;
        default: break;
    }
}

// Keeps a hint 12 inside the visible window: in one that spans 0 to 640, x stays within 12 to 628.
// The window must be more than 24 wide and high, as std::clamp needs its lower bound not above the
// upper.
Vec2 Garden_View::inWindow(const Vec2& p) {
    const Rect w = visibleCanvas();
    const float m = 12;
    return {std::clamp(p.x, w.getMinX() + m, w.getMaxX() - m), std::clamp(p.y, w.getMinY() + m, w.getMaxY() - m)};
}

// Along the nearest row of grass still standing, from one end to the other: one sweep mows it.
bool Garden_View::mowMove() {
    const Vec2 probeAt = mower->getPosition() + kMowerProbe;
    int row = -1;
    float best = 0;
    for (int n = 0; n < kTufts; ++n) {
        if (!tufts[n]->isVisible()) continue;
        const float d = std::fabs(tufts[n]->getPositionY() - probeAt.y);
        // All tufts of a row share one height, so the nearest tuft gives the row, counted from 0.
        // On a tie the lower row stays, as only a smaller distance replaces it.
        if (row < 0 || d < best) row = n / 5, best = d;
    }
    if (row < 0) return false;
    std::vector<Vec2> ends;
    // Collects the mower's places for the tufts still standing, from left to right. It reads five
    // entries whatever the row, so kTufts must be a multiple of 5. The list cannot be empty, since
    // the row was chosen by a visible tuft.
    for (int n = row * 5; n < row * 5 + 5; ++n)
        if (tufts[n]->isVisible()) {
            const Rect b = tufts[n]->getBoundingBox();
            ends.push_back(inWindow(Vec2(b.getMidX(), b.getMidY()) - kMowerProbe));
        }
    // Starts from the end nearer to the mower, to spare a trip across the lawn.
    if (ends.back().distance(mower->getPosition()) < ends.front().distance(mower->getPosition()))
        std::reverse(ends.begin(), ends.end());
    std::vector<Vec2> path = {mower->getPosition(), ends.front()};
    // A row with one tuft left needs no second stroke.
    if (ends.size() > 1) path.push_back(ends.back());
    kit::hand::showPath(HandHint, path, false);
    return true;
}

// To the nearest piece still lying, turning the blower round first where it must blow the
// other way (a piece by the right-hand edge is reached only facing back).
bool Garden_View::blowMove() {
    const Vec2 at = blower->getPosition();
    const Vec2 probeAt = at + tools.probeOffset(kBlower);
    Sprite* best = nullptr;
    for (int k = 0; k < kLeaves; ++k)
        for (Sprite* s : {cutGrass[k], leaves[k]})
            if (s->isVisible() && (!best || s->getPosition().distance(probeAt) < best->getPosition().distance(probeAt)))
                best = s;
    if (!best) return false;
    const Rect b = best->getBoundingBox();
    const Vec2 c(b.getMidX(), b.getMidY());
    const float gx = playGapX();
    std::vector<Vec2> path = {at};
    // The blower's place for reaching the piece in each direction, the reverse of the two probe
    // offsets in buildTools.
    const Vec2 normal = c + Vec2(170, 10), back = c - Vec2(170, -10);
    // Facing normally works only where the blower would not be turned round, at 600 plus the gap,
    // and where the window does not push the place back. Without a gap, a piece at x 300 is
    // reached from 470, but one at 500 would need 670, so it is blown from 330 facing back.
    if (normal.x <= 600 + gx && inWindow(normal).x >= normal.x - 1) {
        if (facing) path.push_back(inWindow({190 - gx, at.y}));   // turn it back first
        path.push_back(inWindow(normal));
    } else {
        // 620 and the 190 above lie just past the limits at which flipBlower turns the picture, so
        // following the path really does turn it.
        if (!facing) path.push_back(inWindow({620 + gx, at.y}));   // turn it round first
        path.push_back(inWindow(back));
    }
    kit::hand::showPath(HandHint, path, false);
    return true;
}

// Shows the next useful move once and tells whether there was one. The checks follow the order of
// the level, so the first step still open wins. Pieces that are sliding or blinking are not
// pointed at, because the hand would aim at a place they are leaving.
bool Garden_View::nextMove() {
    if (completeScreen->isShown() || RepairMode == 3) return false;
    auto drag = [this](const Vec2& from, const Vec2& to) {
        kit::hand::showOnce(HandHint, inWindow(from), inWindow(to), false);
        return true;
    };
    auto tap = [this](const Vec2& at) {
        kit::hand::tapOnce(HandHint, inWindow(at));
        return true;
    };
    auto standing = [](const Node* n) { return n->isVisible() && n->getNumberOfRunningActions() == 0; };
    if (RepairMode == 0) {
        if (!tools.row(kMower).done) return standing(mower) && mowMove();
        if (!tools.row(kBlower).done) return standing(blower) && blowMove();
        if (fenceHotspot->getOpacity() == kArmedHotspot) return tap(fenceHotspot->getPosition());
        if (FountainCnt >= 1 && FountainCnt <= 4) {
            Sprite* th = fountainThumbs[FountainCnt - 1];
            // A thumbnail left of -100 is still waiting outside, although it is visible and at
            // rest.
            return standing(th) && th->getPositionX() > -100 && drag(th->getPosition(), fountainParts[FountainCnt - 1]->getPosition());
        }
        Sprite* last = fountainParts[3];
        // After the tap that opens the pipes the top part is no longer at 255, so no hint comes
        // back once the fountain plays.
        return last->isVisible() && last->getOpacity() == 255 && tap(last->getPosition());
    }
    if (RepairMode == 1) {
        for (auto* b : brokenBoards)
            if (b->getOpacity() == 255) return tap(b->getPosition());
        if (!tools.row(kBoard).done) {
            Sprite* to = newBoards[0]->getTag() == kFitted ? newBoards[1] : newBoards[0];
            for (auto* th : boardThumbs)
                if (standing(th)) return drag(th->getPosition(), to->getPosition());
            return false;
        }
        if (!tools.row(kNail).done) {
            const int slot = firstFreeSlot();
            for (auto* n : trayNails)
                if (slot && standing(n)) return drag(n->getPosition(), nailSlots[slot - 1]->getPosition());
            return false;
        }
        if (!standing(hammer)) return false;
        for (auto* s : nailSlots)
            if (s->getTag() != kHammered) return drag(hammer->getPosition(), s->getPosition() - kHammerProbe);
        return false;
    }
    if (const int k = loosePipe()) return standing(pipes[k - 1]) && tap(pipes[k - 1]->getPosition());
    return valve->getOpacity() == 255 && tap(valve->getPosition());
}

// Folds the level's state into one number that changes when something is done; only a difference
// matters, so overflow may wrap. Pipes at rest have turned 0 to 4 quarters, 270 giving 3, which is
// why each gets a factor of 5, and a board's yes or no a factor of 2.
uint64_t Garden_View::progressMark() const {
    uint64_t m = tools.progressMark() * 31 + (uint64_t)RepairMode * 7 + (uint64_t)FountainCnt * 131 + (uint64_t)PipesDone;
    for (const Sprite* p : pipes) m = m * 5 + (uint64_t)(p->getRotation() / 90);
    for (const Sprite* b : brokenBoards) m = m * 2 + (b->getOpacity() == 255);
    return m * 3 + (uint64_t)(fenceHotspot->getOpacity() & 1);
}

void Garden_View::SetComplete(const Vec2& point) { kit::ToolComplete(this, point); }

void Garden_View::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- touches -----------------------------------------------------------------------------------

void Garden_View::touchBegan(const Vec2& p) {
    // Chosen afresh before each pick, because the mode may have changed since the last touch and
    // the drag that follows works with this probe.
    tools.probe = RepairMode == 1 ? fenceProbe : HitProbe;
    tools.probeSpace = RepairMode == 1 ? fenceLayer : nullptr;
    if (tools.pick(p)) return;
    if (fenceHotspot->getOpacity() == kArmedHotspot && fenceHotspot->getBoundingBox().containsPoint(p)) {
        kit::hand::stop(HandHint);
        HandHint->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { SetHand(4); })));
        playEffect("btn_tap.mp3");
        RepairMode = 1;
        fenceLayer->setVisible(true);
        // Takes the armed value away, so coming back from the fence does not let it open again.
        fenceHotspot->setOpacity(255);
        return;
    }
    if (RepairMode == 1) {
        tapBrokenBoard(fenceLayer->convertToNodeSpace(convertToWorldSpace(p)));
    } else if (RepairMode == 2) {
        const Vec2 q = pipeLayer->convertToNodeSpace(convertToWorldSpace(p));
        // Both get the same touch, but one tap cannot do both: the valve is unlocked only when the
        // last piece has finished turning.
        turnPipe(q);
        openValve(q);
    } else if (RepairMode == 0) {
        Sprite* last = fountainParts[3];
        if (FountainCnt > 4 && last->isVisible() && last->getOpacity() == 255 &&
            last->getBoundingBox().containsPoint(p)) {
            kit::hand::stop(HandHint);
            playEffect("btn_tap.mp3");
            // No longer at 255, so the pipes open only once.
            last->setOpacity(kit::kNotYetUsable);
            RepairMode = 2;
            pipeLayer->setVisible(true);
            SetHand(10);
        }
    }
}

void Garden_View::touchMoved(const Vec2& p) {
    // Before the drag, so that the probe offset for this move already follows the new facing. The
    // turn is judged by where the blower stood after the last move.
    if (tools.st.CurTool == kBlower) flipBlower();
    // The close-ups are full-window layers at the origin: their pieces share the garden's units.
    if (tools.holding()) tools.drag(p);
}

void Garden_View::touchEnded(const Vec2&) {
    if (tools.holding()) tools.release();
    kit::stopLoop(tools.st.LoopSound);
    tools.st.CurTool = 0;
}

// ---- mowing and blowing ------------------------------------------------------------------------

void Garden_View::mow() {
    // Clippings appear as the deck passes and are not counted; only the tufts are work.
    for (auto* c : cutGrass)
        if (!c->isVisible() && tools.probeMeets(c)) c->setVisible(true);
    kit::ToolState& st = tools.st;
    for (auto* t : tufts) {
        if (!t->isVisible() || !tools.probeMeets(t)) continue;
        // Hiding is also the mark for being cut, so a tuft counts once however often the mower
        // comes back. The bar gains 2 for each: 25 tufts show 50.
        t->setVisible(false);
        ++st.RubCount;
        ++st.DoneCount;
        ToolProgress.setPercentage((float)(st.RubCount * 2));
    }
    if (st.DoneCount > kTufts - 1) tools.finish(kMower);
}

void Garden_View::mowingDone() {
    const float W = winW(), H = winH();
    // Clippings the mower's probe never met must show up now: blow removes only visible pieces but
    // waits for 2 * kLeaves of them, so a hidden one would keep the step from ending.
    for (auto* c : cutGrass) c->setVisible(true);
    kit::burst(this, "bl.plist", {W / 2, H / 2}, 10);
    HitProbe->setScale(1);
    // Out past the margin, so a wide window does not keep showing it.
    mower->runAction(kit::moveToX(mower, kit::offLeft(mower, -400), 0.3f));
    playEffect("Complete.mp3");
    ToolProgress.frame->runAction(Sequence::create(
        DelayTime::create(0.15f), MoveBy::create(0.15f, {150, 0}), DelayTime::create(0.1f),
        MoveBy::create(0.2f, {-150, 0})));
    // Emptied at 0.3 seconds, when the frame has reached the far end of its nudge and pauses
    // there.
    ToolProgress.bar->runAction(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] { ToolProgress.setPercentage(0); })));
    blower->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.2f, {W / 2, 300 - playGapY()}),
                                       CallFunc::create([this] { SetHand(2); })));
}

void Garden_View::flipBlower() {
    const float x = blower->getPositionX();
    // Two limits with a wide band between them keep the blower from flickering back and forth.
    // Without a gap it turns at 610, stays turned when brought back to 400, and turns again only
    // below 200.
    if (x <= 600 + playGapX()) {
        if (x < 200 - playGapX()) {
            blower->setScaleX(1);
            facing = false;
        }
    } else {
        blower->setScaleX(-1);
        facing = true;
    }
}

void Garden_View::blow() {
    kit::ToolState& st = tools.st;
    for (int k = 0; k < kLeaves; ++k)
        for (Sprite* s : {cutGrass[k], leaves[k]}) {
            if (!s->isVisible() || !tools.probeMeets(s)) continue;
            s->setVisible(false);
            ++st.RubCount;
            ++st.DoneCount;
            // Whole-number division: with 11 leaves and 11 clippings, one piece gone shows 100 /
            // 22 = 4, and eleven show 50.
            ToolProgress.setPercentage((float)(st.RubCount * 100 / (2 * kLeaves)));
        }
    if (st.DoneCount > 2 * kLeaves - 1) tools.finish(kBlower);
}

void Garden_View::blowingDone() {
    const float W = winW(), H = winH();
    ToolProgress.frame->runAction(Sequence::create(DelayTime::create(0.3f), kit::moveToX(ToolProgress.frame, ToolProgress.outX(), 0.2f)));
    playEffect("Complete.mp3");
    kit::burst(this, "bl.plist", {W / 2, H / 2}, 10);
    HitProbe->setScale(1);
    blower->runAction(kit::moveToX(blower, kit::offLeft(blower, -400), 0.3f));
    // From here a tap on the fence opens the close-up; until now the same tap did nothing.
    fenceHotspot->setOpacity(kArmedHotspot);
    SetHand(3);
}

// ---- the fence ---------------------------------------------------------------------------------

void Garden_View::tapBrokenBoard(const Vec2& p) {
    for (auto* b : brokenBoards) {
        // The opacity test leaves out boards already falling, so a second tap on one is not
        // counted.
        if (b->getOpacity() != 255 || !b->getBoundingBox().containsPoint(p)) continue;
        kit::hand::stop(HandHint);
        playEffect("btn_tap.mp3");
        b->setOpacity(kit::kNotYetUsable);
        b->runAction(MoveTo::create(0.35f, {b->getPositionX(), kit::offBelow(b, -500)}));
        if (++tools.st.DoneCount < 4) {
            SetHand(4);
            return;
        }
        // The counter is shared by the steps that follow, and fitBoard expects to start from 0.
        tools.st.DoneCount = 0;
        for (int i = 0; i < 2; ++i) boardThumbs[i]->runAction(MoveTo::create(0.2f, kBoardThumbs[i] + Vec2(kBoardTrip, 0)));
        boardTray->runAction(Sequence::create(MoveTo::create(0.2f, kBoardTray + Vec2(kBoardTrip, 0)),
                                              CallFunc::create([this] { SetHand(5); })));
        return;
    }
}

void Garden_View::fitBoard() {
    if (target < 1) return;
    Sprite* t = newBoards[target - 1];
    // Near its place, or anywhere over the board that blinks there.
    if ((dist(fenceProbe, t) > 55 && !t->getBoundingBox().containsPoint(fenceProbe->getPosition())) || t->getTag() == kFitted)
        return;
    playEffect("Putitem.mp3");
    // Nothing is held any more, so the rest of this drag does not go on fitting.
    tools.st.CurTool = 0;
    // The endless blink must end before the opacity is set, or it would fade the fitted board
    // again.
    t->stopAllActions();
    t->setVisible(true);
    t->setTag(kFitted);
    t->setOpacity(255);
    kit::park(boardInHand, {-900, -900});
    if (++tools.st.DoneCount < 2) {
        SetHand(5);
        return;
    }
    tools.st.DoneCount = 0;
    tools.row(kBoard).done = true;
    // The nails start as the tray turns back and cover the same 550 in the same 0.2 seconds, so
    // they seem to lie on it. Changing one trip or time means changing the other.
    for (int i = 0; i < 4; ++i)
        trayNails[i]->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.2f, kTrayNails[i] + Vec2(kNailTrip, 0))));
    const Vec2 in = boardTray->getPosition();
    boardTray->runAction(Sequence::create(MoveTo::create(0.2f, in - Vec2(kNailTrip, 0)), MoveTo::create(0.2f, in),
                                          CallFunc::create([this] { SetHand(6); })));
}

void Garden_View::setNail() {
    for (int i = 0; i < 4; ++i) {
        Node* slot = nailSlots[i];
        // Any free slot within 20 takes the nail, not only the one that blinks.
        if (dist(fenceProbe, slot) > 20 || slot->getTag() == kNailSet) continue;
        slot->setTag(kNailSet);
        playEffect("Putitem.mp3");
        if (target > 0) {
            Sprite* blinking = standingNails[target - 1];
            blinking->stopAllActions();
            // The nail went into another slot than the one offered, so the offered one is hidden
            // and becomes free again. With target 1 and the nail dropped at slot 3, the next pick
            // offers slot 1 once more.
            if (target != i + 1) {
                blinking->setVisible(false);
                blinking->setOpacity(255);
            }
        }
        standingNails[i]->stopAllActions();
        standingNails[i]->setVisible(true);
        standingNails[i]->setOpacity(255);
        kit::park(nailInHand, kOff);
        tools.st.CurTool = 0;
        if (++tools.st.DoneCount < 4) {
            SetHand(6);
            return;
        }
        tools.st.DoneCount = 0;
        tools.row(kNail).done = true;
        boardTray->runAction(kit::moveToX(boardTray, kit::offLeft(boardTray, kBoardTray.x), 0.2f));
        hammer->runAction(Sequence::create(MoveTo::create(0.2f, hammerHome()), CallFunc::create([this] { SetHand(7); })));
        return;
    }
}

// Drives in one nail at most per call, the first within 40 that is not yet hammered. That is a
// wider reach than the 20 for setting a nail.
void Garden_View::hammerNail() {
    for (int i = 0; i < 4; ++i)
        if (dist(fenceProbe, nailSlots[i]) <= 40 && nailSlots[i]->getTag() != kHammered) {
            strike(i);
            return;
        }
}

void Garden_View::strike(int i) {
    Node* slot = nailSlots[i];
    // The finger lets go of the hammer here, or a further move would pull it out of its swing.
    tools.st.CurTool = 0;
    slot->setTag(kHammered);
    hammer->setPosition(slot->getPosition() + Vec2(30, -185));
    fenceProbe->setPosition(slot->getPositionX() + 30, -185);
    std::vector<FiniteTimeAction*> swing;
    // Four strokes of 0.15 seconds, then 0.1 to straighten and 0.1 to go home: 0.8 in all. The
    // nail changes to its driven picture at 0.35, during the third stroke, and the next hint waits
    // 1.8, well past the end.
    for (int k = 0; k < 4; ++k) {
        swing.push_back(RotateTo::create(0.05f, -20));
        swing.push_back(RotateTo::create(0.1f, 20));
    }
    swing.push_back(RotateTo::create(0.1f, 0));
    swing.push_back(MoveTo::create(0.1f, hammerHome()));
    hammer->runAction(Repeat::create(SoundAction::create("Hemar_Tap.mp3", 0.2), 4));
    standingNails[i]->runAction(Sequence::create(DelayTime::create(0.35f), Hide::create()));
    drivenNails[i]->runAction(Sequence::create(DelayTime::create(0.35f), Show::create()));
    if (++tools.st.DoneCount < 4) {
        hammer->runAction(Sequence::create(swing));
        HandHint->runAction(Sequence::create(DelayTime::create(1.8f), CallFunc::create([this] { SetHand(7); })));
        return;
    }
    tools.st.DoneCount = 0;
    tools.row(kHammer).done = true;
    const float W = winW(), H = winH();
    // After the last nail the same swing goes on: the hammer drops out of sight, the praise shows,
    // and a second later RepairDone runs. RepairMode is still 1 then, which is how it knows the
    // fence was mended.
    swing.push_back(MoveTo::create(0.5f, {W / 2, kit::offBelow(hammer, -400)}));
    swing.push_back(CallFunc::create([this, W, H] { SetComplete({W / 2, H / 2}); }));
    swing.push_back(DelayTime::create(1.0f));
    swing.push_back(CallFunc::create([this] { RepairDone(); }));
    hammer->runAction(Sequence::create(swing));
}

// ---- the fountain ------------------------------------------------------------------------------

void Garden_View::placePart() {
    const int k = tools.st.picked;
    // Guards the array lookups: st.picked is 0 once a part has been placed.
    if (k < 1 || k > 4) return;
    Sprite* inHand = partsInHand[k - 1];
    Sprite* part = fountainParts[k - 1];
    // Near its place, or anywhere over the grey part that blinks there.
    if (dist(inHand, part) > 30 && !part->getBoundingBox().containsPoint(HitProbe->getPosition())) return;
    playEffect("Putitem.mp3");
    kit::park(inHand, {-500, -5000});
    part->stopAllActions();
    part->setVisible(true);
    part->setColor(Color3B(255, 255, 255));
    part->setOpacity(255);
    // Starts small and springs to full size a little past it, so the part seems to snap in.
    part->setScale(0.6f);
    part->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
    // Now the number of the next part, or 5 when none is left, which is what lets a tap on the top
    // part open the pipes.
    ++FountainCnt;
    ++tools.st.DoneCount;   // the parts placed, as the tool's work so far
    if (FountainCnt <= 4) {
        fountainTray->runAction(Sequence::create(kit::moveToX(fountainTray, trayOut(), 0.3f),
                                                 MoveTo::create(0.3f, {trayIn(), trayY()})));
        Sprite* next = fountainThumbs[FountainCnt - 1];
        next->setVisible(true);
        // Waits while the tray goes out, then slides in along with it in the same 0.3 seconds.
        next->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.3f, {304.6f - playGapX(), kFountainThumbY}),
                                         CallFunc::create([this] { SetHand(8); })));
    } else {
        tools.row(kPart).done = true;
        tools.st.DoneCount = 0;
        SetComplete(fountainWater->getPosition());
        SetHand(9);
        fountainTray->runAction(kit::moveToX(fountainTray, trayOut(), 0.3f));
    }
    tools.st.picked = 0;
    tools.st.CurTool = 0;
}

// ---- the pipes ---------------------------------------------------------------------------------

void Garden_View::turnPipe(const Vec2& p) {
    for (int k = 2; k <= 10; ++k) {
        Sprite* s = pipes[k - 1];
        // A piece still turning is skipped: a second tap would start from an angle between two
        // quarters, and pipeRight would never match again. Fixed pieces are skipped by opacity,
        // and the loop goes on in case another piece's box holds the point too.
        if (!s->getBoundingBox().containsPoint(p) || s->getNumberOfRunningActions() > 0 || s->getOpacity() != 255)
            continue;
        kit::hand::stop(HandHint);
        playEffect("btn_tap.mp3");
        lastTurned = k;
        const float now = s->getRotation(), to = nextTurn(now);
        eng::log("Get ...Rt....%f", now);
        eng::log("Rt....%f", to);
        s->runAction(Sequence::create(RotateTo::create(0.1f, to), CallFunc::create([this, s, k, to] {
                                          // Sets the exact quarter turn before the check, since
                                          // Chech compares without any tolerance.
                                          s->setRotation(to);
                                          Chech(k);
                                      })));
        return;
    }
}

void Garden_View::Chech(int k) {
    if (k < 2 || k > 10) return;
    Sprite* s = pipes[k - 1];
    eng::log("Pipe...Rt..%fPipe%d", s->getRotation(), k);
    if (pipeRight(k, s->getRotation())) {
        // Locks the piece: turnPipe and loosePipe both pass over anything that is not at 255.
        s->setOpacity(kit::kNotYetUsable);
        s->setColor(Color3B::WHITE);   // fixed: it looks like the pieces that never turn
        playEffect("Effect_Teth.mp3");
        kit::burst(this, "Tith_Done.plist", s->getPosition());
        if (k != 4 && k != 8) playEffect("Complete.mp3");
        ++PipesDone;
    }
    if (PipesDone == 9) {
        valve->setOpacity(255);
        // Moved on past 9, so that a later call neither unlocks the valve again nor asks for
        // another turn.
        PipesDone = 10;
        SetHand(11);
    } else if (PipesDone < 9) {
        SetHand(10);
    }
}

void Garden_View::openValve(const Vec2& p) {
    if (!valve->getBoundingBox().containsPoint(p) || valve->getNumberOfRunningActions() > 0 ||
        valve->getOpacity() != 255)
        return;
    kit::hand::stop(HandHint);
    // Taken out of use at once, so a quick second tap cannot start the water and the closing steps
    // twice.
    valve->setOpacity(kit::kNotYetUsable);
    playEffect("btn_tap.mp3");
    valve->runAction(RotateBy::create(0.3f, 360));
    playEffect("Ring_spin.mp3");
    // Two sequences run side by side on the water, one for the picture and one for the sound, both
    // starting after 0.2 seconds.
    pipeWater->runAction(Sequence::create(
        DelayTime::create(0.2f), ScaleTo::create(0.1f, 1),
        Animate::create(Animation::create({"Pipe_Water1.png", "Pipe_Water2.png"}, 0.1f, 2))));
    pipeWater->runAction(Sequence::create(DelayTime::create(0.2f), SoundAction::create("Pipe_Water.mp3", 2.0)));
    background->runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this] { RepairDone(); })));
}

// Each mode is set at once while its view leaves half a second later: the fence goes from 1 to 0,
// the pipes from 2 to 3, and 3 back to 0. An extra call would be taken for the end of whatever
// mode is current.
void Garden_View::RepairDone() {
    const float gx = playGapX();
    switch (RepairMode) {
        case 1:   // the fence is whole again; the fountain's parts come in
            RepairMode = 0;
            fenceLayer->runAction(Sequence::create(DelayTime::create(0.5f), Hide::create()));
            // An animation of a single picture swaps the fence while the close-up still covers it.
            brokenFence->runAction(Animate::create(Animation::create({"Garden_Fence_Repaired.png"}, 0.1f)));
            fountainTray->runAction(
                Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.3f, {trayIn(), trayY()})));
            if (FountainCnt >= 1 && FountainCnt <= 4) {
                Sprite* t = fountainThumbs[FountainCnt - 1];
                t->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.3f, {304.6f - gx, kFountainThumbY}),
                                              CallFunc::create([this] { SetHand(8); })));
            }
            break;
        case 2:   // the water runs: the fountain plays
            RepairMode = 3;
            pipeLayer->runAction(Sequence::create(DelayTime::create(0.5f), Hide::create()));
            // The water pictures are the jets alone: the stone stays, and the water plays over it.
            fountainWater->setVisible(true);
            // Above the fountain's parts, which stay at 0, and below the tool bar at 2.
            fountainWater->setLocalZOrder(1);
            runForeverAfter(fountainWater, {DelayTime::create(0.5f)}, [] {
                return Animate::create(Animation::create(
                    {"Fountain_Water1.png", "Fountain_Water2.png", "Fountain_Water3.png", "Fountain_Water4.png"}, 0.2f));
            });
            // Calls this method again in mode 3, once the pipes are hidden.
            background->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { RepairDone(); })));
            break;
        case 3:
            RepairMode = 0;
            // Started here and stopped in onExit, so the sound goes on behind the closing popup,
            // which comes 2.5 seconds later.
            kit::ensureLoop(fountainSound, "Fountain.mp3");
            background->runAction(
                Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { completeScreen->ShowComplete(); })));
            break;
        default: break;
    }
}

/*
 * Runs a three-stage play scene: dust piles go into a bin, then broom, dustpan and mop clean the
 * ground, then furnishings are placed and a bowl is filled and carried. Each stage has its own
 * kit::Tools table (dust, tools, items), and Stage decides which one the touch handlers, the hints
 * and the counters use. init() builds the sprites first and the tables afterwards, because the
 * table rows hold pointers to them. The stages are chained by their last steps: the last pile
 * calls startStage2(), the mop's finish opens the items, and the last bowl trip shows the
 * completion popup.
 */
#include "care/HomeMaking.h"

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(HomeMaking);

namespace {

// Items 1..22: where each furnishing goes, and its z.
const Vec2 kOutline[HomeMaking::kFurnishings + 1] = {
    {0, 0},
    {121.68f, 605.06f}, {513.99f, 605.06f}, {77.4f, 473.17f},   {565.49f, 473.17f}, {94.24f, 772.57f},
    {543.35f, 776.42f}, {321.44f, 830.34f}, {321.44f, 705.66f}, {137.08f, 455.84f}, {506.28f, 456.32f},
    {321.92f, 543.45f}, {319.04f, 893.39f}, {322.41f, 321.06f}, {322.41f, 463.06f}, {319.04f, 331.65f},
    {315.19f, 890.5f},  {323.85f, 682.56f}, {114.46f, 833.22f}, {511.1f, 843.33f},  {594.85f, 194.47f},
    {84.62f, 257.52f},  {339.25f, 160}};
// Pieces at z 2 are drawn in front of the dog figure, which SetDogOrder() puts at z 0. Items 16 to
// 22, placed after the figure has come in, all have z 2.
const int kOutlineZ[HomeMaking::kFurnishings + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 2,
                                                     0, 0, 0, 2, 2, 2, 2, 2, 2, 2};
// "Home_Make_%d.png" of items 1..23; the food bag and the water bottle are their thumbnails.
const int kImage[HomeMaking::kWateringCan + 1] = {0, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8,
                                                  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// This differs from kImage for items 7 and 8: their thumbnails reuse picture 2, while the pieces
// themselves are pictures 3 and 4.
const int kThumbImage[HomeMaking::kItems + 1] = {0,  1,  1,  1,  1,  2,  2,  2,  2,  5,  6,  7,  8,
                                                 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// Where the thumbnails wait before their turn: furnishings on the left, the three pouring items on
// the right. The y value is used again by SetThumb() as the height at which the thumbnail slides
// in, so changing it moves both places.
const Vec2 kThumbStart[HomeMaking::kItems + 1] = {
    {0, 0},
    {-300, 340}, {-300, 340}, {-300, 340}, {-300, 340}, {-300, 210}, {-300, 210}, {-300, 210},
    {-300, 210}, {-300, 210}, {-300, 210}, {-300, 210}, {-300, 260}, {-300, 210}, {-300, 240},
    {-320, 200}, {-320, 200}, {-320, 200}, {-320, 200}, {-320, 200}, {-320, 200}, {-320, 280},
    {-320, 200}, {1000, 280}, {1000, 280}, {1000, 300}};
const Vec2 kStainAt[HomeMaking::kStains] = {{153.45f, 396.63f}, {573.67f, 372.57f}, {307, 191.1f}};
const Vec2 kOff(-500, -500);
const Vec2 kBowlRing(302.19f, 433.22f);
// The watering can is held over kCanRing; the food bag and the water bottle share kPourRing.
const Vec2 kCanRing(270, 420), kPourRing(340, 320);
const Color3B kGrey(166, 166, 166);   // an outline waiting for its piece

// Only leaves near an edge take the gap, so they spread outwards in a wider or taller window while
// the inner ones stay put. With gx = 50, leaf 0 moves from x 169.34 to 119.34.
Vec2 leafAt(int i, float gx, float gy) {
    const Vec2 p[HomeMaking::kLeaves] = {{169.34f - gx, 485.2f}, {348.4f, 327.8f},        {504.84f, 395.19f},
                                         {352.73f, 470.76f},     {548.64f + gx, 231.53f}, {114.94f, 274.85f},
                                         {510.13f, 109.27f - gy}, {581.37f + gx, 441.88f}, {78.84f - gx, 352.83f},
                                         {321.92f, 76.05f - gy}};
    return p[i];
}
Vec2 pileAt(int i, float gx, float gy) {
    const Vec2 p[HomeMaking::kPiles] = {{257.09f, 406.63f}, {388.38f, 270.97f},     {396.03f, 98.66f - gy},
                                        {396.03f, 409.36f}, {68.92f - gx, 494.7f},  {462.77f, 184},
                                        {501.61f, 471.18f}, {516.37f + gx, 337.16f}, {56.89f - gx, 377.64f},
                                        {589.13f + gx, 249.09f}};
    return p[i];
}

// The tip of a pouring piece: together, a little up and over, 40 degrees to the left.
FiniteTimeAction* tip() { return Spawn::create(MoveBy::create(0.2f, {65, 60}), RotateBy::create(0.2f, -40)); }

}  // namespace

// The order matters: the tray, probe, progress bar, ring and hand must exist before the tables and
// the first hint use them, and the listeners are registered after all of that, so no touch meets a
// half-built table.
bool HomeMaking::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    const float W = winW(), H = winH();
    // What the child plays with stands by the canvas, however wide or tall the window.
    const float gx = playGapX(), gy = playGapY();

    background = addSprite(this, "Main_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;

    for (int i = 0; i < kStains; ++i) stains[i] = addSprite(this, fmt("Make_dirt%d.png", i + 1), kStainAt[i]);
    for (int i = 0; i < kStains; ++i) stainRings[i] = kit::makeRing(this, kStainAt[i], 2);
    for (int i = 0; i < kLeaves; ++i) leaves[i] = addSprite(this, fmt("grd_leaf%d.png", i + 1), leafAt(i, gx, gy));
    for (int i = 0; i < kPiles; ++i) {
        piles[i] = addSprite(this, fmt("make_dust%d.png", i + 1), pileAt(i, gx, gy));
        // The wait grows with the index so that the piles do not beat together: pile 0 repeats
        // every 0.6 s (0.2 wait plus 0.4 of scaling), pile 4 every 1.6 s (1.2 plus 0.4).
        pulse(piles[i], 0.2f + 0.25f * i);
    }
    broom = addSprite(this, "Make_Tool_1.png", {-200, 350});
    broom->setAnchorPoint({0.45f, 0.8f});
    broom->setPositionX(kit::offLeft(broom, -200));
    dustpan = addSprite(this, "Make_Tool_2.png", {1200, 250});
    dustpan->setAnchorPoint({0.89f, 0.8f});
    dustpan->setTag(kPanEmpty);
    for (int i = 0; i < kLeaves; ++i) {
        const float rx = random01(), ry = random01();
        // Children of the dustpan, so they travel and tilt with it. They stay hidden until scoop()
        // swaps them for the leaves on the ground; empty() hides them again.
        panLeaves[i] = addSprite(dustpan, fmt("grd_leaf%d.png", i + 1), {70 + 20 * rx, 55 + 5 * ry}, 0, false);
    }
    dustpan->setPositionX(kit::offRight(dustpan, 1200));
    mop = addSprite(this, "Make_Tool_3.png", {-200, 450});
    mop->setAnchorPoint({0.65f, 0.85f});
    mop->setPositionX(kit::offLeft(mop, -200));
    HitProbe = kit::makeHitProbe(this, {-300, 157 - gy}, -1);
    HitProbe->setVisible(false);   // only its box counts

    dustbin = addSprite(this, "Mak3_Dustbin.png", {-300, 157 - gy});
    const Size bs = dustbin->getContentSize();
    addSprite(dustbin, "Mak3_DustbinShadow.png", {bs.width / 2, bs.height / 2}, -1);
    dustbin->setPositionX(kit::offLeft(dustbin, -300));
    // The front of the bin is a separate sprite at z 2. A thrown pile gets z 1, and so do the
    // emptied leaves, so both drop behind this front wall. The two bin sprites must be moved
    // together.
    dustbinFront = addSprite(this, "Mak3_Dustbin_Upper.png", {dustbin->getPositionX(), 157 - gy}, 2);
    dustbin->runAction(kit::moveToX(dustbin, 180, 0.2f));
    dustbinFront->runAction(kit::moveToX(dustbinFront, 180, 0.2f));
    RingHint = kit::makeRing(this, dustRing(), 2);

    // The tray goes in before the thumbnails of the same z, or it would cover them.
    tray = addSprite(this, "PlateinHand.png", {-320, 80}, 3);
    tray->setPositionX(kit::offLeft(tray, -320));
    for (int n = 1; n <= kItems; ++n) {
        const std::string image = n <= kWateringCan ? fmt("Home_Make_%d.png", kImage[n])
                                                    : fmt("Home_MakeThumb_%d.png", kThumbImage[n]);
        if (n <= kFurnishings) {
            // The outline doubles as the furnishing: it waits hidden and grey, blinks while its
            // piece is carried, and place() turns it white to stay for good.
            outlines[n] = addSprite(this, image, kOutline[n], kOutlineZ[n], false);
            outlines[n]->setColor(kGrey);
        }
        copies[n] = addSprite(this, image, {-400, -400}, 3);
        kit::park(copies[n], {-400, -400});
        // Items 5 and 6 share picture 2; item 6 is that picture flipped top to bottom, so both its
        // outline and its carried copy need the flip to match.
        if (n == 6) {
            outlines[n]->setFlippedY(true);
            copies[n]->setFlippedY(true);
        }
        thumbs[n] = addSprite(this, fmt("Home_MakeThumb_%d.png", kThumbImage[n]), kThumbStart[n], 3);
        kit::park(thumbs[n], kThumbStart[n]);
    }

    figure = buildDogFigure(this, "HomeMaking");
    // The figure waits off the right side until place() sends it to x 0 after item 15.
    figure.layer->setPositionX(kit::offRight(figure.layer, figure.layer->getPositionX()));

    Sprite* b = bowl();
    const Size ws = b->getContentSize();
    // Food and water are children of the bowl and move along when it is carried. They start at
    // scale 0, and pour() grows them to full size.
    food = addSprite(b, "Home_Food.png", {ws.width / 2, ws.height / 2});
    food->setScale(0);
    water = addSprite(b, "HomeWater.png", {ws.width / 2, ws.height / 2 - 5});
    water->setScale(0);
    bowlFront = addSprite(b, "Home_Make_18_F.png", {ws.width / 2, ws.height / 2}, 0, false);

    waterSpray = ParticleSystem::create("Grd_water.plist");
    waterSpray->setPosition(230.95f, 409.63f);
    waterSpray->setVisible(false);
    addChild(waterSpray, 3);
    HandHint = addSprite(this, "Inidication_hand.png", {-150, -300}, 6, false);
    waterStream = addSprite(this, "Souap_WaterFlow.png", {363.32f, 397.12f}, 3);
    // The anchor lies on the top edge, so when pour() scales the height from 0 to 1 the stream
    // grows downwards from its mouth.
    waterStream->setAnchorPoint({0.9f, 1});
    waterStream->setScale(1, 0);
    ToolProgress = kit::makeToolProgress(this, 2);
    // Needs both the leaves and the progress bar, and comes before any leaf moves.
    clearOfBar();

    buildDust();
    buildTools();
    buildItems();
    SetHand(1);
    idleHint.attach(this, HandHint, [this] { return nextMove(); }, [this] { return progressMark(); });
    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    return true;
}

// ---- the tables --------------------------------------------------------------------------------

void HomeMaking::buildDust() {
    // Every pile is a tool of its own here, so the same table code that handles tools also handles
    // throwing the dust away.
    dust.scene = this;
    dust.holder = tray;
    dust.probe = HitProbe;
    dust.bar = ToolProgress;
    dust.standing = false;   // the piles pulse all the time
    // Rows are numbered from 1, like the tools, so row 0 stays unused and pile n is piles[n - 1].
    dust.rows.resize(kPiles + 1);
    for (int n = 1; n <= kPiles; ++n) {
        kit::ToolRow& r = dust.row(n);
        Sprite* pile = piles[n - 1];
        r.thumb = pile;
        // Thumb and used piece are the same sprite: the pile itself is dragged, not a copy of it.
        r.use = pile;
        r.carried = true;
        r.backHome = true;
        r.keepGrab = true;
        r.withBar = false;
        // throwPile() changes the opacity of a binned pile, which is what stops it from being
        // picked a second time.
        r.pickable = [pile] { return pile->getOpacity() == 255; };
        r.hintAt = [this] { return dustRing(); };
        r.onPick = [this, pile] {
            kit::hand::stop(HandHint);
            pile->stopAllActions();
            // The pulse may have been stopped halfway, which would leave the pile smaller than its
            // real size while it is carried.
            pile->setScale(1);
            pile->setLocalZOrder(10);
            kit::showRing(RingHint);
        };
        r.rub = [this, n] { throwPile(n); };
        r.onRelease = [this, pile] {
            kit::hideRing(RingHint);
            // The pulse was stopped on picking and has to be started again for a pile that missed
            // the bin.
            pulse(pile, 0.2f);
            pile->setLocalZOrder(0);
        };
    }
}

void HomeMaking::buildTools() {
    tools.scene = this;
    tools.holder = tray;
    tools.probe = HitProbe;
    tools.bar = ToolProgress;
    tools.rows.resize(kMop + 1);
    // A tool that still slides in or out would fight the finger: only a standing one is taken.
    tools.standing = true;
    Sprite* const pieces[4] = {nullptr, broom, dustpan, mop};
    for (int n = kBroom; n <= kMop; ++n) {
        // These are the common settings; the broom and the dustpan replace some of the hooks
        // below, so their own versions must repeat the change of z order.
        kit::ToolRow& r = tools.row(n);
        r.thumb = pieces[n];
        r.use = pieces[n];
        r.carried = true;
        r.backHome = true;
        r.keepGrab = true;   // a broom taken by its bristles stays under the finger
        r.pickable = [this, piece = pieces[n]] { return onPicture(piece); };
        r.onPick = [piece = pieces[n]] { piece->setLocalZOrder(10); };
        // Let go, it lies on the ground again: under the hand that points at it next.
        r.onRelease = [piece = pieces[n]] { piece->setLocalZOrder(0); };
    }

    kit::ToolRow& b = tools.row(kBroom);   // sweeps the ten leaves into a heap
    b.probe = {-40, -320};
    b.onPick = [this] {
        broom->setLocalZOrder(10);
        // Swings 10 degrees to one side, back, 10 to the other side and back, in 0.4 s. It has no
        // end of its own, so both onRelease and finish have to stop it.
        broom->runAction(RepeatForever::create(Sequence::create(RotateBy::create(0.1f, 10), RotateBy::create(0.1f, -10),
                                                                RotateBy::create(0.1f, -10), RotateTo::create(0.1f, 0))));
    };
    b.rub = [this] { sweep(); };
    b.hintAt = [this] {   // the leaf nearest the bristles, still to sweep
        const Vec2 from = broom->getPosition() + tools.probeOffset(kBroom);
        Vec2 best = from;
        // A negative distance means that no leaf has been looked at yet. If every leaf is swept,
        // the result stays at the bristles' own place.
        float bestD = -1;
        for (Sprite* leaf : leaves) {
            if (leaf->getOpacity() == kit::kNotYetUsable) continue;
            const float d = leaf->getPosition().distance(from);
            if (bestD < 0 || d < bestD) best = leaf->getPosition(), bestD = d;
        }
        return best;
    };
    b.onRelease = [this] {
        broom->stopAllActions();
        // Stopping the swing can leave the broom tilted by up to 10 degrees.
        broom->setRotation(0);
        broom->setLocalZOrder(0);
    };
    b.finish = [this] {
        // The endless swing is stopped before the slide out starts; stopping it afterwards would
        // cancel the slide as well.
        broom->stopAllActions();
        broom->setRotation(0);
        broom->runAction(kit::moveToX(broom, kit::offLeft(broom, -300), 0.2f));
        ToolComplete(background->getPosition());
        ToolProgress.frame->runAction(
            Sequence::create(DelayTime::create(0.2f), kit::moveToX(ToolProgress.frame, barOutX(), 0.15f)));
        dustpan->runAction(kit::moveToX(dustpan, 600, 0.2f));
    };

    kit::ToolRow& d = tools.row(kDustpan);   // scoops the heap, then empties it into the bin
    d.probe = {-200, -110};
    // The pan's tag is its state: kPanEmpty until scoop(), kPanFull until empty(), then
    // kPanEmptied, after which it can no longer be taken while it tips and leaves.
    d.pickable = [this] { return dustpan->getTag() != kPanEmptied && onPicture(dustpan); };
    d.onPick = [this] {
        dustpan->setLocalZOrder(10);
        // The pan is picked at least twice, and the ring marks a different goal each time: the
        // heap while it is empty, the bin once it is full.
        RingHint->setPosition(dustpan->getTag() == kPanEmpty ? heapRing() : panBinRing());
        kit::showRing(RingHint);
    };
    d.rub = [this] {
        if (dustpan->getTag() == kPanEmpty) scoop();
        else if (dustpan->getTag() == kPanFull) empty();
    };
    d.onRelease = [this] {
        kit::hideRing(RingHint);
        dustpan->setLocalZOrder(0);
    };
    // The lip onto the heap itself (the ring stands at its right), then by the bin.
    d.hintAt = [this] { return dustpan->getTag() == kPanEmpty ? heapAt() : panBinRing(); };
    d.finish = [] {};   // the emptying step has done it all

    kit::ToolRow& m = tools.row(kMop);   // scrubs the three stains away
    m.probe = {-55, -290};
    // Targets and rings are parallel lists: both were built from kStainAt in the same order, so
    // ring i belongs to stain i.
    m.targets.assign(std::begin(stains), std::end(stains));
    m.rings.assign(std::begin(stainRings), std::end(stainRings));
    m.step = 2;
    m.divisor = 354;
    m.loop = kit::Loop::OverTarget;
    m.loopFile = "Teeth_Tongue.mp3";
    m.sparkle = "Tith_Done.plist";
    m.sparkleSound = "Effect_Teth.mp3";
    m.finish = [this] {
        // An item can be taken only when its number equals items.st.DoneCount, so setting 1 here
        // offers the first furnishing.
        items.st.DoneCount = 1;
        // Stage turns to 3 at once, but the first thumbnail comes only after 0.6 s: 0.2 for the
        // mop to leave and 0.4 after the celebration starts. Until then onPicture() keeps it from
        // being picked.
        mop->runAction(Sequence::create(kit::moveToX(mop, kit::offLeft(mop, -200), 0.2f), CallFunc::create([this] {
                                            ToolComplete({winW() / 2, winH() / 2});
                                        }),
                                        DelayTime::create(0.4f), CallFunc::create([this] { SetThumb(1); })));
        Stage = 3;
        ToolProgress.frame->runAction(
            Sequence::create(DelayTime::create(0.2f), kit::moveToX(ToolProgress.frame, barOutX(), 0.15f)));
    };
}

void HomeMaking::buildItems() {
    items.scene = this;
    items.holder = tray;
    items.probe = HitProbe;
    items.bar = ToolProgress;
    items.standing = false;   // a thumbnail can be taken as it slides in
    items.rows.resize(kItems + 1);
    for (int n = 1; n <= kItems; ++n) {
        kit::ToolRow& r = items.row(n);
        r.thumb = thumbs[n];
        r.use = copies[n];
        r.withBar = false;
        r.releasePark = kOff;
        // DoneCount here means the number of the item on offer, not how many are done. The place
        // check holds back an item whose turn has come but whose thumbnail still waits outside.
        r.pickable = [this, n] { return n == items.st.DoneCount && onPicture(thumbs[n]); };
        r.onPick = [this, n] {
            eng::log("Cnt....%d", n);
            kit::hand::stop(HandHint);
            if (n <= kFurnishings) {
                outlines[n]->setVisible(true);
                // The tray would cover part of the scene while the child looks for the outline;
                // onRelease and place() show it again.
                tray->setVisible(false);
                blink(outlines[n]);
            } else {
                RingHint->setPosition(n == kWateringCan ? kCanRing : kPourRing);
                kit::showRing(RingHint);
            }
        };
        r.rub = [this, n] {
            const Vec2 goal = n <= kFurnishings ? outlines[n]->getPosition() : RingHint->getPosition();
            // Measured from the carried copy's position, not from the finger: within 40 of the
            // outline for a furnishing, within 30 of the ring for a pouring item.
            if (copies[n]->getPosition().distance(goal) <= (n <= kFurnishings ? 40 : 30)) items.finish(n);
        };
        r.hintAt = [this, n] {
            if (n <= kFurnishings) return outlines[n]->getPosition();
            return n == kWateringCan ? kCanRing : kPourRing;
        };
        r.onRelease = [this, n] {
            if (n <= kFurnishings) {
                // The blink never ends by itself, and it may stop at any shade, so the colour is
                // set back to grey before the outline is hidden.
                outlines[n]->stopAllActions();
                outlines[n]->setColor(kGrey);
                outlines[n]->setVisible(false);
            }
            tray->setVisible(true);
            kit::hideRing(RingHint);
            // A thumbnail taken as it came in got no hint then: it gets it once it stands again.
            if (n > kFurnishings && thumbs[n]->getNumberOfRunningActions() == 0) SetHand(n);
        };
        r.finish = [this, n] {
            // Moves the offer on to the next item before place() or pour() starts its animations.
            // After item 3 the count is 4, and thumbnail 4 becomes pickable as soon as it reaches
            // the picture.
            items.st.DoneCount = n + 1;
            if (n <= kFurnishings) place(n);
            else pour(n);
        };
    }
}

// ---- hints ---------------------------------------------------------------------------------------

void HomeMaking::SetHand(int n) {
    // Any earlier hint ends here, even when n has no hint of its own and the method returns below.
    // 1 stands for the first pile, 2 for the full bowl, and the pouring items use their own
    // numbers.
    kit::hand::stop(HandHint);
    float wait = 0.5f, move = 0.5f;
    Vec2 start, goal;
    const Vec2 ring = RingHint->getPosition();
    if (n == 1) {
        start = piles[0]->getPosition();
        goal = dustRing();
    } else if (n == 2) {
        start = bowl()->getPosition();
        goal = kBowlRing;
    } else if (n >= kWateringCan && n <= kWaterBottle) {
        wait = 0.2f;
        move = 0.7f;
        start = thumbs[n]->getPosition();
        // The goal is wherever RingHint stands, so the ring must be placed before this call, as
        // SetThumb() does.
        goal = ring;
    } else {
        return;
    }
    HandHint->setScale(1);
    // The fingertip goes from the piece to where it is taken: the move it shows always works.
    const Vec2 from = kit::hand::tipAt(HandHint, start), to = kit::hand::tipAt(HandHint, goal);
    runForeverAfter(HandHint, {DelayTime::create(wait)}, [from, to, move] {
        return Sequence::create(Place::create(from), Show::create(), DelayTime::create(0.1f), MoveTo::create(move, to));
    });
}

void HomeMaking::SetThumb(int n) {
    if (n < 1 || n > kItems) return;
    const float gx = playGapX(), gy = playGapY();
    Sprite* th = thumbs[n];
    if (n <= kFurnishings) {
        // Tray and thumbnail are separate sprites and slide in together in 0.2 s. With no gaps,
        // the tray stops at (260, 80) and thumbnail 1 at (320, 340).
        tray->runAction(MoveTo::create(0.2f, {260 - gx, 80 - gy}));
        th->runAction(MoveTo::create(0.2f, {320 - gx, kThumbStart[n].y - gy}));
        return;
    }
    // Has to come before the callback below, because SetHand() reads the ring's position as the
    // end of the hand's path.
    RingHint->setPosition(n == kWateringCan ? kCanRing : kPourRing);
    th->runAction(Sequence::create(MoveTo::create(0.2f, {400, kThumbStart[n].y - gy}),
                                   JumpTo::create(0.1f, {550, 180}, 10, 1), CallFunc::create([this, n] {
                                       // Not while the child holds it: the hint would point at
                                       // a thumbnail that is not there.
                                       if (thumbs[n]->isVisible()) SetHand(n);
                                   })));
}

// Called when the figure's slide in place() has ended, so it drops behind the z 2 pieces only once
// it stands.
void HomeMaking::SetDogOrder() { figure.layer->setLocalZOrder(0); }

void HomeMaking::ToolComplete(const Vec2& point) { kit::ToolComplete(this, point); }

void HomeMaking::Complete() { completeScreen->ShowComplete(); }

void HomeMaking::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// Numbers start at 1 in each table, so the same value names a pile, a tool or an item depending on
// Stage.
int HomeMaking::MoveNo() const {
    return Stage == 1 ? dust.st.CurTool : Stage == 2 ? tools.st.CurTool : items.st.CurTool;
}

int HomeMaking::DoneCount() const {
    return Stage == 1 ? dust.st.DoneCount : Stage == 2 ? tools.st.DoneCount : items.st.DoneCount;
}

float HomeMaking::barOutX() const { return outRightX(ToolProgress.frame, winW() - ToolProgress.frameWidth() + 110); }

// The wait is inside the repeated sequence: it is a pause before every beat, not just a delay at
// the start.
void HomeMaking::pulse(Node* n, float wait) {
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(wait), ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1))));
}

void HomeMaking::blink(Sprite* outline) {
    // Clears an earlier blink first, so that picking the same piece again does not leave two tints
    // running on one outline.
    outline->stopAllActions();
    outline->runAction(RepeatForever::create(
        Sequence::create(TintTo::create(0.5f, 255, 255, 255), TintTo::create(0.5f, kGrey.r, kGrey.g, kGrey.b))));
}

// ---- where things go ------------------------------------------------------------------------------

Vec2 HomeMaking::dustRing() const { return {180, 257 - playGapY()}; }
Vec2 HomeMaking::heapAt() const { return {winW() / 2, 400}; }
// scoop() tests the pan against this point and also sets the pan down relative to it, so moving
// the ring moves the landing place too. In a window 640 wide the heap is at x 320 and the ring at
// x 440.
Vec2 HomeMaking::heapRing() const { return heapAt() + Vec2(120, 0); }
Vec2 HomeMaking::panBinRing() const { return {260, 257 - playGapY()}; }

bool HomeMaking::overBin(const Vec2& p) const {
    // Only while the bin stands in the garden, not as it comes or goes.
    if (dustbin->getNumberOfRunningActions() > 0 || !onPicture(dustbin)) return false;
    return dustbin->getBoundingBox().containsPoint(p);
}

// Tests the node's position, not its whole picture: a sprite that is half in view counts as
// outside until its anchor point has come in.
bool HomeMaking::onPicture(const Node* n) const { return visibleCanvas().containsPoint(n->getPosition()); }

void HomeMaking::clearOfBar() {
    // A leaf the bar would cover when it slides in goes just below it.
    const Size fs = ToolProgress.frame->getContentSize();
    // This is the place where the bar will stand after sliding in, not where it is now. If its
    // lower edge is at 280 and the leaf is 60 high, the leaf goes to 280 - 30 - 8 = 242, which
    // leaves a gap of 8.
    const Rect bar(ToolProgress.inX() - fs.width / 2, winH() / 2 - fs.height / 2, fs.width, fs.height);
    for (Sprite* leaf : leaves)
        if (leaf->getBoundingBox().intersectsRect(bar))
            leaf->setPositionY(bar.getMinY() - leaf->getContentSize().height / 2 - 8);
}

bool HomeMaking::nextMove() {
    if (Stage == 1) return dust.showNextMove(HandHint);
    if (Stage == 2) return tools.showNextMove(HandHint);
    // While the bowl is being carried no hint is given. Returning false means that there is
    // nothing to show at this moment.
    if (items.st.CurTool == kBowlFood || items.st.CurTool == kBowlWater) return false;
    Sprite* b = bowl();
    // On the bowl kNotYetUsable has the opposite sense to that on piles and leaves: pour() sets it
    // when the bowl is full and may be carried, and carryBowl() sets 255 again.
    if (b->getOpacity() == kit::kNotYetUsable && b->getNumberOfRunningActions() == 0) {
        kit::hand::showOnce(HandHint, b->getPosition(), kBowlRing, false);
        return true;
    }
    const int n = items.usableTool();
    if (n && thumbs[n]->getNumberOfRunningActions() > 0) return false;   // still coming in
    return items.showNextMove(HandHint);
}

uint64_t HomeMaking::progressMark() const {
    uint64_t m = (uint64_t)Stage;
    for (const kit::Tools* t : {&dust, &tools, &items}) m = m * 1000003u + t->progressMark();
    // Folds the state into one number: every leaf is a digit in base 3, so sweeping one changes
    // the result. The multiplications may run past 64 bits, which for an unsigned type simply
    // wraps.
    for (const Sprite* leaf : leaves) m = m * 3 + (leaf->getOpacity() == kit::kNotYetUsable ? 1 : 0);
    m = m * 7 + (uint64_t)dustpan->getTag();
    m = m * 7 + (uint64_t)bowl()->getTag();
    m = m * 257 + (uint64_t)bowl()->getOpacity();
    return m;
}

// ---- touches -------------------------------------------------------------------------------------

void HomeMaking::touchBegan(const Vec2& p) {
    // In stage 3 the item on offer comes first, and the bowl is tried only if the touch took no
    // item.
    if (Stage == 1) dust.pick(p);
    else if (Stage == 2) tools.pick(p);
    else if (!items.pick(p)) pickBowl(p);
}

void HomeMaking::touchMoved(const Vec2& p) {
    if (Stage == 1) dust.drag(p);
    else if (Stage == 2) tools.drag(p);
    else if (items.holding()) items.drag(p);
    else if (items.st.CurTool == kBowlFood || items.st.CurTool == kBowlWater) carryBowl(p);
}

void HomeMaking::touchEnded(const Vec2&) {
    if (Stage == 1) {
        dust.release();
    } else if (Stage == 2) {
        kit::stopLoop(tools.st.LoopSound);
        tools.release();
    } else if (items.holding()) {
        items.release();
    } else if (items.st.CurTool == kBowlFood || items.st.CurTool == kBowlWater) {
        // Dropped away from the ring, the bowl returns to where it was picked up. After a
        // successful delivery carryBowl() has already cleared CurTool, so this branch is skipped
        // and the bowl stays by the dog.
        bowl()->setPosition(bowlHome);
        kit::hideRing(RingHint);
        items.st.CurTool = 0;
    }
}

// ---- stage 1: the dust -----------------------------------------------------------------------------

void HomeMaking::throwPile(int n) {
    Sprite* pile = piles[n - 1];
    const Vec2 r = RingHint->getPosition();
    // Over the ring's square, or anywhere over the bin as the child sees it.
    if (!pile->getBoundingBox().intersectsRect(Rect(r.x, r.y, 30, 30)) && !overBin(pile->getPosition())) return;
    playEffect("Putitem.mp3");
    pile->setLocalZOrder(1);
    pile->setOpacity(kit::kNotYetUsable);
    // Wherever the pile was let in, its fall starts from the ring. With no vertical gap it hops
    // from (180, 257) to (180, 207) and then hides.
    pile->setPosition(r);
    pile->runAction(Sequence::create(JumpBy::create(0.3f, {0, -50}, 40, 1), Hide::create()));
    pile->runAction(Spawn::create(ScaleTo::create(0.25f, 0.4f), RotateBy::create(0.25f, 80)));
    // The ring was shown for this pile; nothing else hides it now that the pile is in the bin.
    kit::hideRing(RingHint);
    dust.row(n).done = true;
    // The pile leaves the hand while the finger may still be down, so the table must no longer
    // hold it as the current tool.
    dust.st.CurTool = 0;
    ++dust.st.DoneCount;
    eng::log("Cnt...%d", dust.st.DoneCount);
    if (dust.st.DoneCount == kPiles) startStage2();
}

void HomeMaking::startStage2() {
    dust.st.DoneCount = 0;
    Stage = 2;
    // The wait of 0.3 s equals the length of the last pile's fall, so the bin does not leave
    // before the pile has landed.
    for (Sprite* s : {dustbin, dustbinFront})
        s->runAction(Sequence::create(DelayTime::create(0.3f), kit::moveToX(s, kit::offLeft(s, -430), 0.2f)));
    for (int i = 0; i < kLeaves; ++i) pulse(leaves[i], 0.5f + 0.25f * i);
    ToolComplete(background->getPosition());
    ToolProgress.slideIn(0.3f, 0.15f);
    broom->runAction(Sequence::create(DelayTime::create(0.3f), kit::moveToX(broom, 120, 0.22f)));
}

// ---- stage 2: broom, dustpan, mop --------------------------------------------------------------------

void HomeMaking::sweep() {
    kit::ToolState& st = tools.st;
    const Vec2 m = HitProbe->getPosition();
    for (Sprite* leaf : leaves) {
        // One call can sweep several leaves, since every leaf within 35 of the bristles counts.
        // The changed opacity marks a leaf as swept, so it is not counted twice.
        if (leaf->getOpacity() == kit::kNotYetUsable || leaf->getPosition().distance(m) > 35) continue;
        ++st.DoneCount;
        leaf->setOpacity(kit::kNotYetUsable);
        // The leaf's pulse goes on, as it changes only the scale; empty() stops it later.
        leaf->runAction(Spawn::create(MoveTo::create(0.2f, heapAt()), RotateBy::create(0.2f, 360)));
        ++st.RubCount;
        // Ten leaves at 10 percent each fill the bar: after the seventh leaf it stands at 70.
        ToolProgress.setPercentage((float)(st.RubCount * 10));
        playEffect("Sleep_tool1.mp3");
    }
    if (st.DoneCount > 9) tools.finish(kBroom);
}

void HomeMaking::scoop() {
    // The ring's place is read before the ring is parked: the pan lands by the heap.
    const Vec2 r = RingHint->getPosition();
    if (!dustpan->getBoundingBox().intersectsRect(Rect(r.x, r.y, 30, 30))) return;
    dustpan->setTag(kPanFull);
    dustpan->setLocalZOrder(0);   // no longer held: under the hand that asks for it next
    kit::hideRing(RingHint);
    RingHint->setPosition(kOff);
    // The pan is set down to the upper right of the ring and slides 70 to the left, so it ends at
    // the ring plus (115, 130). With the ring at (440, 400) that is (555, 530).
    dustpan->setPosition(r + Vec2(185, 130));
    dustpan->runAction(MoveBy::create(0.1f, {-70, 0}));
    // Takes the pan out of the hand: it must be picked up again, and that second pick puts the
    // ring by the bin.
    tools.st.CurTool = 0;
    for (Sprite* s : {dustbin, dustbinFront}) s->runAction(kit::moveToX(s, 180, 0.2f));
    playEffect("Sleap_Dust1.mp3");
    // Ground leaves hide and pan leaves appear after the same 0.2 s, so the heap seems to hop into
    // the pan.
    for (int i = 0; i < kLeaves; ++i) {
        if (leaves[i]->getOpacity() != kit::kNotYetUsable) continue;
        leaves[i]->runAction(Sequence::create(JumpBy::create(0.2f, {0, 0}, 25, 1), Hide::create()));
        panLeaves[i]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create()));
    }
}

void HomeMaking::empty() {
    const Vec2 r = RingHint->getPosition();
    // The pan's lip by the ring, or anywhere over the bin.
    if (HitProbe->getPosition().distance(r) > 35 && !overBin(HitProbe->getPosition())) return;
    kit::hideRing(RingHint);
    dustpan->setPosition(r + Vec2(180, 190));
    dustpan->setTag(kPanEmptied);
    dustpan->setOpacity(kit::kNotYetUsable);
    dustpan->setLocalZOrder(0);
    // The height the pan has after tipping, since the tip lifts it by 60. It is worked out after
    // setPosition() above so that the pan leaves level: with the ring at y 257 the pan starts at
    // 447 and leaves at 507.
    const float panY = dustpan->getPositionY() + 60;
    dustpan->runAction(Sequence::create(
        DelayTime::create(0.1f), Spawn::create(RotateBy::create(0.15f, -18), MoveBy::create(0.15f, {-40, 60})),
        DelayTime::create(0.32f), RotateTo::create(0.2f, 0), MoveTo::create(0.2f, {kit::offLeft(dustpan, -200), panY})));
    for (Sprite* s : {dustbin, dustbinFront})
        s->runAction(Sequence::create(DelayTime::create(0.88f), kit::moveToX(s, kit::offLeft(s, -400), 0.2f)));
    playEffect("Sleap_Dust.mp3");
    tools.finish(kDustpan);
    // The bar is still full from sweeping. It is cleared here while it is out of sight, then comes
    // back with the mop after 0.88 s.
    ToolProgress.setPercentage(0);
    ToolProgress.slideIn(0.88f, 0.15f);
    mop->runAction(Sequence::create(DelayTime::create(0.88f), kit::moveToX(mop, 180, 0.2f)));
    ToolComplete(background->getPosition());
    for (int i = 0; i < kLeaves; ++i) {
        Sprite* leaf = leaves[i];
        // Ends the pulse that has run since stage 2 began; otherwise it would fight the shrinking
        // to 0.8 below.
        leaf->stopAllActions();
        leaf->setLocalZOrder(1);
        // The ground leaves are used again for the fall out of the pan: they start 30 above the
        // ring and drop 80 while drifting 30 to the left, all within the 0.32 s that the pan stays
        // tipped.
        leaf->runAction(Sequence::create(Place::create(r + Vec2(0, 30)), Show::create(),
                                         MoveBy::create(0.32f, {-30, -80}), Hide::create()));
        leaf->runAction(Spawn::create(RotateBy::create(0.32f, 360), ScaleTo::create(0.3f, 0.8f)));
        panLeaves[i]->setVisible(false);
    }
}

// ---- stage 3: the furnishings, the plant and the bowl -----------------------------------------------

void HomeMaking::place(int n) {
    const float W = winW();
    Sprite* o = outlines[n];
    // The blink must end before the colour is set, or its next step would tint the placed piece
    // grey again.
    o->stopAllActions();
    o->setColor(Color3B::WHITE);
    playEffect("Putitem.mp3");
    // The carried copy is put away, and the outline, already in the exact spot, takes its place
    // with a small bounce from 0.8 to full size.
    kit::park(copies[n], kOff);
    o->setScale(0.8f);
    o->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1)));
    eng::log("Cnt.....Home_Item %d", n);
    // Celebrates at the end of each group (1-4, 5-8, 9-12, 13-16, 17-19) and then for every single
    // piece from 20 on.
    if (n == 4 || n == 8 || n == 12 || n == 16 || n == 19) ToolComplete({W / 2, o->getPositionY()});
    else if (n >= 20) ToolComplete(o->getPosition());
    tray->setVisible(true);
    const int next = n + 1;
    // Used by exactly one of the branches below, as an action can run on one node only.
    FiniteTimeAction* out = kit::moveToX(tray, kit::offLeft(tray, -320), 0.15f);
    if (next == kWateringCan) {
        tray->runAction(Sequence::create(out, DelayTime::create(0.5f), CallFunc::create([this] { SetThumb(kWateringCan); })));
    } else if (next == 16) {
        // Leaves time for the figure to arrive: it stands after 0.15 + 0.8 + 0.1 = 1.05 s, while
        // thumbnail 16 starts only after 0.15 + 1.2 = 1.35 s.
        tray->runAction(Sequence::create(out, DelayTime::create(1.2f), CallFunc::create([this] { SetThumb(16); })));
        Node* f = figure.layer;
        f->runAction(Sequence::create(DelayTime::create(0.15f), kit::moveToX(f, 0, 0.8f), DelayTime::create(0.1f),
                                      CallFunc::create([this] { SetDogOrder(); })));
    } else {
        tray->runAction(Sequence::create(out, CallFunc::create([this, next] { SetThumb(next); })));
    }
}

void HomeMaking::pour(int n) {
    const Vec2 r = RingHint->getPosition();
    Sprite* c = copies[n];
    // Together with the move in tip() the piece ends at the ring plus (130, 60). The watering can,
    // with its ring at (270, 420), pours at (400, 480) and then drops straight down at x 400.
    c->setPosition(r + Vec2(65, 0));
    kit::hideRing(RingHint);
    Sprite* b = bowl();
    // The bowl can be carried, and is hinted at, only once it is full.
    auto ready = [this, b] {
        // Builds a new action on every call, once for food and once for water. The 3.0 s outlast
        // both fillings, which reach full size after 2.5 s and 2.4 s.
        return Sequence::create(DelayTime::create(3.0f), CallFunc::create([this, b] {
                                    b->setOpacity(kit::kNotYetUsable);
                                    SetHand(2);
                                }));
    };
    if (n == kWateringCan) {
        kit::showRing(waterSpray);
        waterSpray->runAction(
            Spawn::create(Sequence::create(DelayTime::create(1.2f), Hide::create()), SoundAction::create("Water_Pouring.mp3", 1.2)));
        c->runAction(Sequence::create(tip(), DelayTime::create(1.3f), RotateTo::create(0.1f, 0),
                                      MoveTo::create(0.2f, {r.x + 130, kit::offBelow(c, -400)}), CallFunc::create([this] {
                                          ToolComplete(outlines[kPlantItem]->getPosition());
                                          SetThumb(kFoodBag);
                                      })));
    } else if (n == kFoodBag) {
        c->runAction(Sequence::create(tip(), DelayTime::create(2.8f), RotateTo::create(0.15f, 0),
                                      MoveTo::create(0.12f, {kit::offRight(c, 900), r.y + 60})));
        b->runAction(ready());
        // The tag tells pickBowl() later whether this trip is for eating or for drinking.
        b->setTag(kWithFood);
        kit::burst(this, "Dog_food.plist", {381.99f, 367.75f}, 3);
        bowlFront->setVisible(true);
        playEffect("Food_floow.mp3");
        food->runAction(Sequence::create(DelayTime::create(0.5f), ScaleTo::create(2.0f, 1), DelayTime::create(0.5f),
                                         CallFunc::create([this] { ToolComplete(bowl()->getPosition()); })));
    } else {
        c->runAction(Sequence::create(tip(), DelayTime::create(2.4f), RotateTo::create(0.2f, 0),
                                      MoveTo::create(0.2f, {r.x + 130, kit::offBelow(c, -300)})));
        b->runAction(ready());
        b->setTag(kWithWater);
        // The stream starts after 0.2 s, when the bottle has finished tipping, and has faded by
        // 2.4 s, before the bottle turns upright at 2.6 s.
        waterStream->runAction(Spawn::create(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(0.1f, 1, 1),
                                                              DelayTime::create(2.0f), FadeOut::create(0.1f)),
                                             SoundAction::create("Water_Pouring.mp3", 2.3)));
        water->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(2.0f, 1)));
    }
}

bool HomeMaking::pickBowl(const Vec2& p) {
    Sprite* b = bowl();
    // Fails before the bowl is full, after it has been delivered, and when the touch misses it.
    if (b->getOpacity() != kit::kNotYetUsable || !b->getBoundingBox().containsPoint(p)) return false;
    kit::hand::stop(HandHint);
    playEffect("btn_tap.mp3");
    eng::log("Home_MoveItem[22]....Tap");
    // Kept for two uses: a dropped bowl goes back here at once, and a delivered one slides back
    // here after the meal.
    bowlHome = b->getPosition();
    bowlGrab = bowlHome - p;   // carried by where it was taken
    RingHint->setPosition(kBowlRing);
    kit::showRing(RingHint);
    items.st.CurTool = b->getTag() == kWithFood ? kBowlFood : kBowlWater;
    return true;
}

void HomeMaking::carryBowl(const Vec2& p) {
    Sprite* b = bowl();
    // The offset keeps the bowl from jumping under the finger. Taken 10 right of and 10 above its
    // position, the offset is (-10, -10), so a finger at (302, 430) puts the bowl at (292, 420),
    // about 17 from the ring and near enough.
    b->setPosition(p + bowlGrab);
    const bool withFood = items.st.CurTool == kBowlFood;
    const Vec2 r = RingHint->getPosition();
    if (b->getPosition().distance(r) > (withFood ? 30 : 35)) return;
    kit::hideRing(RingHint);
    b->setPosition(r.x, r.y - 30);
    // The delivery happens during a move, with the finger still down. Clearing this makes further
    // moves and the lift leave the bowl alone.
    items.st.CurTool = 0;
    // The tongue may be missing, and the meal then goes on without it. Its ten flicks of 0.2 s end
    // at 2.3 s, just before the bowl goes back at 2.4 s.
    if (Sprite* tongue = figure.tongue) {
        tongue->runAction(Sequence::create(
            DelayTime::create(0.3f), Repeat::create(Sequence::create(Show::create(), DelayTime::create(0.1f),
                                                                     Hide::create(), DelayTime::create(0.1f)),
                                                    10)));
    }
    // Closes the bowl to touches and to the idle hint until pour() makes it ready again.
    b->setOpacity(255);
    if (withFood) {
        // The water bottle is called in only here, once the bowl is home again, so water cannot be
        // poured during the meal.
        b->runAction(Sequence::create(DelayTime::create(2.4f), MoveTo::create(0.2f, bowlHome),
                                      CallFunc::create([this] { SetThumb(kWaterBottle); })));
        food->runAction(SoundAction::create("dog_eat1.mp3", 2.4));
        food->runAction(Sequence::create(DelayTime::create(0.2f), FadeOut::create(2.2f)));
    } else {
        // The end of the whole scene: the bowl is home after 2.6 s, the celebration starts, and
        // the completion popup follows 1 s later.
        b->runAction(Sequence::create(DelayTime::create(2.4f), MoveTo::create(0.2f, bowlHome),
                                      CallFunc::create([this] { ToolComplete(background->getPosition()); }),
                                      DelayTime::create(1.0f), CallFunc::create([this] { Complete(); })));
        playEffect("Water_Drink.mp3");
        water->runAction(Sequence::create(DelayTime::create(0.2f), FadeOut::create(2.2f)));
    }
}

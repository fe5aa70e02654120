#include "care/TeethClean.h"

#include <algorithm>
#include <cmath>

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "menus/Complete_Screen.h"

using kit::Ending;
using kit::kArmed;
using kit::kUsePark;

using namespace eng;

PC_REGISTER_SCREEN(TeethClean);

namespace {

const Vec2 kStains[5] = {{116.39f, 379.31f}, {253.57f, 336.47f}, {480.29f, 380.27f},
                         {480.77f, 561.26f}, {333, 580.03f}};
const Vec2 kSpots[5] = {{338.29f, 322.51f}, {419.16f, 334.06f}, {418.68f, 598.32f},
                        {251.17f, 585.33f}, {173.67f, 593.99f}};
const Vec2 kLumps[4] = {{136.12f, 575.7f}, {87.5f, 564.63f}, {382.58f, 585.81f}, {503.88f, 555.96f}};
const Vec2 kGerms[7] = {{131.79f, 643.57f}, {375.35f, 764.87f}, {528.43f, 567.03f},
                        {353.69f, 512.16f}, {171.74f, 478.95f}, {403.75f, 410.11f},
                        {221.32f, 724.44f}};
const Vec2 kMouthPos(294.61f, 454.64f);
const Vec2 kTonguePos(294.01f, 411.08f);
const Vec2 kSyringePark(282.93f, 180.51f);
const Rect kSprayBox(300.31f, 452.03f, 130, 100);
const Vec2 kWaterRing(375.35f, 441.4f);
// The tweezers' probe while they pick a germ and while they carry one.
const Vec2 kGermPick(-50, 195), kGermCarry(-200, 155);
constexpr float kTraySpot = 248.28f;   // x of the medicine and the plaster in the tray

}  // namespace

bool TeethClean::init() {
    if (!Layer::init()) return false;
    playVoiceLine();

    // gy: what is placed by the window's bottom edge stays in the playable column.
    const float W = winW(), H = winH(), gy = playGapY();

    background = addSprite(this, "Teeth_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;

    figure = buildDogFigure(this, "TeethClean");

    mouth = addSprite(this, "Main_Mouth.png", kMouthPos, 0, false);
    mouthDirt = addSprite(this, "Teeth_Dirt_1_1.png", kMouthPos, 0, false);
    RingHint = kit::makeRing(this, kMouthPos, 5);
    kit::tintRing(RingHint, Color4F(0.2f, 0.45f, 1.0f, 1));
    for (int i = 0; i < 5; ++i) stains[i] = addSprite(this, fmt("Teeth_Dirt_2_%d.png", i + 1), kStains[i], 0, false);
    for (int i = 0; i < 5; ++i) spots[i] = addSprite(this, fmt("Teeth_Dirt_5_%d.png", i + 1), kSpots[i], 0, false);
    for (int i = 0; i < 4; ++i) lumps[i] = addSprite(this, fmt("Teeth_Dirt_3_%d.png", i + 1), kLumps[i], 0, false);
    bottle = addSprite(this, "Teeth_Dirt_6_1.png", {177.04f, 352.35f}, 0, false);
    medicineOnSore = addSprite(this, "Teeth_Dirt_6_4.png", {177.04f, 352.35f}, 0, false);
    medicine = addSprite(this, "Teeth_Dirt_6_2.png", {176.56f, 352.83f}, 0, false);
    plasterPiece = addSprite(this, "Teeth_Dirt_6_3.png", {176.56f, 353.31f}, 0, false);
    tongueDirt = addSprite(this, "Teeth_Dirt_4_1.png", kTonguePos, 0, false);
    mouthWater = addSprite(this, "Mouth_Water.png", kTonguePos);
    mouthWater->setOpacity(0);
    for (int i = 0; i < 5; ++i) ringsA[i] = kit::makeRing(this, kStains[i]);
    for (int i = 0; i < 4; ++i) ringsB[i] = kit::makeRing(this, kLumps[i]);
    Dimmer = kit::makeDimmer(this);
    // The lens rings the magnified view, which stands on the canvas: it stays with it on a
    // wide or tall window instead of following the window's corner.
    magnifier = addSprite(this, "Teeth_magin.png", {-45, -10}, 0, false);
    magnifier->setAnchorPoint({0, 0});
    magnifierView = addSprite(this, "Teeth_maginbg.png", {312.56f, 566.93f}, 0, false);
    for (int i = 0; i < 7; ++i) {
        germs[i] = addSprite(this, fmt("Teeth_magin_germ%d.png", i + 1), kGerms[i], 0, false);
        startGermWobble(germs[i]);
    }
    holder = addSprite(this, "Teeth_Hand.png", {-300, 60 - gy});
    holder->setPositionX(kit::offLeft(holder, -300));

    // Where each thumbnail waits for its turn: the tray's side, or the right for the brush.
    for (int n = 1; n <= kTools; ++n) {
        Vec2 pos;
        if (n == 1) pos = {-300, 280 - gy};
        else if (n == 2) pos = {-300, 190 - gy};
        else if (n == 3) pos = {W + 600, 300 - gy};
        else if (n <= 9) pos = {-300, 190 - gy};
        else pos = {-300, 250 - gy};
        thumbs[n] = addSprite(this, fmt("Tith_Tool_%d.png", n), pos, n == 11 ? 4 : 0);
    }
    thumbs[3]->setAnchorPoint({0.3f, 0.5f});
    for (int n = 1; n <= kTools; ++n) kit::park(thumbs[n], thumbs[n]->getPosition());
    thumbs[3]->setOpacity(kit::kNotYetUsable);   // until the paste is on it

    for (int n = 2; n <= 10; ++n) uses[n] = addSprite(this, fmt("Tith_ToolUse_%d.png", n), kUsePark);
    // (parked once their anchors are set, below)
    uses[3]->setAnchorPoint({0.3f, 0.5f});
    uses[4]->setAnchorPoint({0.4f, 0.5f});
    uses[5]->setAnchorPoint({0.65f, 0.45f});
    uses[6]->setAnchorPoint({0.6f, 0.4f});
    uses[6]->setRotation(40);
    uses[6]->setTag(0);
    uses[7]->setAnchorPoint({0.5f, 0.2f});
    uses[8]->setAnchorPoint({0.5f, 0.2f});
    // Held by the bottle's side, so the nozzle's mouth is where the water goes (the probe).
    uses[10]->setAnchorPoint({0.28f, 0.44f});
    uses[9]->setTag(0);
    uses[1] = addSprite(this, "Tith_Tool_1.png", {-300, -280});
    uses[11] = addSprite(this, "Tith_Tool_11.png", kUsePark, 3);
    for (int n = 1; n <= kTools; ++n) kit::park(uses[n], uses[n]->getPosition());

    const Size u8 = uses[8]->getContentSize();
    brushHead = addSprite(uses[8], "Tith_ToolUse_Part8.png", {u8.width / 2, u8.height - 10}, -1);
    germInTweezers = addSprite(uses[6], "Teeth_magin_germ7.png", {49.86f, 205.53f}, -1, false);
    germInTweezers->setTag(1);
    HitProbe = kit::makeHitProbe(this, {-300, -280}, -1);
    plasterInHand = addSprite(this, "Teeth_Dirt_6_3.png", {-300, 200 - gy}, 4);
    kit::park(plasterInHand, plasterInHand->getPosition());
    pasteStrip = addSprite(thumbs[3], "Tith_ToolUse_2_1.png", {-3.66f, 69.35f});
    pasteStrip->setAnchorPoint({0, 0.5f});
    pasteStrip->setScale(0, 1);
    screenWater = addSprite(this, "screen_water.png", {W / 2, H / 2}, 2);
    coverBackground(screenWater);   // the water runs down the whole window
    screenWater->setOpacity(0);
    ToolProgress = kit::makeToolProgress(this, 2);
    HandHint = Sprite::create("Inidication_hand.png");
    // Over every piece it points at (the plaster and the towel wait at z 4), under the popup.
    addChild(HandHint, 6);
    buildTools();
    SetHand(1);
    idleHint.attach(this, HandHint, [this] {
        // The plaster waits in the tray once the medicine is on.
        if (std::abs(plasterInHand->getPositionX() - kTraySpot) < 1 &&
            hitIdle(plasterInHand, plasterInHand->getPosition()))
            return kit::hand::showOnce(HandHint, plasterInHand->getPosition(), plasterPiece->getPosition(), false), true;
        return tools.showNextMove(HandHint);
    }, [this] { return tools.progressMark() + (uint64_t)std::lround(plasterInHand->getPositionX() + 10000); });

    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    return true;
}

// ---- the tool table ----------------------------------------------------------------------------

void TeethClean::buildTools() {
    const float gx = playGapX();
    tools.scene = this;
    tools.holder = holder;
    tools.probe = HitProbe;
    tools.bar = ToolProgress;
    tools.tray = {300 - gx, 260 - gx, 0.3f};
    tools.setTool = [this](int n) { SetTool(n); };
    tools.rows.resize(kTools + 1);
    for (int n = 1; n <= kTools; ++n) {
        tools.row(n).thumb = thumbs[n];
        tools.row(n).use = uses[n];
    }
    auto at = [](Node* n) { return [n] { return n->getPosition(); }; };
    // The first tools leave to the tray's side and the holder just out of sight.
    Ending toTray;
    toTray.usePark = kit::kDonePark;
    toTray.thumbX = -300;
    toTray.holderX = -300;
    toTray.dur = 0.2f;
    toTray.next = Ending::Next::Thumb;

    kit::ToolRow& t1 = tools.row(1);   // the spray: five puffs into the mouth
    t1.probe = {50, 100};
    t1.rub = [this] { spray(); };
    t1.ending = toTray;
    t1.ending.barOut = true;
    t1.ending.praiseAt = [] { return Vec2(400, 450); };

    t1.hintAt = [this] { return mouth->getPosition(); };

    tools.row(2).onPick = [this] { startPaste(); };   // needs no drag
    tools.row(2).hintAt = [this] { return thumbs[2]->getPosition() + tools.probeOffset(2); };
    tools.row(2).onOffer = [this] {
        // By the window's right edge, but no further out than the playable column on a wide one.
        const float reach = thumbs[3]->getContentSize().width * (1 - thumbs[3]->getAnchorPoint().x);
        thumbs[3]->runAction(kit::moveToX(thumbs[3], std::min(winW() - 150 + playGapX(), winW() + kPlayReach - reach), 0.3f));
    };

    kit::ToolRow& t3 = tools.row(3);   // the brush wipes the whole mouth
    t3.probe = {-80, 0};
    t3.targets = {mouthDirt};
    t3.loop = kit::Loop::OverTarget;
    t3.loopFile = "Teeth_Tool2.mp3";
    t3.progressLog = "Total_Progress..%d";
    t3.ending.usePark = kit::kDonePark;
    t3.ending.thumbBack = false;
    t3.ending.barOut = true;
    t3.ending.next = Ending::Next::Bar;
    t3.ending.praiseAt = at(mouthDirt);
    t3.hintSweep = true;

    kit::ToolRow& t4 = tools.row(4);   // the scraper on five stains; its sound runs from the pick
    t4.probe = {-40, 210};
    t4.targets.assign(std::begin(stains), std::end(stains));
    t4.rings.assign(std::begin(ringsA), std::end(ringsA));
    t4.step = 5;
    t4.loop = kit::Loop::Held;
    t4.loopFile = "Teeth_Tool3.mp3";
    t4.sparkle = "Tith_Done.plist";
    t4.sparkleSound = "Effect_Teth.mp3";
    t4.stopRingsOnRelease = true;
    t4.onWork = [this](int i) {   // crumbs fly off, at most every 0.25 s
        Sprite* s = stains[i];
        if (s->getNumberOfRunningActions() != 0) return;
        const Size cs = s->getContentSize();
        kit::burst(s, "Tith_Blk_Dirt.plist", {cs.width / 2, cs.height / 2});
        s->runAction(DelayTime::create(0.25f));
    };
    t4.ending = toTray;
    t4.ending.before = [this] { for (auto* r : ringsA) kit::hideRing(r, true); };
    t4.ending.praiseAt = at(mouth);

    kit::ToolRow& t5 = tools.row(5);   // the plucker: each lump loosens and pops out once
    t5.probe = {-95, 80};
    t5.targets.assign(std::begin(lumps), std::end(lumps));
    t5.rings.assign(std::begin(ringsB), std::end(ringsB));
    t5.step = 5;
    t5.divisor = 1024;
    t5.alive = 190;
    t5.threshold = 196;
    t5.doneOpacity = 185;
    t5.sparkleSound = "Teeth_Tool4.mp3";
    t5.stopRingsOnRelease = true;
    t5.onTargetDone = [this](int i) {
        lumps[i]->runAction(Spawn::create(MoveBy::create(0.3f, {0, -90}), ScaleTo::create(0.3f, 0)));
        tools.st.RubCount = tools.st.DoneCount * 255;
    };
    t5.ending.dur = 0.2f;
    t5.ending.next = Ending::Next::Scene;
    t5.ending.delay = 2.3f;
    t5.ending.before = [this] { for (auto* r : ringsB) kit::hideRing(r, true); };
    t5.ending.praiseAt = at(mouth);
    t5.ending.then = [this] {   // the magnifier close-up
        for (auto* g : germs) g->setVisible(true);
        Dimmer->setVisible(true);
        magnifier->setVisible(true);
        magnifierView->setVisible(true);
    };

    kit::ToolRow& t6 = tools.row(6);   // tweezers: seven germs out of the magnifier into the tray
    t6.probeNow = [this] { return uses[6]->getTag() == kArmed ? kGermCarry : kGermPick; };
    t6.rub = [this] { tweezers(); };
    t6.hintRub = false;   // the germ is let go in the tray, not rubbed in
    // Take the nearest germ, then carry it to the tray: one move the hand shows whole.
    t6.hintPath = [this] {
        std::vector<Vec2> way;
        const bool loaded = uses[6]->getTag() == kArmed;
        const Vec2 from = tools.holding() ? uses[6]->getPosition() : thumbs[6]->getPosition();
        if (!loaded) {
            const Sprite* best = nullptr;
            for (const Sprite* g : germs)
                if (g->isVisible() && (!best || g->getPosition().distance(from + kGermPick) <
                                                    best->getPosition().distance(from + kGermPick)))
                    best = g;
            if (!best) return way;
            way.push_back(best->getPosition() - kGermPick);
        }
        // Just into the box's top: the finger is then as high as a drop lets it be, so the hand
        // (which hangs below its fingertip) stays in the picture above the window's bottom edge;
        // one germ by the box's middle, the next by its left, the next by its right.
        static constexpr float kAlong[3] = {0, -30, 30};
        way.push_back(Vec2(dropBox().getMidX() + kAlong[tools.st.DoneCount % 3], dropBox().getMaxY() + 15) - kGermCarry);
        return way;
    };
    t6.onRelease = [this] {   // a germ dropped outside goes back to its place
        if (uses[6]->getTag() == kArmed) {
            uses[6]->setRotation(40);
            uses[6]->setTag(0);
            uses[6]->removeChildByTag(10);
            if (heldGerm >= 1 && heldGerm <= 7) germs[heldGerm - 1]->setVisible(true);
            heldGerm = 0;
        }
        kit::hideRing(RingHint);
    };
    t6.ending.dur = 0.2f;
    t6.ending.next = Ending::Next::Scene;
    t6.ending.delay = 1.0f;
    t6.ending.praiseAt = at(mouthDirt);
    t6.ending.then = [this] {
        magnifierView->setVisible(false);
        Dimmer->setVisible(false);
        magnifier->setVisible(false);
    };

    kit::ToolRow& t7 = tools.row(7);   // the tongue cleaner
    t7.probe = {0, 215};
    t7.targets = {tongueDirt};
    t7.rings = {RingHint};
    t7.inclusive = true;
    t7.loop = kit::Loop::OverTarget;
    t7.loopFile = "Teeth_Tongue.mp3";
    t7.progressLog = "Total_Progress...%d";
    t7.onOffer = [this] { holder->removeAllChildren(); };   // the germs of the magnifier phase
    t7.ending.delay = 0.1f;
    t7.ending.praiseAt = at(tongueDirt);
    t7.hintSweep = true;

    kit::ToolRow& t8 = tools.row(8);   // the electric brush on five spots
    t8.probe = {0, 220};
    t8.targets.assign(std::begin(spots), std::end(spots));
    t8.rings.assign(std::begin(ringsA), std::end(ringsA));
    t8.step = 2;
    t8.countBy = 2;
    t8.divisor = 1025;
    t8.sparkleSound = "Effect_Teth.mp3";
    t8.sparkle = "Tith_Done.plist";
    t8.stopRingsOnRelease = true;
    t8.hintSweep = true;   // a spot takes 118 strokes
    t8.onOver = [this] {   // the head spins while it brushes
        if (brushHead->getNumberOfRunningActions() != 0) return;
        brushHead->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
        kit::ensureLoop(tools.st.LoopSound, "Teeth_Tool6.mp3");
    };
    t8.onTargetDone = [this](int) { stopBrushSpin(); };
    t8.onIdle = [this] { stopBrushSpin(); };
    t8.onRelease = [this] { brushHead->stopAllActions(); };
    t8.ending.before = [this] {
        for (auto* r : ringsA) kit::hideRing(r, true);
        stopBrushSpin();
    };
    t8.ending.praiseAt = at(mouth);

    kit::ToolRow& t9 = tools.row(9);   // the syringe fills from the bottle
    t9.probe = {-120, 120};
    t9.withBar = false;
    t9.onPick = [this] {
        RingHint->setPosition(bottle->getPosition() + Vec2(20, -20));
        kit::showRing(RingHint);
    };
    t9.rub = [this] { syringeToBottle(); };
    t9.hintAt = [this] { return bottle->getPosition(); };
    t9.onRelease = [this] { kit::hideRing(RingHint); };

    kit::ToolRow& t10 = tools.row(10);   // the water spray rinses; the towel comes after
    t10.probe = {-30, 140};
    t10.withBar = false;
    t10.onPick = [this] {
        RingHint->setPosition(kWaterRing);
        kit::showRing(RingHint);
    };
    t10.rub = [this] { rinse(); };
    t10.hintAt = [] { return kWaterRing; };
    t10.onRelease = [this] { kit::hideRing(RingHint); };

    kit::ToolRow& t11 = tools.row(11);   // the towel dries the screen and the mouth
    t11.rub = [this] { towel(); };
    t11.hintAt = [this] { return scrubSpot(mouth); };
    t11.finish = [this] {
        ToolProgress.slideOut(0.3f, 0.2f);   // out of sight at any window width
        mouthWater->setOpacity(0);
        screenWater->setOpacity(0);
        kit::park(uses[11], {-400, -400});
        kit::park(thumbs[11], {-400, -400});
        completeScreen->handOff(background, 0.3f);
    };
}

// ---- hints -----------------------------------------------------------------------------------

void TeethClean::SetHand(int step) {
    const Size hs = HandHint->getContentSize();
    switch (step) {
        case 1: {   // tap the lips
            Vec2 lips = convertToNodeSpace(figure.layer->convertToWorldSpace(figure.lips->getPosition()));
            HandHint->setPosition(lips.x + hs.width / 2, lips.y - hs.height / 2);
            kit::hand::tapAsk(HandHint);
            break;
        }
        case 2:   // tap the parked syringe
            HandHint->setPosition(kit::hand::tipAt(HandHint, kSyringePark));
            kit::hand::tapAsk(HandHint);
            break;
        case 3: {   // drag the medicine onto the ring: the fingertip from the bottle into the ring
            const Vec2 m = medicine->getPosition(), r = trayRing();
            kit::hand::dragDemo(HandHint, kit::hand::tipAt(HandHint, {m.x + 10, m.y - 10}),
                                kit::hand::tipAt(HandHint, {r.x - 10, r.y - 10}), 0.1f, 0.5f, 0.1f, 0.8f);
            break;
        }
        default: kit::hand::stop(HandHint); break;
    }
}

void TeethClean::ToolComplete(const Vec2& point) { kit::ToolComplete(this, point); }

void TeethClean::startGermWobble(Sprite* germ) {
    const float wait = 0.5f + 0.7f * random01();
    const float r1 = random01(), r2 = random01();
    auto* wobble = RepeatForever::create(Sequence::create(
        SkewBy::create(0.2f, 5, 3), SkewBy::create(0.2f, -(2 + 3 * r1), -(2 + 3 * r2)),
        SkewTo::create(0.2f, 0, 0)));
    runForeverAfter(germ, {DelayTime::create(wait)}, wobble);
}

void TeethClean::SetTool(int N) { tools.offer(N); }

void TeethClean::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- touches -----------------------------------------------------------------------------------

void TeethClean::touchBegan(const Vec2& p) {
    if (figure.lips->getTag() != kArmed &&
        figure.lips->getBoundingBox().containsPoint(figure.toFigure(p, this))) {
        openMouth();
        return;
    }
    if (uses[9]->getTag() == kArmed && uses[9]->getBoundingBox().containsPoint(p)) {
        tapSyringe();
        return;
    }
    if (medicine->getOpacity() == kit::kNotYetUsable && medicine->isVisible() &&
        medicine->getBoundingBox().containsPoint(p)) {
        kit::hand::stop(HandHint);
        playEffect("btn_tap.mp3");
        medicine->setLocalZOrder(10);
        kit::showRing(RingHint);
        grab = medicine->getPosition() - p;   // held where it was touched
        tools.st.CurTool = kMedicine;
        return;
    }
    // A moving plaster would fight the finger: only one that stands can be taken.
    if (hitIdle(plasterInHand, p)) {
        playEffect("btn_tap.mp3");
        bottle->setVisible(true);
        plasterInHand->setLocalZOrder(10);
        grab = plasterInHand->getPosition() - p;
        tools.st.CurTool = kPlaster;
        return;
    }
    tools.pick(p);
}

void TeethClean::openMouth() {
    playEffect("open_mouth.mp3");
    kit::hand::stop(HandHint);
    figure.lips->setTag(kArmed);
    for (Node* n : {(Node*)mouth, (Node*)mouthDirt, (Node*)tongueDirt, (Node*)medicine})
        n->setVisible(true);
    for (auto* s : spots) s->setVisible(true);
    for (auto* s : stains) s->setVisible(true);
    for (auto* s : lumps) s->setVisible(true);
    SetTool(1);
}

void TeethClean::touchMoved(const Vec2& p) {
    Eyerotation(figure.toFigure(p, this));
    if (tools.holding()) tools.drag(p);
    else if (tools.st.CurTool == kMedicine) dragMedicine(p);
    else if (tools.st.CurTool == kPlaster) dragPlaster(p);
}

void TeethClean::touchEnded(const Vec2& p) {
    int& CurTool = tools.st.CurTool;
    eng::log(" Dirt5[%d]->setPosition(Vec2(%0.2f,%0.2f));", CurTool, p.x, p.y);
    Stopeyerotion();
    if (tools.holding()) {
        tools.release();
    } else if (CurTool == kMedicine) {
        kit::hideRing(RingHint);
        medicine->setPosition(bottle->getPosition());
        CurTool = 0;
    } else if (CurTool == kPlaster) {
        plasterInHand->setPosition(kTraySpot, 200 - playGapY());
        bottle->setVisible(false);
        CurTool = 0;
    }
}

// ---- the tools' own steps ----------------------------------------------------------------------

// Tool 2 needs no drag: the paste goes onto the brush by itself.
void TeethClean::startPaste() {
    const float W = winW(), gy = playGapY();
    tools.st.CurTool = 0;
    playEffect("sc3_kremica.mp3");
    uses[2]->setPosition(595.82f, 499.16f - gy);
    holder->runAction(kit::moveToX(holder, kit::offLeft(holder, -300), 0.2f));
    pasteStrip->runAction(Sequence::create(ScaleTo::create(1.0f, 1, 1), CallFunc::create([this] {
                                               ToolComplete({595.82f, 499.16f});
                                           })));
    uses[2]->runAction(Sequence::create(MoveBy::create(1.0f, {40, 15}),
                                        MoveTo::create(0.1f, {595.82f + 40, kit::offBelow(uses[2], -300)})));
    thumbs[3]->runAction(Sequence::create(DelayTime::create(1.4f),
                                          MoveTo::create(0.2f, {W / 2, 200 - gy}),
                                          CallFuncN::create([](Node* n) { n->setOpacity(255); })));
}

// Five sprays into the mouth, one per cool-down.
void TeethClean::spray() {
    int& DoneCount = tools.st.DoneCount;
    if (!tools.probeMeets(kSprayBox) || HitProbe->getNumberOfRunningActions() != 0) return;
    kit::burst(uses[1], "Teeth_spry.plist", {80, 235});
    HitProbe->runAction(DelayTime::create(0.3f));
    ++DoneCount;
    ToolProgress.setPercentage((float)(DoneCount * 20));
    playEffect("Tith_spry.mp3");
    if (DoneCount >= 5) tools.finish(1);
}

void TeethClean::tweezers() {
    if (uses[6]->getTag() != kArmed) {   // picking a germ out of the magnifier
        for (int i = 0; i < 7; ++i) {
            Sprite* g = germs[i];
            if (!g->isVisible() || !tools.probeMeets(g)) continue;
            playEffect("Teeth_jums.mp3");
            Sprite* copy = Sprite::create(fmt("Teeth_magin_germ%d.png", i + 1));
            copy->setPosition(40, 240);
            uses[6]->addChild(copy, -1, 10);
            uses[6]->setRotation(0);
            uses[6]->setTag(kArmed);
            RingHint->setPosition(trayRing());
            kit::showRing(RingHint);
            g->setVisible(false);
            heldGerm = i + 1;
            return;
        }
        return;
    }
    // carrying it to the tray: the box by the ring, or anywhere the germ is seen over the basin
    const Node* held = uses[6]->getChildByTag(10);
    const bool overBasin =
        held && trayBasin().containsPoint(convertToNodeSpace(uses[6]->convertToWorldSpace(held->getPosition())));
    if (!tools.probeMeets(dropBox()) && !overBasin) return;
    int& DoneCount = tools.st.DoneCount;
    uses[6]->setRotation(40);
    kit::hideRing(RingHint);
    Sprite* copy = Sprite::create(fmt("Teeth_magin_germ%d.png", heldGerm));
    copy->setPosition(280 + 50 * random01(), holder->getContentSize().height - 60);
    holder->addChild(copy, 0, 10);
    uses[6]->removeChildByTag(10);
    uses[6]->setTag(0);
    heldGerm = 0;
    ++DoneCount;
    ToolProgress.setPercentage((float)(DoneCount * 100 / 7));
    playEffect("Teeth_plucker.mp3");
    if (DoneCount >= 7) tools.finish(6);
}

Vec2 TeethClean::scrubSpot(const Node* piece) const {
    static constexpr float kAcross[3] = {0, -0.3f, 0.3f};
    const int k = std::min(2, tools.st.RubCount * 3 / 235);   // by thirds of the wipe's 235 steps
    return piece->getPosition() + Vec2(piece->getContentSize().width * kAcross[k], 0);
}

Vec2 TeethClean::trayRing() const { return {300, 200 - playGapY()}; }

Rect TeethClean::dropBox() const {
    const Vec2 r = trayRing();
    return Rect(r.x - 80, r.y - 40, 75, 70);
}

// The tray's basin in the picture: all but the rim's ends and the hand under it.
Rect TeethClean::trayBasin() const {
    const Rect b = holder->getBoundingBox();
    return Rect(b.getMinX() + b.size.width * 0.05f, b.getMinY() + b.size.height * 0.32f, b.size.width * 0.9f,
                b.size.height * 0.63f);
}

void TeethClean::stopBrushSpin() {
    brushHead->stopAllActions();
    kit::stopLoop(tools.st.LoopSound);
}

// The syringe reaches the bottle and parks, armed for the tap that fills it.
void TeethClean::syringeToBottle() {
    const Vec2 b = bottle->getPosition();
    if (HitProbe->getPosition().distance(b) > 50 && uses[9]->getPosition().distance(b) > 50) return;
    kit::hideRing(RingHint);
    playEffect(fmt("remove_bandaid%d.mp3", (int)(random32() % 3) + 1));
    uses[9]->setPosition(kSyringePark);
    uses[9]->setTag(kArmed);
    tools.st.DoneCount = 1;   // at the bottle: its one piece of work while held
    tools.row(9).done = true;  // what follows is the syringe's tap and the set's pieces
    SetHand(2);
    thumbs[9]->runAction(kit::moveToX(thumbs[9], kit::offLeft(thumbs[9], kit::kOutLeft), 0.3f));
    holder->runAction(kit::moveToX(holder, kit::offLeft(holder, kit::kOutLeft), 0.3f));
    tools.st.CurTool = 0;
}

void TeethClean::rinse() {
    const Vec2 r = RingHint->getPosition();
    if (uses[10]->getPosition().distance(r) > 30 && HitProbe->getPosition().distance(r) > 30) return;
    const float W = winW();
    Sprite* u = uses[10];
    u->setPosition(r.x, r.y - 80);
    kit::burst(u, "Teeth_Water_Spry.plist", {40, u->getContentSize().height - 20});
    u->runAction(Repeat::create(SoundAction::create("Spray.mp3", 1.75), 5));
    auto shake = [] {
        return Sequence::create(MoveBy::create(0.2f, {-20, -30}), MoveBy::create(0.2f, {20, 30}),
                                MoveBy::create(0.2f, {20, 30}), MoveBy::create(0.2f, {-20, -30}));
    };
    u->runAction(Sequence::create(shake(), shake(), shake(),
                                  MoveTo::create(0.2f, thumbs[10]->getPosition()), Hide::create()));
    thumbs[10]->runAction(Sequence::create(DelayTime::create(2.6f), Show::create(),
                                           kit::moveToX(thumbs[10], kit::offLeft(thumbs[10], kit::kOutLeft), 0.2f)));
    holder->runAction(Sequence::create(DelayTime::create(2.6f), kit::moveToX(holder, kit::offLeft(holder, kit::kOutLeft), 0.2f)));
    thumbs[11]->runAction(Sequence::create(DelayTime::create(5.2f), Show::create(),
                                           kit::moveToX(thumbs[11], W / 2, 0.2f)));
    screenWater->runAction(Sequence::create(DelayTime::create(4.2f), FadeTo::create(1.0f, 255)));
    mouthWater->runAction(FadeTo::create(4.0f, 255));
    kit::hideRing(RingHint);
    tools.st.DoneCount = 1;   // at the ring: its one piece of work while held
    tools.row(10).done = true;
    tools.st.CurTool = 0;
}

// The towel works with its whole picture, not the probe.
void TeethClean::towel() {
    if (screenWater->getOpacity() > 0 && kit::meets(uses[11], screenWater)) {
        kit::ensureLoop(tools.st.LoopSound, "towel_Aly.mp3");
        mouthWater->setOpacity(mouthWater->getOpacity() - 1);
        if (kit::rubStep(screenWater, 1, 235, 20, tools.st, ToolProgress)) tools.finish(11);
    } else {
        kit::stopLoop(tools.st.LoopSound);
    }
}

// ---- the medicine and the plaster: pieces of the set, not tools -----------------------------------

void TeethClean::tapSyringe() {
    const float gx = playGapX();
    kit::hand::stop(HandHint);
    playEffect("btn_tap.mp3");
    Sprite* u = uses[9];
    u->setTag(0);
    auto* anim = Animation::create({"Tith_ToolUse_9.png", "Tith_ToolUse_9_1.png", "Tith_ToolUse_9_2.png"}, 0.11f);
    // Filled, it backs off the bottle and waits to put the medicine on once the bottle is away.
    u->runAction(Sequence::create(Animate::create(anim), DelayTime::create(0.1f), MoveBy::create(0.2f, {45, -45})));
    RingHint->setPosition(trayRing());
    medicine->runAction(SoundAction::create("injection_Push.mp3", 1.72));
    medicine->runAction(Sequence::create(DelayTime::create(0.63f), CallFuncN::create([](Node* m) {
                                             m->setOpacity(kit::kNotYetUsable);
                                         })));
    const Vec2 at = medicine->getPosition();
    holder->runAction(Sequence::create(DelayTime::create(0.43f), CallFunc::create([this, at] { ToolComplete(at); }),
                                       DelayTime::create(0.3f), kit::moveToX(holder, 260 - gx, 0.2f)));
    SetHand(3);
}

void TeethClean::dragMedicine(const Vec2& p) {
    medicine->setPosition(p + grab);
    // Into the ring, or anywhere the bottle is seen over the tray's basin.
    if (medicine->getPosition().distance(RingHint->getPosition()) > 60 &&
        !trayBasin().containsPoint(medicine->getPosition()))
        return;
    const float gx = playGapX();
    kit::hideRing(RingHint);
    medicine->setPosition(kTraySpot, holder->getPositionY() + 150);
    medicine->runAction(kit::moveToX(medicine, kit::offLeft(medicine, kit::kOutLeft), 0.2f));
    holder->runAction(Sequence::create(kit::moveToX(holder, kit::offLeft(holder, kit::kOutLeft), 0.2f),
                                       MoveTo::create(0.2f, {260 - gx, holder->getPositionY()})));
    pushMedicine();
    plasterInHand->runAction(Sequence::create(DelayTime::create(kPushTime), kit::moveToX(plasterInHand, kTraySpot, 0.2f)));
    tools.st.CurTool = 0;   // the medicine is in the tray; the finger holds nothing now
}

// The bottle is away, so the sore shows: the filled syringe puts its tip on the sore, pushes
// the plunger (the filling frames backwards) and the medicine shines on it; then it leaves.
void TeethClean::pushMedicine() {
    Sprite* u = uses[9];
    const Vec2 tip = medicineOnSore->getPosition() + Vec2(-5, 8);   // the sore's middle
    u->stopAllActions();
    auto* anim = Animation::create({"Tith_ToolUse_9_2.png", "Tith_ToolUse_9_1.png", "Tith_ToolUse_9.png"}, 0.11f);
    u->runAction(Sequence::create(MoveTo::create(0.25f, tip + Vec2(120, -120)), Animate::create(anim),
                                  DelayTime::create(0.1f), kit::moveToY(u, kit::offBelow(u, -300), 0.2f)));
    medicineOnSore->setOpacity(0);
    medicineOnSore->setVisible(true);
    medicineOnSore->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0.3f)));
}

void TeethClean::dragPlaster(const Vec2& p) {
    plasterInHand->setPosition(p + grab);
    // Onto its place, or anywhere over the outline the sore shows for it.
    if (plasterInHand->getPosition().distance(plasterPiece->getPosition()) > 30 &&
        !bottle->getBoundingBox().containsPoint(plasterInHand->getPosition()))
        return;
    plasterPiece->setVisible(true);
    kit::park(plasterInHand, {-900, -800});
    holder->runAction(Sequence::create(kit::moveToX(holder, kit::offLeft(holder, kit::kOutLeft), 0.2f), DelayTime::create(0.1f),
                                       CallFunc::create([this] { SetTool(10); })));
    bottle->setVisible(false);
    ToolComplete(bottle->getPosition());
    tools.st.CurTool = 0;
}

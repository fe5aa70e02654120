#include "care/TeethClean.h"

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "menus/Complete_Screen.h"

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
const Vec2 kUsePark(-595.82f, -499.16f);
const Vec2 kReleasePark(-300, -300);
const Vec2 kSyringePark(282.93f, 180.51f);
const Rect kSprayBox(300.31f, 452.03f, 130, 100);
const Vec2 kWaterRing(375.35f, 441.4f);

}  // namespace

bool TeethClean::init() {
    if (!Layer::init()) return false;
    playVoiceLine();

    const float W = winW(), H = winH(), gx = mrXMaxGap, gy = mrYMaxGap;

    background = addSprite(this, "Teeth_BG.jpg", {W / 2, H / 2});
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
    medicine = addSprite(this, "Teeth_Dirt_6_2.png", {176.56f, 352.83f}, 0, false);
    plasterPiece = addSprite(this, "Teeth_Dirt_6_3.png", {176.56f, 353.31f}, 0, false);
    tongueDirt = addSprite(this, "Teeth_Dirt_4_1.png", kTonguePos, 0, false);
    mouthWater = addSprite(this, "Mouth_Water.png", kTonguePos);
    mouthWater->setOpacity(0);
    for (int i = 0; i < 5; ++i) ringsA[i] = kit::makeRing(this, kStains[i]);
    for (int i = 0; i < 4; ++i) ringsB[i] = kit::makeRing(this, kLumps[i]);
    Dimmer = kit::makeDimmer(this);
    magnifier = addSprite(this, "Teeth_magin.png", {-45 - gx, -10 - gy}, 0, false);
    magnifier->setAnchorPoint({0, 0});
    magnifierView = addSprite(this, "Teeth_maginbg.png", {312.56f, 566.93f}, 0, false);
    for (int i = 0; i < 7; ++i) {
        germs[i] = addSprite(this, fmt("Teeth_magin_germ%d.png", i + 1), kGerms[i], 0, false);
        startGermWobble(germs[i]);
    }
    holder = addSprite(this, "Teeth_Hand.png", {-300 - gx, 60 - gy});

    for (int n = 1; n <= kTools; ++n) {
        Vec2 pos;
        if (n == 1) pos = {-300, 280 - gy};
        else if (n == 2) pos = {-300, 190 - gy};
        else if (n == 3) pos = {W + 600, 300 - gy};
        else if (n <= 9) pos = {-300 - gx, 190 - gy};
        else pos = {-300 - gx, 250 - gy};
        thumbs[n] = addSprite(this, fmt("Tith_Tool_%d.png", n), pos, n == 11 ? 4 : 0);
    }
    thumbs[3]->setAnchorPoint({0.3f, 0.5f});
    thumbs[3]->setOpacity(254);   // shown, not usable before the paste is on it

    for (int n = 2; n <= 10; ++n) uses[n] = addSprite(this, fmt("Tith_ToolUse_%d.png", n), kUsePark);
    uses[3]->setAnchorPoint({0.3f, 0.5f});
    uses[4]->setAnchorPoint({0.4f, 0.5f});
    uses[5]->setAnchorPoint({0.65f, 0.45f});
    uses[6]->setAnchorPoint({0.6f, 0.4f});
    uses[6]->setRotation(40);
    uses[6]->setTag(0);
    uses[7]->setAnchorPoint({0.5f, 0.2f});
    uses[8]->setAnchorPoint({0.5f, 0.2f});
    uses[9]->setTag(0);
    uses[1] = addSprite(this, "Tith_Tool_1.png", {-300, -280});
    uses[11] = addSprite(this, "Tith_Tool_11.png", kUsePark, 3);

    const Size u8 = uses[8]->getContentSize();
    brushHead = addSprite(uses[8], "Tith_ToolUse_Part8.png", {u8.width / 2, u8.height - 10}, -1);
    germInTweezers = addSprite(uses[6], "Teeth_magin_germ7.png", {49.86f, 205.53f}, -1, false);
    germInTweezers->setTag(1);
    HitProbe = kit::makeHitProbe(this, {-300, -280}, -1);
    plasterInHand = addSprite(this, "Teeth_Dirt_6_3.png", {-300, 200 - gy}, 4);
    pasteStrip = addSprite(thumbs[3], "Tith_ToolUse_2_1.png", {-3.66f, 69.35f});
    pasteStrip->setAnchorPoint({0, 0.5f});
    pasteStrip->setScale(0, 1);
    screenWater = addSprite(this, "screen_water.png", {W / 2, H / 2}, 2);
    screenWater->setOpacity(0);
    ToolProgress = kit::makeToolProgress(this, 2);
    HandHint = Sprite::create("Inidication_hand.png");
    addChild(HandHint, 2);
    SetHand(1);

    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    return true;
}

// ---- hints -----------------------------------------------------------------------------------

void TeethClean::SetHand(int step) {
    const Size hs = HandHint->getContentSize();
    switch (step) {
        case 1: {   // tap the lips
            Vec2 lips = convertToNodeSpace(figure.layer->convertToWorldSpace(figure.lips->getPosition()));
            HandHint->setPosition(lips.x + hs.width / 2, lips.y - hs.height / 2);
            kit::hand::tapPulse(HandHint);
            break;
        }
        case 2:   // tap the parked syringe
            HandHint->setPosition(kSyringePark);
            kit::hand::tapPulse(HandHint);
            break;
        case 3: {   // drag the medicine onto the ring
            const Vec2 m = medicine->getPosition(), r = RingHint->getPosition();
            kit::hand::dragDemo(HandHint, {m.x + 30, m.y - 30}, {r.x - 30, r.y - 30}, 0.1f, 0.5f,
                                0.1f, 0.8f);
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

// ---- offering a tool ---------------------------------------------------------------------------

void TeethClean::SetTool(int N) {
    if (N < 1 || N > kTools) return;
    const float W = winW(), gx = mrXMaxGap;
    ToolProgress.setPercentage(0);
    if (N == 7) holder->removeAllChildren();   // the germs collected in the magnifier phase
    thumbs[N]->runAction(kit::moveToX(thumbs[N], 300 - gx, 0.3f));
    holder->runAction(kit::moveToX(holder, 260 - gx, 0.3f));
    if (N != 9 && N != 10) ToolProgress.slideIn(0.15f, 0.15f);
    DoneCount = 0;
    if (N == 2) thumbs[3]->runAction(kit::moveToX(thumbs[3], W - 150 + gx, 0.3f));
}

Vec2 TeethClean::probeOffset(int N) const {
    switch (N) {
        case 1: return {50, 100};
        case 3: return {-80, 0};
        case 4: return {-40, 210};
        case 5: return {-95, 80};
        case 6: return uses[6]->getTag() == 5 ? Vec2(-200, 155) : Vec2(-50, 195);
        case 7: return {0, 215};
        case 8: return {0, 220};
        case 9: return {-120, 120};
        case 10: return {-30, 140};
        default: return {0, 0};
    }
}

// ---- touches -----------------------------------------------------------------------------------

bool TeethClean::onTouchBegan(Touch* touch, Event*) {
    touchBegan(touchInLayer(this, touch));
    return true;
}

void TeethClean::onTouchMoved(Touch* touch, Event*) { touchMoved(touchInLayer(this, touch)); }

void TeethClean::onTouchEnded(Touch* touch, Event*) { touchEnded(touchInLayer(this, touch)); }

void TeethClean::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

void TeethClean::touchBegan(const Vec2& p) {
    touchPoint = p;
    if (figure.lips->getTag() != 5 &&
        figure.lips->getBoundingBox().containsPoint(figure.toFigure(p, this))) {
        openMouth();
        return;
    }
    if (uses[9]->getTag() == 5 && uses[9]->getBoundingBox().containsPoint(p)) {
        tapSyringe();
        return;
    }
    if (medicine->getOpacity() == 254 && medicine->isVisible() &&
        medicine->getBoundingBox().containsPoint(p)) {
        kit::hand::stop(HandHint);
        playEffect("btn_tap.mp3");
        medicine->setLocalZOrder(10);
        kit::showRing(RingHint);
        CurTool = kMedicine;
        return;
    }
    // A moving plaster would fight the finger: only one that stands can be taken.
    if (hitIdle(plasterInHand, p)) {
        playEffect("btn_tap.mp3");
        bottle->setVisible(true);
        plasterInHand->setLocalZOrder(10);
        CurTool = kPlaster;
        return;
    }
    pickThumbnail(p);
}

void TeethClean::openMouth() {
    playEffect("open_mouth.mp3");
    kit::hand::stop(HandHint);
    figure.lips->setTag(5);
    for (Node* n : {(Node*)mouth, (Node*)mouthDirt, (Node*)tongueDirt, (Node*)medicine})
        n->setVisible(true);
    for (auto* s : spots) s->setVisible(true);
    for (auto* s : stains) s->setVisible(true);
    for (auto* s : lumps) s->setVisible(true);
    SetTool(1);
}

bool TeethClean::pickThumbnail(const Vec2& p) {
    for (int n = 1; n <= kTools; ++n) {
        if (!kit::canPick(thumbs[n], p, true)) continue;
        kit::pickTool(thumbs[n], uses[n], p, homePosition, CurTool, n);
        startTool(n);
        return true;
    }
    return false;
}

void TeethClean::showRings(int N) {
    switch (N) {
        case 4:
            for (int i = 0; i < 5; ++i) {
                ringsA[i]->setPosition(kStains[i]);
                if (stains[i]->getOpacity() > 0) kit::showRing(ringsA[i]);
            }
            break;
        case 5:
            for (int i = 0; i < 4; ++i)
                if (lumps[i]->getOpacity() > 185) kit::showRing(ringsB[i]);
            break;
        case 7:
            RingHint->setPosition(tongueDirt->getPosition());
            kit::showRing(RingHint);
            break;
        case 8:
            for (int i = 0; i < 5; ++i) {
                ringsA[i]->setPosition(spots[i]->getPosition());
                if (spots[i]->getOpacity() > 0) kit::showRing(ringsA[i]);
            }
            break;
        case 9:
            RingHint->setPosition(bottle->getPosition() + Vec2(20, -20));
            kit::showRing(RingHint);
            break;
        case 10:
            RingHint->setPosition(kWaterRing);
            kit::showRing(RingHint);
            break;
        default: break;
    }
}

void TeethClean::startTool(int N) {
    if (N == 2) {
        startPaste();
        return;
    }
    if (N == 4) kit::ensureLoop(LoopSound, "Teeth_Tool3.mp3");
    showRings(N);
}

// Tool 2 needs no drag: the paste goes onto the brush by itself.
void TeethClean::startPaste() {
    const float W = winW(), gx = mrXMaxGap, gy = mrYMaxGap;
    CurTool = 0;
    playEffect("sc3_kremica.mp3");
    uses[2]->setPosition(595.82f, 499.16f - gy);
    holder->runAction(kit::moveToX(holder, -300 - gx, 0.2f));
    pasteStrip->runAction(Sequence::create(ScaleTo::create(1.0f, 1, 1), CallFunc::create([this] {
                                               ToolComplete({595.82f, 499.16f});
                                           })));
    uses[2]->runAction(Sequence::create(MoveBy::create(1.0f, {40, 15}),
                                        MoveTo::create(0.1f, {595.82f + 40, -300})));
    thumbs[3]->runAction(Sequence::create(DelayTime::create(1.4f),
                                          MoveTo::create(0.2f, {W / 2, 200 - gy}),
                                          CallFuncN::create([](Node* n) { n->setOpacity(255); })));
}

void TeethClean::touchMoved(const Vec2& p) {
    touchPoint = p;
    Eyerotation(figure.toFigure(p, this));
    if (CurTool >= 1 && CurTool <= kTools) {
        uses[CurTool]->setPosition(p);
        HitProbe->setPosition(p + probeOffset(CurTool));
        rubTool(CurTool);
    } else if (CurTool == kMedicine) {
        medicine->setPosition(p);
        if (medicine->getPosition().distance(RingHint->getPosition()) <= 60) {
            const float gx = mrXMaxGap;
            kit::hideRing(RingHint);
            medicine->setPosition(248.28f, holder->getPositionY() + 150);
            medicine->runAction(kit::moveToX(medicine, -400, 0.2f));
            holder->runAction(Sequence::create(kit::moveToX(holder, -400, 0.2f),
                                               MoveTo::create(0.2f, {260 - gx, holder->getPositionY()})));
            plasterInHand->runAction(
                Sequence::create(DelayTime::create(0.2f), kit::moveToX(plasterInHand, 248.28f, 0.2f)));
            CurTool = 0;   // the medicine is in the tray; the finger holds nothing now
        }
    } else if (CurTool == kPlaster) {
        plasterInHand->setPosition(p);
        if (plasterInHand->getPosition().distance(plasterPiece->getPosition()) <= 30) {
            plasterPiece->setVisible(true);
            plasterInHand->setPosition(-900, -800);
            holder->runAction(Sequence::create(kit::moveToX(holder, -400, 0.2f), DelayTime::create(0.1f),
                                               CallFunc::create([this] { SetTool(10); })));
            bottle->setVisible(false);
            ToolComplete(bottle->getPosition());
            CurTool = 0;
        }
    }
}

void TeethClean::stopBrushSpin() {
    brushHead->stopAllActions();
    kit::stopLoop(LoopSound);
}

void TeethClean::rubTool(int N) {
    switch (N) {
        case 1:   // five sprays into the mouth, one per cool-down
            if (kit::meets(HitProbe, kSprayBox) && HitProbe->getNumberOfRunningActions() == 0) {
                kit::burst(uses[1], "Teeth_spry.plist", {80, 235});
                HitProbe->runAction(DelayTime::create(0.3f));
                ++DoneCount;
                ToolProgress.setPercentage((float)(DoneCount * 20));
                playEffect("Tith_spry.mp3");
                if (DoneCount >= 5) finishTool(1);
            }
            break;
        case 3:   // the brush wipes the dirt over the whole mouth
            if (mouthDirt->getOpacity() > 0 && kit::meets(HitProbe, mouthDirt)) {
                kit::ensureLoop(LoopSound, "Teeth_Tool2.mp3");
                bool done = kit::rubStep(mouthDirt, 1, 235, 20, RubCount, ToolProgress);
                eng::log("Total_Progress..%d", (int)ToolProgress.percentage());
                if (done) finishTool(3);
            } else {
                kit::stopLoop(LoopSound);
            }
            break;
        case 4:   // the scraper: five stains, its sound runs from the pick
            for (int i = 0; i < 5; ++i) {
                Sprite* s = stains[i];
                if (s->getOpacity() == 0 || !kit::meets(HitProbe, s)) continue;
                kit::hideRing(ringsA[i]);
                if (s->getNumberOfRunningActions() == 0) {
                    const Size cs = s->getContentSize();
                    kit::burst(s, "Tith_Blk_Dirt.plist", {cs.width / 2, cs.height / 2});
                    s->runAction(DelayTime::create(0.25f));
                }
                if (kit::rubStep(s, 5, 235, 20, RubCount, ToolProgress)) {
                    ++DoneCount;
                    playEffect("Effect_Teth.mp3");
                    kit::burst(this, "Tith_Done.plist", s->getPosition());
                    if (DoneCount >= 5) {
                        finishTool(4);
                        return;
                    }
                }
            }
            break;
        case 5:   // the plucker: each lump loosens and pops out once
            for (int i = 0; i < 4; ++i) {
                Sprite* l = lumps[i];
                if (l->getOpacity() <= 190 || !kit::meets(HitProbe, l)) continue;
                l->setOpacity(l->getOpacity() - 5);
                kit::hideRing(ringsB[i]);
                ToolProgress.setPercentage((float)kit::rubPercent(RubCount, 1024));
                ++RubCount;
                if (l->getOpacity() <= 195) {
                    playEffect("Teeth_Tool4.mp3");
                    l->setOpacity(185);
                    l->runAction(Spawn::create(MoveBy::create(0.3f, {0, -90}), ScaleTo::create(0.3f, 0)));
                    ++DoneCount;
                    RubCount = DoneCount * 255;
                    if (DoneCount >= 4) {
                        finishTool(5);
                        return;
                    }
                }
            }
            break;
        case 6:
            if (uses[6]->getTag() != 5) {   // picking a germ out of the magnifier
                for (int i = 0; i < 7; ++i) {
                    Sprite* g = germs[i];
                    if (!g->isVisible() || !kit::meets(HitProbe, g)) continue;
                    playEffect("Teeth_jums.mp3");
                    Sprite* copy = Sprite::create(fmt("Teeth_magin_germ%d.png", i + 1));
                    copy->setPosition(40, 240);
                    uses[6]->addChild(copy, -1, 10);
                    uses[6]->setRotation(0);
                    uses[6]->setTag(5);
                    RingHint->setPosition(300, 200 - mrYMaxGap);
                    kit::showRing(RingHint);
                    g->setVisible(false);
                    heldGerm = i + 1;
                    break;
                }
            } else {   // carrying it to the tray
                const Vec2 r = RingHint->getPosition();
                if (kit::meets(HitProbe, Rect(r.x - 80, r.y - 40, 75, 70))) {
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
                    if (DoneCount >= 7) finishTool(6);
                }
            }
            break;
        case 7:   // the tongue cleaner
            if (tongueDirt->getOpacity() > 0 && kit::meets(HitProbe, tongueDirt)) {
                kit::ensureLoop(LoopSound, "Teeth_Tongue.mp3");
                kit::hideRing(RingHint);
                bool done = kit::rubStep(tongueDirt, 1, 235, 20, RubCount, ToolProgress, true);
                eng::log("Total_Progress...%d", (int)ToolProgress.percentage());
                if (done) finishTool(7);
            } else {
                kit::stopLoop(LoopSound);
            }
            break;
        case 8: {   // the electric brush on the five spots
            bool over = false;
            for (int i = 0; i < 5; ++i) {
                Sprite* s = spots[i];
                if (s->getOpacity() == 0 || !kit::meets(HitProbe, s)) continue;
                over = true;
                s->setOpacity(s->getOpacity() - 2);
                kit::hideRing(ringsA[i]);
                ToolProgress.setPercentage((float)kit::rubPercent(RubCount, 1025));
                RubCount += 2;
                if (brushHead->getNumberOfRunningActions() == 0) {
                    brushHead->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
                    kit::ensureLoop(LoopSound, "Teeth_Tool6.mp3");
                }
                if (s->getOpacity() < 20) {
                    s->setOpacity(0);
                    ++DoneCount;
                    playEffect("Effect_Teth.mp3");
                    kit::burst(this, "Tith_Done.plist", s->getPosition());
                    stopBrushSpin();
                    if (DoneCount >= 5) {
                        finishTool(8);
                        return;
                    }
                }
            }
            if (!over) stopBrushSpin();
            break;
        }
        case 9: {   // the syringe to the bottle
            const Vec2 b = bottle->getPosition();
            if (HitProbe->getPosition().distance(b) <= 50 || uses[9]->getPosition().distance(b) <= 50) {
                kit::hideRing(RingHint);
                playEffect(fmt("remove_bandaid%d.mp3", (int)(random32() % 3) + 1));
                uses[9]->setPosition(kSyringePark);
                uses[9]->setTag(5);
                SetHand(2);
                thumbs[9]->runAction(kit::moveToX(thumbs[9], -400, 0.3f));
                holder->runAction(kit::moveToX(holder, -400, 0.3f));
                CurTool = 0;
            }
            break;
        }
        case 10: {   // the water spray rinses; the towel comes after
            const Vec2 r = RingHint->getPosition();
            if (uses[10]->getPosition().distance(r) > 30 && HitProbe->getPosition().distance(r) > 30)
                break;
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
                                                   kit::moveToX(thumbs[10], -400, 0.2f)));
            holder->runAction(Sequence::create(DelayTime::create(2.6f), kit::moveToX(holder, -400, 0.2f)));
            thumbs[11]->runAction(Sequence::create(DelayTime::create(5.2f), Show::create(),
                                                   kit::moveToX(thumbs[11], W / 2, 0.2f)));
            screenWater->runAction(Sequence::create(DelayTime::create(4.2f), FadeTo::create(1.0f, 255)));
            mouthWater->runAction(FadeTo::create(4.0f, 255));
            kit::hideRing(RingHint);
            CurTool = 0;
            break;
        }
        case 11:   // the towel dries the screen and the mouth
            if (screenWater->getOpacity() > 0 && kit::meets(uses[11], screenWater)) {
                kit::ensureLoop(LoopSound, "towel_Aly.mp3");
                mouthWater->setOpacity(mouthWater->getOpacity() - 1);
                if (kit::rubStep(screenWater, 1, 235, 20, RubCount, ToolProgress)) finishTool(11);
            } else {
                kit::stopLoop(LoopSound);
            }
            break;
        default: break;
    }
}

// ---- a tool is done ----------------------------------------------------------------------------

void TeethClean::finishTool(int N) {
    const float gx = mrXMaxGap;
    ToolProgress.setPercentage(100);
    RubCount = 0;
    DoneCount = 0;
    kit::stopLoop(LoopSound);
    CurTool = 0;
    Sprite* thumb = thumbs[N];
    switch (N) {
        case 1:
            uses[1]->setPosition(-500, -400);
            thumb->setVisible(true);
            holder->runAction(kit::moveToX(holder, -300 - gx, 0.2f));
            ToolComplete({400, 450});
            ToolProgress.slideOut(0.1f, 0.1f);
            thumb->runAction(Sequence::create(kit::moveToX(thumb, -300, 0.2f),
                                              CallFunc::create([this] { SetTool(2); })));
            break;
        case 3:
            mouthDirt->setOpacity(0);
            uses[3]->setPosition(-500, -400);
            ToolProgress.slideOut(0.1f, 0.1f, [this] { SetTool(4); });
            ToolComplete(mouthDirt->getPosition());
            break;
        case 4:
            hideAllRings(true);
            uses[4]->setPosition(-500, -400);
            thumb->setVisible(true);
            holder->runAction(kit::moveToX(holder, -300 - gx, 0.2f));
            ToolComplete(mouth->getPosition());
            thumb->runAction(Sequence::create(kit::moveToX(thumb, -300, 0.2f),
                                              CallFunc::create([this] { SetTool(5); })));
            break;
        case 5:
            hideAllRings(true);
            uses[5]->setPosition(kReleasePark);
            thumb->setVisible(true);
            thumb->runAction(kit::moveToX(thumb, -400, 0.2f));
            holder->runAction(kit::moveToX(holder, -400, 0.2f));
            ToolComplete(mouth->getPosition());
            runAction(Sequence::create(DelayTime::create(2.3f), CallFunc::create([this] {
                                           for (auto* g : germs) g->setVisible(true);
                                           Dimmer->setVisible(true);
                                           magnifier->setVisible(true);
                                           magnifierView->setVisible(true);
                                           SetTool(6);
                                       })));
            break;
        case 6:
            uses[6]->setPosition(kReleasePark);
            thumb->setVisible(true);
            ToolComplete(mouthDirt->getPosition());
            thumb->runAction(kit::moveToX(thumb, -400, 0.2f));
            holder->runAction(kit::moveToX(holder, -400, 0.2f));
            runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                           magnifierView->setVisible(false);
                                           Dimmer->setVisible(false);
                                           magnifier->setVisible(false);
                                           SetTool(7);
                                       })));
            break;
        case 7:
            kit::hideRing(RingHint);
            tongueDirt->setOpacity(0);
            ToolComplete(tongueDirt->getPosition());
            uses[7]->setPosition(kReleasePark);
            thumb->setVisible(true);
            thumb->runAction(kit::moveToX(thumb, -400, 0.3f));
            holder->runAction(Sequence::create(kit::moveToX(holder, -400, 0.3f), DelayTime::create(0.1f),
                                               CallFunc::create([this] { SetTool(8); })));
            break;
        case 8:
            hideAllRings(true);
            stopBrushSpin();
            uses[8]->setPosition(kReleasePark);
            thumb->setVisible(true);
            ToolComplete(mouth->getPosition());
            thumb->runAction(kit::moveToX(thumb, -400, 0.3f));
            holder->runAction(Sequence::create(kit::moveToX(holder, -400, 0.3f),
                                               CallFunc::create([this] { SetTool(9); })));
            break;
        case 11:
            ToolProgress.frame->runAction(
                Sequence::create(DelayTime::create(0.3f), MoveBy::create(0.2f, {100, 0})));
            mouthWater->setOpacity(0);
            screenWater->setOpacity(0);
            uses[11]->setPosition(-400, -400);
            thumb->setPosition(-400, -400);
            kit::handOffComplete(background, completeScreen, 0.3f);
            break;
        default: break;
    }
}

// ---- syringe -----------------------------------------------------------------------------------

void TeethClean::tapSyringe() {
    const float gx = mrXMaxGap, gy = mrYMaxGap;
    kit::hand::stop(HandHint);
    playEffect("btn_tap.mp3");
    Sprite* u = uses[9];
    u->setTag(0);
    auto* anim = Animation::create({"Tith_ToolUse_9.png", "Tith_ToolUse_9_1.png", "Tith_ToolUse_9_2.png"}, 0.11f);
    u->runAction(Sequence::create(Animate::create(anim), DelayTime::create(0.1f), kit::moveToY(u, -300, 0.2f)));
    RingHint->setPosition(300, 200 - gy);
    medicine->runAction(SoundAction::create("injection_Push.mp3", 1.72));
    medicine->runAction(Sequence::create(DelayTime::create(0.63f),
                                         CallFuncN::create([](Node* m) { m->setOpacity(254); })));
    const Vec2 at = medicine->getPosition();
    holder->runAction(Sequence::create(DelayTime::create(0.43f), CallFunc::create([this, at] { ToolComplete(at); }),
                                       DelayTime::create(0.3f), kit::moveToX(holder, 260 - gx, 0.2f)));
    SetHand(3);
}

// ---- release -----------------------------------------------------------------------------------

void TeethClean::hideAllRings(bool stop) {
    for (auto* r : ringsA) kit::hideRing(r, stop);
    for (auto* r : ringsB) kit::hideRing(r, stop);
}

void TeethClean::touchEnded(const Vec2& p) {
    touchPoint = p;
    eng::log(" Dirt5[%d]->setPosition(Vec2(%0.2f,%0.2f));", CurTool, p.x, p.y);
    Stopeyerotion();
    if (CurTool >= 1 && CurTool <= kTools) {
        releaseTool();
    } else if (CurTool == kMedicine) {
        kit::hideRing(RingHint);
        medicine->setPosition(bottle->getPosition());
        CurTool = 0;
    } else if (CurTool == kPlaster) {
        plasterInHand->setPosition(248.28f, 200 - mrYMaxGap);
        bottle->setVisible(false);
        CurTool = 0;
    }
}

void TeethClean::releaseTool() {
    const int N = CurTool;
    if (N == 4 || N == 5 || N == 8) hideAllRings(true);
    if (N == 8) brushHead->stopAllActions();
    if (N == 6 && uses[6]->getTag() == 5) {   // a germ dropped outside goes back to its place
        uses[6]->setRotation(40);
        uses[6]->setTag(0);
        uses[6]->removeChildByTag(10);
        if (heldGerm >= 1 && heldGerm <= 7) germs[heldGerm - 1]->setVisible(true);
        heldGerm = 0;
    }
    kit::hideRing(RingHint);
    kit::releaseTool(thumbs[N], uses[N], LoopSound, CurTool, kReleasePark);
}

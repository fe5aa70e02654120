#include "care/Sleep_View.h"

#include <algorithm>
#include <cmath>

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "menus/Complete_Screen.h"

using namespace eng;
using kit::Ending;

PC_REGISTER_SCREEN(Sleep_View);

namespace {

// The bedroom's places (canvas units); the bed, the bedside table and the shelf are in the
// background picture.
const Vec2 kPillowAt{205, 625};
const Vec2 kMusicAt{470, 925};
const Vec2 kLampAt{585, 578};          // the lamp stands here on the bedside table (its foot)
const Vec2 kCurtainTop[2] = {{62, 1046}, {338, 1046}};
constexpr float kCurtainOpen = 0.42f;  // gathered at the window's sides
// The blanket in the figure layer, over the lying body, under the head.
const Vec2 kBlanketAt{292.5f, 227.5f};
// The face of the lying puppy (the lying layout of the face group).
const Vec2 kLyingFace{21.33f, 409.36f};
const Vec2 kOff(-500, -500);
const Vec2 kUseDone(-900, -800);
// The spray works at its nozzle; its mist flies on to the left and lands this far from the
// nozzle, so the bottle stands beside the head, not over it.
const Vec2 kSprayProbe{-44, 152};
const Vec2 kMistReach{-146, -62};
constexpr float kHeadReach = 90;   // how far from the head's middle the mist still counts

}  // namespace

Vec2 Sleep_View::standPlace() { return {170, -40}; }
Vec2 Sleep_View::bedPlace() { return {32, 490}; }

bool Sleep_View::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    // gy: what is placed by the window's bottom edge stays in the playable column.
    const float W = winW(), H = winH(), gy = playGapY();

    background = addSprite(this, "Sleep_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;

    for (int i = 0; i < 2; ++i) {
        curtains[i] = addSprite(this, "Sleep_Curtain.png", kCurtainTop[i]);
        curtains[i]->setAnchorPoint({i == 0 ? 0.f : 1.f, 1});
        curtains[i]->setFlippedX(i == 1);
        curtains[i]->setScaleX(kCurtainOpen);
    }
    lampGlow = addSprite(this, "Sleep_Lamp_Glow.png", kLampAt + Vec2(0, 120));
    lamp = addSprite(this, "Sleep_Lamp_On.png", kLampAt);
    lamp->setAnchorPoint({0.5f, 0});
    pillow = addSprite(this, "Sleep_Pillow.png", kPillowAt);
    pillow->setOpacity(0);
    musicBox = addSprite(this, "Sleep_MusicBox.png", kMusicAt);
    musicBox->setOpacity(0);

    figure = buildDogFigure(this, "Sleep_View");
    blanket = addSprite(figure.layer, "Sleep_Blanket.png", kBlanketAt, 1);
    blanket->setOpacity(0);
    figure.face->setLocalZOrder(2);   // the head stays above the blanket
    // It waits out of sight on the right, at any window shape, before it trots in.
    figure.layer->setPositionX(kit::offRight(figure.layer, figure.layer->getPositionX()));
    HitProbe = kit::makeHitProbe(this, kOff, -1);
    HitProbe->setVisible(false);

    holder = addSprite(this, "Sleep_Basket.png", {-250, 105 - gy}, 3);
    kit::park(holder, holder->getPosition());
    for (int n = 1; n <= kTools; ++n) {
        thumbs[n] = addSprite(this, fmt("SleepTool%d.png", n), {-250, (n == 4 ? 150 : 125) - gy}, 3);
        kit::park(thumbs[n], thumbs[n]->getPosition());
    }
    uses[1] = addSprite(this, "Sleep_Pillow.png", kOff, 6);
    uses[2] = addSprite(this, "SleepTool2.png", kOff, 6);
    uses[2]->setScale(1.3f);
    uses[3] = addSprite(this, "Sleep_MusicBox.png", kOff, 6);
    uses[4] = addSprite(this, "SleepTool4.png", kOff, 6);
    uses[4]->setAnchorPoint({0.5f, 0.2f});
    for (int n = 1; n <= kTools; ++n) kit::park(uses[n], kOff);
    ring = kit::makeRing(this, kOff, 5);
    ToolProgress = kit::makeToolProgress(this, 2);
    ToolProgress.frame->setPositionY(960);   // up on the wall, clear of the lamp and the puppy
    night = kit::makeDimmer(this, 8);
    night->setColor({20, 24, 70});
    night->setOpacity(0);
    HandHint = addSprite(this, "Inidication_hand.png", kOff, 10);
    HandHint->setVisible(false);

    buildTools();
    idleHint.attach(this, HandHint, [this] {
        if (busy()) return false;
        if (phase == kLieDown) kit::hand::tapOnce(HandHint, inScene(figure.body));
        else if (phase == kLamp) kit::hand::tapOnce(HandHint, inScene(lamp) );
        else return tools.showNextMove(HandHint);
        return true;
    }, [this] { return tools.progressMark() + (uint64_t)phase; });
    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();

    // The puppy trots in from the right, then the first tool comes.
    figure.layer->runAction(Sequence::create(JumpTo::create(1.2f, standPlace(), 18, 4),
                                             CallFunc::create([this] { SetTool(1); })));
    return true;
}

// ---- the tool table ----------------------------------------------------------------------------

void Sleep_View::buildTools() {
    tools.scene = this;
    tools.holder = holder;
    tools.probe = HitProbe;
    tools.bar = ToolProgress;
    tools.tray = {150, 150, 0.3f};
    tools.setTool = [this](int n) { SetTool(n); };
    tools.rows.resize(kTools + 1);

    Ending out;
    out.usePark = kUseDone;
    out.thumbX = out.holderX = -250;
    out.barOut = true;
    out.next = Ending::Next::Holder;
    out.delay = 0.1f;

    for (int n = 1; n <= kTools; ++n) {
        kit::ToolRow& r = tools.row(n);
        r.thumb = thumbs[n];
        r.use = uses[n];
        r.ending = out;
        r.pickable = [this, n] { return n == offered && !busy(); };
        r.onPick = [this] { HandIndication(0); };
        r.onRelease = [this] { kit::hideRing(ring); };
    }

    kit::ToolRow& t1 = tools.row(1);   // the pillow onto the bed
    // Carried pieces are put down where they are let go: on their place they stay.
    t1.rub = [] {};
    t1.onRelease = [this] {
        kit::hideRing(ring);
        drop(1, pillow);
    };
    t1.hintAt = [this] { return pillow->getPosition(); };
    t1.onPick = [this] {
        HandIndication(0);
        ring->setPosition(pillow->getPosition());
        kit::showRing(ring);
    };
    t1.ending.praiseAt = [this] { return pillow->getPosition(); };

    kit::ToolRow& t2 = tools.row(2);   // the blanket drawn over the puppy
    t2.rub = [this] { tuck(); };
    t2.hintAt = [this] { return inScene(blanket); };
    t2.onRelease = [this] { kit::stopLoop(tools.st.LoopSound); };
    t2.ending.before = [this] { blanket->setOpacity(255); };
    t2.ending.praiseAt = [this] { return inScene(blanket); };

    kit::ToolRow& t3 = tools.row(3);   // the music box onto the shelf
    t3.rub = [] {};
    t3.onRelease = [this] {
        kit::hideRing(ring);
        drop(3, musicBox);
    };
    t3.hintAt = [this] { return musicBox->getPosition(); };
    t3.onPick = [this] {
        HandIndication(0);
        ring->setPosition(musicBox->getPosition());
        kit::showRing(ring);
    };
    t3.ending.praiseAt = [this] { return musicBox->getPosition(); };

    kit::ToolRow& t4 = tools.row(4);   // the sleepy mist over the puppy's head
    t4.probe = kSprayProbe;
    t4.rub = [this] { spray(); };
    t4.hintAt = [this] { return inScene(figure.face) - kMistReach; };
    t4.ending.praiseAt = [this] { return inScene(figure.face); };
}

Vec2 Sleep_View::inScene(const Node* piece) const {
    return convertToNodeSpace(piece->getParent()->convertToWorldSpace(piece->getPosition()));
}

Rect Sleep_View::sceneBox(const Node* piece) const {
    const Rect b = piece->getBoundingBox();
    const Node* parent = piece->getParent();
    const Vec2 a = convertToNodeSpace(parent->convertToWorldSpace({b.getMinX(), b.getMinY()}));
    const Vec2 c = convertToNodeSpace(parent->convertToWorldSpace({b.getMaxX(), b.getMaxY()}));
    return Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}

Rect Sleep_View::puppyBox() const {
    const Rect b = sceneBox(figure.body), f = sceneBox(figure.face);
    const float x0 = std::min(b.getMinX(), f.getMinX()), y0 = std::min(b.getMinY(), f.getMinY());
    const float x1 = std::max(b.getMaxX(), f.getMaxX()), y1 = std::max(b.getMaxY(), f.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Sleep_View::busy() const {
    return background->getNumberOfRunningActions() > 0 || figure.layer->getNumberOfRunningActions() > 0;
}

// ---- offering a tool ---------------------------------------------------------------------------

void Sleep_View::SetTool(int N) {
    if (N == 2 && phase < kLieDown) {   // first the puppy climbs into bed
        offered = 0;
        phase = kLieDown;
        HandIndication(kHintPuppy);
        return;
    }
    if (N > kTools) {   // last the lamp
        if (phase >= kLamp) return;
        offered = 0;
        phase = kLamp;
        HandIndication(kHintLamp);
        return;
    }
    if (N < 1) return;
    static constexpr Phase kPhaseOf[kTools + 1] = {kIntro, kPillow, kBlanket, kMusic, kSpray};
    offered = N;
    phase = kPhaseOf[N];
    tools.st.RubCount = 0;
    tools.offer(N);
    HandIndication(N);
}

// ---- hints -------------------------------------------------------------------------------------

void Sleep_View::HandIndication(int step) {
    using namespace kit::hand;
    if (step == kHintPuppy) {
        HandHint->stopAllActions();
        HandHint->setPosition(tipAt(HandHint, inScene(figure.body)));
        tapAsk(HandHint);
        return;
    }
    if (step == kHintLamp) {
        HandHint->stopAllActions();
        HandHint->setPosition(tipAt(HandHint, inScene(lamp) + Vec2(0, 60)));
        tapAsk(HandHint);
        return;
    }
    if (step < 1 || step > kTools) {
        stop(HandHint);
        return;
    }
    const kit::ToolRow& r = tools.row(step);
    const Vec2 to = r.hintAt() - tools.probeOffset(step);
    dragDemo(HandHint, tipAt(HandHint, {tools.tray.thumbX, thumbs[step]->getPositionY()}), tipAt(HandHint, to),
             0.15f, 1.0f, 0.15f, 0.4f);
}

void Sleep_View::ToolComplete(const Vec2& point) { kit::ToolComplete(this, point); }

void Sleep_View::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- touches -----------------------------------------------------------------------------------

void Sleep_View::touchBegan(const Vec2& p) {
    if (busy()) return;
    if (phase == kLieDown) {
        if (puppyBox().containsPoint(p)) lieDown();
        return;
    }
    if (phase == kLamp) {
        if (sceneBox(lamp).containsPoint(p) || sceneBox(lampGlow).containsPoint(p)) lightsOut();
        return;
    }
    tools.pick(p);
}

void Sleep_View::touchMoved(const Vec2& p) {
    if (tools.holding()) tools.drag(p);
}

void Sleep_View::touchEnded(const Vec2&) {
    if (tools.holding()) tools.release();
}

// ---- the tools' own steps ----------------------------------------------------------------------

// A piece let go with the probe over its place stays there.
bool Sleep_View::drop(int N, Node* spot) {
    if (!tools.probeMeets(spot)) return false;
    kit::hideRing(ring);
    playEffect("Putitem.mp3");
    spot->setOpacity(255);
    spot->setScale(1.15f);
    spot->runAction(ScaleTo::create(0.2f, 1));
    if (N == 3) {
        playEffect("Sleep_Lullaby.mp3");
        floatNotes();
    }
    tools.finish(N);
    return true;
}

// The blanket spreads over the puppy where it is drawn across.
void Sleep_View::tuck() {
    if (!tools.probeMeets(sceneBox(blanket))) {
        kit::stopLoop(tools.st.LoopSound);
        return;
    }
    kit::ensureLoop(tools.st.LoopSound, "towel_Aly.mp3");
    const int o = std::min(255, blanket->getOpacity() + 5);
    blanket->setOpacity(o);
    ToolProgress.setPercentage((float)(o * 100 / 255));
    if (o >= 255) tools.finish(2);
}

// One puff of mist each time the bottle is squeezed over the puppy's head; the bottle needs a
// moment between puffs.
void Sleep_View::spray() {
    Node* bottle = uses[4];
    // The mist counts where the child sees it land on the head: near its middle, or anywhere on
    // the face but the picture's empty corners.
    const Vec2 head = inScene(figure.face), mist = HitProbe->getPosition() + kMistReach;
    const float reach = kHeadReach + HitProbe->getContentSize().width / 2;
    const Rect face = sceneBox(figure.face);
    const Rect onFace(face.getMinX() + face.size.width * 0.15f, face.getMinY() + face.size.height * 0.15f,
                      face.size.width * 0.7f, face.size.height * 0.7f);
    const bool onHead = (std::abs(mist.x - head.x) <= reach && std::abs(mist.y - head.y) <= reach) || onFace.containsPoint(mist);
    if (bottle->getNumberOfRunningActions() > 0 || !onHead) return;
    playEffect("Spray.mp3");
    const Vec2 nozzle = bottle->getPosition() + kSprayProbe;
    ParticleSystem* jet = kit::burst(this, "sleep_spry2.plist", nozzle, 7);
    jet->runAction(MoveBy::create(0.1f, {-30, 0}));
    kit::burst(this, "sleep_spry3.plist", nozzle + kMistReach, 7);
    bottle->runAction(Sequence::create(RotateTo::create(0.1f, -12), DelayTime::create(0.3f), RotateTo::create(0.1f, 0)));
    ++puffs;
    tools.st.DoneCount = puffs;
    eng::log("Spr_Cnt...%d", puffs);
    ToolProgress.setPercentage((float)(puffs * 100 / kPuffs));
    if (puffs >= kPuffs) tools.finish(4);
}

// The puppy hops into bed and lies down with its head on the pillow.
void Sleep_View::lieDown() {
    HandIndication(0);
    playEffect("Sleep_tool1.mp3");
    DogFigure& f = figure;
    f.layer->runAction(Sequence::create(
        Spawn::create(JumpTo::create(0.7f, bedPlace(), 140, 1), ScaleTo::create(0.7f, kBedScale)),
        CallFunc::create([this] {
            DogFigure& g = figure;
            for (Sprite* s : {g.tail, g.body, g.legBack, g.paw, g.handRight, g.handLeft}) s->setVisible(false);
            g.sleepBody->setVisible(true);
            g.face->setPosition(kLyingFace);
            ToolComplete(pillow->getPosition());
            phase = kBlanket;
        }),
        DelayTime::create(0.5f), CallFunc::create([this] { SetTool(2); })));
}

// The notes of the lullaby rise from the music box, one after another, while it plays.
void Sleep_View::floatNotes() {
    for (int i = 0; i < 3; ++i) {
        Sprite* n = addSprite(this, "Sleep_Note.png", kMusicAt, 9);
        n->setOpacity(0);
        const Vec2 from = kMusicAt + Vec2(-20.f + 20 * i, 40);
        auto* rise = Sequence::create(Place::create(from), FadeTo::create(0.3f, 255),
                                      Spawn::create(MoveBy::create(1.5f, {-40.f + 30 * i, 140}), FadeTo::create(1.5f, 0)),
                                      DelayTime::create(0.2f));
        n->runAction(Sequence::create(DelayTime::create(0.6f * i), Repeat::create(rise, 3)));
    }
}

// The lamp goes off: the room darkens, the curtains close and the puppy's eyes close in sleep.
void Sleep_View::lightsOut() {
    HandIndication(0);
    phase = kAsleep;
    playEffect("btn_tap.mp3");
    lamp->setTexture("Sleep_Lamp_Off.png");
    lampGlow->setVisible(false);
    night->setVisible(true);
    night->runAction(FadeTo::create(1.0f, 120));
    for (Sprite* c : curtains) c->runAction(ScaleTo::create(1.0f, 1, 1));
    figure.blink->stopAllActions();
    figure.blink->setVisible(true);
    for (int i = 0; i < 3; ++i) {
        Sprite* z = addSprite(this, "Sleep_Zzz.png", kOff, 9);
        z->setOpacity(0);
        z->setScale(0.6f + 0.2f * i);
        const Vec2 from = inScene(figure.face) + Vec2(90, 120);
        runForeverAfter(z, {DelayTime::create(0.8f * i)}, [from] {
            return Sequence::create(Place::create(from), FadeTo::create(0.3f, 255),
                                    Spawn::create(MoveBy::create(2.0f, {60, 150}), FadeTo::create(2.0f, 0)));
        });
    }
    ToolComplete(inScene(lamp) + Vec2(0, 80));
    background->runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] {
                                               completeScreen->ShowComplete();
                                           })));
}

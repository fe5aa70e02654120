#include "care/Dog_Salon.h"

#include "core/WindowFit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "menus/Complete_Screen.h"

using namespace eng;
using kit::Ending;

PC_REGISTER_SCREEN(Dog_Salon);

namespace {

// Figure-layer places of the fur pieces; the fifth is on the haunch: the tail's tip reaches under
// the tool bar.
const Vec2 kTrimHairs[5] = {{333.97f, 240.25f}, {-74.18f, 884.03f}, {628.51f, 863}, {282.42f, 784.1f},
                            {610, 255}};
const Vec2 kLongHairs[4] = {{349.75f, 246.56f}, {-45.78f, 872.46f}, {614.84f, 845.11f}, {262.44f, 803.03f}};
// Burrs caught in the fur for the comb: all on the left of the puppy, since the comb works
// 190 to the left of the finger.
const Vec2 kBurrs[5] = {{110, 300}, {260, 120}, {470, 440}, {200, 470}, {520, 250}};
const Vec2 kShampooDrops[2] = {{300, 1070}, {480, 350}};
const Vec2 kOff(-500, -500);
// The shampoo bottle's nozzle from the finger at its middle.
const Vec2 kShampooNozzle(-45, 98);
const Vec2 kUseDone(-900, -800);

// The foam's places and the water drops', in the figure layer: the points of a lattice (70 and
// 140 apart) that lie on the puppy's fur, far enough in from its outline for a piece to stay on
// it (the body's and the face's pictures, 45 and 25 in), and clear of the eyes. The four
// puppies share the figure's outline.
const Vec2 kFoamAt[] = {
    {250, 120}, {320, 120}, {390, 120}, {460, 120}, {530, 120}, {600, 120},
    {180, 190}, {250, 190}, {320, 190}, {390, 190}, {460, 190}, {530, 190}, {600, 190},
    {180, 260}, {250, 260}, {320, 260}, {390, 260}, {460, 260}, {530, 260}, {600, 260},
    {180, 330}, {250, 330}, {320, 330}, {390, 330}, {460, 330}, {530, 330},
    {180, 400}, {250, 400}, {320, 400}, {390, 400}, {460, 400},
    {180, 470}, {250, 470}, {320, 470}, {390, 470},
    {320, 540}, {390, 540},
    {40, 610}, {110, 610}, {180, 610}, {250, 610}, {320, 610}, {390, 610}, {460, 610},
    {40, 680}, {110, 680}, {180, 680}, {250, 680}, {320, 680}, {530, 680},
    {250, 750}, {530, 750},
    {250, 820},
    {250, 890}, {320, 890}, {530, 890},
    {40, 960}, {110, 960}, {180, 960}, {250, 960}, {320, 960}, {390, 960}, {460, 960},
    {110, 1030}, {180, 1030}, {250, 1030}, {320, 1030}, {390, 1030}, {460, 1030},
    {180, 1100},
};
const Vec2 kDropAt[] = {
    {220, 160}, {360, 160}, {500, 160}, {640, 160}, {220, 300}, {360, 300}, {500, 300},
    {220, 440}, {360, 440}, {80, 580}, {220, 580}, {360, 580}, {500, 580}, {80, 720},
    {220, 720}, {500, 720}, {220, 860}, {80, 1000}, {220, 1000}, {360, 1000},
};

}  // namespace

std::vector<Vec2> Dog_Salon::foamPoints() { return {std::begin(kFoamAt), std::end(kFoamAt)}; }
std::vector<Vec2> Dog_Salon::dropPoints() { return {std::begin(kDropAt), std::end(kDropAt)}; }
static_assert(std::size(kFoamAt) == Dog_Salon::kFoamPieces && std::size(kDropAt) == Dog_Salon::kWaterDrops);

bool Dog_Salon::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    // gy: what is placed by the window's bottom edge stays in the playable column.
    const float W = winW(), H = winH(), gy = playGapY();

    background = addSprite(this, "Salon_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return false;

    figure = buildDogFigure(this, "Dog_Salon");
    Node* F = figure.layer;
    const int d = Selected_Charater;
    for (int i = 0; i < 5; ++i) trimHairs[i] = addSprite(F, fmt("Salon%d_Trim_Hair%d.png", d, i + 1), kTrimHairs[i]);
    for (int i = 0; i < 4; ++i) longHairs[i] = addSprite(F, fmt("Salon%d_hair%d.png", d, i + 1), kLongHairs[i]);
    for (int i = 0; i < 5; ++i) combedHairs[i] = addSprite(F, fmt("Salon%d_Cmb_Hair%d.png", d, i + 1), kTrimHairs[i]);
    for (int i = 0; i < 5; ++i) dirt[i] = addSprite(F, fmt("Salon_Dirt%d.png", i + 1), kTrimHairs[i]);
    for (int i = 0; i < 5; ++i) shampooDirt[i] = addSprite(F, fmt("Salon_Sham_Dirt%d.png", i + 1), kTrimHairs[i]);
    for (int i = 0; i < 2; ++i) {
        shampooDrops[i] = addSprite(F, "Salon_Tool_3_drop.png", kShampooDrops[i]);
        shampooDrops[i]->setScale(1.55f);
        shampooDrops[i]->setOpacity(0);
    }
    for (const Vec2& p : dropPoints()) waterDrops.push_back(addSprite(F, "Spa_Water_drop.png", p, 0, false));
    for (int i = 0; i < 5; ++i) {
        burrs[i] = addSprite(F, fmt("Salon_Burr%d.png", i + 1), kBurrs[i]);
        // The burrs quiver in the fur, each in its own time.
        runForeverAfter(burrs[i], {DelayTime::create(0.2f * i)}, [] {
            return Sequence::create(RotateTo::create(0.25f, 8), RotateTo::create(0.25f, -8));
        });
    }
    for (const Vec2& p : foamPoints()) {
        Sprite* s = addSprite(F, "Salon_Foam.png", p);
        s->setOpacity(0);
        s->setTag(kDry);
        foam.push_back(s);
    }
    HitProbe = kit::makeHitProbe(F, kOff, -1);
    HitProbe->setVisible(false);

    holder = addSprite(this, "Salon_Plate.png", {-250, 100 - gy});
    kit::park(holder, holder->getPosition());
    for (int n = 1; n <= kTools; ++n) {
        const float y = n == 3 ? 200 - gy : (n == 4 || n == 5) ? 150 - gy : 100 - gy;
        thumbs[n] = addSprite(this, fmt("Salon_Thumb_%d.png", n), {-250, y});
        kit::park(thumbs[n], thumbs[n]->getPosition());
        uses[n] = addSprite(this, fmt("Salon_Tool_%d.png", n), kOff);
    }
    // Held where they work: the shower by its rose; the scissors by the left shank below the
    // pivot, so the open blade is where the probe is, 100 above the finger.
    uses[4]->setAnchorPoint({0.22f, 0.61f});
    uses[6]->setAnchorPoint({0.394f, 0.387f});
    for (int n = 1; n <= kTools; ++n) kit::park(uses[n], kOff);
    shampooHand = addSprite(this, "shampo_Hand.png", kOff);
    kit::park(shampooHand, kOff);
    const Size u1 = uses[1]->getContentSize();
    brushSparkle = kit::burst(uses[1], "Salon_Brush.plist", {u1.width / 2, 20}, -1);
    brushSparkle->setAutoRemoveOnFinish(false);
    brushSparkle->setVisible(false);
    const Size u4 = uses[4]->getContentSize(), u5 = uses[5]->getContentSize();
    kit::burst(uses[4], "shower.plist", {u4.width / 2 - 50, u4.height - 90}, -1)->setAutoRemoveOnFinish(false);
    kit::burst(uses[5], "Dryer.plist", {50, u5.height - 110}, -1)->setAutoRemoveOnFinish(false);
    for (auto*& r : rings) r = kit::makeRing(this, kOff, 5);
    ToolProgress = kit::makeToolProgress(this, 2);
    HandHint = addSprite(this, "Inidication_hand.png", kOff, 10, false);

    buildTools();
    idleHint.attach(this, HandHint, [this] {
        if (foamArmed) {   // rub the foam in where the fur is still dry
            const Sprite* dry = firstDryFoam();
            if (!dry) return false;
            kit::hand::showOnce(HandHint, inScene(dry), inScene(dry));
            return true;
        }
        return tools.showNextMove(HandHint);
    }, [this] { return tools.progressMark(); });
    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    SetTool(1);
    return true;
}

// ---- the tool table ----------------------------------------------------------------------------

void Dog_Salon::buildTools() {
    tools.scene = this;
    tools.holder = holder;
    tools.probe = HitProbe;
    tools.probeSpace = figure.layer;
    tools.bar = ToolProgress;
    tools.tray = {210, 210, 0.2f};
    tools.standing = false;   // a thumbnail can be taken as it slides in
    tools.setTool = [this](int n) { SetTool(n); };
    tools.rows.resize(kTools + 1);

    // Every tool leaves the same way: praise mid-screen, the tray out to the left.
    Ending out;
    out.usePark = kUseDone;
    out.thumbX = out.holderX = -250;
    out.dur = 0.2f;
    out.barOut = true;
    out.next = Ending::Next::Holder;
    out.praiseAt = [] { return Vec2(winW() / 2, winH() / 2); };

    for (int n = 1; n <= kTools; ++n) {
        kit::ToolRow& r = tools.row(n);
        r.thumb = thumbs[n];
        r.use = uses[n];
        r.step = 5;
        r.ending = out;
        // Only the tool in the tray now: a finished one shown again on its way out is not taken.
        r.pickable = [this, n] { return n == offered; };
        r.onPick = [this] { SetHand(0); };
    }

    kit::ToolRow& t1 = tools.row(1);   // the brush on five dirt patches
    t1.probe = {0, 40};
    t1.targets.assign(std::begin(dirt), std::end(dirt));
    t1.threshold = 21;
    t1.loop = kit::Loop::OverTarget;
    t1.loopFile = "Brush.mp3";
    t1.onPick = [this] { SetHand(1); };
    t1.onOver = [this] {
        kit::hand::stop(HandHint);
        brushSparkle->setVisible(true);
    };
    t1.onIdle = [this] { brushSparkle->setVisible(false); };
    t1.onTargetDone = [this](int) { eng::log("Cnt...%d", tools.st.DoneCount); };
    t1.onRelease = [this] {
        brushSparkle->setVisible(false);
        // Let go, the brush is back in the tray: the hand shows taking it to the dirt again (a
        // sweep over the fur with nothing in hand would ask for what cannot work).
        SetHand(11);
    };
    t1.ending.before = [this] {
        brushSparkle->setVisible(false);
        kit::hand::stop(HandHint);
    };

    kit::ToolRow& t2 = tools.row(2);   // the comb pulls out five burrs
    t2.probe = {-190, 0};
    t2.targets.assign(std::begin(burrs), std::end(burrs));
    t2.rings.assign(std::begin(rings), std::end(rings));

    kit::ToolRow& t3 = tools.row(3);   // the shampoo, poured once over the fur
    t3.probe = kShampooNozzle;
    t3.onPick = [this] {
        SetHand(0);
        rings[0]->setPosition(tools.st.home);
        kit::showRing(rings[0]);
    };
    t3.rub = [this] { pour(); };
    t3.hintAt = [this] { return inScene(figure.body); };
    t3.onRelease = [this] { kit::hideRing(rings[0]); };

    kit::ToolRow& t4 = tools.row(4);   // the shower rinses the foam off
    t4.loop = kit::Loop::Held;
    t4.loopFile = "Shower.mp3";
    t4.rub = [this] { shower(); };
    t4.hintAt = [this] {
        for (auto* f : foam)
            if (f->getTag() == kFoamed && f->getOpacity() > 0) return inScene(f);
        return inScene(figure.body);
    };
    t4.ending.before = [this] {
        for (auto* f : foam) {   // the last bits of foam go with the last rinse
            f->setOpacity(0);
            f->setTag(kRinsed);
        }
        for (auto* w : waterDrops) {   // the fur is wet all over now
            w->setVisible(true);
            w->setOpacity(255);
        }
    };

    kit::ToolRow& t5 = tools.row(5);   // the dryer blows the drops away
    t5.probe = {-100, 85};
    t5.loop = kit::Loop::Held;
    t5.loopFile = "Blower.mp3";
    t5.onPick = [this] {
        SetHand(0);
        HitProbe->setScale(4);
    };
    t5.rub = [this] { dry(); };
    t5.hintAt = [this] {
        for (auto* w : waterDrops)
            if (w->isVisible() && w->getOpacity() > 0) return inScene(w);
        return inScene(figure.body);
    };
    t5.onRelease = [this] { HitProbe->setScale(1); };
    t5.ending.before = [this] {
        HitProbe->setScale(1);
        for (auto* w : waterDrops) w->setOpacity(0);
    };

    kit::ToolRow& t6 = tools.row(6);   // the scissors cut the long hair
    t6.probe = {0, 100};
    t6.targets.assign(std::begin(longHairs), std::end(longHairs));
    t6.threshold = 21;
    t6.divisor = 188;
    t6.onWork = [this](int i) { snip(i); };
    t6.onRelease = [this] { uses[6]->setTexture("Salon_Tool_6.png"); };
    t6.ending.before = [this] {
        uses[6]->setTexture("Salon_Tool_6.png");
        for (auto* h : longHairs) h->setOpacity(0);
        for (int i = 1; i < 5; ++i) trimHairs[i]->setOpacity(255);
    };

    kit::ToolRow& t7 = tools.row(7);   // the trimmer shaves the tufts short
    t7.probe = {0, 180};
    t7.targets.assign(std::begin(trimHairs), std::end(trimHairs));
    t7.loop = kit::Loop::Held;
    t7.loopFile = "Hair_trimmer.mp3";

    kit::ToolRow& t8 = tools.row(8);   // the finishing brush smooths the tangles
    t8.probe = {-90, 60};
    t8.targets.assign(std::begin(combedHairs), std::end(combedHairs));
}

const Sprite* Dog_Salon::firstDryFoam() const {
    for (const Sprite* f : foam)
        if (f->getTag() == kDry) return f;
    return nullptr;
}

Vec2 Dog_Salon::inScene(const Node* piece) const {
    return convertToNodeSpace(piece->getParent()->convertToWorldSpace(piece->getPosition()));
}

Rect Dog_Salon::sceneBox(const Node* piece) const {
    const Rect b = piece->getBoundingBox();
    const Node* parent = piece->getParent();
    const Vec2 a = convertToNodeSpace(parent->convertToWorldSpace({b.getMinX(), b.getMinY()}));
    const Vec2 c = convertToNodeSpace(parent->convertToWorldSpace({b.getMaxX(), b.getMaxY()}));
    return Rect(a.x, a.y, c.x - a.x, c.y - a.y);
}

// ---- offering a tool ---------------------------------------------------------------------------

void Dog_Salon::SetTool(int N) {
    // One past the last tool: the level is done.
    if (N > kTools) {
        offered = 0;
        completeScreen->ShowComplete();
        return;
    }
    if (N < 1) return;
    offered = N;
    tools.st.RubCount = 0;
    tools.offer(N);
    SetHand(N + 10);
}

// ---- hints -------------------------------------------------------------------------------------

void Dog_Salon::SetHand(int step) {
    if (step == 1) {   // rub over the dirt
        kit::hand::rubSweep(HandHint, inScene(dirt[0]) + Vec2(60, 100));
        return;
    }
    if (step == 2) {   // rub the foam in where the fur is still dry
        const Sprite* dry = firstDryFoam();
        if (!dry) {
            kit::hand::stop(HandHint);
            return;
        }
        const Vec2 at = kit::hand::tipAt(HandHint, inScene(dry));
        kit::hand::stop(HandHint);
        HandHint->setScale(1, 1);
        HandHint->runAction(RepeatForever::create(Sequence::create(
            Place::create(at), Show::create(), DelayTime::create(0.2f), MoveBy::create(0.2f, {-30, -20}),
            MoveBy::create(0.2f, {60, 0}), MoveBy::create(0.2f, {-30, 20}), DelayTime::create(0.3f), Hide::create(),
            DelayTime::create(0.5f))));
        return;
    }
    const int N = step - 10;
    if (N < 1 || N > kTools) {
        kit::hand::stop(HandHint);
        return;
    }
    // From the thumbnail where it will stand to the first piece of work still to do.
    const kit::ToolRow& r = tools.row(N);
    Vec2 to = inScene(figure.body);
    for (Node* t : r.targets)
        if (t->getOpacity() > 0) {
            to = inScene(t);
            break;
        }
    if (N == 5) to = inScene(waterDrops.front());
    to -= tools.probeOffset(N);
    kit::hand::dragDemo(HandHint, kit::hand::tipAt(HandHint, {tools.tray.thumbX, thumbs[N]->getPositionY()}),
                        kit::hand::tipAt(HandHint, to), 0.1f, 0.8f, 0.1f, 0.4f);
}

void Dog_Salon::ToolComplete(const Vec2& point) { kit::ToolComplete(this, point); }

void Dog_Salon::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- touches -----------------------------------------------------------------------------------

void Dog_Salon::touchBegan(const Vec2& p) {
    if (background->getNumberOfRunningActions() > 0) return;   // busy
    if (foamArmed) {
        kit::hand::stop(HandHint);
        tools.st.CurTool = kFoam;
        HitProbe->setScale(2.5f);
        shampooHand->setPosition(p);
        return;
    }
    tools.pick(p);
}

void Dog_Salon::touchMoved(const Vec2& p) {
    Eyerotation(figure.toFigure(p, this));
    if (tools.holding()) {
        tools.drag(p);
    } else if (tools.st.CurTool == kFoam) {
        // Not a tool of the table: only the hand and the probe follow.
        shampooHand->setPosition(p);
        HitProbe->setPosition(figure.toFigure(p, this));
        rubFoam();
    }
}

void Dog_Salon::touchEnded(const Vec2&) {
    Stopeyerotion();
    if (tools.holding()) {
        tools.release();
    } else if (tools.st.CurTool == kFoam) {
        // The foam stays armed for the next touch; its sound stops with the finger, and the hand
        // shows where the fur is still dry.
        kit::stopLoop(tools.st.LoopSound);
        kit::park(shampooHand, kOff);
        HitProbe->setScale(1);
        tools.st.CurTool = 0;
        SetHand(2);
    }
}

// ---- the tools' own steps ----------------------------------------------------------------------

// The bottle over the puppy pours the shampoo; then the foam is to be rubbed in by hand.
void Dog_Salon::pour() {
    // The nozzle over the puppy, its body or its head.
    const Vec2 nozzle = inScene(HitProbe);
    if (!sceneBox(figure.body).containsPoint(nozzle) && !sceneBox(figure.face).containsPoint(nozzle)) return;
    playEffect("shampoo_drop.mp3");
    uses[3]->runAction(Sequence::create(RotateTo::create(0.1f, -40), DelayTime::create(0.3f),
                                        RotateTo::create(0.1f, 0)));
    for (auto* d : shampooDrops) {
        d->setOpacity(255);
        d->setScale(0);
        d->runAction(ScaleTo::create(0.12f, 1.55f));
    }
    kit::hideRing(rings[0]);
    tools.st.CurTool = 0;
    tools.st.DoneCount = 1;    // poured: the shampoo's one piece of work
    tools.row(3).done = true;  // the foam is rubbed in by hand, with no tool
    // The bottle goes back and the tray leaves; the bar stays for the foam.
    const int N = 3;
    uses[N]->runAction(Sequence::create(DelayTime::create(0.5f), Place::create(outOfSight(uses[N], kUseDone))));
    thumbs[N]->setVisible(true);
    thumbs[N]->runAction(kit::moveToX(thumbs[N], kit::offLeft(thumbs[N], -250), 0.2f));
    holder->runAction(kit::moveToX(holder, kit::offLeft(holder, -250), 0.2f));
    foamArmed = true;
    foamCount = 0;
    ToolProgress.setPercentage(0);
    SetHand(2);
}

// Rubbing the shampoo in: the drops spread, foam grows under the hand.
void Dog_Salon::rubFoam() {
    kit::ensureLoop(tools.st.LoopSound, "soap_mask.mp3");
    for (auto* d : shampooDrops) {
        if (d->getOpacity() == 0 || !tools.probeMeets(d)) continue;
        d->setOpacity(d->getOpacity() - 5);
        if (d->getOpacity() < 30) d->setOpacity(0);
    }
    for (auto* s : shampooDirt)
        if (s->getOpacity() > 0 && tools.probeMeets(s)) s->setOpacity(s->getOpacity() - 5);
    for (auto* f : foam) {
        if (f->getTag() != kDry || !tools.probeMeets(f)) continue;
        f->setOpacity(f->getOpacity() + 15);
        if (f->getOpacity() > 240) {
            f->setOpacity(255);
            f->setTag(kFoamed);
            ++foamCount;
        }
    }
    ToolProgress.setPercentage((float)(foamCount * 100 / 61));
    if (foamCount > 60) endFoam();
}

void Dog_Salon::endFoam() {
    ToolComplete({winW() / 2, winH() / 2});
    shampooDrops[0]->setOpacity(0);
    for (auto* f : foam) {
        f->setOpacity(255);
        f->setTag(kFoamed);
    }
    for (auto* s : shampooDirt) s->setOpacity(0);
    // Disarmed first, or every touch would go on rubbing foam and no tool could be taken.
    foamArmed = false;
    foamCount = 0;
    kit::stopLoop(tools.st.LoopSound);
    kit::park(shampooHand, kOff);
    HitProbe->setScale(1);
    tools.st.CurTool = 0;
    ToolProgress.setPercentage(100);
    ToolProgress.slideOut(0.1f, 0.1f);
    SetTool(4);
}

// Rinsing: foam under the shower thins fast; foam already thinned goes on dripping away.
void Dog_Salon::shower() {
    for (auto* f : foam) {
        if (f->getTag() != kFoamed) continue;
        if (tools.probeMeets(f)) f->setOpacity(f->getOpacity() - 15);
        else if (f->getOpacity() > 249) f->setOpacity(255);
        else f->setOpacity(f->getOpacity() - 3);
        if (f->getOpacity() < 31) {
            f->setOpacity(0);
            f->setTag(kRinsed);
            ++foamCount;
        }
    }
    for (auto* w : waterDrops)
        if (!w->isVisible() && tools.probeMeets(w)) w->setVisible(true);
    ToolProgress.setPercentage((float)(foamCount * 100 / 61));
    if (foamCount > 60) {
        foamCount = 0;
        tools.finish(4);
    }
}

void Dog_Salon::dry() {
    for (auto* w : waterDrops) {
        if (!w->isVisible() || w->getOpacity() == 0 || !tools.probeMeets(w)) continue;
        w->setOpacity(w->getOpacity() - 10);
        if (w->getOpacity() < 50) {
            w->setOpacity(0);
            ++foamCount;
        }
    }
    ToolProgress.setPercentage((float)(foamCount * 100 / 18));
    if (foamCount > 17) {
        foamCount = 0;
        tools.finish(5);
    }
}

// The blades close every fourth step of a cut, with their sound, and open again.
void Dog_Salon::snip(int) {
    const int k = tools.st.RubCount % 8;
    if (k == 0) {
        uses[6]->setTexture("Salon_Tool_6_2.png");
        playEffect("Scissor_cut.mp3");
    } else if (k == 4) {
        uses[6]->setTexture("Salon_Tool_6.png");
    }
}

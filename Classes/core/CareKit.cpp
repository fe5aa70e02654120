#include "core/CareKit.h"

#include "core/Globals.h"
#include "core/ScreenFrame.h"
#include "menus/Complete_Screen.h"

using namespace eng;

namespace kit {

// ---- tool progress bar ---------------------------------------------------------------------

float ToolProgress::frameWidth() const { return frame ? frame->getContentSize().width : 0; }
float ToolProgress::parkX() const { return winW() - frameWidth() + mrXMaxGap + 100; }
float ToolProgress::inX() const { return winW() + mrXMaxGap - frameWidth(); }
float ToolProgress::outX() const { return winW() + mrXMaxGap + 100; }

void ToolProgress::setPercentage(float p) const {
    if (bar) bar->setPercentage(p);
}
float ToolProgress::percentage() const { return bar ? bar->getPercentage() : 0; }

void ToolProgress::slideIn(float wait, float dur) const {
    if (!frame) return;
    frame->runAction(Sequence::create(DelayTime::create(wait), moveToX(frame, inX(), dur)));
}

void ToolProgress::slideOut(float wait, float dur, std::function<void()> then) const {
    if (!frame) return;
    if (then)
        frame->runAction(Sequence::create(DelayTime::create(wait), moveToX(frame, outX(), dur),
                                          CallFunc::create(std::move(then))));
    else
        frame->runAction(Sequence::create(DelayTime::create(wait), moveToX(frame, outX(), dur)));
}

ToolProgress makeToolProgress(Node* parent, int z) {
    ToolProgress tp;
    tp.frame = Sprite::create("Tool_Progress1.png");
    tp.frame->setPosition(tp.parkX(), winH() / 2);
    parent->addChild(tp.frame, z);
    tp.bar = ProgressTimer::create(Sprite::create("Tool_Progress2.png"));
    tp.bar->setType(ProgressTimer::Type::Bar);
    tp.bar->setMidpoint({0.5f, 0});
    tp.bar->setBarChangeRate({0, 1});
    const Size fs = tp.frame->getContentSize();
    tp.bar->setPosition(fs.width / 2, fs.height / 2);
    tp.bar->setPercentage(0);
    tp.frame->addChild(tp.bar);
    return tp;
}

// ---- slides ----------------------------------------------------------------------------------

MoveTo* moveToX(Node* n, float x, float dur) { return MoveTo::create(dur, {x, n->getPositionY()}); }
MoveTo* moveToY(Node* n, float y, float dur) { return MoveTo::create(dur, {n->getPositionX(), y}); }

// ---- picking ---------------------------------------------------------------------------------

bool canPick(const Node* thumb, const Vec2& p, bool standing) {
    if (!thumb || !thumb->isVisible()) return false;
    if (!thumb->getBoundingBox().containsPoint(p)) return false;
    if (standing && (thumb->getNumberOfRunningActions() > 0 || thumb->getOpacity() != 255))
        return false;
    return true;
}

void pickTool(Node* thumb, Node* use, const Vec2& p, Vec2& home, int& CurTool, int n) {
    playEffect("btn_tap.mp3");
    home = thumb->getPosition();
    thumb->setVisible(false);
    if (use) use->setPosition(p);
    CurTool = n;
}

void releaseTool(Node* thumb, Node* use, unsigned& LoopSound, int& CurTool, const Vec2& park) {
    stopLoop(LoopSound);
    if (use) use->setPosition(park);
    if (thumb) thumb->setVisible(true);
    CurTool = 0;
}

// ---- sounds ----------------------------------------------------------------------------------

void ensureLoop(unsigned& LoopSound, const std::string& file) {
    if (LoopSound != 0) return;
    LoopSound = AudioEngine::get()->playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

void stopLoop(unsigned& LoopSound) {
    if (LoopSound == 0) return;
    AudioEngine::get()->stopEffect(LoopSound);
    LoopSound = 0;
}

// ---- rubbing ---------------------------------------------------------------------------------

bool meets(const Node* probe, const Node* target) {
    return probe && target && probe->getBoundingBox().intersectsRect(target->getBoundingBox());
}

bool meets(const Node* probe, const Rect& box) {
    return probe && probe->getBoundingBox().intersectsRect(box);
}

bool rubStep(Node* target, int step, int divisor, int threshold, int& RubCount,
             const ToolProgress& bar, bool inclusive) {
    int o = target->getOpacity() - step;
    target->setOpacity(o);
    bar.setPercentage((float)rubPercent(RubCount, divisor));
    ++RubCount;
    o = target->getOpacity();
    if (inclusive ? o <= threshold : o < threshold) {
        target->setOpacity(0);
        return true;
    }
    return false;
}

// ---- praise ----------------------------------------------------------------------------------

int praiseNumber() { return (int)(random32() % 9) + 1; }

ParticleSystem* burst(Node* parent, const std::string& plist, const Vec2& pos, int z) {
    ParticleSystem* p = ParticleSystem::create(plist);
    p->setPosition(pos);
    p->setAutoRemoveOnFinish(true);
    parent->addChild(p, z);
    return p;
}

void ToolComplete(Node* scene, const Vec2& point) {
    playEffect(fmt("Apprication_%d.mp3", praiseNumber()));
    burst(scene, "bl.plist", point, 10);
    playEffect("Complete.mp3");
}

// ---- pointing hand ---------------------------------------------------------------------------

namespace hand {

void stop(Node* hand) {
    if (!hand) return;
    hand->stopAllActions();
    hand->setVisible(false);
}

void tapPulse(Node* hand, float sy) {
    stop(hand);
    hand->setScale(1, 1);
    runForeverAfter(hand, {DelayTime::create(0.2f), Show::create()}, [sy] {
        return Sequence::create(ScaleTo::create(0.2f, 1, sy), ScaleTo::create(0.2f, 1, 1));
    });
}

void dragDemo(Node* hand, const Vec2& from, const Vec2& to, float wait1, float move, float wait2,
              float startDelay) {
    stop(hand);
    hand->setScale(1, 1);
    auto* loop = RepeatForever::create(Sequence::create(
        Place::create(from), Show::create(), DelayTime::create(wait1), MoveTo::create(move, to),
        DelayTime::create(wait2), Hide::create()));
    if (startDelay > 0) {
        runForeverAfter(hand, {DelayTime::create(startDelay)}, loop);
    } else {
        hand->runAction(loop);
    }
}

void rubSweep(Node* hand, const Vec2& start) {
    stop(hand);
    hand->setScale(1, 1);
    hand->runAction(RepeatForever::create(Sequence::create(
        Place::create(start), Show::create(), DelayTime::create(0.1f),
        MoveBy::create(0.3f, {-100, -150}), MoveBy::create(0.3f, {200, -150}), Hide::create())));
}

}  // namespace hand

// ---- rings, dimmer, probe --------------------------------------------------------------------

ParticleSystem* makeRing(Node* parent, const Vec2& pos, int z) {
    ParticleSystem* r = ParticleSystem::create("Ring_Hint.plist");
    r->setPositionType(ParticleSystem::PositionType::Grouped);
    r->setPosition(pos);
    r->setVisible(false);
    parent->addChild(r, z);
    return r;
}

void tintRing(ParticleSystem* ring, const Color4F& c) {
    if (!ring) return;
    Color4F s = c, e = c;
    s.a = ring->getConfig().startColor.a;
    e.a = ring->getConfig().finishColor.a;
    ring->setStartColor(s);
    ring->setEndColor(e);
}

void showRing(ParticleSystem* ring) {
    if (!ring) return;
    if (!ring->isActive()) ring->resetSystem();
    ring->setVisible(true);
}

void hideRing(ParticleSystem* ring, bool stop) {
    if (!ring) return;
    ring->setVisible(false);
    if (stop) ring->stopSystem();
}

Sprite* makeDimmer(Node* parent, int z) {
    Sprite* d = Sprite::create("Black_image.png");
    d->setPosition(winW() / 2, winH() / 2);
    d->setOpacity(190);
    d->setVisible(false);
    parent->addChild(d, z);
    return d;
}

Sprite* makeHitProbe(Node* parent, const Vec2& park, int z) {
    Sprite* p = Sprite::create("Color_Brush_1.png");
    p->setPosition(park);
    parent->addChild(p, z);
    return p;
}

// ---- completion ------------------------------------------------------------------------------

void handOffComplete(Node* background, Complete_Screen* popup, float wait) {
    if (!background || !popup) return;
    RefPtr<Complete_Screen> held(popup);   // lives in the scene; held until the callback ran
    background->runAction(Sequence::create(DelayTime::create(wait),
                                           CallFunc::create([held] { held->ShowComplete(); })));
}

}  // namespace kit

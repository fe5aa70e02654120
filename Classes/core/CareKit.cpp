/*
 * Carries the machinery for tools that are picked from a tray, dragged over targets, used up and
 * put away, with the sounds, rings, progress bar and pointing hand around them. A touch runs
 * through Tools::pick, then drag, which moves the held picture and the hit probe and wears down
 * the opacity of targets under the probe, and then release. When enough targets are done, finish
 * starts an ending that can lead to the next tool. These steps share ToolState: the tool in hand,
 * its home, the finger offset, the counts and the loop sound. The opacity of a target is the
 * record of the work left on it. IdleHint waits for a pause and then asks a callback for one hand
 * gesture, which Tools::showNextMove can supply.
 */
#include "core/CareKit.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/SceneBuild.h"
#include "core/Praise.h"
#include "core/WindowFit.h"
#include "core/ScreenFrame.h"

using namespace eng;

namespace kit {

// ---- tool progress bar ---------------------------------------------------------------------

float ToolProgress::frameWidth() const { return frame ? frame->getContentSize().width : 0; }
// Where the frame waits before its first slide; slideOut ends at outX instead. These places are
// worked out again on each call from the current window width, so a slide aims at the window as it
// is when the slide starts.
float ToolProgress::parkX() const { return outRightX(frame, winW() - frameWidth() + 100); }
float ToolProgress::inX() const { return winW() + playGapX() - frameWidth(); }
float ToolProgress::outX() const { return outRightX(frame, winW() + 100); }

void ToolProgress::setPercentage(float p) const {
    if (bar) bar->setPercentage(p);
}
float ToolProgress::percentage() const { return bar ? bar->getPercentage() : 0; }

namespace {
// The bar's slides: a new one replaces one still under way, since moves stack and two at once
// would leave the bar halfway (a sliver at the window's edge).
constexpr int kBarSlide = 0x5ba2;
// The tag must go onto the new action after the old one is stopped, or the stop would hit the new
// one too. Stopping a slide also drops the steps still queued behind it, including a callback
// given to slideOut.
void slideBar(Node* frame, Action* a) {
    frame->stopActionByTag(kBarSlide);
    a->setTag(kBarSlide);
    frame->runAction(a);
}
}  // namespace

void ToolProgress::slideIn(float wait, float dur) const {
    if (!frame) return;
    slideBar(frame, Sequence::create(DelayTime::create(wait), moveToX(frame, inX(), dur)));
}

// The callback runs once the frame has arrived, as the last step of the same sequence. With a null
// frame the method returns early and the callback does not run, so a chain of tools that hangs on
// it needs a frame.
void ToolProgress::slideOut(float wait, float dur, std::function<void()> then) const {
    if (!frame) return;
    if (then)
        slideBar(frame, Sequence::create(DelayTime::create(wait), moveToX(frame, outX(), dur),
                                         CallFunc::create(std::move(then))));
    else
        slideBar(frame, Sequence::create(DelayTime::create(wait), moveToX(frame, outX(), dur)));
}

ToolProgress makeToolProgress(Node* parent, int z) {
    ToolProgress tp;
    tp.frame = Sprite::create("Tool_Progress1.png");
    parent->addChild(tp.frame, z);
    tp.bar = ProgressTimer::create(Sprite::create("Tool_Progress2.png"));
    tp.bar->setType(ProgressTimer::Type::Bar);
    // Midpoint y 0 with a change rate of 0 across and 1 up makes the bar grow from the bottom edge
    // at full width.
    tp.bar->setMidpoint({0.5f, 0});
    tp.bar->setBarChangeRate({0, 1});
    const Size fs = tp.frame->getContentSize();
    tp.bar->setPosition(fs.width / 2, fs.height / 2);
    tp.bar->setPercentage(0);
    tp.frame->addChild(tp.bar);
    // Parked once it is whole, so the park knows its size.
    tp.frame->setPosition(tp.parkX(), winH() / 2);
    return tp;
}

// ---- slides ----------------------------------------------------------------------------------

MoveTo* moveToX(Node* n, float x, float dur) { return MoveTo::create(dur, {x, n->getPositionY()}); }
// Both helpers read the other coordinate now, not when the move starts. If the node changes its
// height during a delay before a moveToX, the move takes it back to the old height.
MoveTo* moveToY(Node* n, float y, float dur) { return MoveTo::create(dur, {n->getPositionX(), y}); }

// ---- picking ---------------------------------------------------------------------------------

bool canPick(const Node* thumb, const Vec2& p, bool standing) {
    // The point has to be in the space of the thumbnail's parent, because getBoundingBox is given
    // in that space.
    if (!thumb || !thumb->isVisible()) return false;
    if (!thumb->getBoundingBox().containsPoint(p)) return false;
    // With standing set, a thumbnail that is still sliding or fading cannot be taken. This also
    // keeps pickTool and carryTool from storing a halfway point as its home.
    if (standing && (thumb->getNumberOfRunningActions() > 0 || thumb->getOpacity() != 255))
        return false;
    return true;
}

// For tools with two pictures: the thumbnail is hidden where it stands and the use picture comes
// to the finger. The use picture is not made visible here; between uses it is parked out of sight
// rather than hidden.
void pickTool(Node* thumb, Node* use, const Vec2& p, ToolState& st, int n) {
    playEffect("btn_tap.mp3");
    st.home = thumb->getPosition();
    thumb->setVisible(false);
    if (use) use->setPosition(p);
    st.CurTool = n;
}

// For tools where the tray piece itself moves with the finger. Its home must be saved before the
// first drag, since Tools::release may put it back there.
void carryTool(Node* piece, ToolState& st, int n) {
    playEffect("btn_tap.mp3");
    st.home = piece->getPosition();
    st.CurTool = n;
}

void releaseTool(Node* thumb, Node* use, ToolState& st, const Vec2& park) {
    stopLoop(st.LoopSound);
    // The qualifier is needed because the parameter named park hides the function.
    if (use) kit::park(use, park);
    if (thumb) thumb->setVisible(true);
    st.CurTool = 0;
}

// ---- sounds ----------------------------------------------------------------------------------

void ensureLoop(unsigned& LoopSound, const std::string& file) {
    // Zero means that no loop is playing. Drags call this on move after move, so the early return
    // keeps one loop going instead of stacking a new one each time.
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
    // Both boxes are in the space of their own parent, so the test holds only when probe and
    // target share a parent or their parents' spaces coincide. Tools::drag converts the probe's
    // position for this reason.
    return probe && target && probe->getBoundingBox().intersectsRect(target->getBoundingBox());
}

bool meets(const Node* probe, const Rect& box) {
    return probe && probe->getBoundingBox().intersectsRect(box);
}

// One step of wear on a target; returns true on the step that finishes it. With opacity 255, step
// 5 and threshold 50, step 41 leaves 50, which ends it if inclusive; otherwise step 42 does, at
// 45. The remaining opacity then drops to 0 at once.
bool rubStep(Node* target, int step, int divisor, int threshold, ToolState& st,
             const ToolProgress& bar, bool inclusive) {
    int o = target->getOpacity() - step;
    target->setOpacity(o);
    // The percentage is taken before the count goes up, so the first step shows the value for a
    // count of 0.
    bar.setPercentage((float)rubPercent(st.RubCount, divisor));
    ++st.RubCount;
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
    // The effect takes itself off the parent when it has played out, so a caller should not keep
    // the returned pointer beyond that.
    p->setAutoRemoveOnFinish(true);
    parent->addChild(p, z);
    return p;
}

void ToolComplete(Node* scene, const Vec2& point) {
    praiseAfterChime(scene, fmt("Apprication_%d.mp3", praiseNumber()));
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

// Repeats until stop() or another gesture replaces it: the hand is squeezed to sy in height and
// back. The sequence is built by a function handed to runForeverAfter, which shows the hand after
// a short delay.
void tapAsk(Node* hand, float sy) {
    stop(hand);
    hand->setScale(1, 1);
    runForeverAfter(hand, {DelayTime::create(0.2f), Show::create()}, [sy] {
        return Sequence::create(ScaleTo::create(0.2f, 1, sy), ScaleTo::create(0.2f, 1, 1));
    });
}

// Here from and to are positions of the hand node itself, unlike showOnce and showPath, which take
// the points the fingertip should touch. Place at the head of the loop brings the hand back to the
// start each round.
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

// Each round goes down left, then down right, and ends at start plus (100, -300). Place resets the
// hand, so the relative moves do not add up from round to round.
void rubSweep(Node* hand, const Vec2& start) {
    stop(hand);
    hand->setScale(1, 1);
    hand->runAction(RepeatForever::create(Sequence::create(
        Place::create(start), Show::create(), DelayTime::create(0.1f),
        MoveBy::create(0.3f, {-100, -150}), MoveBy::create(0.3f, {200, -150}), Hide::create())));
}

// Turns a point to be touched into the hand's position. The fingertip lies at 0.12 of the width
// and 0.94 of the height, which is 0.38 left of and 0.44 above a centred anchor. A hand of 200 by
// 300 is therefore placed at the point plus (76, -132). This holds for scale 1, which is why the
// gestures reset the scale first.
Vec2 tipAt(const Node* hand, const Vec2& point) {
    const Size hs = hand->getContentSize();
    return point + Vec2(hs.width * 0.38f, -hs.height * 0.44f);
}

// Plays one gesture and ends hidden with no action left, which is how IdleHint::tick knows it is
// over. The three rubbing moves add up to zero, so the hand finishes on the target.
void showOnce(Node* hand, const Vec2& from, const Vec2& to, bool rub) {
    stop(hand);
    hand->setScale(1, 1);
    std::vector<FiniteTimeAction*> steps = {Place::create(tipAt(hand, from)), Show::create(),
                                       DelayTime::create(kStartRest), MoveTo::create(0.8f, tipAt(hand, to))};
    if (rub)
        for (const Vec2& d : {Vec2(-40, -30), Vec2(80, 0), Vec2(-40, 30)}) steps.push_back(MoveBy::create(0.2f, d));
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(Hide::create());
    hand->runAction(Sequence::create(steps));
}

// Leads the fingertip through several points; two points go to showOnce, where rest has no part. A
// single point has no legs, so the hand just appears there for a moment, with the rub if asked
// for.
void showPath(Node* hand, const std::vector<Vec2>& points, bool rub, float rest) {
    if (points.empty()) return;
    if (points.size() == 2) return showOnce(hand, points[0], points[1], rub);
    stop(hand);
    hand->setScale(1, 1);
    std::vector<FiniteTimeAction*> steps = {Place::create(tipAt(hand, points[0])), Show::create(), DelayTime::create(kStartRest)};
    // The whole way shares one gesture's time by length: slow enough to follow, never so long
    // that a child loses it.
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += points[i].distance(points[i - 1]);
    // For legs of 300 and 900 the length is 1200, which gives 2.4 seconds if kPathTime allows it,
    // split into 0.6 and 1.8. The clamp needs kPathTime to be at least 0.8.
    const float total = std::clamp(length / 500, 0.8f, kPathTime);
    for (size_t i = 1; i < points.size(); ++i) {
        // When all points coincide the length is 0, and equal shares avoid a division by zero.
        const float share = length > 0 ? points[i].distance(points[i - 1]) / length : 1.0f / (float)(points.size() - 1);
        steps.push_back(MoveTo::create(std::max(0.05f, total * share), tipAt(hand, points[i])));
        // The rest comes between legs only; after the last point the closing delay takes over.
        if (rest > 0 && i + 1 < points.size()) steps.push_back(DelayTime::create(rest));
    }
    if (rub)
        for (const Vec2& d : {Vec2(-40, -30), Vec2(80, 0), Vec2(-40, 30)}) steps.push_back(MoveBy::create(0.2f, d));
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(Hide::create());
    hand->runAction(Sequence::create(steps));
}

void tapOnce(Node* hand, const Vec2& point) {
    stop(hand);
    hand->setScale(1, 1);
    std::vector<FiniteTimeAction*> steps = {Place::create(tipAt(hand, point)), Show::create()};
    for (int i = 0; i < 3; ++i) {
        steps.push_back(ScaleTo::create(0.2f, 1, 0.8f));
        steps.push_back(ScaleTo::create(0.2f, 1, 1));
    }
    steps.push_back(Hide::create());
    hand->runAction(Sequence::create(steps));
}

}  // namespace hand

float offLeft(float x) { return x - mrXMaxGap; }
float offRight(float x) { return x + mrXMaxGap; }
float offLeft(const Node* n, float x) { return outLeftX(n, x); }
float offRight(const Node* n, float x) { return outRightX(n, x); }
float offBelow(const Node* n, float y) { return outBelowY(n, y); }
float offAbove(const Node* n, float y) { return outAboveY(n, y); }

// Puts the node where outOfSight decides, which may differ from the asked place, and returns that
// position. Without a node the asked place comes back unchanged.
Vec2 park(Node* n, const Vec2& at) {
    if (!n) return at;
    const Vec2 p = outOfSight(n, at);
    n->setPosition(p);
    return p;
}

// ---- the idle hint ---------------------------------------------------------------------------

Vec2 fingertipOf(const Node* hand) {
    const Size hs = hand->getContentSize();
    auto* s = dynamic_cast<const Sprite*>(hand);
    // A flip mirrors the picture inside its box, so the fractions become 1 - 0.12 = 0.88 and 1 -
    // 0.94 = 0.06. The result is in the space of the hand's parent.
    const float fx = s && s->isFlippedX() ? 0.88f : 0.12f, fy = s && s->isFlippedY() ? 0.06f : 0.94f;
    return hand->getNodeToParentTransform().apply(Vec2(hs.width * fx, hs.height * fy));
}

// The choice is made from the position and size alone, not from the current flip, so the hand does
// not flicker between two states. A turned hand is left alone, since the extents below assume an
// upright picture.
void keepHandInWindow(Node* hand) {
    auto* s = dynamic_cast<Sprite*>(hand);
    if (!s || !s->getParent() || s->getRotation() != 0) return;
    // The picture mirrored about its fingertip: the anchor moves so that the fingertip, and so
    // every motion written for it, stays where it was. By the right edge it turns round; by the
    // bottom edge (the hand hangs below its fingertip) it turns over and points down.
    const float w = s->getContentSize().width * std::abs(s->getScaleX());
    const float h = s->getContentSize().height * std::abs(s->getScaleY());
    const float x = s->getPositionX(), y = s->getPositionY();
    auto canvasX = [&](float px) { return worldToCanvas(s->getParent()->convertToWorldSpace({px, y})).x; };
    auto canvasY = [&](float py) { return worldToCanvas(s->getParent()->convertToWorldSpace({x, py})).y; };
    const Rect v = visibleCanvas();
    // Mirrored only if the right side would be cut and the mirrored picture fits on the left. With
    // width 200 at x 950 and a view from 0 to 1000, the right side reaches 1050 and the mirrored
    // left side 698, so it turns. If neither way fits, it stays unmirrored.
    const bool mirror = !(canvasX(x + 0.5f * w) <= v.getMaxX()) && canvasX(x - 1.26f * w) >= v.getMinX();
    const bool over = !(canvasY(y - 0.5f * h) >= v.getMinY()) && canvasY(y + 1.38f * h) <= v.getMaxY();
    if (mirror != s->isFlippedX()) {
        s->setFlippedX(mirror);
        // The flipped fingertip lies at 0.88 of the width and must stay 0.38 left of the anchor,
        // hence 0.88 + 0.38 = 1.26. In the example it is at x 874 before and after.
        s->setAnchorPoint({mirror ? 1.26f : 0.5f, s->getAnchorPoint().y});
    }
    if (over != s->isFlippedY()) {
        s->setFlippedY(over);
        // By the same sum the fingertip, now at 0.06 of the height, must stay 0.44 above the
        // anchor: 0.06 - 0.44 = -0.38. The picture then reaches 1.38 heights above the position,
        // which the test for over uses.
        s->setAnchorPoint({s->getAnchorPoint().x, over ? -0.38f : 0.5f});
    }
}

bool handOnPicture(const Node* hand) {
    if (!hand || !hand->getParent()) return false;
    const Vec2 tip = worldToCanvas(hand->getParent()->convertToWorldSpace(fingertipOf(hand)));
    return visibleCanvas().containsPoint(tip);
}

// The scheduled call keeps a pointer to this object, so it must stay at its address for as long as
// the owner runs the schedule. The first mark is taken here so that the starting state does not
// count as progress. The next callback returns true if it started a gesture.
void IdleHint::attach(Node* owner, Node* hand, std::function<bool()> next, std::function<uint64_t()> progress) {
    hand_ = hand;
    next_ = std::move(next);
    progress_ = std::move(progress);
    if (progress_) mark_ = progress_();
    owner->schedule([this](float dt) { tick(dt); }, "idle_hint");
}

void IdleHint::touch(Touch phase) {
    // A new touch hides the hand, ours or the screen's, and the wait starts again.
    if (phase == Touch::Began && hand_ && hand_->isVisible()) {
        idle_ = 0;
        if (showing_) hand::stop(hand_);
        showing_ = false;
    }
    // With a progress function, a touch while no hand is visible leaves the wait running, so taps
    // that achieve nothing do not put off the hint.
    if (!progress_) idle_ = 0;   // no other way to tell progress: any touch is
}

// Runs on the owner's schedule and sorts the hand into three cases: showing our hint, showing one
// of the screen's, or out of sight. Only the last lets the idle time grow. Progress sets the time
// back to zero but does not cut short a gesture that is already playing.
void IdleHint::tick(float dt) {
    if (!hand_) return;
    // The hand never stands off the picture, whoever moved it there, and points from the other
    // side where the window's edge would cut it.
    if (hand_->isVisible()) keepHandInWindow(hand_);
    if (hand_->isVisible() && !handOnPicture(hand_)) hand_->setVisible(false);
    if (progress_) {
        const uint64_t m = progress_();
        if (m != mark_) {
            mark_ = m;
            idle_ = 0;
        }
    }
    const bool busy = hand_->getNumberOfRunningActions() > 0;
    if (showing_) {
        if (busy) return;
        showing_ = false;   // the move has been shown: count again
        idle_ = 0;
        return;
    }
    // The screen's own hint, while it shows the hand now and then.
    if (hand_->isVisible()) {
        sinceSeen_ = 0;
        idle_ = 0;
        return;
    }
    sinceSeen_ += dt;
    // A looping hint hides the hand between rounds while its actions still run. It counts as alive
    // until the hand has been unseen for kOwnHintGone; after that the idle wait begins even though
    // actions remain.
    if (busy && sinceSeen_ < kOwnHintGone) return;
    idle_ += dt;
    if (idle_ < kIdleWait) return;
    idle_ = 0;
    hand::stop(hand_);   // a hint of the screen's that ended out of sight
    // If the callback finds nothing to show, showing_ stays false and the next try comes after
    // another full kIdleWait, since idle_ was just cleared.
    showing_ = next_ && next_();
}

// ---- held pictures ---------------------------------------------------------------------------

void holdBy(Sprite* use, const Vec2& endPx, const Vec2& gripPx, const Vec2& probe) {
    const Size cs = use->getContentSize();
    if (cs.width <= 0 || cs.height <= 0) return;
    const Vec2 e{endPx.x, cs.height - endPx.y}, g{gripPx.x, cs.height - gripPx.y};   // y up
    const float scale = std::fabs(use->getScaleX());   // held pictures are scaled alike on both axes
    const float reach = probe.length();
    // Without a probe distance, a direction from end to grip or a scale there is no line to lay
    // the picture along. The working end then becomes the anchor and the rotation stays as it was.
    if (reach < 1e-3f || e.distance(g) < 1e-3f || scale <= 0) {
        use->setAnchorPoint({e.x / cs.width, e.y / cs.height});
        return;
    }
    const Vec2 d = (g - e) * (1 / e.distance(g));
    // The anchor goes on the line from end through grip, at the probe's length in unscaled pixels.
    // For a 100 by 200 picture at scale 0.5 with its end at top centre, grip at bottom centre and
    // probe (0, 60), that is 120 below the end: anchor (0.5, 0.4), rotation 0. With probe (60, 0)
    // the rotation is 90 and the end points right.
    const Vec2 a = e + d * (reach / scale);
    use->setAnchorPoint({a.x / cs.width, a.y / cs.height});
    // Node rotation turns clockwise: the way from the anchor to the end must point along the probe.
    const float from = std::atan2(e.y - a.y, e.x - a.x), to = std::atan2(probe.y, probe.x);
    use->setRotation((from - to) * 180 / (float)M_PI);
}

// ---- rings, dimmer, probe --------------------------------------------------------------------

ParticleSystem* makeRing(Node* parent, const Vec2& pos, int z) {
    ParticleSystem* r = ParticleSystem::create("Ring_Hint.plist");
    r->setPositionType(ParticleSystem::PositionType::Grouped);
    r->setPosition(pos);
    r->setVisible(false);
    parent->addChild(r, z);
    return r;
}

// Only the hue changes: the alphas come from the effect's own configuration, so its fade from
// start to end is kept.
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
    // A ring that is still active is not reset, so showing it twice does not restart its
    // particles.
    if (!ring->isActive()) ring->resetSystem();
    ring->setVisible(true);
}

void hideRing(ParticleSystem* ring, bool stop) {
    if (!ring) return;
    ring->setVisible(false);
    // Without stop the system stays active while hidden, and the next showRing only has to make it
    // visible.
    if (stop) ring->stopSystem();
}

Sprite* makeDimmer(Node* parent, int z) {
    Sprite* d = Sprite::create("Black_image.png");
    d->setPosition(winW() / 2, winH() / 2);
    d->setOpacity(190);
    d->setVisible(false);
    parent->addChild(d, z);
    coverWindow(d);
    return d;
}

// The probe matters for its bounding box, which meets() compares with the targets, so the size of
// this picture decides how near a tool must come.
Sprite* makeHitProbe(Node* parent, const Vec2& park, int z) {
    Sprite* p = Sprite::create("Color_Brush_1.png");
    p->setPosition(park);   // behind the background: never seen, wherever it waits
    parent->addChild(p, z);
    return p;
}

// ---- the tool table ----------------------------------------------------------------------------

void Tools::offer(int N) {
    if (!isTool(N)) return;
    ToolRow& r = row(N);
    bar.setPercentage(0);
    if (tray.wait > 0) {
        r.thumb->runAction(Sequence::create(DelayTime::create(tray.wait), moveToX(r.thumb, tray.thumbX, tray.dur)));
        holder->runAction(Sequence::create(DelayTime::create(tray.wait), moveToX(holder, tray.holderX, tray.dur)));
    } else {
        r.thumb->runAction(moveToX(r.thumb, tray.thumbX, tray.dur));
        holder->runAction(moveToX(holder, tray.holderX, tray.dur));
    }
    if (r.withBar) bar.slideIn(0.15f, 0.15f);
    st.DoneCount = 0;
    if (r.onOffer) r.onOffer();
}

Vec2 Tools::probeOffset(int N) const {
    if (!isTool(N)) return {0, 0};
    const ToolRow& r = row(N);
    return r.probeNow ? r.probeNow() : r.probe;
}

// Takes the lowest-numbered usable tool whose piece lies under the point, so overlapping pieces
// are settled by table order. Returns false when nothing was taken.
bool Tools::pick(const Vec2& p) {
    for (int n = 1; n <= count(); ++n) {
        ToolRow& r = row(n);
        int piece = 0;
        for (size_t i = 0; i < r.thumbs.size() && !piece; ++i)
            if (canPick(r.thumbs[i], p, standing)) piece = (int)i + 1;
        if (piece) {
            // For a tool with several pieces, the touched one becomes the thumb that the rest of
            // the code works with. If it has no use picture of its own, the previous one stays in
            // place.
            r.thumb = r.thumbs[(size_t)piece - 1];
            if ((size_t)piece <= r.uses.size()) r.use = r.uses[(size_t)piece - 1];
        }
        if (r.done || !canPick(r.thumb, p, standing) || (r.pickable && !r.pickable())) continue;
        const Vec2 stood = r.thumb->getPosition();
        if (r.carried) carryTool(r.thumb, st, n);
        else pickTool(r.thumb, r.use, p, st, n);
        // Keeps the piece from jumping to the finger. A piece at (300, 200) touched at (310, 190)
        // gives a grab of (-10, 10), so a drag to (400, 300) puts it at (390, 310).
        st.grab = r.keepGrab ? stood - p : Vec2(0, 0);
        if (r.keepGrab && r.use && !r.carried) r.use->setPosition(stood);
        st.picked = piece;
        if (r.loop == Loop::Held) ensureLoop(st.LoopSound, r.loopFile);
        for (size_t i = 0; i < r.rings.size() && i < r.targets.size(); ++i) {
            Node* t = r.targets[i];
            // Targets at or below alive are finished or not in play, so their rings stay off.
            if (t->getOpacity() <= r.alive) continue;
            ParticleSystem* ring = r.rings[i];
            // A ring may be shared by several tools: it goes onto its target first.
            ring->setPosition(ring->getParent() == t->getParent()
                                  ? t->getPosition()
                                  : ring->getParent()->convertToNodeSpace(
                                        t->getParent()->convertToWorldSpace(t->getPosition())));
            showRing(ring);
        }
        if (r.onPick) r.onPick();
        return true;
    }
    return false;
}

bool Tools::probeMeets(const Node* target) const { return meets(probe, target); }
bool Tools::probeMeets(const Rect& box) const { return meets(probe, box); }

void Tools::drag(const Vec2& p) {
    if (!holding()) return;
    ToolRow& r = row(st.CurTool);
    const Vec2 piece = p + st.grab;
    if (Node* f = r.carried ? r.thumb : r.use) f->setPosition(piece);
    const Vec2 at = piece + probeOffset(st.CurTool);
    // The position is computed in the scene's space, but the targets may sit inside another node.
    // Converting it to probeSpace lets the plain box test in meets() compare like with like.
    probe->setPosition(probeSpace ? probeSpace->convertToNodeSpace(scene->convertToWorldSpace(at)) : at);
    // A row with its own rub replaces the general one, and must then call finish itself when the
    // work is done.
    if (r.rub) r.rub();
    else rub();
}

void Tools::rub() {
    const int N = st.CurTool;
    ToolRow& r = row(N);
    // Zero means that every target has to be done; a smaller number lets the tool finish with some
    // left.
    const int needed = r.needed > 0 ? r.needed : (int)r.targets.size();
    bool over = false;
    for (size_t i = 0; i < r.targets.size(); ++i) {
        Node* t = r.targets[i];
        // One move can work on several targets if the probe overlaps them. For the count to hold,
        // doneOpacity must not be above alive, or a finished target would pass this test again and
        // be counted twice.
        if (t->getOpacity() <= r.alive || !probeMeets(t)) continue;
        over = true;
        if (r.loop == Loop::OverTarget) ensureLoop(st.LoopSound, r.loopFile);
        if (r.onOver) r.onOver();
        if (i < r.rings.size()) hideRing(r.rings[i]);
        if (r.onWork) r.onWork((int)i);
        int o = t->getOpacity() - r.step;
        t->setOpacity(o);
        bar.setPercentage((float)rubPercent(st.RubCount, r.divisor));
        st.RubCount += r.countBy;
        if (r.progressLog) eng::log(r.progressLog, (int)bar.percentage());
        o = t->getOpacity();
        if (!(r.inclusive ? o <= r.threshold : o < r.threshold)) continue;
        t->setOpacity(r.doneOpacity);
        ++st.DoneCount;
        if (!r.sparkleSound.empty()) playEffect(r.sparkleSound);
        if (!r.sparkle.empty()) burst(scene, r.sparkle, t->getPosition());
        if (r.onTargetDone) r.onTargetDone((int)i);
        if (st.DoneCount >= needed) {
            finish(N);
            // Must leave at once: finish has already cleared the tool in hand and the counts, and
            // its callbacks may have changed the row or the scene.
            return;
        }
    }
    if (!over) {
        if (r.loop == Loop::OverTarget) stopLoop(st.LoopSound);
        if (r.onIdle) r.onIdle();
    }
}

// CurTool is cleared before the ending runs, so when the finger lifts, release() finds nothing
// held. The ending therefore has to park the use picture and bring the thumbnail back itself.
void Tools::finish(int N) {
    row(N).done = true;   // its thumbnail shows again on its way out, but its work is over
    bar.setPercentage(100);
    st.RubCount = 0;
    st.DoneCount = 0;
    stopLoop(st.LoopSound);
    st.CurTool = 0;
    st.grab = {0, 0};
    if (row(N).finish) row(N).finish();
    else standardEnding(N);
}

// Parks the tool, gives the praise and sends bar, thumbnail and holder away. The move to tool N +
// 1 hangs on one carrier picked by e.next, so that it happens once.
void Tools::standardEnding(int N) {
    ToolRow& r = row(N);
    const Ending& e = r.ending;
    if (e.before) e.before();
    if (r.use) park(r.use, e.usePark);
    if (e.praiseAt) ToolComplete(scene, e.praiseAt());
    auto next = [this, N, then = e.then] {
        if (then) then();
        if (setTool) setTool(N + 1);
    };
    auto call = [&](float wait) -> FiniteTimeAction* {
        if (wait > 0) return Sequence::create(DelayTime::create(wait), CallFunc::create(next));
        return CallFunc::create(next);
    };
    if (e.barOut) {
        // The bar calls next as soon as it is out and takes no notice of e.delay.
        if (e.next == Ending::Next::Bar) bar.slideOut(0.1f, 0.1f, next);
        else bar.slideOut(0.1f, 0.1f);
    }
    // With no thumbnail to send back the method stops here, so of the carriers only the bar can
    // lead on to the next tool.
    if (!e.thumbBack) return;
    Sprite* thumb = r.thumb;
    thumb->setVisible(true);
    // Whatever carries the call to the next tool starts last, so the other slide has begun.
    auto slideThumb = [&] {
        if (e.next == Ending::Next::Thumb)
            thumb->runAction(Sequence::create(moveToX(thumb, offLeft(thumb, e.thumbX), e.dur), call(e.delay)));
        else
            thumb->runAction(moveToX(thumb, offLeft(thumb, e.thumbX), e.dur));
    };
    auto slideHolder = [&] {
        if (e.next == Ending::Next::Holder)
            holder->runAction(Sequence::create(moveToX(holder, offLeft(holder, e.holderX), e.dur), call(e.delay)));
        else
            holder->runAction(moveToX(holder, offLeft(holder, e.holderX), e.dur));
    };
    if (e.next == Ending::Next::Thumb) {
        slideHolder();
        slideThumb();
    } else {
        slideThumb();
        slideHolder();
    }
    // The scene's delay is counted from now, not from the end of the slides, so it must exceed
    // e.dur if the tray is to be clear first.
    if (e.next == Ending::Next::Scene) scene->runAction(call(e.delay));
}

// Makes the same checks as pick, apart from the touched point, so a hint points at a tool that can
// really be taken. Returns 0 if there is none.
int Tools::usableTool() const {
    if (holding()) return st.CurTool;
    for (int n = 1; n <= count(); ++n) {
        const ToolRow& r = row(n);
        if (r.done) continue;
        auto waits = [&](const Sprite* t) {
            return t && t->isVisible() && (!standing || (t->getNumberOfRunningActions() == 0 && t->getOpacity() == 255));
        };
        bool any = waits(r.thumb);
        for (const Sprite* t : r.thumbs) any = any || waits(t);
        if (any && (!r.pickable || r.pickable())) return n;
    }
    return 0;
}

// Folds the counts, the bar in sixteenths of a percent, the done flags and the target opacities
// into one number, to be compared for change only. Unsigned overflow simply wraps, and two states
// that happen to match merely hide one step of progress.
uint64_t Tools::progressMark() const {
    uint64_t m = (uint64_t)st.DoneCount * 7919u + (uint64_t)(bar.percentage() * 16);
    for (int n = 1; n <= count(); ++n) {
        const ToolRow& r = row(n);
        m = m * 31 + (r.done ? 1 : 0);
        for (const Node* t : r.targets) m = m * 257 + (uint64_t)t->getOpacity();
    }
    return m;
}

// Returns true if a gesture was started, as IdleHint expects of its callback. Places are worked
// out in the scene's space and turned into the space of the hand's parent just before they are
// shown.
bool Tools::showNextMove(Node* hand) const {
    const int n = usableTool();
    if (!n) return false;
    const ToolRow& r = row(n);
    auto inScene = [&](const Node* node) {
        return scene->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
    };
    // Where the tool is: in hand, or the first of its pieces that waits.
    const Sprite* thumb = r.thumb;
    if (!holding())
        for (const Sprite* t : r.thumbs)
            if (t->isVisible()) {
                thumb = t;
                break;
            }
    Vec2 from;
    if (holding()) {
        const Node* f = r.carried ? r.thumb : r.use;
        // With no picture in hand, the place is worked back from the probe, which drag set to the
        // piece's place plus the offset.
        from = f ? inScene(f) : inScene(probe) - probeOffset(n);
    } else {
        from = inScene(thumb);
    }
    Node* space = hand->getParent();
    auto inHand = [&](const Vec2& v) { return space->convertToNodeSpace(scene->convertToWorldSpace(v)); };
    if (r.hintPath) {
        std::vector<Vec2> way = r.hintPath();
        if (way.empty()) return false;
        // The path's points are places for the finger. The start is added here, less the grab
        // while holding, because the finger then sits away from the piece's own position.
        way.insert(way.begin(), holding() ? from - st.grab : from);
        for (Vec2& v : way) v = inHand(v);
        hand::showPath(hand, way, r.hintRub);
        return true;
    }
    Vec2 at;
    if (r.hintAt) {
        at = r.hintAt();
    } else {
        // The nearest target still to do.
        const Node* best = nullptr;
        float bestD = 0;
        for (const Node* c : r.targets) {
            if (c->getOpacity() <= r.alive) continue;
            const float d = inScene(c).distance(from + probeOffset(n));
            // Distance is measured from where the probe would be, not from the tool, so a long
            // tool is sent to the target nearest its working end.
            if (!best || d < bestD) best = c, bestD = d;
        }
        if (!best) return false;
        at = inScene(best);
        if (r.hintSweep) {
            // Each stroke asked for goes over another part of it: its middle, its left, its right.
            static constexpr float kAcross[3] = {0, -1, 1};
            const float w = best->getContentSize().width * std::abs(best->getScaleX());
            // A target 200 wide gives offsets of 0, -60 and 60 on successive hints; one 50 wide
            // uses the minimum of 30.
            at.x += std::max(0.3f * w, 30.0f) * kAcross[r.sweeps++ % 3];
        }
    }
    // The probe must reach the target, so the finger stops short by its offset: for a target at
    // (400, 300) and an offset of (0, 80) it goes to (400, 220).
    Vec2 finger = at - probeOffset(n);
    if (holding()) {   // the finger holds the piece by its grip
        from -= st.grab;
        finger -= st.grab;
    }
    if (from.distance(finger) < 1) hand::tapOnce(hand, inHand(finger));   // used where it stands
    else hand::showOnce(hand, inHand(from), inHand(finger), !r.targets.empty() || (bool)r.rub);
    return true;
}

// Puts the tool away unfinished. RubCount, DoneCount and the targets' opacity are left alone, so
// the work goes on from there when the tool is picked again.
void Tools::release() {
    if (!holding()) return;
    ToolRow& r = row(st.CurTool);
    for (auto* ring : r.rings) hideRing(ring, r.stopRingsOnRelease);
    // Runs while CurTool and the grab are still set, so the callback can tell which tool is being
    // let go and where the piece is.
    if (r.onRelease) r.onRelease();
    st.grab = {0, 0};
    if (r.carried) {
        stopLoop(st.LoopSound);
        // Without backHome the piece stays where it was dropped or where onRelease put it.
        if (r.backHome) r.thumb->setPosition(st.home);
        st.CurTool = 0;
        return;
    }
    releaseTool(r.thumb, r.use, st, r.releasePark);
}

}  // namespace kit

/*
 * Builds a puppy out of separate sprites on one layer and then poses it: eyes that follow a point,
 * a mouth that opens and closes, a repeating blink. A scene name picks a placement row; its layout
 * decides which builder fills the figure's sprite pointers, and pointers that layout does not use
 * stay unset, so the later methods test them. The layer is placed and scaled before its parts are
 * added. Eye movement depends on rest positions recorded at the end of the build, which must be
 * recorded again if a scene moves the eyes afterwards.
 */
#include "core/DogFigure.h"

#include <cassert>
#include <cstdio>

#include "core/Globals.h"
#include "core/ScreenFrame.h"
#include "core/WindowFit.h"

using namespace eng;

// The name must match a row exactly, case and underscores included. Without a breath call a row
// leaves the figure at a constant scale.
FigurePlacement figurePlacement(const std::string& scene) {
    FigurePlacement p;
    p.scene = scene;
    auto row = [&](FigureLayout l, Vec2 pos, float s, int z = 0) {
        p.layout = l;
        p.position = pos;
        p.scale = s;
        p.z = z;
    };
    // The two vectors are absolute x and y scales, not factors on the row's scale. DressUp starts
    // at 0.5, grows to 0.53 by 0.53 in the first 0.6 s, then only its height swings between 0.53
    // and 0.54; it never returns to 0.5.
    auto breath = [&](float t, Vec2 a, Vec2 b) {
        p.breathing = true;
        p.breathTime = t;
        p.breath1 = a;
        p.breath2 = b;
    };
    if (scene == "TeethClean") {
        row(FigureLayout::Standing, {52.49f, 22.87f}, 0.86f);
    } else if (scene == "DressUp") {
        row(FigureLayout::Standing, {-10, 243.07f}, 0.5f);
        breath(0.6f, {0.53f, 0.53f}, {0.53f, 0.54f});
    } else if (scene == "DreamView") {
        row(FigureLayout::Standing, {-10, 110}, 0.37f);
    } else if (scene == "Dog_Salon") {
        // By the window's bottom, within the playable column: on its table above the tray.
        row(FigureLayout::Standing, {-10, 213.07f - playGapY()}, 0.52f);
    } else if (scene == "Dog_Eat") {
        row(FigureLayout::StandingWithTongue, {-10, 313.07f}, 0.5f);
        breath(0.6f, {0.5f, 0.5f}, {0.5f, 0.51f});
    } else if (scene == "Dog_Rescue") {
        // The rescue's whole set keeps to the playable column, the puppy with it.
        row(FigureLayout::StandingWithTongue, {-10, 223.07f - playGapY()}, 0.51f);
    } else if (scene == "HomeMaking") {
        // At x 900 the figure starts beyond the right edge of a 640-wide canvas and stays there
        // until something moves it. This is the one row with its own z, 3.
        row(FigureLayout::StandingWithTongue, {900, 263.07f}, 0.3f, 3);
        breath(1.5f, {0.29f, 0.29f}, {0.3f, 0.3f});
    } else if (scene == "SurgeryView") {
        row(FigureLayout::Standing, {-20, 243.07f}, 0.51f);
    } else if (scene == "Sleep_View") {
        row(FigureLayout::FaceGroupFull, {950, -40}, 0.3f);
    } else if (scene == "MainScreen") {
        row(FigureLayout::FaceGroupLying, {134.2f, 202.65f}, 0.24f);
    } else {
        // A string literal is never null, so its negation is false and this always stops a debug
        // build: a new scene needs its own row above.
        assert(!"figurePlacement: no placement row for this scene");
        // Release builds: a plain standing figure rather than nothing.
        row(FigureLayout::Standing, {0, 0}, 0.5f);
    }
    return p;
}

namespace {

// pos is where the anchor lands, in the parent's space, so changing an anchor also shifts the
// picture. Parts of equal z draw in the order they are added, which makes the order of calls in
// the builders the stacking order.
Sprite* part(Node* parent, const std::string& image, Vec2 pos, Vec2 anchor = {0.5f, 0.5f},
             float scale = 1, bool visible = true, int z = 0) {
    Sprite* s = Sprite::create(image);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    if (scale != 1) s->setScale(scale);
    if (!visible) s->setVisible(false);
    parent->addChild(s, z);
    return s;
}

// The two traces after the right brow: its window position, and that point seen from the face.
void logBrow(DogFigure& f, Node* browParent) {
    // Needs browRight and, where there is one, face to exist already, so the builders call it
    // after creating both.
    Vec2 world = browParent->convertToWorldSpace(f.browRight->getPosition());
    eng::log("Pos %f,%f", world.x, world.y);
    Vec2 inFace = f.face ? f.face->convertToNodeSpace(world) : f.layer->convertToNodeSpace(world);
    eng::log("Pos %f,%f", inFace.x, inFace.y);
}

void buildStanding(DogFigure& f, bool withTongue) {
    Node* L = f.layer;
    const int d = f.puppy;
    // Anchored near its lower left corner, so a rotation swings the tail from that end rather than
    // about its middle.
    f.tail = part(L, fmt("Dog%d_Tail.png", d), {660.1f, 258.55f}, {0.1f, 0.2f});
    f.body = part(L, fmt("Dog%d_Body.png", d), {399.86f, 291.21f});
    f.legBack = part(L, fmt("Dog%d_Leg_Back.png", d), {634.53f, 169.23f});
    f.paw = part(L, fmt("Dog%d_Pam1.png", d), {617.02f, 14.43f});
    f.handRight = part(L, fmt("Dog%d_Hand_Right.png", d), {371.42f, 139.69f});
    f.handLeft = part(L, fmt("Dog%d_Hand_Left.png", d), {34.46f, 240.89f});
    f.hair = part(L, fmt("Dog%d_Hair.png", d), {264.75f, 296.68f});
    f.dress = part(L, "Dog_Dress_4.png", {373.61f, 260.58f}, {0.5f, 0.5f}, 1.65f, false);
    f.belt = part(L, "Dog_Belt1.png", {263.11f, 407.18f}, {0.5f, 0.5f}, 1.65f);
    // The white, then the eyeballs, then the face: added in this order, the eyeballs lie over the
    // white and the face lies over both.
    f.eyeWhite = part(L, "Dog_Eye_White.png", {257.09f, 816.41f});
    f.eyeLeft = part(L, "Dog_Eyeball.png", {109.95f, 828.45f});
    f.eyeRight = part(L, "Dog_Eyeball.png", {412.99f, 795.55f});
    f.face = part(L, fmt("Dog%d_Face.png", d), {270.22f, 790.63f});
    f.browLeft = part(L, fmt("Dog%d_EyebroLeft.png", d), {116.51f, 982.08f});
    f.browRight = part(L, fmt("Dog%d_EyebroRight.png", d), {433.78f, 961.84f});
    logBrow(f, L);
    f.lashes = part(L, "DogEyelashesh.png", {260.38f, 822.35f});
    f.blink = part(L, fmt("Dog%d_eye_Blink.png", d), {260.38f, 822.35f}, {0.5f, 0.5f}, 1, false);
    f.lips = part(L, fmt("Dog%d_Lips1.png", d), {248.89f, 595.35f});
    // Sits at the same point as the lips and is added after them, so it covers them once shown. In
    // the layout without it the pointer stays unset.
    if (withTongue) f.tongue = part(L, "Dog_Tounge.png", {248.89f, 595.35f}, {0.5f, 0.5f}, 1, false);
    f.earLeft = part(L, fmt("Dog%d_L_Ear.png", d), {141.13f, 1125.94f}, {0.9f, 0.9f});
    f.earRight = part(L, fmt("Dog%d_R_Ear.png", d), {428.85f, 1073.98f}, {0.1f, 0.9f});
}

// The face with its own children (eyes behind it at z -1), used by the two puppy-1 scenes.
void buildFace(DogFigure& f, Vec2 facePos) {
    f.face = part(f.layer, "Dog1_Face.png", facePos);
    Node* F = f.face;
    // These positions are in the face's space, not the layer's, so the eyes travel with the face
    // when it moves or turns.
    f.eyeWhite = part(F, "Dog_Eye_White.png", {382.88f, 416.2f}, {0.5f, 0.5f}, 1, true, -1);
    f.eyeLeft = part(F, "Dog_Eyeball.png", {247.95f, 438.08f}, {0.5f, 0.5f}, 1, true, -1);
    f.eyeRight = part(F, "Dog_Eyeball.png", {546.98f, 410.73f}, {0.5f, 0.5f}, 1, true, -1);
    f.browLeft = part(F, "Dog1_EyebroLeft.png", {242.48f, 587.6f});
    f.browRight = part(F, "Dog1_EyebroRight.png", {567.04f, 562.07f});
    logBrow(f, F);
    f.lashes = part(F, "DogEyelashesh.png", {382.88f, 427.14f});
    f.blink = part(F, "Dog1_eye_Blink.png", {381.06f, 441.73f}, {0.5f, 0.5f}, 1, false);
    f.lips = part(F, "Dog1_Lips1.png", {357.35f, 213.81f});
    f.earLeft = part(F, "Dog1_L_Ear.png", {260.72f, 735.29f}, {0.9f, 0.9f});
    f.earRight = part(F, "Dog1_R_Ear.png", {528.75f, 673.29f}, {0.1f, 0.9f});
}

void buildFaceGroupFull(DogFigure& f) {
    Node* L = f.layer;
    f.tail = part(L, "Dog1_Tail.png", {660.1f, 258.55f}, {0.1f, 0.2f});
    f.body = part(L, "Dog1_Body.png", {399.86f, 291.21f});
    // This layout carries both bodies at once, the standing one shown and this one hidden;
    // changing pose means switching both.
    f.sleepBody = part(L, "Sleep_Body.png", {188.72f, 231.59f}, {0.5f, 0.5f}, 1, false);
    f.legBack = part(L, "Dog1_Leg_Back.png", {634.53f, 169.23f});
    f.paw = part(L, "Dog1_Pam1.png", {617.02f, 14.43f});
    f.handRight = part(L, "Dog1_Hand_Right.png", {371.42f, 139.69f});
    f.handLeft = part(L, "Dog1_Hand_Left.png", {34.46f, 240.89f});
    f.hair = part(L, "Dog1_Hair.png", {264.75f, 296.68f});
    f.belt = part(L, "Dog_Belt1.png", {263.11f, 407.18f});
    buildFace(f, {270.22f, 790.63f});
}

void buildFaceGroupLying(DogFigure& f) {
    Node* L = f.layer;
    // No tail, standing body, legs or hands are made here, so code handling this layout must
    // expect those pointers to be unset.
    f.sleepBody = part(L, "Sleep_Body.png", {188.72f, 231.59f});
    // Lying with its head on its paws, the puppy hides its chest: the ruff and the collar are
    // drawn for a standing puppy and would stick out beside the head, so they are not shown.
    f.hair = part(L, "Dog1_Hair.png", {264.75f, 296.68f}, {0.5f, 0.5f}, 1, false);
    f.belt = part(L, "Dog_Belt1.png", {263.11f, 407.18f}, {0.5f, 0.5f}, 1, false);
    buildFace(f, {21.33f, 409.36f});
}

}  // namespace

// One round lasts 1.3 s, with the closed-eye picture up for 0.15 s of it. It opens with a wait, so
// the sprite has to start hidden.
ActionInterval* blinkCycle() {
    return RepeatForever::create(Sequence::create(DelayTime::create(0.15f), Show::create(),
                                                  DelayTime::create(0.15f), Hide::create(),
                                                  DelayTime::create(1.0f)));
}

DogFigure buildDogFigure(Node* parent, const std::string& sceneName) {
    DogFigure f;
    const FigurePlacement pl = figurePlacement(sceneName);
    f.layout = pl.layout;
    const bool faceGroup =
        pl.layout == FigureLayout::FaceGroupFull || pl.layout == FigureLayout::FaceGroupLying;
    // The face group builders load Dog1 pictures by name. Fixing the number at 1 keeps openMouth
    // and closeMouth, which build file names from it, on the same puppy whichever one is selected.
    f.puppy = faceGroup ? 1 : Selected_Charater;

    f.layer = Layer::create();
    // Scaling works about this point, a tenth of the way up the layer, so breathing moves the head
    // much more than the feet.
    f.layer->setAnchorPoint({0.5f, 0.1f});
    f.layer->setPosition(pl.position);
    f.layer->setScale(pl.scale);
    if (parent) parent->addChild(f.layer, pl.z);
    if (pl.breathing) {
        f.layer->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(pl.breathTime, pl.breath1.x, pl.breath1.y),
                             ScaleTo::create(pl.breathTime, pl.breath2.x, pl.breath2.y))));
    }

    switch (pl.layout) {
        case FigureLayout::Standing: buildStanding(f, false); break;
        case FigureLayout::StandingWithTongue: buildStanding(f, true); break;
        case FigureLayout::FaceGroupFull: buildFaceGroupFull(f); break;
        case FigureLayout::FaceGroupLying: buildFaceGroupLying(f); break;
    }
    // Every layout creates blink, through buildStanding or buildFace, so it is used without a
    // test; a new layout must create it too.
    f.blink->runAction(blinkCycle());
    // Good enough until the scene records it again as its last build step.
    f.recordEyeRest();
    return f;
}

// Call it while the eyes look straight ahead: recorded during an Eyerotation, the turned position
// would become the new rest.
void DogFigure::recordEyeRest() {
    if (eyeLeft) EyeRest[0] = eyeLeft->getPosition();
    if (eyeRight) EyeRest[1] = eyeRight->getPosition();
}

// Both eyes shift by the same 1/40 of the point's distance from (350, 350). For p = (550, 150)
// that is (5, -5). The shift is added to the rest position, not the current one, so repeated calls
// do not add up; it has no upper limit.
void DogFigure::Eyerotation(const Vec2& p) {
    const Vec2 d((p.x - 350) * 0.025f, (p.y - 350) * 0.025f);
    if (eyeLeft) eyeLeft->setPosition(EyeRest[0] + d);
    if (eyeRight) eyeRight->setPosition(EyeRest[1] + d);
}

void DogFigure::Stopeyerotion() {
    if (eyeLeft) eyeLeft->setPosition(EyeRest[0]);
    if (eyeRight) eyeRight->setPosition(EyeRest[1]);
}

// Goes through window space, so the layer's position and its scale at this moment, breathing
// included, are undone. Without a sceneLayer the point is taken as already in window space;
// without a layer it comes back unchanged.
Vec2 DogFigure::toFigure(const Vec2& scenePoint, Node* sceneLayer) const {
    if (!layer) return scenePoint;
    Vec2 world = sceneLayer ? sceneLayer->convertToWorldSpace(scenePoint) : scenePoint;
    return layer->convertToNodeSpace(world);
}

void DogFigure::openMouth(bool withSound) {
    if (!lips) return;
    // Ends any running lip animation first, which could otherwise replace the open picture again.
    // closeMouth does not stop actions, so one started in between keeps running.
    lips->stopAllActions();
    lips->setTexture(fmt("Dog%d_Lips3.png", puppy));
    if (withSound) playEffect("open_mouth.mp3");
}

void DogFigure::closeMouth() {
    if (!lips) return;
    lips->setTexture(fmt("Dog%d_Lips1.png", puppy));
}

// Lists the parts from back to front, hidden ones included, skipping those the layout lacks: 20
// for Standing, 14 for FaceGroupLying. In the face group layouts the eyes, brows, lips and ears
// are children of the face, so moving every listed part would shift them twice.
std::vector<Sprite*> DogFigure::parts() const {
    std::vector<Sprite*> out;
    for (Sprite* s : {tail, body, sleepBody, legBack, paw, handRight, handLeft, hair, dress, belt,
                      eyeWhite, eyeLeft, eyeRight, face, browLeft, browRight, lashes, blink, lips,
                      tongue, earLeft, earRight})
        if (s) out.push_back(s);
    return out;
}

/*
 * Builds a care scene round a puppy and leads the child through it in order: litter into the bin,
 * spray, wipe, cream, towel, bandages, the nail and ear close-ups, then nose, thermometer, bowl,
 * food, water and tail scissors. init() makes the sprites first and then three tool tables that
 * point at them. Touches go to the table PopupMode selects; a step's callback tests the target,
 * counts progress and, at the end, starts timed actions that bring in what follows. Much of the
 * state sits on the sprites as opacity and tag values, so changing those for looks also changes
 * what can be touched.
 */
#include "care/Dog_Rescue.h"

#include <cmath>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(Dog_Rescue);

namespace {

// The litter. The lowest pieces lie a little higher than the Part's (361.4, 109.75),
// (517.35, 110.71) and (563.3, 54.87): the hand that shows which to take points from below, and
// by the window's bottom edge it was cut in half.
const Vec2 kLitterAt[6] = {{361.4f, 118}, {586.19f, 180.99f}, {573.67f, 291.7f},
                           {92.8f, 458.25f},  {517.35f, 118}, {440, 178}};
// Figure-layer places of the fur dirt, the scrapes and the cuts. Dirt 1, scrapes 2 and 4 and cut
// 5 are moved onto the puppy: at the Part's places they lay on the wallpaper beside the head.
const Vec2 kFurDirt[5] = {{585, 935}, {515.51f, 599.46f}, {-84.06f, 978.68f}, {162.63f, 201.92f},
                          {623.84f, 198.0f}};
// Scrape i and bandage i share this place and index. Cut ring i is moved here too when the bandage
// is picked up, because bandageOn() measures its distance to that ring.
const Vec2 kScrapes[5] = {{173.36f, 1062.38f}, {550, 815}, {353.55f, 319.61f}, {-72, 800},
                          {629.2f, 37.15f}};
// Cut i, its cream and its ring are all laid here, so the three arrays must keep the same index.
const Vec2 kCuts[5] = {{324.59f, 1007.45f}, {560.55f, 362.77f}, {31.78f, 145.69f}, {410.4f, 124.77f},
                       {-50, 690}};
// The bowl stands on the floor right of the tray, where the child sees it (the tray would hide
// it under the mouth), with its feet on the puppy's floor. Its rings and pours keep their places
// round it, mirrored, so they stay on the picture: the ring to put it down 30 above it, the food
// and water poured from up left.
const Vec2 kBowlAt{480, 240.52f};
const Vec2 kBowlRing{0, 30};
const Vec2 kFoodRing{-111.19f, 152.26f};
const Vec2 kFoodFall{-36.19f, 177.26f}, kWaterFall{-21.33f, 184.08f};
// The bowl up at the mouth, from the lips (the tongue laps into it).
const Vec2 kBowlAtMouth{-32.64f, -118.88f};
// Where both close-up layers wait. They are fully built out here and opened by setting their
// position to (0, 0), so their children are laid out as if the layer already covered the window.
const Vec2 kParked{-5000, -5000};
// The long fur on the tail (figure layer).
const Vec2 kTailFurAt{700, 280};
constexpr float kTailFurScale = 0.8f;
constexpr float kTailFurTurn = -70;   // its locks run up the tail
const Vec2 kOff{-300, -300};
// The left ear is drawn larger here so that it hangs where the hint asks for the tap.
constexpr float kEarScale = 1.45f;

// The louse walks of the ear close-up, each a loop that ends where it began.
ActionInterval* louseLoop(int n) {
    // The moves of a walk must add up to nothing, or the louse would drift further with each
    // round. Case 1 goes (160, 20), (0, -120), (-160, 0), (0, 100), which sums to (0, 0), with
    // four turns of 90 making a full circle. Case 0 closes with MoveTo and RotateTo instead, so it
    // depends on kLiceStart[0] being where that louse was placed.
    switch (n) {
        case 0:
            return Sequence::create(MoveBy::create(0.65f, {-40, 200}), RotateBy::create(0.4f, 90),
                                    MoveBy::create(0.7f, {100, 0}), RotateBy::create(0.4f, 90),
                                    MoveTo::create(0.6f, Dog_Rescue::kLiceStart[0]), RotateTo::create(0.2f, 0));
        case 1:
            return Sequence::create(RotateBy::create(0.42f, 90), MoveBy::create(0.52f, {160, 20}),
                                    RotateBy::create(0.42f, 90), MoveBy::create(0.62f, {0, -120}),
                                    RotateBy::create(0.42f, 90), MoveBy::create(0.62f, {-160, 0}),
                                    RotateBy::create(0.42f, 90), MoveBy::create(0.62f, {0, 100}));
        default:
            return Sequence::create(RotateBy::create(0.42f, -90), MoveBy::create(0.62f, {-160, 20}),
                                    RotateBy::create(0.42f, -90), MoveBy::create(0.62f, {0, -120}),
                                    RotateBy::create(0.2f, -90), MoveBy::create(0.62f, {160, 0}),
                                    RotateBy::create(0.2f, -90), MoveBy::create(0.62f, {0, 100}));
    }
}

// The tongue laps five times.
ActionInterval* lapping(float wait) {
    // One lap is 0.1 s shown and 0.1 s hidden, so five take 1 s after the wait. The last step is
    // Hide, which leaves the tongue out of sight when the action ends.
    return Sequence::create(DelayTime::create(wait),
                            Repeat::create(Sequence::create(Show::create(), DelayTime::create(0.1f),
                                                            Hide::create(), DelayTime::create(0.1f)),
                                           5));
}

// The division is done in double because a float cannot hold a full 32-bit number exactly. Over
// the whole 32-bit range the result runs from 0 to 1 with both ends possible, so it must not be
// multiplied and used straight as an array index.
float rnd01() { return (float)((double)random32() / 4294967295.0); }

// Where each held picture's working end is (pixels from its top left, as the art marks it) and a
// pixel on its handle: the picture is turned and anchored so that its end lies on its probe. The
// Part's spray anchor (0.5, 0.2) and the tube's turn of -130 put the nozzles 150 and 190 units
// away from where they work; these replace them.
struct HeldPicture {
    Vec2 end, grip;
};
// Indexed by tool number like uses[] and thumbs[]; the blank entry 0 keeps the two in step. A new
// tool needs its entry at its own number, since init() reads kHeld[t] for t up to kTools.
const HeldPicture kHeld[12] = {
    {},
    {{16, 8}, {62, 192}},     // spray: the nozzle at the top left, held at the base
    {{90, 100}, {}},          // sponge: its face
    {{90, 12}, {90, 130}},    // cream tube: the nozzle's tip
    {{90, 100}, {}},          // towel
    {{60, 30}, {}},           // bandage
    {{90, 100}, {}},          // tissues
    {{90, 172}, {90, 30}},    // thermometer: the bulb
    {{90, 45}, {}},           // bowl
    {{90, 46}, {}},           // food bag: held by its mouth, where the food comes out
    {{14, 24}, {}},           // jug: held at its spout
    {{99, 60}, {90, 185}},    // scissors: the blades
};
const HeldPicture kNailHeld{{26, 30}, {176, 212}};   // each nail tool's tip and grip
const HeldPicture kTweezersHeld{{17.5f, 18.7f}, {186, 124}};
const HeldPicture kDropperHeld{{45, 8}, {}};          // held at the nozzle's tip

}  // namespace

// In the ear layer's space. Louse 0 walks back to its entry by an absolute move, so moving a start
// here moves the end of its loop as well.
const Vec2 Dog_Rescue::kLiceStart[3] = {{131.09f, 485.16f}, {261.76f, 731.18f}, {442.74f, 555.48f}};
// In the nail layer's space. The back, skin, shape and full pictures of a nail are stacked on the
// same point, and its ring is set 30 to one side of it.
const Vec2 Dog_Rescue::kNailAt[3] = {{194.37f, 452.95f}, {310.37f, 448.62f}, {438.41f, 441.88f}};

Vec2 Dog_Rescue::W2() const { return {winW() / 2, winH() / 2}; }

// A position is given in the parent's space, so it goes through the parent to world space and back
// into this layer. Pieces of the figure need this before the hint hand or the bowl can use them,
// because the figure's layer can be shifted. The piece must have a parent, which is dereferenced
// unchecked.
Vec2 Dog_Rescue::inScene(const Node* piece) const {
    return convertToNodeSpace(piece->getParent()->convertToWorldSpace(piece->getPosition()));
}

// The three tables keep separate states, so a tool number means something only together with
// PopupMode: 1 is the spray on the set, the clipper on the nails and the tweezers in the ear.
int Dog_Rescue::CurTool() const {
    if (PopupMode == kNails) return nailTools.st.CurTool;
    if (PopupMode == kEar) return earTools.st.CurTool;
    return tools.st.CurTool;
}

kit::Tools& Dog_Rescue::activeTools() {
    if (PopupMode == kNails) return nailTools;
    if (PopupMode == kEar) return earTools;
    return tools;
}

// ---- the build ---------------------------------------------------------------------------------

bool Dog_Rescue::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    buildSet();
    // buildSet() returns early when the popup could not be made, leaving the remaining sprites
    // unset. The table builders below store and use those pointers, so init() has to stop here.
    if (!completeScreen) return false;
    // The tables copy sprite pointers and places such as bowlHome at this moment, so they must
    // come after buildSet() and be rebuilt if a sprite is ever replaced.
    buildTools();
    buildNailTools();
    buildEarTools();
    refit();
    // The probe offsets come from the rows, so this has to follow the table builders. It ties the
    // picture's working end to the point that is tested for contact.
    for (int t = 1; t <= kTools; ++t) kit::holdBy(uses[t], kHeld[t].end, kHeld[t].grip, tools.probeOffset(t));
    for (int k = 1; k <= 3; ++k) kit::holdBy(nailUses[k], kNailHeld.end, kNailHeld.grip, nailTools.probeOffset(k));
    kit::holdBy(earUses[1], kTweezersHeld.end, kTweezersHeld.grip, earTools.probeOffset(1));
    kit::holdBy(earUses[2], kDropperHeld.end, kDropperHeld.grip, earTools.probeOffset(2));
    // Turned and anchored, each waits wholly out of sight.
    for (Sprite* u : uses) kit::park(u, u ? u->getPosition() : Vec2());
    for (Sprite* u : nailUses) kit::park(u, u ? u->getPosition() : Vec2());
    for (Sprite* u : earUses) kit::park(u, u ? u->getPosition() : Vec2());
    figure.recordEyeRest();
    // The litter step counts its pieces in this same DoneCount before the first tool is offered,
    // and dropLitter() sets it back to 0 for the tools.
    tools.st.DoneCount = 0;
    // The 0.2 s is the time the bin takes to slide in, so the hand does not point at an empty
    // corner.
    background->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { SetHand(1); })));
    // Gives the idle hint the next move to show and one number that stands for progress over the
    // three tables. The factors 3 and 5 keep a step in one table from cancelling a step in
    // another: a main mark going from 2 to 1 while the nail mark goes from 0 to 1 changes the sum
    // from 2 to 4.
    idleHint.attach(this, HandHint, [this] { return idleMove(); }, [this] {
        return tools.progressMark() + nailTools.progressMark() * 3 + earTools.progressMark() * 5;
    });
    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

// Siblings with the same z are drawn in the order they are added, so the order of creation below
// is also the stacking from back to front. Moving a block can hide a tool behind the puppy or the
// tray.
void Dog_Rescue::buildSet() {
    // The whole set keeps to the playable column: gx and gy are its margins, not the window's.
    const float W = winW(), H = winH(), gx = playGapX(), gy = playGapY();
    background = addSprite(this, "Rescu_BG.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return;

    figure = buildDogFigure(this, "Dog_Rescue");
    // Opacity doubles as a switch here. The ear answers a tap at exactly 255, which NailDone()
    // sets once the nails are finished; until then a touch on it does nothing.
    figure.earLeft->setOpacity(kit::kNotYetUsable);
    figure.earLeft->setScale(kEarScale);
    buildFigurePieces();

    // A hidden point that marks where the spray leaves the bottle. It is separate from HitProbe
    // because it lives in the scene's space and travels on by itself for the second and third
    // burst.
    nozzle = addSprite(this, "Color_Brush_1.png", {-250, 100 - gy}, 0, false);
    kit::park(nozzle, nozzle->getPosition());
    for (int i = 0; i < kLitter; ++i) litter[i] = addSprite(this, fmt("Res_Dirt%d.png", i + 1), kLitterAt[i] - Vec2(0, gy));
    const Vec2 binIn{130 - gx, 180 - gy};
    // Placed at its final spot first, then measured and moved off to the left, from where it
    // slides in together with its front half.
    dustbin = addSprite(this, "Mak3_Dustbin.png", binIn);
    const Size bs = dustbin->getContentSize();
    addSprite(dustbin, "Mak3_DustbinShadow.png", {bs.width / 2, bs.height / 2});
    const Vec2 binOff{kit::offLeft(dustbin, -170), binIn.y};
    dustbin->setPosition(binOff);
    // The front wall has z 3 and the bin itself z 0. A dropped piece gets z 1 in dropLitter(), so
    // it falls visibly into the bin, between the two.
    dustbinFront = addSprite(this, "Mak3_Dustbin_Upper.png", binOff, 3);
    dustbin->runAction(MoveTo::create(0.2f, binIn));
    dustbinFront->runAction(MoveTo::create(0.2f, binIn));

    // The rings, the pours and the way back from the mouth are worked out from this point, so the
    // bowl can be moved by changing kBowlAt alone.
    bowlHome = kBowlAt - Vec2(0, gy);
    bowl = addSprite(this, "Salon_Res_Use_Tool8.png", bowlHome, 0, false);
    const Size ws = bowl->getContentSize();
    const Vec2 mid{ws.width / 2, ws.height / 2};
    // Food and water are there from the start at opacity 0 and are faded in and out by the pouring
    // steps. As children of the bowl they ride along when it is lifted to the mouth.
    food = addSprite(bowl, "Res_Food.png", mid);
    food->setOpacity(0);
    water = addSprite(bowl, "Res_Water.png", mid);
    water->setOpacity(0);
    addSprite(bowl, "Res_Bowl_Upper.png", mid);
    addSprite(bowl, "Res_Bowl_Shadow.png", mid, -1);

    // The starting place does not matter: the tools that use this ring set its position in their
    // onPick before showing it.
    targetRing = kit::makeRing(this, {150, 232}, 2);
    tray = addSprite(this, "PlateinHand.png", {-370, 80 - gy});
    kit::park(tray, tray->getPosition());
    // The spray uses one picture for both the thumbnail and the held tool, so it is made apart and
    // the numbered files start at tool 2.
    thumbs[1] = addSprite(this, "SleepTool4.png", {-200, 190 - gy});
    thumbs[1]->setAnchorPoint({0.5f, 0.2f});
    uses[1] = addSprite(this, "SleepTool4.png", {-200, -200 - gy});
    for (int t = 2; t <= kTools; ++t) {
        const float y = t == 3 ? 220 : t == 6 ? 230 : t == 9 ? 270 : t == 10 ? 250 : 200;
        thumbs[t] = addSprite(this, fmt("Salon_Res_tool%d.png", t), {-200, y - gy});
    }
    // A second loop, run after the thumbnails are made, so that these held pictures are drawn over
    // them.
    for (int t = 2; t <= kTools; ++t)
        uses[t] = addSprite(this, fmt("Salon_Res_Use_Tool%d.png", t), t == 8 ? Vec2(-220, -220) : Vec2(-200, -200));
    for (int t = 1; t <= kTools; ++t) kit::park(thumbs[t], thumbs[t]->getPosition());
    // Stands 110 above the bin's middle (290 against 180), at its mouth. Its position stays in use
    // while it is hidden, by the hints, the drop test and the praise after the thermometer.
    litterRing = kit::makeRing(this, {130 - gx, 290 - gy}, 5);

    // Fully transparent until startHealing() fades it in behind the clock.
    dimmer = addSprite(this, "Black_image.png", {W / 2, H / 2});
    dimmer->setOpacity(0);
    coverWindow(dimmer);
    clock = addSprite(this, "sug_Clock.png", {W / 2, H / 2}, 0, false);
    const Size cs = clock->getContentSize();
    const Vec2 cc{cs.width / 2, cs.height / 2};
    // The anchors are the pivots of the hands: this one turns about the middle of its left edge,
    // the other about the middle of its bottom edge.
    clockHands[0] = addSprite(clock, "sug_Clock1.png", cc);
    clockHands[0]->setAnchorPoint({0, 0.5f});
    clockHands[1] = addSprite(clock, "sug_Clock2.png", cc - Vec2(0, 5));
    clockHands[1]->setAnchorPoint({0.5f, 0});
    addSprite(clock, "sug_Clock3.png", cc);

    // The close-ups come after the set so that they cover it. The hand and the progress bar are
    // added later still and with a higher z, since both are also used over an open close-up.
    buildEarPopup();
    buildNailPopup();
    HandHint = addSprite(this, "Inidication_hand.png", {-400, -400}, 5);
    ToolProgress = kit::makeToolProgress(this, 2);
}

void Dog_Rescue::buildFigurePieces() {
    // These pieces are children of the figure's layer, so they keep their place on the puppy when
    // that layer steps aside for the scissors. Touches and hints must convert between this space
    // and the scene's.
    Node* F = figure.layer;
    const float gy = playGapY();
    // Along the tail's first rise, in this puppy's fur: at the Part's (851.22, 526.23), scale 1.65,
    // it floated beside the tail, half under the tool bar.
    tailFur = addSprite(F, fmt("DogTailHair%d.png", figure.puppy), kTailFurAt);
    tailFur->setScale(kTailFurScale);
    tailFur->setRotation(kTailFurTurn);
    nose = addSprite(F, "Dog_Nosedrop.png", {268.82f, 664.84f});
    nose->setAnchorPoint({0.5f, 1});
    nose->setScale(1.65f);
    // The contact point for the tools on the set. It sits in the same layer as the dirt, cuts and
    // scrapes, so their boxes and positions can be compared with it directly.
    HitProbe = kit::makeHitProbe(F, {-250, 100 - gy}, -1);
    HitProbe->setVisible(false);
    HitProbe->setScale(2);
    // Not a picture for the child: it stays hidden and serves as the tap box over the paw.
    // removeBandage() switches it on by setting its opacity to 255.
    pawSpot = addSprite(F, "Level_Text1.png", {320, -30}, 0, false);
    pawSpot->setOpacity(kit::kNotYetUsable);

    // Paws, file names and nail spacing are parallel lists, and NailDone() uses the same paw order
    // for its own names. Reorder them together.
    Sprite* paws[3] = {figure.paw, figure.handRight, figure.handLeft};
    const char* names[3] = {"Back_Use_Nain%d.png", "Center_Use_Nain%d.png", "Front_Use_Nain%d.png"};
    const float xs[3][3] = {{30, 65, 100}, {30, 85, 140}, {30, 65, 100}};
    for (int p = 0; p < 3; ++p)
        for (int n = 0; n < 3; ++n)
            for (int k = 0; k < 3; ++k) {
                Sprite* s = addSprite(paws[p], fmt(names[p], k + 1), {xs[p][n], 20});
                s->setScale(1.8f);
                // Three pictures lie on top of one another per nail. NailDone() later hides number
                // 1 and gives number 2 the finished picture.
                pawNails[p][n][k] = s;
            }

    for (int i = 0; i < kSpots; ++i) {
        furDirt[i] = addSprite(F, fmt("Res_Tl_Dirt%d.png", i + 1), {0, 0});
        scrapes[i] = addSprite(F, "Dog_Scar.png", {0, 0});
        cuts[i] = addSprite(F, "Dog_SkinCut.png", {0, 0});
        // The tag tells whether the cut has its cream: 0 for not yet, kArmed once creamOn() has
        // dabbed it.
        cuts[i]->setTag(0);
        for (Sprite* s : {furDirt[i], scrapes[i], cuts[i]}) s->setScale(1.5f);
    }
    for (int i = 0; i < kSpots; ++i) {
        furDirt[i]->setPosition(kFurDirt[i]);
        scrapes[i]->setPosition(kScrapes[i]);
        cuts[i]->setPosition(kCuts[i]);
    }
    // Cream is made at scale 0, so it is present but unseen until creamOn() grows it to 1.5. The
    // separate loops put all the cream over all the cuts, then the rings, then the bandages on
    // top.
    for (int i = 0; i < kSpots; ++i) {
        cream[i] = addSprite(F, "ResCream_Use.png", kCuts[i]);
        cream[i]->setScale(0);
    }
    for (int i = 0; i < kSpots; ++i) {
        dirtRings[i] = kit::makeRing(F, kFurDirt[i]);
        dirtRings[i]->setScale(1.5f);
    }
    for (int i = 0; i < kSpots; ++i) {
        cutRings[i] = kit::makeRing(F, kCuts[i]);
        cutRings[i]->setScale(1.5f);
    }
    // Hidden until bandageOn() shows it. Later its opacity says whether it may be pulled off, see
    // startHealing() and removeBandage().
    for (int i = 0; i < kSpots; ++i) {
        bandages[i] = addSprite(F, "Salon_Res_Use_Tool5.png", kScrapes[i], 0, false);
        bandages[i]->setScale(1.5f);
    }
}

void Dog_Rescue::buildNailPopup() {
    const float W = winW(), H = winH(), gy = playGapY();
    nailLayer = Layer::create();
    // The children below use window coordinates, which become right once openNails() puts the
    // layer at (0, 0).
    nailLayer->setPosition(kParked);
    addChild(nailLayer);
    Sprite* dim = addSprite(nailLayer, "Black_image.png", {W / 2, H / 2});
    dim->setOpacity(180);
    coverWindow(dim);
    addSprite(nailLayer, "Nail_Cutting_BG.png", {W / 2, H / 2});
    addSprite(nailLayer, fmt("Nail_Paw%d.png", figure.puppy), {W / 2, H / 2});   // this puppy's own paw
    addSprite(nailLayer, "Magnifying_Glass.png", {373.43f, 315.77f});
    // Left of the window on every frame, as everything that waits off screen.
    nailPlate = addSprite(nailLayer, "PlateinHand.png", {-370, 80 - gy});
    kit::park(nailPlate, nailPlate->getPosition());
    // The tools' contact point for this close-up, hidden and in the layer's own space, so it
    // compares directly with the nails.
    nailMarker = addSprite(nailLayer, "Color_Brush_1.png", {-210, -400}, -1, false);
    // One loop serves two things, nails counted from 0 and tools counted from 1, hence the n + 1
    // for the thumbnails and held pictures. On the skin and the full nail, tag 0 means still to do
    // and 1 means done.
    for (int n = 0; n < 3; ++n) {
        nailBack[n] = addSprite(nailLayer, "Pop_nail_back.png", kNailAt[n]);
        nailSkin[n] = addSprite(nailLayer, "Pop_nail_skin.png", kNailAt[n]);
        nailSkin[n]->setTag(0);
        nailShape[n] = addSprite(nailLayer, "Pop_Shape_Nail.png", kNailAt[n]);
        nailFull[n] = addSprite(nailLayer, "Pop_Full_Nail.png", kNailAt[n]);
        nailFull[n]->setTag(0);
        nailThumbs[n + 1] = addSprite(nailLayer, fmt("Nail_Thum_%d.png", n + 1), {n == 0 ? -230.f : -200.f, 200 - gy}, 4);
        kit::park(nailThumbs[n + 1], nailThumbs[n + 1]->getPosition());
        nailUses[n + 1] = addSprite(nailLayer, fmt("Nail_Use_%d.png", n + 1), {-300, -200}, 10);
        // 30 to the left of the nail for the clipper. The pusher's onPick moves the rings to the
        // right side and the file's onPick brings them back.
        nailRings[n] = kit::makeRing(nailLayer, kNailAt[n] - Vec2(30, 0), 10);
    }
}

void Dog_Rescue::buildEarPopup() {
    const float W = winW(), H = winH(), gy = playGapY();
    earLayer = Layer::create();
    earLayer->setPosition(kParked);
    addChild(earLayer);
    Sprite* dim = addSprite(earLayer, "Black_image.png", {W / 2, H / 2});
    dim->setOpacity(180);
    coverWindow(dim);
    addSprite(earLayer, "Lice_Minigame_BG.png", {W / 2, H / 2});
    addSprite(earLayer, fmt("Lice_Ear%d.png", figure.puppy), {W / 2, H / 2});   // this puppy's own ear
    addSprite(earLayer, "Magnifying_Glass.png", {373.43f, 315.77f});
    for (int n = 0; n < 3; ++n) {
        lice[n] = addSprite(earLayer, "Lice_1.png", kLiceStart[n]);
        // Tag 0 is a louse free in the ear, 1 one that has been taken. Taking, hints and resuming
        // all go by this tag.
        lice[n]->setTag(0);
    }
    earPlate = addSprite(earLayer, "PlateinHand.png", {-370, 80 - gy});
    kit::park(earPlate, earPlate->getPosition());
    const Size ps = earPlate->getContentSize();
    const Vec2 onPlate[3] = {{ps.width / 2 + 30, ps.height - 80}, {ps.width / 2 - 40, ps.height - 70},
                             {ps.width / 2 + 130, ps.height - 90}};
    // One hidden louse per free louse, with the same index. They are children of the plate, so
    // they slide away with it, and tweeze() shows the matching one at a drop.
    for (int n = 0; n < 3; ++n) {
        plateLice[n] = addSprite(earPlate, "Lice_1.png", onPlate[n], 0, false);
        plateLice[n]->setScale(0.65f);
    }
    earMarker = addSprite(earLayer, "Color_Brush_1.png", {-210, -400}, -1, false);
    earMarker->setTag(0);
    // Waits out of sight: its place depends on the step and is set by tweeze(), first to the plate
    // and later to the ear's opening.
    earRing = kit::makeRing(earLayer, kParked, 5);
    earThumbs[1] = addSprite(earLayer, "Srgy_Thumb3.png", {-200, 200 - gy}, 4);
    earThumbs[2] = addSprite(earLayer, "Ear_Drop_Thumb.png", {-200, 250 - gy}, 4);
    for (int k = 1; k <= 2; ++k) kit::park(earThumbs[k], earThumbs[k]->getPosition());
    earUses[1] = addSprite(earLayer, "Srgy_Tool3.png", {-200, -200}, 4);
    // Fixed to the tweezers, so it follows them without any code in the drag. Taking a louse hides
    // the walking one and shows this one.
    heldLouse = addSprite(earUses[1], "Lice_1.png", {17.48f, 118.26f}, -1, false);
    Sprite* arm = addSprite(earUses[1], "Srgy_Tool3_1.png", {201.28f, 7.77f}, -1);
    arm->setAnchorPoint({1, 0});
    arm->setRotation(-12);
    earUses[2] = addSprite(earLayer, "Ear_Drop_Thumb.png", {-200, -200}, 4);
    startLiceWalk();
}

void Dog_Rescue::startLiceWalk() {
    // Random first waits keep the three from marching in step. They lie between 0.4 and 1.2 s, or
    // 1.1 s for the second: a draw of 0.5 makes the first wait 0.4 + 0.8 x 0.5 = 0.8 s.
    const float first[3] = {0.4f + 0.8f * rnd01(), 0.4f + 0.7f * rnd01(), 0.4f + 0.8f * rnd01()};
    for (int n = 0; n < 3; ++n)
        runForeverAfter(lice[n], {DelayTime::create(first[n])}, [n] { return louseLoop(n); });
}

// ---- the tool tables ---------------------------------------------------------------------------

void Dog_Rescue::buildTools() {
    tools.scene = this;
    tools.holder = tray;
    tools.probe = HitProbe;
    // The space HitProbe lives in. It must stay the layer that also holds the targets, or the
    // contact tests would compare points from two different spaces.
    tools.probeSpace = figure.layer;
    tools.bar = ToolProgress;
    tools.tray = {0, 0, 0.2f, 1.0f};
    // Offers made by the table itself also go through SetTool(), so that a tray still sliding out
    // is stopped first.
    tools.setTool = [this](int n) { SetTool(n); };
    // One more row than tools, so that the row number is the tool number. The size is set once,
    // before the references t1 to t11 are taken; growing the list later could leave them dangling.
    tools.rows.resize(kTools + 1);
    for (int t = 1; t <= kTools; ++t) {
        kit::ToolRow& r = tools.row(t);
        r.thumb = thumbs[t];
        r.use = uses[t];
        r.releasePark = {-400, -300};
        // The bar goes with the steps that fill up little by little: wipe, cream, towel, bandages,
        // tissues and scissors. The others are a single aimed move.
        r.withBar = (t >= 2 && t <= 6) || t == 11;
        // A default that just logs. Several rows below replace it, and a replacement has to do the
        // logging itself.
        r.onPick = [this] { eng::log("ToolNo...%d", tools.st.CurTool); };
        // Let go away from the work: the tray shows again and every hint on the set goes.
        r.onRelease = [this, t] {
            // The bowl, food and water tools hide the tray while they are held, so a failed try
            // must bring it back.
            tray->setVisible(true);
            kit::hideRing(targetRing);
            // The thermometer's onPick opened the mouth. Letting go before the lips are reached
            // has to close it again.
            if (t == 7) figure.closeMouth();
            for (auto* ring : dirtRings) kit::hideRing(ring);
            for (auto* ring : cutRings) kit::hideRing(ring);
        };
    }
    const Vec2 mid = W2();

    kit::ToolRow& t1 = tools.row(1);   // the spray, aimed once; three bursts follow
    // spray() adds this same offset to the finger when it places the nozzle, so the two must be
    // changed together.
    t1.probe = {-40, 190};
    t1.rub = [this] { spray(); };
    t1.hintAt = [] { return Vec2(winW() / 2, winH() / 2 + 50); };
    // After the third burst: the bottle goes back, the tray leaves, the wipe comes in.
    t1.finish = [this] {
        // The bottle needs 0.2 s wait and 0.2 s travel, so it reaches its thumbnail at 0.4 s, when
        // the thumbnail is shown again. Both tray and thumbnail leave at 0.5 s, and the wipe is
        // offered at 0.7 s with the tray out of sight.
        Sprite* u = uses[1];
        u->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.2f, thumbs[1]->getPosition()),
                                      Hide::create(), Place::create(outOfSight(u, {-400, -400}))));
        thumbs[1]->runAction(Sequence::create(DelayTime::create(0.4f), Show::create(), DelayTime::create(0.1f),
                                              kit::moveToX(thumbs[1], kit::offLeft(thumbs[1], -200), 0.2f)));
        // The Part's move by (-550 - gx, 0): from where it stands to wholly out of sight.
        tray->runAction(Sequence::create(DelayTime::create(0.4f), DelayTime::create(0.1f),
                                         kit::moveToX(tray, kit::offLeft(tray, tray->getPositionX() - 550), 0.2f),
                                         CallFunc::create([this] { SetTool(2); })));
    };
    t1.onPick = [this] {
        eng::log("ToolNo...%d", 1);
        // A ring place for each of the three bursts, chosen by how many have been counted. The min
        // keeps the index inside the list.
        const Vec2 at[3] = {{winW() / 2, winH() / 2 + 50}, {45.95f, 950.35f}, {511.45f, 846.97f}};
        targetRing->setPosition(at[std::min(Spr_Cnt, 2)]);
        kit::showRing(targetRing);
    };

    kit::ToolRow& t2 = tools.row(2);   // the wipe on five patches of dirt
    t2.targets.assign(std::begin(furDirt), std::end(furDirt));
    t2.rings.assign(std::begin(dirtRings), std::end(dirtRings));
    // Opacity goes down by 5 a stroke, from 255 to about 30, so a patch takes about 45 strokes,
    // and five patches make the divisor: 5 x 45 = 225. Change step, threshold or the number of
    // patches and the divisor has to follow, or the bar no longer fits the work.
    t2.step = 5;
    t2.divisor = 225;
    t2.threshold = 30;
    t2.loop = kit::Loop::OverTarget;
    t2.loopFile = "Comb_Rub.mp3";
    t2.onTargetDone = [this](int i) {
        // The rubbing sound is stopped before the success sound, since the next patch may not be
        // under the tool yet.
        kit::stopLoop(tools.st.LoopSound);
        playEffect("Effect_Teth.mp3");
        kit::burst(figure.layer, "Tith_Done.plist", furDirt[i]->getPosition())->setScale(1.2f);
        eng::log("Cnt....%d", tools.st.DoneCount);
    };
    t2.ending.usePark = {-600, -500};
    t2.ending.thumbX = t2.ending.holderX = -300;
    t2.ending.dur = 0.2f;
    t2.ending.barOut = true;
    t2.ending.praiseAt = [mid] { return mid; };

    kit::ToolRow& t3 = tools.row(3);   // cream dabbed on five cuts
    t3.probe = {-40, 130};
    t3.rub = [this] { creamOn(); };
    t3.targets.assign(std::begin(cuts), std::end(cuts));
    t3.rings.assign(std::begin(cutRings), std::end(cutRings));
    t3.alive = 255;   // the rings come from the cuts still to cream (tag), below
    // Points at the first cut without cream. The last line gives a place even when none is left,
    // as the hint needs some point in return.
    t3.hintAt = [this] {
        for (int i = 0; i < kSpots; ++i)
            if (cuts[i]->getTag() != kit::kArmed) return inScene(cream[i]);
        return inScene(cream[0]);
    };
    t3.onPick = [this] {
        eng::log("ToolNo...%d", 3);
        // On a second pick the cuts already creamed stay without a ring, so the rings show what is
        // left to do.
        for (int i = 0; i < kSpots; ++i)
            if (cuts[i]->getTag() != kit::kArmed) kit::showRing(cutRings[i]);
    };
    t3.ending.usePark = {-800, -800};
    t3.ending.dur = 0.2f;
    t3.ending.barOut = true;

    kit::ToolRow& t4 = tools.row(4);   // the towel takes cream and cuts away
    t4.targets.assign(std::begin(cream), std::end(cream));
    t4.rings.assign(std::begin(cutRings), std::end(cutRings));
    // Five towel strokes' worth of arithmetic: 43 steps of 5 take the opacity from 255 to 40, the
    // first value under the threshold of 41, and five spots of 43 strokes give the divisor 215.
    t4.step = 5;
    t4.divisor = 215;
    t4.threshold = 41;
    t4.loop = kit::Loop::OverTarget;
    t4.loopFile = "towel_Aly.mp3";
    // The targets are the cream; the cut beneath has the same index and fades by the same 5, so
    // both vanish together. If step changes, this 5 must change with it.
    t4.onWork = [this](int i) { cuts[i]->setOpacity(cuts[i]->getOpacity() - 5); };
    t4.onTargetDone = [this](int i) {
        // The cut is still faintly visible when its cream counts as done, as both stop short of 0,
        // so the rest is cleared at once.
        cuts[i]->setOpacity(0);
        playEffect("Effect_Teth.mp3");
        kit::burst(figure.layer, "Tith_Done.plist", cuts[i]->getPosition())->setScale(1.2f);
    };
    t4.ending = t3.ending;

    kit::ToolRow& t5 = tools.row(5);   // a bandage on each scrape, one drag each
    t5.rub = [this] { bandageOn(); };
    // A scrape at opacity 255 is still bare; bandageOn() lowers it when the bandage goes on. The
    // hint takes the first bare one.
    t5.hintAt = [this] {
        for (int i = 0; i < kSpots; ++i)
            if (scrapes[i]->getOpacity() == 255) return inScene(scrapes[i]);
        return inScene(scrapes[0]);
    };
    t5.onPick = [this] {
        eng::log("ToolNo...%d", 5);
        thumbs[5]->setVisible(true);   // the roll stays in the tray
        for (int i = 0; i < kSpots; ++i)
            if (scrapes[i]->getOpacity() == 255) {
                // The cut rings are free after the towel and are reused for the scrapes. This move
                // is also needed by bandageOn(), which measures from the rings and not from
                // kScrapes.
                cutRings[i]->setPosition(scrapes[i]->getPosition());
                kit::showRing(cutRings[i]);
            }
    };
    // No tool is offered here. After the healing the child pulls off the bandages and goes through
    // both close-ups, and EarDone() then offers tool 6.
    t5.finish = [this] {
        ToolProgress.slideOut(0.1f, 0.1f);
        thumbs[5]->setVisible(true);
        thumbs[5]->runAction(kit::moveToX(thumbs[5], kit::offLeft(thumbs[5], -400), 0.2f));
        tray->runAction(kit::moveToX(tray, kit::offLeft(tray, -400), 0.2f));
        startHealing();
    };

    kit::ToolRow& t6 = tools.row(6);   // the tissues wipe the runny nose
    t6.rub = [this] { wipeNose(); };
    t6.hintAt = [this] { return inScene(nose) - Vec2(0, 20); };
    t6.onPick = [this] {
        eng::log("ToolNo...%d", 6);
        thumbs[6]->setVisible(true);   // the box of tissues stays in the tray
    };
    t6.finish = [this] {
        const Vec2 mid = W2();
        // The nose is finished while slightly visible, so the bar is set full and the drop cleared
        // outright. Tray and thumbnail are then gone at 0.4 s, when the thermometer is offered.
        ToolProgress.setPercentage(100);
        nose->setOpacity(0);
        ToolComplete(mid);
        uses[6]->runAction(kit::moveToY(uses[6], -300, 0.2f));
        thumbs[6]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(),
                                              kit::moveToX(thumbs[6], kit::offLeft(thumbs[6], -400), 0.2f)));
        tray->runAction(Sequence::create(DelayTime::create(0.2f), kit::moveToX(tray, kit::offLeft(tray, -400), 0.2f),
                                         CallFunc::create([this] { SetTool(7); })));
    };

    kit::ToolRow& t7 = tools.row(7);   // the thermometer in the mouth
    t7.probe = {-95, 80};
    t7.rub = [this] { takeTemperature(); };
    t7.hintAt = [this] { return inScene(figure.lips); };
    t7.onPick = [this] {
        eng::log("ToolNo...%d", 7);
        // Opened on picking up, and closed again either by the release above or by
        // takeTemperature() when the thermometer arrives.
        figure.openMouth(true);
        targetRing->setPosition({283.15f, 563.18f - playGapY()});
        kit::showRing(targetRing);
    };

    // Makes the onPick for the three tools aimed at the bowl. The inner lambda keeps its own copy
    // of the point, because the argument is gone when the tool is picked up. The points are worked
    // out now, so bowlHome must already be set by buildSet().
    auto ringFor = [this](Vec2 at) {
        return [this, at] {
            eng::log("ToolNo...%d", tools.st.CurTool);
            targetRing->setPosition(at);
            kit::showRing(targetRing);
            // The tray stands next to the bowl and would cover the place to aim at. It is shown
            // again on release or by the step's own ending.
            tray->setVisible(false);
        };
    };
    kit::ToolRow& t8 = tools.row(8);   // the bowl put down
    t8.rub = [this] { placeBowl(); };
    t8.hintAt = [this] { return bowlHome + kBowlRing; };
    t8.onPick = ringFor(bowlHome + kBowlRing);
    kit::ToolRow& t9 = tools.row(9);   // food poured in
    t9.rub = [this] { pourFood(); };
    t9.hintAt = [this] { return bowlHome + kFoodRing; };
    t9.onPick = ringFor(bowlHome + kFoodRing);
    kit::ToolRow& t10 = tools.row(10);   // water poured in
    t10.rub = [this] { pourWater(); };
    t10.hintAt = [this] { return bowlHome + kFoodRing; };
    t10.onPick = ringFor(bowlHome + kFoodRing);

    // These steps write their own endings where the tool reaches its target.
    for (int t : {7, 8, 9, 10}) tools.row(t).finish = [] {};

    kit::ToolRow& t11 = tools.row(11);   // the scissors trim the tail fur
    t11.probe = {85, 100};
    t11.targets = {tailFur};
    // Trimming fades the fur by 2 a stroke: 112 strokes take it from 255 to 31, and the next one
    // passes the threshold of 30, so the bar is full about when the fur is gone.
    t11.step = 2;
    t11.divisor = 112;
    t11.threshold = 30;
    t11.inclusive = true;
    t11.onWork = [this](int) { trimTail(); };
    t11.onOffer = [this] {
        // With a margin above and below, the puppy moves 60 to the left while the scissors are in
        // use. steppedLeft records that it did, so that the ending can undo exactly this move.
        if (playGapY() > 0) {
            figure.layer->runAction(MoveBy::create(0.2f, {-60, 0}));
            steppedLeft = true;
        }
    };
    t11.finish = [this] {
        Sprite* u = uses[11];
        // A snip may still be running and would set its open-blade frame again after the texture
        // below, so it is stopped before the closed scissors travel back.
        u->stopAllActions();
        u->setTexture("Salon_Res_Use_Tool11.png");
        u->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(0.2f, thumbs[11]->getPosition()),
                                      Hide::create(), Place::create(outOfSight(u, kOff))));
        thumbs[11]->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(),
                                               kit::moveToX(thumbs[11], kit::offLeft(thumbs[11], -400), 0.2f)));
        // The closing popup comes 1.7 s after the last snip: 0.5 s wait, 0.2 s for the tray to
        // leave and 1 s for the praise to be seen.
        tray->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(),
                                         kit::moveToX(tray, kit::offLeft(tray, -400), 0.2f), DelayTime::create(1.0f),
                                         CallFunc::create([this] { completeScreen->ShowComplete(); })));
        ToolComplete(W2());
        // Back only when it stepped aside: always moving right left the puppy 60 off its place.
        if (steppedLeft) figure.layer->runAction(MoveBy::create(0.2f, {60, 0}));
        steppedLeft = false;
    };
}

void Dog_Rescue::buildNailTools() {
    // No probeSpace is set, unlike on the main set: the marker and the nails are in the same
    // layer. The progress bar is the one shared with the set.
    nailTools.scene = nailLayer;
    nailTools.holder = nailPlate;
    nailTools.probe = nailMarker;
    nailTools.bar = ToolProgress;
    nailTools.rows.resize(4);

    // Offset from finger to working end, by tool number; entry 0 is a filler.
    const Vec2 probes[4] = {{0, 0}, {-145, 170}, {-120, 140}, {-100, 100}};
    for (int k = 1; k <= 3; ++k) {
        kit::ToolRow& r = nailTools.row(k);
        r.thumb = nailThumbs[k];
        r.use = nailUses[k];
        r.probe = probes[k];
        r.releasePark = {-400, -300};
        r.onRelease = [this] {
            for (auto* ring : nailRings) kit::hideRing(ring);
        };
    }
    kit::ToolRow& c = nailTools.row(1);
    c.rub = [this] { clip(); };
    // Tag 1 marks a clipped nail, so the hint goes to the first one still long and falls back to
    // nail 0 if none is.
    c.hintAt = [this] {
        for (int n = 0; n < 3; ++n)
            if (nailFull[n]->getTag() != 1) return nailFull[n]->getPosition();
        return nailFull[0]->getPosition();
    };
    c.onPick = [this] {
        for (int n = 0; n < 3; ++n)
            if (nailFull[n]->getTag() != 1) kit::showRing(nailRings[n]);
    };
    c.finish = [this] { nailHandOver(1); };

    kit::ToolRow& s = nailTools.row(2);
    s.rub = [this] { pushSkin(); };
    s.hintAt = [this] {
        for (int n = 0; n < 3; ++n)
            if (nailSkin[n]->getTag() != 1) return nailSkin[n]->getPosition();
        return nailSkin[0]->getPosition();
    };
    s.onPick = [this] {
        for (int n = 0; n < 3; ++n)
            if (nailSkin[n]->getTag() != 1) {
                // For the pusher the ring belongs on the other side of the nail: nail 0 at x
                // 194.37 has its ring at 224.37 here and at 164.37 for the clipper and the file.
                nailRings[n]->setPosition(nailSkin[n]->getPosition() + Vec2(30, 0));
                kit::showRing(nailRings[n]);
            }
    };
    s.finish = [this] { nailHandOver(2); };

    kit::ToolRow& f = nailTools.row(3);
    f.rub = [this] { fileNails(); };
    // Filing reuses the full-nail pictures, whose tags are already 1 from the clipping. What is
    // left to file is therefore told by the opacity, which fileNails() brings to 0.
    f.hintAt = [this] {
        for (int n = 0; n < 3; ++n)
            if (nailFull[n]->getOpacity() != 0) return nailFull[n]->getPosition();
        return nailFull[0]->getPosition();
    };
    f.onPick = [this] {
        for (int n = 0; n < 3; ++n)
            if (nailFull[n]->getOpacity() != 0) {
                nailRings[n]->setPosition(nailFull[n]->getPosition() - Vec2(30, 0));
                kit::showRing(nailRings[n]);
            }
    };
    // The last nail tool has no successor, so this replaces nailHandOver(). The file is back on
    // its thumbnail at 0.21 s, when bar, thumbnail and plate leave. The layer stays until 1.5 s
    // for the praise, then is hidden, parked and handed to NailDone().
    f.finish = [this] {
        Sprite* u = nailUses[3];
        u->runAction(Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.11f, nailThumbs[3]->getPosition()),
                                      Hide::create(), MoveTo::create(0.2f, outOfSight(u, {-300, -400}))));
        ToolComplete(W2());
        nailThumbs[3]->runAction(Sequence::create(DelayTime::create(0.21f), Show::create(),
                                                  kit::moveToX(nailThumbs[3], kit::offLeft(nailThumbs[3], -220), 0.2f)));
        nailLayer->runAction(Sequence::create(DelayTime::create(1.5f), Hide::create(), Place::create(kParked),
                                              CallFunc::create([this] { NailDone(); })));
        Sprite* fr = ToolProgress.frame;
        fr->runAction(Sequence::create(DelayTime::create(0.21f), kit::moveToX(fr, ToolProgress.outX(), 0.1f)));
        nailPlate->runAction(
            Sequence::create(DelayTime::create(0.21f), kit::moveToX(nailPlate, kit::offLeft(nailPlate, -370), 0.2f)));
    };
}

void Dog_Rescue::buildEarTools() {
    earTools.scene = earLayer;
    earTools.holder = earPlate;
    earTools.probe = earMarker;
    earTools.rows.resize(3);

    for (int k = 1; k <= 2; ++k) {
        kit::ToolRow& r = earTools.row(k);
        r.thumb = earThumbs[k];
        r.use = earUses[k];
        r.releasePark = {-400, -300};
        r.withBar = false;
        r.onRelease = [this] {
            kit::hideRing(earRing);
            // First the louse in the tweezers goes back to the ear, then the one the hint had
            // stopped walks on. The tag test leaves a louse alone that already lies on the plate.
            releaseLouse();
            if (waitingLouse && lice[waitingLouse - 1]->getTag() != 1) lice[waitingLouse - 1]->resume();
            waitingLouse = 0;
        };
    }
    kit::ToolRow& tw = earTools.row(1);
    tw.probe = {-70, 50};
    tw.rub = [this] { tweeze(); };
    tw.hintAt = [this] {
        for (auto* l : lice)
            if (l->getTag() != 1) return l->getPosition();
        return lice[0]->getPosition();
    };
    tw.finish = [] {};   // the tweezers' ending is the last louse's drop, in tweeze()
    kit::ToolRow& dr = earTools.row(2);
    dr.rub = [this] { dropIn(); };
    // Works because tweeze() moves the ring to the ear's opening after the third louse. Before
    // that the ring marks the plate.
    dr.hintAt = [this] { return earRing->getPosition(); };
    dr.onPick = [this] { kit::showRing(earRing); };
}

// ---- offering a tool ---------------------------------------------------------------------------

void Dog_Rescue::refit() {
    // The margin is taken off so that plate and tools stand at the window's edge on any frame. The
    // close-ups repeat 320, 280, 250 and 210 in their own slides (openNails(), nailHandOver(),
    // openEar(), tweeze()), so change them together.
    const float gx = playGapX();
    tools.tray.thumbX = 250 - gx;
    tools.tray.holderX = 210 - gx;
    nailTools.tray.thumbX = 320 - gx;
    earTools.tray.thumbX = 250 - gx;
}

void Dog_Rescue::SetTool(int t) {
    // Numbers that are no tool are ignored before anything is touched.
    if (!tools.isTool(t)) return;
    // The previous step's ending may still be sliding the tray out; left running, it would pull
    // the tray away from under the tool now coming in.
    tray->stopAllActions();
    tools.offer(t);
}

// ---- hints -------------------------------------------------------------------------------------

void Dog_Rescue::SetHand(int step) {
    eng::log("type......%d", step);
    const float gy = playGapY();
    // 1 shows the litter drag, 2 the tap on a bandage, 3 the paw, 4 the ear. Any other number
    // takes the hand away, so a new step needs its own case.
    switch (step) {
        case 1: {
            const Vec2 a = litter[0]->getPosition(), b = litterRing->getPosition();
            kit::hand::dragDemo(HandHint, a + Vec2(40, -30), b + Vec2(0, -50), 0.1f, 0.6f, 0.1f);
            break;
        }
        case 2: {
            const Vec2 s = scrapes[1]->getPosition();
            eng::log("tmp....%f %f", s.x, s.y);
            // On the bandage over scrape 2, wherever the scrape lies (the Part's (516.68, 610 - gy)
            // was its place before it moved onto the puppy).
            HandHint->setPosition(kit::hand::tipAt(HandHint, inScene(scrapes[1])));
            kit::hand::tapAsk(HandHint, 0.9f);
            break;
        }
        case 3:
            HandHint->setPosition({335.23f, 231.25f - gy});
            kit::hand::tapAsk(HandHint, 0.9f);
            break;
        case 4:
            HandHint->setPosition({111.66f, 569.64f});
            kit::hand::tapAsk(HandHint, 0.9f);
            break;
        default: kit::hand::stop(HandHint); break;
    }
}

// The next move when the child waits: whatever the step asks for.
bool Dog_Rescue::idleMove() {
    // The checks follow the order of play, and the first thing still open wins: close-up, litter,
    // bandages, paw, ear, then the current tool. A return of false means there is nothing to show
    // now.
    if (PopupMode == kNails) return nailTools.showNextMove(HandHint);
    if (PopupMode == kEar) return earMove();
    // A piece of litter is in the finger, so the child is busy and no hint is due.
    if (LitterNo) return false;
    // A piece in the bin has lost its opacity of 255, so this finds the first one still on the
    // floor.
    for (auto* l : litter)
        if (l->getOpacity() == 255) {
            kit::hand::showOnce(HandHint, l->getPosition(), litterRing->getPosition() + Vec2(25, 25), false);
            return true;
        }
    // The flag is set when the clock has run out. Then the bandages that can still be pulled carry
    // kNotYetUsable, while those already pulled have another opacity.
    if (bandagesOn)
        for (auto* b : bandages)
            if (b->getOpacity() == kit::kNotYetUsable) {
                kit::hand::tapOnce(HandHint, inScene(b));
                return true;
            }
    if (pawSpot->getOpacity() == 255) {
        kit::hand::tapOnce(HandHint, inScene(pawSpot));
        return true;
    }
    if (figure.earLeft->getOpacity() == 255) {
        kit::hand::tapOnce(HandHint, {73.66f, 622.44f});
        return true;
    }
    return tools.showNextMove(HandHint);
}

// In the ear: the tweezers to the nearest louse and on to the plate in one drag, since a louse
// let go on the way goes back into the ear. The louse shown stands still for the tweezers, or a
// child could never reach it where the hand pointed.
bool Dog_Rescue::earMove() {
    // Once the lice are gone the dropper's turn comes, and the table's ordinary hint is enough for
    // a single drag.
    if (earTools.usableTool() != 1) return earTools.showNextMove(HandHint);
    // The tweezers grip beside the finger, not under it. To bring their tip to a point, the finger
    // has to go to that point minus this offset, which is why the paths below subtract it.
    const Vec2 probe = earTools.probeOffset(1);
    // Each louse is shown onto the place on the plate where it will lie.
    auto plateFor = [&](int n) { return earLayer->convertToNodeSpace(earPlate->convertToWorldSpace(plateLice[n]->getPosition())) - probe; };
    const bool held = earTools.holding();
    const Vec2 from = held ? earUses[1]->getPosition() : earThumbs[1]->getPosition();
    // With a louse already in the tweezers just the second half of the way is shown, from the
    // finger to the plate.
    if (HeldLouse) {
        kit::hand::showOnce(HandHint, from, plateFor(HeldLouse - 1), false);
        return true;
    }
    // Looks for the free louse closest to the tweezers' tip, which is from + probe. A louse with
    // tag 1 has been taken and is passed over.
    int best = -1;
    for (int n = 0; n < 3; ++n)
        if (lice[n]->getTag() != 1 &&
            (best < 0 || lice[n]->getPosition().distance(from + probe) < lice[best]->getPosition().distance(from + probe)))
            best = n;
    if (best < 0) return false;
    // When the hint changes to another louse, the one it stopped before must be set walking again,
    // or it would stand still until the finger is lifted. waitingLouse holds index + 1, with 0 for
    // none.
    if (waitingLouse && waitingLouse != best + 1) lice[waitingLouse - 1]->resume();
    waitingLouse = best + 1;
    lice[best]->pause();
    kit::hand::showPath(HandHint, {from, lice[best]->getPosition() - probe, plateFor(best)}, false);
    return true;
}

// The plate's drop zone for a louse (ear layer), as first laid out.
Rect Dog_Rescue::plateZone() const { return Rect(220 - playGapX(), 205 - playGapY(), 160, 50); }

// A held louse is put down over the zone, or anywhere over the tray's face the child sees (the
// oval in the picture's upper part).
bool Dog_Rescue::overPlate() const {
    if (kit::meets(earMarker, plateZone())) return true;
    // The marker is brought through world space into the plate's own pixels, so the test below
    // holds wherever the plate stands.
    const Vec2 m = earPlate->convertToNodeSpace(earLayer->convertToWorldSpace(earMarker->getPosition()));
    const Size ps = earPlate->getContentSize();
    // The oval has its centre at half the width and 0.68 of the height, with half-axes of 0.47 of
    // the width and 0.27 of the height. A point at 0.735 of the width and 0.815 of the height
    // gives dx = dy = 0.5, so 0.25 + 0.25 = 0.5, which is inside; 1 is the rim and still counts.
    const float dx = (m.x - 0.5f * ps.width) / (0.47f * ps.width), dy = (m.y - 0.68f * ps.height) / (0.27f * ps.height);
    return dx * dx + dy * dy <= 1;
}

void Dog_Rescue::ToolComplete(const Vec2& point) { kit::ToolComplete(this, point); }

void Dog_Rescue::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- touches -----------------------------------------------------------------------------------

void Dog_Rescue::touchBegan(const Vec2& p) {
    // Kept because the spray, the bowl and the pours test the finger itself and not the probe.
    touchPoint = p;
    // While a close-up is open its table gets the touch and the function ends, so nothing on the
    // set beneath can be picked up.
    if (PopupMode != kMain) {
        kit::Tools& tt = activeTools();
        const Vec2 q = (PopupMode == kNails ? nailLayer : earLayer)->convertToNodeSpace(convertToWorldSpace(p));
        tt.pick(q);
        return;
    }
    for (int i = 0; i < kLitter; ++i) {
        Sprite* l = litter[i];
        // Opacity 255 means the piece is still on the floor; those in the bin are passed over
        // although their last box may still be under the finger.
        if (l->getOpacity() != 255 || !l->getBoundingBox().containsPoint(p)) continue;
        playEffect("btn_tap.mp3");
        kit::hand::stop(HandHint);
        l->setLocalZOrder(8);
        // Remembered so that a miss can put the piece back. LitterNo then holds index + 1, with 0
        // for nothing in the finger.
        dragStart = l->getPosition();
        kit::showRing(litterRing);
        LitterNo = i + 1;
    }
    if (LitterNo) return;
    // Tools are asked before bandages, paw and ear. The first that takes the touch ends the
    // function, so one tap cannot set off two things.
    if (tools.pick(p)) return;
    if (removeBandage(p)) return;
    // Paw spot and ear are children of the figure, so their boxes are compared with the point in
    // its layer.
    const Vec2 f = toFigure(p);
    if (pawSpot->getOpacity() == 255 && pawSpot->getBoundingBox().containsPoint(f)) openNails();
    else if (figure.earLeft->getOpacity() == 255 && figure.earLeft->getBoundingBox().containsPoint(f)) openEar();
}

void Dog_Rescue::touchMoved(const Vec2& p) {
    touchPoint = p;
    Eyerotation(toFigure(p));
    if (PopupMode == kMain) {
        // A held tool goes before a held piece of litter. touchBegan() lets at most one of them
        // start per touch.
        if (tools.holding()) tools.drag(p);
        else if (LitterNo) litter[LitterNo - 1]->setPosition(p);
        return;
    }
    kit::Tools& tt = activeTools();
    // In a close-up a finger that holds nothing has nothing to move.
    if (!tt.holding()) return;
    // The clipper and the pusher take one nail at a time: a move during their snip is ignored.
    if (PopupMode == kNails && tt.st.CurTool <= 2 && nailUses[tt.st.CurTool]->getNumberOfRunningActions() > 0)
        return;
    tt.drag(p);
}

void Dog_Rescue::touchEnded(const Vec2& p) {
    touchPoint = p;
    Stopeyerotion();
    // Stops the rubbing sound of all three tables, whichever is in use, so that no loop goes on
    // after the finger is lifted.
    for (kit::Tools* tt : {&tools, &nailTools, &earTools}) kit::stopLoop(tt->st.LoopSound);
    if (LitterNo) {
        dropLitter();
        return;
    }
    activeTools().release();
}

// ---- litter --------------------------------------------------------------------------------------

void Dog_Rescue::dropLitter() {
    Sprite* l = litter[LitterNo - 1];
    kit::hideRing(litterRing);
    const Vec2 r = litterRing->getPosition();
    // Over the bin as the child sees it, or just touching the square above its mouth.
    const bool inBin = dustbin->getBoundingBox().containsPoint(l->getPosition()) ||
                       dustbinFront->getBoundingBox().containsPoint(l->getPosition());
    // Besides the bin itself, a square of 50 that starts at the ring's position and reaches right
    // and up counts as a hit. A miss puts the piece back where it lay and does not count.
    if (!inBin && !l->getBoundingBox().intersectsRect(Rect(r.x, r.y, 50, 50))) {
        l->setPosition(dragStart);
        LitterNo = 0;
        return;
    }
    playEffect("Putitem.mp3");
    // Above the bin (0) and below its front wall (3), so the piece disappears behind the wall as
    // it falls.
    l->setLocalZOrder(1);
    // Takes the piece out of play at once, for touches and for the idle hint, while the fall is
    // still running.
    l->setOpacity(kit::kNotYetUsable);
    l->setPosition(r);
    // The two actions run side by side: the piece hops and lands 50 lower in 0.3 s while it
    // shrinks to 0.4 and turns.
    l->runAction(Sequence::create(JumpBy::create(0.3f, {0, -50}, 40, 1), Hide::create()));
    l->runAction(Spawn::create(ScaleTo::create(0.25f, 0.4f), RotateBy::create(0.25f, 80)));
    LitterNo = 0;
    if (++tools.st.DoneCount < kLitter) return;
    // The tool steps count in the same field, so it must be back at 0 before the spray is offered,
    // which happens 0.45 s later when the bin has left.
    tools.st.DoneCount = 0;
    ToolComplete(W2());
    dustbin->runAction(Sequence::create(DelayTime::create(0.25f), kit::moveToX(dustbin, kit::offLeft(dustbin, -300), 0.2f),
                                        CallFunc::create([this] { SetTool(1); })));
    dustbinFront->runAction(
        Sequence::create(DelayTime::create(0.25f), kit::moveToX(dustbinFront, kit::offLeft(dustbinFront, -300), 0.2f)));
}

// ---- the spray -----------------------------------------------------------------------------------

void Dog_Rescue::spray() {
    Sprite* u = uses[1];
    // A moving bottle is already on its round of bursts, and aiming again would start a second
    // one.
    if (u->getNumberOfRunningActions() > 0) return;
    nozzle->setPosition(touchPoint + Vec2(-40, 190));
    const Vec2 ring = targetRing->getPosition();
    // Nozzle or bottle within 40 of the ring is enough; just being far with both makes this
    // return. With the offset (-40, 190) the nozzle lies exactly on the ring when the finger is 40
    // right of it and 190 below.
    if (nozzle->getPosition().distance(ring) >= 40 && u->getPosition().distance(ring) >= 40) return;
    // Aimed: the three bursts run by themselves from here.
    tools.row(1).done = true;
    Spr_Blast(nozzle->getPosition(), false);
    // Bottle and nozzle go the same way with the same timing: their stops (200, 650) and (160,
    // 840), then (600, 680) and (560, 870), differ by the same (-40, 190). Change one path and the
    // spray no longer leaves the bottle.
    u->runAction(Spawn::create(DelayTime::create(0.1f),
                               Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.3f, {200, 650}),
                                                DelayTime::create(1.0f), MoveTo::create(0.3f, {600, 680}))));
    // With the first burst at 0 s, the others follow at 1.3 s and 2.6 s, each when the nozzle has
    // arrived.
    nozzle->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(0.3f, {160, 840}),
                                       CallFunc::create([this] { Spr_Blast(nozzle->getPosition(), false); }),
                                       DelayTime::create(1.0f), MoveTo::create(0.3f, {560, 870}),
                                       CallFunc::create([this] { Spr_Blast(nozzle->getPosition(), false); })));
    kit::hideRing(targetRing);
    // Takes the bottle out of the finger, so a further drag cannot disturb the round.
    tools.st.CurTool = 0;
}

void Dog_Rescue::Spr_Blast(const Vec2&, bool counted) {
    // Works in two passes. The first plays sound and particles and calls this function again after
    // 0.3 s with counted set; that second pass does the counting. The third burst starts at 2.6 s,
    // so the step ends at about 2.9 s.
    if (!counted) {
        playEffect("Spray.mp3");
        const Vec2 at = nozzle->getPosition();
        background->runAction(Sequence::create(DelayTime::create(0.3f),
                                               CallFunc::create([this, at] { Spr_Blast(at, true); })));
        kit::burst(this, "sleep_spry2.plist", at)->runAction(MoveBy::create(0.1f, {-30, 0}));
        return;
    }
    // Called with the nozzle's place at the burst.
    ++Spr_Cnt;
    eng::log("Spr_Cnt...%d", Spr_Cnt);
    if (Spr_Cnt < 3) return;
    ToolComplete(W2());
    // Cleared before the ending runs, so the ring list in the spray's onPick starts at its first
    // place again.
    Spr_Cnt = 0;
    tools.finish(1);
}

// ---- wipe, cream, towel, bandage -------------------------------------------------------------------

void Dog_Rescue::creamOn() {
    for (int i = 0; i < kSpots; ++i) {
        // Over the cut the child sees, or the cut's middle under the probe.
        if (cuts[i]->getTag() == kit::kArmed || (!HitProbe->getBoundingBox().containsPoint(cream[i]->getPosition()) &&
                                                  !cuts[i]->getBoundingBox().containsPoint(HitProbe->getPosition())))
            continue;
        kit::hideRing(cutRings[i]);
        // Set at once, so the next finger move does not dab the same cut again and count it twice.
        cuts[i]->setTag(kit::kArmed);
        cream[i]->runAction(ScaleTo::create(0.15f, 1.5f));
        ++tools.st.RubCount;
        // Five cuts at 20 percent each fill the bar: three done show 60. Another number of spots
        // would need another factor.
        ToolProgress.setPercentage((float)(tools.st.RubCount * 20));
        ++tools.st.DoneCount;
        playEffect("sc3_kremica.mp3");
        // The loop goes on after a dab, so one move can cover two cuts lying close together. At
        // the last one it leaves right after the ending.
        if (tools.st.DoneCount >= kSpots) {
            tools.finish(3);
            return;
        }
    }
}

void Dog_Rescue::bandageOn() {
    for (int i = 0; i < kSpots; ++i) {
        const Vec2 at = HitProbe->getPosition();
        if (scrapes[i]->getOpacity() != 255 ||
            (at.distance(cutRings[i]->getPosition()) >= 40 && !scrapes[i]->getBoundingBox().containsPoint(at)))
            continue;
        // Marks the scrape as covered. The hint, the rings and the test above all go by this
        // opacity.
        scrapes[i]->setOpacity(kit::kNotYetUsable);
        bandages[i]->setVisible(true);
        // A strip is used up by each scrape: the held picture is put away and CurTool cleared
        // below, so the child has to take a new one from the roll.
        kit::park(uses[5], {-400, -300});
        ++tools.st.RubCount;
        ToolProgress.setPercentage((float)(tools.st.RubCount * 20));
        playEffect("Bendeg.mp3");
        for (auto* r : cutRings) kit::hideRing(r);
        tools.st.CurTool = 0;
        if (++tools.st.DoneCount >= kSpots) tools.finish(5);
        // At most one bandage per call, since the strip is gone and the ring places are no longer
        // shown.
        return;
    }
}

void Dog_Rescue::startHealing() {
    // The parts run on separate timers that must agree. The dark is full at 0.3 s, holds 4 s and
    // is gone at 4.5 s; the clock shows from 0.25 to 4.25 s, and its hands turn from 0.3 to 4.3 s.
    // The bandages can be pulled from 4.5 s on.
    dimmer->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.1f, 140), DelayTime::create(4.0f),
                                       FadeTo::create(0.2f, 0)));
    clock->runAction(Sequence::create(DelayTime::create(0.25f), Show::create(), DelayTime::create(4.0f),
                                      Hide::create(), CallFunc::create([this] { SetHand(2); })));
    clock->runAction(Sequence::create(DelayTime::create(0.25f), SoundAction::create("Time_Clock.mp3", 2.0),
                                      SoundAction::create("Time_Clock.mp3", 2.0)));
    // One full turn in 4 s, while the other hand makes two, so both end where they began.
    clockHands[1]->runAction(Sequence::create(DelayTime::create(0.3f), RotateBy::create(4.0f, 360)));
    clockHands[0]->runAction(Sequence::create(DelayTime::create(0.3f), RotateBy::create(2.0f, 360),
                                              RotateBy::create(2.0f, 360)));
    for (auto* b : bandages)
        b->runAction(Sequence::create(DelayTime::create(4.5f), CallFunc::create([this, b] {
                                          // Here the value is a signal: removeBandage() and the
                                          // idle hint take a bandage with exactly this opacity as
                                          // ready to be pulled. Before that a tap on it does
                                          // nothing.
                                          b->setOpacity(kit::kNotYetUsable);
                                          bandagesOn = true;
                                      })));
}

bool Dog_Rescue::removeBandage(const Vec2& p) {
    const Vec2 f = toFigure(p);
    bool hit = false;
    for (int i = 0; i < kSpots; ++i) {
        Sprite* b = bandages[i];
        // Bandages still healing and those already pulled have another opacity, so a second tap
        // during the slide is not counted.
        if (b->getOpacity() != kit::kNotYetUsable || !b->getBoundingBox().containsPoint(f)) continue;
        hit = true;
        kit::hand::stop(HandHint);
        playEffect("btn_tap.mp3");
        playEffect(fmt("remove_bandaid%d.mp3", (int)(random32() % 3) + 1));
        // Taking the bandage off also removes the scrape under it, which shows the place healed.
        scrapes[i]->setVisible(false);
        b->setOpacity(253);
        b->runAction(Sequence::create(MoveBy::create(0.2f, {0, -100}), Hide::create()));
        // DoneCount is used again here for the five bandages, so it has to stand at 0 when they
        // become ready. After the fifth it is cleared and the paw becomes tappable.
        if (++tools.st.DoneCount < kSpots) continue;
        tools.st.DoneCount = 0;
        pawSpot->setOpacity(255);
        SetHand(3);
    }
    // Tells touchBegan() that the tap was used, so it does not also open the paw or the ear.
    return hit;
}

// ---- the close-ups open ----------------------------------------------------------------------------

void Dog_Rescue::openNails() {
    const float gx = playGapX();
    kit::hand::stop(HandHint);
    playEffect("btn_tap.mp3");
    // Locks the spot, so the close-up cannot be opened a second time.
    pawSpot->setOpacity(kit::kNotYetUsable);
    nailLayer->setPosition({0, 0});
    // From here on touches, hints and CurTool() go to the nail table, until NailDone() sets kMain
    // again.
    PopupMode = kNails;
    nailPlate->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(nailPlate, 280 - gx, 0.2f)));
    // The clipper stands on the plate, at the window's left edge whatever the frame.
    nailThumbs[1]->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(nailThumbs[1], 320 - gx, 0.2f)));
    // The bar was last used by the set's tools, so count and display are cleared before it slides
    // in.
    nailTools.st.RubCount = 0;
    ToolProgress.setPercentage(0);
    Sprite* fr = ToolProgress.frame;
    fr->runAction(Sequence::create(DelayTime::create(0.15f), kit::moveToX(fr, ToolProgress.inX(), 0.15f)));
}

void Dog_Rescue::openEar() {
    const float gx = playGapX();
    kit::hand::stop(HandHint);
    playEffect("btn_tap.mp3");
    // As with the paw, the ear gives up its opacity of 255, so it opens once and the idle hint
    // stops pointing at it.
    figure.earLeft->setOpacity(kit::kNotYetUsable);
    earLayer->setPosition({0, 0});
    PopupMode = kEar;
    // Plate and tweezers slide in together, to the same places refit() gives the ear tools.
    earPlate->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(earPlate, 210 - gx, 0.2f)));
    earThumbs[1]->runAction(Sequence::create(DelayTime::create(0.1f), kit::moveToX(earThumbs[1], 250 - gx, 0.2f)));
}

// ---- the nail close-up ------------------------------------------------------------------------------

void Dog_Rescue::clip() {
    kit::ToolState& st = nailTools.st;
    const Vec2 m = nailMarker->getPosition();
    for (int n = 0; n < 3; ++n) {
        Sprite* full = nailFull[n];
        // A nail is hit when the marker is within 35 of its middle or inside its picture. Tag 1
        // leaves out nails already cut.
        if (full->getTag() == 1 || (m.distance(full->getPosition()) >= 35 && !full->getBoundingBox().containsPoint(m)))
            continue;
        kit::hideRing(nailRings[n]);
        ++st.RubCount;
        // Whole-number division: one nail shows 33, two 66 and three exactly 100.
        ToolProgress.setPercentage((float)(st.RubCount * 100 / 3));
        playEffect("Nail_Cut.mp3");
        // Three frames of 0.15 s make 0.45 s. touchMoved() ignores the finger while this runs, and
        // nailHandOver() waits the same 0.45 s before it moves the tool, so a new length has to be
        // entered there too.
        nailUses[1]->runAction(
            Animate::create(Animation::create({"Nail_Use_1.png", "Nail_Use_1_2.png", "Nail_Use_1.png"}, 0.15f)));
        // The tag is set right away, but the nail's picture changes after 0.15 s, when the second
        // frame shows the snip.
        full->setTag(1);
        full->runAction(Sequence::create(DelayTime::create(0.15f),
                                         CallFunc::create([full] { full->setTexture("Pop_Cut_Nail.png"); })));
        if (++st.DoneCount >= 3) nailTools.finish(1);
        // One nail per snip, even when the marker touches two.
        return;
    }
}

void Dog_Rescue::pushSkin() {
    kit::ToolState& st = nailTools.st;
    for (int n = 0; n < 3; ++n) {
        Sprite* skin = nailSkin[n];
        if (skin->getTag() == 1 || !kit::meets(nailMarker, skin)) continue;
        playEffect("Nail_Cut.mp3");
        kit::hideRing(nailRings[n]);
        nailUses[2]->runAction(
            Animate::create(Animation::create({"Nail_Use_2.png", "Nail_Use_2_2.png", "Nail_Use_2.png"}, 0.15f)));
        skin->setTag(1);
        // The skin waits for the second frame of the push, then drops out of the picture and is
        // hidden. Its tag is already 1, so it cannot be pushed again on the way.
        skin->runAction(Sequence::create(DelayTime::create(0.15f), MoveTo::create(0.3f, {skin->getPositionX(), -100}),
                                         Hide::create()));
        ++st.RubCount;
        ToolProgress.setPercentage((float)(st.RubCount * 100 / 3));
        if (++st.DoneCount >= 3) nailTools.finish(2);
        return;
    }
}

void Dog_Rescue::fileNails() {
    kit::ToolState& st = nailTools.st;
    bool over = false;
    for (int n = 0; n < 3; ++n) {
        Sprite* full = nailFull[n];
        if (full->getOpacity() == 0 || !kit::meets(nailMarker, full)) continue;
        over = true;
        // The rasp loops while the file is on a nail: once at a time, however fast the moves come.
        kit::ensureLoop(st.LoopSound, "Nail_scrub.mp3");
        kit::hideRing(nailRings[n]);
        // Every move over a nail takes off 10. After 23 strokes the opacity is 255 - 230 = 25, the
        // first value under 30, and the nail counts as smooth and is cleared.
        full->setOpacity(full->getOpacity() - 10);
        ++st.RubCount;
        ToolProgress.setPercentage((float)(st.RubCount * 100 / 66));
        // Not done yet, but the loop goes on, since the file may lie over two nails at once.
        if (full->getOpacity() >= 30) continue;
        full->setOpacity(0);
        ++st.DoneCount;
        // The rasp stops with the finished nail; the next move over another nail starts it again.
        kit::stopLoop(st.LoopSound);
        playEffect("Effect_Teth.mp3");
        kit::burst(nailLayer, "Tith_Done.plist", full->getPosition())->setScale(1.2f);
        if (st.DoneCount > 2) {
            nailTools.finish(3);
            return;
        }
    }
    // The file has left the nails, so the sound must not go on while the finger is still down.
    if (!over) kit::stopLoop(st.LoopSound);
}

// The clipper or the pusher is done: it goes back onto its thumbnail, and the next tool comes in.
void Dog_Rescue::nailHandOver(int k) {
    // Timeline for k = 1 or 2: the snip ends at 0.45 s and the tool is on its thumbnail at 0.56 s,
    // when thumbnail, plate and bar leave. Plate and next tool come in together at 0.76 s. The
    // delays depend on one another, so shift them as a group.
    const float gx = playGapX();
    Sprite* u = nailUses[k];
    u->runAction(Sequence::create(DelayTime::create(0.45f), MoveTo::create(0.11f, nailThumbs[k]->getPosition()),
                                  Hide::create(), MoveTo::create(0.2f, outOfSight(u, {-300, -400}))));
    // At 0.66 s the bar has just reached its place outside, so the child does not see it jump back
    // to 0.
    ToolProgress.bar->runAction(
        Sequence::create(DelayTime::create(0.66f), CallFunc::create([this] { ToolProgress.setPercentage(0); })));
    Sprite* fr = ToolProgress.frame;
    fr->runAction(Sequence::create(DelayTime::create(0.56f), kit::moveToX(fr, ToolProgress.outX(), 0.1f),
                                   kit::moveToX(fr, ToolProgress.inX(), 0.2f)));
    nailThumbs[k]->runAction(Sequence::create(DelayTime::create(0.56f), Show::create(),
                                              kit::moveToX(nailThumbs[k], kit::offLeft(nailThumbs[k], -220), 0.2f)));
    // Needs a tool after k. The file, number 3, has its own ending and must not come through here.
    Sprite* next = nailThumbs[k + 1];
    next->runAction(Sequence::create(DelayTime::create(0.76f), Show::create(), kit::moveToX(next, 320 - gx, 0.2f)));
    nailPlate->runAction(Sequence::create(DelayTime::create(0.56f), kit::moveToX(nailPlate, kit::offLeft(nailPlate, -370), 0.2f),
                                          kit::moveToX(nailPlate, 280 - gx, 0.2f)));
    ToolComplete(W2());
}

void Dog_Rescue::NailDone() {
    PopupMode = kMain;
    // Opens the way to the next step: the ear can now be tapped, and the hand set below points at
    // it.
    figure.earLeft->setOpacity(255);
    const char* names[3] = {"Back_Use_Nain4.png", "Center_Use_Nain4.png", "Front_Use_Nain4.png"};
    for (int p = 0; p < 3; ++p)
        for (int n = 0; n < 3; ++n) {
            // Brings the result of the close-up onto the puppy: the middle picture goes and the
            // top one becomes the trimmed nail, on all nine nails.
            pawNails[p][n][1]->setVisible(false);
            pawNails[p][n][2]->setTexture(names[p]);
        }
    SetHand(4);
}

// ---- the ear close-up -------------------------------------------------------------------------------

void Dog_Rescue::tweeze() {
    kit::ToolState& st = earTools.st;
    const float gx = playGapX();
    // The same callback does both halves of the job, and HeldLouse tells which: with a louse in
    // the tweezers it waits for the plate, otherwise it looks for one to take.
    if (HeldLouse) {
        if (!overPlate()) return;
        playEffect("Put_Try.mp3");
        kit::hideRing(earRing);
        earMarker->setTag(0);
        // Taking the louse merely paused its walk, in case it was let go. Now that it is on the
        // plate, the walk is ended for good.
        lice[HeldLouse - 1]->stopAllActions();
        heldLouse->setVisible(false);
        Sprite* pl = plateLice[HeldLouse - 1];
        pl->setVisible(true);
        // A jump with no distance: the louse hops 40 high and lands on its own place.
        pl->runAction(JumpBy::create(0.2f, {0, 0}, 40, 1));
        // The tag stays 1, so the hidden louse in the ear is not found again by the search below
        // or by the hint.
        HeldLouse = 0;
        if (++st.DoneCount < 3) return;
        earTools.finish(1);
        // After the third louse the ring gets a new meaning: it now marks the ear's opening, where
        // dropIn() and the dropper's hint expect it.
        earRing->setPosition({350, 680});
        kit::park(earUses[1], {-400, -300});
        Sprite* th = earThumbs[1];
        th->setVisible(true);
        // Marks the tweezers as used up while their thumbnail slides away.
        th->setOpacity(kit::kNotYetUsable);
        th->runAction(Sequence::create(DelayTime::create(0.2f), kit::moveToX(th, kit::offLeft(th, -400), 0.2f)));
        // At 0.4 s the plate has just gone out of view, so the lice vanish unseen. It comes back
        // empty at 0.5 s, at the same time as the dropper.
        for (auto* l : plateLice) l->runAction(Sequence::create(DelayTime::create(0.4f), Hide::create()));
        earPlate->runAction(Sequence::create(DelayTime::create(0.2f), kit::moveToX(earPlate, kit::offLeft(earPlate, -370), 0.2f),
                                             DelayTime::create(0.1f), kit::moveToX(earPlate, 210 - gx, 0.2f)));
        earThumbs[2]->runAction(
            Sequence::create(DelayTime::create(0.5f), kit::moveToX(earThumbs[2], 250 - gx, 0.2f)));
        return;
    }
    // No louse held: take the first one under the tweezers.
    for (int n = 0; n < 3; ++n) {
        Sprite* l = lice[n];
        if (l->getTag() == 1 || !kit::meets(earMarker, l)) continue;
        playEffect("Putitem.mp3");
        // The drop zone lies on the plate, which stands at the window's left edge.
        earRing->setPosition(plateZone().origin);
        kit::showRing(earRing);
        earMarker->setTag(kit::kArmed);
        l->setTag(1);
        // Paused and not stopped, so releaseLouse() can let it walk on from the same point of its
        // loop.
        l->pause();
        l->setVisible(false);
        // Index + 1, so that 0 can mean an empty pair of tweezers. From the next move on, tweeze()
        // looks for the plate.
        HeldLouse = n + 1;
        heldLouse->setVisible(true);
        return;
    }
}

// Let go with a louse held: it goes back where it was taken and walks on.
void Dog_Rescue::releaseLouse() {
    // Called at every release in the ear, so an empty hand must pass through without effect.
    if (!HeldLouse) return;
    earMarker->setTag(0);
    Sprite* l = lice[HeldLouse - 1];
    // Undoes what taking did: free again by tag, walking, visible, and the copy on the tweezers
    // hidden.
    l->setTag(0);
    l->resume();
    l->setVisible(true);
    heldLouse->setVisible(false);
    HeldLouse = 0;
}

void Dog_Rescue::dropIn() {
    // The drops are given as soon as the tip comes within 45 of the ring; there is no need to let
    // go.
    if (earMarker->getPosition().distance(earRing->getPosition()) >= 45) return;
    Sprite* u = earUses[2];
    Sprite* th = earThumbs[2];
    u->setPosition(earRing->getPosition());
    // Tilting takes 0.2 s, two squeezes 0.6 s each, righting 0.25 s and the way back 0.28 s, so
    // the praise comes at 1.93 s. The thumbnail and plate wait until 2.1 s, and EarDone() follows
    // when the plate is out, at 2.3 s.
    u->runAction(Sequence::create(
        {RotateBy::create(0.2f, -110),
         Repeat::create(Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1, 1), DelayTime::create(0.2f)), 2),
         RotateTo::create(0.25f, 0), MoveTo::create(0.28f, th->getPosition()), Hide::create(),
         Place::create(outOfSight(u, {-400, -200})), CallFunc::create([this] { ToolComplete(W2()); })}));
    th->setOpacity(kit::kNotYetUsable);
    th->runAction(Sequence::create(DelayTime::create(2.1f), Show::create(),
                                   kit::moveToX(th, kit::offLeft(th, -300), 0.2f)));
    earPlate->runAction(Sequence::create(DelayTime::create(2.1f), kit::moveToX(earPlate, kit::offLeft(earPlate, -370), 0.2f),
                                         CallFunc::create([this] { EarDone(); })));
    for (int d = 0; d < 2; ++d) {
        // From the dropper's tip, tilted into the ear's opening (the ring).
        Sprite* drop = addSprite(earLayer, "Ear_Drop.png", earRing->getPosition() - Vec2(0, 4));
        drop->setAnchorPoint({0.5f, 1});
        drop->setScale(0);
        // The drops start at 0.2 s and 0.8 s, each at the beginning of a squeeze above: a drop
        // grows for 0.2 s, then falls and fades. A change to the squeeze's 0.6 s must be made here
        // as well.
        drop->runAction(Sequence::create(DelayTime::create(0.2f + 0.6f * d), ScaleTo::create(0.2f, 1, 1),
                                         Spawn::create(MoveBy::create(0.2f, {0, -30}), FadeTo::create(0.3f, 0))));
        drop->runAction(Sequence::create(DelayTime::create(0.6f + 0.4f * d), SoundAction::create("Oil_drop.mp3", 0.5)));
    }
    kit::hideRing(earRing);
    // This step ends without going through finish(), so it marks its row done and empties the hand
    // itself; otherwise the drag would go on moving the dropper during its actions.
    earTools.row(2).done = true;
    earTools.st.CurTool = 0;
}

void Dog_Rescue::EarDone() {
    PopupMode = kMain;
    // The layer shrinks from 0.4 to 0.6 s, and the tissues are offered at 0.6 s, when the set is
    // in view again. PopupMode is already kMain, so touches reach the set from the start.
    earLayer->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.2f, 0)));
    earLayer->runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this] { SetTool(6); })));
}

// ---- the after-care tools ------------------------------------------------------------------------

void Dog_Rescue::wipeNose() {
    kit::ToolState& st = tools.st;
    // Off the nose the wiping sound stops, though the finger is still down and the tool still
    // held.
    if (!tools.probeMeets(nose)) {
        kit::stopLoop(st.LoopSound);
        return;
    }
    kit::ensureLoop(st.LoopSound, "towel_Aly.mp3");
    if (nose->getOpacity() == 0) return;
    // 57 strokes of 4 bring the opacity from 255 to 27, the first value not above 30. The 56 given
    // to the bar is the same span, 225 / 4, rounded down.
    nose->setOpacity(nose->getOpacity() - 4);
    ++st.RubCount;
    ToolProgress.setPercentage((float)kit::rubPercent(st.RubCount, 56));
    if (nose->getOpacity() <= 30) tools.finish(6);
}

void Dog_Rescue::takeTemperature() {
    const Vec2 at = HitProbe->getPosition();
    // Lips and probe are both in the figure's layer, so they are compared directly. Within 45 of
    // the middle or anywhere on the picture counts.
    if (at.distance(figure.lips->getPosition()) >= 45 && !figure.lips->getBoundingBox().containsPoint(at)) return;
    const float gy = playGapY();
    kit::hideRing(targetRing);
    figure.closeMouth();
    Sprite* u = uses[7];
    u->setPosition({383.15f, 498.18f - gy});
    playEffect("thermomiter.mp3");
    // Moved far away, so that the probe no longer touches the lips or anything else on the puppy.
    HitProbe->setPosition({-950, -800});
    tools.finish(7);
    ToolProgress.setPercentage(0);   // the bar waits empty for the next tools
    // The thermometer stays in the mouth for 1.2 s and is back on its thumbnail at 1.4 s. Then the
    // tray leaves, and the bowl is offered at 1.6 s.
    u->runAction(Sequence::create(
        {DelayTime::create(1.2f), CallFunc::create([this] { ToolComplete(litterRing->getPosition()); }),
         MoveTo::create(0.2f, thumbs[7]->getPosition()), Hide::create(), Place::create(outOfSight(u, kOff))}));
    thumbs[7]->runAction(Sequence::create(DelayTime::create(1.4f), Show::create(),
                                          kit::moveToX(thumbs[7], kit::offLeft(thumbs[7], -400), 0.2f)));
    tray->runAction(Sequence::create(DelayTime::create(1.4f), kit::moveToX(tray, kit::offLeft(tray, -400), 0.2f),
                                     CallFunc::create([this] { SetTool(8); })));
}

// Tools 8 to 10 are aimed with the finger itself.
// Where the bowl is held up for the puppy to eat and drink: under its mouth, at any frame.
Vec2 Dog_Rescue::bowlAtMouth() const { return inScene(figure.lips) + kBowlAtMouth; }

// Within 45 of the ring, measured from the finger. The position is used even though the ring may
// be hidden.
bool Dog_Rescue::nearRing() const { return touchPoint.distance(targetRing->getPosition()) < 45; }
// Food and water go in when the finger is at the ring or anywhere over the bowl the child sees.
bool Dog_Rescue::overBowl() const {
    // The box counts just while the bowl is shown, because a hidden sprite still has a bounding
    // box.
    return nearRing() || (bowl->isVisible() && bowl->getBoundingBox().containsPoint(touchPoint));
}

void Dog_Rescue::placeBowl() {
    if (!nearRing()) return;
    tools.finish(8);
    ToolProgress.setPercentage(0);
    // The bowl on the floor is a sprite of its own. It takes over from the held picture and the
    // thumbnail, which are put away at the same moment.
    kit::park(uses[8], {-500, -900});
    kit::park(thumbs[8], {-500, -900});
    bowl->setVisible(true);
    kit::hideRing(targetRing);
    // The tray was hidden when the bowl was picked up. It is set outside before it is shown, so
    // the child sees it slide in with the food and not flash up in its old place.
    tray->setPosition({kit::offLeft(tray, -400), tray->getPositionY()});
    tray->setVisible(true);
    tray->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { SetTool(9); })));
}

void Dog_Rescue::pourFood() {
    if (!overBowl()) return;
    tools.finish(9);
    ToolProgress.setPercentage(0);
    kit::hideRing(targetRing);
    // The bag tips over the bowl, its mouth (where it is held) where the food falls from.
    Sprite* u = uses[9];
    // The same point as the falling food, 6 higher, because the bag is held by its mouth.
    u->setPosition(bowlHome + kFoodFall + Vec2(0, 6));
    u->setRotation(150);
    u->runAction(Sequence::create(DelayTime::create(2.0f), Spawn::create(MoveTo::create(0.2f, thumbs[9]->getPosition()),
                                                                         RotateTo::create(0.2f, 0)),
                                  Hide::create(), Place::create(outOfSight(u, kOff))));
    ParticleSystem* fx = kit::burst(this, "FoodFllow.plist", bowlHome + kFoodFall);
    fx->runAction(Sequence::create(DelayTime::create(1.8f), Hide::create()));
    // Bag and tray leave at 2.4 s, after the bag has tipped back and reached its thumbnail at 2.2
    // s. Show is needed for the tray, which was hidden on picking up.
    for (Sprite* s : {thumbs[9], tray})
        s->runAction(Sequence::create(DelayTime::create(2.2f), Show::create(), DelayTime::create(0.2f),
                                      kit::moveToX(s, kit::offLeft(s, -400), 0.2f)));
    food->runAction(Sequence::create(DelayTime::create(0.1f), SoundAction::create("Pouring_Food.mp3", 1.8)));
    food->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(1.5f, 255)));
    // The bowl goes up at 3.5 s, stays at the mouth for 2 s, and is down again at 5.9 s, when the
    // jug is offered. The mouth's place is worked out now, at the pour, so the figure must not
    // move in between.
    bowl->runAction(Sequence::create(DelayTime::create(3.5f), MoveTo::create(0.2f, bowlAtMouth()),
                                     DelayTime::create(2.0f), MoveTo::create(0.2f, bowlHome),
                                     CallFunc::create([this] { SetTool(10); })));
    // Starts with the lift and ends at 5.3 s, so the food is gone while the bowl is still up.
    // Tongue and eating sound start at the same 3.5 s.
    food->runAction(Sequence::create(DelayTime::create(3.5f), FadeTo::create(1.8f, 0)));
    food->runAction(Sequence::create(DelayTime::create(3.5f), SoundAction::create("dog_eat2.mp3", 1.8)));
    figure.tongue->runAction(lapping(3.5f));
}

void Dog_Rescue::pourWater() {
    if (!overBowl()) return;
    tools.finish(10);
    ToolProgress.setPercentage(0);
    // Filled by 2.1 s, well before the stream is hidden at 3.1 s.
    water->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(2.0f, 255)));
    kit::hideRing(targetRing);
    // The jug tips its spout (where it is held) over the bowl, where the water falls from.
    Sprite* u = uses[10];
    u->setPosition(bowlHome + kWaterFall + Vec2(0, 6));
    u->setRotation(-80);
    // The jug stays tipped longer than the bag and is back at 4.3 s, when its thumbnail and the
    // tray leave.
    u->runAction(Sequence::create(DelayTime::create(4.1f), Spawn::create(MoveTo::create(0.2f, thumbs[10]->getPosition()),
                                                                         RotateTo::create(0.2f, 0)),
                                  Hide::create(), Place::create(outOfSight(u, kOff))));
    ParticleSystem* fx = kit::burst(this, "jug_water.plist", bowlHome + kWaterFall);
    fx->runAction(Sequence::create(DelayTime::create(3.1f), Hide::create()));
    playEffect("Water_Pouring.mp3");
    for (Sprite* s : {thumbs[10], tray})
        s->runAction(Sequence::create(DelayTime::create(4.3f), Show::create(), kit::moveToX(s, kit::offLeft(s, -400), 0.2f)));
    water->runAction(Sequence::create(DelayTime::create(4.6f), SoundAction::create("Water_Drink.mp3", 1.0)));
    // Lift at 4.6 s, 1.5 s at the mouth, back down by 6.5 s, then out below the window. The
    // scissors are offered at 6.8 s, when the bowl is out of the way of the tail.
    bowl->runAction(Sequence::create({DelayTime::create(4.6f), MoveTo::create(0.2f, bowlAtMouth()),
                                      DelayTime::create(1.5f), MoveTo::create(0.2f, bowlHome),
                                      MoveTo::create(0.3f, {bowlHome.x, kit::offBelow(bowl, -300)}), Hide::create(),
                                      CallFunc::create([this] { SetTool(11); })}));
    // The water is gone at 5.8 s, before the bowl leaves the mouth at 6.3 s. The lift, the sound
    // and the laps share the same 4.6 s and must be shifted together.
    water->runAction(Sequence::create(DelayTime::create(4.6f), FadeTo::create(1.2f, 0)));
    figure.tongue->runAction(lapping(4.6f));
}

// Each move over the fur snips, with the blades' frames when they are open.
void Dog_Rescue::trimTail() {
    Sprite* u = uses[11];
    // A snip lasts two frames of 0.12 s. Moves that come within those 0.24 s leave it running, so
    // sound and hair bursts do not pile up under a fast finger.
    if (u->getNumberOfRunningActions() > 0) return;
    u->runAction(Animate::create(Animation::create({"Salon_Res_Use_Tool11.png", "Salon_Res_Use_Tool11_2.png"}, 0.12f)));
    // The burst is put in the figure's layer, where HitProbe's position is valid as it stands, so
    // the hair flies from the blades.
    kit::burst(figure.layer, "Dog_Cut.plist", HitProbe->getPosition());
    playEffect("Scissor_cut.mp3");
}

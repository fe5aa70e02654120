/*
 * Runs the feeding of a puppy: five foods are dragged to its mouth, then a sandwich, a soup and
 * baked eggs are made in a kitchen layer and fed to it in turn. Touches go to one of four tool
 * tables, chosen by Make_Mode, whose row callbacks test the drop and start the animations. Those
 * animations call SetFood, which brings in the next piece, and SetHand, which points the hand at
 * it, so timed callbacks carry the game from step to step. FoodNo tells both which dish a step
 * number belongs to. Opacity doubles as state: 255 or kNotYetUsable decides whether a button, door
 * or pan answers a touch. The pieces are built in init, in an order that also sets what is drawn
 * over what.
 */
#include "care/Dog_Eat.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/SoundAction.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"

using namespace eng;

PC_REGISTER_SCREEN(Dog_Eat);

namespace {

const Vec2 kPlates[5] = {{321.92f, 157.4f}, {135.64f, 76.53f}, {504.36f, 76.53f}, {504.36f, 241.16f},
                         {135.64f, 241.16f}};
// A food stands above the centre of the plate with the same index, by 10 for the first and up to
// 45 for the fifth (286.16 against 241.16), so the two arrays must keep the same order.
const Vec2 kFoodAt[5] = {{321.92f, 167.4f}, {135.64f, 86.53f}, {504.36f, 96.53f}, {504.36f, 266.16f},
                        {135.64f, 286.16f}};
// The eating hints end here, mouthMark stands here and the praise appears here, so moving this
// point also moves what counts as reaching the mouth.
const Vec2 kMouth(262.72f, 654.16f);
// The fillings lie on the bread (185), as they do in the finished sandwich, not 20 to its right.
const Vec2 kSilhouettes[7] = {{0, 0}, {185, 395}, {185, 420}, {185, 425}, {185, 430}, {185, 435}, {185, 450}};
// Entry 0 is a filler, because layers count from 1. The x is the parked place handed to offRight;
// SetFood stops the thumbnail at x - 500, so 1050 comes to rest at 550, the x where the tray stops
// too.
const Vec2 kLayerThumbs[7] = {{0, 0}, {1050, 275}, {1055, 255}, {1055, 255}, {1055, 255}, {1055, 360}, {1050, 275}};
// The pan stands on the stove 37 right of where it first stood (123.08): its handle then ends at
// the playable column's edge instead of past it.
const Vec2 kPanOnStove(160, 480.48f);
const Vec2 kPourAt(396.03f, 658.8f);        // the pouring jug, the salt's shake, the pan's pour
const Vec2 kPanPour(287.73f, 605.74f);
const Vec2 kRingStart(230, 480.48f);
// The ring is put on these points when an egg piece is picked, and the drop is tested against a
// small box there: the egg at the first, the jug and salt at the second, the spoon at the third.
const Vec2 kEggRing(230, 560.48f), kMixRing(367.59f, 583.86f), kSpoonRing(280, 440);
// Where each held thing works, from the centre of its picture (the art's table marks the same
// points): the pan pours from its right lip, the jug from its spout, the shakers from their
// holes, the spoon with its bowl; foods, layers and the egg are what they carry.
const Vec2 kPanLip(180, -5), kSpout(-48, 57), kHoles(0, 36), kSpoonBowl(0, 50);

// Four there-and-back moves of 0.1 s each way, so it lasts 0.8 s and leaves the node exactly where
// it was. The salt and pepper sequences count on both when they set the time of the next step.
Sequence* shake4() {
    std::vector<FiniteTimeAction*> s;
    for (int i = 0; i < 4; ++i) {
        s.push_back(MoveBy::create(0.1f, {-30, -30}));
        s.push_back(MoveBy::create(0.1f, {30, 30}));
    }
    return Sequence::create(s);
}

// Runs for names.size() * each * loops seconds: eight pictures at 0.3 s take 2.4 s. Callers line
// up sounds and callbacks by hand with that length, so adding a picture shifts their timing.
Animate* frames(std::vector<std::string> names, float each, unsigned loops = 1) {
    return Animate::create(Animation::create(names, each, loops));
}

}  // namespace

// ---- build -----------------------------------------------------------------------------------

bool Dog_Eat::init() {
    if (!Layer::init()) return false;
    playVoiceLine();
    // Counts from 1, not 0: each food eaten adds one, so 6 means all five plates are empty. The
    // sandwich steps reuse it as the number of the next layer.
    Thumb_Cnt = 1;
    Dish_No = 1;
    buildSet();
    // buildSet returns early when there is no popup, before the kitchen layer is created, and the
    // builders below hang their sprites on that layer.
    if (!completeScreen) return false;
    buildSandwich();
    buildSoup();
    buildEggs();
    RingHint = kit::makeRing(kitchen, kRingStart);
    // The rows take copies of the sprite pointers, so this has to come after all four builders.
    buildTables();
    // The second callback folds the progress of the four tables into one number. The weights 1, 3,
    // 5 and 7 make the same change count differently in each table, so a step in one is told apart
    // from the same step in another.
    idleHint.attach(this, HandHint, [this] { return nextMove(); }, [this] {
        return feed.progressMark() + layers.progressMark() * 3 + soup.progressMark() * 5 + eggs.progressMark() * 7;
    });
    registerScreenListeners(this);
    scaleToFit(this);
    figure.recordEyeRest();
    feedHint(foods[0]->getPosition());
    return true;
}

void Dog_Eat::buildSet() {
    const float W = winW(), H = winH();
    background = addSprite(this, "Eatting_Bg.jpg", {W / 2, H / 2});
    coverBackground(background);
    completeScreen = addCompletePopup(this);
    if (!completeScreen) return;

    figure = buildDogFigure(this, "Dog_Eat");
    if (figure.dress) figure.dress->setVisible(false);
    if (figure.belt) figure.belt->setVisible(true);

    for (int i = 0; i < kFoods; ++i) plates[i] = addSprite(this, "Eat_Plate.png", kPlates[i]);
    sandwichDish = addSprite(this, "Send_Dish.png", {kit::offLeft(-400), 130});
    soupBowl = addSprite(this, "Eat_Bowl.png", {kit::offLeft(-400), 130});
    eggBowl = addSprite(this, "Egg_Bowl.png", {kit::offLeft(-400), 130});
    // The fifth food is drawn in three parts at one spot: this back, the food itself from the loop
    // below, and food5Front added later, so the food sits inside its dish. The parts must be added
    // in that order.
    food5Back = addSprite(this, "Eat_Food5_Back.png", kFoodAt[4]);
    for (int i = 0; i < kFoods; ++i) foods[i] = addSprite(this, fmt("Eat_Food%d.png", i + 1), kFoodAt[i]);
    // The picture on the plate and the one under the finger are separate sprites. The copies wait
    // off screen and have z 3, which draws them over the dishes and the puppy when dragged.
    for (int i = 0; i < kFoods; ++i)
        foodCopies[i] = addSprite(this, fmt("Eat_Food%d.png", i + 1), {-400, -300}, 3);

    auto centre = [](Node* n) { return Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2); };
    // A bowl is a back sprite and a front sprite that are moved by matching actions. The contents
    // are a child of the front at z -1, so they are drawn behind its rim yet travel with it.
    soupBowlFront = addSprite(this, "Eat_BowlFront.png", {kit::offLeft(-400), 150});
    soupInFront = addSprite(soupBowlFront, "Eat_Bowl_Soup.png", centre(soupBowlFront), -1);
    eggBowlFront = addSprite(this, "Egg_BowlFront.png", {kit::offLeft(-400), 150});
    eggInFront = addSprite(eggBowlFront, "Egg_Eat.png", centre(eggBowlFront) + Vec2(0, 30), -1);
    // The whole sandwich is one parent, the lower bread, with fillings 2 to 5 and the upper bread
    // as children. Moving or shrinking the parent therefore carries everything along.
    sandwich = addSprite(this, "Send_Use1.png", {kit::offLeft(-400), 150});
    for (int d = 2; d <= 5; ++d) addSprite(sandwich, fmt("Send_Use%d.png", d), centre(sandwich) + Vec2(0, 40));
    addSprite(sandwich, "Send_Use1.png", centre(sandwich) + Vec2(0, 50));
    food5Front = addSprite(this, "Eat_Food5_Front.png", kFoodAt[4]);
    addSprite(food5Front, "Eat_Food5_Shadow.png", centre(food5Front), -1);
    // At z -1 it lies under the room's picture. It is there for its position and box, which the
    // eating tests use, and as a node to run the praise timer on.
    mouthMark = addSprite(this, "Color_Brush_1.png", kMouth, -1);

    // The layer keeps its place at the origin, unscaled. boxInScene relies on that when it treats
    // kitchen coordinates and screen coordinates as the same.
    kitchen = Layer::create();
    kitchen->setVisible(false);
    addChild(kitchen);
    kitchenBg = addSprite(kitchen, "Food_MakingBG.jpg", {W / 2, H / 2});
    coverBackground(kitchenBg);   // the kitchen hides the puppy's room on every window shape

    // Waits below the screen at y -430. Its opacity may already pass the test in touchBegan, so it
    // is the position that keeps it from being tapped until showNext brings it up.
    nextButton = addSprite(this, "Pop_Next_Button.png", {W / 2, -430}, 10);
    HandHint = addSprite(this, "Inidication_hand.png", {-500, -500}, 10);
    HitProbe = kit::makeHitProbe(this, {-500, -500});
    HitProbe->setVisible(false);
}

void Dog_Eat::buildSandwich() {
    baseDish = addSprite(kitchen, "Send_Dish.png", {kit::offLeft(-310), 390});
    tray = addSprite(kitchen, "Sendwich_Dish.png", {kit::offRight(1050), 240});
    // A silhouette is the layer's own picture tinted black. placeLayer later takes the tint off
    // and leaves it standing, so these sprites become the finished sandwich. Layer 6 uses picture
    // 1 again: the same bread below and on top.
    for (int k = 1; k <= 6; ++k) {
        const int d = k == 6 ? 1 : k;
        Sprite* s = addSprite(kitchen, fmt("Send_Use%d.png", d), kSilhouettes[k], 0, false);
        s->setColor(Color3B::BLACK);
        s->setOpacity(190);
        silhouettes[k] = s;
    }
    for (int k = 1; k <= 6; ++k)
        layerThumbs[k] = addSprite(kitchen, fmt("Sen_Thumb_%d.png", k == 6 ? 1 : k),
                                   {kit::offRight(kLayerThumbs[k].x), kLayerThumbs[k].y});
    // The finger carries the layer's full-size picture, except for layer 5, where it carries the
    // thumbnail: placeLayer tips that over the bread and fades the filling in below it.
    for (int k = 1; k <= 6; ++k) {
        const std::string img = k == 5 ? "Sen_Thumb_5.png" : fmt("Send_Use%d.png", k == 6 ? 1 : k);
        layerDrags[k] = addSprite(kitchen, img, {-500, 500}, 0, false);
    }
}

void Dog_Eat::buildSoup() {
    const float gx = mrXMaxGap;
    stove = addSprite(kitchen, "Eat_Stove.png", {kit::offLeft(-400), 380});
    flame = addSprite(stove, "Eat_Flame1.png", {219.75f, 232.88f}, 0, false);
    stoveSwitch = addSprite(stove, "Stove_Switch.png", {333.15f, 56.22f});
    stoveSwitch->setRotation(-120);
    // Tag 1 means the flame is off and the next tap lights it; tag 2 means the next tap turns it
    // off. The turn of -120 is the off position.
    stoveSwitch->setTag(1);
    pan = addSprite(kitchen, "Stove_Pan.png", {gx + 900, 192.75f});
    // Tag 1 is a pan still to be put on the stove, tag 2 a pan that stands there and will next be
    // poured. The drag callbacks of the pan branch on it.
    pan->setTag(1);
    pourJug = addSprite(kitchen, "Souap_Water_Jag_Use.png", kPourAt, 0, false);
    waterStream = addSprite(kitchen, "Souap_WaterFlow.png", {246.15f, 673.57f});
    // The anchor is close to the top of the picture, so scaling up from 0 makes the water run
    // downwards from the spout instead of swelling from its middle.
    waterStream->setAnchorPoint({0.6f, 0.98f});
    waterStream->setScale(0);
    // Item 1 is the water, which grows from scale 0. Items 2 to 5 are the solid pieces and are
    // simply shown. Items 6 and 7, the salt and pepper, start at opacity 0 and fade in; with the
    // water they have z 2, above the pieces.
    for (int d = 1; d <= 7; ++d) {
        Sprite* s = addSprite(pan, fmt("Pan_Item%d.png", d), {340, 120}, d == 1 || d >= 6 ? 2 : 0, false);
        if (d == 1) s->setScale(0);
        if (d >= 6) s->setOpacity(0);
        panItems[d] = s;
    }
    soupSurface = addSprite(pan, "Soap_Pan1.png", {340, 120}, 2);
    soupSurface->setOpacity(0);
    stirSpoon = addSprite(pan, "SoupSpoonuse.png", {370, 200}, 2, false);
    // The near side of the pan is a separate sprite added after the pan, so it covers the lower
    // part of the contents, which are the pan's children. Whatever moves the pan on the stove has
    // to move this as well.
    panFront = addSprite(kitchen, "Stove_Panfront.png", {gx + 900, 480.48f});
    jugThumb = addSprite(kitchen, "Souap_Water_Jug_Thumb.png", {kit::offRight(900), 400});
    jugShadow = addSprite(jugThumb, "WaterJugShadow.png",
                          {jugThumb->getContentSize().width / 2, jugThumb->getContentSize().height / 2}, -1);
    soupDish = addSprite(kitchen, "Soup_Dish.png", {kit::offRight(900), 180});
    for (int k = 1; k <= 4; ++k) {
        // Rows 3 to 6 are the four pieces. The dragged picture is Pan_Item(k + 1), the same one
        // that soupDrop shows in the pan: k = 1 gives row 3 and panItems[2].
        ingThumbs[k + 2] = addSprite(kitchen, fmt("Soup_Thumb%d.png", k), {kit::offRight(900), 190});
        ingDrags[k + 2] = addSprite(kitchen, fmt("Pan_Item%d.png", k + 1), {kit::offRight(900), 190});
        // The peas lie at the back of the pan, below their picture's middle: they are held there.
        if (k == 2) ingDrags[k + 2]->setAnchorPoint({0.5f, 0.3f});
    }
    const char* shakers[2] = {"Soup_Slt_thumb.png", "Soup_Bpr_thumb.png"};
    for (int i = 0; i < 2; ++i) {
        Sprite* t = addSprite(kitchen, shakers[i], {kit::offRight(900), 250});
        addSprite(t, "Soup_Slt_shadow.png", {t->getContentSize().width / 2, 0}, -1);
        ingThumbs[kSalt + i] = t;
        ingDrags[kSalt + i] = addSprite(kitchen, shakers[i], {kit::offRight(900), 190});
    }
    ingThumbs[kSpoon] = addSprite(kitchen, "SoupSpoonThumb.png", {kit::offRight(900), 250});
    ingDrags[kSpoon] = addSprite(kitchen, "SoupSpoonThumb.png", {kit::offRight(900), 190});
}

void Dog_Eat::buildEggs() {
    const float W = winW();
    oven = addSprite(kitchen, "OvenBody.png", {kit::offLeft(-450), 500});
    // Built before the mixing bowl, while closedDoor is built last. The bowl is thus drawn in
    // front of the open door and behind the closed one, which makes it look put into the oven.
    openDoor = addSprite(kitchen, "Oven_OpenDoor.png", {272.96f, 255.11f}, 0, false);
    openDoor->setTag(0);
    // Soup pieces built between the oven and the fan, so the bowl stands in front of the oven.
    cookBowl = addSprite(kitchen, "Eat_Bowl.png", {kit::offRight(900), 230});
    const Vec2 cb(cookBowl->getContentSize().width / 2, cookBowl->getContentSize().height / 2);
    cookBowlSoup = addSprite(cookBowl, "Eat_Bowl_Soup.png", cb + Vec2(0, 10));
    cookBowlSoup->setScale(0);
    cookBowlSoup->setOpacity(190);
    addSprite(cookBowl, "Eat_BowlFront.png", cb);
    pourStream = addSprite(kitchen, "Soap_Pan_flow1.png", {428.85f, 445.01f});
    // With the anchor on the top edge and a y scale of 0, the stream grows downwards when pourSoup
    // scales it to full height.
    pourStream->setAnchorPoint({0.5f, 1});
    pourStream->setScale(1, 0);
    fan = addSprite(kitchen, "Fan.png", {kit::offRight(900), 570});
    const Vec2 fc(fan->getContentSize().width / 2, fan->getContentSize().height / 2);
    fanWing = addSprite(fan, "Fan_Wing1.png", fc + Vec2(0, 120));
    addSprite(fan, "Fan_Front.png", fc);

    mixBowl = addSprite(kitchen, "Egg_Bowl.png", {kit::offLeft(-300), 405.01f});
    // Lies under the kitchen's picture and serves as the tap area for the fan, widened to 2.5
    // times its width. It reacts once tapOven sets its opacity to kNotYetUsable.
    fanSpot = addSprite(kitchen, "Color_Brush_1.png", {396.58f, 420}, -1);
    fanSpot->setScale(2.5f, 1);
    const Vec2 mb(mixBowl->getContentSize().width / 2, mixBowl->getContentSize().height / 2);
    bowlWater = addSprite(mixBowl, "Egg_Water.png", mb);
    bowlWater->setScale(0);
    crackedEgg = addSprite(mixBowl, "Egg_0.png", {150, 270}, 0, false);
    bowlSalt = addSprite(mixBowl, "Pan_Item7.png", mb);
    bowlSalt->setOpacity(0);
    mixedEgg = addSprite(mixBowl, "Egg_Anim1.png", mb + Vec2(0, 5));
    mixedEgg->setOpacity(0);
    mixSpoon = addSprite(kitchen, "SoupSpoonuse.png", {250, 480}, 0, false);
    eggStream = addSprite(kitchen, "Souap_WaterFlow.png", {246.15f, 673.57f});
    eggStream->setAnchorPoint({0.6f, 0.98f});
    eggStream->setScale(0);
    // Added after the bowl, its contents and the mixing spoon, so the spoon dips behind the rim.
    // Every move of mixBowl has to be given to this sprite too.
    mixBowlFront = addSprite(kitchen, "Egg_BowlFront.png", {kit::offLeft(-300), 405.01f});
    addSprite(mixBowlFront, "Egg_Bowl_s.png",
              {mixBowlFront->getContentSize().width / 2, mixBowlFront->getContentSize().height / 2}, -1);
    eggPlate = addSprite(kitchen, "egg_Plt.png", {kit::offRight(920), 200});
    addSprite(eggPlate, "egg_Plt_shadow.png", {eggPlate->getContentSize().width / 2, eggPlate->getContentSize().height / 2}, -1);
    eggThumb = addSprite(kitchen, "EggThumb.png", {kit::offRight(920), 200});
    eggShadow = addSprite(eggThumb, "EggShadow.png", {eggThumb->getContentSize().width / 2, 6}, -1);
    eggDrag = addSprite(kitchen, "Egg_0.png", {-500, -500});
    // This jug, salt and spoon are separate from the soup's, which are hidden or moved out of
    // reach once they have been used.
    eggJug = addSprite(kitchen, "Souap_Water_Jug_Thumb.png", {kit::offRight(900), 250});
    addSprite(eggJug, "WaterJugShadow.png", {eggJug->getContentSize().width / 2, eggJug->getContentSize().height / 2}, -1);
    eggSalt = addSprite(kitchen, "Soup_Slt_thumb.png", {kit::offRight(900), 250});
    eggSpoon = addSprite(kitchen, "SoupSpoonThumb.png", {kit::offRight(900), 250});
    ovenButton = addSprite(oven, "Oven_ButtonGreen.png", {522.94f, 85.81f});
    // Tag 0 starts the baking, tag 1 takes the eggs out, and tag 2 leaves the button with nothing
    // more to do.
    ovenButton->setTag(0);
    heatMeter = ProgressTimer::create(Sprite::create("Oven_HeatMeter.png"));
    heatMeter->setType(ProgressTimer::Type::Bar);
    // A midpoint at the bottom and a change rate in y alone make the bar fill upwards.
    heatMeter->setMidpoint({0.5f, 0});
    heatMeter->setBarChangeRate({0, 1});
    heatMeter->setPercentage(0);
    heatMeter->setPosition(523, 208);
    oven->addChild(heatMeter);
    closedDoor = addSprite(kitchen, "Oven_CloseDoor.png", {kit::offLeft(-300), 488.13f});
    closedDoor->setTag(0);
    (void)W;
}

// ---- the tables --------------------------------------------------------------------------------

void Dog_Eat::buildTables() {
    // The tables share one probe. It marks the working point of whatever is held, and workOver
    // reads it, which works because one table is in use at a time.
    for (kit::Tools* t : {&feed, &layers, &soup, &eggs}) {
        t->scene = this;
        t->probe = HitProbe;
    }
    // Feeding: the five foods, the sandwich carried to the mouth, the two bowls tapped.
    feed.standing = false;
    // Rows are numbered from 1, so there is one more than the last item and row 0 stays empty.
    // Foods and copies count from 0, hence the k - 1 below.
    feed.rows.resize(kEggItem + 1);
    for (int k = 1; k <= kFoods; ++k) {
        kit::ToolRow& r = feed.row(k);
        r.thumb = foods[k - 1];
        r.use = foodCopies[k - 1];
        r.releasePark = {-400, -400};
        r.onPick = [this] {
            stopHand();
            figure.openMouth(true);
        };
        r.keepGrab = true;
        r.rub = [this, k] { eatFood(k); };
        r.onRelease = [this] { figure.closeMouth(); };
    }
    kit::ToolRow& s = feed.row(kSandwichItem);
    s.thumb = sandwich;
    s.carried = s.backHome = s.keepGrab = true;
    // While the sandwich slides in or is being eaten an action runs on it, and a finger must not
    // pull it out of that move.
    s.pickable = [this] { return sandwich->getNumberOfRunningActions() == 0; };
    s.onPick = feed.row(1).onPick;
    s.rub = [this] { eatSandwich(); };
    s.onRelease = [this] { figure.closeMouth(); };
    // A bowl is fed with one tap; a second tap while it is on its way is nothing.
    kit::ToolRow& soupRow = feed.row(kSoupItem);
    soupRow.thumb = soupBowlFront;
    soupRow.carried = true;
    soupRow.pickable = [this] { return soupBowlFront->getNumberOfRunningActions() == 0; };
    soupRow.onPick = [this] { feedSoup(); };
    kit::ToolRow& eggRow = feed.row(kEggItem);
    eggRow.thumb = eggBowlFront;
    eggRow.carried = true;
    eggRow.pickable = [this] { return eggBowlFront->getNumberOfRunningActions() == 0; };
    eggRow.onPick = [this] { feedEggs(); };

    // The sandwich: six layers, each dragged onto its own silhouette.
    layers.standing = false;
    layers.rows.resize(7);
    for (int k = 1; k <= 6; ++k) {
        kit::ToolRow& r = layers.row(k);
        r.thumb = layerThumbs[k];
        r.use = layerDrags[k];
        r.releasePark = {-900, -900};
        r.keepGrab = true;
        // The silhouette appears when its layer is picked up and pulses between 190 and 255, so
        // the child sees one goal at a time. The dragged picture goes to z 8 to pass over the
        // layers already placed.
        r.onPick = [this, k] {
            stopHand();
            Sprite* sil = silhouettes[k];
            sil->setVisible(true);
            sil->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 255), FadeTo::create(0.4f, 190))));
            layerDrags[k]->setLocalZOrder(8);
            layerDrags[k]->setVisible(true);
        };
        r.rub = [this, k] {
            // Near its own silhouette, or anywhere over it.
            if (layerDrags[k]->getPosition().distance(silhouettes[k]->getPosition()) <= 50 || workOver(silhouettes[k]))
                placeLayer(k);
        };
        // Runs when the layer is let go without having been placed. The pulse can stop at any
        // value between 190 and 255, so the opacity is put back for the next try. On a placed
        // layer this would hide the sandwich piece itself, which is why placeLayer clears CurTool.
        r.onRelease = [this, k] {
            silhouettes[k]->stopAllActions();
            silhouettes[k]->setVisible(false);
            silhouettes[k]->setOpacity(190);
        };
    }

    // The soup: only a piece that stands still, shown and ready is taken (a pan hidden after
    // its pour, or one on the stove with the flame on, is not).
    soup.standing = true;
    soup.rows.resize(kSpoon + 1);
    kit::ToolRow& p = soup.row(kPan);
    p.thumb = pan;
    p.carried = p.keepGrab = true;
    p.probe = kPanLip;
    // On the first trip, with tag 1, the ring is not moved and must still stand at kRingStart. On
    // the second the pan and its front go to z 10 to pass over the bowl, and the ring goes to the
    // bowl.
    p.onPick = [this] {
        if (pan->getTag() == 2) {
            pan->setLocalZOrder(10);
            panFront->setLocalZOrder(10);
            RingHint->setPosition(cookBowl->getPosition());   // on the bowl it is poured into
        }
        stopHand();
        kit::showRing(RingHint);
    };
    p.rub = [this] {
        // The front is not a child of the pan, so it has to be brought along on every drag;
        // otherwise the rim would stay behind on the stove.
        if (pan->getTag() == 2) panFront->setPosition(pan->getPosition());
        if (pan->getTag() == 1) {
            if (pan->getBoundingBox().intersectsRect(ringBox(30))) panOnStove();
            return;
        }
        // Its lip over the bowl, or the pan where it pours from.
        if (workOver(cookBowl) || pan->getBoundingBox().intersectsRect(Rect(kPourAt.x, kPourAt.y, 30, 30))) pourSoup();
    };
    // Sends the pan back to where it was picked up. Before it has stood on the stove the front is
    // kept off screen, since the pan is shown alone then; afterwards the front goes home with it.
    p.onRelease = [this] {
        kit::hideRing(RingHint);
        pan->setPosition(soup.st.home);
        panFront->setPosition(pan->getTag() == 1 ? Vec2(-400, -500) : soup.st.home);
    };
    kit::ToolRow& j = soup.row(kJug);
    j.thumb = jugThumb;
    j.carried = j.keepGrab = true;
    j.probe = kSpout;
    j.onPick = [this] {
        stopHand();
        // The ring stays at the pouring place after this, so SetFood(3) has to bring it back
        // before the first solid piece is dragged.
        RingHint->setPosition(pourJug->getPosition());
        kit::showRing(RingHint);
        jugShadow->setVisible(false);
    };
    j.rub = [this] {
        // Where it pours from, or with its spout over the pan.
        if (jugThumb->getBoundingBox().intersectsRect(ringBox(30)) || workOver(pan)) pourWater();
    };
    j.onRelease = [this] {
        kit::hideRing(RingHint);
        jugShadow->setVisible(true);
        jugThumb->setPosition(soup.st.home);
    };
    for (int n = 3; n <= kSpoon; ++n) {
        kit::ToolRow& r = soup.row(n);
        r.thumb = ingThumbs[n];
        r.use = ingDrags[n];
        r.releasePark = {-600, -700};
        r.keepGrab = true;
        r.probe = n == kSalt || n == kPepper ? kHoles : n == kSpoon ? kSpoonBowl : Vec2(0, 0);
        // The ring is shown where it already stands. All these rows share the place that
        // SetFood(3) gives it, and only the pan and jug callbacks set another.
        r.onPick = [this] {
            stopHand();
            kit::showRing(RingHint);
        };
        r.rub = [this, n] {
            // The ring box met by what the finger carries (the pieces' 200 x 60 middle: the pan
            // contents' pictures are wider, drawn to lie in the pan), or the pieces over the pan.
            const Vec2 c = ingDrags[n]->getPosition();
            const Rect carried = n >= 3 && n <= 6 ? Rect(c.x - 100, c.y - 30, 200, 60) : ingDrags[n]->getBoundingBox();
            if (carried.intersectsRect(ringBox(40)) || workOver(pan)) soupDrop(n);
        };
        r.onRelease = [this] { kit::hideRing(RingHint); };
    }

    // The baked eggs.
    eggs.standing = true;
    eggs.rows.resize(kEggSpoon + 1);
    kit::ToolRow& e = eggs.row(kEgg);
    e.thumb = eggThumb;
    e.use = eggDrag;
    e.releasePark = {-500, -500};
    e.keepGrab = true;
    e.onPick = [this] {
        stopHand();
        // Each egg piece places the ring itself when picked, unlike the soup's pieces. That is why
        // SetHand aims at the constants and not at the ring's current position.
        RingHint->setPosition(kEggRing);
        kit::showRing(RingHint);
        eggShadow->setVisible(false);
    };
    e.rub = [this] {
        if (eggDrag->getBoundingBox().intersectsRect(ringBox(30)) || workOver(mixBowl)) eggDrop(kEgg);
    };
    e.onRelease = [this] {
        kit::hideRing(RingHint);
        eggShadow->setVisible(true);
    };
    // Indexed by row number, so the two empty entries stand for row 0 and the egg, which is
    // dragged as a separate sprite and set up above. The other three are moved themselves.
    Sprite* const carried[5] = {nullptr, nullptr, eggJug, eggSalt, eggSpoon};
    for (int n = kEggJug; n <= kEggSpoon; ++n) {
        kit::ToolRow& r = eggs.row(n);
        r.thumb = carried[n];
        r.carried = r.backHome = r.keepGrab = true;
        r.probe = n == kEggJug ? kSpout : n == kEggSalt ? kHoles : kSpoonBowl;
        r.onPick = [this, n] {
            stopHand();
            RingHint->setPosition(n == kEggSpoon ? kSpoonRing : kMixRing);
            kit::showRing(RingHint);
        };
        // The piece is captured by value because the array is local to this function and gone by
        // the time the callback runs.
        r.rub = [this, n, piece = carried[n]] {
            if (piece->getBoundingBox().intersectsRect(ringBox(30)) || workOver(mixBowl)) eggDrop(n);
        };
        r.onRelease = [this] { kit::hideRing(RingHint); };
    }
}

const kit::Tools& Dog_Eat::table() const {
    switch (Make_Mode) {
        case kSandwich: return layers;
        case kSoup: return soup;
        case kEggs: return eggs;
        default: return feed;
    }
}
// Reuses the choice made in the const version. Removing const is legal here because the tables are
// members of an object that is not const in this overload.
kit::Tools& Dog_Eat::table() { return const_cast<kit::Tools&>(static_cast<const Dog_Eat*>(this)->table()); }

// The ring's position is the lower left corner of this box, not its centre. With the ring at (230,
// 480.48) and a side of 30 the centre is (245, 495.48), which is why the hints in SetHand add 15,
// or 20 for a side of 40.
Rect Dog_Eat::ringBox(float side) const {
    const Vec2 r = RingHint->getPosition();
    return Rect(r.x, r.y, side, side);
}

// Children of the screen and of the kitchen already use screen coordinates. For deeper nodes, such
// as the lips, two opposite corners are converted and sorted again, so a mirrored parent still
// gives a positive size. Two corners are enough as long as no parent is rotated.
Rect Dog_Eat::boxInScene(const Node* n) const {
    const Rect b = n->getBoundingBox();
    const Node* parent = n->getParent();
    if (parent == this || parent == kitchen) return b;
    const Vec2 lo = convertToNodeSpace(parent->convertToWorldSpace({b.getMinX(), b.getMinY()}));
    const Vec2 hi = convertToNodeSpace(parent->convertToWorldSpace({b.getMaxX(), b.getMaxY()}));
    return Rect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y));
}

// Tests the point of the probe, not the box of the held picture, so a jug counts by its spout and
// a spoon by its bowl. A hidden target never matches.
bool Dog_Eat::workOver(const Node* target) const {
    return target->isVisible() && boxInScene(target).containsPoint(HitProbe->getPosition());
}

Vec2 Dog_Eat::inScene(const Node* n) const {
    return convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
}

// A change of mode lets go of whatever the finger held, so nothing carries over into the next.
void Dog_Eat::setMode(int m) {
    // Releasing comes before CurTool is cleared, because release runs the row's own clean-up:
    // closing the mouth, hiding the ring or putting a piece back.
    for (kit::Tools* t : {&feed, &layers, &soup, &eggs}) {
        if (t->holding()) t->release();
        t->st.CurTool = 0;
    }
    Make_Mode = m;
}

// ---- hints -----------------------------------------------------------------------------------

void Dog_Eat::stopHand(bool stepDone) {
    // Without stepDone the hand goes away but the request stays valid, so nextMove can show it
    // again if the piece is dropped short. Pass true once the step is finished, or the idle hint
    // would point at something already done.
    kit::hand::stop(HandHint);
    if (stepDone) ask.valid = false;
}

// The hints bring the fingertip onto the place the drop or the tap tests, so that a child who
// follows the hand succeeds.
void Dog_Eat::dragHint(const Vec2& from, const Vec2& to) {
    // The request is kept in plain screen points, not fingertip positions, so that nextMove can
    // replay it later.
    ask = {true, false, from, to};
    kit::hand::dragDemo(HandHint, kit::hand::tipAt(HandHint, from), kit::hand::tipAt(HandHint, to), 0.2f, 1.0f, 0.2f);
}

void Dog_Eat::tapHint(const Vec2& at, float wait) {
    ask = {true, true, at, at};
    kit::hand::stop(HandHint);
    HandHint->setScale(1, 1);
    HandHint->setPosition(kit::hand::tipAt(HandHint, at));
    runForeverAfter(HandHint, {DelayTime::create(wait), Show::create()}, [] {
        return Sequence::create(ScaleTo::create(0.2f, 1, 0.8f), ScaleTo::create(0.2f, 1, 1));
    });
}

void Dog_Eat::feedHint(const Vec2& from, float wait) {
    ask = {true, false, from, kMouth};
    kit::hand::dragDemo(HandHint, kit::hand::tipAt(HandHint, from), kit::hand::tipAt(HandHint, kMouth), 0.1f, 0.7f,
                        0.1f, wait);
}

bool Dog_Eat::nextMove() {
    // No hint is given while something is held or the closing popup is up.
    if (CurTool() != 0 || completeScreen->isShown()) return false;
    // The five foods may be eaten in any order, so the stored request could point at an empty
    // plate; the next food is looked up afresh instead. From the fifth food on, the stored request
    // is right again.
    if (Make_Mode == kFeeding && Thumb_Cnt < 6) {   // the first food still on its plate
        for (Sprite* f : foods)
            if (f->isVisible()) {
                kit::hand::showOnce(HandHint, f->getPosition(), kMouth, false);
                return true;
            }
        return false;
    }
    if (!ask.valid) return false;
    if (ask.tap) kit::hand::tapOnce(HandHint, ask.to);
    else kit::hand::showOnce(HandHint, ask.from, ask.to, false);
    return true;
}

void Dog_Eat::SetHand(int n) {
    const Vec2 ring = RingHint->getPosition();
    if (FoodNo == 1) {
        const int k = std::clamp(n, 1, 6);
        // From where the thumbnail comes to stand: it may still be on its way in.
        dragHint({kLayerThumbs[k].x - 500, kLayerThumbs[k].y}, silhouettes[k]->getPosition());
        return;
    }
    if (FoodNo == 2) {
        const Vec2 ring40 = ring + Vec2(20, 20), ring30 = ring + Vec2(15, 15);
        // A drag hint ends in the middle of the box that the drop is tested against: 15 beyond the
        // ring's corner for the 30 box, 20 for the 40 box used by the solid pieces, shakers and
        // spoon.
        if (n == 1) dragHint(pan->getPosition(), ring30);
        else if (n == 2) dragHint(jugThumb->getPosition(), pourJug->getPosition() + Vec2(15, 15));
        else if (n >= 3 && n <= 9) dragHint(ingThumbs[n]->getPosition(), ring40);
        else if (n == 10) {
            // The stirring sound was started when the spoon was dropped and ends here, when the
            // stove may be switched off.
            kit::stopLoop(LoopSound);
            tapHint(inScene(stoveSwitch));
        } else if (n == 11) dragHint(pan->getPosition(), cookBowl->getPosition() - kPanLip);
        else if (n == 12) tapHint(soupBowlFront->getPosition());
        return;
    }
    if (FoodNo == 3) {
        const Vec2 ring30 = ring + Vec2(15, 15);
        if (n == 1) dragHint(eggThumb->getPosition(), kEggRing + Vec2(15, 15));
        else if (n == 2) dragHint(eggJug->getPosition(), kMixRing + Vec2(15, 15));
        else if (n == 3) dragHint(eggSalt->getPosition(), kMixRing + Vec2(15, 15));
        else if (n == 4) dragHint(eggSpoon->getPosition(), kSpoonRing + Vec2(15, 15));
        else if (n == 5) {
            kit::stopLoop(LoopSound);
            tapHint(closedDoor->getPosition());
        } else if (n == 6) tapHint(eggBowlFront->getPosition());
        (void)ring30;
    }
}

void Dog_Eat::ToolComplete(const Vec2& p) { kit::ToolComplete(this, p); }

void Dog_Eat::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::BACK) activityBackKey();
}

// ---- the dish sequence ---------------------------------------------------------------------------

void Dog_Eat::SetFood(int n) {
    eng::log("FoodNo %d Thumb...%d", FoodNo, n);
    // Step n slides in the piece for row n and calls SetHand when it has arrived, since the hints
    // read its position then. A step after the last piece closes the kitchen and hands the dish
    // over to the feeding table.
    if (FoodNo == 1) {
        if (n == 1) {
            Thumb_Cnt = 1;
            tray->runAction(kit::moveToX(tray, 550, 0.2f));
            playEffect("Plate_enter.mp3");
            layerThumbs[1]->runAction(Sequence::create(kit::moveToX(layerThumbs[1], kLayerThumbs[1].x - 500, 0.2f),
                                                       CallFunc::create([this] { SetHand(1); })));
            baseDish->runAction(kit::moveToX(baseDish, 190, 0.2f));
        } else if (n >= 2 && n <= 6) {
            layerThumbs[n]->runAction(kit::moveToX(layerThumbs[n], kLayerThumbs[n].x - 500, 0.2f));
            playEffect("Plate_enter.mp3");
            tray->runAction(Sequence::create(kit::moveToX(tray, 550, 0.2f), CallFunc::create([this, n] { SetHand(n); })));
        } else if (n == 7) {
            // Layer 6 leads here, since placeLayer counts up to 7. The board and the finished
            // layers are hidden because the same kitchen is used for the soup next, and the
            // ready-made sandwich slides in instead.
            playEffect("Plate_enter.mp3");
            kitchen->setVisible(false);
            setMode(kFeeding);
            baseDish->setVisible(false);
            for (int k = 1; k <= 6; ++k) silhouettes[k]->setVisible(false);
            sandwichDish->setPosition(kit::offLeft(-400), 130);
            sandwichDish->setVisible(true);
            sandwichDish->runAction(MoveTo::create(0.3f, {180, 130}));
            sandwich->runAction(MoveTo::create(0.3f, {180, 150}));
            // The hand waits 0.45 s, a little longer than the 0.3 s the sandwich needs to arrive.
            feedHint({180, 150}, 0.45f);
        }
        return;
    }
    if (FoodNo == 2) {
        if (n == 1) {
            stove->runAction(kit::moveToX(stove, 220, 0.2f));
            pan->runAction(Sequence::create(kit::moveToX(pan, 380, 0.2f), CallFunc::create([this] { SetHand(1); })));
        } else if (n == 2) {
            playEffect("Plate_enter.mp3");
            jugThumb->runAction(Sequence::create(kit::moveToX(jugThumb, 550, 0.2f), CallFunc::create([this] { SetHand(2); })));
        } else if (n >= 3 && n <= 6) {
            Sprite* th = ingThumbs[n];
            if (n == 3) RingHint->setPosition(kRingStart);
            // One dish brings all four pieces, one after the other. The thumbnail is first lined
            // up with the parked dish so that both travel the same way in the same time.
            th->setPositionX(soupDish->getPositionX());
            playEffect("Plate_enter.mp3");
            soupDish->runAction(kit::moveToX(soupDish, 500, 0.2f));
            th->runAction(Sequence::create(kit::moveToX(th, 500, 0.2f), CallFunc::create([this, n] { SetHand(n); })));
        } else if (n >= 7 && n <= 9) {
            Sprite* th = ingThumbs[n];
            playEffect("Plate_enter.mp3");
            th->runAction(Sequence::create(kit::moveToX(th, 530, 0.2f), CallFunc::create([this, n] { SetHand(n); })));
        } else if (n == 10) {
            kitchen->setVisible(false);
            setMode(kFeeding);
            stove->setVisible(false);
            // The back and front of the bowl start from the same x and run equal moves, so they
            // slide in as one.
            soupBowl->setPosition(soupBowlFront->getPositionX(), soupBowl->getPositionY());
            soupBowl->setVisible(true);
            soupBowl->runAction(Sequence::create(MoveTo::create(0.3f, {180, 150}), CallFunc::create([this] { SetHand(12); })));
            soupBowlFront->runAction(MoveTo::create(0.3f, {180, 150}));
        }
        return;
    }
    if (FoodNo == 3) {
        if (n == 1) {
            mixBowl->runAction(kit::moveToX(mixBowl, 220, 0.15f));
            mixBowlFront->runAction(MoveTo::create(0.15f, {220, mixBowl->getPositionY()}));
            eggPlate->runAction(kit::moveToX(eggPlate, 470, 0.15f));
            eggThumb->runAction(Sequence::create(kit::moveToX(eggThumb, 470, 0.15f), CallFunc::create([this] { SetHand(1); })));
        } else if (n >= 2 && n <= 4) {
            Sprite* piece = n == 2 ? eggJug : n == 3 ? eggSalt : eggSpoon;
            piece->runAction(Sequence::create(kit::moveToX(piece, 420, 0.2f), CallFunc::create([this, n] { SetHand(n); })));
            // The plate the egg lay on leaves when the jug comes, as both stop in the same part of
            // the kitchen.
            if (n == 2) eggPlate->runAction(kit::moveToX(eggPlate, mrXMaxGap + 900, 0.2f));
        } else if (n == 5) {
            kit::stopLoop(LoopSound);
            // This step is called from an action on the fan blade itself. The old actions have to
            // be stopped before the one second delay is started, or the stop would cancel that as
            // well and step 6 would never come.
            fanWing->stopAllActions();
            ToolComplete(mixBowl->getPosition());
            fanWing->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { SetFood(6); })));
        } else if (n == 6) {
            kit::stopLoop(LoopSound);
            kitchen->setVisible(false);
            setMode(kFeeding);
            eggBowl->setPosition(eggBowlFront->getPositionX(), eggBowl->getPositionY());
            eggBowl->setVisible(true);
            eggBowl->runAction(MoveTo::create(0.3f, {230, 150}));
            eggBowlFront->runAction(Sequence::create(MoveTo::create(0.3f, {230, 150}), CallFunc::create([this] { SetHand(6); })));
        }
    }
}

void Dog_Eat::EatDone() {
    for (Sprite* s : plates) s->runAction(ScaleTo::create(0.2f, 0));
    food5Back->runAction(ScaleTo::create(0.2f, 0));
    food5Front->runAction(ScaleTo::create(0.2f, 0));
    playEffect("Plate_enter.mp3");
    sandwichDish->runAction(MoveTo::create(0.3f, {200, sandwichDish->getPositionY()}));
    // Waits 0.4 s so that the hand appears after the sandwich dish has finished its 0.3 s slide.
    tapHint({200, 130}, 0.4f);
}

void Dog_Eat::NextFood() {
    nextButton->setPositionX(kit::offLeft(-300));
    // Dish 1 is the sandwich, which is opened by tapping its dish, so this button leads to 2 and
    // then 3. The same number is used as FoodNo and as the mode, so the mode values of soup and
    // eggs must stay equal to those dish numbers.
    if (Dish_No == 1) Dish_No = 2;
    else if (Dish_No == 2) Dish_No = 3;
    else return;
    FoodNo = Dish_No;
    setMode(Dish_No);
    kitchen->setVisible(true);
    SetFood(1);
}

// ---- touches ---------------------------------------------------------------------------------

void Dog_Eat::touchBegan(const Vec2& p) {
    if (Make_Mode == kFeeding) {
        feed.pick(p);
        // The dish is a button just once. Its opacity is lowered on the tap, so when SetFood(7)
        // shows it again under the finished sandwich, touching it does not reopen the kitchen.
        if (sandwichDish->isVisible() && sandwichDish->getOpacity() == 255 &&
            sandwichDish->getBoundingBox().containsPoint(p)) {
            playEffect("btn_tap.mp3");
            stopHand(true);
            sandwichDish->setOpacity(kit::kNotYetUsable);
            sandwichDish->setVisible(false);
            FoodNo = 1;
            setMode(kSandwich);
            kitchen->setVisible(true);
            SetFood(1);
        }
        if (nextButton->getOpacity() == 255 && nextButton->getBoundingBox().containsPoint(p)) {
            stopHand(true);
            playEffect("btn_tap.mp3");
            nextButton->stopAllActions();
            // Lowering the opacity blocks a second tap during the 0.3 s press animation, which
            // would otherwise call NextFood twice and skip a dish.
            nextButton->setOpacity(kit::kNotYetUsable);
            nextButton->runAction(Sequence::create(ScaleTo::create(0.15f, 0.8f), ScaleTo::create(0.15f, 1),
                                                   CallFunc::create([this] { NextFood(); })));
        }
        return;
    }
    // The kitchen tables work in kitchen coordinates and the feeding table in the screen's;
    // touchMoved makes the same conversion and has to agree with this.
    const Vec2 q = kitchen->convertToNodeSpace(convertToWorldSpace(p));
    // A piece that can be picked comes before the switch and the oven, so a touch that takes hold
    // of something does not also press what lies behind it.
    if (table().pick(q)) return;
    if (Make_Mode == kSoup) tapSwitch(q);
    else if (Make_Mode == kEggs) tapOven(q);
}

void Dog_Eat::touchMoved(const Vec2& p) {
    // The eyes follow the finger even when nothing is held, so this comes before the test for a
    // held piece.
    Eyerotation(figure.toFigure(p, this));
    kit::Tools& t = table();
    if (!t.holding()) return;
    t.drag(Make_Mode == kFeeding ? p : kitchen->convertToNodeSpace(convertToWorldSpace(p)));
}

void Dog_Eat::touchEnded(const Vec2& p) {
    Stopeyerotion();
    eng::log("Vec2(%0.2f,%0.2f)", p.x, p.y);
    table().release();
}

// ---- feeding ---------------------------------------------------------------------------------

void Dog_Eat::chew(int loops) {
    const int d = Selected_Charater;
    // One loop is four pictures of 0.1 s after a 0.5 s wait, so two loops end at 1.3 s. The praise
    // below uses the same sum and has to change together with the picture list.
    figure.lips->runAction(Sequence::create(
        DelayTime::create(0.5f),
        frames({fmt("Dog%d_Lips3.png", d), fmt("Dog%d_Lips1.png", d), fmt("Dog%d_Lips3.png", d), fmt("Dog%d_Lips1.png", d)},
               0.1f, loops)));
    // The praise is timed apart from the lips: opening the mouth for the next food stops the
    // lips' actions, and must not take the praise for this one with it.
    mouthMark->runAction(Sequence::create(DelayTime::create(0.5f + 0.4f * loops),
                                          CallFunc::create([this] { ToolComplete(kMouth); })));
}

void Dog_Eat::flickTongue() {
    if (!figure.tongue) return;
    // Ten flicks of 0.2 s after a 0.3 s wait end at 2.3 s, with the tongue hidden again.
    figure.tongue->runAction(Sequence::create(
        DelayTime::create(0.3f),
        Repeat::create(Sequence::create(Show::create(), DelayTime::create(0.1f), Hide::create(), DelayTime::create(0.1f)), 10)));
}

void Dog_Eat::showNext(float wait) {
    nextButton->runAction(Sequence::create(DelayTime::create(wait), MoveTo::create(0.2f, {winW() / 2, 130}),
                                           CallFunc::create([this] {
                                               // The request for the idle hint and the opacity of
                                               // 255 are set after the button has arrived, so it is
                                               // neither pointed at nor reacts while it is still
                                               // sliding in.
                                               ask = {true, true, nextButton->getPosition(), nextButton->getPosition()};
                                               nextButton->setOpacity(255);
                                               nextButton->runAction(RepeatForever::create(Sequence::create(
                                                   ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1))));
                                           })));
}

void Dog_Eat::eatFood(int k) {
    Sprite* c = foodCopies[k - 1];
    const Vec2 at = c->getPosition();
    // The food counts as eaten if one of three tests holds: its centre within 40 of the mark, its
    // centre inside the mark's box, or the probe over the lips. Until then the call changes
    // nothing, so it can be repeated during the drag.
    if (at.distance(mouthMark->getPosition()) > 40 && !mouthMark->getBoundingBox().containsPoint(at) && !workOver(figure.lips))
        return;
    playEffect("dog_eat2.mp3");
    ++Thumb_Cnt;
    c->setPosition(mouthMark->getPosition());
    c->runAction(ScaleTo::create(0.5f, 0));
    chew(2);
    feed.row(k).done = true;
    // The table must count the hand as empty from here on. Otherwise lifting the finger would run
    // the release callback, which closes the mouth and would cut into the chewing.
    feed.st.CurTool = 0;
    if (Thumb_Cnt == 6)
        background->runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([this] { EatDone(); })));
}

void Dog_Eat::eatSandwich() {
    // More generous than for a single food: 45 instead of 40, and touching boxes are enough,
    // because the sandwich is much wider than what the finger covers.
    if (sandwich->getPosition().distance(mouthMark->getPosition()) > 45 &&
        !sandwich->getBoundingBox().intersectsRect(mouthMark->getBoundingBox()) && !workOver(figure.lips))
        return;
    ++Thumb_Cnt;
    sandwich->setPosition(mouthMark->getPosition() - Vec2(0, 30));
    sandwich->runAction(ScaleTo::create(0.5f, 0));
    playEffect("dog_eat2.mp3");
    chew(3);
    sandwichDish->runAction(MoveTo::create(0.2f, {kit::offLeft(-352), sandwichDish->getPositionY()}));
    // 1.5 s of waiting and 0.2 s of sliding bring the button in at 1.7 s, the moment when three
    // loops of chewing end.
    showNext(1.5f);
    feed.row(kSandwichItem).done = true;
    feed.st.CurTool = 0;
    ask.valid = false;
}

void Dog_Eat::feedSoup() {
    feed.row(kSoupItem).done = true;
    stopHand(true);
    playEffect("open_mouth.mp3");
    figure.closeMouth();
    feed.st.CurTool = 0;
    // The height is read while the actions are being built, before the bowl rises. It therefore
    // goes from (180, 150) up to (210, 490) and leaves at its old height of 150.
    for (Sprite* s : {soupBowl, soupBowlFront})
        s->runAction(Sequence::create(MoveBy::create(0.3f, {30, 340}), DelayTime::create(2),
                                      MoveTo::create(0.2f, {kit::offLeft(-300), s->getPositionY()})));
    soupBowl->runAction(Sequence::create(DelayTime::create(0.1f), SoundAction::create("Water_Drink.mp3", 2.2)));
    soupInFront->runAction(Sequence::create(DelayTime::create(0.4f), FadeTo::create(1.8f, 0)));
    flickTongue();
    // The bowls are gone after 0.3 + 2 + 0.2 = 2.5 s, and the button starts to move at that
    // moment.
    showNext(2.5f);
}

void Dog_Eat::feedEggs() {
    feed.row(kEggItem).done = true;
    stopHand(true);
    playEffect("open_mouth.mp3");
    playEffect("dog_eat2.mp3");
    figure.closeMouth();
    feed.st.CurTool = 0;
    // Read before the move starts, so the empty bowl drops straight down at the x where it stood
    // and not at the mouth's. The back and front share this x and stay together.
    const float x = eggBowl->getPositionX();
    eggBowl->runAction(Sequence::create(MoveBy::create(0.3f, {30, 340}), DelayTime::create(1.8f),
                                        MoveTo::create(0.3f, {x, -400})));
    eggBowlFront->runAction(Sequence::create(MoveBy::create(0.3f, {30, 340}), DelayTime::create(1.8f),
                                             MoveTo::create(0.3f, {x, -400}),
                                             CallFunc::create([this] { ToolComplete(kMouth); }), DelayTime::create(2)));
    eggInFront->runAction(Sequence::create(DelayTime::create(0.4f),
                                           Spawn::create(ScaleTo::create(1, 0), MoveBy::create(1, {0, 60}))));
    flickTongue();
    completeScreen->handOff(background, 5);
}

// ---- the sandwich ----------------------------------------------------------------------------

void Dog_Eat::placeLayer(int k) {
    playEffect("Putitem.mp3");
    ++Thumb_Cnt;
    // Kept in a local, so the callback uses the number that was right at the drop. Layer 1 turns
    // the count from 1 to 2 and calls SetFood(2); layer 6 gives 7, which ends the sandwich.
    const int next = Thumb_Cnt;
    Sprite* sil = silhouettes[k];
    sil->stopAllActions();
    // Taking the black tint off turns the silhouette into the placed layer; no new sprite is made.
    sil->setColor(Color3B::WHITE);
    auto nextLayer = CallFunc::create([this, next] { SetFood(next); });
    if (k != 5) {
        playEffect("Plate_enter.mp3");
        layerDrags[k]->setPosition(-700, -700);
        sil->setOpacity(255);
        sil->runAction(JumpBy::create(0.2f, {0, 0}, 20, 1));
        eng::log("Thumb_Cnt...%d", Thumb_Cnt);
        tray->runAction(Sequence::create(kit::moveToX(tray, kit::offRight(1050), 0.15f), nextLayer));
    } else {
        // The tipping takes 0.1 + 0.75 + 0.1 = 0.95 s and the filling fades in during the middle
        // part, along with the sideways move. The tray waits the same 0.95 s, so the next layer
        // does not come while this one is still being poured.
        Sprite* bottle = layerDrags[5];
        bottle->setPosition(sil->getPosition() + Vec2(130, 80));
        bottle->runAction(Sequence::create(RotateBy::create(0.1f, -100), MoveBy::create(0.75f, {60, -90}),
                                           RotateTo::create(0.1f, 0), Place::create({-699, -900})));
        sil->setOpacity(0);
        sil->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.75f, 255)));
        tray->runAction(Sequence::create(DelayTime::create(0.95f), kit::moveToX(tray, kit::offRight(1050), 0.15f), nextLayer));
    }
    layers.row(k).done = true;
    // Clearing CurTool keeps the release callback away from this layer; it would hide the
    // silhouette that has just become part of the sandwich.
    layers.st.CurTool = 0;
    ask.valid = false;
}

// ---- the soup --------------------------------------------------------------------------------

void Dog_Eat::panOnStove() {
    playEffect("Putitem.mp3");
    pan->setTag(2);
    kit::hideRing(RingHint);
    pan->setPosition(kPanOnStove);
    panFront->setPosition(kPanOnStove);
    // The same opacity value has opposite effects here: it locks the pan against being picked up
    // and makes the switch ready for a tap. The pan's row is not marked done, because the pan is
    // taken a second time for pouring.
    pan->setOpacity(kit::kNotYetUsable);
    stoveSwitch->setOpacity(kit::kNotYetUsable);
    panFront->setVisible(true);
    tapHint(inScene(stoveSwitch));
    soup.st.CurTool = 0;
}

bool Dog_Eat::tapSwitch(const Vec2& p) {
    // The switch is a child of the stove, so the kitchen point is converted before it is compared
    // with the switch's box.
    const Vec2 inStove = stove->convertToNodeSpace(kitchen->convertToWorldSpace(p));
    if (!stoveSwitch->getBoundingBox().containsPoint(inStove) || stoveSwitch->getNumberOfRunningActions() > 0 ||
        stoveSwitch->getOpacity() != kit::kNotYetUsable)
        return false;
    stopHand(true);
    playEffect("btn_tap.mp3");
    // Back at 255 the switch ignores further taps until the spoon step in soupDrop makes it ready
    // again, so the flame cannot be turned off while things are still being added.
    stoveSwitch->setOpacity(255);
    if (stoveSwitch->getTag() == 1) {
        kit::ensureLoop(stoveLoop, "Stove.mp3");
        stoveSwitch->setTag(2);
        stoveSwitch->runAction(RotateTo::create(0.2f, 0));
        flame->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(),
                                          RepeatForever::create(frames({"Eat_Flame1.png", "Eat_Flame2.png"}, 0.15f))));
        background->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { SetFood(2); })));
    } else {
        kit::stopLoop(stoveLoop);
        stoveSwitch->runAction(RotateTo::create(0.2f, -120));
        flame->stopAllActions();
        flame->setVisible(false);
        cookBowl->runAction(Sequence::create(kit::moveToX(cookBowl, 460, 0.2f), CallFunc::create([this] { SetHand(11); })));
        // The pan can be picked again only after the flame is out, and at 0.2 s, just as the bowl
        // for the soup arrives.
        pan->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { pan->setOpacity(255); })));
    }
    return true;
}

void Dog_Eat::pourWater() {
    // The dragged jug is hidden on the very spot where the tilted one is shown. When they change
    // back after 1.22 s, it reappears there and slides away, so the swap does not look like a
    // jump.
    jugThumb->setPosition(pourJug->getPosition());
    jugThumb->setVisible(false);
    kit::hideRing(RingHint);
    pourJug->setVisible(true);
    waterStream->runAction(Sequence::create(ScaleTo::create(0.2f, 1), DelayTime::create(1.02f), Hide::create()));
    waterStream->runAction(Sequence::create(DelayTime::create(0.2f), SoundAction::create("add_water.mp3", 1.04)));
    // The water rises from 0.2 s to 1.2 s, within the time the stream runs. SetFood(3) follows at
    // 1.52 s, once the jug has left.
    panItems[1]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), ScaleTo::create(1, 1)));
    jugThumb->runAction(Sequence::create(DelayTime::create(1.22f), Show::create(), DelayTime::create(0.1f),
                                         kit::moveToX(jugThumb, kit::offRight(900), 0.2f), Hide::create(),
                                         CallFunc::create([this] { SetFood(3); })));
    pourJug->runAction(Sequence::create(DelayTime::create(1.22f), Hide::create()));
    soup.row(kJug).done = true;
    soup.st.CurTool = 0;
    ask.valid = false;
}

void Dog_Eat::soupDrop(int n) {
    kit::hideRing(RingHint);
    // Row n belongs to panItems[n - 1], since the jug's water is item 1. The spoon has no item of
    // its own and shows stirSpoon instead.
    if (n == kSpoon) stirSpoon->setVisible(true);
    else panItems[n - 1]->setVisible(true);
    Sprite* drag = ingDrags[n];
    drag->setPosition(-400, -400);
    ingThumbs[n]->setPosition(-900, -900);
    soup.row(n).done = true;
    soup.st.CurTool = 0;
    ask.valid = false;
    // The next step is read now: by the end of the animation the finger holds nothing.
    auto next = CallFunc::create([this, n] { SetFood(n + 1); });
    if (n >= 3 && n <= 6) {
        playEffect("Put_in_Water.mp3");
        if (n == 3) panItems[2]->runAction(MoveTo::create(0.2f, {260, 120}));
        if (n == 4) panItems[3]->runAction(MoveTo::create(0.2f, {390, 180}));
        soupDish->runAction(Sequence::create(kit::moveToX(soupDish, kit::offRight(1100), 0.2f), next));
    } else if (n == kSalt || n == kPepper) {
        drag->setPosition(kPourAt);
        // The sound runs beside the movement, delayed by the 0.2 s of tipping. The movement takes
        // 0.2 + 0.8 + 0.1 + 0.2 = 1.3 s, and the grains have faded in at 1.2 s, before the next
        // step.
        drag->runAction(Sequence::create(DelayTime::create(0.2f), SoundAction::create("AddSoalt.mp3", 0.94)));
        drag->runAction(Sequence::create(RotateBy::create(0.2f, -130), shake4(), RotateTo::create(0.1f, 0),
                                         kit::moveToX(drag, kit::offRight(950), 0.2f), next));
        panItems[n - 1]->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(1, 255)));
    } else {
        soupSurface->runAction(Sequence::create(
            FadeTo::create(0.6f, 255), frames({"Soap_Pan2.png", "Soap_Pan3.png", "Soap_Pan4.png", "Soap_Pan3.png",
                                               "Soap_Pan4.png", "Soap_Pan3.png", "Soap_Pan4.png", "Soap_Pan.png"},
                                              0.3f)));
        RingHint->setPosition(kPourAt);
        kit::ensureLoop(LoopSound, "Mixing.mp3");
        // The single pieces fade out under the soup surface, which has been opaque since 0.6 s, so
        // the mixed pictures replace them without a visible cut.
        for (int d = 1; d <= 7; ++d)
            panItems[d]->runAction(Sequence::create(DelayTime::create(0.6f), FadeTo::create(0.5f, 0)));
        // The timer runs on the switch. As tapSwitch refuses a switch with running actions, a tap
        // cannot come before the 2.7 s are over.
        stoveSwitch->runAction(Sequence::create(DelayTime::create(2.7f), CallFunc::create([this] {
                                                    ToolComplete(pan->getPosition());
                                                    stoveSwitch->setOpacity(kit::kNotYetUsable);
                                                    SetHand(10);
                                                })));
        // The four moves add up to zero, so the spoon ends each 0.8 s round where it began and
        // does not drift out of the pan.
        stirSpoon->runAction(Sequence::create(
            Repeat::create(Sequence::create(MoveBy::create(0.2f, {30, 30}), MoveBy::create(0.2f, {-30, 30}),
                                            MoveBy::create(0.2f, {-30, -60}), MoveBy::create(0.2f, {30, 0})),
                           5),
            Hide::create()));
    }
}

void Dog_Eat::pourSoup() {
    kit::hideRing(RingHint);
    soup.row(kPan).done = true;   // poured once; hidden, it is never taken again
    soup.st.CurTool = 0;
    ask.valid = false;
    // Lifted and turned together, so the pan does not leap from where the child let it go.
    for (Sprite* s : {pan, panFront})
        s->runAction(Sequence::create(Spawn::create(MoveTo::create(0.3f, kPanPour), RotateBy::create(0.3f, 60)),
                                      DelayTime::create(3.2f), Hide::create()));
    pourStream->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.2f, 1, 1),
                                           RepeatForever::create(frames({"Soap_Pan_flow1.png", "Soap_Pan_flow2.png"}, 0.1f))));
    pourStream->runAction(Sequence::create(DelayTime::create(0.5f), SoundAction::create("Soup_flow.mp3", 2.0)));
    pourStream->runAction(Sequence::create(DelayTime::create(3.5f), Hide::create(),
                                           CallFunc::create([this] { pourStream->stopAllActions(); })));
    soupSurface->runAction(Sequence::create(DelayTime::create(0.3f), MoveBy::create(0.1f, {30, 0}), FadeTo::create(3, 0)));
    cookBowlSoup->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(2.5f, 1)));
    cookBowlSoup->runAction(Sequence::create(DelayTime::create(0.7f), FadeTo::create(1, 255)));
    cookBowl->runAction(Sequence::create(DelayTime::create(3.6f), kit::moveToX(cookBowl, kit::offRight(950), 0.2f),
                                         DelayTime::create(0.1f), CallFunc::create([this] { SetFood(10); })));
}

// ---- the baked eggs ---------------------------------------------------------------------------

void Dog_Eat::eggDrop(int n) {
    kit::hideRing(RingHint);
    eggs.row(n).done = true;
    eggs.st.CurTool = 0;
    ask.valid = false;
    // Read after hideRing, which therefore must not move the ring. For the jug and the salt it is
    // kMixRing, so both are put at (407.59, 713.86) above the bowl.
    const Vec2 r = RingHint->getPosition();
    if (n == kEgg) {
        eggDrag->setPosition(-500, -400);
        crackedEgg->runAction(Sequence::create(DelayTime::create(0.1f), SoundAction::create("egg_creck.mp3", 0.89),
                                               SoundAction::create("egg_break.mp3", 2.5)));
        // The jump and five pictures take 0.2 + 0.75 = 0.95 s before the jug is called in. The
        // sounds and the move into the bowl run beside it as actions of their own.
        crackedEgg->runAction(Sequence::create(
            Show::create(), JumpBy::create(0.2f, {0, 0}, 10, 1),
            frames({"Egg_1.png", "Egg_2.png", "Egg_3.png", "Egg_4.png", "Egg_5.png"}, 0.15f),
            CallFunc::create([this] { SetFood(2); })));
        crackedEgg->runAction(Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.3f, {220, 310})));
        eggThumb->setPosition(-600, -600);
    } else if (n == kEggJug) {
        eggJug->setPosition(r + Vec2(40, 130));
        // Tilted from 0.15 s to 0.97 s. The stream uses the same window, 0.15 + 0.2 + 0.52 + 0.1,
        // so it has vanished when the jug turns upright.
        eggJug->runAction(Sequence::create(RotateBy::create(0.15f, -70), DelayTime::create(0.82f), RotateTo::create(0.1f, 0),
                                           kit::moveToY(eggJug, -400, 0.2f), CallFunc::create([this] { SetFood(3); })));
        eggStream->runAction(Sequence::create(DelayTime::create(0.15f), SoundAction::create("add_water.mp3", 1.0)));
        eggStream->runAction(Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.2f, 1), DelayTime::create(0.52f),
                                              FadeTo::create(0.1f, 0)));
        bowlWater->runAction(Sequence::create(DelayTime::create(0.35f), ScaleTo::create(0.52f, 1)));
    } else if (n == kEggSalt) {
        eggSalt->setPosition(r + Vec2(40, 130));
        bowlSalt->runAction(Sequence::create(DelayTime::create(0.4f), FadeTo::create(0.7f, 255)));
        eggSalt->runAction(Sequence::create(DelayTime::create(0.2f), SoundAction::create("AddSoalt.mp3", 0.5),
                                            SoundAction::create("AddSoalt.mp3", 0.5)));
        eggSalt->runAction(Sequence::create(RotateBy::create(0.2f, -130), shake4(), RotateTo::create(0.1f, 0),
                                            kit::moveToY(eggSalt, -300, 0.2f), CallFunc::create([this] { SetFood(4); })));
    } else {
        mixSpoon->setVisible(true);
        eggSpoon->setPosition(-900, -600);
        mixSpoon->runAction(Repeat::create(Sequence::create(MoveBy::create(0.15f, {-40, -10}), MoveBy::create(0.15f, {40, 10}),
                                                            MoveBy::create(0.15f, {40, 10}), MoveBy::create(0.15f, {-40, -10})),
                                           5));
        mixSpoon->runAction(SoundAction::create("egg_mix.mp3", 2.5));
        mixSpoon->runAction(Sequence::create(DelayTime::create(2.1f), Hide::create()));
        // The separate ingredients are blanked at 2 s, when the mixed picture has long covered
        // them. They stay in the bowl as invisible children.
        for (Sprite* s : {bowlWater, bowlSalt, crackedEgg})
            s->runAction(Sequence::create(DelayTime::create(2), CallFunc::create([s] { s->setOpacity(0); })));
        mixedEgg->runAction(Sequence::create(
            DelayTime::create(0.1f), FadeTo::create(0.8f, 255),
            frames({"Egg_Anim2.png", "Egg_Anim3.png", "Egg_Anim2.png", "Egg_Anim3.png", "Egg_Anim3.png"}, 0.12f)));
        for (Sprite* s : {mixBowl, mixBowlFront})
            s->runAction(Sequence::create(DelayTime::create(2.3f), kit::moveToX(s, kit::offLeft(-300), 0.3f)));
        // The oven comes in at 2.6 s, exactly when the bowl has finished leaving, and the door
        // accepts a tap once it has arrived. No SetFood follows the spoon; tapOven carries on from
        // here.
        oven->runAction(Sequence::create(DelayTime::create(2.6f), kit::moveToX(oven, winW() / 2, 0.1f)));
        closedDoor->runAction(Sequence::create(DelayTime::create(2.6f), kit::moveToX(closedDoor, 270.22f, 0.1f),
                                               CallFunc::create([this] {
                                                   closedDoor->setOpacity(kit::kNotYetUsable);
                                                   SetHand(5);
                                               })));
    }
}

bool Dog_Eat::tapOven(const Vec2& p) {
    const float W = winW();
    // The baking is a chain of taps in which each stage makes the next one ready by setting
    // kNotYetUsable: closed door, open door, button, button again, fan. Parts that are not ready
    // have another opacity and let the tap fall through.
    if (closedDoor->isVisible() && closedDoor->getOpacity() == kit::kNotYetUsable &&
        closedDoor->getBoundingBox().containsPoint(p)) {
        stopHand(true);
        closedDoor->setOpacity(255);
        if (closedDoor->getTag() != 0) return true;
        playEffect("Oven_open.mp3");
        closedDoor->setTag(1);
        closedDoor->setVisible(false);
        openDoor->setVisible(true);
        // The bowl rises from 405.01 to 495.01 and shrinks to 0.6 to fit the oven. It arrives at
        // 0.6 s, the same moment the open door becomes ready, so the door cannot be shut before
        // the bowl is in.
        const float y = mixBowl->getPositionY() + 90;
        for (Sprite* s : {mixBowl, mixBowlFront})
            s->runAction(Sequence::create(DelayTime::create(0.3f),
                                          Spawn::create(MoveTo::create(0.3f, {W / 2 - 40, y}), ScaleTo::create(0.3f, 0.6f))));
        openDoor->runAction(Sequence::create(DelayTime::create(0.6f),
                                             CallFunc::create([this] { openDoor->setOpacity(kit::kNotYetUsable); })));
        tapHint(openDoor->getPosition(), 0.6f);
        return true;
    }
    if (openDoor->isVisible() && openDoor->getOpacity() == kit::kNotYetUsable && openDoor->getBoundingBox().containsPoint(p)) {
        playEffect("Oven_Close.mp3");
        stopHand(true);
        openDoor->setOpacity(255);
        if (openDoor->getTag() != 0) return true;
        openDoor->setTag(1);
        openDoor->setVisible(false);
        closedDoor->setVisible(true);
        tapHint(inScene(ovenButton), 0.15f);
        ovenButton->setOpacity(kit::kNotYetUsable);
        return true;
    }
    const Vec2 inOven = oven->convertToNodeSpace(kitchen->convertToWorldSpace(p));
    if (ovenButton->getOpacity() == kit::kNotYetUsable && ovenButton->getBoundingBox().containsPoint(inOven)) {
        playEffect("btn_tap.mp3");
        stopHand(true);
        ovenButton->setOpacity(255);
        if (ovenButton->getTag() == 0) {
            ovenButton->setTag(1);
            ovenButton->setTexture("Oven_ButtonRed.png");
            // The baked picture fades in over the raw one for 3 s and then removes itself;
            // mixedEgg switches to the same picture at 3.1 s. All of this ends before the button
            // becomes ready at 3.2 s.
            Sprite* baked = addSprite(mixBowl, "Egg_Eat.png", mixedEgg->getPosition());
            baked->setOpacity(0);
            baked->runAction(Sequence::create(FadeTo::create(3, 255), Hide::create(), RemoveSelf::create()));
            smoke = kit::burst(mixBowl, "Soup_Smok.plist", mixedEgg->getPosition() + Vec2(0, 20));
            // The fan stage still fades and hides the smoke through this pointer, so the particle
            // system must not delete itself when it runs out.
            smoke->setAutoRemoveOnFinish(false);
            mixedEgg->runAction(Sequence::create(DelayTime::create(3.1f), frames({"Egg_Eat.png"}, 0.01f)));
            ovenButton->runAction(Sequence::create(DelayTime::create(3.2f), CallFunc::create([this] {
                                                       ovenButton->setOpacity(kit::kNotYetUsable);
                                                   })));
            heatMeter->runAction(Sequence::create(SoundAction::create("oven_prosses.mp3", 3.2),
                                                  SoundAction::create("Oven_end.mp3", 1.3)));
            heatMeter->runAction(ProgressTo::create(3.3f, 100));
            ask = {true, true, inScene(ovenButton), inScene(ovenButton)};
            runForeverAfter(HandHint, {DelayTime::create(3.2f), Show::create()}, [] {
                return Sequence::create(ScaleTo::create(0.2f, 1, 0.8f), ScaleTo::create(0.2f, 1, 1));
            });
        } else if (ovenButton->getTag() == 1) {
            ovenButton->setTag(2);
            playEffect("Oven_open.mp3");
            ovenButton->setTexture("Oven_ButtonGreen.png");
            closedDoor->setVisible(false);
            openDoor->setVisible(true);
            // The place is copied before the moves begin, because the praise runs 0.3 s later,
            // when the bowl has already come out.
            const Vec2 at = mixBowl->getPosition();
            const float y0 = at.y;
            for (Sprite* s : {mixBowl, mixBowlFront}) {
                std::vector<FiniteTimeAction*> steps = {
                    DelayTime::create(0.1f), Spawn::create(MoveBy::create(0.2f, {-20, -100}), ScaleTo::create(0.2f, 1))};
                // Added for one of the two sprites, so the praise comes once and not twice.
                if (s == mixBowl) steps.push_back(CallFunc::create([this, at] { ToolComplete(at); }));
                for (FiniteTimeAction* a : std::initializer_list<FiniteTimeAction*>{
                         DelayTime::create(0.11f), MoveTo::create(0.2f, {kit::offLeft(-300), y0}), DelayTime::create(0.3f),
                         MoveTo::create(0.2f, {230, y0 - 220})})
                    steps.push_back(a);
                s->runAction(Sequence::create(steps));
            }
            for (Sprite* s : {oven, openDoor})
                s->runAction(Sequence::create(DelayTime::create(0.41f), MoveBy::create(0.2f, {800 + mrXMaxGap, 0})));
            fan->runAction(Sequence::create(DelayTime::create(0.61f), kit::moveToX(fan, 470, 0.2f)));
            tapHint(fanSpot->getPosition(), 0.81f);
            // The fan has arrived after 0.61 + 0.2 = 0.81 s, and its tap area becomes ready then.
            fanSpot->runAction(Sequence::create(DelayTime::create(0.81f),
                                                CallFunc::create([this] { fanSpot->setOpacity(kit::kNotYetUsable); })));
        }
        return true;
    }
    if (fanSpot->getOpacity() == kit::kNotYetUsable && fanSpot->getBoundingBox().containsPoint(p)) {
        stopHand(true);
        fanSpot->setOpacity(255);
        // Five turns of 0.5 s fill the 2.5 s before SetFood(5), which stops the sound and the
        // blade and leads to feeding the eggs.
        fanWing->runAction(Repeat::create(RotateBy::create(0.5f, 360), 5));
        if (smoke)
            smoke->runAction(Sequence::create(DelayTime::create(0.5f), FadeTo::create(2, 0), Hide::create()));
        playEffect("btn_tap.mp3");
        kit::ensureLoop(LoopSound, "Fan.mp3");
        fanWing->runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { SetFood(5); }),
                                            DelayTime::create(1)));
        return true;
    }
    return false;
}

// The puppy rig: part lists, placements, idle animations, eyes and mouth.
#include <set>

#include "GameTest.h"
#include "care/TeethClean.h"
#include "core/DogFigure.h"

using namespace eng;

namespace {

// Figures are built on a bare layer in a scene of their own, with no game screen around them.
// Whatever hangs under the stage therefore comes from buildDogFigure, and child lists, z orders
// and action counts can be compared exactly.
class DogFigureTest : public GameTest {
protected:
    Layer* stage = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        Scene* s = Scene::create();
        stage = Layer::create();
        s->addChild(stage);
        Director::getInstance()->runWithScene(s);
        driver.frame();
    }
};

// One expected sprite. The image is a printf pattern filled with the puppy's number, so
// "Dog%d_Tail.png" becomes "Dog3_Tail.png" for puppy 3, while a name without %d passes through
// unchanged.
struct PartRow {
    const char* image;   // %d = the puppy
    Vec2 pos;
    Vec2 anchor;
    float scale;
    bool visible;
};

// The standing figure in draw order.
const PartRow kStanding[] = {
    {"Dog%d_Tail.png", {660.1f, 258.55f}, {0.1f, 0.2f}, 1, true},
    {"Dog%d_Body.png", {399.86f, 291.21f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_Leg_Back.png", {634.53f, 169.23f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_Pam1.png", {617.02f, 14.43f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_Hand_Right.png", {371.42f, 139.69f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_Hand_Left.png", {34.46f, 240.89f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_Hair.png", {264.75f, 296.68f}, {0.5f, 0.5f}, 1, true},
    {"Dog_Dress_4.png", {373.61f, 260.58f}, {0.5f, 0.5f}, 1.65f, false},
    {"Dog_Belt1.png", {263.11f, 407.18f}, {0.5f, 0.5f}, 1.65f, true},
    {"Dog_Eye_White.png", {257.09f, 816.41f}, {0.5f, 0.5f}, 1, true},
    {"Dog_Eyeball.png", {109.95f, 828.45f}, {0.5f, 0.5f}, 1, true},
    {"Dog_Eyeball.png", {412.99f, 795.55f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_Face.png", {270.22f, 790.63f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_EyebroLeft.png", {116.51f, 982.08f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_EyebroRight.png", {433.78f, 961.84f}, {0.5f, 0.5f}, 1, true},
    {"DogEyelashesh.png", {260.38f, 822.35f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_eye_Blink.png", {260.38f, 822.35f}, {0.5f, 0.5f}, 1, false},
    {"Dog%d_Lips1.png", {248.89f, 595.35f}, {0.5f, 0.5f}, 1, true},
    {"Dog%d_L_Ear.png", {141.13f, 1125.94f}, {0.9f, 0.9f}, 1, true},
    {"Dog%d_R_Ear.png", {428.85f, 1073.98f}, {0.1f, 0.9f}, 1, true},
};

// Gives the image names in child order, which lets a whole figure be compared with a plain list.
// Nodes that are not sprites are skipped, so such a child would not show up in the comparison.
std::vector<std::string> images(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes)
        if (auto* s = dynamic_cast<Sprite*>(n)) out.push_back(s->getImageName());
    return out;
}

}  // namespace

TEST_F(DogFigureTest, StandingFigureOfPuppyThreeFollowsThePartTableInDrawOrder) {
    Selected_Charater = 3;
    DogFigure f = buildDogFigure(stage, "TeethClean");
    const auto& kids = f.layer->getChildren();
    // Both sizes are asserted before the loop because it uses one index for the children, the
    // table and parts(). A missing part stops the test here instead of reading past an end.
    ASSERT_EQ(kids.size(), std::size(kStanding));
    ASSERT_EQ(f.parts().size(), kids.size());
    // Pictures with no puppy number in their name. Any part outside this set must carry "Dog3",
    // which catches a table row that names the wrong puppy's picture.
    const std::set<std::string> shared = {"Dog_Eyeball.png", "Dog_Eye_White.png", "DogEyelashesh.png",
                                          "Dog_Belt1.png", "Dog_Dress_4.png", "Dog_Tounge.png"};
    for (size_t i = 0; i < kids.size(); ++i) {
        const PartRow& r = kStanding[i];
        auto* s = dynamic_cast<Sprite*>(kids[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s, f.parts()[i]) << "draw order of part " << i;
        EXPECT_EQ(s->getImageName(), fmt(r.image, 3)) << i;
        if (!shared.count(s->getImageName())) {
            EXPECT_NE(s->getImageName().find("Dog3"), std::string::npos) << s->getImageName();
        }
        expectNear(s->getPosition(), r.pos, 1e-3f, s->getImageName());
        expectNear(s->getAnchorPoint(), r.anchor, 1e-6f, s->getImageName());
        EXPECT_FLOAT_EQ(s->getScaleX(), r.scale) << s->getImageName();
        EXPECT_EQ(s->isVisible(), r.visible) << s->getImageName();
        // With every part at z 0, the order of the children alone decides what covers what, so the
        // order of the rows above is the draw order.
        EXPECT_EQ(s->getLocalZOrder(), 0);
    }
    EXPECT_EQ(f.tongue, nullptr);
    EXPECT_EQ(f.eyeLeft->getImageName(), f.eyeRight->getImageName());
}

TEST_F(DogFigureTest, EveryPlacementRow) {
    // The expected positions below already include this margin of 20, so changing it means
    // changing the rows that depend on it.
    mrYMaxGap = 20;   // the rows with "- gapY" must follow the margin
    struct Row {
        const char* scene;
        Vec2 pos;
        float scale;
        int z;
        bool tongue, faceGroup;
        // Seconds of one breathing step; b1 is the x and y scale after the first step and b2 after
        // the second. DressUp, with 0.6, stands at 0.53 by 0.53 after 0.6 s and at 0.53 by 0.54
        // after 1.2 s.
        float breath;      // 0: no breathing
        Vec2 b1, b2;
    } rows[] = {
        {"TeethClean", {52.49f, 22.87f}, 0.86f, 0, false, false, 0, {}, {}},
        {"DressUp", {-10, 243.07f}, 0.5f, 0, false, false, 0.6f, {0.53f, 0.53f}, {0.53f, 0.54f}},
        {"DreamView", {-10, 110}, 0.37f, 0, false, false, 0, {}, {}},
        {"Dog_Salon", {-10, 193.07f}, 0.52f, 0, false, false, 0, {}, {}},
        {"Dog_Eat", {-10, 313.07f}, 0.5f, 0, true, false, 0.6f, {0.5f, 0.5f}, {0.5f, 0.51f}},
        {"Dog_Rescue", {-10, 203.07f}, 0.51f, 0, true, false, 0, {}, {}},
        {"HomeMaking", {900, 263.07f}, 0.3f, 3, true, false, 1.5f, {0.29f, 0.29f}, {0.3f, 0.3f}},
        {"SurgeryView", {-20, 243.07f}, 0.51f, 0, false, false, 0, {}, {}},
        {"Sleep_View", {950, -40}, 0.3f, 0, false, true, 0, {}, {}},
        {"MainScreen", {134.2f, 202.65f}, 0.24f, 0, false, true, 0, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        FigurePlacement pl = figurePlacement(r.scene);
        EXPECT_EQ(pl.breathing, r.breath > 0);
        DogFigure f = buildDogFigure(stage, r.scene);
        expectNear(f.layer->getAnchorPoint(), {0.5f, 0.1f}, 1e-6f, "anchor");
        expectNear(f.layer->getPosition(), r.pos, 1e-3f, "position");
        EXPECT_FLOAT_EQ(f.layer->getScaleX(), r.scale);
        EXPECT_FLOAT_EQ(f.layer->getScaleY(), r.scale);
        EXPECT_EQ(f.layer->getLocalZOrder(), r.z);
        EXPECT_EQ(f.layer->getParent(), stage);
        EXPECT_EQ(f.tongue != nullptr, r.tongue);
        if (f.tongue) {   // right after the lips, hidden
            const auto& k = f.layer->getChildren();
            auto it = std::find(k.begin(), k.end(), f.tongue);
            ASSERT_NE(it, k.begin());
            EXPECT_EQ(*(it - 1), f.lips);
            EXPECT_EQ(f.tongue->getImageName(), "Dog_Tounge.png");
            EXPECT_FALSE(f.tongue->isVisible());
        }
        // The lips' parent tells the two kinds of figure apart: in a face group the lips hang on
        // the face sprite, otherwise they are not its child.
        EXPECT_EQ(f.lips->getParent() == f.face, r.faceGroup);
        EXPECT_EQ(f.layer->getNumberOfRunningActions(), r.breath > 0 ? 1u : 0u);
        if (r.breath > 0) {
            // The second run goes on from where this one stopped, so the two checks see
            // consecutive steps. The tolerance of 0.002 is well under the 0.01 by which b1 and b2
            // differ, so a step that did not move would fail.
            run(r.breath);
            EXPECT_NEAR(f.layer->getScaleX(), r.b1.x, 2e-3f);
            EXPECT_NEAR(f.layer->getScaleY(), r.b1.y, 2e-3f);
            run(r.breath);
            EXPECT_NEAR(f.layer->getScaleX(), r.b2.x, 2e-3f);
            EXPECT_NEAR(f.layer->getScaleY(), r.b2.y, 2e-3f);
        }
        // Each row starts with an empty stage; without this the figures of earlier scenes would
        // pile up beside the new one.
        f.layer->removeFromParent();
    }
}

TEST_F(DogFigureTest, FaceGroupScenesAlwaysShowPuppyOne) {
    // A puppy other than 1 is selected on purpose: with 1 selected, a build that wrongly followed
    // the selection would still pass.
    Selected_Charater = 4;
    for (const char* scene : {"Sleep_View", "MainScreen"}) {
        SCOPED_TRACE(scene);
        DogFigure f = buildDogFigure(stage, scene);
        EXPECT_EQ(f.puppy, 1);
        for (Sprite* s : f.parts()) EXPECT_EQ(s->getImageName().find("Dog4"), std::string::npos) << s->getImageName();
        // Eyes behind the face, the other face parts on it, in the listed order.
        ASSERT_EQ(f.lips->getParent(), f.face);
        EXPECT_EQ(images(f.face->getChildren()),
                  (std::vector<std::string>{"Dog_Eye_White.png", "Dog_Eyeball.png", "Dog_Eyeball.png",
                                            "Dog1_EyebroLeft.png", "Dog1_EyebroRight.png", "DogEyelashesh.png",
                                            "Dog1_eye_Blink.png", "Dog1_Lips1.png", "Dog1_L_Ear.png",
                                            "Dog1_R_Ear.png"}));
        EXPECT_EQ(f.eyeWhite->getLocalZOrder(), -1);
        EXPECT_EQ(f.eyeRight->getLocalZOrder(), -1);
        EXPECT_EQ(f.browLeft->getLocalZOrder(), 0);
        // These positions are measured on the face, not on the figure's layer, which is why they
        // differ from the standing table, where the blink is at 260.38, 822.35.
        expectNear(f.blink->getPosition(), {381.06f, 441.73f}, 1e-3f, "blink");
        expectNear(f.lips->getPosition(), {357.35f, 213.81f}, 1e-3f, "lips");
        expectNear(f.earLeft->getAnchorPoint(), {0.9f, 0.9f}, 1e-6f, "left ear");
        f.layer->removeFromParent();
    }
    // The two scenes share the face group but not the body. Sleep_View has the standing parts plus
    // a hidden sleeping body, while MainScreen keeps only the sleeping body, hair, belt and face,
    // with that body visible.
    DogFigure full = buildDogFigure(stage, "Sleep_View");
    EXPECT_EQ(images(full.layer->getChildren()),
              (std::vector<std::string>{"Dog1_Tail.png", "Dog1_Body.png", "Sleep_Body.png", "Dog1_Leg_Back.png",
                                        "Dog1_Pam1.png", "Dog1_Hand_Right.png", "Dog1_Hand_Left.png",
                                        "Dog1_Hair.png", "Dog_Belt1.png", "Dog1_Face.png"}));
    EXPECT_FALSE(full.sleepBody->isVisible());
    EXPECT_FLOAT_EQ(full.belt->getScaleX(), 1);
    EXPECT_EQ(full.dress, nullptr);
    DogFigure lying = buildDogFigure(stage, "MainScreen");
    EXPECT_EQ(images(lying.layer->getChildren()),
              (std::vector<std::string>{"Sleep_Body.png", "Dog1_Hair.png", "Dog_Belt1.png", "Dog1_Face.png"}));
    expectNear(lying.face->getPosition(), {21.33f, 409.36f}, 1e-3f, "face");
    EXPECT_TRUE(lying.sleepBody->isVisible());
}

TEST_F(DogFigureTest, BuildLogsTheBrowTwice) {
    std::vector<std::string> lines;
    int h = addLogObserver([&](const std::string&, const std::string& text) {
        if (text.rfind("Pos ", 0) == 0) lines.push_back(text);
    });
    DogFigure f = buildDogFigure(stage, "TeethClean");
    // The observer writes into a local vector, so it is removed before the first assertion that
    // can leave the test early; otherwise a later log line could reach a vector that is gone.
    removeLogObserver(h);
    ASSERT_EQ(lines.size(), 2u);
    // In this scene the brow is a direct child of the figure's layer, so the layer converts its
    // position to world space. TeethClean has no breathing either, so the layer's scale is still
    // the one the build logged, and the text can match to the last printed digit.
    Vec2 w = f.layer->convertToWorldSpace(f.browRight->getPosition());
    char buf[64];
    std::snprintf(buf, sizeof buf, "Pos %f,%f", w.x, w.y);
    EXPECT_EQ(lines[0], buf);
}

TEST_F(DogFigureTest, BlinkIsNeverShownLongerThanItsSlot) {
    DogFigure f = buildDogFigure(stage, "DressUp");
    int longest = 0, run_ = 0, shown = 0;
    // Six seconds at 60 frames a second, which is about 4.6 blink rounds of 1.3 s. run_ counts the
    // current unbroken stretch of visible frames and shown counts all of them.
    for (int i = 0; i < 60 * 6; ++i) {
        driver.frame();
        if (f.blink->isVisible()) {
            ++run_;
            ++shown;
            longest = std::max(longest, run_);
        } else {
            run_ = 0;
        }
    }
    EXPECT_GT(shown, 0) << "the puppy never blinked";
    // One frame of slack is allowed over the nominal 9, since a blink's ends need not fall exactly
    // on frame edges.
    EXPECT_LE(longest, 10) << "0.15 s is 9 frames";
    // 0.15 s of every 1.3 s.
    EXPECT_NEAR(shown / 360.0, 0.15 / 1.3, 0.03);
}

TEST_F(DogFigureTest, SwappingOrHidingAPartKeepsTheDrawOrder) {
    Selected_Charater = 2;
    DogFigure f = buildDogFigure(stage, "Dog_Eat");
    // A copy of the list, not a reference: a part removed and added again would go to the end of
    // the live list and differ from this one.
    const std::vector<Node*> before = f.layer->getChildren();
    Sprite* lips = f.lips;
    // An endless action is put on the lips so that the zero count after openMouth proves that
    // opening the mouth stops it.
    f.lips->runAction(RepeatForever::create(ScaleTo::create(0.5f, 1.1f)));
    audio->clear();
    f.openMouth(true);
    EXPECT_EQ(f.lips->getImageName(), "Dog2_Lips3.png");
    EXPECT_EQ(f.lips->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(countEffect("open_mouth.mp3"), 1);
    f.dress->setVisible(true);
    f.tongue->setVisible(true);
    f.belt->setVisible(false);
    driver.frame();
    EXPECT_EQ(f.layer->getChildren(), before);
    f.closeMouth();
    // The same sprite must survive opening and closing, with only its picture changed, so that
    // pointers to it and its place among the children stay good.
    EXPECT_EQ(f.lips, lips);
    EXPECT_EQ(f.lips->getImageName(), "Dog2_Lips1.png");
    EXPECT_EQ(f.layer->getChildren(), before);
    // The argument decides about the sound. The count stays at the 1 left by the first opening,
    // because neither closing nor this silent opening adds a call.
    f.openMouth(false);
    EXPECT_EQ(countEffect("open_mouth.mp3"), 1);
}

// ---- eyes, through the teeth scene's touches ---------------------------------------------------

class EyeTest : public GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EyeTest, EyesFollowTheFingerAndSnapBack) {
    // The window size is set before the screen is built, so the screen is laid out for that frame
    // from the start.
    useFrame(GetParam().first, GetParam().second);
    TeethClean* t = runScreen<TeethClean>();
    ASSERT_NE(t, nullptr);
    DogFigure& f = t->figure;
    const Vec2 restL = f.EyeRest[0], restR = f.EyeRest[1];
    expectNear(restL, {109.95f, 828.45f}, 1e-3f, "rest left");
    // A figure-layer point as a canvas (game layer) point.
    auto canvas = [&](Vec2 fp) { return t->convertToNodeSpace(f.layer->convertToWorldSpace(fp)); };
    const Vec2 away = canvas({600, 100});   // nowhere near the lips

    driver.touchDown(away);
    driver.frame();
    driver.touchUp(away);
    driver.frame();
    expectNear(f.eyeLeft->getPosition(), restL, 1e-4f, "a touch without a move");

    driver.touchDown(away);
    driver.frame();
    // The offset comes from where the finger is, not from how far it has travelled: the touch
    // began at (600, 100), yet at (350, 350) both eyes are at rest.
    driver.touchMove(canvas({350, 350}));
    driver.frame();
    expectNear(f.eyeLeft->getPosition(), restL, 0.02f, "at (350, 350)");
    expectNear(f.eyeRight->getPosition(), restR, 0.02f, "at (350, 350)");
    // From the neutral point (350, 350) the eyes move one unit for every 40 of the finger. Here
    // 390 - 350 = 40 on both axes, which gives (1, 1).
    driver.touchMove(canvas({390, 390}));
    driver.frame();
    expectNear(f.eyeLeft->getPosition(), restL + Vec2(1, 1), 0.02f, "at (390, 390)");
    expectNear(f.eyeRight->getPosition(), restR + Vec2(1, 1), 0.02f, "at (390, 390)");
    driver.touchMove(canvas({-450, 1150}));   // no clamp: 800 units off is 20 units of eye
    driver.frame();
    expectNear(f.eyeLeft->getPosition(), restL + Vec2(-20, 20), 0.05f, "far away");
    driver.touchUp(canvas({-450, 1150}));
    driver.frame();
    // The tolerance is tighter here than during the moves because a release puts back the stored
    // rest position, with no converted finger point to bring in rounding.
    expectNear(f.eyeLeft->getPosition(), restL, 1e-4f, "released");
    expectNear(f.eyeRight->getPosition(), restR, 1e-4f, "released");
}

INSTANTIATE_TEST_SUITE_P(Frames, EyeTest,
                         ::testing::Values(std::make_pair(640, 1136), std::make_pair(1080, 2400),
                                           std::make_pair(1536, 2048)));

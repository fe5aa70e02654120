// Start-up, the level tables, the back key of every screen and SoundAction.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/SoundAction.h"


namespace {

// Base fixture of this file. gtest builds a new fixture object for each test, so each one gets its
// own GameEnv, set up before the body and torn down after it, even when the body returns early on
// a failed ASSERT. The game's state is in globals such as LevelNo and isSoundOnOff, so a test that
// depends on one sets it itself.
class FrameTest : public ::testing::Test {
protected:
    GameEnv env;
    void SetUp() override { env.setUp(); }
    void TearDown() override { env.tearDown(); }
};

// ---- launch -------------------------------------------------------------------------------

TEST_F(FrameTest, LaunchSequence) {
    // The mute flag is a global that another test here turns on. It is cleared before the launch
    // because the music volume checked below is the unmuted one.
    isSoundOnOff = false;
    // A second setUp, after the fixture's own, picks a tall screen. Its ratio is 640 * 2400 /
    // (1136 * 1080) = 1.252, so the Y scale becomes about 0.799 and the Y gaps differ from 0,
    // while the X scale stays 1. On a screen of the canvas' shape the checks below could not tell
    // a stored fit from a default one.
    env.setUp(1080, 2400);
    env.launch();
    auto* d = eng::Director::getInstance();
    EXPECT_FLOAT_EQ(d->getAnimationInterval(), 0.016666668f);
    EXPECT_FALSE(d->isDisplayStats());
    auto* files = eng::FileUtils::getInstance();
    ASSERT_EQ(files->getSearchPaths().size(), 1u);
    EXPECT_EQ(files->getSearchPaths()[0], files->getWritablePath());
    EXPECT_EQ(SCREEN_SIZE, eng::Size(1080, 2400));
    EXPECT_EQ(d->getDesignResolutionSize(), eng::Size(640, 1136));
    // The numbers themselves are checked in the fit tests. Here it only matters that the launch
    // stored the result in the globals, so exact comparison is right: both sides come from the
    // same arithmetic.
    FitValues f = computeFit(1080, 2400);
    EXPECT_EQ(mrYscale, f.mrYscale);
    EXPECT_EQ(mrYMaxGap, f.mrYMaxGap);
    EXPECT_EQ(mrYGap, f.mrYGap);
    EXPECT_EQ(mrXscale, 1.0f);

    // The music: looping, at 0.055, before the main screen's own sounds.
    ASSERT_FALSE(env.audio->calls.empty());
    EXPECT_EQ(env.audio->calls[0].op, "playMusic");
    EXPECT_TRUE(env.audio->calls[0].loop);
    EXPECT_EQ(env.audio->calls[1].op, "musicVolume");
    EXPECT_FLOAT_EQ(env.audio->calls[1].value, 0.055f);
    EXPECT_EQ(env.runningClass(), "MainScreen");
    EXPECT_FLOAT_EQ(env.runningLayer()->getScaleY(), mrYscale);

    // One "main" line from the app-init entry; the ten fit lines after it.
    int mainLines = 0;
    size_t firstFit = 0;
    for (size_t i = 0; i < env.logs.size(); ++i) {
        if (env.logs[i].first == "main") ++mainLines;
        if (!firstFit && env.logs[i].second.find("SCREEN_SIZE") != std::string::npos) firstFit = i;
    }
    EXPECT_EQ(mainLines, 1);
    // The checks below read up to firstFit + 9, so the log must hold at least firstFit + 10 lines.
    // An ASSERT stops the test before it would index past the end.
    ASSERT_GE(env.logs.size(), firstFit + 10);
    EXPECT_NE(env.logs[firstFit + 2].second.find("mrXscale"), std::string::npos);
    EXPECT_NE(env.logs[firstFit + 8].second.find("640"), std::string::npos);
    EXPECT_NE(env.logs[firstFit + 9].second.find("1136"), std::string::npos);

    // A scene entered without the selection screens sees puppy 1, level 1, dream 1.
    EXPECT_EQ(Selected_Charater, 1);
    EXPECT_EQ(LevelNo, 1);
    EXPECT_EQ(DreamObj, 1);
}

TEST_F(FrameTest, AppInitReplacesTheInstance) {
    GameApp* a = nativeAppInit();
    EXPECT_EQ(GameApp::getInstance(), a);
    GameApp* b = nativeAppInit();
    EXPECT_EQ(GameApp::getInstance(), b);
    GLContextAttrs attrs = b->initGLContextAttrs();
    // Only the sum of the colour bits is pinned: 8 in each of the four channels gives 32, but so
    // would another split.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(FrameTest, BackgroundAndForegroundKeepTheMuteFlag) {
    GameApp* app = env.launch();
    isSoundOnOff = true;
    eng::AudioEngine::get()->setEffectsVolume(0);
    eng::AudioEngine::get()->setBackgroundMusicVolume(0);
    // Cleared after the volumes are set, because setting a volume is logged as a call too and
    // would stand in front of the four expected below. As that list is compared whole, it also
    // shows that coming back sends no volume call.
    env.audio->clear();
    app->applicationDidEnterBackground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimationStopped());
    const double t = eng::Director::getInstance()->getTotalTime();
    env.driver.advance(1.0);
    EXPECT_EQ(eng::Director::getInstance()->getTotalTime(), t);   // the loop stands still
    app->applicationWillEnterForeground();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimationStopped());
    EXPECT_EQ(env.audioOps(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects",
                                                        "resumeMusic", "resumeAllEffects"}));
    // Resumed, yet still inaudible.
    EXPECT_EQ(eng::AudioEngine::get()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(eng::AudioEngine::get()->getEffectsVolume(), 0.0f);
    EXPECT_TRUE(isSoundOnOff);
}

// ---- level tables ---------------------------------------------------------------------------

TEST_F(FrameTest, LevelNamesAndOutsideNumbers) {
    // Slot 0 is a filler so that the index equals the level number.
    const char* names[13] = {"", "TeethClean", "DressUp", "DreamView", "Dog_Salon", "Sleep_View",
                             "Dog_Eat", "Garden_View", "Dog_Rescue", "HomeMaking", "SurgeryView",
                             "Dog_Puzzel", "DrawingView"};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(levelSceneName(n), names[n]) << n;
    // An unknown number gives an empty name, not a failure. LevelTable below relies on this to
    // tell that there is no screen to look for.
    EXPECT_EQ(levelSceneName(0), "");
    EXPECT_EQ(levelSceneName(13), "");
    EXPECT_EQ(levelSceneName(-1), "");
}

// One call of one table: bonus picks GotoPlayFromBonus, otherwise GotoPlayFromLevelScreen is
// called.
struct TableCase {
    bool bonus;
    int level;
};

// Takes its parameter through WithParamInterface because FrameTest is already a gtest Test;
// TestWithParam would bring in a second Test base.
class LevelTable : public FrameTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(LevelTable, StoresLevelNoAndChangesSceneOnlyWhenListedAndRegistered) {
    const auto [bonus, level] = GetParam();
    env.launch();
    env.events.clear();
    // The two tables leave out different levels: the bonus one 12, the level screen's 8 and 10. So
    // level 8 from the level screen must return false and start no scene, while from the bonus
    // table it begins as long as Dog_Rescue is registered.
    const bool listed = level >= 1 && level <= 12 && (bonus ? level != 12 : level != 8 && level != 10);
    const std::string name = levelSceneName(level);
    // A listed level whose screen is not registered is expected to be refused as well, so the
    // expectation follows the registry and needs no change when a screen is added.
    const bool exists = !name.empty() && findScreen(name) != nullptr;
    const bool began = bonus ? GotoPlayFromBonus(level) : GotoPlayFromLevelScreen(level);
    // The number is stored even when the change is refused, for instance -3.
    EXPECT_EQ(LevelNo, level);
    EXPECT_EQ(began, listed && exists);
    auto scenes = env.eventsOf("scene");
    if (listed && exists) {
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0]["op"], "replace");
        EXPECT_EQ(scenes[0]["name"], name);
        // Compared with a tolerance because 0.2 in single precision reads back as a double of
        // about 0.200000003.
        EXPECT_NEAR(scenes[0]["duration"].get<double>(), 0.2, 1e-6);
        // Half a second outlasts the 0.2 s change, so the new screen is the running one.
        env.driver.advance(0.5);
        EXPECT_EQ(env.runningClass(), name);
    } else {
        EXPECT_TRUE(scenes.empty());
        // The same wait as above, so that a change that began late would be noticed.
        env.driver.advance(0.5);
        EXPECT_EQ(env.runningClass(), "MainScreen");
    }
}

std::vector<TableCase> tableCases() {
    // Fifteen numbers for each table, 30 cases in all: the twelve levels, 0 and 13 just outside
    // them, and a negative one.
    std::vector<TableCase> v;
    for (bool bonus : {false, true})
        for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -3}) v.push_back({bonus, n});
    return v;
}
INSTANTIATE_TEST_SUITE_P(BothTables, LevelTable, ::testing::ValuesIn(tableCases()),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in a test name,
                             // so the sign is spelled out: level -3 of the bonus table becomes
                             // Bonus_minus3.
                             return std::string(info.param.bonus ? "Bonus" : "LevelScreen") + "_" +
                                    (info.param.level < 0 ? "minus" + std::to_string(-info.param.level)
                                                          : std::to_string(info.param.level));
                         });

TEST_F(FrameTest, RegistryFindsScreensByName) {
    // The screens this game builds: the other tests check them without asking the registry.
    for (const char* n : {"MainScreen", "Character_Selection", "LevelScreen", "TeethClean", "Collect_Object"})
        EXPECT_NE(findScreen(n), nullptr) << n;
    EXPECT_EQ(findScreen("NoSuchScreen"), nullptr);
    EXPECT_EQ(createScreenScene("NoSuchScreen"), nullptr);
    EXPECT_FALSE(replaceWith("NoSuchScreen", 0.2f));
    auto names = screenNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "MainScreen"), names.end());
}

// The browser's gate: a held change keeps the running screen, counts as begun, and happens when
// the gate lets it go; an unknown screen never reaches the gate.
TEST_F(FrameTest, AScreenGateHoldsAChangeUntilItLetsItGo) {
    env.launch();
    // The gates set below capture this test's locals by reference. One left in place would reach
    // dead variables when a later test changes the screen, and a failed ASSERT returns from the
    // middle of the test, so a destructor does the clearing.
    struct NoGateAfter { ~NoGateAfter() { setScreenGate(nullptr); } } noGateAfter;   // even on a failure
    std::vector<std::string> asked;
    std::function<void()> held;
    // A gate answers true to let the change happen at once, or false to hold it. When it holds
    // one, it has to keep go and call it later; here only TeethClean is held.
    setScreenGate([&](const std::string& screen, std::function<void()> go) {
        asked.push_back(screen);
        if (screen != "TeethClean") return true;
        held = std::move(go);
        return false;
    });
    env.events.clear();
    EXPECT_TRUE(GotoPlayFromLevelScreen(1));
    EXPECT_EQ(LevelNo, 1);
    EXPECT_EQ(LastLevelBegun, 1);
    env.driver.advance(0.5);
    EXPECT_EQ(env.runningClass(), "MainScreen");
    EXPECT_TRUE(env.eventsOf("scene").empty());
    EXPECT_FALSE(replaceWith("NoSuchScreen"));
    // Calling an empty std::function throws, so the test stops here if the gate was never asked.
    ASSERT_TRUE(held);
    // Letting go asks the gate once more, which is why TeethClean is in the list twice at the end.
    // The first gate would hold the change again, so one that lets everything through takes its
    // place before held() is called.
    setScreenGate([&](const std::string& screen, std::function<void()>) { asked.push_back(screen); return true; });
    held();
    env.driver.advance(0.5);
    EXPECT_EQ(env.runningClass(), "TeethClean");
    EXPECT_EQ(asked, (std::vector<std::string>{"TeethClean", "TeethClean"}));
}

// ---- the back key of every screen -----------------------------------------------------------

struct BackCase {
    const char* screen;
    bool asks;           // an activity: the leave question first, answered yes
    bool ad;             // "showFullAd" first
    const char* sound;   // after stopping all effects; null: no reaction at all
    const char* target;  // the screen afterwards
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.screen; }

// Runs one row of kBackCases: the game is launched straight into the row's screen, the back key is
// pressed, and the host calls, the sounds and the screen afterwards are compared with the row.
class BackKey : public FrameTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, FollowsTheTable) {
    const BackCase c = GetParam();
    if (!findScreen(c.screen)) GTEST_SKIP() << c.screen << " is not built yet";
    env.launch(c.screen);
    env.driver.advance(0.5);
    // Building the screen may have made sounds and host calls of its own; both logs are emptied so
    // that what follows comes from the back key.
    env.audio->clear();
    env.host->calls.clear();
    if (c.asks) {
        // The back key asks what the popup's home button asks; no is the screen as it was.
        ASSERT_TRUE(env.backKeyAnswered(false));
        EXPECT_EQ(env.host->calls, std::vector<std::string>{"openKeyBackDialog"});
        EXPECT_EQ(env.audioOps()[0], "stopAllEffects");
        EXPECT_EQ(env.runningClass(), c.screen);
        env.driver.advance(0.3);
        env.driver.backKey();
        env.driver.frame();
        Ask_Dialog* d = Ask_Dialog::current();
        ASSERT_NE(d, nullptr);
        // The refused question already logged a stopAllEffects. The search below takes the first
        // one it finds, so the log has to start empty for it to find the one of the leave.
        env.audio->clear();
        // The question has been asked twice by now. The list is set back to a single entry, so the
        // calls expected at the end are the question once and then, if the row says so, the ad.
        env.host->calls = {"openKeyBackDialog"};
        d->answer(true);   // the tick's own sound, then the leave
        env.driver.frame();
        env.driver.frame();
    } else {
        env.driver.backKey();
        env.driver.frame();
        env.driver.frame();
    }
    std::vector<std::string> hostCalls, expectHost;
    if (c.asks) expectHost.push_back("openKeyBackDialog");
    if (c.ad) expectHost.push_back("showFullAd");
    // Only what the back key itself asked for (the next screen may call the host as it builds).
    for (const auto& m : env.host->calls)
        if (m == "showFullAd" || m == "exitGame" || m == "openKeyBackDialog") hostCalls.push_back(m);
    // The whole list is compared, so order counts and an exitGame from any row is a failure.
    EXPECT_EQ(hostCalls, expectHost);
    auto ops = env.audioOps();
    const auto stop = std::find(ops.begin(), ops.end(), "stopAllEffects");
    if (c.sound) {
        // The sound must come directly after the stop: played before it, it would be cut off with
        // the other effects. The tick's own sound comes earlier in the log and does not disturb
        // the search.
        ASSERT_TRUE(stop != ops.end() && stop + 1 != ops.end());
        EXPECT_EQ(*(stop + 1), std::string("play ") + c.sound);
    } else {
        EXPECT_TRUE(stop == ops.end());
    }
    EXPECT_EQ(env.runningClass(), c.target);
}

// The main screen's back key opens the grown-ups' gate, never the quit question: a child's back
// key cannot close the game. The gallery's goes back to the colouring book it was opened from.
const BackCase kBackCases[] = {
    {"MainScreen", false, false, "tap.mp3", "MainScreen"},
    {"Character_Selection", false, false, "btn_tap.mp3", "MainScreen"},
    {"LevelScreen", false, false, "btn_tap.mp3", "Character_Selection"},
    {"ParentCorner", false, false, "btn_tap.mp3", "MainScreen"},
    {"TeethClean", true, true, "btn_tap.mp3", "LevelScreen"},
    {"DressUp", true, true, "btn_tap.mp3", "LevelScreen"},
    {"DreamView", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Dog_Salon", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Sleep_View", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Dog_Eat", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Garden_View", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Dog_Rescue", true, true, "btn_tap.mp3", "LevelScreen"},
    {"HomeMaking", true, true, "btn_tap.mp3", "LevelScreen"},
    {"SurgeryView", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Dog_Puzzel", true, true, "btn_tap.mp3", "LevelScreen"},
    {"DrawingView", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Dog_ConnectTheDot", true, true, "btn_tap.mp3", "LevelScreen"},
    {"Collect_Object", false, false, nullptr, "Collect_Object"},
    {"UserDrwing", false, true, "tap.mp3", "DrawingView"},
    {"SplashScreen", false, false, "tap.mp3", "LoadingScreen"},
    {"LoadingScreen", false, false, nullptr, "LoadingScreen"},
};
// The screen name becomes the test name, so a screen can have only one row.
INSTANTIATE_TEST_SUITE_P(EveryScreen, BackKey, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST_F(FrameTest, BackKeyDuringATransitionIsHarmless) {
    env.launch();
    auto* ms = env.runningLayer();
    ASSERT_NE(ms, nullptr);
    env.driver.advance(1.0);
    env.driver.tap({170.78f, 170.4f});   // the play button
    env.driver.advance(0.45);            // the 0.3 s fade has begun
    // Makes sure the tap hit the button and the fade is still under way; otherwise the keys below
    // would test nothing.
    ASSERT_TRUE(eng::Director::getInstance()->isInTransition());
    env.driver.backKey();
    env.driver.frame();
    env.driver.backKey();
    env.driver.advance(1.0);
    EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
    // One scene on the stack means that no key press left a second one behind.
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u);
    const std::string now = env.runningClass();
    // Either screen is right. The selection screen's own back key leads to the main screen, so the
    // outcome depends on whether a press took effect there.
    EXPECT_TRUE(now == "Character_Selection" || now == "MainScreen") << now;
}

// ---- SoundAction ----------------------------------------------------------------------------

class SoundActionTest : public FrameTest {
protected:
    // Belongs to the scene it is added to; the fixture only points at it.
    eng::Node* node = nullptr;
    void SetUp() override {
        // The environment must be up before a scene can be made. No game is launched, so there is
        // no music or screen sound, and the log is emptied last, leaving only the calls of the
        // action under test.
        FrameTest::SetUp();
        eng::Scene* s = eng::Scene::create();
        node = eng::Node::create();
        s->addChild(node);
        eng::Director::getInstance()->runWithScene(s);
        env.driver.frame();
        env.audio->clear();
    }
    // True while the fake audio still lists the effect as sounding. Ids are compared, not file
    // names, so two plays of one file stay apart.
    bool playing(unsigned id) const {
        const auto& p = env.audio->playing;
        return std::find(p.begin(), p.end(), id) != p.end();
    }
};

TEST_F(SoundActionTest, CutWhenItsSlotEnds) {
    SoundAction* a = SoundAction::create("long.mp3", 1.0);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->getDuration(), 1.0f);
    // There is no id before the action starts; it is the one the audio gives out when the effect
    // is played.
    EXPECT_EQ(a->getID(), 0u);
    // The delay keeps the sequence going until 3 s. The cut at 1.0 s can then only come from the
    // sound's own slot ending, not from the whole sequence being over.
    node->runAction(eng::Sequence::create(a, eng::DelayTime::create(2.0f)));
    env.driver.frame();
    ASSERT_EQ(env.audio->calls.size(), 1u);
    const auto& play = env.audio->calls[0];
    EXPECT_EQ(play.op, "playEffect");
    EXPECT_EQ(play.name, "long.mp3");
    EXPECT_FALSE(play.loop);
    EXPECT_EQ(play.pitch, 1.0f);
    EXPECT_EQ(play.pan, 0.0f);
    EXPECT_EQ(play.gain, 1.0f);
    const unsigned id = a->getID();
    EXPECT_EQ(id, play.id);
    // Checked on both sides of the end: still playing at about 0.9 s, silent at about 1.1 s.
    env.driver.advance(0.9);
    EXPECT_TRUE(playing(id));
    env.driver.advance(0.2);
    EXPECT_FALSE(playing(id));   // cut after 1.0 s though the sequence runs on
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(SoundActionTest, CutAtOnceWhenTheNodesActionsStop) {
    SoundAction* a = SoundAction::create("long.mp3", 2.5);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), a));
    env.driver.advance(0.6);
    const unsigned id = a->getID();
    // At 0.6 s the 0.5 s delay is over and the sound has begun; an id of 0 would mean it never
    // started.
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(playing(id));
    // No frame is run between the stop and the check, and 2.4 s of the slot are left, so the stop
    // itself has to cut the sound.
    node->stopAllActions();
    EXPECT_FALSE(playing(id));
}

TEST_F(SoundActionTest, RepeatPlaysAgainAndCloneKeepsFileAndDuration) {
    SoundAction* a = SoundAction::create("beep.mp3", 0.5);
    // Holds the action after the Repeat has finished and let go of it; clone and reverse are
    // called on it below.
    eng::RefPtr<SoundAction> keep(a);
    node->runAction(eng::Repeat::create(a, 2));
    // Two plays of 0.5 s end at 1.0 s, so by 1.2 s both have been cut.
    env.driver.advance(1.2);
    EXPECT_EQ(env.audio->effectFiles(), (std::vector<std::string>{"beep.mp3", "beep.mp3"}));
    EXPECT_TRUE(env.audio->playing.empty());
    SoundAction* c = a->clone();
    // A sound has no backwards form: reverse must give another action with the same file and
    // duration, just as clone does.
    SoundAction* r = a->reverse();
    for (SoundAction* x : {c, r}) {
        ASSERT_NE(x, nullptr);
        EXPECT_NE(x, a);
        EXPECT_EQ(x->getFileName(), "beep.mp3");
        EXPECT_FLOAT_EQ(x->getDuration(), 0.5f);
    }
}

}  // namespace

// The back key, the game going to the background and coming back, at every frame of a fade
// into and out of every screen: no crash, and the game settles on one running scene.
class TransitionInterrupts : public ::testing::TestWithParam<std::string> {
protected:
    GameEnv env;
    void SetUp() override { env.setUp(); }
    void TearDown() override { env.tearDown(); }
};

TEST_P(TransitionInterrupts, BackKeyBackgroundAndForegroundDuringTheFade) {
    const std::string screen = GetParam();
    // Each screen is faded into from the level screen and then out to it, each time in a newly
    // launched game. For LevelScreen itself both rounds are a fade from the screen to itself.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"LevelScreen", screen}, {screen, "LevelScreen"}}) {
        SCOPED_TRACE(from + " -> " + to);
        GameApp* app = env.launch(from);
        env.driver.advance(1.0);
        ASSERT_TRUE(replaceWith(to, 0.3f));
        int frames = 0;
        // The 0.3 s fade takes about 18 frames of 1/60 s. The limit of 60 ends the loop if the
        // fade gets stuck, and the checks after it then report that.
        for (; eng::Director::getInstance()->isInTransition() && frames < 60; ++frames) {
            // Frames 0, 3, 6 press the back key, 1, 4, 7 send the game to the background, and 2,
            // 5, 8 bring it back, so the three fall on different points of the fade.
            switch (frames % 3) {
                case 0: env.driver.backKey(); break;
                case 1: app->applicationDidEnterBackground(); break;
                default: app->applicationWillEnterForeground(); break;
            }
            env.driver.frame();
        }
        EXPECT_GE(frames, 10) << "the fade was cut short";
        // The loop may end right after a step into the background, where time stands still.
        // Without this call the 2 s below might not pass and the game could not settle.
        app->applicationWillEnterForeground();
        env.driver.advance(2.0);
        EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
        EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), 1u);
        EXPECT_FALSE(env.runningClass().empty());
        env.restart();
    }
}

// The names come from the registry, so a newly registered screen is tested here without further
// work, whereas the back key table above needs a row written for it.
INSTANTIATE_TEST_SUITE_P(EveryScreen, TransitionInterrupts, ::testing::ValuesIn(screenNames()),
                         [](const auto& info) { return info.param; });

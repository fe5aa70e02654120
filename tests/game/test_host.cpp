// The host bridge: each game operation reaches its host method; the native callbacks.
#include <gtest/gtest.h>

#include "GameTest.h"


namespace {

// GoogleTest builds a new fixture object for each test, so env is never shared. The host,
// UserDefault and FileUtils are reached through static getters instead, so tests that expect
// defaults rely on setUp and tearDown to leave no state behind.
class HostTest : public ::testing::Test {
protected:
    GameEnv env;
    void SetUp() override { env.setUp(); }
    void TearDown() override { env.tearDown(); }
};

TEST_F(HostTest, EachOperationCallsItsMethod) {
    // The expected name is spelled out per case because it can differ from the function's own:
    // showNativeFullScreenAd must arrive as "showLevelCompleteFullAd".
    const std::pair<void (*)(), const char*> cases[] = {
        {&mHelper::showFullScreenAd, "showFullAd"},
        {&mHelper::showNativeFullScreenAd, "showLevelCompleteFullAd"},
        {&mHelper::MoreApps, "showMoreApps"},
        {&ExitPopUp, "exitGame"},
        {&OpenKeyBackDialog, "openKeyBackDialog"},
    };
    for (const auto& [call, method] : cases) {
        // Both records are emptied per case, so the exact matches below see this call alone.
        env.host->calls.clear();
        env.events.clear();
        call();
        EXPECT_EQ(env.host->calls, (std::vector<std::string>{method}));
        auto ev = env.eventsOf("host");
        // An assert, since ev[0] is read next; a failure here ends the test and skips the
        // remaining cases.
        ASSERT_EQ(ev.size(), 1u) << method;
        EXPECT_EQ(ev[0]["method"], method);
        EXPECT_TRUE(RecordingHost::isKnownMethod(method));
    }
}

// A host that knows nothing: the game carries on.
struct EmptyHost : Host {
    int calls = 0;
    bool callStaticMethod(const std::string&) override { ++calls; return false; }
};

TEST_F(HostTest, UnknownMethodsDoNothing) {
    EXPECT_FALSE(Host::get()->callStaticMethod("noSuchMethod"));
    // A refused call is still recorded. This is checked before the swap below, after which calls
    // go to the other host.
    EXPECT_EQ(env.host->calls.back(), "noSuchMethod");
    auto h = std::make_unique<EmptyHost>();
    // Ownership moves into Host::set, so the raw pointer is kept to read the counter. It must be
    // read before Host::set(nullptr) replaces this host.
    EmptyHost* raw = h.get();
    Host::set(std::move(h));
    ExitPopUp();
    mHelper::MoreApps();
    EXPECT_EQ(raw->calls, 2);
    Host::set(nullptr);
    EXPECT_NE(Host::get(), nullptr);   // never null
}

TEST_F(HostTest, BannerCallbacks) {
    BannerAdLoaded(2.5f);
    adBannerSize(50);
    ASSERT_FALSE(env.logs.empty());
    // The float is printed with six decimals, so 2.5 becomes 2.500000.
    EXPECT_EQ(env.logs.back().second, "Banner Ad Loaded 2.500000");
    // One entry after two callbacks: adBannerSize logs nothing.
    EXPECT_EQ(env.logs.size(), 1u);
}

TEST_F(HostTest, FileDownloadedAddsTheStoryFolder) {
    auto* ud = eng::UserDefault::getInstance();
    // The number picks both the folder and the flag: 3 gives Story3 and isdownload_Story3.
    ud->setIntegerForKey("Current_Download", 3);
    auto* files = eng::FileUtils::getInstance();
    const size_t before = files->getSearchPaths().size();
    isFileDownloaded("true");
    ASSERT_EQ(files->getSearchPaths().size(), before + 1);
    // Trailing slashes are stripped from both paths, so the comparison holds whether or not either
    // ends in one.
    std::string dir = files->getWritablePath();
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    std::string added = files->getSearchPaths().back();
    while (!added.empty() && added.back() == '/') added.pop_back();
    EXPECT_EQ(added, dir + "/Story3");
    EXPECT_TRUE(ud->getBoolForKey("isdownload_Story3", false));
    // Stored for the next launch too.
    eng::UserDefault::destroyInstance();
    // Fetched anew because ud still points at the destroyed instance; the flag can now only come
    // from storage.
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isdownload_Story3", false));
}

TEST_F(HostTest, FileDownloadedDefaultsToStoryZero) {
    // Current_Download is not set here, so its default of 0 names the folder.
    isFileDownloaded("true");
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isdownload_Story0", false));
}

TEST_F(HostTest, FileNotDownloadedOnlyLogs) {
    auto* files = eng::FileUtils::getInstance();
    // A copy of the whole list, so a replaced or reordered path would show as well as an added
    // one.
    const auto before = files->getSearchPaths();
    // Only the exact text "true" counts: capitals, a trailing space or an empty string all mean
    // failure.
    for (const char* text : {"false", "", "TRUE", "true "}) {
        env.logs.clear();
        isFileDownloaded(text);
        EXPECT_EQ(files->getSearchPaths(), before) << text;
        ASSERT_EQ(env.logs.size(), 1u);
        EXPECT_EQ(env.logs[0].second, "It Not works! isFileDownloaded");
    }
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isdownload_Story0", false));
}

}  // namespace

// Every download message adds nothing after the first: a growing search list slowed each save.
TEST_F(HostTest, FileDownloadedAddsItsFolderOnce) {
    eng::UserDefault::getInstance()->setIntegerForKey("Current_Download", 2);
    auto* files = eng::FileUtils::getInstance();
    const size_t before = files->getSearchPaths().size();
    for (int i = 0; i < 3; ++i) isFileDownloaded("true");
    EXPECT_EQ(files->getSearchPaths().size(), before + 1);
}

// Headless runs last millions of events: the recorders keep the latest calls, bounded, and count
// them all; what a test reads of the latest calls is still there.
TEST_F(HostTest, RecordersStayBoundedInLongRuns) {
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        // Only the last round, i = 19999, uses a different name, so finding it at the back proves
        // that trimming drops old entries and not the newest.
        env.host->callStaticMethod(i + 1 == n ? "showMoreApps" : "showFullAd");
        env.audio->playEffect(i + 1 == n ? "btn_tap.mp3" : "no_such.mp3");
    }
    EXPECT_LE(env.host->calls.size(), RecordingHost::kMaxCalls);
    EXPECT_EQ(env.host->totalCalls, (size_t)n);
    EXPECT_EQ(env.host->calls.back(), "showMoreApps");
    EXPECT_LE(env.audio->calls.size(), eng::NullAudio::kMaxCalls);
    EXPECT_EQ(env.audio->totalCalls(), (size_t)n);
    EXPECT_EQ(env.audio->calls.back().name, "btn_tap.mp3");
    EXPECT_LE(env.audio->playing.size(), eng::NullAudio::kMaxPlaying);

    // A loop started first still plays after many one-shot effects, and stops.
    env.audio->clear();
    // The returned id is what playing holds and what stopEffect takes.
    unsigned loop = env.audio->playEffect("btn_tap.mp3", true);
    for (int i = 0; i < 1000; ++i) env.audio->playEffect("no_such.mp3");
    EXPECT_NE(std::find(env.audio->playing.begin(), env.audio->playing.end(), loop), env.audio->playing.end());
    env.audio->stopEffect(loop);
    EXPECT_EQ(std::find(env.audio->playing.begin(), env.audio->playing.end(), loop), env.audio->playing.end());
}

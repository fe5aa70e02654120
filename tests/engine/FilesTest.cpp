// Files: search and refusal, image headers, settings round trip, missing files, sound events.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "TestUtil.h"
#include "engine/audio/SoundLengthFile.h"

using namespace eng;
using namespace enginetest;
namespace fs = std::filesystem;

namespace {

class FilesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("pc_engine_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "assets" / "sub");
        std::ofstream(dir / "assets" / "a.txt") << "root";
        std::ofstream(dir / "assets" / "sub" / "a.txt") << "sub";
        auto* fu = FileUtils::getInstance();
        fu->setDefaultResourceRoot((dir / "assets").string());
        fu->setSearchPaths({});
        fu->setWritablePath((dir / "data").string());
        UserDefault::destroyInstance();
        TextureCache::getInstance()->clear();
        sink = addTraceSink([this](const nlohmann::json& e) { events.push_back(e); });
        logHandle = addLogObserver([this](const std::string&, const std::string& t) { logs.push_back(t); });
    }
    void TearDown() override {
        removeTraceSink(sink);
        removeLogObserver(logHandle);
        UserDefault::destroyInstance();
        auto* fu = FileUtils::getInstance();
        fu->setDefaultResourceRoot("");
        fu->setSearchPaths({});
        fu->setWritablePath("");
        TextureCache::getInstance()->clear();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    int count(const std::string& ev) {
        int n = 0;
        for (auto& e : events) n += e["ev"] == ev;
        return n;
    }
    fs::path dir;
    int sink = 0, logHandle = 0;
    std::vector<nlohmann::json> events;
    std::vector<std::string> logs;
};

TEST_F(FilesTest, SearchOrderAndRefusedNames) {
    auto* fu = FileUtils::getInstance();
    std::string out;
    ASSERT_TRUE(fu->getContents("a.txt", out));
    EXPECT_EQ(out, "root");
    fu->addSearchPath("sub", true);
    ASSERT_TRUE(fu->getContents("a.txt", out));
    EXPECT_EQ(out, "sub");
    EXPECT_EQ(fu->fullPathForFilename("sub/a.txt"), (dir / "assets" / "sub" / "a.txt").string());
    const char* refused[] = {"../a.txt", "sub/../../a.txt", "/etc/passwd", "..\\x", "C:\\x", ""};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fu->fullPathForFilename(name), "");
    }
    EXPECT_FALSE(FileUtils::isSafeName("../x"));
    EXPECT_FALSE(FileUtils::isSafeName("/etc/passwd"));
    EXPECT_TRUE(FileUtils::isSafeName("fonts/x..y.ttf"));
    // An absolute path inside the asset root is fine.
    EXPECT_EQ(fu->fullPathForFilename((dir / "assets" / "a.txt").string()), (dir / "assets" / "a.txt").string());
    EXPECT_EQ(fu->getWritablePath().back(), '/');
    EXPECT_TRUE(fs::is_directory(dir / "data"));
}

TEST_F(FilesTest, ImageSizesFromHeaders) {
    struct Case {
        const char* file;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"engine_tiny_3x5.png", true, 3, 5},
        {"engine_tiny_7x2.jpg", true, 7, 2},
        {"engine_tiny_9x4_progressive.jpg", true, 9, 4},
        {"engine_not_an_image.png", false, 0, 0},
        {"engine_particle.plist", false, 0, 0},
        // A forged header must not send the decoder after gigabytes.
        {"engine_png_forged_65535.png", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        int w = 0, h = 0;
        EXPECT_EQ(TextureCache::readImageSize(std::string(PC_FIXTURES) + "/" + c.file, w, h), c.ok);
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
    int w, h;
    EXPECT_FALSE(TextureCache::readImageSize("/no/such/file.png", w, h));
}

TEST_F(FilesTest, MissingImageIsAPlaceholderReportedOnce) {
    const TextureInfo* t = TextureCache::getInstance()->get("nope.png");
    EXPECT_TRUE(t->missing);
    EXPECT_EQ(t->size, Size(64, 64));
    Sprite::create("nope.png");
    Sprite::create("nope.png");
    EXPECT_EQ(count("missing"), 1);
    for (auto& e : events)
        if (e["ev"] == "missing") {
            EXPECT_EQ(e["kind"], "image");
            EXPECT_EQ(e["file"], "nope.png");
        }
    EXPECT_EQ(count("log"), 1);
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("nope.png"), std::string::npos);
}

TEST_F(FilesTest, SettingsRoundTripAndCorruptFile) {
    auto* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("Current_Download", 7), 7);
    ud->setIntegerForKey("Current_Download", 3);
    ud->setBoolForKey("isdownload_Story2", true);
    ud->setStringForKey("name", "Rex \"the\" dog");
    UserDefault::destroyInstance();
    ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("Current_Download"), 3);
    EXPECT_TRUE(ud->getBoolForKey("isdownload_Story2"));
    EXPECT_EQ(ud->getStringForKey("name"), "Rex \"the\" dog");
    EXPECT_FALSE(ud->getBoolForKey("Current_Download", false));   // wrong type: the default
    EXPECT_FALSE(fs::exists(ud->filePath() + ".tmp"));

    std::ofstream(ud->filePath(), std::ios::trunc) << "{ this is not json";
    UserDefault::destroyInstance();
    logs.clear();
    ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("Current_Download", 1), 1);
    EXPECT_EQ(logs.size(), 1u);
    ud->setBoolForKey("ok", true);   // and it writes a good file again
    UserDefault::destroyInstance();
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("ok"));
    // while the broken one is kept aside, not overwritten
    std::ifstream bad(UserDefault::getInstance()->filePath() + ".bad");
    std::string kept((std::istreambuf_iterator<char>(bad)), {});
    EXPECT_EQ(kept, "{ this is not json");
}

// Values the store cannot hold (a float, an array, null, integers beyond an int) are left out
// with one log line, and the file is kept as it was before the next save drops them.
TEST_F(FilesTest, SettingsValuesTheStoreCannotHoldAreKeptAside) {
    const std::string text =
        "{\"big\": 1e300, \"list\": [1], \"none\": null, \"huge\": 18446744073709551615, "
        "\"Current_Download\": 9223372036854775807, \"ok\": true, \"n\": 5, \"low\": -2147483648}";
    const std::string path = UserDefault::getInstance()->filePath();
    UserDefault::destroyInstance();
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::trunc) << text;
    logs.clear();
    auto* ud = UserDefault::getInstance();
    ASSERT_EQ(logs.size(), 1u);
    for (const char* k : {"big", "list", "none", "huge", "Current_Download"})
        EXPECT_NE(logs[0].find(k), std::string::npos) << k;
    EXPECT_EQ(ud->getIntegerForKey("Current_Download", 7), 7) << "no wrap to -1";
    EXPECT_TRUE(ud->getBoolForKey("ok"));
    EXPECT_EQ(ud->getIntegerForKey("n"), 5);
    EXPECT_EQ(ud->getIntegerForKey("low"), INT_MIN);
    ud->setIntegerForKey("n", 6);
    std::ifstream bad(path + ".bad");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(bad)), {}), text);
}

// A save that cannot be written (a full disk) keeps the last good file and leaves no temp file.
TEST_F(FilesTest, AFailedSaveKeepsTheFileAndLeavesNoTempFile) {
    auto* ud = UserDefault::getInstance();
    ud->setIntegerForKey("n", 1);
    const std::string path = ud->filePath();
    fs::create_symlink("/dev/full", path + ".tmp");
    logs.clear();
    ud->setIntegerForKey("n", 2);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
    EXPECT_EQ(logs.size(), 1u);
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("n"), 1);
}

TEST_F(FilesTest, AudioCallsAreReportedAndResolved) {
    std::ofstream(dir / "assets" / "btn_tap.mp3") << "x";
    auto* a = AudioEngine::get();
    unsigned id1 = a->playEffect("btn_tap.mp3");
    unsigned id2 = a->playEffect("gone.mp3", true);
    a->playEffect("gone.mp3");
    EXPECT_EQ(id1, 1u);
    EXPECT_EQ(id2, 2u);
    a->stopEffect(id1);
    a->setEffectsVolume(3);
    EXPECT_EQ(a->getEffectsVolume(), 1.0f);
    a->playBackgroundMusic("bg.mp3");
    a->pauseAllEffects();
    ASSERT_GE(audio->calls.size(), 3u);
    EXPECT_EQ(audio->calls[0].file, (dir / "assets" / "btn_tap.mp3").string());
    EXPECT_EQ(audio->calls[1].file, "");   // missing: silent, still an id
    EXPECT_EQ(audio->effectFiles(), (std::vector<std::string>{"btn_tap.mp3", "gone.mp3", "gone.mp3"}));
    std::vector<std::string> evs;
    for (auto& e : events)
        if (e["ev"] != "log") evs.push_back(e["ev"]);
    EXPECT_EQ(evs, (std::vector<std::string>{"effect", "missing", "effect", "effect", "effect_stop", "effects_volume",
                                             "missing", "music", "effects_pause_all"}));
    for (auto& e : events) EXPECT_TRUE(e.contains("t"));
    EXPECT_EQ(events[0]["file"], "btn_tap.mp3");
    EXPECT_EQ(events[0]["loop"], false);
    EXPECT_EQ(events[0]["id"], 1);
}

// The browser's table of sound lengths keeps only lengths a sound can have: an infinite one held
// the praise voice back for ever.
TEST(SoundLengthTable, OnlyLengthsInRangeAreKept) {
    const std::string text =
        "a.mp3\t1.5\n"
        "inf.mp3\tinf\n"
        "nan.mp3\tnan\n"
        "neg.mp3\t-1\n"
        "huge.mp3\t1e308\n"
        "\n"
        "no tab\n"
        "junk.mp3\t2.5s\n"
        "sub/long.mp3\t600\r\n"
        "\t3\n"
        "over.mp3\t600.5\n";
    std::vector<int> refused;
    auto m = parseSoundLengths(text, &refused);
    EXPECT_EQ(m, (std::map<std::string, double>{{"a.mp3", 1.5}, {"sub/long.mp3", 600}}));
    EXPECT_EQ(refused, (std::vector<int>{2, 3, 4, 5, 7, 8, 10, 11}));
}

}  // namespace

// A game killed while it saves (a crash, a phone closing the app) keeps the last good settings:
// the file always reads back whole, never set aside as corrupt, and never goes backwards.
TEST_F(FilesTest, SettingsKilledMidSaveKeepTheirLastGoodContent) {
    const std::string big(256 * 1024, 'x');   // long enough that a kill lands inside a write
    auto* ud = UserDefault::getInstance();
    ud->setStringForKey("big", big);
    ud->setIntegerForKey("n", 0);
    const std::string path = ud->filePath();
    std::mt19937 rng(7);
    int last = 0, killedWhileSaving = 0;
    // 25 rounds, and on until kills have landed inside saves (a slow build spends most of its
    // time making the text, outside the write).
    for (int round = 0; round < 25 || (killedWhileSaving < 3 && round < 150); ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {   // saves as fast as it can until it is killed
            for (int n = last + 1;; ++n) UserDefault::getInstance()->setIntegerForKey("n", n);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        killedWhileSaving += fs::exists(path + ".tmp");
        logs.clear();
        UserDefault::destroyInstance();
        ud = UserDefault::getInstance();
        EXPECT_EQ(ud->getStringForKey("big"), big) << "round " << round;
        const int n = ud->getIntegerForKey("n", -1);
        EXPECT_GE(n, last) << "round " << round;
        EXPECT_TRUE(logs.empty()) << logs.front();
        EXPECT_FALSE(fs::exists(path + ".bad"));
        last = n;
    }
    EXPECT_GT(killedWhileSaving, 0) << "no kill landed inside a save: the test proved nothing";
    // A save after a kill replaces the temp file the kill left.
    ud->setIntegerForKey("n", last + 1);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

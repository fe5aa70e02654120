// Broken asset folders: with every asset missing, truncated, garbage or bit-flipped, the game
// starts on every screen and plays on; and each asset broken alone reaches its loader safely.
// A broken file is reported in one log line at most.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <random>
#include <sstream>

#include "GameTest.h"
#include "engine/audio/SoundLength.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
void writeAll(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// The faults, each a function of the good bytes (nullopt: the file is left out).
struct Fault {
    const char* name;
    std::function<std::optional<std::string>(const std::string&, std::mt19937&)> apply;
};
const std::vector<Fault>& faults() {
    static const std::vector<Fault> f = {
        {"missing", [](const std::string&, std::mt19937&) { return std::optional<std::string>(); }},
        {"truncated", [](const std::string& s, std::mt19937&) { return std::optional(s.substr(0, s.size() / 2)); }},
        {"garbage",
         [](const std::string& s, std::mt19937& rng) {
             std::string g(s.size(), '\0');
             for (char& c : g) c = (char)(rng() & 0xff);
             return std::optional(g);
         }},
        {"bitflip",
         [](const std::string& s, std::mt19937& rng) {
             std::string g = s;
             for (size_t i = 0; i < g.size() * 8 / 100 + 1 && !g.empty(); ++i)
                 g[rng() % g.size()] ^= (char)(1 << (rng() % 8));
             return std::optional(g);
         }},
    };
    return f;
}

// The files of the generated asset folder the game loads (not the manifest and notes).
std::vector<fs::path> assetFiles() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(PC_ASSETS_PATH)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".mp3" || ext == ".plist" || ext == ".ttf"))
            out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Log lines naming each file: the words of a line split at spaces, colons and slashes.
std::map<std::string, int> linesPerFile(const std::vector<std::pair<std::string, std::string>>& logs) {
    std::map<std::string, int> n;
    for (const auto& [tag, text] : logs) {
        std::set<std::string> words;
        std::string w;
        for (char c : text + " ") {
            if (c == ' ' || c == ':' || c == '/' || c == '(' || c == ')') {
                if (!w.empty()) words.insert(w);
                w.clear();
            } else {
                w += c;
            }
        }
        for (const auto& x : words) ++n[x];
    }
    return n;
}

class FaultTest : public ::testing::Test {
protected:
    GameEnv env;
    fs::path broken;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "pc-faults-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        broken = tmpl;
    }
    void TearDown() override {
        env.tearDown();
        std::error_code ec;
        fs::remove_all(broken, ec);
    }
    void useBrokenAssets() {
        eng::FileUtils::getInstance()->setDefaultResourceRoot(broken.string());
        eng::FileUtils::getInstance()->purgeCachedEntries();
        eng::TextureCache::getInstance()->clear();
    }
};

TEST_F(FaultTest, EveryScreenStartsWithEveryAssetBroken) {
    const auto files = assetFiles();
    ASSERT_GT(files.size(), 100u);
    for (const Fault& fault : faults()) {
        std::mt19937 rng(42);
        fs::remove_all(broken);
        fs::create_directories(broken);
        for (const auto& f : files)
            if (auto bytes = fault.apply(readAll(f), rng)) writeAll(broken / f.filename(), *bytes);
        for (const std::string& screen : screenNames()) {
            env.setUp();
            useBrokenAssets();
            env.launch(screen);
            ASSERT_NE(eng::Director::getInstance()->getRunningScene(), nullptr) << fault.name << " " << screen;
            // Play on a little: taps in the middle and the corners, the back key.
            for (eng::Vec2 p : {eng::Vec2(320, 568), eng::Vec2(60, 60), eng::Vec2(580, 1076)}) env.driver.tap(p);
            env.run(0.5);
            env.driver.backKey();
            env.run(0.2);
            for (const auto& [word, n] : linesPerFile(env.logs)) {
                if (fs::exists(fs::path(PC_ASSETS_PATH) / word)) {
                    EXPECT_LE(n, 1) << fault.name << " " << screen << ": " << word << " reported " << n << " times";
                }
            }
            env.tearDown();
        }
    }
}

// Each asset broken alone, through the loader the game uses for its kind: no crash, a usable
// result (a placeholder, silence, an empty emitter, the fallback font), one log line at most.
TEST_F(FaultTest, EachAssetBrokenAloneReachesItsLoaderSafely) {
    const auto files = assetFiles();
    env.setUp();
    fs::create_directories(broken);
    for (const auto& f : files) fs::copy_file(f, broken / f.filename());
    useBrokenAssets();
    std::mt19937 rng(7);
    for (const Fault& fault : faults()) {
        if (std::string(fault.name) == "bitflip") continue;   // garbage covers it, file by file
        for (const auto& f : files) {
            const std::string name = f.filename().string(), ext = f.extension().string();
            const fs::path at = broken / name;
            const std::string good = readAll(f);
            fs::remove(at);
            if (auto bytes = fault.apply(good, rng)) writeAll(at, *bytes);
            useBrokenAssets();
            env.logs.clear();
            if (ext == ".png" || ext == ".jpg") {
                const eng::TextureInfo* t = eng::TextureCache::getInstance()->get(name);
                EXPECT_GT(t->size.width, 0) << fault.name << " " << name;
                EXPECT_GT(t->size.height, 0) << fault.name << " " << name;
                eng::Sprite* s = eng::Sprite::create(name);
                EXPECT_NE(s, nullptr) << fault.name << " " << name;
            } else if (ext == ".mp3") {
                env.audio->playEffect(name);
                env.audio->playBackgroundMusic(name, true);
                EXPECT_GE(eng::soundSeconds(name), 0) << fault.name << " " << name;
            } else if (ext == ".plist") {
                EXPECT_NE(eng::ParticleSystem::create(name), nullptr) << fault.name << " " << name;
            } else if (ext == ".ttf") {
                EXPECT_NE(eng::Label::createWithTTF("Hello", name, 30), nullptr) << fault.name << " " << name;
            }
            env.driver.frame();   // the pool drains
            EXPECT_LE(linesPerFile(env.logs)[name], 1) << fault.name << " " << name;
            writeAll(at, good);
        }
    }
}

}  // namespace

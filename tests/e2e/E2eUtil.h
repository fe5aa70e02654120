#pragma once
// Running the real game binary headless from a run folder: the folder's script, data, event
// log and dump, and reading back what the run left there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

namespace e2e {

// The binary is built with the sanitizers: the longest plays run at one frame or with fewer
// events there (the plain build runs them whole), since they prove guidance, not memory.
#ifdef PC_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

namespace fs = std::filesystem;
using nlohmann::json;

struct GameRun {
    int rc = -1;
    std::vector<nlohmann::json> events;
    nlohmann::json dump;
    std::string err;
    fs::path dir;
};

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The non-empty lines of a text, as a run's standard errors are read.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) v.push_back(l);
    return v;
}

// Run folders are kept for a look when a test fails (or PC_KEEP_RUNS is set), removed otherwise.
inline std::vector<fs::path>& runDirs() {
    static std::vector<fs::path> dirs;
    return dirs;
}
class RunDirCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        if (!::testing::UnitTest::GetInstance()->Passed() || std::getenv("PC_KEEP_RUNS")) return;
        std::error_code ec;
        for (const auto& d : runDirs()) fs::remove_all(d, ec);
    }
};
// One cleanup for the whole test program, however many files include this.
[[maybe_unused]] inline ::testing::Environment* const kRunDirCleanup =
    ::testing::AddGlobalTestEnvironment(new RunDirCleanup);

// A test with a fresh folder of its own in the temp directory, removed after it.
class TempDirTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "pc-e2e-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

// A fresh folder in the temp directory holding an empty data folder and the script; removed at
// the end of the program when every test passed.
inline fs::path makeRunDir(const std::string& name, const std::string& script) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "script.txt") << script;
    runDirs().push_back(dir);
    return dir;
}

// Runs the binary with arguments, each passed as one word, from the folder `cwd` (this one when
// empty); standard output and errors go to the run folder's out.txt and err.txt, and its event
// log and dump are read back.
inline GameRun runBinary(const fs::path& dir, const std::vector<std::string>& args, const fs::path& cwd = {}) {
    GameRun r;
    r.dir = dir;
    std::string cmd = cwd.empty() ? "" : "cd '" + cwd.string() + "' && ";
    cmd += std::string("'") + PC_BINARY_PATH + "'";
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " > '" + (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
    int st = std::system(cmd.c_str());
    r.rc = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = slurp(dir / "err.txt");
    std::ifstream ev(dir / "events.jsonl");
    for (std::string line; std::getline(ev, line);)
        if (!line.empty()) r.events.push_back(json::parse(line, nullptr, false));
    std::string d = slurp(dir / "dump.json");
    if (!d.empty()) r.dump = json::parse(d, nullptr, false);
    return r;
}

// The first node of a dump's tree (depth first) whose `key` ("class", "image") is `value`, or null.
inline const json* findNode(const json& node, const std::string& key, const std::string& value) {
    if (!node.is_object()) return nullptr;
    if (node.value(key, "") == value) return &node;
    if (node.contains("children"))
        for (const json& c : node["children"])
            if (const json* f = findNode(c, key, value)) return f;
    return nullptr;
}

// Runs the binary headless on the run folder (data, script, event log, dump) with further
// arguments.
inline GameRun runInDir(const fs::path& dir, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--headless",
                                    "--data-dir", (dir / "data").string(),
                                    "--script", (dir / "script.txt").string(),
                                    "--events", (dir / "events.jsonl").string(),
                                    "--dump", (dir / "dump.json").string()};
    all.insert(all.end(), args.begin(), args.end());
    return runBinary(dir, all);
}

// A screenshot's pixels, RGB rows top first (w = h = 0 when it cannot be read).
struct Png {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    const unsigned char* at(int x, int y) const { return &px[((size_t)y * w + x) * 3]; }
};
inline Png readPng(const fs::path& p) {
    Png png;
    int n = 0;
    unsigned char* d = stbi_load(p.string().c_str(), &png.w, &png.h, &n, 3);
    if (!d) return {};
    png.px.assign(d, d + (size_t)png.w * png.h * 3);
    stbi_image_free(d);
    return png;
}
// The share of the outermost rows and columns that is black: where nothing covers the window.
inline double blackEdgeShare(const Png& png) {
    if (png.w == 0 || png.h == 0) return 1;
    size_t black = 0, all = 0;
    auto look = [&](int x, int y) {
        const unsigned char* c = png.at(x, y);
        black += c[0] < 8 && c[1] < 8 && c[2] < 8;
        ++all;
    };
    for (int x = 0; x < png.w; ++x) look(x, 0), look(x, png.h - 1);
    for (int y = 0; y < png.h; ++y) look(0, y), look(png.w - 1, y);
    return (double)black / (double)all;
}

}  // namespace e2e

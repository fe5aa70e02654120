// The generated images and the manifest: every asset name the game's code loads is listed,
// every listed image exists with the size the manifest gives, decodes, and the sizes meet the
// layout constraints the screens rely on; the generator is incremental and deterministic.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Checks three layers in turn: the manifest against the sources, the generated files against the
// manifest, and the generator's behaviour from run to run. The manifest in the source tree is
// parsed once by sourceManifest() and feeds allNames() and imageSizes(), so the AssetManifest
// tests need only the source tree. The GeneratedAssets tests open the files in kAssetDir and look
// at headers or decoded pixels, converted to four bytes a pixel in the order R, G, B, A. The
// Assetgen test leaves both trees alone and runs the generator binary on small manifests in a
// temporary folder.
const fs::path kAssetDir = PC_ASSETS_PATH;
const fs::path kSourceDir = PC_SOURCE_PATH;

// Reads the whole file as raw bytes; binary mode keeps PNG and JPEG data unchanged. A file that
// can't be opened gives an empty string, not an error, so callers check for empty or let the
// parser fail.
std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Parses on the first call and hands out the same object afterwards. A missing file reads as "",
// which the parser rejects just like broken JSON, so both cases end in a null value.
const json& sourceManifest() {
    static const json m = [] {
        try {
            return json::parse(slurp(kSourceDir / "tools/assetgen/manifest.json"));
        } catch (const std::exception&) {
            // Null instead of an escaping exception: the tests can then fail on is_object() with a
            // readable message.
            return json();
        }
    }();
    return m;
}

// Collects the names of all four sections in one set, which drops duplicates; an entry without a
// name shows up as "". Doubles must therefore be looked for in the manifest itself, as
// EntriesAreWellFormed does.
std::set<std::string> allNames(const json& m) {
    std::set<std::string> out;
    for (const char* s : {"images", "sounds", "particles", "fonts"})
        if (m.contains(s))
            for (const auto& e : m[s]) out.insert(e.value("name", std::string()));
    return out;
}

std::map<std::string, std::pair<int, int>> imageSizes() {
    std::map<std::string, std::pair<int, int>> out;
    // A width or height that is left out becomes 0, which fails the rules that ask for a minimum
    // size.
    for (const auto& e : sourceManifest()["images"]) out[e["name"]] = {e.value("w", 0), e.value("h", 0)};
    return out;
}

// A printf pattern as the code writes it ("Dog%d_Face.png", "%s%d.png") turned into a regex.
std::regex patternRegex(const std::string& lit) {
    // Builds the regex one character at a time: "Dog%d_Face.png" becomes ^Dog[0-9]+_Face\.png$,
    // and "%s%d.png" becomes ^.+[0-9]+\.png$.
    std::string rx = "^";
    for (size_t i = 0; i < lit.size(); ++i) {
        char c = lit[i];
        if (c == '%' && i + 1 < lit.size()) {
            // j skips a width or precision to reach the conversion letter, so "%02d" is treated
            // like "%d". Setting i to j below lets the loop's own ++i step past that letter.
            size_t j = i + 1;
            while (j < lit.size() && (std::isdigit(static_cast<unsigned char>(lit[j])) || lit[j] == '.')) ++j;
            if (j < lit.size() && (lit[j] == 'd' || lit[j] == 'i' || lit[j] == 'u')) {
                rx += "[0-9]+";
                i = j;
                continue;
            }
            if (j < lit.size() && lit[j] == 's') {
                rx += ".+";
                i = j;
                continue;
            }
        }
        // Characters with a meaning in a regex are escaped, or the dot in ".png" would match any
        // character. A % that opens none of the conversions above is kept as a plain character.
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) rx += '\\';
        rx += c;
    }
    return std::regex(rx + "$");
}

// Reads the pixel size from a PNG or JPEG header; false when the file is not one.
bool headerSize(const fs::path& p, int* w, int* h) {
    std::string d = slurp(p);
    // Goes through unsigned char because char may be signed: byte 0xFF must read as 255, not as a
    // huge number after sign extension. The unsigned result also makes the shift by 24 well
    // defined.
    auto u8 = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(d[i])); };
    // 24 bytes are the least that hold the size: 8 of signature, 4 of chunk length, 4 of "IHDR",
    // then width and height, 4 each, high byte first. Bytes 0, 0, 0, 204 at offset 16 give a width
    // of 204.
    if (d.size() >= 24 && d.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && d.compare(12, 4, "IHDR") == 0) {
        *w = static_cast<int>((u8(16) << 24) | (u8(17) << 16) | (u8(18) << 8) | u8(19));
        *h = static_cast<int>((u8(20) << 24) | (u8(21) << 16) | (u8(22) << 8) | u8(23));
        return true;
    }
    if (d.size() >= 4 && u8(0) == 0xFF && u8(1) == 0xD8) {
        // Starts just behind the two-byte start marker and walks from segment to segment until a
        // frame header turns up.
        size_t i = 2;
        // The furthest byte read below is i + 8, so this bound keeps a cut-off file from being
        // read past its end.
        while (i + 9 < d.size()) {
            if (u8(i) != 0xFF) return false;
            unsigned marker = u8(i + 1);
            size_t len = (u8(i + 2) << 8) | u8(i + 3);
            // Frame headers use the markers C0 to CF, except C4, C8 and CC, which mean other
            // things; reading a size out of one of those would give nonsense. In a frame header
            // the height comes before the width.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                *h = static_cast<int>((u8(i + 5) << 8) | u8(i + 6));
                *w = static_cast<int>((u8(i + 7) << 8) | u8(i + 8));
                return true;
            }
            // The stored length counts its own two bytes but not the two of the marker. A segment
            // with length 16 is therefore 18 bytes long.
            i += 2 + len;
        }
    }
    return false;
}

// Every string literal naming an asset file in the game's sources.
std::vector<std::pair<std::string, std::string>> literalsInCode() {
    std::vector<std::pair<std::string, std::string>> out;  // literal, file
    // Group 1 is the text between the quotes, with escapes left as they are written in the source.
    // Newlines are excluded so that a stray quote can't pair up with one on a later line.
    static const std::regex lit(R"re("((?:[^"\\\n]|\\.)*\.(?:png|jpg|mp3|plist|ttf))")re");
    fs::path classes = kSourceDir / "Classes";
    if (!fs::exists(classes)) return out;
    for (const auto& f : fs::recursive_directory_iterator(classes)) {
        auto ext = f.path().extension().string();
        if (ext != ".cpp" && ext != ".h" && ext != ".hpp") continue;
        std::string text = slurp(f.path());
        for (std::sregex_iterator it(text.begin(), text.end(), lit), end; it != end; ++it)
            out.push_back({(*it)[1].str(), fs::relative(f.path(), kSourceDir).string()});
    }
    return out;
}

// Each literal is looked up in one of three ways: by its exact name, by its ending when it is a
// fragment, or as a pattern when it holds a %.
TEST(AssetManifest, ListsEveryAssetTheGameLoads) {
    ASSERT_TRUE(sourceManifest().is_object()) << "tools/assetgen/manifest.json is missing or broken";
    auto names = allNames(sourceManifest());
    auto lits = literalsInCode();
    for (const auto& [l, file] : lits) {
        bool found = false;
        if (l.find('%') == std::string::npos) {
            // The exact name is tried first. Only a literal that starts with neither a letter nor
            // a digit may match as an ending: "_Face.png" is satisfied by "Dog1_Face.png", but
            // "Face.png" has to be listed under that very name.
            found = names.count(l) > 0;
            // A fragment glued to a number in code ("_Face.png") must end some listed name.
            if (!found && !l.empty() && !std::isalnum(static_cast<unsigned char>(l[0])))
                for (const auto& n : names)
                    if (n.size() > l.size() && n.compare(n.size() - l.size(), l.size(), l) == 0) found = true;
        } else {
            std::regex rx = patternRegex(l);
            // One listed name is enough to satisfy a pattern; this doesn't prove that every number
            // the code may put in has its file.
            for (const auto& n : names)
                if (std::regex_match(n, rx)) {
                    found = true;
                    break;
                }
        }
        EXPECT_TRUE(found) << file << " loads \"" << l << "\", which the manifest does not list";
    }
}

TEST(AssetManifest, EntriesAreWellFormed) {
    const json& m = sourceManifest();
    ASSERT_TRUE(m.is_object());
    // Shared by all sections, because their files land in the same folder: a name used in two
    // sections is as wrong as one used twice in the same section.
    std::set<std::string> seen;
    // Extensions are compared exactly, so ".PNG" would be refused.
    const std::map<std::string, std::vector<std::string>> exts = {
        {"images", {".png", ".jpg"}}, {"sounds", {".mp3"}}, {"particles", {".plist"}}, {"fonts", {".ttf"}}};
    for (const auto& [section, allowed] : exts) {
        ASSERT_TRUE(m.contains(section) && m[section].is_array()) << section;
        for (const auto& e : m[section]) {
            std::string n = e.value("name", std::string());
            // Stops the test here, since the checks below identify an entry by its name; the dump
            // shows which one lacks it.
            ASSERT_FALSE(n.empty()) << e.dump();
            EXPECT_TRUE(seen.insert(n).second) << n << " is listed twice";
            // Names are plain file names: the tests append them directly to the asset folder.
            EXPECT_EQ(n.find('/'), std::string::npos) << n;
            std::string ext = fs::path(n).extension().string();
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), ext), allowed.end()) << n << " in " << section;
            if (section == "images") {
                EXPECT_GT(e.value("w", 0), 0) << n;
                EXPECT_GT(e.value("h", 0), 0) << n;
                EXPECT_TRUE(e.contains("group")) << n;
            }
            if (section == "sounds") {
                std::string k = e.value("kind", std::string());
                EXPECT_TRUE(k == "effect" || k == "voice" || k == "music") << n;
            }
        }
    }
}

// Sizes the screens' layouts depend on (positions read back from image sizes).
TEST(AssetManifest, SizesMeetTheLayoutConstraints) {
    auto sz = imageSizes();
    // An unlisted image fails here and then counts as 0 x 0. That would satisfy an "at most" rule
    // such as the pencils' 86, so the failure has to be recorded at the lookup and not left to the
    // rule.
    auto size = [&](const std::string& n) {
        auto it = sz.find(n);
        EXPECT_NE(it, sz.end()) << n << " is not listed";
        return it == sz.end() ? std::pair<int, int>{0, 0} : it->second;
    };
    // A rule is a sentence to print and a check that runs later, in the loop at the end, so one
    // broken rule doesn't keep the others from being tried.
    struct Rule {
        std::string what;
        std::function<bool()> ok;
    };
    // Applies f to the sizes of a numbered series, both ends included; fmt must hold exactly one
    // integer conversion. It stops at the first number that fails, so later ones may need fixing
    // too.
    auto eachOf = [&](const std::string& fmt, int from, int to, const std::function<bool(int, int)>& f) {
        for (int i = from; i <= to; ++i) {
            char buf[128];
            std::snprintf(buf, sizeof buf, fmt.c_str(), i);
            auto [w, h] = size(buf);
            if (!f(w, h)) return false;
        }
        return true;
    };
    const std::vector<Rule> rules = {
        // The canvas in the middle, and enough picture round it that a wide (1136 x 640) or a
        // tall (1080 x 2400) window shows no edge of it at one scale: 2018.4 x 1422.2 and two
        // units of slack.
        {"full-screen backgrounds cover a wide and a tall window",
         [&] {
             auto covers = [&](const std::string& n) {
                 auto [w, h] = size(n);
                 // The even differences leave the same whole number of pixels on both sides of the
                 // 640 x 1136 canvas: 2022 leaves 691 left and right, 1426 leaves 145 above and
                 // below. An odd difference would put the picture half a pixel off.
                 return w >= 2022 && h >= 1426 && (w - 640) % 2 == 0 && (h - 1136) % 2 == 0;
             };
             // Every listed JPEG is held to the background size, so a smaller JPEG can't be added
             // without changing this rule; PNG backgrounds must be named one by one, like the one
             // below.
             for (const auto& [n, wh] : sz)
                 if (fs::path(n).extension() == ".jpg" && !covers(n)) return false;
             return covers("Level_Bg.png");
         }},
        {"level thumbnails are 187 x 247 (the grid closes only then)",
         [&] { return eachOf("Level_Thumb%d.png", 1, 12, [](int w, int h) { return w == 187 && h == 247; }); }},
        {"the bar frame parks off screen: 1.5 x width <= 100",
         [&] { return size("Tool_Progress1.png").first * 1.5 <= 100; }},
        {"the bar fill fits inside its frame",
         [&] {
             // f is the frame and b the fill; equal sizes pass.
             auto f = size("Tool_Progress1.png"), b = size("Tool_Progress2.png");
             return b.first <= f.first && b.second <= f.second;
         }},
        {"the dimmer covers the canvas",
         [&] { auto b = size("Black_image.png"); return b.first >= 640 && b.second >= 1136; }},
        {"the probe stays small", [&] { auto p = size("Color_Brush_1.png"); return p.first <= 60 && p.second <= 60; }},
        {"puppy cards: about 290 wide (name at x 145), under 410 high",
         [&] { return eachOf("Char_Thumb_%d.png", 1, 4, [](int w, int h) { return w >= 280 && w <= 300 && h < 410; }); }},
        {"the bonus panel holds the star 120 above its centre",
         [&] { return size("Levl_Popuo.png").second >= 330; }},
        {"toys are 80..100", [&] { return eachOf("Collect_Obj%d.png", 1, 20, [](int w, int h) { return w >= 80 && w <= 100 && h >= 80 && h <= 100; }); }},
        {"the toy box is about 300 wide",
         [&] { return size("Toy_Back.png").first >= 280 && size("Toy_Front.png").first == size("Toy_Back.png").first; }},
        {"the paw tap area (Level_Text1 at 0.51) is at least 99 x 127",
         [&] { auto t = size("Level_Text1.png"); return t.first >= 99 && t.second >= 127; }},
        {"level texts fit their thumbnails",
         [&] { return eachOf("Level_Text%d.png", 1, 12, [](int w, int h) { return w <= 187 && h <= 247; }); }},
        {"slide-puzzle tiles are 204 x 202 and the full picture 612 x 606",
         [&] {
             for (int d = 1; d <= 5; ++d) {
                 // The sizes belong together: three tiles across are 3 x 204 = 612 and three down
                 // are 3 x 202 = 606, so changing one means changing the other.
                 if (size("Puzzle_Full_" + std::to_string(d) + ".png") != std::pair<int, int>{612, 606}) return false;
                 for (int i = 1; i <= 9; ++i)
                     if (size("Puzzel" + std::to_string(d) + "_Box" + std::to_string(i) + ".png") != std::pair<int, int>{204, 202})
                         return false;
             }
             return true;
         }},
        {"dream bubbles are one size, at most 310 wide",
         [&] {
             // The first bubble sets the size and the other nine must equal it. The width limit
             // therefore needs checking on this one only.
             auto first = size("DogThink1_1.png");
             for (int s = 1; s <= 2; ++s)
                 for (int i = 1; i <= 5; ++i)
                     if (size("DogThink" + std::to_string(s) + "_" + std::to_string(i) + ".png") != first) return false;
             return first.first <= 310;
         }},
        {"colouring pages are all the size of the paper",
         [&] {
             // The paper's own size is the reference, so paper and pages can be resized together
             // without touching this rule.
             auto paper = size("Color_Draw.png");
             return eachOf("Color_Page_%d.png", 1, 10, [&](int w, int h) { return std::pair<int, int>{w, h} == paper; });
         }},
        {"pencils are at most 86 wide (86 apart)", [&] { return size("PencilBox.png").first <= 86; }},
        {"dot pictures cover their dots", [&] { return eachOf("Connect_Dot_%d.png", 1, 5, [](int w, int h) { return w >= 552 && h >= 516; }); }},
        {"the mouth close-up covers its dirt", [&] { auto m = size("Main_Mouth.png"); return m.first >= 420 && m.second >= 280; }},
        {"the plate holds its lice and reaches the drop zone",
         [&] { auto p = size("PlateinHand.png"); return p.first >= 340 && p.second >= 410 && p.second <= 510; }},
        {"dress-up buttons fit their 140 spacing",
         [&] { return size("DressBtn.png").first <= 120 && size("Dress_Thumb.png").first <= 120; }},
        {"kitchen items parked at x 900 keep off screen", [&] { return size("Stove_Pan.png").first < 520; }},
    };
    // EXPECT rather than ASSERT, so a single run reports every broken rule.
    for (const auto& r : rules) EXPECT_TRUE(r.ok()) << r.what;
}

// Sets up SDL_image's PNG and JPEG support once for the whole suite, not once per test, and shuts
// it down after the last one.
class GeneratedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};

// Compares sizes from the file headers alone, without decoding, which keeps it cheap enough to run
// on every image.
TEST_F(GeneratedAssets, EveryListedFileExistsAndImagesHaveTheirSize) {
    ASSERT_TRUE(fs::exists(kAssetDir)) << kAssetDir;
    const json& m = sourceManifest();
    ASSERT_TRUE(m.is_object());
    for (const char* section : {"sounds", "particles", "fonts"})
        for (const auto& e : m[section]) EXPECT_TRUE(fs::exists(kAssetDir / e["name"].get<std::string>())) << e["name"];
    for (const auto& e : m["images"]) {
        std::string n = e["name"];
        int w = 0, h = 0;
        // These two stop the test at once, because the checks below need a header that was really
        // read.
        ASSERT_TRUE(fs::exists(kAssetDir / n)) << n << " was not generated";
        ASSERT_TRUE(headerSize(kAssetDir / n, &w, &h)) << n << " is neither a PNG nor a JPEG";
        bool jpeg = fs::path(n).extension() == ".jpg";
        std::string head = slurp(kAssetDir / n).substr(0, 4);
        // A JPEG starts with 0xFF and a PNG with 0x89, so the first byte is enough to tell them
        // apart. This catches PNG data saved under a .jpg name, and the reverse.
        EXPECT_EQ(jpeg, head[0] == '\xFF') << n << ": content does not match its extension";
        EXPECT_EQ(w, e["w"].get<int>()) << n;
        EXPECT_EQ(h, e["h"].get<int>()) << n;
    }
}

TEST_F(GeneratedAssets, ImagesDecodeAndAreNotBlank) {
    const json& m = sourceManifest();
    ASSERT_TRUE(m.is_object());
    size_t i = 0;
    for (const auto& e : m["images"]) {
        std::string n = e["name"];
        bool jpeg = fs::path(n).extension() == ".jpg";
        // i counts PNGs only, since the right-hand side isn't evaluated for a JPEG. The PNGs at
        // positions 0, 5, 10 and so on are decoded.
        if (!jpeg && (i++ % 5) != 0) continue;  // every JPEG, a fifth of the PNGs
        SDL_Surface* s = IMG_Load((kAssetDir / n).string().c_str());
        ASSERT_NE(s, nullptr) << n << ": " << IMG_GetError();
        EXPECT_EQ(s->w, e["w"].get<int>()) << n;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(c, nullptr);
        // Something is drawn: not every pixel is transparent (the probe and shadows included).
        bool drawn = false;
        const auto* px = static_cast<const unsigned char*>(c->pixels);
        // Rows are found through pitch, because SDL may pad them beyond w * 4 bytes. Both loops
        // stop at the first pixel that isn't fully transparent.
        for (int y = 0; y < c->h && !drawn; ++y)
            for (int x = 0; x < c->w && !drawn; ++x) drawn = px[y * c->pitch + x * 4 + 3] != 0;
        EXPECT_TRUE(drawn) << n << " is fully transparent";
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
    }
}

// Every dress-up list picture shows its worn item whole, centred on its disc, in the worn
// picture's colours (only fully opaque pixels count: the disc behind the item is translucent).
TEST_F(GeneratedAssets, DressListPicturesShowTheirWornItem) {
    // The bounding box of the opaque pixels, the picture's size, and the sums of the colours with
    // their count n. The box starts inside out, with a huge minimum and a maximum of -1, so the
    // first opaque pixel sets all four sides.
    struct Ink {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, w = 0, h = 0;
        double r = 0, g = 0, b = 0;
        long n = 0;
    };
    auto opaqueInk = [](const fs::path& path, Ink& k) {
        SDL_Surface* s = IMG_Load(path.string().c_str());
        if (!s) return false;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        k.w = c->w;
        k.h = c->h;
        const auto* px = static_cast<const unsigned char*>(c->pixels);
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x) {
                const unsigned char* p = px + y * c->pitch + x * 4;
                if (p[3] != 255) continue;
                k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x);
                k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y);
                k.r += p[0], k.g += p[1], k.b += p[2], ++k.n;
            }
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
        // False for a picture without any opaque pixel as well, so the averages below never divide
        // by zero.
        return k.n > 0;
    };
    const char* stems[6] = {"Dress", "Cap", "Glass", "Belt", "Bowl", "Toy"};
    for (int cat = 0; cat < 6; ++cat)
        for (int k = 1; k <= 9; ++k) {
            std::string item = "DressItem_" + std::string(stems[cat]) + std::to_string(k) + ".png";
            // The worn pictures of the first category have an extra underscore: "Dog_Dress_1.png",
            // but "Dog_Cap1.png".
            std::string worn = "Dog_" + std::string(stems[cat]) + (cat == 0 ? "_" : "") + std::to_string(k) + ".png";
            Ink a, b;
            ASSERT_TRUE(opaqueInk(kAssetDir / item, a)) << item;
            ASSERT_TRUE(opaqueInk(kAssetDir / worn, b)) << worn;
            // How far the middle of the box lies from the middle of the picture. In a picture 120
            // wide with ink from x 20 to 99, cx is 59.5 - 60 = -0.5, well inside the limit of 12.
            double cx = (a.x0 + a.x1) / 2.0 - a.w / 2.0, cy = (a.y0 + a.y1) / 2.0 - a.h / 2.0;
            // 10 % of the side: the items are not symmetric (a cap's visor, a tilted glass).
            EXPECT_LT(std::fabs(cx), a.w * 0.1) << item << " off centre";
            EXPECT_LT(std::fabs(cy), a.h * 0.1) << item << " off centre";
            // Adds up the differences of the average red, green and blue. Averages don't depend on
            // size, so a small list picture can be compared with the larger or smaller worn one.
            // Being 10 off in each channel gives 30 and passes; 15 in each gives 45 and fails.
            double d = std::fabs(a.r / a.n - b.r / b.n) + std::fabs(a.g / a.n - b.g / b.n) +
                       std::fabs(a.b / a.n - b.b / b.n);
            EXPECT_LT(d, 40) << item << " does not look like " << worn;
        }
}

// Every picture shows something: at least 2 % of its pixels are seen (alpha > 16), or a piece
// of about 28 x 28 (800 pixels) where a small thing lies in a picture as big as where it goes
// (the pepper in the pan, the yolk in the bowl). A picture clipped away to nothing or to a sliver
// (a tartar lump clipped to teeth it does not lie on) fails here.
TEST_F(GeneratedAssets, NoPictureIsEmptyOrNearlySo) {
    const json& m = sourceManifest();
    ASSERT_TRUE(m.is_object());
    for (const auto& e : m["images"]) {
        const std::string n = e["name"];
        // JPEGs have no alpha channel, so counting visible pixels would say nothing about them.
        if (fs::path(n).extension() != ".png") continue;
        SDL_Surface* s = IMG_Load((kAssetDir / n).string().c_str());
        ASSERT_NE(s, nullptr) << n << ": " << IMG_GetError();
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(c, nullptr);
        const auto* px = static_cast<const unsigned char*>(c->pixels);
        long seen = 0;
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x) seen += px[y * c->pitch + x * 4 + 3] > 16;
        // The 2 % is capped at 800 pixels and never falls below 60. A 204 x 202 tile would need
        // 824 and is held to 800, a 100 x 100 picture needs 200, and a 50 x 50 one needs 60
        // instead of 50.
        EXPECT_GE(seen, std::max(60L, std::min(800L, (long)c->w * c->h / 50))) << n << " shows only " << seen << " pixels";
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
    }
}

// Nothing is cut off at its canvas edge: no opaque pixel (alpha > 16) lies on an image's outer
// one-pixel border, unless the image is meant to fill its canvas. JPEGs are all backgrounds.
TEST_F(GeneratedAssets, PicturesFitTheirCanvas) {
    // Pictures that fill their canvas (name pattern, reason).
    static const std::vector<std::pair<std::string, std::string>> kFills = {
        {"Black_image\\.png", "the dimmer covers the window"},
        {"Level_Bg\\.png|screen_water\\.png", "full-screen backgrounds"},
        {"Tool_Progress2\\.png|Oven_HeatMeter\\.png|Loading_Bar\\.png", "bars filled to their edges"},
        {"Puzzle_Full_\\d+\\.png|Puzzel\\d+_Box\\d+\\.png", "the puzzle picture and the tiles cut from it"},
        {"Color_Draw\\.png", "the paper is the whole drawing area"},
        {"Dress_Panel\\.png", "the lists' panel runs edge to edge and on below the window"},
        {"Pencil_Case\\.png", "the pencils' case runs edge to edge and on below the window"},
        {"Garden_Fence_\\w+\\.png|Repair_Fenc\\.png", "the fence's rails run on past both sides"},
        {"Repair_Pipe[1-6]\\.png", "pipe pieces join their neighbours at the edges"},
        {"Fountain_Use[23]\\.png", "the fountain's column and the bowl's stem meet at their edges"},
    };
    // The pattern has to match the whole name: "Repair_Pipe[1-6]\.png" excuses "Repair_Pipe3.png"
    // but not "Repair_Pipe7.png".
    auto fills = [&](const std::string& n) {
        for (const auto& [rx, why] : kFills)
            if (std::regex_match(n, std::regex(rx))) return true;
        return false;
    };
    const json& m = sourceManifest();
    ASSERT_TRUE(m.is_object());
    for (const auto& e : m["images"]) {
        const std::string n = e["name"];
        if (fs::path(n).extension() == ".jpg" || fills(n)) continue;
        SDL_Surface* s = IMG_Load((kAssetDir / n).string().c_str());
        ASSERT_NE(s, nullptr) << n << ": " << IMG_GetError();
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(c, nullptr);
        const auto* px = static_cast<const unsigned char*>(c->pixels);
        // Very faint pixels, up to alpha 16, are let through, so the soft rim of a shadow or a
        // smoothed edge may touch the border.
        auto opaque = [&](int x, int y) { return px[y * c->pitch + x * 4 + 3] > 16; };
        int top = 0, bottom = 0, left = 0, right = 0;
        // Corner pixels are counted in a row and in a column. That doesn't matter to the check,
        // which asks for zero, but the printed counts can add up to more than the number of
        // pixels.
        for (int x = 0; x < c->w; ++x) top += opaque(x, 0), bottom += opaque(x, c->h - 1);
        for (int y = 0; y < c->h; ++y) left += opaque(0, y), right += opaque(c->w - 1, y);
        EXPECT_EQ(top + bottom + left + right, 0) << n << " is cut off at its edge (opaque pixels: top " << top
                                                  << ", bottom " << bottom << ", left " << left << ", right "
                                                  << right << ")";
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
    }
    // Keeps the list of exceptions honest: a pattern that no longer names a listed image, say
    // after a rename, fails here instead of staying behind unnoticed.
    for (const auto& [rx, why] : kFills) {
        bool any = false;
        for (const auto& [n, size] : imageSizes()) any = any || std::regex_match(n, std::regex(rx));
        EXPECT_TRUE(any) << rx << " (" << why << ") names no image";
    }
}

// The teeth level's medicine step, at the scene's positions: the sore on the tooth stays under
// the medicine bottle until the bottle goes, the plaster covers it, and the parked syringe's
// needle ends in the bottle's stopper.
TEST_F(GeneratedAssets, MedicineStepPicturesLineUp) {
    // A decoded picture placed on the canvas, so that several pictures can be asked about the same
    // canvas point. It has no destructor and copies share the surface; the loop at the end of the
    // test frees each one once.
    struct Picture {
        SDL_Surface* s = nullptr;
        double cx = 0, cy = 0;   // where the scene centres it (canvas units, y up)
        const unsigned char* at(double x, double y) const {   // the pixel under a canvas point
            // Turns canvas units, with y up, into pixels, with y down. For a 100 x 100 picture
            // centred at (200, 300), the point (150.5, 349.5) is 0.5 from the left and 0.5 from
            // the top: pixel (0, 0). floor, unlike a plain cast, sends points just outside the
            // left or top edge to -1, where they are rejected.
            int px = (int)std::floor(x - (cx - s->w / 2.0)), py = (int)std::floor((cy + s->h / 2.0) - y);
            if (px < 0 || py < 0 || px >= s->w || py >= s->h) return nullptr;
            return static_cast<const unsigned char*>(s->pixels) + py * s->pitch + px * 4;
        }
        // f(x, y) at the canvas point of each of its pixels' centres.
        void eachPixel(const std::function<void(double, double)>& f) const {
            // The reverse of at(): the added half aims at the middle of a pixel, so rounding
            // errors can't tip the lookup into its neighbour.
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) f(cx - s->w / 2.0 + x + 0.5, cy + s->h / 2.0 - y - 0.5);
        }
    };
    auto load = [](const char* n, double cx, double cy) {
        SDL_Surface* raw = IMG_Load((kAssetDir / n).string().c_str());
        // A file that doesn't load leaves s null, and the ASSERT below stops the test before at()
        // would use it.
        Picture p{raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, cx, cy};
        if (raw) SDL_FreeSurface(raw);
        return p;
    };
    Picture mouth = load("Main_Mouth.png", 294.61, 454.64), sore = load("Teeth_Dirt_6_1.png", 177.04, 352.35),
            bottle = load("Teeth_Dirt_6_2.png", 176.56, 352.83), plaster = load("Teeth_Dirt_6_3.png", 176.56, 353.31),
            syringe = load("Tith_ToolUse_9.png", 282.93, 180.51), medicine = load("Teeth_Dirt_6_4.png", 177.04, 352.35);
    for (const Picture* p : {&mouth, &sore, &bottle, &plaster, &syringe, &medicine}) ASSERT_NE(p->s, nullptr);
    // The colour tests take the null that at() gives outside a picture and answer false, so a
    // point beyond the bottle's or plaster's canvas counts as not covered.
    auto red = [](const unsigned char* p) { return p && p[3] > 200 && p[0] > 150 && p[1] < 110 && p[2] < 120; };
    // The medicine's pink, a little see-through: red, with more blue than the sore has.
    auto pink = [](const unsigned char* p) { return p && p[3] > 150 && p[0] > 200 && p[1] < 150 && p[2] >= 120 && p[2] < 200; };
    // Demands nearly full opacity, since a translucent pixel would let the sore shine through.
    auto solid = [](const unsigned char* p) { return p && p[3] >= 250; };
    int soreDots = 0, inMouth = 0, peeking = 0, bare = 0;
    // Walks the red pixels of the sore picture and asks what the other pictures have at the same
    // canvas point. Comparing at canvas positions makes the test fail when a picture is redrawn
    // off its place, even if its size stays right.
    sore.eachPixel([&](double sx, double sy) {
        if (!red(sore.at(sx, sy))) return;
        ++soreDots;
        inMouth += red(mouth.at(sx, sy));
        peeking += !solid(bottle.at(sx, sy));
        bare += !solid(plaster.at(sx, sy));
    });
    EXPECT_GT(soreDots, 400) << "the sore place is too small to see";
    // A tenth may miss, as the two drawings needn't agree at their rims. The cover checks below
    // allow no exception: a single red pixel showing would be seen.
    EXPECT_GT(inMouth, soreDots * 9 / 10) << "the mouth's sore is not where the sore place is drawn";
    EXPECT_EQ(peeking, 0) << "the sore shows round the bottle while the teeth are cleaned";
    EXPECT_EQ(bare, 0) << "the plaster leaves part of the sore bare";
    // The mouth's sore is bare; the medicine the syringe pushes lies on it, under the plaster.
    int dab = 0, dabOnSore = 0, dabBare = 0;
    // The same walk for the medicine, compared with the sore drawn in the mouth picture, which is
    // what lies bare once the bottle is gone.
    medicine.eachPixel([&](double sx, double sy) {
        if (!pink(medicine.at(sx, sy))) return;
        ++dab;
        dabOnSore += red(mouth.at(sx, sy));
        dabBare += !solid(plaster.at(sx, sy));
    });
    EXPECT_GT(dab, 200) << "the medicine on the sore is too small to see";
    // A fifth of the medicine may run over the sore's edge; the plaster still has to hide all of
    // it.
    EXPECT_GT(dabOnSore, dab * 8 / 10) << "the medicine misses the sore";
    EXPECT_EQ(dabBare, 0) << "the plaster leaves part of the medicine bare";
    // The in-hand and parked syringe: the needle tip 120 left of and 120 above its centre.
    EXPECT_TRUE(syringe.at(282.93 - 120 + 3, 180.51 + 120 - 3)[3] > 16) << "no needle at the syringe's tip";
    // The tip is at (162.93, 300.51), about 14 left of the bottle picture's centre and 52 below
    // it. Moving either picture in the scene means changing its position in this test as well.
    EXPECT_TRUE(solid(bottle.at(282.93 - 120, 180.51 + 120))) << "the parked needle misses the bottle";
    for (const Picture* p : {&mouth, &sore, &bottle, &plaster, &syringe, &medicine}) SDL_FreeSurface(p->s);
}

TEST_F(GeneratedAssets, CopyOfTheManifestMatchesTheSource) {
    std::string copy = slurp(kAssetDir / "manifest.json");
    ASSERT_FALSE(copy.empty()) << "the generated folder carries no manifest.json";
    // Compares names only, so an entry added to or removed from the source without a new run of
    // the generator shows up here. Changed sizes are caught by the test that reads the image
    // headers.
    EXPECT_EQ(allNames(json::parse(copy)), allNames(sourceManifest())) << "the generated assets are stale";
}

// The generator's own contract: nothing is rewritten when nothing changed, the same bytes come
// out every run, and a changed entry rewrites only itself.
fs::path assetgenBinary() {
    // Looks in two places relative to the folder that holds the assets. An empty path means the
    // binary wasn't found, and the caller skips its test.
    for (fs::path p : {kAssetDir.parent_path() / "tools/assetgen/assetgen",
                       kAssetDir.parent_path() / "assetgen/assetgen"})
        if (fs::exists(p)) return p;
    return {};
}

// Appends the command's output to *out, so callers clear the log between runs. The result is the
// wait status from pclose(), not the exit code: 0 still means success, but any other code has to
// be taken out with WEXITSTATUS. It is -1 when the command couldn't be started.
int run(const std::string& cmd, std::string* out) {
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return -1;
    std::array<char, 512> buf;
    while (fgets(buf.data(), buf.size(), f)) *out += buf.data();
    return pclose(f);
}

TEST(Assetgen, IncrementalAndDeterministic) {
    fs::path bin = assetgenBinary();
    if (bin.empty()) GTEST_SKIP() << "assetgen binary not found beside " << kAssetDir;
    // The process id keeps test runs that go on at the same time out of each other's folder;
    // remove_all clears what an earlier process with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "a");
    // Writes a manifest of four images in which only the width of Level_Thumb3.png varies, so a
    // second call with another width changes exactly one entry.
    auto writeManifest = [&](int thumbW) {
        json m = {{"images",
                   {{{"name", "Main_Button.png"}, {"w", 180}, {"h", 180}, {"group", "main"}},
                    {{"name", "Salon_BG.jpg"}, {"w", 640}, {"h", 1136}, {"group", "salon"}},
                    {{"name", "Level_Thumb3.png"}, {"w", thumbW}, {"h", 247}, {"group", "level"}},
                    {{"name", "Puzzel2_Box5.png"}, {"w", 204}, {"h", 202}, {"group", "puzzle"}}}},
                  {"sounds", json::array()}, {"particles", json::array()}, {"fonts", json::array()}};
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the generator reads it.
        std::ofstream(dir / "m.json") << m.dump(1);
    };
    // The quotes keep paths with spaces in one piece, and 2>&1 puts error messages into the same
    // log, where the checks on broken manifests look for them.
    auto gen = [&](const fs::path& out, std::string* log) {
        return run("'" + bin.string() + "' --manifest '" + (dir / "m.json").string() + "' --out '" + out.string() +
                       "' 2>&1",
                   log);
    };
    writeManifest(187);
    std::string log;
    ASSERT_EQ(gen(dir / "a", &log), 0) << log;
    // The sheet is expected beside the output folder, not in it, so it doesn't get in among the
    // game's assets.
    ASSERT_TRUE(fs::exists(dir / "contact_sheet.png"));
    EXPECT_FALSE(fs::exists(dir / "a/contact_sheet.png")) << "the game never reads it";
    std::map<std::string, fs::file_time_type> times;
    std::map<std::string, std::string> bytes;
    // Keeps the time and the bytes of each file from the first run; all later runs are measured
    // against these.
    for (auto& f : fs::directory_iterator(dir / "a")) {
        times[f.path().filename()] = fs::last_write_time(f.path());
        bytes[f.path().filename()] = slurp(f.path());
    }
    log.clear();
    ASSERT_EQ(gen(dir / "a", &log), 0) << log;
    // The space in front matters: without it "10 written" would pass as "0 written".
    EXPECT_NE(log.find(" 0 written"), std::string::npos) << log;
    for (auto& f : fs::directory_iterator(dir / "a"))
        EXPECT_EQ(fs::last_write_time(f.path()), times[f.path().filename()]) << f.path() << " was rewritten";
    // A second folder gets the same bytes.
    log.clear();
    // Folder b doesn't exist yet, so this also expects the generator to create its output folder.
    // Starting from nothing, it has to draw every image again, which makes the byte comparison a
    // real one.
    ASSERT_EQ(gen(dir / "b", &log), 0) << log;
    for (const char* n : {"Main_Button.png", "Salon_BG.jpg", "Level_Thumb3.png", "Puzzel2_Box5.png"})
        EXPECT_EQ(slurp(dir / "b" / n), bytes[n]) << n << " differs between runs";
    // A changed entry rewrites itself only.
    writeManifest(190);
    log.clear();
    ASSERT_EQ(gen(dir / "a", &log), 0) << log;
    EXPECT_NE(log.find(" 1 written"), std::string::npos) << log;
    int w = 0, h = 0;
    // Reads the new width from the file itself, so a log that claims one write isn't taken on
    // trust.
    ASSERT_TRUE(headerSize(dir / "a/Level_Thumb3.png", &w, &h));
    EXPECT_EQ(w, 190);
    EXPECT_EQ(fs::last_write_time(dir / "a/Main_Button.png"), times["Main_Button.png"]);
    // A broken manifest is refused with a message, not a crash.
    std::ofstream(dir / "m.json") << "{ not json";
    log.clear();
    // Exactly 2 is expected, which tells a deliberate refusal from a crash or another failure; the
    // message must name the manifest.
    EXPECT_EQ(WEXITSTATUS(gen(dir / "a", &log)), 2);
    EXPECT_NE(log.find("m.json"), std::string::npos) << log;
    // A name that would leave the output folder is refused.
    std::ofstream(dir / "m.json") << R"({"images":[{"name":"../evil.png","w":4,"h":4,"group":"x"}]})";
    log.clear();
    EXPECT_EQ(WEXITSTATUS(gen(dir / "a", &log)), 2);
    // From the output folder a, "../evil.png" would land here, one level up in the test's own
    // folder.
    EXPECT_FALSE(fs::exists(dir / "evil.png"));
    fs::remove_all(dir);
}

}  // namespace

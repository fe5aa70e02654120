// The colouring book through the real binary: from the level grid to level 12, strokes in three
// colours on the first page, the last pencils of the box, the trash, the next page and two more
// strokes there, undo, the gallery and a kept page opened again, "done", the popup, the bonus
// round and back to the grid; every puppy on the standard frame, and one tall and one wide
// frame. The screenshots are read back: paint where the strokes went, none where they did not.
// And a page kept across quitting, through two runs on one data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <stb/stb_image.h>

#include "ActivityE2e.h"
#include "plans/ColouringPlan.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using e2e::count;
using e2e::field;

struct Frame {
    int puppy;
    int w, h;
};

std::string name(const Frame& f) {
    return "p" + std::to_string(f.puppy) + "_" + std::to_string(f.w) + "x" + std::to_string(f.h);
}

struct Fit {
    float gx = 0, gy = 0, sx = 1, sy = 1;
};

// The fit the game computes for a frame, read from a dump of a short run.
Fit fitOf(const Frame& f) {
    const fs::path dir = e2e::makeRunDir("pc_colour_fit_" + std::to_string(getpid()) + "_" + name(f), "wait 0.1\n");
    e2e::GameRun r = e2e::runInDir(dir, {"--screen", std::to_string(f.w) + "x" + std::to_string(f.h), "--start",
                                         "LevelScreen"});
    const json& g = r.dump["globals"];
    return {g.value("mrXMaxGap", 0.0f), g.value("mrYMaxGap", 0.0f), g.value("mrXscale", 1.0f),
            g.value("mrYscale", 1.0f)};
}

struct Rgb {
    int r, g, b;
};
// Pencil colours the plan paints with.
Rgb pencilColour(int k) {
    switch (k) {
        case 1: return {255, 0, 91};
        case 5: return {11, 246, 11};
        case 73: return {135, 89, 167};
        case 75: return {249, 129, 48};
        default: return {-1000, -1000, -1000};
    }
}

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> px;   // RGB rows, top first
    Fit fit;

    bool load(const fs::path& p) {
        int n = 0;
        unsigned char* d = stbi_load(p.string().c_str(), &w, &h, &n, 3);
        if (!d) return false;
        px.assign(d, d + (size_t)w * h * 3);
        stbi_image_free(d);
        return true;
    }
    // The pixel under a canvas point: the layer's fit about the canvas centre, then the
    // exact-fit design size onto the frame.
    Rgb at(float cx, float cy) const {
        const float wx = 320 + (cx - 320) * fit.sx, wy = 568 + (cy - 568) * fit.sy;
        const int x = std::clamp((int)(wx * w / 640.f), 0, w - 1);
        const int y = std::clamp((int)((1136 - wy) * h / 1136.f), 0, h - 1);
        const unsigned char* p = &px[((size_t)y * w + x) * 3];
        return {p[0], p[1], p[2]};
    }
    static bool near(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60;
    }
    // Share of the points along a row (inside its ends) that show the colour, on the row or a
    // little above or below it: a stroke is thick, and the page's lines cross it here and there.
    float shareOf(Rgb c, float y, float x0, float x1) const {
        int hit = 0, n = 0;
        for (float x = x0 + 20; x <= x1 - 20; x += 8, ++n)
            hit += near(at(x, y), c) || near(at(x, y - 8), c) || near(at(x, y + 8), c);
        return n ? (float)hit / n : 0;
    }
};

class ColouringE2E : public ::testing::TestWithParam<Frame> {};

TEST_P(ColouringE2E, FromTheGridPaintsKeepsAndFinishesAPage) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const Frame f = GetParam();
    const Fit fit = fitOf(f);
    const fs::path dir = e2e::makeRunDir("pc_colour_e2e_" + std::to_string(getpid()) + "_" + name(f), "");
    const fs::path shots = dir / "shots";
    fs::create_directories(shots);
    const std::string script = "wait 1.0\n"
                               "tapnode Level_Thumb12.png   # the colouring card\n"
                               "wait 1.0\n" +
                               act::colouringPlaythrough(fit.gx, fit.gy).script(shots.string()) +
                               e2e::popupBonusAndBack();
    std::ofstream(dir / "script.txt") << script;
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "5", "--screen", std::to_string(f.w) + "x" + std::to_string(f.h),
                                         "--start", "LevelScreen", "--puppy", std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"DrawingView", "UserDrwing", "DrawingView", "Collect_Object", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin(), want.end()) != scenes.end());
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 12);
    // Back on the grid, the colouring card wears its star.
    EXPECT_NE(r.dump["tree"].dump().find("Level_Done.png"), std::string::npos);

    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "View_12.mp3"), 2);   // the book opened twice
    EXPECT_GE(count(fx, "Pencile_select.mp3"), 5);
    EXPECT_GE(count(fx, "Color_Brush.mp3"), 5);
    EXPECT_EQ(count(fx, "coloring_trash.mp3"), 1);
    EXPECT_EQ(count(fx, "coloring_next_picture.mp3"), 1);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 1) << "done shows the popup";
    int touchLogs = 0;
    for (const auto& t : field(r, "log", "text")) touchLogs += t.rfind("Vec2(", 0) == 0;
    EXPECT_GE(touchLogs, 9);   // every stroke and button tap on the page

    // The gallery holds the copies, named by the game: the trashed first page, page 2 (kept when
    // the gallery's drawing was opened) and the finished page, which replaced the copy it went on
    // with; the page waiting is the next one, empty.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir / "data")) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Drawing_1.json", "Drawing_3.json", "Drawing_4.json",
                                               "Drawing_Page.json", "UserDefault.json"}));
    const json page = json::parse(e2e::slurp(dir / "data" / "Drawing_Page.json"), nullptr, false);
    EXPECT_EQ(page.value("page", 0), 2);
    EXPECT_TRUE(page["strokes"].empty());

    Picture page1, trash, page2, undo, gallery, reopened;
    for (Picture* p : {&page1, &trash, &page2, &undo, &gallery, &reopened}) p->fit = fit;
    ASSERT_TRUE(page1.load(shots / "colouring_page1.png"));
    ASSERT_TRUE(trash.load(shots / "colouring_trash.png"));
    ASSERT_TRUE(page2.load(shots / "colouring_page2.png"));
    ASSERT_TRUE(undo.load(shots / "colouring_undo.png"));
    ASSERT_TRUE(gallery.load(shots / "colouring_gallery.png"));
    ASSERT_TRUE(reopened.load(shots / "colouring_reopened.png"));
    EXPECT_EQ(page1.w, f.w);
    EXPECT_EQ(page1.h, f.h);

    for (const auto& s : act::kColouringPage1) {
        const Rgb c = pencilColour(s.pencil);
        EXPECT_GT(page1.shareOf(c, s.y, s.x0, s.x1), 0.7f) << "pencil " << s.pencil << " on page 1";
        EXPECT_EQ(trash.shareOf(c, s.y, s.x0, s.x1), 0.f) << "pencil " << s.pencil << " after the trash";
        EXPECT_EQ(page2.shareOf(c, s.y, s.x0, s.x1), 0.f) << "pencil " << s.pencil << " on page 2";
    }
    // Between the strokes, and under the page where the last stroke ran off it: no paint.
    for (int k : {1, 5, 75}) {
        EXPECT_EQ(page1.shareOf(pencilColour(k), 700, 120, 520), 0.f) << k;
        EXPECT_EQ(page1.shareOf(pencilColour(k), 525, 120, 520), 0.f) << k;
    }
    EXPECT_TRUE(Picture::near(page1.at(act::kColouringOffX, 360), pencilColour(75)));
    for (float y : {326.f, 300.f, 260.f})
        EXPECT_FALSE(Picture::near(page1.at(act::kColouringOffX, y), pencilColour(75))) << "paint off the page at " << y;
    for (const auto& s : act::kColouringPage2)
        EXPECT_GT(page2.shareOf(pencilColour(s.pencil), s.y, s.x0, s.x1), 0.7f) << "pencil " << s.pencil << " on page 2";
    EXPECT_EQ(page2.shareOf(pencilColour(73), 610, 130, 510), 0.f);
    // Undo took the last stroke (pencil 75) away and left the first.
    const auto& last = act::kColouringPage2[1];
    EXPECT_EQ(undo.shareOf(pencilColour(75), last.y, last.x0, last.x1), 0.f);
    EXPECT_GT(undo.shareOf(pencilColour(73), act::kColouringPage2[0].y, 130, 510), 0.7f);

    // The newest thumbnail (page 1 painted again after the trash, with pencil 75 still in hand),
    // small in its frame: the stroke at y 800 of the page lies 170 units above the page's middle.
    const float s = 206.f / 493, tx = act::colouringNewestThumb(fit.gx).x, ty = act::colouringNewestThumb(fit.gx).y;
    const auto& again = act::kColouringPage1[0];
    EXPECT_GT(gallery.shareOf(pencilColour(75), ty + (again.y - 630) * s, tx + (again.x0 - 321.5f) * s - 20,
                              tx + (again.x1 - 321.5f) * s + 20),
              0.5f);
    // The older copy's stroke that ran off the page is cut at the page's edge there too.
    const float older = 795 - 290, below = older + (326 - 630) * s;
    EXPECT_FALSE(Picture::near(gallery.at(tx + (act::kColouringOffX - 321.5f) * s, below - 4), pencilColour(75)));
    // Opened again, it is on the board as it was kept.
    EXPECT_GT(reopened.shareOf(pencilColour(75), again.y, again.x0, again.x1), 0.7f);
    EXPECT_EQ(reopened.shareOf(pencilColour(73), act::kColouringPage2[0].y, 130, 510), 0.f);
}

// Quit mid-picture and start again: the strokes are there, on the same page. The page then
// goes to the gallery with "next" and is opened from there.
TEST(ColouringKeptE2E, APageSurvivesQuittingAndTheGalleryOpensIt) {
    if (!fs::exists(PC_BINARY_PATH)) GTEST_SKIP() << "no game binary";
    const fs::path dir = e2e::makeRunDir("pc_colour_kept_" + std::to_string(getpid()), "");
    const auto& s1 = act::kColouringPage1[0];
    std::ofstream(dir / "script.txt") << "wait 1.6\ntap 535 915\nwait 0.6\n"   // on to page 2
                                      << "down " << s1.x0 << " " << s1.y << "\nslide " << s1.x1 << " " << s1.y
                                      << " 0.5\nup " << s1.x1 << " " << s1.y << "\nwait 0.3\n"
                                      << "down 200 500\nslide 300 500 0.3\n";   // quit with the finger down
    const std::vector<std::string> args = {"--start", "DrawingView", "--level", "12"};
    e2e::GameRun r = e2e::runInDir(dir, args);
    ASSERT_EQ(r.rc, 0) << r.err;

    std::ofstream(dir / "script.txt") << "wait 1.6\nscreenshot " << (dir / "again.png").string() << "\n"
                                      << "tap 535 915\nwait 0.6\ntap 300 1074\nwait 1.0\n"
                                      << "tap 160 795\nwait 1.6\nscreenshot " << (dir / "opened.png").string() << "\n";
    r = e2e::runInDir(dir, args);
    ASSERT_EQ(r.rc, 0) << r.err;
    Picture again, opened;
    ASSERT_TRUE(again.load(dir / "again.png"));
    ASSERT_TRUE(opened.load(dir / "opened.png"));
    for (Picture* p : {&again, &opened}) {
        EXPECT_GT(p->shareOf(pencilColour(1), s1.y, s1.x0, s1.x1), 0.7f);
        EXPECT_GT(p->shareOf(pencilColour(1), 500, 200, 300), 0.5f) << "the stroke under the finger at the quit";
    }
    // Page 2's outline both times, not page 1's.
    const json page = json::parse(e2e::slurp(dir / "data" / "Drawing_Page.json"), nullptr, false);
    EXPECT_EQ(page.value("page", 0), 2);
    EXPECT_EQ(page.value("from", ""), "Drawing_1.json");
}

INSTANTIATE_TEST_SUITE_P(Frames, ColouringE2E,
                         ::testing::Values(Frame{1, 640, 1136}, Frame{2, 640, 1136}, Frame{3, 640, 1136},
                                           Frame{4, 640, 1136}, Frame{2, 1080, 2400}, Frame{3, 1136, 640}),
                         [](const auto& info) { return name(info.param); });

}  // namespace

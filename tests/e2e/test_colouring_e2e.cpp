// The colouring book through the real binary: from the level grid to level 12, strokes in three
// colours on the first page, the last pencils of the box, the trash, the next page and two more
// strokes there, then the back key to the grid; every puppy on the standard frame, and one tall
// and one wide frame. The screenshots are read back: paint where the strokes went, none where
// they did not.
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

TEST_P(ColouringE2E, FromTheGridPaintsTwoPagesAndTheBackKeyLeads) {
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
                               "back\n"
                               "wait 1.0\n";
    std::ofstream(dir / "script.txt") << script;
    e2e::GameRun r = e2e::runInDir(dir, {"--seed", "5", "--screen", std::to_string(f.w) + "x" + std::to_string(f.h),
                                         "--start", "LevelScreen", "--puppy", std::to_string(f.puppy)});
    ASSERT_EQ(r.rc, 0) << r.err.substr(0, 2000);

    const auto scenes = field(r, "scene", "name");
    const std::vector<std::string> want = {"DrawingView", "LevelScreen"};
    EXPECT_TRUE(std::search(scenes.begin(), scenes.end(), want.begin(), want.end()) != scenes.end());
    EXPECT_EQ(r.dump.value("running", ""), "LevelScreen");
    EXPECT_EQ(r.dump["globals"].value("LevelNo", 0), 12);

    const auto fx = field(r, "effect", "file");
    EXPECT_EQ(count(fx, "View_12.mp3"), 1);
    EXPECT_GE(count(fx, "Pencile_select.mp3"), 5);
    EXPECT_GE(count(fx, "Color_Brush.mp3"), 5);
    EXPECT_EQ(count(fx, "coloring_trash.mp3"), 1);
    EXPECT_EQ(count(fx, "coloring_next_picture.mp3"), 1);
    EXPECT_EQ(count(fx, "FullScreen.mp3"), 0) << "free play shows no popup";
    int touchLogs = 0;
    for (const auto& t : field(r, "log", "text")) touchLogs += t.rfind("Vec2(", 0) == 0;
    EXPECT_GE(touchLogs, 9);   // every stroke and button tap on the page
    // Nothing of the play lands in the writable folder.
    for (const auto& e : fs::recursive_directory_iterator(dir / "data"))
        EXPECT_NE(e.path().extension(), ".png") << e.path();

    Picture page1, trash, page2;
    page1.fit = trash.fit = page2.fit = fit;
    ASSERT_TRUE(page1.load(shots / "colouring_page1.png"));
    ASSERT_TRUE(trash.load(shots / "colouring_trash.png"));
    ASSERT_TRUE(page2.load(shots / "colouring_page2.png"));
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
}

INSTANTIATE_TEST_SUITE_P(Frames, ColouringE2E,
                         ::testing::Values(Frame{1, 640, 1136}, Frame{2, 640, 1136}, Frame{3, 640, 1136},
                                           Frame{4, 640, 1136}, Frame{2, 1080, 2400}, Frame{3, 1136, 640}),
                         [](const auto& info) { return name(info.param); });

}  // namespace

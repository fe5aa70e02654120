// Tools work where they are drawn, and drops land where they look, for every care level.
//
// Tool ends: each level's playthrough is played; at the first moment each tool does work (its
// table's progress mark changes while it is held, or as it is let go), the probe's point is
// looked up in the held picture: it must lie on an opaque pixel, near the working end the art's
// own table marks for that picture ("end": [x, y] or [x, y, r] in manifest.json, pixels from the
// top left); and the finger, where the picture is held, on the picture too.
//
// Drop targets: a drop with the probe on the centre of the target's visible picture, and on points
// inside its visible outline, is taken; a drop clearly beside it is refused.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ActivityPlan.h"
#include "ArtAlpha.h"
#include "GameTest.h"
#include "core/CareKit.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "plans/Scripts.h"

#include "care/Dog_Eat.h"
#include "care/Dog_Rescue.h"
#include "care/Dog_Salon.h"
#include "care/Garden_View.h"
#include "care/HomeMaking.h"
#include "care/Sleep_View.h"
#include "care/SurgeryView.h"
#include "care/TeethClean.h"

using eng::Vec2;
using nlohmann::json;

namespace {

// ---- the art --------------------------------------------------------------------------------

using artpx::Art;
using artpx::art;
using artpx::alphaAt;
using artpx::pixelOf;

struct End {
    double x = 0, y = 0, r = 0;
    bool marked = false;
};
// The working end the art's table marks for an image.
End endOf(const std::string& image) {
    static std::map<std::string, End> ends = [] {
        std::map<std::string, End> m;
        std::ifstream in(std::string(PC_SOURCE_PATH) + "/tools/assetgen/manifest.json");
        const json j = json::parse(in, nullptr, false);
        if (j.is_discarded()) return m;
        for (const json& e : j["images"]) {
            if (!e.contains("end") || !e["end"].is_array() || e["end"].size() < 2) continue;
            const double w = e.value("w", 0.0), h = e.value("h", 0.0);
            End d{e["end"][0].get<double>(), e["end"][1].get<double>(), 0, true};
            d.r = e["end"].size() > 2 ? e["end"][2].get<double>() : std::max(16.0, 0.12 * std::max(w, h));
            m[e.value("name", "")] = d;
        }
        return m;
    }();
    auto it = ends.find(image);
    return it == ends.end() ? End{} : it->second;
}

Vec2 worldOf(const eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

// ---- the levels -----------------------------------------------------------------------------

using Tables = std::function<std::vector<kit::Tools*>(eng::Node*)>;
template <class T>
Tables tablesOf(std::function<std::vector<kit::Tools*>(T*)> f) {
    return [f](eng::Node* n) -> std::vector<kit::Tools*> {
        auto* t = dynamic_cast<T*>(n);
        return t ? f(t) : std::vector<kit::Tools*>{};
    };
}

struct Level {
    std::string screen;
    std::function<act::ActivityPlan(float gx, float gy)> plan;
    Tables tables;
    // "table/tool" of rows that do no work while held (a tap, a piece placed by the screen),
    // with the reason.
    std::map<std::string, std::string> notHeld;
};

// The house's furnishings, can and bags are put down by where the piece itself stands (on its
// outline or its ring), not by a working end.
std::map<std::string, std::string> houseItemsPlacedByThemselves() {
    std::map<std::string, std::string> m;
    for (int n = 1; n <= HomeMaking::kItems; ++n) m["2/" + std::to_string(n)] = "placed by its own position";
    return m;
}

const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {"TeethClean", [](float gx, float gy) { return act::teethPlaythrough(gx, gy); },
         tablesOf<TeethClean>([](TeethClean* t) { return std::vector<kit::Tools*>{&t->tools}; }),
         {{"0/2", "a tap: the paste goes onto the brush by itself"},
          {"0/9", "the bottle is within the syringe's reach from the tray: it fills at the first touch"}}},
        {"Dog_Salon", [](float gx, float gy) { return act::salonPlaythrough(gx, gy); },
         tablesOf<Dog_Salon>([](Dog_Salon* t) { return std::vector<kit::Tools*>{&t->tools}; }), {}},
        {"Sleep_View", [](float gx, float gy) { return act::bedtimePlaythrough(gx, gy); },
         tablesOf<Sleep_View>([](Sleep_View* t) { return std::vector<kit::Tools*>{&t->tools}; }), {}},
        {"Dog_Eat", [](float gx, float) { return act::kitchenPlaythrough(gx); },
         tablesOf<Dog_Eat>([](Dog_Eat* t) { return std::vector<kit::Tools*>{&t->feed, &t->layers, &t->soup, &t->eggs}; }),
         {{"0/7", "the soup bowl is fed with a tap"}, {"0/8", "the egg bowl is fed with a tap"}}},
        {"Garden_View", [](float gx, float gy) { return act::gardenPlaythrough(gx, gy, mrXGap); },
         tablesOf<Garden_View>([](Garden_View* t) { return std::vector<kit::Tools*>{&t->tools}; }), {}},
        {"Dog_Rescue", [](float gx, float gy) { return act::rescuePlaythrough(gx, gy); },
         tablesOf<Dog_Rescue>([](Dog_Rescue* t) { return std::vector<kit::Tools*>{&t->tools, &t->nailTools, &t->earTools}; }), {}},
        {"HomeMaking", [](float gx, float gy) { return act::housePlaythrough(gx, gy); },
         tablesOf<HomeMaking>([](HomeMaking* t) { return std::vector<kit::Tools*>{&t->dust, &t->tools, &t->items}; }),
         houseItemsPlacedByThemselves()},
        {"SurgeryView", [](float gx, float gy) { return act::surgeryPlaythrough(gx, gy); },
         tablesOf<SurgeryView>([](SurgeryView* t) { return std::vector<kit::Tools*>{&t->tools}; }),
         {{"0/7", "the X-ray machine is tapped on its screen, never held"}}},
    };
    return all;
}

// Levels whose tools are not yet drawn where they work (or whose ends are not yet marked); each
// leaves this list when it is.
const std::set<std::string>& notYetAtTheirEnds() {
    static const std::set<std::string> s = {
    };
    return s;
}

struct Frame {
    float w, h;
    int puppy;
};
std::string frameName(const Frame& f) {
    return std::to_string((int)f.w) + "x" + std::to_string((int)f.h) + "_p" + std::to_string(f.puppy);
}
const std::vector<Frame>& frames() {
    static const std::vector<Frame> all = {{640, 1136, 1}, {640, 1136, 2}, {640, 1136, 3}, {640, 1136, 4},
                                           {1080, 2400, 2}, {1136, 640, 3}};
    return all;
}

using Param = std::tuple<Level, Frame>;
void PrintTo(const Level& l, std::ostream* os) { *os << l.screen; }
void PrintTo(const Frame& f, std::ostream* os) { *os << frameName(f); }

class ToolEnds : public ::testing::TestWithParam<Param>, public GameEnv {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
    // The level's screen at the frame, for the puppy.
    eng::Node* start(const Level& l, const Frame& f) {
        setUp(f.w, f.h);
        useFrame(f.w, f.h);
        Selected_Charater = f.puppy;
        eng::Scene* s = createScreenScene(l.screen);
        if (!s) return nullptr;
        eng::Director::getInstance()->runWithScene(s);
        driver.frame();
        return runningLayer();
    }
};

struct Use {
    bool valid = false;
    int tool = 0;
    std::string image;
    Vec2 px;        // the probe in the picture's pixels
    int alpha = 0;  // of the held picture and what it carries, there
    int fingerAlpha = 0;   // under the finger, which holds the picture at its anchor
};

Use useNow(const kit::Tools& t) {
    Use u;
    if (!t.holding()) return u;
    const kit::ToolRow& r = t.row(t.st.CurTool);
    const eng::Node* held = r.carried ? r.thumb : r.use;
    auto* s = dynamic_cast<const eng::Sprite*>(held);
    if (!s || s->getImageName().empty() || !t.probe) return u;
    // A piece that stays on its target as it works (a plaster) leaves the hand at that moment:
    // it is seen on its last frame in the hand.
    if (isOutOfSight(held)) return u;
    const Vec2 probe = worldOf(t.probe);
    u.valid = true;
    u.tool = t.st.CurTool;
    u.image = s->getImageName();
    u.px = pixelOf(s, probe);
    u.alpha = alphaAt(held, probe);
    u.fingerAlpha = alphaAt(held, worldOf(held));
    return u;
}

}  // namespace

TEST_P(ToolEnds, EveryToolWorksWhereItsPictureEnds) {
    const auto& [level, frame] = GetParam();
    if (notYetAtTheirEnds().count(level.screen) && !std::getenv("PC_ENDS_ALL")) GTEST_SKIP() << "not at its ends yet";
    eng::Node* layer = start(level, frame);
    ASSERT_NE(layer, nullptr);
    std::vector<kit::Tools*> tables = level.tables(layer);
    ASSERT_FALSE(tables.empty());
    std::vector<uint64_t> marks;
    std::vector<Use> before(tables.size());
    for (auto* t : tables) marks.push_back(t->progressMark());
    std::map<std::string, Use> seen;   // "table/tool" -> its first use
    auto key = [](size_t ti, int tool) { return std::to_string(ti) + "/" + std::to_string(tool); };
    act::play(driver, level.plan(mrXMaxGap, mrYMaxGap), "", [&] {
        for (size_t ti = 0; ti < tables.size(); ++ti) {
            const Use now = useNow(*tables[ti]);
            const uint64_t m = tables[ti]->progressMark();
            if (m != marks[ti]) {
                // The last frame it was held before the work: the work may turn the picture (the
                // tweezers open as they let a germ go) after the probe has done it; the frame of
                // the work itself when it came with the pick.
                const Use& u = before[ti].valid && before[ti].tool == now.tool ? before[ti] : now.valid ? now : before[ti];
                if (u.valid && !seen.count(key(ti, u.tool))) seen[key(ti, u.tool)] = u;
                marks[ti] = m;
            }
            before[ti] = now;
        }
    });
    for (size_t ti = 0; ti < tables.size(); ++ti)
        for (int n = 1; n <= tables[ti]->count(); ++n) {
            const std::string k = key(ti, n);
            if (level.notHeld.count(k)) continue;
            auto it = seen.find(k);
            if (it == seen.end()) {
                ADD_FAILURE() << level.screen << " tool " << k << ": never seen working while held";
                continue;
            }
            const Use& u = it->second;
            const End e = endOf(u.image);
            EXPECT_TRUE(e.marked) << u.image << " (tool " << k << "): no working end in the art's table";
            EXPECT_GE(u.alpha, 128) << level.screen << " tool " << k << " " << u.image << ": the probe at pixel ("
                                    << u.px.x << ", " << u.px.y << ") is not on the picture";
            // The picture hangs from the finger: held where it is drawn, it never jumps away.
            EXPECT_GE(u.fingerAlpha, 128) << level.screen << " tool " << k << " " << u.image
                                          << ": the finger is not on the picture it holds";
            if (e.marked) {
                EXPECT_LE(std::hypot(u.px.x - e.x, u.px.y - e.y), e.r)
                    << level.screen << " tool " << k << " " << u.image << ": works at pixel (" << u.px.x << ", "
                    << u.px.y << "), its working end is at (" << e.x << ", " << e.y << ")";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EveryCareLevel, ToolEnds, ::testing::Combine(::testing::ValuesIn(levels()), ::testing::ValuesIn(frames())),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             return std::get<0>(i.param).screen + "_" + frameName(std::get<1>(i.param));
                         });

// ---- drop targets ---------------------------------------------------------------------------

namespace {

// A target a tool is dropped on: played up to `mark`, tool `tool` of table `table` is taken from
// where it waits and let go with its probe on a point.
struct Drop {
    std::string level;            // the screen, as in levels()
    std::string mark;             // the plan's mark where the tool is offered
    size_t table = 0;
    int tool = 0;
    std::function<eng::Node*(eng::Node* layer)> target;
};

const std::vector<Drop>& drops() {
    static const std::vector<Drop> all = {
        // Each level adds its drop targets here.
        {"Sleep_View", "tool 1", 0, 1, [](eng::Node* l) -> eng::Node* { return static_cast<Sleep_View*>(l)->pillow; }},
        {"Sleep_View", "tool 3", 0, 3, [](eng::Node* l) -> eng::Node* { return static_cast<Sleep_View*>(l)->musicBox; }},
        {"Dog_Rescue", "tool 3", 0, 3, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Rescue*>(l)->cuts[0]; }},
        {"Dog_Rescue", "tool 5", 0, 5, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Rescue*>(l)->scrapes[0]; }},
        {"Dog_Rescue", "tool 7", 0, 7, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Rescue*>(l)->figure.lips; }},
        {"Dog_Rescue", "tool 9", 0, 9, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Rescue*>(l)->bowl; }},
        {"Dog_Rescue", "tool 10", 0, 10, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Rescue*>(l)->bowl; }},
        // The house's bin, its body as the child sees it: for a pile of dust, and for the full dustpan.
        {"HomeMaking", "dust", 0, 1, [](eng::Node* l) -> eng::Node* { return static_cast<HomeMaking*>(l)->dustbinFront; }},
        {"HomeMaking", "dustpan: empty", 1, 2, [](eng::Node* l) -> eng::Node* { return static_cast<HomeMaking*>(l)->dustbinFront; }},
        // The kitchen: a food onto the lips, a layer onto its silhouette, the jug and an
        // ingredient onto the pan, the pan poured onto the bowl, the egg and the jug onto theirs.
        {"Dog_Eat", "foods", 0, 1, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->figure.lips; }},
        {"Dog_Eat", "layers", 1, 1, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->silhouettes[1]; }},
        {"Dog_Eat", "soup: water", 2, Dog_Eat::kJug, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->pan; }},
        {"Dog_Eat", "soup: four", 2, 3, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->pan; }},
        {"Dog_Eat", "soup: pour", 2, Dog_Eat::kPan, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->cookBowl; }},
        {"Dog_Eat", "eggs: crack", 3, Dog_Eat::kEgg, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->mixBowl; }},
        {"Dog_Eat", "eggs: water", 3, Dog_Eat::kEggJug, [](eng::Node* l) -> eng::Node* { return static_cast<Dog_Eat*>(l)->mixBowl; }},
        // The garden: a new board onto the place that blinks, a fountain part onto its own.
        {"Garden_View", "boards", 0, Garden_View::kBoard, [](eng::Node* l) -> eng::Node* { return static_cast<Garden_View*>(l)->newBoards[0]; }},
        {"Garden_View", "fountain", 0, Garden_View::kPart, [](eng::Node* l) -> eng::Node* { return static_cast<Garden_View*>(l)->fountainParts[0]; }},
    };
    return all;
}

const Level& levelNamed(const std::string& s) {
    for (const Level& l : levels())
        if (l.screen == s) return l;
    throw std::runtime_error("no level " + s);
}

// Canvas points of a target as the child sees it: the centre of its opaque pixels, points inside
// its outline, and one clearly beside it.
struct Points {
    std::vector<Vec2> inside;
    Vec2 beside;
    bool ok = false;
};
Points pointsOf(const eng::Node* target) {
    Points p;
    auto* s = dynamic_cast<const eng::Sprite*>(target);
    if (!s) return p;
    const Art& a = art(s->getImageName());
    if (!a.s) return p;
    const eng::Size cs = s->getContentSize();
    auto canvasOf = [&](double px, double py) {
        const Vec2 local((float)(px / a.s->w * cs.width), (float)(cs.height - py / a.s->h * cs.height));
        return worldToCanvas(s->convertToWorldSpace(local));
    };
    double sx = 0, sy = 0;
    long n = 0;
    int x0 = a.s->w, x1 = -1, y0 = a.s->h, y1 = -1;
    for (int y = 0; y < a.s->h; ++y)
        for (int x = 0; x < a.s->w; ++x)
            if (a.alpha(x, y) >= 128) {
                sx += x, sy += y, ++n;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (!n) return p;
    const double cx = sx / n, cy = sy / n;
    p.inside.push_back(canvasOf(cx, cy));
    // Towards each side, two thirds of the way from the centre to the outline, on opaque pixels.
    for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        double x = cx, y = cy, lastX = cx, lastY = cy;
        while (x >= 0 && y >= 0 && x < a.s->w && y < a.s->h) {
            if (a.alpha((int)x, (int)y) >= 128) lastX = x, lastY = y;
            x += dx, y += dy;
        }
        const double px = cx + (lastX - cx) * 2 / 3, py = cy + (lastY - cy) * 2 / 3;
        if (a.alpha((int)px, (int)py) >= 128) p.inside.push_back(canvasOf(px, py));
    }
    // Beside: 60 units past the box, on the side with the most room on the canvas.
    const Vec2 lo = canvasOf(x0, y1), hi = canvasOf(x1, y0), c = canvasOf(cx, cy);
    p.beside = c.x < 320 ? Vec2(std::max(lo.x, hi.x) + 60, c.y) : Vec2(std::min(lo.x, hi.x) - 60, c.y);
    p.ok = true;
    return p;
}

class DropTargets : public ::testing::TestWithParam<Drop>, public GameEnv {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
    // Plays to the mark; then the tool is dropped with its probe on `at`; true when it was taken.
    bool dropAt(const Drop& d, const Vec2& at, std::string& why) {
        const Level& l = levelNamed(d.level);
        setUp();
        useFrame(640, 1136);
        eng::Director::getInstance()->runWithScene(createScreenScene(l.screen));
        driver.frame();
        eng::Node* layer = runningLayer();
        if (!layer) return why = "no screen", false;
        act::play(driver, l.plan(mrXMaxGap, mrYMaxGap), d.mark);
        kit::Tools* t = l.tables(layer).at(d.table);
        for (int i = 0; i < 180 && t->usableTool() != d.tool; ++i) driver.frame();
        if (t->usableTool() != d.tool) return why = "the tool is not offered at the mark", false;
        const kit::ToolRow& r = t->row(d.tool);
        const uint64_t before = t->progressMark();
        // A tool of like pieces (boards, nails, parts) is taken by the first that waits.
        const eng::Node* thumb = r.thumb;
        for (const eng::Sprite* t : r.thumbs)
            if (!thumb && t->isVisible()) thumb = t;
        if (!thumb) return why = "nothing of the tool waits", false;
        const Vec2 from = worldToCanvas(worldOf(thumb));
        const Vec2 finger = at - t->probeOffset(d.tool);
        driver.touchDown(from);
        driver.frame();
        for (int i = 1; i <= 20; ++i) {
            driver.touchMove(from + (finger - from) * (i / 20.0f));
            driver.frame();
        }
        driver.touchUp(finger);
        for (int i = 0; i < 90; ++i) driver.frame();
        return t->progressMark() != before || r.done;
    }
};

}  // namespace

TEST_P(DropTargets, TakenOverTheVisibleTargetRefusedBesideIt) {
    const Drop& d = GetParam();
    std::string why;
    Points pts;
    {
        const Level& l = levelNamed(d.level);
        eng::Director::getInstance()->runWithScene(createScreenScene(l.screen));
        driver.frame();
        act::play(driver, l.plan(mrXMaxGap, mrYMaxGap), d.mark);
        pts = pointsOf(d.target(runningLayer()));
    }
    ASSERT_TRUE(pts.ok) << "the target shows no picture";
    for (const Vec2& p : pts.inside) EXPECT_TRUE(dropAt(d, p, why)) << d.level << " tool " << d.tool << ": refused at (" << p.x << ", " << p.y << ") " << why;
    EXPECT_FALSE(dropAt(d, pts.beside, why)) << d.level << " tool " << d.tool << ": taken beside the target at (" << pts.beside.x << ", " << pts.beside.y << ")";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DropTargets);
INSTANTIATE_TEST_SUITE_P(EveryDrop, DropTargets, ::testing::ValuesIn(drops()),
                         [](const ::testing::TestParamInfo<Drop>& i) {
                             return i.param.level + "_" + std::to_string(i.param.table) + "_" + std::to_string(i.param.tool);
                         });

// Levels at every window shape, played through: the background covers the window, everything
// seen stands by the canvas (nothing waits half in sight in a side strip), and no piece of work
// hides under the tool bar. One table of levels and frames.
#include <set>
#include <tuple>

#include "ActivityPlan.h"
#include "GameTest.h"
#include "care/Dog_Salon.h"
#include "care/Sleep_View.h"
#include "care/TeethClean.h"
#include "core/WindowFit.h"
#include "menus/Complete_Screen.h"
#include "plans/BedtimePlan.h"
#include "plans/SalonPlan.h"
#include "plans/TeethPlan.h"

using namespace eng;

namespace {

// One row of the table. The accessors cast the node without a check, so they must be given the
// running layer of this row's own screen, and a new row needs the same class in both casts.
struct Level {
    std::string screen;
    std::function<act::ActivityPlan(float gx, float gy)> plan;
    std::function<kit::Tools*(Node*)> tools;
    std::function<Sprite*(Node*)> background;
};

const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {"TeethClean", [](float gx, float gy) { return act::teethPlaythrough(gx, gy); },
         [](Node* l) { return &static_cast<TeethClean*>(l)->tools; },
         [](Node* l) { return static_cast<TeethClean*>(l)->background; }},
        {"Dog_Salon", [](float gx, float gy) { return act::salonPlaythrough(gx, gy); },
         [](Node* l) { return &static_cast<Dog_Salon*>(l)->tools; },
         [](Node* l) { return static_cast<Dog_Salon*>(l)->background; }},
        {"Sleep_View", [](float gx, float gy) { return act::bedtimePlaythrough(gx, gy); },
         [](Node* l) { return &static_cast<Sleep_View*>(l)->tools; },
         [](Node* l) { return static_cast<Sleep_View*>(l)->background; }},
    };
    return all;
}

struct Frame {
    float w, h;
};
const Frame kFrames[] = {{640, 1136}, {1136, 640}, {1080, 2400}, {1000, 1000}, {768, 1024}};

// A node's drawn box in canvas units.
Rect canvasBox(const Node* n) {
    // The content size is in the node's own units; the transform below carries in the scale, turn
    // and place of the node and its parents.
    const Size cs = n->getContentSize();
    const AffineTransform m = n->getNodeToWorldTransform();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // All four corners are carried over because a turned node can have its extremes at any of
    // them: a 100 by 100 square turned 45 degrees gives a box about 141 wide.
    for (Vec2 c : {Vec2(0, 0), Vec2(cs.width, 0), Vec2(0, cs.height), Vec2(cs.width, cs.height)}) {
        const Vec2 p = worldToCanvas(m.apply(c));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Half a unit of slack on each side absorbs rounding: an inner box starting at 0 is still held by
// an outer one starting at 0.4, but not at 0.6.
bool contains(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() + 0.5f && outer.getMinY() <= inner.getMinY() + 0.5f &&
           outer.getMaxX() >= inner.getMaxX() - 0.5f && outer.getMaxY() >= inner.getMaxY() - 0.5f;
}

// Climbs to the root, since a still sprite is carried along by a parent that runs an action.
// Actions on the scene itself don't count, or one of them would exempt every node under it.
bool moving(const Node* n) {
    for (; n; n = n->getParent())
        if (n->getNumberOfRunningActions() > 0 && !dynamic_cast<const Scene*>(n)) return true;
    return false;
}

using Param = std::tuple<Level, Frame>;
// GoogleTest finds this by argument type and prints the screen's name for the parameter instead of
// raw bytes.
void PrintTo(const Level& l, std::ostream* os) { *os << l.screen; }

class LevelWindows : public ::testing::TestWithParam<Param>, public GameEnv {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

}  // namespace

TEST_P(LevelWindows, TheRoomCoversTheWindowAndPlayStaysByTheCanvas) {
    const auto& [level, frame] = GetParam();
    // The fixture has already set up at the default size; this repeats it at the size under test.
    setUp(frame.w, frame.h);
    useFrame(frame.w, frame.h);
    Director::getInstance()->runWithScene(createScreenScene(level.screen));
    driver.frame();
    Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    const Rect window = visibleCanvas(), play = playArea();
    kit::Tools* tools = level.tools(layer);
    Sprite* bg = level.background(layer);
    // Sets, so an image caught in many samples is reported once.
    std::set<std::string> stray, underBar;
    bool covered = true;
    int frames = 0;
    std::function<void(Node*)> look = [&](Node* n) {
        // Returning here skips the children too, whereas a sprite that fails the test below still
        // has its children looked at.
        if (!n->isVisible() || dynamic_cast<Complete_Screen*>(n)) return;
        auto* s = dynamic_cast<Sprite*>(n);
        if (s && !s->getImageName().empty() && s->getDisplayedOpacity() > 0 && !moving(s)) {
            const Rect b = canvasBox(s);
            // Seen, but nowhere near the canvas: waiting in a side strip, or a piece left there.
            if (b.intersectsRect(window) && !b.intersectsRect(play) && !contains(b, window))
                stray.insert(s->getImageName());
        }
        for (Node* c : n->getChildren()) look(c);
    };
    act::play(driver, level.plan(mrXMaxGap, mrYMaxGap), "", [&] {
        // Only every 15th call goes on to the checks: the 15th, the 30th and so on.
        if (++frames % 15) return;
        // Once false it stays false, so one bare sample fails the test even if the background
        // covers the window later.
        covered = covered && contains(canvasBox(bg), window);
        look(layer);
        // While the bar stands in, the work of the tool in use is clear of it.
        const kit::ToolProgress& bar = tools->bar;
        const int n = tools->usableTool();
        // Tool 0 has no row to look up. The bar counts only at rest, within one unit of its place
        // on screen, so targets it passes while sliding aren't blamed.
        if (n && !moving(bar.frame) && std::abs(bar.frame->getPositionX() - bar.inX()) < 1) {
            const Rect barBox = canvasBox(bar.frame);
            // A target whose opacity has dropped to the row's threshold or below is no longer
            // counted as work.
            for (const Node* t : tools->row(n).targets)
                if (t->isVisible() && t->getOpacity() > tools->row(n).alive && canvasBox(t).intersectsRect(barBox))
                    underBar.insert(static_cast<const Sprite*>(t)->getImageName());
        }
    });
    EXPECT_TRUE(covered) << "the background leaves part of the window bare";
    for (const std::string& s : stray) ADD_FAILURE() << s << " is seen in a side strip, away from the canvas";
    for (const std::string& s : underBar) ADD_FAILURE() << s << " lies under the tool bar";
}

// Three levels by five frames make 15 tests.
INSTANTIATE_TEST_SUITE_P(CareLevels, LevelWindows, ::testing::Combine(::testing::ValuesIn(levels()), ::testing::ValuesIn(kFrames)),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             const Frame& f = std::get<1>(i.param);
                             // Gives names such as TeethClean_640x1136. The casts to int matter: a
                             // float would print as 640.000000, and GoogleTest refuses a dot in a
                             // test name.
                             return std::get<0>(i.param).screen + "_" + std::to_string((int)f.w) + "x" +
                                    std::to_string((int)f.h);
                         });

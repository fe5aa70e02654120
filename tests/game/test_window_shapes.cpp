// Every screen and every phase of its play at every window shape, as one table: each picture
// shown is either within the playable column round the canvas, or wholly out of the window (a
// background or an overlay may cover it all); no tool works under the tool bar; and the frame
// drawn has no black edge.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ActivityPlan.h"
#include "GameTest.h"
#include "core/WindowFit.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "menus/Collect_Object.h"
#include "menus/Complete_Screen.h"
#include "play/DreamView.h"
#include "play/Dog_Puzzel.h"
#include "plans/Scripts.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

struct Row {
    std::string screen;
    int level = 1;
    // The play through the screen as built; its marks are the phases looked at. Without one,
    // the screen is looked at once its entrance is over.
    std::function<act::ActivityPlan(Node* screen)> plan;
    // Done to the screen once it is built (the popup shown over an activity).
    std::function<void(Node* screen)> prepare = {};
    // Pictures that cross the window's edge on their way in or out (falling toys).
    std::set<std::string> crossEdge = {};
    // The part looked at, when not the whole screen (the popup over an activity of its own row).
    std::function<Node*(Node* screen)> part = {};
    uint64_t seed = 1;
    int dream = 1;
};

act::ActivityPlan waitsOnly(std::initializer_list<std::pair<float, const char*>> phases) {
    act::ActivityPlan p;
    for (auto [s, name] : phases) {
        p.wait(s);
        p.mark(name);
    }
    return p;
}

Complete_Screen* popupOf(Node* activity) {
    for (Node* c : activity->getChildren())
        if (auto* p = dynamic_cast<Complete_Screen*>(c)) return p;
    return nullptr;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {"MainScreen", 1, [](Node*) { return waitsOnly({{2, "entrance over"}}); }},
        {"Character_Selection", 1, [](Node*) { return waitsOnly({{1.5f, "puppies shown"}}); }},
        {"LevelScreen", 1, [](Node*) { return waitsOnly({{1.5f, "grid shown"}}); }},
        {"SplashScreen", 1, [](Node*) { return waitsOnly({{1, "title shown"}}); }},
        {"LoadingScreen", 1, [](Node*) { return waitsOnly({{1, "bar filling"}}); }},
        {"UserDrwing", 1, [](Node*) { return waitsOnly({{1, "gallery shown"}}); }},
        {"Collect_Object", 1,
         [](Node*) { return waitsOnly({{0.3f, "toys waiting"}, {5, "toys falling"}, {20, "round over"}}); }, {},
         {"Collect_Obj%d.png"}},
        // The completion popup over an activity.
        {"Complete_Screen", 1, [](Node*) { return waitsOnly({{0.5f, "home button"}, {1.5f, "shown"}}); },
         [](Node* s) {
             if (Complete_Screen* p = popupOf(s))
                 p->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([p] { p->ShowComplete(); })));
         },
         {}, [](Node* s) -> Node* { return popupOf(s); }},
        // The tray is held up by a hand that comes in from the window's bottom edge; the puppy,
        // drawn large, reaches past the canvas's right side with its haunch and tail.
        {"TeethClean", 1, [](Node*) { return act::teethPlaythrough(mrXMaxGap, mrYMaxGap); }, {},
         {"Teeth_Hand.png", "Dog%d_Tail.png", "Dog%d_Leg_Back.png"}},
        {"DressUp", 2, [](Node*) { return act::dressUpPlaythrough(mrXMaxGap, mrYMaxGap, mrYGap); }},
        {"DreamView", 3, [](Node*) { return act::dreamsPlaythrough(DreamObj); }},
        {"Dog_Salon", 4, [](Node*) { return act::salonPlaythrough(mrXMaxGap, mrYMaxGap); }},
        {"Sleep_View", 5, [](Node*) { return act::bedtimePlaythrough(mrXMaxGap, mrYMaxGap); }},
        {"Dog_Eat", 6, [](Node*) { return act::kitchenPlaythrough(mrXMaxGap); }},
        {"Garden_View", 7, [](Node*) { return act::gardenPlaythrough(mrXMaxGap, mrYMaxGap, mrXGap); }},
        // The tray is held up by an arm that comes in from the window's bottom edge.
        {"Dog_Rescue", 8, [](Node*) { return act::rescuePlaythrough(mrXMaxGap, mrYMaxGap); }, {}, {"PlateinHand.png"}},
        {"HomeMaking", 9, [](Node*) { return act::housePlaythrough(mrXMaxGap, mrYMaxGap); }, {}, {"PlateinHand.png"}},
        {"SurgeryView", 10, [](Node*) { return act::surgeryPlaythrough(mrXMaxGap, mrYMaxGap); }, {}, {"PlateinHand.png"}},
        {"Dog_Puzzel", 11, [](Node* s) { return act::puzzlePlaythrough(static_cast<Dog_Puzzel*>(s)->dealt); }, {}, {},
         {}, 7, 4},
        {"DrawingView", 12, [](Node*) { return act::colouringPlaythrough(mrXMaxGap, mrYMaxGap); }},
    };
    return all;
}

// Screens still to be fitted to every window shape; each leaves this list when it is
// (PC_FIT_ALL=1 runs them anyway, to see what is left).
const std::set<std::string>& notYetFitted() {
    static const std::set<std::string> s = {};
    return s;
}

struct Frame {
    int w, h;
};
const Frame kFrames[] = {{640, 1136}, {1136, 640}, {1080, 2400}, {1000, 1000}, {768, 1024}};

// A picture drawn, in canvas units, in draw order; as far as a list's view shows it.
struct Piece {
    const Node* node;
    std::string image;
    Rect box;
    int opacity;
    bool onCover;   // a part of an overlay over the whole window (the popup's rays)
};

Rect canvasBox(const Node* n) {
    const Size cs = n->getContentSize();
    const Rect w = n->getNodeToWorldTransform().applyToRect(Rect(0, 0, cs.width, cs.height));
    const Vec2 a = worldToCanvas(w.origin), b = worldToCanvas({w.getMaxX(), w.getMaxY()});
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

std::string imageOf(const Node* n) {
    if (auto* s = dynamic_cast<const Sprite*>(n)) return s->getImageName();
    if (auto* l = dynamic_cast<const Label*>(n)) return "label \"" + l->getString() + "\"";
    return n->getTypeName();
}

bool draws(const Node* n) {
    return dynamic_cast<const Sprite*>(n) || dynamic_cast<const Label*>(n) || dynamic_cast<const ProgressTimer*>(n);
}

Rect meet(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool contains(const Rect& outer, const Rect& inner, float tol) {
    return inner.getMinX() >= outer.getMinX() - tol && inner.getMaxX() <= outer.getMaxX() + tol &&
           inner.getMinY() >= outer.getMinY() - tol && inner.getMaxY() <= outer.getMaxY() + tol;
}

// As the renderer visits them: children below zero, the node, the rest; shown ones only, cut
// to the view of a list they scroll in.
void collect(const Node* n, std::vector<Piece>& out, const Rect& clip, bool onCover = false) {
    if (!n->isVisible()) return;
    Rect inner = clip;
    if (auto* sv = dynamic_cast<const ui::ScrollView*>(n); sv && sv->isClippingEnabled()) inner = meet(clip, canvasBox(n));
    const bool drawn = draws(n) && n->getDisplayedOpacity() > 0 && n->getContentSize().width > 0;
    const Rect box = drawn ? canvasBox(n) : Rect();
    const bool covering = onCover || (drawn && contains(box, visibleCanvas(), 0));
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collect(kids[i], out, inner, covering);
    if (drawn) {
        const Rect seen = meet(box, inner);
        if (seen.size.width > 0 && seen.size.height > 0)
            out.push_back({n, imageOf(n), seen, n->getDisplayedOpacity(), onCover});
    }
    for (; i < kids.size(); ++i) collect(kids[i], out, inner, covering);
}

bool matches(const std::set<std::string>& patterns, const std::string& image) {
    for (const std::string& p : patterns) {
        int n = 0;
        char tail[8] = {};
        const std::string head = p.substr(0, p.find('%'));
        if (p.find('%') == std::string::npos ? image == p
                                              : image.rfind(head, 0) == 0 &&
                                                    std::sscanf(image.c_str() + head.size(), "%d%7s", &n, tail) == 2)
            return true;
    }
    return false;
}

using Param = std::tuple<Row, Frame>;
void PrintTo(const Row& r, std::ostream* os) { *os << r.screen; }
void PrintTo(const Frame& f, std::ostream* os) { *os << f.w << "x" << f.h; }

class WindowShapes : public ::testing::TestWithParam<Param> {
protected:
    GameEnv env;
    SdlPlatform platform;
    std::vector<std::string> problems;
    std::string phase;
    fs::path shots;

    void TearDown() override {
        platform.shutdown();
        env.tearDown();
    }

    void problem(const std::string& what) {
        if (problems.size() < 40) problems.push_back(phase + ": " + what);
    }

    // Every shown picture lies wholly out of the window, covers it (a background, an overlay),
    // runs across it from edge to edge (a fence, a panel), or shows only within the playable
    // column (a picture cut by the window's edge, as on a phone, is seen only up to it).
    void lookAtPictures(const Row& row, Node* part) {
        Scene* scene = Director::getInstance()->getRunningScene();
        if (!scene) return problem("no scene");
        std::vector<Piece> pieces;
        collect(part ? part : scene, pieces, Rect(-1e6f, -1e6f, 2e6f, 2e6f));
        const Rect win = visibleCanvas(), play = playArea();
        auto covers = [&](const Rect& b) { return contains(b, win, 0) ; };
        // What is drawn under an opaque picture over the whole window is not seen.
        size_t from = 0;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].opacity == 255 && covers(pieces[i].box) && dynamic_cast<const Sprite*>(pieces[i].node) &&
                !dynamic_cast<const ui::Button*>(pieces[i].node))
                from = i;
        for (size_t i = from; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            const Rect& b = p.box;
            const bool out = b.getMaxX() <= win.getMinX() + 0.5f || b.getMinX() >= win.getMaxX() - 0.5f ||
                             b.getMaxY() <= win.getMinY() + 0.5f || b.getMinY() >= win.getMaxY() - 0.5f;
            const bool across = (b.getMinX() <= win.getMinX() && b.getMaxX() >= win.getMaxX()) ||
                                (b.getMinY() <= win.getMinY() && b.getMaxY() >= win.getMaxY());
            const Rect seen(std::max(b.getMinX(), win.getMinX()), std::max(b.getMinY(), win.getMinY()), 0, 0);
            const Rect shown(seen.origin, Size(std::min(b.getMaxX(), win.getMaxX()) - seen.getMinX(),
                                               std::min(b.getMaxY(), win.getMaxY()) - seen.getMinY()));
            if (out || across || p.onCover || contains(play, shown, 1) || matches(row.crossEdge, p.image)) continue;
            char buf[200];
            std::snprintf(buf, sizeof buf, "%s at x %.0f..%.0f, y %.0f..%.0f shows outside the playable column",
                          p.image.c_str(), b.getMinX(), b.getMaxX(), b.getMinY(), b.getMaxY());
            problem(buf);
        }
    }

    // A tool's working point (the hit probe) never lies under the tool bar while that is in.
    void lookUnderTheBar() {
        Scene* scene = Director::getInstance()->getRunningScene();
        if (!scene) return;
        std::vector<Piece> pieces;
        collect(scene, pieces, Rect(-1e6f, -1e6f, 2e6f, 2e6f));
        const Rect win = visibleCanvas();
        for (const Piece& bar : pieces) {
            if (bar.image != "Tool_Progress1.png" || !contains(win, bar.box, 1)) continue;
            for (const Node* probe : probes) {
                const Rect pb = canvasBox(probe);
                const Vec2 c(pb.getMidX(), pb.getMidY());
                if (!bar.box.containsPoint(c) || !underBar.insert(phase).second) continue;
                char buf[160];
                std::snprintf(buf, sizeof buf, "the tool works at (%.0f, %.0f), under the tool bar", c.x, c.y);
                problem(buf);
            }
        }
    }
    std::vector<const Node*> probes;
    std::set<std::string> underBar;   // phases already found working under the bar
    void findProbes(const Node* n) {
        if (auto* s = dynamic_cast<const Sprite*>(n); s && s->getImageName() == "Color_Brush_1.png" && s->getLocalZOrder() < 0)
            probes.push_back(n);
        for (const Node* c : n->getChildren()) findProbes(c);
    }

    // The frame as drawn: no black along its edges.
    void lookAtTheEdges(const std::string& name) {
        const fs::path file = fs::path(env.dir) / "shot.png";
        if (!platform.screenshot(file.string())) return problem("no screenshot");
        if (!shots.empty()) fs::copy_file(file, shots / (name + ".png"), fs::copy_options::overwrite_existing);
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        if (!raw) return problem("the screenshot cannot be read");
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        size_t black = 0, all = 0;
        auto look = [&](int x, int y) {
            const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
            black += p[0] < 8 && p[1] < 8 && p[2] < 8;
            ++all;
        };
        for (int x = 0; x < s->w; ++x) look(x, 0), look(x, s->h - 1);
        for (int y = 0; y < s->h; ++y) look(0, y), look(s->w - 1, y);
        SDL_FreeSurface(s);
        if (black * 100 > all) problem(std::to_string(black * 100 / all) + " % of the frame's edge is black");
    }
};

TEST_P(WindowShapes, EveryPhaseFitsTheWindow) {
    const auto& [row, frame] = GetParam();
    if (notYetFitted().count(row.screen) && !std::getenv("PC_FIT_ALL")) GTEST_SKIP() << "not fitted yet";
#ifdef PC_SANITIZED
    // The sanitizers look at the two shapes that park and stretch the most; the plain build at all.
    if (!(frame.w == 1136 && frame.h == 640) && !(frame.w == 1080 && frame.h == 2400))
        GTEST_SKIP() << "the sanitizer build fits the wide and the tall frame";
#endif
    env.setUp((float)frame.w, (float)frame.h);
    SdlOptions o;
    o.headless = true;
    o.width = frame.w;
    o.height = frame.h;
    ASSERT_TRUE(platform.init(o)) << "no software renderer";
    env.useFrame((float)frame.w, (float)frame.h);
    if (const char* d = std::getenv("PC_SHAPE_SHOTS")) fs::create_directories(shots = d);
    randomSeed(row.seed);
    LevelNo = row.level;
    DreamObj = row.dream;
    Selected_Charater = 1 + (frame.w + frame.h) % 4;

    const std::string start = row.screen == "Complete_Screen" ? "TeethClean" : row.screen;
    Scene* scene = createScreenScene(start);
    ASSERT_NE(scene, nullptr);
    Director::getInstance()->runWithScene(scene);
    env.driver.frame();
    Node* screen = env.runningLayer();
    ASSERT_NE(screen, nullptr);
    if (row.prepare) row.prepare(screen);
    findProbes(screen);

    const std::string stem = row.screen + "_" + std::to_string(frame.w) + "x" + std::to_string(frame.h);
    int shot = 0;
    auto lookAll = [&] {
        lookAtPictures(row, row.part ? row.part(screen) : nullptr);
        lookAtTheEdges(stem + "_" + std::to_string(shot++));
    };
    act::Player player(env.driver, [&] { lookUnderTheBar(); });
    for (const act::Step& s : row.plan(screen).steps) {
        if (s.op != act::Step::Mark) {
            player(s);
            continue;
        }
        phase = "at \"" + s.text + "\"";
        lookAll();
    }
    env.run(1);
    phase = "at the end";
    lookAll();
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << row.screen << " at " << frame.w << "x" << frame.h << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, WindowShapes, ::testing::Combine(::testing::ValuesIn(rows()), ::testing::ValuesIn(kFrames)),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             const Frame& f = std::get<1>(i.param);
                             return std::get<0>(i.param).screen + "_" + std::to_string(f.w) + "x" + std::to_string(f.h);
                         });

}  // namespace

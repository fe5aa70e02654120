// Pieces meant to lie on the puppy lie on it: for every such piece (dirt, fur, foam, water, the
// blanket) in the composed scene, at least 80 % of its opaque pixels lie over opaque pixels of
// what holds it (the puppy's figure, or the mouth's close-up), for all four puppies. One table.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ActivityPlan.h"
#include "ArtAlpha.h"
#include "GameTest.h"
#include "care/Dog_Salon.h"
#include "care/Sleep_View.h"
#include "care/TeethClean.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "plans/BedtimePlan.h"
#include "plans/SalonPlan.h"
#include "plans/TeethPlan.h"

using eng::Vec2;

namespace {

using Nodes = std::vector<eng::Node*>;
// Taking the array by reference keeps its length N as part of the type, so a member array is
// passed without a count; the range constructor turns each pointer into a plain Node pointer.
template <class T, size_t N>
Nodes all(T* const (&a)[N]) {
    return Nodes(std::begin(a), std::end(a));
}

// A group of pieces at a moment of the level, and what they lie on.
struct Row {
    // The name becomes part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from row to row. The mark is the step of the plan at which play
    // stops.
    std::string name, screen, mark;
    // Kept as a function so that each test builds its own plan when it runs, not when the table is
    // filled.
    std::function<act::ActivityPlan()> plan;
    // Called with the running layer once the mark is reached, so lists such as the foam are read
    // as they stand at that moment.
    std::function<Nodes(eng::Node*)> pieces;
    std::function<Nodes(eng::Node*)> holders;
};

// The cast is unchecked: T must be the class of the layer that the row's screen puts up, or the
// members read through it are garbage.
template <class T>
std::function<Nodes(eng::Node*)> of(std::function<Nodes(T*)> f) {
    return [f](eng::Node* n) { return f(static_cast<T*>(n)); };
}

const std::vector<Row>& rows() {
    auto teeth = [] { return act::teethPlaythrough(); };
    auto salon = [] { return act::salonPlaythrough(); };
    auto bedtime = [] { return act::bedtimePlaythrough(); };
    auto mouth = of<TeethClean>([](TeethClean* t) { return Nodes{t->mouth}; });
    auto figure = of<Dog_Salon>([](Dog_Salon* t) { return Nodes{t->figure.layer}; });
    // Built on the first call, which comes while the tests are being registered. The underscore
    // keeps the vector from hiding all(), which its own initialisers call.
    static const std::vector<Row> all_ = {
        {"teeth_dirt", "TeethClean", "tool 3", teeth, of<TeethClean>([](TeethClean* t) {
             Nodes n = all(t->stains);
             for (auto* s : t->spots) n.push_back(s);
             for (auto* s : t->lumps) n.push_back(s);
             n.push_back(t->mouthDirt);
             n.push_back(t->tongueDirt);
             return n;
         }), mouth},
        {"salon_dirt_and_fur", "Dog_Salon", "tool 1", salon, of<Dog_Salon>([](Dog_Salon* t) {
             Nodes n = all(t->dirt);
             for (auto* s : t->shampooDirt) n.push_back(s);
             for (auto* s : t->burrs) n.push_back(s);
             for (auto* s : t->trimHairs) n.push_back(s);
             for (auto* s : t->longHairs) n.push_back(s);
             for (auto* s : t->combedHairs) n.push_back(s);
             return n;
         }), figure},
        {"salon_foam", "Dog_Salon", "tool 4", salon, of<Dog_Salon>([](Dog_Salon* t) {
             return Nodes(t->foam.begin(), t->foam.end());
         }), figure},
        {"salon_water", "Dog_Salon", "tool 5", salon, of<Dog_Salon>([](Dog_Salon* t) {
             return Nodes(t->waterDrops.begin(), t->waterDrops.end());
         }), figure},
        {"bedtime_blanket", "Sleep_View", "lamp", bedtime, of<Sleep_View>([](Sleep_View* t) { return Nodes{t->blanket}; }),
         of<Sleep_View>([](Sleep_View* t) { return Nodes{t->figure.layer}; })},
    };
    return all_;
}

// The most opaque picture under a world point among the holders' shown pictures, leaving out
// the pieces themselves.
int holderAlpha(const eng::Node* n, const Vec2& world, const std::set<const eng::Node*>& skip) {
    // A hidden node or a piece ends the search for its whole subtree. Without the skip, a piece
    // hanging under the holder would be found lying on itself.
    if (!n->isVisible() || skip.count(n)) return 0;
    int a = 0;
    if (auto* s = dynamic_cast<const eng::Sprite*>(n); s && !s->getImageName().empty() && s->getDisplayedOpacity() > 0) {
        const Vec2 p = artpx::pixelOf(s, world);
        a = artpx::art(s->getImageName()).alpha((int)p.x, (int)p.y);
    }
    // The largest alpha wins and nothing is blended: two layers of alpha 100 give 100, which the
    // test doesn't count as opaque.
    for (const eng::Node* c : n->getChildren()) a = std::max(a, holderAlpha(c, world, skip));
    return a;
}

using Param = std::tuple<Row, int>;
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// GoogleTest calls TearDown even after a failed ASSERT has left the test body early, so the
// environment is still taken down.
class OnThePuppy : public ::testing::TestWithParam<Param>, public GameEnv {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

}  // namespace

TEST_P(OnThePuppy, EightyPercentOfEachPieceLiesOnWhatHoldsIt) {
    const auto& [row, puppy] = GetParam();
    useFrame(640, 1136);
    Selected_Charater = puppy;
    LevelNo = 1;
    eng::Director::getInstance()->runWithScene(createScreenScene(row.screen));
    driver.frame();
    eng::Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(act::play(driver, row.plan(), row.mark).atMark) << "no mark " << row.mark;
    driver.advance(0.5);
    const Nodes pieces = row.pieces(layer), holders = row.holders(layer);
    const std::set<const eng::Node*> skip(pieces.begin(), pieces.end());
    int looked = 0;
    for (eng::Node* n : pieces) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        // A null entry fails the cast and is passed over here too.
        if (!s || !s->isVisible() || s->getDisplayedOpacity() == 0) continue;
        const artpx::Art& a = artpx::art(s->getImageName());
        ASSERT_TRUE(a.s) << s->getImageName();
        const eng::Size cs = s->getContentSize();
        long mine = 0, over = 0;
        for (int y = 1; y < a.s->h; y += 4)   // every fourth pixel each way is enough to tell
            for (int x = 1; x < a.s->w; x += 4) {
                if (a.alpha(x, y) <= 128) continue;
                // From the pixel's centre to node space, where y runs upwards while picture rows
                // run down. In a 40 x 20 picture shown at 80 x 40, pixel (5, 1) becomes (11, 37).
                const Vec2 local((x + 0.5f) / a.s->w * cs.width, cs.height - (y + 0.5f) / a.s->h * cs.height);
                const Vec2 world = s->convertToWorldSpace(local);
                ++mine;
                for (const eng::Node* h : holders)
                    if (holderAlpha(h, world, skip) > 128) {
                        // One holder is enough; stopping here counts the point once, so over can't
                        // exceed mine.
                        ++over;
                        break;
                    }
            }
        // No sampled pixel was opaque: there is no share to work out, the message below would
        // divide by zero, and the piece must not count as looked at.
        if (!mine) continue;
        ++looked;
        // Compared in whole numbers: of 50 points 40 pass (4000 >= 4000), while 39 fail and are
        // reported as 78 %.
        EXPECT_GE(over * 100, mine * 80) << row.name << ", puppy " << puppy << ": " << s->getImageName() << " at ("
                                         << s->getPositionX() << ", " << s->getPositionY() << ") lies "
                                         << over * 100 / mine << " % on what holds it";
    }
    // Without this a row whose pieces are all hidden at its mark would pass unnoticed.
    EXPECT_GT(looked, 0) << "no piece shown at " << row.mark;
}

// Each of the five rows is run with each of the four puppies, 20 tests in all.
INSTANTIATE_TEST_SUITE_P(CarePieces, OnThePuppy, ::testing::Combine(::testing::ValuesIn(rows()), ::testing::Values(1, 2, 3, 4)),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             // Gives names such as salon_foam_p3.
                             return std::get<0>(i.param).name + "_p" + std::to_string(std::get<1>(i.param));
                         });

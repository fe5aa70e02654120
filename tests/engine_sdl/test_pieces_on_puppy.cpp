// Pieces meant to lie on the puppy (wounds, a swelling, ointment, plasters, a bandage, dirt,
// scrapes, cuts, cream, fur, foam, water, a blanket, clothes) lie on that puppy, for each of the four: at
// least 80 % of each piece's opaque pixels are over the opaque pixels of what holds them (the
// figure, or the mouth's close-up), the row's other pieces left out. One table; a level adds its rows.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ActivityPlan.h"
#include "ArtAlpha.h"
#include "GameTest.h"
#include "core/Globals.h"
#include "core/Navigation.h"
#include "plans/BedtimePlan.h"
#include "plans/DressUpPlan.h"
#include "plans/SalonPlan.h"
#include "plans/TeethPlan.h"

#include "care/Dog_Salon.h"
#include "care/Sleep_View.h"
#include "care/Dog_Rescue.h"
#include "care/SurgeryView.h"
#include "care/TeethClean.h"
#include "play/DressUp.h"

using eng::Vec2;

namespace {

struct Row {
    std::string screen, what;
    // The pieces, shown as they are when they lie on the puppy.
    std::function<std::vector<eng::Sprite*>(eng::Node* layer)> pieces;
    std::function<const eng::Node*(eng::Node* layer)> figure;
    // Where the level is played to first, when the pieces lie on the puppy only then (its plan and
    // the mark to stop at).
    std::function<act::ActivityPlan()> plan = {};
    std::string mark = {};
};

template <class T, class F>
std::function<std::vector<eng::Sprite*>(eng::Node*)> piecesOf(F f) {
    return [f](eng::Node* n) { return f(static_cast<T*>(n)); };
}
template <size_t N>
std::vector<eng::Sprite*> shown(eng::Sprite* const (&a)[N], const std::function<void(eng::Sprite*)>& show = {}) {
    std::vector<eng::Sprite*> v(std::begin(a), std::end(a));
    for (auto* s : v)
        if (show) show(s);
    return v;
}
std::vector<eng::Sprite*> joined(std::initializer_list<std::vector<eng::Sprite*>> parts) {
    std::vector<eng::Sprite*> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

const std::vector<Row>& rows() {
    auto surgeryFigure = [](eng::Node* n) -> const eng::Node* { return static_cast<SurgeryView*>(n)->figure.layer; };
    auto salonFigure = [](eng::Node* n) -> const eng::Node* { return static_cast<Dog_Salon*>(n)->figure.layer; };
    auto rescueFigure = [](eng::Node* n) -> const eng::Node* { return static_cast<Dog_Rescue*>(n)->figure.layer; };
    static const std::vector<Row> all = {
        {"Dog_Rescue", "fur dirt", piecesOf<Dog_Rescue>([](Dog_Rescue* t) { return shown(t->furDirt); }), rescueFigure},
        {"Dog_Rescue", "scrapes", piecesOf<Dog_Rescue>([](Dog_Rescue* t) { return shown(t->scrapes); }), rescueFigure},
        {"Dog_Rescue", "cuts", piecesOf<Dog_Rescue>([](Dog_Rescue* t) { return shown(t->cuts); }), rescueFigure},
        {"Dog_Rescue", "cream",
         piecesOf<Dog_Rescue>([](Dog_Rescue* t) { return shown(t->cream, [](eng::Sprite* s) { s->setScale(1.5f); }); }),
         rescueFigure},
        {"Dog_Rescue", "bandages",
         piecesOf<Dog_Rescue>([](Dog_Rescue* t) { return shown(t->bandages, [](eng::Sprite* s) { s->setVisible(true); }); }),
         rescueFigure},
        {"Dog_Rescue", "tail fur and nose",
         piecesOf<Dog_Rescue>([](Dog_Rescue* t) { return std::vector<eng::Sprite*>{t->tailFur, t->nose}; }), rescueFigure},
        {"SurgeryView", "wounds", piecesOf<SurgeryView>([](SurgeryView* t) { return shown(t->wounds); }), surgeryFigure},
        {"SurgeryView", "swelling",
         piecesOf<SurgeryView>([](SurgeryView* t) { return std::vector<eng::Sprite*>{t->swelling}; }), surgeryFigure},
        {"SurgeryView", "ointment",
         piecesOf<SurgeryView>([](SurgeryView* t) { return shown(t->blobs, [](eng::Sprite* s) { s->setScale(1); }); }),
         surgeryFigure},
        {"SurgeryView", "plasters",
         piecesOf<SurgeryView>([](SurgeryView* t) { return shown(t->bandages, [](eng::Sprite* s) { s->setVisible(true); }); }),
         surgeryFigure},
        {"SurgeryView", "bandage strips",
         piecesOf<SurgeryView>([](SurgeryView* t) { return shown(t->strips, [](eng::Sprite* s) { s->setScale(1, 1); }); }),
         surgeryFigure},
        // The teeth's dirt lies on the mouth's close-up once the mouth is open.
        {"TeethClean", "dirt",
         piecesOf<TeethClean>([](TeethClean* t) {
             return joined({shown(t->stains), shown(t->spots), shown(t->lumps), {t->mouthDirt, t->tongueDirt}});
         }),
         [](eng::Node* n) -> const eng::Node* { return static_cast<TeethClean*>(n)->mouth; },
         [] { return act::teethPlaythrough(); }, "tool 3"},
        {"Dog_Salon", "dirt and fur", piecesOf<Dog_Salon>([](Dog_Salon* t) {
             return joined({shown(t->dirt), shown(t->shampooDirt), shown(t->burrs), shown(t->trimHairs),
                            shown(t->longHairs), shown(t->combedHairs)});
         }),
         salonFigure},
        {"Dog_Salon", "foam", piecesOf<Dog_Salon>([](Dog_Salon* t) { return t->foam; }), salonFigure,
         [] { return act::salonPlaythrough(); }, "tool 4"},
        {"Dog_Salon", "water drops", piecesOf<Dog_Salon>([](Dog_Salon* t) { return t->waterDrops; }), salonFigure,
         [] { return act::salonPlaythrough(); }, "tool 5"},
        // What the puppy wears over its body, once the dress, the cap, the glasses and the belt are
        // on (the cap sits on top of the head, mostly above it, so it is not one of them).
        {"DressUp", "dress glasses and belt", piecesOf<DressUp>([](DressUp* t) {
             return std::vector<eng::Sprite*>{t->figure.dress, t->glasses, t->figure.belt};
         }),
         [](eng::Node* n) -> const eng::Node* { return static_cast<DressUp*>(n)->figure.layer; },
         [] { return act::dressUpPlaythrough(); }, "category 5"},
        {"Sleep_View", "blanket", piecesOf<Sleep_View>([](Sleep_View* t) { return std::vector<eng::Sprite*>{t->blanket}; }),
         [](eng::Node* n) -> const eng::Node* { return static_cast<Sleep_View*>(n)->figure.layer; },
         [] { return act::bedtimePlaythrough(); }, "lamp"},
    };
    return all;
}

using Param = std::tuple<Row, int>;
void PrintTo(const Row& r, std::ostream* os) { *os << r.screen << " " << r.what; }

class OnThePuppy : public ::testing::TestWithParam<Param>, public GameEnv {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

// The most opaque of what holds the pieces at a world point, the pieces left out.
int holderAlpha(const eng::Node* n, const Vec2& world, const std::set<const eng::Node*>& pieces) {
    if (!n->isVisible() || pieces.count(n)) return 0;
    int a = 0;
    if (auto* s = dynamic_cast<const eng::Sprite*>(n); s && !s->getImageName().empty() && s->getOpacity() > 0) {
        const Vec2 p = artpx::pixelOf(s, world);
        a = artpx::art(s->getImageName()).alpha((int)std::floor(p.x), (int)std::floor(p.y));
    }
    for (const eng::Node* c : n->getChildren()) a = std::max(a, holderAlpha(c, world, pieces));
    return a;
}

// The share of a piece's opaque pixels that lie over the figure's.
float coverage(const eng::Sprite* piece, const eng::Node* figure, const std::set<const eng::Node*>& pieces) {
    const artpx::Art& a = artpx::art(piece->getImageName());
    if (!a.s) return 0;
    const eng::Size cs = piece->getContentSize();
    int n = 0, over = 0;
    for (int y = 0; y < a.s->h; y += 2)
        for (int x = 0; x < a.s->w; x += 2) {
            if (a.alpha(x, y) < 128) continue;
            ++n;
            const Vec2 local((x + 0.5f) / a.s->w * cs.width, cs.height - (y + 0.5f) / a.s->h * cs.height);
            over += holderAlpha(figure, piece->convertToWorldSpace(local), pieces) >= 128;
        }
    return n ? (float)over / n : 0;
}

}  // namespace

TEST_P(OnThePuppy, EveryPieceLiesOnThePuppy) {
    const auto& [row, puppy] = GetParam();
#ifdef PC_SANITIZED
    if (puppy != 1) GTEST_SKIP() << "the sanitizer build looks at the first puppy; the plain build at all four";
#endif
    useFrame(640, 1136);
    Selected_Charater = puppy;
    eng::Scene* scene = createScreenScene(row.screen);
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    driver.frame();
    eng::Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    if (row.plan) {
        ASSERT_TRUE(act::play(driver, row.plan(), row.mark).atMark) << "no mark " << row.mark;
        driver.advance(0.5);
    }
    const eng::Node* figure = row.figure(layer);
    const std::vector<eng::Sprite*> pieces = row.pieces(layer);
    const std::set<const eng::Node*> skip(pieces.begin(), pieces.end());
    int k = 0, looked = 0;
    for (const eng::Sprite* p : pieces) {
        ++k;
        // A piece not shown at that moment (a drop not yet fallen, a patch of foam not rubbed in)
        // is not looked at.
        if (!p->isVisible() || p->getDisplayedOpacity() == 0) continue;
        ++looked;
        EXPECT_GE(coverage(p, figure, skip), 0.8f) << row.what << " " << k << " (" << p->getImageName() << ") for puppy "
                                                   << puppy << " at (" << p->getPositionX() << ", " << p->getPositionY() << ")";
    }
    EXPECT_GT(looked, 0) << row.what << ": none shown";
}

INSTANTIATE_TEST_SUITE_P(EveryPuppy, OnThePuppy, ::testing::Combine(::testing::ValuesIn(rows()), ::testing::Values(1, 2, 3, 4)),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             std::string w = std::get<0>(i.param).what;
                             for (char& c : w)
                                 if (!std::isalnum((unsigned char)c)) c = '_';
                             return std::get<0>(i.param).screen + "_" + w + "_p" + std::to_string(std::get<1>(i.param));
                         });

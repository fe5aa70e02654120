// Pieces meant to lie on the puppy (wounds, a swelling, ointment, plasters, a bandage, dirt,
// scrapes, cuts, cream, fur) lie on that puppy, for each of the four: at least 80 % of each piece's opaque pixels are over the
// figure's opaque pixels. One table; a level adds its rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArtAlpha.h"
#include "GameTest.h"
#include "core/Globals.h"
#include "core/Navigation.h"

#include "care/Dog_Rescue.h"
#include "care/SurgeryView.h"

using eng::Vec2;

namespace {

struct Row {
    std::string screen, what;
    // The pieces, shown as they are when they lie on the puppy.
    std::function<std::vector<eng::Sprite*>(eng::Node* layer)> pieces;
    std::function<const eng::Node*(eng::Node* layer)> figure;
};

template <class T, class F>
std::function<std::vector<eng::Sprite*>(eng::Node*)> piecesOf(F f) {
    return [f](eng::Node* n) { return f(static_cast<T*>(n)); };
}
std::vector<eng::Sprite*> shown(eng::Sprite* const (&a)[4], const std::function<void(eng::Sprite*)>& show = {}) {
    std::vector<eng::Sprite*> v(std::begin(a), std::end(a));
    for (auto* s : v)
        if (show) show(s);
    return v;
}

const std::vector<Row>& rows() {
    auto surgeryFigure = [](eng::Node* n) -> const eng::Node* { return static_cast<SurgeryView*>(n)->figure.layer; };
    auto rescueFigure = [](eng::Node* n) -> const eng::Node* { return static_cast<Dog_Rescue*>(n)->figure.layer; };
    auto rescueSpots = [](eng::Sprite* const (&a)[Dog_Rescue::kSpots], const std::function<void(eng::Sprite*)>& show = {}) {
        std::vector<eng::Sprite*> v(std::begin(a), std::end(a));
        for (auto* s : v)
            if (show) show(s);
        return v;
    };
    static const std::vector<Row> all = {
        {"Dog_Rescue", "fur dirt", piecesOf<Dog_Rescue>([=](Dog_Rescue* t) { return rescueSpots(t->furDirt); }), rescueFigure},
        {"Dog_Rescue", "scrapes", piecesOf<Dog_Rescue>([=](Dog_Rescue* t) { return rescueSpots(t->scrapes); }), rescueFigure},
        {"Dog_Rescue", "cuts", piecesOf<Dog_Rescue>([=](Dog_Rescue* t) { return rescueSpots(t->cuts); }), rescueFigure},
        {"Dog_Rescue", "cream",
         piecesOf<Dog_Rescue>([=](Dog_Rescue* t) { return rescueSpots(t->cream, [](eng::Sprite* s) { s->setScale(1.5f); }); }),
         rescueFigure},
        {"Dog_Rescue", "bandages",
         piecesOf<Dog_Rescue>([=](Dog_Rescue* t) { return rescueSpots(t->bandages, [](eng::Sprite* s) { s->setVisible(true); }); }),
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

// The share of a piece's opaque pixels that lie over the figure's.
float coverage(const eng::Sprite* piece, const eng::Node* figure) {
    const artpx::Art& a = artpx::art(piece->getImageName());
    if (!a.s) return 0;
    const eng::Size cs = piece->getContentSize();
    int n = 0, over = 0;
    for (int y = 0; y < a.s->h; y += 2)
        for (int x = 0; x < a.s->w; x += 2) {
            if (a.alpha(x, y) < 128) continue;
            ++n;
            const Vec2 local((x + 0.5f) / a.s->w * cs.width, cs.height - (y + 0.5f) / a.s->h * cs.height);
            over += artpx::alphaAt(figure, piece->convertToWorldSpace(local), piece, 0) >= 128;
        }
    return n ? (float)over / n : 0;
}

}  // namespace

TEST_P(OnThePuppy, EveryPieceLiesOnThePuppy) {
    const auto& [row, puppy] = GetParam();
    useFrame(640, 1136);
    Selected_Charater = puppy;
    eng::Scene* scene = createScreenScene(row.screen);
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    driver.frame();
    eng::Node* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    const eng::Node* figure = row.figure(layer);
    int k = 0;
    for (const eng::Sprite* p : row.pieces(layer)) {
        ++k;
        EXPECT_GE(coverage(p, figure), 0.8f) << row.what << " " << k << " (" << p->getImageName() << ") for puppy "
                                             << puppy << " at (" << p->getPositionX() << ", " << p->getPositionY() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPuppy, OnThePuppy, ::testing::Combine(::testing::ValuesIn(rows()), ::testing::Values(1, 2, 3, 4)),
                         [](const ::testing::TestParamInfo<Param>& i) {
                             std::string w = std::get<0>(i.param).what;
                             for (char& c : w)
                                 if (c == ' ') c = '_';
                             return std::get<0>(i.param).screen + "_" + w + "_p" + std::to_string(std::get<1>(i.param));
                         });

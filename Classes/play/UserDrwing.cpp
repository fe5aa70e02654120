/*
 * Builds the gallery once in init from the names of the kept drawings, then draws the thumbnails
 * lazily: every update looks for unpainted frames near the view and paints them. names, frames and
 * painted run in parallel, so one index means the same drawing in all three. Each way out tests
 * and sets leaving first, so a second tap or key cannot start another screen change.
 */
#include "play/UserDrwing.h"

#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/Navigation.h"
#include "core/WindowFit.h"
#include "host/mHelper.h"
#include "play/DrawingBook.h"
#include "play/DrawingView.h"

using namespace eng;

PC_REGISTER_SCREEN(UserDrwing);

namespace {
// The page inside a frame's mount (22 in from each edge of "Gallery_Frame.png").
constexpr float kMount = 22;
constexpr float kPageW = DrawingView::kAreaRight - DrawingView::kAreaLeft;
constexpr float kPageH = DrawingView::kAreaTop - DrawingView::kAreaBottom;
}  // namespace

// Fills column after column: drawing 4 has column 4 / 3 = 1 and row 4 % 3 = 1, so it stands at x =
// 160 + 290 = 450, y = 475.
Vec2 UserDrwing::framePlace(int i) {
    return {kFirstColumn + kColumnStep * (float)(i / kRows), kRowY[i % kRows]};
}

UserDrwing::~UserDrwing() {
    if (brush_) brush_->release();
}

bool UserDrwing::init() {
    if (!Layer::init()) return false;
    const float W = winW(), H = winH();
    background = addSprite(this, "Level_Bg.png", {W / 2, H / 2});
    coverBackground(background);
    title = addSprite(this, "Gallery_Title.png", {W / 2, H - 75});
    title->setScale(0.8f);
    homeButton = addSprite(this, "Home.png", {70, H - 70});
    backButton = addSprite(this, "Gallery_Back.png", {W - 70, H - 70});

    names = book::keptNewestFirst();
    // Rounds up, so 7 drawings need 3 columns. With none the count is still 1, which keeps the
    // columns_ - 1 in refit from going negative.
    const int columns = std::max(1, ((int)names.size() + kRows - 1) / kRows);
    box = ui::ScrollView::create();
    box->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    box->setScrollBarEnabled(false);
    columns_ = columns;
    addChild(box, 0);

    brush_ = Sprite::create("Color_Brush_1.png");
    // The brush gets no parent to hold it, so this reference, given back in the destructor, keeps
    // it alive for thumbnails painted later.
    brush_->retain();
    for (size_t i = 0; i < names.size(); ++i) {
        ui::Button* f = ui::Button::create("Gallery_Frame.png");
        f->setPressedActionEnabled(true);
        f->setTouchEnabled(true);
        const std::string name = names[i];
        f->addClickEventListener([this, name](Ref*) { Open(name); });
        box->addChild(f);
        frames.push_back(f);
    }
    painted.assign(frames.size(), false);
    if (names.empty()) {
        // Nothing kept yet: a frame that asks for a drawing.
        emptyFrame = addSprite(this, "Gallery_Frame.png", framePlace(0) + Vec2(0, kBoxBottom));
        const Size fs = emptyFrame->getContentSize();
        addSprite(emptyFrame, "Gallery_Empty.png", {fs.width / 2, fs.height / 2});
    }
    // PaintVisible measures the frames against the box, so refit must place and size them first.
    refit();
    PaintVisible();
    scheduleUpdate();

    registerScreenListeners(this);
    scaleToFit(this);
    return true;
}

void UserDrwing::refit() {
    const float W = winW(), H = winH(), px = playGapX(), py = playGapY();
    title->setPositionY(H - 75 + py);
    homeButton->setPosition(70 - px, H - 70 + py);
    backButton->setPosition(W - 70 + px, H - 70 + py);
    // The box spans the playable column; its first column stands where it does on the canvas.
    box->setPosition(-px, kBoxBottom);
    box->setContentSize({W + 2 * px, kBoxHeight});
    // The same margin is left after the last column as before the first. With no gap, 4 columns
    // take 2 * 160 + 3 * 290 = 1190; a few columns are widened to the box itself.
    box->setInnerContainerSize(
        {std::max(W + 2 * px, 2 * (px + kFirstColumn) + kColumnStep * (float)(columns_ - 1)), kBoxHeight});
    // The box begins px left of the canvas, so px is added back here.
    for (size_t i = 0; i < frames.size(); ++i) frames[i]->setPosition(framePlace((int)i) + Vec2(px, 0));
}

void UserDrwing::PaintThumb(int i) {
    Drawing d;
    ui::Button* f = frames[(size_t)i];
    // Marked before loading, so an unreadable drawing is not tried again on every update.
    painted[(size_t)i] = true;
    const Size fs = f->getContentSize();
    // The smaller ratio keeps the whole page inside the mount.
    const float s = std::min((fs.width - 2 * kMount) / kPageW, (fs.height - 2 * kMount) / kPageH);
    const Vec2 mid(fs.width / 2, fs.height / 2);
    const bool ok = book::load(names[(size_t)i], d);
    Sprite* paper = addSprite(f, "Color_Draw.png", mid);
    paper->setScale(s);
    if (!ok) return;   // unreadable: an empty sheet, and the file set aside
    RenderTexture* rt = RenderTexture::create((int)std::ceil(kPageW * s), (int)std::ceil(kPageH * s));
    if (!rt) return;
    rt->setPosition(mid);
    // Clear paint lets the paper below show through.
    rt->clear({255, 255, 255, 0});
    // The page's edge cuts the paint, as on the board.
    rt->setClipRect({0, 0, (float)rt->getPixelWidth(), (float)rt->getPixelHeight()});
    for (const PaintStroke& st : d.strokes)
        DrawingView::PaintInto(rt, brush_, st, {DrawingView::kAreaLeft, DrawingView::kAreaBottom}, s);
    f->addChild(rt);
    addSprite(f, fmt("Color_Page_%d.png", d.page), mid)->setScale(s);
}

void UserDrwing::PaintVisible() {
    // The frames in sight and one column either side.
    const float left = -box->getScrollX() - kColumnStep, right = left + box->getContentSize().width + 2 * kColumnStep;
    // Unscrolled, with a box 640 wide, the range is -290 to 930: the columns at 160, 450 and 740
    // are painted, the one at 1030 waits.
    for (size_t i = 0; i < frames.size(); ++i) {
        const float x = frames[i]->getPositionX();
        if (!painted[i] && x >= left && x <= right) PaintThumb((int)i);
    }
}

void UserDrwing::update(float) { PaintVisible(); }

void UserDrwing::Open(const std::string& name) {
    if (leaving) return;
    leaving = true;
    playEffect("btn_tap.mp3");
    Drawing now;
    const bool painting = book::loadCurrent(now);
    if (!painting || now.from != name) {   // else it is the page on the board already
        // The page being painted must be kept before saveCurrent replaces it.
        if (painting && !now.empty()) book::keep(now);
        Drawing d;
        if (book::load(name, d)) {
            // Remembers the source, so opening the same drawing again leaves the board's newer
            // state alone.
            d.from = name;
            book::saveCurrent(d);
        }
    }
    replaceWith("DrawingView", 0.2f);
}

void UserDrwing::touchBegan(const Vec2& p) {
    if (leaving) return;
    if (hitIdle(homeButton, p)) {
        leaving = true;
        pressButton(homeButton, "tap.mp3");
        replaceWith("MainScreen", 0.3f);
    } else if (Sprite* b = hitIdle(backButton, p) ? backButton : emptyFrame && hitIdle(emptyFrame, p) ? emptyFrame : nullptr) {
        leaving = true;
        pressButton(b);
        replaceWith("DrawingView", 0.2f);
    }
}

void UserDrwing::onKeyReleased(KeyCode key, Event*) {
    if (key != KeyCode::BACK || leaving) return;
    leaving = true;
    mHelper::showFullScreenAd();
    // Back where the gallery was opened from.
    backKeyTo("DrawingView", "tap.mp3");
}

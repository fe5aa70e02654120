/*
 * Makes a label a single text quad sized by the current TextMeasurer. The font path is resolved at
 * init, the size is measured at init and whenever the string changes, and draw emits a command
 * that carries the path, string and font size.
 */
#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/render/DrawList.h"

namespace eng {

namespace {
// Without real font metrics: an average glyph is a little over half the size wide.
class EstimatingMeasurer : public TextMeasurer {
public:
    Size measure(const std::string&, float size, const std::string& text) override {
        size_t glyphs = 0;
        for (unsigned char ch : text)
            if ((ch & 0xC0) != 0x80) ++glyphs;   // count UTF-8 code points
        // "abcd" at size 20 measures 4 * 20 * 0.55 = 44 wide and 25 high.
        return Size(glyphs * size * 0.55f, size * 1.25f);
    }
};
EstimatingMeasurer g_estimate;
TextMeasurer* g_measurer = nullptr;
}  // namespace

TextMeasurer* TextMeasurer::get() { return g_measurer ? g_measurer : &g_estimate; }
// Labels already made keep their size until their string changes, so install the measurer before
// creating them.
void TextMeasurer::set(TextMeasurer* m) { g_measurer = m; }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
    auto* l = new (std::nothrow) Label();
    if (l && l->initWithTTF(text, fontFile, size)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float size) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    font_ = fontFile;
    size_ = size > 0 ? size : 12;
    fontPath_ = FileUtils::getInstance()->fullPathForFilename(fontFile);
    // An unresolved font does not fail the label: it is reported and the label lives on with an
    // empty path.
    if (fontPath_.empty() && !fontFile.empty()) reportMissingOnce("font", fontFile);
    updateSize();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateSize();
}

void Label::setTextColor(const Color4B& c) { textColor_ = c; }

void Label::updateSize() { setContentSize(TextMeasurer::get()->measure(fontPath_, size_, text_)); }

void Label::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    if (text_.empty()) return;
    auto c = m.corners(Rect(Vec2::ZERO, contentSize_));
    Color4B col{(uint8_t)(color_.r * textColor_.r / 255), (uint8_t)(color_.g * textColor_.g / 255),
                (uint8_t)(color_.b * textColor_.b / 255), (uint8_t)(opacity * textColor_.a / 255)};
    out.addQuad(TexKind::Text, fontPath_, c.data(), 0, 0, 1, 1, col);
    // Written to the last command in the list, so these must follow addQuad directly.
    out.cmds.back().text = text_;
    out.cmds.back().fontSize = size_;
}

}  // namespace eng

#pragma once
#include <string>
#include "engine/scene/Node.h"

namespace eng {

// Measures text; the SDL backend installs one based on the font's real metrics, the default
// estimates from the font size.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Size measure(const std::string& fontPath, float size, const std::string& text) = 0;
    static TextMeasurer* get();
    static void set(TextMeasurer* m);   // not owned; null restores the estimate
};

// One line of text in a TTF font. Content size comes from the font's metrics.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float size);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return font_; }
    float getFontSize() const { return size_; }
    void setTextColor(const Color4B& c);
    const char* getTypeName() const override { return "Label"; }
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    void updateSize();
    std::string text_, font_, fontPath_;
    float size_ = 12;
    Color4B textColor_{255, 255, 255, 255};
};

}  // namespace eng

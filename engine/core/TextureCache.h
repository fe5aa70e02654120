#pragma once
#include <map>
#include <string>
#include "engine/base/Types.h"

namespace eng {

struct TextureInfo {
    std::string name;       // as asked for
    std::string fullPath;   // "" when missing
    Size size;              // pixels; the placeholder's size when missing
    bool missing = false;
};

// Told of every image a node asks for (when it is built, or later given a new image), so that a
// renderer can decode it ahead of the frame that first draws it.
class ImagePreloader {
public:
    virtual ~ImagePreloader() = default;
    virtual void want(const std::string& fullPath) = 0;
    // An image shown only later (an animation's next frames): decoded after those shown at once.
    virtual void wantLater(const std::string& fullPath) { want(fullPath); }
};

// Image metadata: the size of a PNG or JPEG is read from its header without decoding.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Null (the default) for none. Not owned.
    void setPreloader(ImagePreloader* p) { preloader_ = p; }
    ImagePreloader* preloader() const { return preloader_; }
    static constexpr float PLACEHOLDER_SIZE = 64;
    // Never null. A missing or unreadable image gives a placeholder and one log line.
    const TextureInfo* get(const std::string& name);
    // Tells the preloader of an image shown later (an animation's frames). Quiet: a missing
    // image is reported when it is shown.
    void prefetch(const std::string& name);
    // While one lives, the images of what is built are asked for as shown later: a list that
    // starts scrolled away waits behind what the screen shows at once.
    class ShownLater {
    public:
        explicit ShownLater(bool on = true) : on_(on) { if (on_) ++getInstance()->later_; }
        ~ShownLater() { if (on_) --getInstance()->later_; }
        ShownLater(const ShownLater&) = delete;
        ShownLater& operator=(const ShownLater&) = delete;

    private:
        bool on_;
    };
    void clear();
    // Reads a PNG or JPEG header; false when the file is neither, or not a regular file of at
    // most kMaxImageFileBytes.
    // The largest side an image may claim: the game's largest is 1704, and a forged header must
    // not make the decoder ask for gigabytes.
    static constexpr int kMaxImageSide = 4096;
    // The largest image file read: twice the raw pixels of the game's largest picture (a
    // background of 2024 x 1428 RGBA), so no PNG or JPEG the game makes or saves comes near it,
    // while a huge file is refused before a byte of it is read.
    static constexpr size_t kMaxImageFileBytes = 24u << 20;
    static bool readImageSize(const std::string& path, int& w, int& h);
    // What a file's first bytes say it is: the decoders are given that kind alone, never left
    // to guess among every format they know (a "JPEG" once went to an SVG parser that leaks).
    enum class ImageKind { None, Png, Jpeg };
    static ImageKind imageKindOf(const std::string& bytes);

private:
    std::map<std::string, TextureInfo> cache_;
    ImagePreloader* preloader_ = nullptr;
    int later_ = 0;
    void want(const std::string& fullPath) {
        if (later_ > 0) preloader_->wantLater(fullPath);
        else preloader_->want(fullPath);
    }
};

}  // namespace eng

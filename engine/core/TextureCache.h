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

// Image metadata: the size of a PNG or JPEG is read from its header without decoding.
class TextureCache {
public:
    static TextureCache* getInstance();
    static constexpr float PLACEHOLDER_SIZE = 64;
    // Never null. A missing or unreadable image gives a placeholder and one log line.
    const TextureInfo* get(const std::string& name);
    void clear();
    // Reads a PNG or JPEG header; false when the file is neither.
    static bool readImageSize(const std::string& path, int& w, int& h);

private:
    std::map<std::string, TextureInfo> cache_;
};

}  // namespace eng

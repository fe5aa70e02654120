#include "engine/scene/Animation.h"

#include "engine/core/TextureCache.h"

namespace eng {

Animation* Animation::create(const std::vector<std::string>& frames, float delayPerUnit, unsigned loops) {
    return createWith<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<std::string>& frames, float delayPerUnit, unsigned loops) {
    frames_ = frames;
    // Decoded ahead, so that the first showing of a frame does not stall a frame.
    for (const std::string& f : frames_) TextureCache::getInstance()->prefetch(f);
    delay_ = delayPerUnit > 0 ? delayPerUnit : 0;
    loops_ = loops > 0 ? loops : 1;
    return true;
}

}  // namespace eng

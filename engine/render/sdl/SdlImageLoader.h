#pragma once
// Decodes image files into ARGB8888 surfaces on worker threads, so that a screen's images are
// ready before the frame that first draws them. Textures are made from them on the render thread.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl/PixelRows.h"

namespace eng {

class SdlImageLoader {
public:
    struct Decoded {
        SDL_Surface* surface = nullptr;   // ARGB8888; null when the file cannot be decoded
        bool opaque = false;              // every pixel's alpha is 255
        bool uniform = false;             // every pixel the same
        // The outline of its visible texels (pixels::visibleOutline); 0 corners: the rectangle.
        // A GPU draws by it; both renderers test what a sprite covers against it.
        float outline[16] = {};
        int outlineCorners = 0;
        pixels::Rect core;                // its opaque core (pixels::opaqueCore)
        std::string error;                // why not, for the log line of its first draw
    };
    // Decodes on the calling thread.
    static Decoded decode(const std::string& path);

    explicit SdlImageLoader(int threads);
    ~SdlImageLoader();
    SdlImageLoader(const SdlImageLoader&) = delete;
    SdlImageLoader& operator=(const SdlImageLoader&) = delete;

    // Queues path unless it is queued, in work or decoded and not yet taken. What is shown later
    // (an animation's frames) waits behind what is shown at once, until it is asked for at once.
    void request(const std::string& path, bool later = false);
    // The decoded image of a requested path; one still queued is decoded here and now, one in
    // work is waited for (*late then). False when it was never requested (or taken already).
    bool take(const std::string& path, Decoded* out, bool* late);
    // A decoded image not yet taken, without waiting (those asked for at once first, in the
    // order they were decoded); false when there is none.
    bool takeReady(std::string* path, Decoded* out);
    // Requests queued or in work.
    size_t busy() const;

private:
    void work();

    mutable std::mutex m_;
    std::condition_variable wake_, finished_;
    std::deque<std::string> queue_, later_;
    std::unordered_map<std::string, int> state_;   // 0 queued, 1 in work, 2 done
    std::unordered_map<std::string, Decoded> done_;
    std::deque<std::string> readyNow_, readyLater_;   // done_'s paths as decoded, by queue
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

}  // namespace eng

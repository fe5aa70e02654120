// Every test program runs without a display or a sound card unless told otherwise.
#include <cstdlib>

namespace {
struct TestEnv {
    TestEnv() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("PC_ASSETS", PC_ASSETS_PATH, 0);
        setenv("PC_SOURCE_DIR", PC_SOURCE_PATH, 0);
    }
} testEnv;
}  // namespace

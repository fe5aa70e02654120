// The browser's table of sound lengths: any bytes give lengths from 0 to the longest a sound may
// be, never infinite, NaN or negative, and every other line is counted as refused.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/SoundLengthFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text((const char*)data, size);
    std::vector<int> refused;
    const auto table = eng::parseSoundLengths(text, &refused);
    for (const auto& [file, seconds] : table)
        if (!eng::isSoundLength(seconds) || file.empty()) std::abort();
    int last = 0;
    for (int line : refused) {
        if (line <= last) std::abort();
        last = line;
    }
    return 0;
}

/*
 * Builds a 440 Hz sine in memory, then writes a WAV header and the samples to the temp folder and
 * returns the path.
 */
#include "SdlTestUtil.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sdltest {

std::string writeWav(const std::string& name, double seconds, double level) {
    const int rate = 22050;
    const int n = (int)(rate * seconds);
    std::vector<int16_t> samples(n);
    for (int i = 0; i < n; ++i) samples[i] = (int16_t)(level * 32767 * std::sin(i * 2 * M_PI * 440 / rate));
    std::string path = tempDir() + name;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write((const char*)&v, 4); };
    auto u16 = [&](uint16_t v) { f.write((const char*)&v, 2); };
    uint32_t data = n * 2;
    // The 36 counts the header bytes after this size field: 4 for WAVE, 24 for the fmt chunk, 8
    // for the data chunk's head.
    f.write("RIFF", 4); u32(36 + data); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    f.write("data", 4); u32(data);
    f.write((const char*)samples.data(), data);
    return path;
}

}  // namespace sdltest

// Image headers as the texture cache reads them: any bytes give a size or a refusal.
#include <cstdint>
#include <cstdlib>

#include "FuzzUtil.h"
#include "engine/core/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzDir() + "/image";
    writeInput(path, data, size);
    int w = -1, h = -1;
    if (eng::TextureCache::readImageSize(path, w, h) && (w <= 0 || h <= 0)) std::abort();
    return 0;
}

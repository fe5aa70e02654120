// The asset manifest: any bytes give entries with safe, distinct names, or one message.
#include <cstdint>
#include <cstdlib>
#include <set>

#include "Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<gen::ManifestItem> items;
    const std::string err = gen::readManifest(std::string((const char*)data, size), items);
    if (err.empty()) {
        std::set<std::string> names;
        for (const auto& i : items)
            if (!gen::safeName(i.entry.name) || !names.insert(i.entry.name).second || i.entry.w < 0 || i.entry.h < 0)
                std::abort();
    }
    return 0;
}

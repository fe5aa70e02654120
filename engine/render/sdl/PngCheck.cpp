/*
 * Walks a PNG held in memory from its signature to IEND, one chunk at a time, and stops at the
 * first fault with the reason in `why`. Bytes after IEND are not looked at.
 */
#include "engine/render/sdl/PngCheck.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace eng::png {

bool chunksAreSound(const std::string& data, std::string& why) {
    static const char kMagic[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (data.size() < 8 || std::memcmp(data.data(), kMagic, 8) != 0) return true;
    auto be32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
        return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
    };
    size_t at = 8;
    bool first = true;
    while (true) {
        // Twelve bytes are the length, type and CRC of an empty chunk.
        if (data.size() - at < 12) {
            why = "the file ends inside a chunk";
            return false;
        }
        const uint32_t len = be32(at);
        const std::string type = data.substr(at + 4, 4);
        // Compared by subtraction, which the test above keeps from wrapping; adding 12 to a length
        // near 2^32 could overflow.
        if (len > data.size() - at - 12) {
            why = "chunk " + type + " runs past the end of the file";
            return false;
        }
        if (first && (type != "IHDR" || len != 13)) {
            why = "the first chunk is not a header";
            return false;
        }
        first = false;
        // The CRC covers type and body but not the length, hence len + 4 bytes from at + 4.
        const auto* body = reinterpret_cast<const Bytef*>(data.data() + at + 4);
        if ((uint32_t)crc32(0L, body, (uInt)(len + 4)) != be32(at + 8 + len)) {
            why = "chunk " + type + " is damaged (CRC)";
            return false;
        }
        at += 12 + len;
        if (type == "IEND") return true;
    }
}

}  // namespace eng::png

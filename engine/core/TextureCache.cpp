/*
 * Finds the pixel size of images from their file headers and passes found images to an optional
 * preloader. get resolves the name through FileUtils, reads the header once and caches the result
 * under the name as asked for, failures included. prefetch passes on a hint without adding to the
 * cache. Clearing the cache ends the life of the pointers get has returned.
 */
#include "engine/core/TextureCache.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/FileUtils.h"

namespace eng {

TextureCache* TextureCache::getInstance() {
    static TextureCache inst;
    return &inst;
}

const TextureInfo* TextureCache::get(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) {
        // Asked again: the renderer may have let the pixels go since.
        if (preloader_ && !it->second.missing) want(it->second.fullPath);
        return &it->second;
    }
    TextureInfo info;
    info.name = name;
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    int w = 0, h = 0;
    if (full.empty()) {
        logTagged("engine", "missing image: %s", name.c_str());
        trace("missing", {{"kind", "image"}, {"file", name}});
        info.missing = true;
    } else if (!readImageSize(full, w, h)) {
        logTagged("engine", "unreadable image: %s", full.c_str());
        trace("missing", {{"kind", "image"}, {"file", name}});
        // The failure is cached too, so the name is logged once and stays missing until clear,
        // even if the file turns up later.
        info.missing = true;
    }
    if (info.missing) {
        info.size = Size(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    } else {
        info.fullPath = full;
        info.size = Size((float)w, (float)h);
        if (preloader_) want(full);
    }
    // Map nodes don't move when others are inserted, so the pointer stays good until clear.
    return &cache_.emplace(name, std::move(info)).first->second;
}

void TextureCache::prefetch(const std::string& name) {
    if (!preloader_) return;
    auto it = cache_.find(name);
    if (it != cache_.end()) {
        if (!it->second.missing) preloader_->wantLater(it->second.fullPath);
        return;
    }
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    int w = 0, h = 0;
    // Nothing is cached here, so a bad image still gets its log line when get is called for it.
    if (!full.empty() && readImageSize(full, w, h)) preloader_->wantLater(full);
}

void TextureCache::clear() { cache_.clear(); }

TextureCache::ImageKind TextureCache::imageKindOf(const std::string& bytes) {
    static const char png[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (bytes.size() >= 8 && bytes.compare(0, 8, png, 8) == 0) return ImageKind::Png;
    if (bytes.size() >= 3 && bytes[0] == '\xff' && bytes[1] == '\xd8' && bytes[2] == '\xff') return ImageKind::Jpeg;
    return ImageKind::None;
}

bool TextureCache::readImageSize(const std::string& path, int& w, int& h) {
    std::error_code ec;
    // The type is checked before opening, since opening a FIFO could block. A failed file_size
    // returns the largest value, which is over the limit as well.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > kMaxImageFileBytes || ec)
        return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    unsigned char head[24] = {};
    f.read((char*)head, sizeof head);
    std::streamsize got = f.gcount();
    auto be16 = [](const unsigned char* p) { return (p[0] << 8) | p[1]; };
    auto be32 = [](const unsigned char* p) {
        // Widened to unsigned before shifting, as a top byte of 0x80 or more would overflow an
        // int. Such a size comes out negative and fails the w > 0 and h > 0 tests.
        return (int)(((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3]);
    };
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got >= 24 && std::equal(png, png + 8, head)) {
        // A PNG has an 8-byte signature, a 4-byte length and the chunk type at 12, then width at
        // 16 and height at 20: hence the 24 bytes.
        if (std::string((char*)head + 12, 4) != "IHDR") return false;
        w = be32(head + 16);
        h = be32(head + 20);
        return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide;
    }
    if (got >= 4 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        // A file shorter than 24 bytes has set the end and fail flags, which would make the seek
        // fail.
        f.clear();
        f.seekg(2);
        for (;;) {
            int c = f.get();
            if (c == EOF) return false;
            if (c != 0xFF) continue;
            int marker;
            // Extra 0xFF fill bytes may stand before a marker.
            do marker = f.get();
            while (marker == 0xFF);
            if (marker == EOF) return false;
            // These markers carry no length field; reading one would take other data for a length
            // and jump to a wrong place.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
            if (marker == 0xD9 || marker == 0xDA) return false;   // end or scan before any frame header
            unsigned char lenb[2];
            if (!f.read((char*)lenb, 2)) return false;
            // The length counts its own two bytes, so less than 2 is malformed and the skip below
            // moves by len - 2.
            int len = be16(lenb);
            if (len < 2) return false;
            // The frame headers are C0 to CF, except C4, C8 and CC, which share the range but hold
            // no size.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                unsigned char b[5];
                if (len < 7 || !f.read((char*)b, 5)) return false;
                // b[0] is the sample precision, then height comes before width: 08 01 E0 02 80
                // gives h = 480 and w = 640.
                h = be16(b + 1);
                w = be16(b + 3);
                return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide;
            }
            f.seekg(len - 2, std::ios::cur);
            if (!f) return false;
        }
    }
    return false;
}

}  // namespace eng

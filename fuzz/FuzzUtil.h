#pragma once
// What the file-reading harnesses share: a private folder, made once, for the input as a file.
#include <cstdlib>
#include <fstream>
#include <string>

inline const std::string& fuzzDir() {
    static const std::string dir = [] {
        std::string t = "/tmp/pc-fuzz-XXXXXX";
        if (!mkdtemp(t.data())) std::abort();
        return t;
    }();
    return dir;
}

inline void writeInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write((const char*)data, (std::streamsize)size);
}

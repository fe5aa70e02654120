#pragma once
// Screenshots read back at the window's edges: a picture that does not cover the window leaves
// black bars there.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <stb/stb_image.h>   // built once for the program (StbImage.cpp)

namespace e2e {

// "" when every border row and column of the PNG shows the picture; else which edge is black
// (more than 2 % of its pixels black), or why it could not be read.
inline std::string blackBorder(const std::filesystem::path& png) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.string().c_str(), &w, &h, &n, 3);
    if (!px) return "cannot read " + png.string();
    auto black = [&](int x, int y) {
        const unsigned char* p = px + ((size_t)y * w + x) * 3;
        return std::max({p[0], p[1], p[2]}) < 12;
    };
    std::string bad;
    auto edge = [&](const char* name, int count, auto at) {
        int k = 0;
        for (int i = 0; i < count; ++i) k += at(i);
        if (k * 50 > count) bad += std::string(bad.empty() ? "" : ", ") + name;
    };
    edge("top", w, [&](int i) { return black(i, 0); });
    edge("bottom", w, [&](int i) { return black(i, h - 1); });
    edge("left", h, [&](int i) { return black(0, i); });
    edge("right", h, [&](int i) { return black(w - 1, i); });
    stbi_image_free(px);
    return bad.empty() ? "" : png.filename().string() + ": black at the " + bad;
}

// Every screenshot in `dir` shows the picture at its edges; there are `shots` of them.
inline void expectNoBlackBorders(const std::filesystem::path& dir, int shots) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".png") continue;
        ++n;
        EXPECT_EQ(blackBorder(e.path()), "");
    }
    EXPECT_EQ(n, shots);
}

}  // namespace e2e

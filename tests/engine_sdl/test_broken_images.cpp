// Broken image files fail to decode in bounded time with a reason, instead of sending the
// decoder into a loop: a chunk that runs past the end of the file, and random bit flips.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/core/TextureCache.h"
#include "engine/render/sdl/PngCheck.h"
#include "engine/render/sdl/SdlImageLoader.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

TEST(BrokenImages, AChunkPastTheEndIsRefusedBeforeDecoding) {
    const std::string path = std::string(PC_FIXTURES) + "/engine_png_chunk_past_end.png";
    std::string why;
    EXPECT_FALSE(png::chunksAreSound(slurp(path), why));
    EXPECT_NE(why.find("bKGD"), std::string::npos) << why;
    SdlImageLoader::Decoded d = SdlImageLoader::decode(path);
    EXPECT_EQ(d.surface, nullptr);
    EXPECT_FALSE(d.error.empty());
}

// A file that starts like a JPEG and holds "<svg" went to SDL_image's SVG reader, which leaks:
// a picture goes only to the decoder of the kind its first bytes name (a fuzzer's find).
TEST(BrokenImages, OnlyTheKindTheFileNamesIsDecoded) {
    const std::string path = std::string(PC_FIXTURES) + "/engine_jpeg_sniffed_as_svg.jpg";
    int w = 0, h = 0;
    EXPECT_FALSE(TextureCache::readImageSize(path, w, h));
    SdlImageLoader::Decoded d = SdlImageLoader::decode(path);
    EXPECT_EQ(d.surface, nullptr);
    EXPECT_NE(d.error.find("neither a PNG nor a JPEG"), std::string::npos) << d.error;
    for (const char* good : {"Inidication_hand.png", "Main_BG.jpg"}) {
        d = SdlImageLoader::decode(std::string(PC_ASSETS_PATH) + "/" + good);
        ASSERT_NE(d.surface, nullptr) << good << ": " << d.error;
        SDL_FreeSurface(d.surface);
    }
}

// A file far larger than any picture the game makes (a drawing swapped for 700 MB, a sparse file
// here) is refused by its size before a byte is read: it used to cost a gigabyte and seconds.
TEST(BrokenImages, AFileOverTheSizeLimitIsRefusedBeforeReading) {
    const fs::path p = fs::temp_directory_path() / ("pc_huge_" + std::to_string(::getpid()) + ".png");
    fs::copy_file(fs::path(PC_ASSETS_PATH) / "Inidication_hand.png", p, fs::copy_options::overwrite_existing);
    fs::resize_file(p, 700ull << 20);
    int w = 0, h = 0;
    EXPECT_FALSE(TextureCache::readImageSize(p.string(), w, h));
    SdlImageLoader::Decoded d = SdlImageLoader::decode(p.string());
    EXPECT_EQ(d.surface, nullptr);
    EXPECT_NE(d.error.find("larger than"), std::string::npos) << d.error;
    // Just within the limit it is read, and fails only as a broken picture would.
    fs::resize_file(p, TextureCache::kMaxImageFileBytes);
    d = SdlImageLoader::decode(p.string());
    EXPECT_EQ(d.error.find("larger than"), std::string::npos) << d.error;
    if (d.surface) SDL_FreeSurface(d.surface);
    fs::remove(p);
}

// One percent of a real picture's bits flipped, twenty ways: each decodes or fails, and returns.
TEST(BrokenImages, BitFlippedPicturesFailOrDecodeButReturn) {
    const std::string good = slurp(fs::path(PC_ASSETS_PATH) / "Inidication_hand.png");
    ASSERT_GT(good.size(), 100u);
    std::string why;
    EXPECT_TRUE(png::chunksAreSound(good, why)) << why;
    const fs::path dir = fs::temp_directory_path() / ("pc_flips_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    int refused = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        std::string bad = good;
        for (size_t i = 0; i < bad.size() * 8 / 100; ++i) {
            const size_t bit = rng() % (bad.size() * 8);
            bad[bit / 8] = (char)(bad[bit / 8] ^ (1 << (bit % 8)));
        }
        const fs::path p = dir / ("flip" + std::to_string(seed) + ".png");
        std::ofstream(p, std::ios::binary) << bad;
        SdlImageLoader::Decoded d = SdlImageLoader::decode(p.string());
        if (d.surface) SDL_FreeSurface(d.surface);
        else ++refused;
    }
    fs::remove_all(dir);
    EXPECT_EQ(refused, 20) << "a flipped bit in every chunk breaks its CRC";
}

}  // namespace

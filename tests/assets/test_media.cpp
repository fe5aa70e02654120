// The generated sounds, particle files and fonts: every file the manifest names loads with the
// libraries the game uses, sounds are audible and fit the slots the scenes give them, loops
// have no gap or fade at their seam.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"

namespace fs = std::filesystem;

namespace {

// Takes file names from manifest.json in the asset folder, or from fixed lists below, and opens
// the files with SDL_mixer, the particle parser plus SDL_image, or SDL_ttf. The sound tests share
// one audio device opened for the whole suite, and most of them measure the mono samples that
// decode() produces. The particle and font tests need no audio device and start their own
// libraries. A manifest that cannot be read ends up as an empty name list, which the tests walking
// a section assert against before they loop.
const fs::path kAssets = PC_ASSETS_PATH;

// A file that does not open and one that does not parse both give a JSON null, so names() needs
// only its is_object() check.
nlohmann::json manifest() {
    std::ifstream f(kAssets / "manifest.json");
    if (!f) return nullptr;
    try {
        return nlohmann::json::parse(f);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Parses the manifest afresh on each call. An entry without a "name" stays in the list as an empty
// string instead of being skipped.
std::vector<std::string> names(const char* section) {
    std::vector<std::string> out;
    auto m = manifest();
    if (m.is_object() && m.contains(section))
        for (auto& e : m[section]) out.push_back(e.value("name", std::string()));
    return out;
}

// Binary mode keeps the bytes exact for the praise comparison. A file that does not open reads as
// an empty string.
std::string readText(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A decoded sound: mono float samples at the mixer's rate.
struct Decoded {
    std::vector<float> s;
    int rate = 0;
    // The rate is 0 until decode() fills it in, hence the guard against dividing by zero.
    double seconds() const { return rate ? double(s.size()) / rate : 0; }
    float peak() const {
        float m = 0;
        for (float v : s) m = std::max(m, std::fabs(v));
        return m;
    }
    // Root mean square over the half-open range [a, b), where b must not exceed s.size(). Samples
    // 0.3 and -0.4 give sqrt(0.25 / 2), about 0.35; an empty range gives 0.
    double rms(size_t a, size_t b) const {
        double acc = 0;
        for (size_t i = a; i < b; ++i) acc += double(s[i]) * s[i];
        return b > a ? std::sqrt(acc / double(b - a)) : 0;
    }
};

class MediaSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        // Has to come before any decode(), because Mix_LoadWAV converts each file to the format of
        // the open device.
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int ch = 0;
        Uint16 fmt = 0;
        // The rate and channel count are read back from the device instead of assumed, since
        // decode() turns bytes into frames and seconds with them.
        Mix_QuerySpec(&rate_, &fmt, &ch);
        channels_ = ch;
        // decode() reads the buffer as 16-bit integers, so another sample format would give
        // meaningless values.
        ASSERT_EQ(fmt, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static bool decode(const std::string& name, Decoded& d) {
        Mix_Chunk* c = Mix_LoadWAV((kAssets / name).string().c_str());
        if (!c) return false;
        const int16_t* p = reinterpret_cast<const int16_t*>(c->abuf);
        // alen counts bytes and a frame holds 2 bytes per channel: 88200 bytes are 44100 frames in
        // mono but 22050 in stereo.
        size_t frames = c->alen / (2 * size_t(channels_));
        d.rate = rate_;
        d.s.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            float acc = 0;
            // Dividing by 32768 maps the samples into -1 to just under 1. The channels are then
            // averaged, so 0.5 and 0.1 become 0.3.
            for (int k = 0; k < channels_; ++k) acc += p[i * size_t(channels_) + size_t(k)] / 32768.f;
            d.s[i] = acc / float(channels_);
        }
        // The samples have been copied into d by now, so the result does not depend on the chunk.
        Mix_FreeChunk(c);
        return true;
    }
    static int rate_, channels_;
};
int MediaSounds::rate_ = 0;
int MediaSounds::channels_ = 1;

// Effects started looping by the scenes (and the music): whole cycles, no fades at the seam.
const std::vector<std::string> kLoops = {
    "Brush.mp3", "Color_Brush.mp3", "Comb_Rub.mp3", "Fan.mp3", "Fountain.mp3", "GrassCuter.mp3",
    "Mixing.mp3", "Stove.mp3", "Teeth_Tongue.mp3", "Teeth_Tool2.mp3", "Teeth_Tool3.mp3",
    "Teeth_Tool6.mp3", "towel_Aly.mp3", "soap_mask.mp3", "Shower.mp3", "Blower.mp3",
    "Hair_trimmer.mp3", "background_music.mp3"};

TEST_F(MediaSounds, EveryManifestSoundDecodesAndIsAudible) {
    auto list = names("sounds");
    ASSERT_FALSE(list.empty()) << "no sounds in " << (kAssets / "manifest.json");
    for (const auto& n : list) {
        Decoded d;
        ASSERT_TRUE(decode(n, d)) << n << ": " << Mix_GetError();
        EXPECT_GT(d.seconds(), 0.05) << n;
        // Normalised to about -3 dBFS; anything far below would be near silence in the game.
        EXPECT_GT(d.peak(), 0.3f) << n;
        EXPECT_LT(d.seconds(), 31.0) << n;
    }
}

TEST_F(MediaSounds, LengthsFitTheirSlots) {
    struct Limit {
        std::string name;
        double minS, maxS;
    };
    std::vector<Limit> limits = {
        {"Level_Up.mp3", 0.2, 1.0},       {"Spray.mp3", 0.3, 1.75},
        {"injection_Push.mp3", 0.3, 1.72}, {"background_music.mp3", 16.0, 30.0},
        {"Title.mp3", 0.4, 3.0},          {"puppy_selection.mp3", 0.5, 3.0},
        {"Hemar_Tap.mp3", 0.05, 0.25},    {"Heartbeat_Check.mp3", 0.1, 0.35},
        {"BP_Check.mp3", 0.05, 0.24},
    };
    for (int i = 1; i <= 9; ++i) limits.push_back({"Apprication_" + std::to_string(i) + ".mp3", 0.4, 2.0});
    for (int i = 1; i <= 12; ++i) limits.push_back({"View_" + std::to_string(i) + ".mp3", 0.6, 4.0});
    // background_music.mp3 is also in the table above, so it is checked twice and the narrower 16
    // to 30 seconds decides.
    for (const auto& n : kLoops) limits.push_back({n, 1.0, 30.0});
    for (const auto& l : limits) {
        Decoded d;
        ASSERT_TRUE(decode(l.name, d)) << l.name << ": " << Mix_GetError();
        EXPECT_GE(d.seconds(), l.minS) << l.name;
        EXPECT_LE(d.seconds(), l.maxS) << l.name;
    }
}

TEST_F(MediaSounds, LoopsHaveNoGapOrFadeAtTheSeam) {
    for (const auto& n : kLoops) {
        Decoded d;
        ASSERT_TRUE(decode(n, d)) << n;
        // The edge window is 20 ms, which is 882 samples at 44100 Hz.
        size_t edge = size_t(d.rate * 0.02), len = d.s.size();
        // Keeps the two edge windows apart and under half the sound together, and guarantees at
        // least one sample for the seam check.
        ASSERT_GT(len, 4 * edge) << n;
        double whole = d.rms(0, len);
        // Encoder delay or padding left in would show as near silence at one end (the tune
        // has rests of its own, so only the effects are held to this).
        if (n != "background_music.mp3") {
            // The limit is relative to the sound's own loudness: with a whole RMS of 0.2, each
            // edge must exceed 0.05.
            EXPECT_GT(d.rms(0, edge), 0.25 * whole) << n << " starts quiet";
            EXPECT_GT(d.rms(len - edge, len), 0.25 * whole) << n << " ends quiet";
        }
        // The step across the seam is no larger than the ordinary steps inside the sound.
        double step = 0;
        // Finds the largest jump between neighbouring samples. If that is 0.1, a last sample of
        // 0.30 followed by a first of 0.25 passes, while 0.30 followed by 0.15 fails.
        for (size_t i = 1; i < len; ++i) step = std::max(step, double(std::fabs(d.s[i] - d.s[i - 1])));
        EXPECT_LE(std::fabs(d.s[len - 1] - d.s[0]), step) << n << " clicks at the loop point";
    }
}

TEST_F(MediaSounds, PraiseLinesDifferFromEachOther) {
    // Nine different praises, not one line copied nine times.
    std::vector<std::string> data;
    // Whole files are compared byte for byte, so this finds copies, not lines that merely sound
    // alike.
    for (int i = 1; i <= 9; ++i) data.push_back(readText(kAssets / ("Apprication_" + std::to_string(i) + ".mp3")));
    for (size_t i = 0; i < data.size(); ++i) {
        EXPECT_FALSE(data[i].empty()) << "Apprication_" << i + 1;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(data[i], data[j]) << "Apprication_" << i + 1 << " = " << j + 1;
    }
}

TEST(MediaParticles, EveryPlistLoadsWithItsTexture) {
    auto list = names("particles");
    ASSERT_GE(list.size(), 19u);
    // IMG_Init returns the formats it has ready, so the result is masked down to the PNG bit
    // before comparing.
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    for (const auto& n : list) {
        eng::ParticleConfig cfg;
        std::string err;
        ASSERT_TRUE(eng::parseParticlePlist(readText(kAssets / n), cfg, &err)) << n << ": " << err;
        EXPECT_GT(cfg.maxParticles, 0) << n;
        EXPECT_GT(cfg.lifespan, 0) << n;
        // A duration of -1 means the emitter runs forever; otherwise it must be a burst of at most
        // 3 seconds.
        EXPECT_TRUE(cfg.duration == -1 || (cfg.duration > 0 && cfg.duration <= 3)) << n;
        ASSERT_FALSE(cfg.textureFileName.empty()) << n;
        SDL_Surface* s = IMG_Load((kAssets / cfg.textureFileName).string().c_str());
        ASSERT_NE(s, nullptr) << n << " names a texture that does not load: " << cfg.textureFileName;
        EXPECT_GE(s->w, 16) << cfg.textureFileName;
        SDL_FreeSurface(s);
    }
}

TEST(MediaParticles, HintRunsForeverAndPraiseBurstsOnce) {
    struct Case {
        const char* name;
        bool forever;
    };
    // These names are fixed here and not taken from the manifest, so renaming a file means
    // changing this list.
    for (auto c : {Case{"Ring_Hint.plist", true}, Case{"bl.plist", false}, Case{"Tith_Done.plist", false},
                   Case{"Done_Screen.plist", false}}) {
        eng::ParticleConfig cfg;
        ASSERT_TRUE(eng::parseParticlePlist(readText(kAssets / c.name), cfg)) << c.name;
        if (c.forever) {
            EXPECT_EQ(cfg.duration, -1) << c.name;
        } else {
            EXPECT_GE(cfg.duration, 0.2) << c.name;
            EXPECT_LE(cfg.duration, 1.0) << c.name;
        }
    }
    eng::ParticleConfig ring;
    ASSERT_TRUE(eng::parseParticlePlist(readText(kAssets / "Ring_Hint.plist"), ring));
    EXPECT_EQ(ring.emitterType, 1);   // circles its target
    EXPECT_GT(ring.maxRadius, ring.minRadius);
}

TEST(MediaFonts, FontsOpenAndCarryTheirLicence) {
    auto list = names("fonts");
    ASSERT_FALSE(list.empty());
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const auto& n : list) {
        TTF_Font* f = TTF_OpenFont((kAssets / n).string().c_str(), 28);
        ASSERT_NE(f, nullptr) << n << ": " << TTF_GetError();
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, "LEVEL COMPLETE 98", white);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_GT(s->w, 100) << n;
        SDL_FreeSurface(s);
        TTF_CloseFont(f);
        // Only the last extension is dropped, so "x.ttf" needs "x.LICENSE.txt" beside it.
        fs::path lic = kAssets / (fs::path(n).stem().string() + ".LICENSE.txt");
        EXPECT_TRUE(fs::exists(lic)) << lic;
        EXPECT_GT(fs::file_size(lic), 200u) << lic;
    }
    // Comes after the loop because each font has to be closed before the library shuts down.
    TTF_Quit();
}

}  // namespace

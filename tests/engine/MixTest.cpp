// The mixer's sum and the voice rules: a pile of loud sounds never clips, one sound passes
// untouched, stops fade, and one effect asked for again and again never piles up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Voices.h"

using namespace eng;

namespace {

// A tone of `seconds` at `level` of full scale, as every generated sound is made (-3 dBFS).
std::shared_ptr<const Pcm> tone(double seconds, double level = 0.7071, double hz = 440) {
    auto p = std::make_shared<Pcm>();
    const size_t n = (size_t)(seconds * Mixer::kRate);
    p->lr.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const auto v = (int16_t)std::lround(level * 32767 * std::sin(2 * M_PI * hz * (double)i / Mixer::kRate));
        p->lr[2 * i] = p->lr[2 * i + 1] = v;
    }
    return p;
}

std::vector<float> render(Mixer& m, double seconds) {
    std::vector<float> out(2 * (size_t)(seconds * Mixer::kRate));
    m.render(out.data(), out.size() / 2);
    return out;
}

float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(Mixer, NoPileOfLoudSoundsGoesPastTheCeiling) {
    struct Case {
        const char* name;
        int sounds;
        double level, hz;
    };
    // In phase, at once: the worst a sum can be.
    const Case cases[] = {{"two at -3 dB", 2, 0.7071, 440},
                          {"five at -3 dB, as a choice screen stacks them", 5, 0.7071, 440},
                          {"every channel at full scale", 32, 1.0, 220},
                          {"full-scale low rumble", 8, 1.0, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer m(32);
        for (int k = 0; k < c.sounds; ++k) m.play(k, tone(0.5, c.level, c.hz), false, 1, 0);
        const auto out = render(m, 0.6);
        EXPECT_LE(peak(out), Mixer::kCeiling + 1e-6f);
        EXPECT_GT(m.stats().peakSum, Mixer::kCeiling) << "the case must need the limiter";
        EXPECT_GT(m.stats().limitedFrames, 0u);
        std::vector<int16_t> pcm(2 * 4410);
        Mixer again(32);
        for (int k = 0; k < c.sounds; ++k) again.play(k, tone(0.1, c.level, c.hz), false, 1, 0);
        again.render(pcm.data(), 4410);
        for (int16_t s : pcm) ASSERT_LT(std::abs((int)s), 32767) << "a clipped sample";
    }
}

TEST(Mixer, OneSoundPassesUntouchedAtTheHeadroom) {
    Mixer m(4);
    m.play(0, tone(0.3), false, 1, 0);
    const auto out = render(m, 0.3);
    EXPECT_NEAR(peak(out), 0.7071f * Mixer::kMasterGain, 0.002f);
    EXPECT_EQ(m.stats().limitedFrames, 0u);
}

TEST(Mixer, TheLimiterLetsGoAfterAPeak) {
    Mixer m(8);
    for (int k = 0; k < 6; ++k) m.play(k, tone(0.1), false, 1, 0);
    m.play(7, tone(2.0), false, 1, 0);
    const auto out = render(m, 1.5);
    // Well after the pile ended, the lone sound is back at its own loudness.
    const size_t late = 2 * (size_t)(1.0 * Mixer::kRate);
    EXPECT_NEAR(peak(out, late), 0.7071f * Mixer::kMasterGain, 0.01f);
}

TEST(Mixer, StopsFadeLoopsWrapPausesHold) {
    Mixer m(4);
    m.play(0, tone(0.05), true, 1, 0);
    m.play(1, tone(1.0), false, 1, 0);
    render(m, 0.2);
    EXPECT_TRUE(m.sounding(0)) << "a loop runs past its length";
    m.setPaused(1, true);
    m.stop(0);
    EXPECT_TRUE(m.ending(0));
    const auto out = render(m, 0.05);
    EXPECT_FALSE(m.sounding(0)) << "gone once faded";
    EXPECT_TRUE(m.paused(1));
    // The fade: no step from one sample to the next larger than the tone's own steepest.
    float step = 0;
    for (size_t i = 2; i < out.size(); i += 2) step = std::max(step, std::fabs(out[i] - out[i - 2]));
    EXPECT_LT(step, 0.05f);
    m.setPaused(1, false);
    render(m, 0.9);
    EXPECT_FALSE(m.sounding(1)) << "a one-shot ends after its length, pauses not counted";
    m.play(2, std::make_shared<Pcm>(), true, 1, 0);
    EXPECT_FALSE(m.sounding(2)) << "an empty sound never plays, not even as a loop";
}

TEST(Mixer, PanAndVolumeGoToTheirSides) {
    Mixer m(2);
    m.play(0, tone(0.1), false, 0.5f, -1);
    const auto out = render(m, 0.1);
    float left = 0, right = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        left = std::max(left, std::fabs(out[i]));
        right = std::max(right, std::fabs(out[i + 1]));
    }
    EXPECT_NEAR(left, 0.5f * 0.7071f * Mixer::kMasterGain, 0.002f);
    EXPECT_EQ(right, 0.f);
}

// ---- the voice rules ---------------------------------------------------------------------------

// A table against a pretend mixer: a channel sounds until `ends[ch]`, or for ever for a loop.
struct Board {
    VoiceTable table{8};
    std::vector<double> ends = std::vector<double>(8, -1);
    std::vector<bool> fading = std::vector<bool>(8, false);
    double t = 0;
    VoiceTable::Live live() {
        return [this](int ch) {
            if (ends[(size_t)ch] <= t) return VoiceTable::kFree;
            return fading[(size_t)ch] ? VoiceTable::kEnding : VoiceTable::kLive;
        };
    }
    unsigned next = 1;
    // Asks for `file` (`len` seconds) at time `at`; returns the id.
    unsigned play(double at, const char* file, double len, bool loop = false) {
        t = at;
        const unsigned id = next++;
        const auto p = table.plan(file, loop, t, live());
        if (p.channel < 0) return id;
        if (p.join) {
            table.joined(p.channel, id, t);
            return id;
        }
        if (p.evict >= 0) fading[(size_t)p.evict] = true, ends[(size_t)p.evict] = t + 0.005;
        ends[(size_t)p.channel] = loop ? 1e9 : t + len;
        fading[(size_t)p.channel] = false;
        table.started(p.channel, id, file, loop, 1, t, live());
        return id;
    }
    // Sounds heard at `at` (the cases play one effect only).
    int heard(double at) {
        t = at;
        int n = 0;
        for (int ch = 0; ch < 8; ++ch) n += live()(ch) == VoiceTable::kLive;
        return n;
    }
};

TEST(VoiceRules, OneEffectAskedAgainNeverPilesUp) {
    struct Case {
        const char* name;
        double gap;      // between askings
        int askings;
        double len;
        bool loop;
        int mostAtOnce;  // heard at once, at most
    };
    const Case cases[] = {
        {"a rub asks every 0.05 s for a 1.34 s rasp", 0.05, 40, 1.34, false, 1},
        {"a rub asks every 0.2 s", 0.2, 20, 1.0, false, 1},
        {"a loop asked for twice", 0.5, 2, 1.0, true, 1},
        {"taps 0.3 s apart on a 1.1 s chime: two ring, the oldest gives way", 0.3, 8, 1.1, false, 2},
        {"taps slower than the sound: one at a time", 0.5, 4, 0.2, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        int most = 0;
        for (int k = 0; k < c.askings; ++k) {
            b.play(k * c.gap, "fx.mp3", c.len, c.loop);
            most = std::max(most, b.heard(k * c.gap));
        }
        EXPECT_EQ(most, c.mostAtOnce);
        EXPECT_EQ(b.table.mostAtOnce(), c.mostAtOnce);
    }
}

TEST(VoiceRules, ASharedSoundStopsWithItsLastIdAndStaleIdsStopNothing) {
    Board b;
    const unsigned a = b.play(0, "rub.mp3", 1.0);
    const unsigned c = b.play(0.1, "rub.mp3", 1.0);   // goes on with a's sound
    ASSERT_EQ(b.table.channelOf(a, b.live()), b.table.channelOf(c, b.live()));
    EXPECT_EQ(b.table.release(a, b.live()), -1) << "c still holds it";
    const int ch = b.table.release(c, b.live());
    EXPECT_GE(ch, 0) << "the last holder stops it";
    // Ended, and the channel taken by another sound: the old id must not stop that one.
    b.ends[(size_t)ch] = -1;
    const unsigned other = b.play(2, "other.mp3", 1.0);
    EXPECT_EQ(b.table.release(a, b.live()), -1);
    EXPECT_GE(b.table.channelOf(other, b.live()), 0);
    // Every channel a loop: nothing more plays, and nothing is cut.
    Board full;
    for (int k = 0; k < 8; ++k) full.play(0, ("loop" + std::to_string(k)).c_str(), 1, true);
    EXPECT_EQ(full.table.plan("one.mp3", false, 0, full.live()).channel, -1);
}

}  // namespace

// The sound mix: one device buffer (1024 frames, 23.2 ms of sound) mixed with the music and 2, 8
// or all 32 channels sounding, with the limiter idle or at work; and the voice rules' choice of a
// channel with every channel busy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Voices.h"

using namespace eng;

namespace {

std::shared_ptr<const Pcm> tone(double seconds, double level) {
    auto p = std::make_shared<Pcm>();
    const size_t n = (size_t)(seconds * Mixer::kRate);
    p->lr.resize(2 * n);
    for (size_t i = 0; i < n; ++i)
        p->lr[2 * i] = p->lr[2 * i + 1] =
            (int16_t)std::lround(level * 32767 * std::sin(2 * M_PI * 330 * (double)i / Mixer::kRate));
    return p;
}

// Arguments: channels sounding, and whether the sum is loud enough for the limiter.
void BM_MixOneBuffer(benchmark::State& state) {
    const int voices = (int)state.range(0);
    const bool loud = state.range(1) != 0;
    Mixer m(32);
    auto music = tone(20, 0.7);
    m.setMusicVolume(0.055f);
    m.playMusic(music, true);
    auto fx = tone(5, loud ? 0.7 : 0.05);
    for (int ch = 0; ch < voices; ++ch) m.play(ch, fx, true, 1, 0);
    std::vector<int16_t> out(2 * 1024);
    for (auto _ : state) {
        m.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(loud ? "limiting" : "under the ceiling");
}
BENCHMARK(BM_MixOneBuffer)->Args({2, 0})->Args({8, 1})->Args({32, 1})->Unit(benchmark::kMicrosecond);

// A new effect's channel, with every channel busy (the worst search).
void BM_VoicePlan(benchmark::State& state) {
    VoiceTable t(32);
    auto live = [](int) { return VoiceTable::kLive; };
    for (int ch = 0; ch < 32; ++ch) t.started(ch, (unsigned)ch + 1, "fx" + std::to_string(ch % 5) + ".mp3", false, 1, 0, live);
    double now = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.plan("fx3.mp3", false, now, live));
        now += 0.001;
    }
}
BENCHMARK(BM_VoicePlan)->Unit(benchmark::kNanosecond);

}  // namespace

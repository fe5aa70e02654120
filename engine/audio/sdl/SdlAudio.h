#pragma once
// The SDL backend: SDL2_mixer opens the device and decodes every sound once; our own mixer sums
// the music and 32 effect channels with headroom and a limiter (SDL_mixer adds channels with a
// clamp at full scale, so a pile of sounds would clip before anything could turn it down).
// Each play gets the engine's id, which maps to the channel it plays on.
//
// Offline, the same mixer writes a headless run's sound into a WAV file, paced by game time:
// what a child would hear, sample for sample, without a sound card or a clock of its own.
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voices.h"

namespace eng {

class SdlAudio : public AudioEngine {
public:
    static constexpr int CHANNELS = 32;
    // Opens the audio device; null (after one log line) when there is none.
    static std::unique_ptr<SdlAudio> open();
    // Mixes into the WAV file at wavPath as `clock` (game seconds) goes on; no device is used.
    // Null (after one log line) when the file cannot be written.
    static std::unique_ptr<SdlAudio> openOffline(std::function<double()> clock, const std::string& wavPath);
    ~SdlAudio() override;

    // Offline: mixes up to the clock and completes the file (later calls do nothing).
    void finishOffline();

    // What is playing, for tests and diagnostics.
    bool isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }
    int channelOf(unsigned id) const;            // -1 once it stopped or finished
    bool isChannelLooping(int ch) const;
    bool isChannelPaused(int ch) const;
    int channelVolume(int ch) const;             // 0..128
    int musicVolumeRaw() const;                  // 0..128
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    size_t cachedEffectCount() const { return chunks_.size(); }

    bool mixReport(MixReport& r) const override;

protected:
    SdlAudio();
    void doPlayMusic(const std::string& path, bool loop) override;
    void doStopMusic() override;
    void doPauseMusic() override;
    void doResumeMusic() override;
    void doMusicVolume(float v) override;
    void doPlayEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                      float gain) override;
    void doStopEffect(unsigned id) override;
    void doStopAllEffects() override;
    void doPauseAllEffects() override;
    void doResumeAllEffects() override;
    void doEffectsVolume(float v) override;

private:
    static void mixHook(void* self, Uint8* stream, int len);
    std::shared_ptr<const Pcm> decode(const std::string& path);
    double now() const;
    VoiceTable::Live live() const;
    void catchUp();   // offline: mixes up to the clock

    mutable std::mutex lock_;   // the mixer, between the game and the device's thread
    Mixer mixer_;
    VoiceTable voices_;
    // Decoded effects by path; null: failed to load (logged once).
    std::unordered_map<std::string, std::shared_ptr<const Pcm>> chunks_;
    std::string musicPath_;
    std::shared_ptr<const Pcm> music_;
    bool hooked_ = false;
    bool offline_ = false;
    // Offline.
    std::function<double()> clock_;
    FILE* wav_ = nullptr;
    uint64_t wavFrames_ = 0;
};

}  // namespace eng

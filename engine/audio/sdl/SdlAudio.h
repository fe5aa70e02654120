#pragma once
// SDL2_mixer backend: one music stream and 32 effect channels. Effects are decoded once and
// cached by file; each play gets the engine's id, which maps to the channel it plays on.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioEngine.h"

namespace eng {

class SdlAudio : public AudioEngine {
public:
    static constexpr int CHANNELS = 32;
    // Opens the audio device; null (after one log line) when there is none.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;

    // What is playing, for tests and diagnostics.
    bool isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }
    int channelOf(unsigned id) const;            // -1 once it stopped or finished
    bool isChannelLooping(int ch) const { return ch >= 0 && ch < CHANNELS && chans_[ch].loop; }
    bool isChannelPaused(int ch) const;
    int channelVolume(int ch) const;             // 0..128
    int musicVolumeRaw() const;                  // 0..128
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    size_t cachedEffectCount() const { return chunks_.size(); }

protected:
    SdlAudio() = default;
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
    struct Channel {
        unsigned id = 0;       // the engine id last started here
        bool loop = false;
        uint64_t started = 0;  // start order, to find the oldest
        float gain = 1;
    };
    Mix_Chunk* chunk(const std::string& path);
    int pickChannel() const;
    void applyVolume(int ch);

    Channel chans_[CHANNELS];
    std::unordered_map<std::string, Mix_Chunk*> chunks_;   // null: failed to load (logged once)
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    uint64_t starts_ = 0;
};

}  // namespace eng

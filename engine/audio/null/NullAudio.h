#pragma once
#include <string>
#include <vector>
#include "engine/audio/AudioEngine.h"

namespace eng {

// Records the calls with their arguments; plays nothing. A headless run may last millions of
// events, so the record keeps only the latest calls (what a test reads) and counts the rest.
class NullAudio : public AudioEngine {
public:
    struct Call {
        std::string op;     // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "musicVolume",
                            // "playEffect", "stopEffect", "stopAllEffects", "pauseAllEffects",
                            // "resumeAllEffects", "effectsVolume"
        std::string file;   // full path as resolved ("" when missing)
        std::string name;   // the name the game asked for
        unsigned id = 0;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1, value = 0;
    };
    // The latest calls, oldest first; when kMaxCalls is reached the older half is dropped.
    std::vector<Call> calls;
    static constexpr size_t kMaxCalls = 4096;
    size_t droppedCalls = 0;   // calls no longer in `calls`
    // Effects started and not stopped. The null backend has no clock, so one-shot effects would
    // stay for ever: beyond kMaxPlaying the oldest one-shot effects count as finished.
    std::vector<unsigned> playing;
    static constexpr size_t kMaxPlaying = 256;
    bool musicPaused = false;
    std::string music;
    void clear() { calls.clear(); }
    size_t totalCalls() const { return droppedCalls + calls.size(); }
    // Names (as asked for) of every played effect, in order.
    std::vector<std::string> effectFiles() const;

protected:
    void record(Call c);
    std::vector<unsigned> looping_;   // ids in `playing` that loop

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
};

}  // namespace eng

#pragma once
#include <string>
#include <vector>
#include "engine/audio/AudioEngine.h"

namespace eng {

// Records every call with its arguments; plays nothing.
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
    std::vector<Call> calls;
    // Effects started and not stopped (looping or not: the null backend has no clock).
    std::vector<unsigned> playing;
    bool musicPaused = false;
    std::string music;
    void clear() { calls.clear(); }
    // Names (as asked for) of every played effect, in order.
    std::vector<std::string> effectFiles() const;

protected:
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

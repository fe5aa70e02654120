#pragma once
// The browser's sound: WebAudio, one music stream and 32 effect channels, the files decoded by
// the browser (read from the packaged file system), all through the desktop's headroom and a
// limiter, and the same rules against one effect piling up (Voices.h). Browsers start sound only after the first
// touch or key: until then effects are dropped and the music waits to start.
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Voices.h"

namespace eng {

class WebAudio : public AudioEngine {
public:
    static constexpr int CHANNELS = 32;
    WebAudio();
    ~WebAudio() override;

    int channelOf(unsigned id) const;   // -1 once it stopped or finished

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

private:
    double now() const;
    VoiceTable::Live live() const;
    VoiceTable voices_;
};

}  // namespace eng

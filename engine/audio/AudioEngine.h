#pragma once
// One music channel and sound effects. The public calls report to the event log and then go to
// the backend's do* implementation.
#include <memory>
#include <string>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* get();                        // never null: a null backend by default
    static void set(std::unique_ptr<AudioEngine> a);  // null restores the null backend
    virtual ~AudioEngine() = default;

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float v);   // clamped to 0..1
    float getBackgroundMusicVolume() const { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float v);           // clamped to 0..1
    float getEffectsVolume() const { return effectsVolume_; }

    // What a backend that mixes the sound itself measured of its output so far.
    struct MixReport {
        double seconds = 0;            // mixed so far
        float peakSum = 0, peakOut = 0;   // the loudest sample of the sum, and of the output
        double limitedSeconds = 0;     // how long the limiter held the sum down
        int mostAtOnce = 0;            // the most sounds of one effect heard at once
        std::string mostAtOnceFile;
    };
    // False for a backend that mixes nothing itself.
    virtual bool mixReport(MixReport&) const { return false; }

protected:
    virtual void doPlayMusic(const std::string& path, bool loop) = 0;
    virtual void doStopMusic() = 0;
    virtual void doPauseMusic() = 0;
    virtual void doResumeMusic() = 0;
    virtual void doMusicVolume(float v) = 0;
    // path is "" for a missing file: the backend stays silent but still hands out the id.
    virtual void doPlayEffect(unsigned id, const std::string& path, bool loop, float pitch,
                              float pan, float gain) = 0;
    virtual void doStopEffect(unsigned id) = 0;
    virtual void doStopAllEffects() = 0;
    virtual void doPauseAllEffects() = 0;
    virtual void doResumeAllEffects() = 0;
    virtual void doEffectsVolume(float v) = 0;

    float musicVolume_ = 1.0f, effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    // The file name as the game gave it, set before doPlayMusic / doPlayEffect (for records).
    std::string requestedFile_;
};

}  // namespace eng

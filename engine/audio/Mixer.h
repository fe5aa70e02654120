#pragma once
// The effects and the music summed in float, with a fixed headroom and a peak limiter on the
// sum, so that no pile of sounds can clip: each sound is made about -3 dBFS loud, and a child
// easily sets off five at once. Plain arithmetic with no device of its own: a backend hands it
// decoded sounds and asks for samples, from its device's thread under its own lock, or paced
// by game time to write a headless run's sound to a file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// A decoded sound: interleaved stereo 16-bit samples at the mixer's rate.
struct Pcm {
    std::vector<int16_t> lr;
    size_t frames() const { return lr.size() / 2; }
};

class Mixer {
public:
    static constexpr int kRate = 44100;
    // Two sounds at full loudness still pass untouched; the limiter takes the rest.
    static constexpr float kMasterGain = 0.7071f;   // -3 dB
    static constexpr float kCeiling = 0.891f;       // -1 dBFS: no sample ever goes past it
    static constexpr float kReleaseSeconds = 0.15f; // the limiter lets go this slowly
    static constexpr float kFadeSeconds = 0.005f;   // a stopped sound fades this long: no click

    explicit Mixer(int channels, int rate = kRate);

    int channels() const { return (int)voices_.size(); }
    // A sound on channel ch from its start; what played there stops at once.
    void play(int ch, std::shared_ptr<const Pcm> pcm, bool loop, float volume, float pan);
    void stop(int ch);                 // fades out, then the channel is free
    void stopAll();
    bool sounding(int ch) const;       // playing, paused or fading out
    bool ending(int ch) const;         // fading out after a stop
    void setPaused(int ch, bool paused);
    bool paused(int ch) const;
    void setVolume(int ch, float v);   // 0..1

    void playMusic(std::shared_ptr<const Pcm> pcm, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool musicPlaying() const;         // paused counts as playing
    bool musicPaused() const { return music_.paused; }
    void setMusicVolume(float v);

    // The next `frames` stereo frames, interleaved, overwriting out.
    void render(float* out, size_t frames);
    void render(int16_t* out, size_t frames);

    struct Stats {
        uint64_t frames = 0;          // rendered so far
        float peakSum = 0;            // the loudest sample of the sum, after the headroom
        float peakOut = 0;            // the loudest sample handed out
        uint64_t limitedFrames = 0;   // frames the limiter turned down
    };
    const Stats& stats() const { return stats_; }

private:
    struct Voice {
        std::shared_ptr<const Pcm> pcm;
        size_t pos = 0;
        bool loop = false, paused = false;
        float volume = 1, left = 1, right = 1;
        int fade = -1;   // frames of fade left after a stop; -1 while not stopping
        bool active() const { return pcm != nullptr; }
    };
    // Adds the voice into mix; false once it has ended.
    bool mixVoice(Voice& v, float* mix, size_t frames, float gain);

    std::vector<Voice> voices_;
    Voice music_;
    float musicVolume_ = 1;
    int rate_;
    int fadeFrames_;
    float release_;       // the envelope's fall per frame
    float envelope_ = 0;  // the limiter's held peak
    std::vector<float> scratch_;
    Stats stats_;
};

}  // namespace eng

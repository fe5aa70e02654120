/*
 * Sums the active voices and the music into one float buffer, then scales the sum with a peak
 * limiter. Calls such as play, stop and setPaused only change the state of a voice; positions and
 * fades advance in render. A voice that has ended is reset there, which frees its channel. The
 * 16-bit render goes through the float one, so both share the same state and statistics.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

// rate_ must stay declared before fadeFrames_ and release_, since members are initialised in
// declaration order and both use it. With release_ applied once per frame, the envelope falls to
// about 37% after kReleaseSeconds.
Mixer::Mixer(int channels, int rate)
    : voices_((size_t)std::max(0, channels)),
      rate_(rate > 0 ? rate : kRate),
      fadeFrames_(std::max(1, (int)std::lround(kFadeSeconds * rate_))),
      release_(std::exp(-1.f / (kReleaseSeconds * (float)rate_))) {}

void Mixer::play(int ch, std::shared_ptr<const Pcm> pcm, bool loop, float volume, float pan) {
    if (ch < 0 || ch >= channels()) return;
    Voice v;
    // An empty sound never plays: a loop of nothing would spin for ever.
    if (pcm && pcm->frames() > 0) v.pcm = std::move(pcm);
    v.loop = loop;
    v.volume = std::clamp(volume, 0.f, 1.f);
    // Pan -1..1 as left and right levels; the centre leaves both at full.
    const float p = std::clamp(pan, -1.f, 1.f);
    // Pan only lowers the far side: 0.5 gives left 0.5 and right 1.
    v.left = std::min(1.f, 1.f - p);
    v.right = std::min(1.f, 1.f + p);
    voices_[(size_t)ch] = std::move(v);
}

// A second stop during a fade leaves the fade running instead of starting it afresh.
void Mixer::stop(int ch) {
    if (ch < 0 || ch >= channels()) return;
    Voice& v = voices_[(size_t)ch];
    if (!v.active()) return;
    // A paused sound is not heard: it can go at once.
    if (v.paused) v = Voice{};
    else if (v.fade < 0) v.fade = fadeFrames_;
}

void Mixer::stopAll() {
    for (int ch = 0; ch < channels(); ++ch) stop(ch);
}

bool Mixer::sounding(int ch) const { return ch >= 0 && ch < channels() && voices_[(size_t)ch].active(); }
bool Mixer::ending(int ch) const { return sounding(ch) && voices_[(size_t)ch].fade >= 0; }
bool Mixer::paused(int ch) const { return sounding(ch) && voices_[(size_t)ch].paused; }

// Pausing a voice that is fading out freezes the fade, and the channel stays taken until it is
// resumed or stopped again.
void Mixer::setPaused(int ch, bool paused) {
    if (sounding(ch)) voices_[(size_t)ch].paused = paused;
}

void Mixer::setVolume(int ch, float v) {
    if (ch >= 0 && ch < channels()) voices_[(size_t)ch].volume = std::clamp(v, 0.f, 1.f);
}

void Mixer::playMusic(std::shared_ptr<const Pcm> pcm, bool loop) {
    // The old music is cut without a fade. musicVolume_ lies outside the voice, so the volume
    // survives the change.
    music_ = Voice{};
    if (pcm && pcm->frames() > 0) music_.pcm = std::move(pcm);
    music_.loop = loop;
}

void Mixer::stopMusic() { music_ = Voice{}; }
void Mixer::setMusicPaused(bool paused) {
    if (music_.active()) music_.paused = paused;
}
bool Mixer::musicPlaying() const { return music_.active(); }
void Mixer::setMusicVolume(float v) { musicVolume_ = std::clamp(v, 0.f, 1.f); }

bool Mixer::mixVoice(Voice& v, float* mix, size_t frames, float gain) {
    const Pcm& pcm = *v.pcm;
    const size_t len = pcm.frames();
    const int16_t* s = pcm.lr.data();
    const float l = gain * v.left / 32768.f, r = gain * v.right / 32768.f;
    for (size_t i = 0; i < frames; ++i) {
        // The end is checked before a sample is read. A sound whose last sample falls on the end
        // of a buffer therefore stays active until the next render.
        if (v.pos >= len) {
            if (!v.loop) return false;
            v.pos = 0;
        }
        float f = 1;
        // At 48000 Hz the fade lasts 240 frames: the factors run 240/240, 239/240 and so on to
        // 1/240, and the next frame ends the voice.
        if (v.fade >= 0) {
            if (v.fade == 0) return false;
            f = (float)v.fade-- / (float)fadeFrames_;
        }
        mix[2 * i] += (float)s[2 * v.pos] * l * f;
        mix[2 * i + 1] += (float)s[2 * v.pos + 1] * r * f;
        ++v.pos;
    }
    return true;
}

void Mixer::render(float* out, size_t frames) {
    float* mix = out;
    std::fill(mix, mix + 2 * frames, 0.f);
    if (music_.active() && !music_.paused && !mixVoice(music_, mix, frames, musicVolume_)) music_ = Voice{};
    for (Voice& v : voices_)
        if (v.active() && !v.paused && !mixVoice(v, mix, frames, v.volume)) v = Voice{};

    // The limiter holds the loudest recent peak and scales the sum under the ceiling: at once
    // when a peak comes, back up slowly after it.
    for (size_t i = 0; i < frames; ++i) {
        float& a = mix[2 * i];
        float& b = mix[2 * i + 1];
        a *= kMasterGain;
        b *= kMasterGain;
        const float peak = std::max(std::fabs(a), std::fabs(b));
        stats_.peakSum = std::max(stats_.peakSum, peak);
        // The envelope is never below the current peak, so dividing by it keeps the frame within
        // the ceiling. A peak of 1.782 gives a factor of 0.5 and comes out at 0.891. Both sides
        // share the factor, which keeps the stereo balance.
        envelope_ = std::max(peak, envelope_ * release_);
        if (envelope_ > kCeiling) {
            const float g = kCeiling / envelope_;
            a *= g;
            b *= g;
            ++stats_.limitedFrames;
        }
        stats_.peakOut = std::max(stats_.peakOut, std::max(std::fabs(a), std::fabs(b)));
    }
    stats_.frames += frames;
}

void Mixer::render(int16_t* out, size_t frames) {
    // The buffer keeps its capacity, so later calls of the same size or smaller allocate nothing.
    scratch_.resize(2 * frames);
    render(scratch_.data(), frames);
    for (size_t i = 0; i < 2 * frames; ++i)
        out[i] = (int16_t)std::lround(std::clamp(scratch_[i], -1.f, 1.f) * 32767.f);
}

}  // namespace eng

#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

static int toMix(float v) { return (int)std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME); }

namespace {
// ALSA prints a page of configuration errors when the machine has no sound card; SDL's own error
// says the same in one line, so alsa-lib stays quiet while the device opens.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void noSound(const char* why) {
    logTagged("sdl", "no sound device (%s): the game plays silent; SDL_AUDIODRIVER picks another driver", why);
}

// The mixer's own format, asked for exactly: SDL converts for the hardware behind it, so every
// decoded sound is interleaved 16-bit stereo at the mixer's rate.
bool openMixer() {
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        noSound(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL_mixer's own channels stay unused: every sound goes through our mixer.
    Mix_AllocateChannels(0);
    return true;
}

void putU32(FILE* f, uint32_t v) {
    const unsigned char b[4] = {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16),
                                (unsigned char)(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void putU16(FILE* f, uint16_t v) {
    const unsigned char b[2] = {(unsigned char)v, (unsigned char)(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
// A 16-bit stereo PCM header for `frames` frames; written again with the true count at the end.
void wavHeader(FILE* f, uint64_t frames) {
    const uint32_t data = (uint32_t)std::min<uint64_t>(frames * 4, 0xffffffffu - 36);
    std::fwrite("RIFF", 1, 4, f);
    putU32(f, 36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    putU32(f, 16);
    putU16(f, 1);
    putU16(f, 2);
    putU32(f, Mixer::kRate);
    putU32(f, Mixer::kRate * 4);
    putU16(f, 4);
    putU16(f, 16);
    std::fwrite("data", 1, 4, f);
    putU32(f, data);
}
}  // namespace

SdlAudio::SdlAudio() : mixer_(CHANNELS), voices_(CHANNELS) {}

std::unique_ptr<SdlAudio> SdlAudio::open() {
    snd_lib_error_set_handler(quietAlsa);
    struct Restore {
        ~Restore() { snd_lib_error_set_handler(nullptr); }
    } restore;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noSound(SDL_GetError());
        return nullptr;
    }
    if (!openMixer()) return nullptr;
    std::unique_ptr<SdlAudio> a(new SdlAudio());
    a->clock_ = [] { return (double)SDL_GetTicks64() / 1000.0; };
    Mix_HookMusic(&SdlAudio::mixHook, a.get());
    a->hooked_ = true;
    return a;
}

std::unique_ptr<SdlAudio> SdlAudio::openOffline(std::function<double()> clock, const std::string& wavPath) {
    FILE* f = std::fopen(wavPath.c_str(), "wb");
    if (!f) {
        logTagged("sdl", "cannot write the mixed sound to %s", wavPath.c_str());
        return nullptr;
    }
    // SDL_mixer decodes only once a device is open: SDL's silent one, which never hears our mix.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openMixer()) {
        std::fclose(f);
        logTagged("sdl", "cannot decode sounds here (%s): no mixed sound is written", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudio> a(new SdlAudio());
    a->clock_ = clock ? std::move(clock) : [] { return 0.0; };
    a->wav_ = f;
    a->offline_ = true;
    wavHeader(f, 0);
    return a;
}

SdlAudio::~SdlAudio() {
    finishOffline();
    if (hooked_) Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (offline_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// The device's thread: the whole mix of this buffer, under the lock the game's calls take.
void SdlAudio::mixHook(void* self, Uint8* stream, int len) {
    auto* a = static_cast<SdlAudio*>(self);
    std::lock_guard<std::mutex> g(a->lock_);
    a->mixer_.render(reinterpret_cast<int16_t*>(stream), (size_t)len / 4);
}

double SdlAudio::now() const { return clock_ ? clock_() : 0.0; }

VoiceTable::Live SdlAudio::live() const {
    return [this](int ch) {
        if (!mixer_.sounding(ch)) return VoiceTable::kFree;
        return mixer_.ending(ch) ? VoiceTable::kEnding : VoiceTable::kLive;
    };
}

void SdlAudio::catchUp() {
    if (!wav_) return;
    const double t = now();
    const uint64_t target = t > 0 ? (uint64_t)std::llround(t * Mixer::kRate) : 0;
    std::vector<int16_t> buf;
    while (wavFrames_ < target) {
        const size_t n = (size_t)std::min<uint64_t>(target - wavFrames_, 4096);
        buf.resize(2 * n);
        mixer_.render(buf.data(), n);
        // The file is little-endian, as the machines we build for are.
        std::fwrite(buf.data(), sizeof(int16_t), buf.size(), wav_);
        wavFrames_ += n;
    }
}

void SdlAudio::finishOffline() {
    if (!wav_) return;
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    std::fseek(wav_, 0, SEEK_SET);
    wavHeader(wav_, wavFrames_);
    if (std::fclose(wav_) != 0) logTagged("sdl", "the mixed sound file could not be completed");
    wav_ = nullptr;
}

bool SdlAudio::mixReport(MixReport& r) const {
    std::lock_guard<std::mutex> g(lock_);
    const Mixer::Stats& s = mixer_.stats();
    r = MixReport{};
    r.seconds = (double)s.frames / Mixer::kRate;
    r.peakSum = s.peakSum;
    r.peakOut = s.peakOut;
    r.limitedSeconds = (double)s.limitedFrames / Mixer::kRate;
    r.mostAtOnce = voices_.mostAtOnce();
    r.mostAtOnceFile = voices_.mostAtOnceFile();
    return true;
}

// ---- decoding ---------------------------------------------------------------------------------

// Whole files, once each: effects are short, and the tune is half a minute.
std::shared_ptr<const Pcm> SdlAudio::decode(const std::string& path) {
    // We close the stream ourselves: SDL_mixer 2.6 loses it when a broken file fails to load.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) {
        logTagged("sdl", "cannot load sound %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    auto pcm = std::make_shared<Pcm>();
    pcm->lr.resize(c->alen / sizeof(int16_t) / 2 * 2);
    std::memcpy(pcm->lr.data(), c->abuf, pcm->lr.size() * sizeof(int16_t));
    Mix_FreeChunk(c);
    return pcm;
}

// ---- music --------------------------------------------------------------------------------------

void SdlAudio::doPlayMusic(const std::string& path, bool loop) {
    {
        std::lock_guard<std::mutex> g(lock_);
        catchUp();
        mixer_.stopMusic();
    }
    if (path.empty()) return;   // missing file: silence
    if (!music_ || path != musicPath_) {
        music_ = decode(path);
        musicPath_ = music_ ? path : std::string();
        if (!music_) return;
    }
    std::lock_guard<std::mutex> g(lock_);
    mixer_.setMusicVolume(musicVolume_);
    mixer_.playMusic(music_, loop);
}

void SdlAudio::doStopMusic() {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    mixer_.stopMusic();
}
void SdlAudio::doPauseMusic() {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    mixer_.setMusicPaused(true);
}
void SdlAudio::doResumeMusic() {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    mixer_.setMusicPaused(false);
}

// The base has stored the clamped volume before any do*Volume call.
void SdlAudio::doMusicVolume(float) {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    mixer_.setMusicVolume(musicVolume_);
}

int SdlAudio::musicVolumeRaw() const { return toMix(musicVolume_); }
bool SdlAudio::isMusicPlaying() const {
    std::lock_guard<std::mutex> g(lock_);
    return mixer_.musicPlaying();
}
bool SdlAudio::isMusicPaused() const {
    std::lock_guard<std::mutex> g(lock_);
    return mixer_.musicPlaying() && mixer_.musicPaused();
}

// ---- effects ------------------------------------------------------------------------------------

void SdlAudio::doPlayEffect(unsigned id, const std::string& path, bool loop, float, float pan, float gain) {
    if (path.empty()) return;
    auto it = chunks_.find(path);
    if (it == chunks_.end()) it = chunks_.emplace(path, decode(path)).first;
    const std::shared_ptr<const Pcm>& pcm = it->second;
    if (!pcm) return;

    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    const double t = now();
    const VoiceTable::Live state = live();
    // By the name the game asked for, which is also what a report shows.
    const std::string& name = requestedFile_;
    const VoiceTable::Plan p = voices_.plan(name, loop, t, state);
    if (p.channel < 0) {
        logTagged("sdl", "all %d channels hold looping sounds; %s not played", CHANNELS, path.c_str());
        return;
    }
    if (p.join) {
        voices_.joined(p.channel, id, t);
        return;
    }
    if (p.evict >= 0) mixer_.stop(p.evict);
    const float g01 = std::clamp(gain, 0.f, 1.f);
    mixer_.play(p.channel, pcm, loop, effectsVolume_ * g01, pan);
    voices_.started(p.channel, id, name, loop, g01, t, state);
}

int SdlAudio::channelOf(unsigned id) const {
    std::lock_guard<std::mutex> g(lock_);
    return voices_.channelOf(id, live());
}

bool SdlAudio::isChannelLooping(int ch) const {
    std::lock_guard<std::mutex> g(lock_);
    return mixer_.sounding(ch) && voices_.looping(ch);
}

bool SdlAudio::isChannelPaused(int ch) const {
    std::lock_guard<std::mutex> g(lock_);
    return mixer_.paused(ch);
}

int SdlAudio::channelVolume(int ch) const {
    std::lock_guard<std::mutex> g(lock_);
    return toMix(effectsVolume_ * voices_.gain(ch));
}

void SdlAudio::doStopEffect(unsigned id) {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    const int ch = voices_.release(id, live());
    if (ch >= 0) mixer_.stop(ch);
}

void SdlAudio::doStopAllEffects() {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    mixer_.stopAll();
    voices_.clear();
}

void SdlAudio::doPauseAllEffects() {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    for (int ch = 0; ch < CHANNELS; ++ch) mixer_.setPaused(ch, true);
}

void SdlAudio::doResumeAllEffects() {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    for (int ch = 0; ch < CHANNELS; ++ch) mixer_.setPaused(ch, false);
}

void SdlAudio::doEffectsVolume(float) {
    std::lock_guard<std::mutex> g(lock_);
    catchUp();
    for (int ch = 0; ch < CHANNELS; ++ch) mixer_.setVolume(ch, effectsVolume_ * voices_.gain(ch));
}

}  // namespace eng

#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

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
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    snd_lib_error_set_handler(quietAlsa);
    struct Restore {
        ~Restore() { snd_lib_error_set_handler(nullptr); }
    } restore;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noSound(SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        noSound(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---- music --------------------------------------------------------------------------------------

void SdlAudio::doPlayMusic(const std::string& path, bool loop) {
    Mix_HaltMusic();
    if (path.empty()) return;   // missing file: silence
    if (!music_ || path != musicPath_) {
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(path.c_str());
        musicPath_ = path;
        if (!music_) {
            logTagged("sdl", "cannot load music %s: %s", path.c_str(), Mix_GetError());
            musicPath_.clear();
            return;
        }
    }
    Mix_VolumeMusic(toMix(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        logTagged("sdl", "cannot play music %s: %s", path.c_str(), Mix_GetError());
}

void SdlAudio::doStopMusic() { Mix_HaltMusic(); }
void SdlAudio::doPauseMusic() { Mix_PauseMusic(); }
void SdlAudio::doResumeMusic() { Mix_ResumeMusic(); }

// The base has stored the clamped volume before any do*Volume call.
void SdlAudio::doMusicVolume(float) { Mix_VolumeMusic(toMix(musicVolume_)); }

int SdlAudio::musicVolumeRaw() const { return Mix_VolumeMusic(-1); }
bool SdlAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0; }
bool SdlAudio::isMusicPaused() const { return Mix_PausedMusic() != 0; }

// ---- effects ------------------------------------------------------------------------------------

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // We close the stream ourselves: SDL_mixer 2.6 loses it when a broken file fails to load.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) logTagged("sdl", "cannot load sound %s: %s", path.c_str(), Mix_GetError());
    chunks_.emplace(path, c);
    return c;
}

// A free channel, else the oldest one-shot; -1 when every channel holds a loop.
int SdlAudio::pickChannel() const {
    int oldest = -1;
    for (int ch = 0; ch < CHANNELS; ++ch) {
        if (!Mix_Playing(ch)) return ch;
        if (!chans_[ch].loop && (oldest < 0 || chans_[ch].started < chans_[oldest].started))
            oldest = ch;
    }
    return oldest;
}

void SdlAudio::applyVolume(int ch) { Mix_Volume(ch, toMix(effectsVolume_ * chans_[ch].gain)); }

void SdlAudio::doPlayEffect(unsigned id, const std::string& path, bool loop, float pitch,
                            float pan, float gain) {
    if (path.empty()) return;
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    int ch = pickChannel();
    if (ch < 0) {
        logTagged("sdl", "all %d channels hold looping sounds; %s not played", CHANNELS,
                  path.c_str());
        return;
    }
    Mix_HaltChannel(ch);
    chans_[ch] = Channel{id, loop, ++starts_, std::clamp(gain, 0.f, 1.f)};
    applyVolume(ch);
    // Pan -1..1 as left/right levels; centre leaves the channel untouched.
    if (pan != 0.f) {
        float p = std::clamp(pan, -1.f, 1.f);
        Mix_SetPanning(ch, (Uint8)std::lround(255 * std::min(1.f, 1.f - p)),
                       (Uint8)std::lround(255 * std::min(1.f, 1.f + p)));
    } else {
        Mix_SetPanning(ch, 255, 255);
    }
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        logTagged("sdl", "cannot play %s: %s", path.c_str(), Mix_GetError());
        chans_[ch] = Channel{};
    }
}

int SdlAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (int ch = 0; ch < CHANNELS; ++ch)
        if (chans_[ch].id == id && Mix_Playing(ch)) return ch;
    return -1;
}

bool SdlAudio::isChannelPaused(int ch) const {
    return ch >= 0 && ch < CHANNELS && Mix_Paused(ch) != 0;
}

int SdlAudio::channelVolume(int ch) const { return Mix_Volume(ch, -1); }

// A finished or reused channel no longer carries the id, so a late stop cannot cut another sound.
void SdlAudio::doStopEffect(unsigned id) {
    int ch = channelOf(id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    chans_[ch] = Channel{};
}

void SdlAudio::doStopAllEffects() {
    Mix_HaltChannel(-1);
    for (auto& c : chans_) c = Channel{};
}

void SdlAudio::doPauseAllEffects() { Mix_Pause(-1); }
void SdlAudio::doResumeAllEffects() { Mix_Resume(-1); }

void SdlAudio::doEffectsVolume(float) {
    for (int ch = 0; ch < CHANNELS; ++ch) applyVolume(ch);
}

}  // namespace eng

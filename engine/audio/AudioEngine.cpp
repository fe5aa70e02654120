/*
 * Holds the one current audio engine and turns public calls into backend calls. A play call
 * resolves the file name, writes a trace entry, stores the requested name and only then enters the
 * backend, which can read that name there. Volumes are clamped and stored before they are passed
 * on.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/null/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
// A local static is built on first use, so get and set also work during the start-up of other
// static objects.
std::unique_ptr<AudioEngine>& slot() {
    static std::unique_ptr<AudioEngine> a;
    return a;
}

// Gives "" for a missing file and reports it; the play calls still go on to the backend.
std::string resolve(const std::string& file) {
    std::string p = FileUtils::getInstance()->fullPathForFilename(file);
    if (p.empty()) reportMissingOnce("sound", file);
    return p;
}
}  // namespace

AudioEngine* AudioEngine::get() {
    if (!slot()) slot() = std::make_unique<NullAudio>();
    return slot().get();
}

void AudioEngine::set(std::unique_ptr<AudioEngine> a) {
    // The previous engine is destroyed here, so pointers obtained earlier from get are no longer
    // valid. Volumes and the id counter belong to the engine object and do not carry over.
    slot() = a ? std::move(a) : std::make_unique<NullAudio>();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    trace("music", {{"file", file}, {"loop", loop}});
    requestedFile_ = file;
    doPlayMusic(path, loop);
}
void AudioEngine::stopBackgroundMusic() { doStopMusic(); }
void AudioEngine::pauseBackgroundMusic() {
    trace("music_pause");
    doPauseMusic();
}
void AudioEngine::resumeBackgroundMusic() {
    trace("music_resume");
    doResumeMusic();
}
void AudioEngine::setBackgroundMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.f, 1.f);
    trace("music_volume", {{"value", musicVolume_}});
    doMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = resolve(file);
    // An id is used up even when the file is missing, so callers get a distinct one for each call.
    unsigned id = nextId_++;
    trace("effect", {{"file", file}, {"loop", loop}, {"id", id}});
    requestedFile_ = file;
    doPlayEffect(id, path, loop, pitch, pan, gain);
    return id;
}
void AudioEngine::stopEffect(unsigned id) {
    trace("effect_stop", {{"id", id}});
    doStopEffect(id);
}
void AudioEngine::stopAllEffects() {
    trace("effect_stop_all");
    doStopAllEffects();
}
void AudioEngine::pauseAllEffects() {
    trace("effects_pause_all");
    doPauseAllEffects();
}
void AudioEngine::resumeAllEffects() {
    trace("effects_resume_all");
    doResumeAllEffects();
}
void AudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.f, 1.f);
    trace("effects_volume", {{"value", effectsVolume_}});
    doEffectsVolume(effectsVolume_);
}

}  // namespace eng

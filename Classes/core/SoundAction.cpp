/*
 * Ties one sound effect to an action's running time: starting the action plays the file and keeps
 * the returned id, and stopping it uses that id to cut the sound.
 */
#include "core/SoundAction.h"

#include <new>

#include "engine/audio/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& file, double duration) {
    auto* a = new (std::nothrow) SoundAction();
    if (a && a->init(file, static_cast<float>(duration))) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool SoundAction::init(const std::string& file, float duration) {
    if (!initWithDuration(duration)) return false;
    file_ = file;
    return true;
}

void SoundAction::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    id_ = eng::AudioEngine::get()->playEffect(file_, false, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    eng::ActionInterval::stop();
    // The sound lasts at most as long as the action's slot.
    if (id_ != 0) eng::AudioEngine::get()->stopEffect(id_);
}

SoundAction* SoundAction::clone() const { return SoundAction::create(file_, duration_); }

// A sound has no backwards form here, so the reverse is a fresh copy with the same file and
// length, its id 0 until it starts.
SoundAction* SoundAction::reverse() const { return SoundAction::create(file_, duration_); }

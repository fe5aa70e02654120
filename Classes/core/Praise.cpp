/*
 * Runs the wait as an action on the owner node, a delay and then a callback; a null owner cannot
 * carry it, so the voice plays immediately.
 */
#include "core/Praise.h"

#include "core/ScreenFrame.h"
#include "engine/audio/SoundLength.h"

using namespace eng;

void praiseAfterChime(Node* owner, const std::string& voice) {
    const double wait = soundSeconds(PRAISE_CHIME);
    if (!owner || wait <= 0) {
        playEffect(voice);
        return;
    }
    owner->runAction(Sequence::create(DelayTime::create((float)wait),
                                      CallFunc::create([voice] { playEffect(voice); })));
}

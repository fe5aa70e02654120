/*
 * Decides which channel an effect takes and keeps the book of which ids share which channel.
 * plan() changes nothing: the caller carries the plan out on its own channels and then reports it
 * through started() or joined(), and later finds or drops ids through channelOf() and release().
 * The table is not told when a sound ends. It asks the `live` callback instead, so the entry of a
 * finished channel stays until it is reused or cleared.
 */
#include "engine/audio/Voices.h"

#include <algorithm>

namespace eng {

VoiceTable::VoiceTable(int channels) : chans_((size_t)std::max(0, channels)) {}

// A free channel, else one whose sound is fading out, else the oldest one-shot; -1 when every
// channel holds a loop.
int VoiceTable::pick(const Live& live) const {
    int ending = -1, oldest = -1;
    for (int ch = 0; ch < (int)chans_.size(); ++ch) {
        const State s = live(ch);
        if (s == kFree) return ch;
        if (s == kEnding) {
            if (ending < 0) ending = ch;
        } else if (!chans_[(size_t)ch].loop &&
                   (oldest < 0 || chans_[(size_t)ch].started < chans_[(size_t)oldest].started)) {
            oldest = ch;
        }
    }
    return ending >= 0 ? ending : oldest;
}

VoiceTable::Plan VoiceTable::plan(const std::string& file, bool loop, double now, const Live& live) const {
    Plan p;
    int same = 0, oldest = -1, join = -1;
    for (int ch = 0; ch < (int)chans_.size(); ++ch) {
        const Channel& c = chans_[(size_t)ch];
        if (c.file != file || live(ch) != kLive) continue;
        ++same;
        if (oldest < 0 || c.started < chans_[(size_t)oldest].started) oldest = ch;
        // joined() moves `asked` forward, so the window slides: askings at 1.0, 1.2 and 1.4 s
        // share one sound, while one at 1.7 s starts anew, 0.3 s after the last.
        const bool goesOn = loop ? c.loop : !c.loop && now - c.asked < kRetrigger;
        if (goesOn && (join < 0 || c.started > chans_[(size_t)join].started)) join = ch;
    }
    if (join >= 0) {
        p.channel = join;
        p.join = true;
        return p;
    }
    if (same >= kMostAtOnce) p.evict = oldest;
    p.channel = pick(live);
    // Both can name one channel when none is free or fading.
    if (p.channel == p.evict) p.evict = -1;   // it is taken over in place
    return p;
}

void VoiceTable::started(int ch, unsigned id, const std::string& file, bool loop, float gain, double now,
                         const Live& live) {
    if (!valid(ch)) return;
    chans_[(size_t)ch] = Channel{{id}, file, loop, ++starts_, now, gain};
    int same = 1;
    for (int k = 0; k < (int)chans_.size(); ++k)
        if (k != ch && chans_[(size_t)k].file == file && live(k) == kLive) ++same;
    if (same > most_) {
        most_ = same;
        mostFile_ = file;
    }
}

void VoiceTable::joined(int ch, unsigned id, double now) {
    if (!valid(ch)) return;
    chans_[(size_t)ch].ids.push_back(id);
    chans_[(size_t)ch].asked = now;
}

int VoiceTable::channelOf(unsigned id, const Live& live) const {
    if (id == 0) return -1;
    for (int ch = 0; ch < (int)chans_.size(); ++ch) {
        const auto& ids = chans_[(size_t)ch].ids;
        // Ids outlive their sound here, so a match counts only while the channel is live.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return live(ch) == kLive ? ch : -1;
    }
    return -1;
}

// A finished or reused channel no longer carries the id, so a late stop cannot cut another sound.
int VoiceTable::release(unsigned id, const Live& live) {
    if (id == 0) return -1;
    for (int ch = 0; ch < (int)chans_.size(); ++ch) {
        auto& ids = chans_[(size_t)ch].ids;
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it == ids.end()) continue;
        ids.erase(it);
        // With two ids on one sound, the first release gives -1 and the sound goes on; the second
        // gives the channel to stop.
        return ids.empty() && live(ch) == kLive ? ch : -1;
    }
    return -1;
}

void VoiceTable::clear() {
    for (auto& c : chans_) c = Channel{};
}

}  // namespace eng

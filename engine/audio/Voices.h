#pragma once
// Which channel an effect plays on, and how one effect asked for again and again is kept from
// piling up. The rules, for every backend that plays effects on channels:
//  - a loop plays once: asked for again while it runs, the running one goes on;
//  - an effect asked for again within kRetrigger of its last asking, while it still sounds,
//    goes on instead of starting over (a rub asks for its sound every few frames);
//  - otherwise one effect sounds at most kMostAtOnce times at once: the oldest gives way.
// Each asking keeps its own id; a shared sound stops when every id on it was stopped, or ends.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class VoiceTable {
public:
    static constexpr int kMostAtOnce = 2;
    static constexpr double kRetrigger = 0.25;
    // What a channel's sound is doing now, as its backend knows it.
    enum State { kFree, kEnding, kLive };
    using Live = std::function<State(int)>;

    explicit VoiceTable(int channels);

    struct Plan {
        int channel = -1;   // where it plays; -1: every channel holds a loop
        bool join = false;  // the sound on `channel` goes on and takes the new id
        int evict = -1;     // a channel to stop first, the oldest of the same effect
    };
    Plan plan(const std::string& file, bool loop, double now, const Live& live) const;
    // Records a plan carried out.
    void started(int ch, unsigned id, const std::string& file, bool loop, float gain, double now,
                 const Live& live);
    void joined(int ch, unsigned id, double now);

    int channelOf(unsigned id, const Live& live) const;   // -1 once it stopped or ended
    // Takes the id off its channel: the channel to stop when no other id holds it, else -1.
    int release(unsigned id, const Live& live);
    void clear();

    bool looping(int ch) const { return valid(ch) && chans_[(size_t)ch].loop; }
    float gain(int ch) const { return valid(ch) ? chans_[(size_t)ch].gain : 1.f; }
    // The most sounds of one effect heard at once so far, and which effect.
    int mostAtOnce() const { return most_; }
    const std::string& mostAtOnceFile() const { return mostFile_; }

private:
    struct Channel {
        std::vector<unsigned> ids;   // every asking that shares this sound
        std::string file;
        bool loop = false;
        uint64_t started = 0;        // start order, to find the oldest
        double asked = -1e9;         // when it was last asked for
        float gain = 1;
    };
    bool valid(int ch) const { return ch >= 0 && ch < (int)chans_.size(); }
    int pick(const Live& live) const;

    std::vector<Channel> chans_;
    uint64_t starts_ = 0;
    int most_ = 0;
    std::string mostFile_;
};

}  // namespace eng

/*
 * Holds an ordered list of image names with one delay and a loop count, filled by init and read
 * back through getters; it keeps no playback position.
 */
#pragma once
#include <string>
#include <vector>
#include "engine/base/Ref.h"

namespace eng {

// A list of image names shown one after another by the Animate action.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<std::string>& frames, float delayPerUnit,
                             unsigned loops = 1);
    bool init(const std::vector<std::string>& frames, float delayPerUnit, unsigned loops);
    const std::vector<std::string>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool getRestoreOriginalFrame() const { return restore_; }
    // Covers all loops: 4 frames at 0.25 with 2 loops give 2, and an empty list gives 0.
    float getDuration() const { return delay_ * frames_.size() * loops_; }

private:
    std::vector<std::string> frames_;
    float delay_ = 0.1f;
    unsigned loops_ = 1;
    bool restore_ = false;
};

}  // namespace eng

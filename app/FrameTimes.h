#pragma once
// --frame-times: one line a frame, its work time in milliseconds and the running screen's class.
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/render/DrawList.h"

namespace eng { class HeadlessDriver; class SdlPlatform; }

class FrameTimes {
public:
    FrameTimes() = default;
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    bool open(const std::string& path) { return out_.open(path); }
    // False when a line could not be written (a full disk).
    bool close() { return out_.close(); }
    const std::string& error() const { return out_.error(); }
    void add(double ms);
    // Headless: the driver's frames, each also drawn by the software renderer when there is one
    // (as a window would draw it; the event log does not change). In a window: the platform's
    // frames, drawing and presenting included.
    void attach(eng::HeadlessDriver& driver, eng::SdlPlatform* platform);
    void attach(eng::SdlPlatform& platform);

private:
    eng::OutFile out_;
    long lines_ = 0;
    eng::DrawList list_;
};

#pragma once
// --frame-times: one line a frame, its work time in milliseconds and the running screen's class.
#include <cstdio>
#include <string>

#include "engine/render/DrawList.h"

namespace eng { class HeadlessDriver; class SdlPlatform; }

class FrameTimes {
public:
    FrameTimes() = default;
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes();
    bool open(const std::string& path);
    void add(double ms);
    // Headless: the driver's frames, each also drawn by the software renderer when there is one
    // (as a window would draw it; the event log does not change). In a window: the platform's
    // frames, drawing and presenting included.
    void attach(eng::HeadlessDriver& driver, eng::SdlPlatform* platform);
    void attach(eng::SdlPlatform& platform);

private:
    FILE* f_ = nullptr;
    long lines_ = 0;
    eng::DrawList list_;
};

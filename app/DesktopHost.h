#pragma once
#include "host/mHelper.h"

namespace eng { class SdlPlatform; }

// The host of the desktop build: no advertising and no store page (those calls are logged);
// the exit and back dialogs are message boxes.
class DesktopHost : public Host {
public:
    explicit DesktopHost(eng::SdlPlatform* platform) : platform_(platform) {}
    bool callStaticMethod(const std::string& method) override;

private:
    eng::SdlPlatform* platform_;
};

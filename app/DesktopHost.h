#pragma once
#include "host/mHelper.h"

namespace eng { class SdlPlatform; }

// The host of the desktop build: no advertising and no store page (those calls are logged);
// the exit and back questions are the game's own picture dialog, and a yes to quit closes the
// window.
class DesktopHost : public Host {
public:
    explicit DesktopHost(eng::SdlPlatform* platform) : platform_(platform) {}
    bool callStaticMethod(const std::string& method) override;

protected:
    void quitGame() override;

private:
    eng::SdlPlatform* platform_;
};

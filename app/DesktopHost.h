#pragma once
#include <functional>

#include "host/mHelper.h"

// The host of the desktop build: no advertising and no store page (those calls are logged, and
// the main screen hides its more-apps button);
// the exit and back questions are the game's own picture dialog, and a yes to quit closes the
// window (in a browser, ends the game on its page).
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::function<void()> quit) : quit_(std::move(quit)) {}
    bool callStaticMethod(const std::string& method) override;
    bool hasStorePage() const override { return false; }

protected:
    void quitGame() override;

private:
    std::function<void()> quit_;
};

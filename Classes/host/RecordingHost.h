#pragma once
// The host of headless runs and tests: it knows the game's five methods and records every call
// (also as a "host" event of the event log). The exit and back questions show the game's own
// dialog, so scripted play can answer them with a tap; the rest do nothing.
#include <string>
#include <vector>

#include "host/mHelper.h"

class RecordingHost : public Host {
public:
    bool callStaticMethod(const std::string& method) override;
    // The latest calls, known or not, oldest first: a long headless run keeps only the newest
    // (the older half goes when kMaxCalls is reached) and counts every one.
    std::vector<std::string> calls;
    static constexpr size_t kMaxCalls = 4096;
    size_t totalCalls = 0;
    static bool isKnownMethod(const std::string& method);
    int quits = 0;   // yes answers to the exit question: a headless run has no window to close
    bool storePage = true;   // a phone's host has one; tests of the others turn it off
    bool hasStorePage() const override { return storePage; }

protected:
    void quitGame() override;
};

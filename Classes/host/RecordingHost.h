#pragma once
// The host of headless runs and tests: it knows the game's five methods, does nothing for them
// and records every call (also as a "host" event of the event log).
#include <string>
#include <vector>

#include "host/mHelper.h"

class RecordingHost : public Host {
public:
    bool callStaticMethod(const std::string& method) override;
    std::vector<std::string> calls;   // every call, known or not, in order
    static bool isKnownMethod(const std::string& method);
};

#pragma once
#include <string>

#include "engine/core/FileUtils.h"

// The --events writer: every trace event as one JSON line.
class EventLog {
public:
    bool open(const std::string& path);
    // False when a line could not be written (a full disk): the log is incomplete.
    bool close();
    const std::string& error() const { return out_.error(); }
    ~EventLog() { close(); }

private:
    eng::OutFile out_;
    int sink_ = -1;
};

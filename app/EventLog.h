#pragma once
#include <fstream>
#include <string>

// The --events writer: every trace event as one JSON line.
class EventLog {
public:
    bool open(const std::string& path);
    void close();
    ~EventLog() { close(); }

private:
    std::ofstream out_;
    int sink_ = -1;
};

#pragma once
// printf-style debug log with a tag. Lines go to standard error (unless quiet) and to observers.
#include <functional>
#include <string>

namespace eng {

void logTagged(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The game's usual debug log (tag "game").
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

using LogObserver = std::function<void(const std::string& tag, const std::string& text)>;
int addLogObserver(LogObserver obs);   // returns a handle
void removeLogObserver(int handle);
void setLogToStderr(bool on);          // on by default

// True the first time a (kind, name) pair is seen: a file that keeps failing is reported once.
bool firstReport(const char* kind, const std::string& name);
// Logs "missing <kind>: <file>" and reports it to the event log, once per kind and file.
void reportMissingOnce(const char* kind, const std::string& file);

}  // namespace eng

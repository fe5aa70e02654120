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

}  // namespace eng

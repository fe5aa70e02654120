#pragma once
// printf-style debug log with a tag. Every line goes to the observers and the event log; the
// terminal shows warnings, and the game's own progress lines only when verbose.
#include <functional>
#include <string>

namespace eng {

// A warning: something the player or a developer should know (a missing file, a failed save).
void logTagged(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The game's own progress lines, for a developer: on the terminal only when verbose.
void logDebug(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The game's usual debug log (tag "game"), as logDebug.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

using LogObserver = std::function<void(const std::string& tag, const std::string& text)>;
int addLogObserver(LogObserver obs);   // returns a handle
void removeLogObserver(int handle);
void setLogToStderr(bool on);          // on by default
void setLogVerbose(bool on);           // off by default: debug lines stay off the terminal

// True the first time a (kind, name) pair is seen: a file that keeps failing is reported once.
bool firstReport(const char* kind, const std::string& name);
// Logs "missing <kind>: <file>" and reports it to the event log, once per kind and file.
void reportMissingOnce(const char* kind, const std::string& file);

// Text for the terminal: printable ASCII and well-formed UTF-8 as they are, every other byte as
// \xNN (a file name or an argument must not drive the terminal).
std::string escapeForTerminal(const std::string& s);

}  // namespace eng

#pragma once
// The event log hook: engine parts report what happened (scenes, sounds, host calls, log lines,
// missing files) and a sink (the command line's --events writer, or a test) records it.
#include <functional>
#include <nlohmann/json.hpp>

namespace eng {

using TraceSink = std::function<void(const nlohmann::json& event)>;
int addTraceSink(TraceSink sink);
void removeTraceSink(int handle);
// Adds "t" (game seconds from the clock, 0 without one) and "ev", then hands the event to every
// sink.
void trace(const char* ev, nlohmann::json fields = nlohmann::json::object());
bool traceActive();
// The game clock the events are stamped with; the director sets it, so this layer needs none.
void setTraceClock(std::function<double()> clock);

}  // namespace eng

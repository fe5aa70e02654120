/*
 * Stamps each event with time and name and passes it to the registered sinks, which are held by
 * handle.
 */
#include "engine/base/Trace.h"

#include <map>


namespace eng {

namespace {
std::map<int, TraceSink>& sinks() {
    static std::map<int, TraceSink> m;
    return m;
}
int g_next = 1;
int g_depth = 0;
std::function<double()>& clock() {
    static std::function<double()> c;
    return c;
}
}  // namespace

int addTraceSink(TraceSink sink) {
    int h = g_next++;
    sinks()[h] = std::move(sink);
    return h;
}
void removeTraceSink(int handle) { sinks().erase(handle); }
bool traceActive() { return !sinks().empty(); }
void setTraceClock(std::function<double()> c) { clock() = std::move(c); }

void trace(const char* ev, nlohmann::json fields) {
    // Depths 0, 1 and 2 pass, so at most three events nest before a further one is dropped.
    if (sinks().empty() || g_depth > 2) return;   // a sink that logs must not recurse for ever
    if (!fields.is_object()) fields = nlohmann::json::object();
    fields["t"] = clock() ? clock()() : 0.0;
    fields["ev"] = ev;
    ++g_depth;
    // The copy lets a sink add or remove sinks while it is called.
    auto copy = sinks();
    for (auto& [h, fn] : copy)
        if (fn) fn(fields);
    --g_depth;
}

}  // namespace eng

#include "engine/base/Trace.h"

#include <map>

#include "engine/core/Director.h"

namespace eng {

namespace {
std::map<int, TraceSink>& sinks() {
    static std::map<int, TraceSink> m;
    return m;
}
int g_next = 1;
int g_depth = 0;
}  // namespace

int addTraceSink(TraceSink sink) {
    int h = g_next++;
    sinks()[h] = std::move(sink);
    return h;
}
void removeTraceSink(int handle) { sinks().erase(handle); }
bool traceActive() { return !sinks().empty(); }

void trace(const char* ev, nlohmann::json fields) {
    if (sinks().empty() || g_depth > 2) return;   // a sink that logs must not recurse for ever
    if (!fields.is_object()) fields = nlohmann::json::object();
    Director* d = Director::instanceIfAny();
    fields["t"] = d ? d->getTotalTime() : 0.0;
    fields["ev"] = ev;
    ++g_depth;
    auto copy = sinks();
    for (auto& [h, fn] : copy)
        if (fn) fn(fields);
    --g_depth;
}

}  // namespace eng

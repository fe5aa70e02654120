#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Trace.h"

namespace eng {

namespace {
std::map<int, LogObserver>& observers() {
    static std::map<int, LogObserver> m;
    return m;
}
int g_nextHandle = 1;
bool g_stderr = true;

void emit(const char* tag, const char* fmt, va_list ap) {
    char buf[2048];
    vsnprintf(buf, sizeof buf, fmt, ap);
    std::string text(buf);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (g_stderr) fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    // Copy: an observer may remove itself.
    auto obs = observers();
    for (auto& [h, fn] : obs)
        if (fn) fn(tag, text);
    if (traceActive()) trace("log", {{"text", text}});
}
}  // namespace

void logTagged(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    emit(tag ? tag : "", fmt, ap);
    va_end(ap);
}

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    emit("game", fmt, ap);
    va_end(ap);
}

int addLogObserver(LogObserver obs) {
    int h = g_nextHandle++;
    observers()[h] = std::move(obs);
    return h;
}
void removeLogObserver(int handle) { observers().erase(handle); }
void setLogToStderr(bool on) { g_stderr = on; }

bool firstReport(const char* kind, const std::string& name) {
    static std::set<std::pair<std::string, std::string>> seen;
    return seen.emplace(kind, name).second;
}

void reportMissingOnce(const char* kind, const std::string& file) {
    if (!firstReport(kind, file)) return;
    logTagged("engine", "missing %s: %s", kind, file.c_str());
    trace("missing", {{"kind", kind}, {"file", file}});
}

}  // namespace eng

/*
 * Turns each printf-style call into one line of text and hands it on. The three logging functions
 * differ only in tag and debug flag and meet in emit, which writes to the terminal, then calls the
 * observers, then the event log. The debug flag and the two switches affect the terminal alone, so
 * observers and the event log also get lines the terminal does not show.
 */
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
// Only counts up, so the handle of a removed observer is not given out again.
int g_nextHandle = 1;
bool g_stderr = true;
bool g_verbose = false;

void emit(const char* tag, bool debug, const char* fmt, va_list ap) {
    // A longer message is cut to 2047 bytes plus the terminator; vsnprintf never writes past the
    // buffer.
    char buf[2048];
    vsnprintf(buf, sizeof buf, fmt, ap);
    std::string text(buf);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (g_stderr && (g_verbose || !debug))
        fprintf(stderr, "[%s] %s\n", escapeForTerminal(tag).c_str(), escapeForTerminal(text).c_str());
    // Copy: an observer may remove itself.
    auto obs = observers();
    for (auto& [h, fn] : obs)
        if (fn) fn(tag, text);
    // Checked first so that no JSON is built when nobody listens. The text goes in unescaped, as
    // it does to the observers.
    if (traceActive()) trace("log", {{"text", text}});
}
}  // namespace

void logTagged(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // A null tag becomes empty here because emit builds strings from it.
    emit(tag ? tag : "", false, fmt, ap);
    va_end(ap);
}

void logDebug(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    emit(tag ? tag : "", true, fmt, ap);
    va_end(ap);
}

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    emit("game", true, fmt, ap);
    va_end(ap);
}

int addLogObserver(LogObserver obs) {
    int h = g_nextHandle++;
    observers()[h] = std::move(obs);
    return h;
}
void removeLogObserver(int handle) { observers().erase(handle); }
void setLogToStderr(bool on) { g_stderr = on; }
void setLogVerbose(bool on) { g_verbose = on; }

bool firstReport(const char* kind, const std::string& name) {
    static std::set<std::pair<std::string, std::string>> seen;
    // emplace reports whether the pair was new. Pairs are never dropped, so the set grows with
    // every distinct name.
    return seen.emplace(kind, name).second;
}

void reportMissingOnce(const char* kind, const std::string& file) {
    if (!firstReport(kind, file)) return;
    logTagged("engine", "missing %s: %s", kind, file.c_str());
    trace("missing", {{"kind", kind}, {"file", file}});
}

std::string escapeForTerminal(const std::string& s) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    auto escape = [&](unsigned char b) {
        out += "\\x";
        out += hex[b >> 4];
        out += hex[b & 15];
    };
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = s[i];
        if (b >= 0x20 && b < 0x7f) {
            out += (char)b;
            ++i;
            continue;
        }
        // Well-formed UTF-8 stays as it is (a picture name may hold any letter); every other byte,
        // control characters included, is shown as \xNN so it cannot drive the terminal.
        size_t len = b >= 0xc2 && b <= 0xdf ? 2 : b >= 0xe0 && b <= 0xef ? 3 : b >= 0xf0 && b <= 0xf4 ? 4 : 0;
        // A length of 0 marks a byte that cannot start a sequence; a sequence cut off by the end
        // of the text fails too.
        bool ok = len && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) ok = ((unsigned char)s[i + k] & 0xc0) == 0x80;
        if (ok && len == 3) {
            const unsigned char c = s[i + 1];
            ok = !(b == 0xe0 && c < 0xa0) && !(b == 0xed && c >= 0xa0);   // overlong, surrogates
        }
        if (ok && len == 4) {
            const unsigned char c = s[i + 1];
            ok = !(b == 0xf0 && c < 0x90) && !(b == 0xf4 && c >= 0x90);
        }
        // Only the first byte is escaped and the next is judged afresh: a lone 0xc3 before "A"
        // gives \xc3A, and the A survives.
        if (!ok) {
            escape(b);
            ++i;
            continue;
        }
        out.append(s, i, len);
        i += len;
    }
    return out;
}

}  // namespace eng

#include "EventLog.h"

#include "engine/base/Trace.h"

bool EventLog::open(const std::string& path) {
    out_.open(path, std::ios::trunc);
    if (!out_) return false;
    sink_ = eng::addTraceSink([this](const nlohmann::json& ev) {
        // Flushed line by line, so a run that crashes keeps its log up to the crash.
        out_ << ev.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    });
    return true;
}

void EventLog::close() {
    if (sink_ >= 0) eng::removeTraceSink(sink_);
    sink_ = -1;
    if (out_.is_open()) out_.close();
}

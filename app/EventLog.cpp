#include "EventLog.h"

#include "engine/base/Trace.h"

bool EventLog::open(const std::string& path) {
    if (!out_.open(path)) return false;
    sink_ = eng::addTraceSink([this](const nlohmann::json& ev) {
        // Flushed line by line, so a run that crashes keeps its log up to the crash.
        out_.write(ev.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n', true);
    });
    return true;
}

bool EventLog::close() {
    if (sink_ >= 0) eng::removeTraceSink(sink_);
    sink_ = -1;
    return out_.close();
}

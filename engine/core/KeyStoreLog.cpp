/*
 * Passes messages to the attached log, or queues them in order until there is one.
 */
#include "engine/core/KeyStoreLog.h"

namespace engine {

namespace {
void forward(Log& log, LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
        log.error(text);
    } else {
        log.info(text);
    }
}
}  // namespace

void KeyStoreLog::attach(Log& log) {
    log_ = &log;
    for (const LogLine& line : waiting_) forward(log, line.level, line.text);
    waiting_.clear();
}

void KeyStoreLog::write(LogLevel level, std::string_view text) {
    if (log_) {
        forward(*log_, level, text);
    } else {
        // Copies the text, since the caller's view may not outlive the call.
        waiting_.push_back({level, std::string(text)});
    }
}

}  // namespace engine

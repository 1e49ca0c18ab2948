#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

namespace {
// One message, one line: a report that spans lines (SQLite's integrity check writes one)
// would leave its later lines without the level in front.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    std::string line = oneLine(text);
    if (echo_) {
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                     static_cast<int>(line.size()), line.data());
    }
    if (!keep_) return;
    // A long session must not grow the kept lines without bound: drop the oldest half.
    if (lines_.size() >= kMaxKeptLines)
        lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({level, std::move(line)});
}

void Log::setKeepLines(bool keep) {
    keep_ = keep;
    if (!keep_) lines_.clear();
}

bool Log::contains(std::string_view text) const {
    return count(text) > 0;
}

// Matches whole lines, not parts of them, and sees only lines that have not been dropped or
// cleared.
int Log::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine

/*
 * Echoes each line to stderr if wanted and keeps a bounded history that can be searched.
 */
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

void Log::write(LogLevel level, std::string_view text) {
    if (echo_) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
                     static_cast<int>(text.size()), text.data());
    }
    // A long session must not grow the kept lines without bound: drop the oldest half.
    if (lines_.size() >= kMaxKeptLines)
        lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({level, std::string(text)});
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

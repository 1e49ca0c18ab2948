#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The diagnostic log. Lines go to stderr (unless muted) and are kept so tests can read them;
// the shipped game keeps none (setKeepLines(false)): nothing of its own may depend on them.
class Log {
  public:
    void info(std::string_view text);
    void error(std::string_view text);

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }
    void setEcho(bool echo) { echo_ = echo; }
    void setKeepLines(bool keep);

  private:
    void write(LogLevel level, std::string_view text);

    static constexpr size_t kMaxKeptLines = 10000;
    std::vector<LogLine> lines_;
    bool echo_ = true;
    bool keep_ = true;
};

}  // namespace engine

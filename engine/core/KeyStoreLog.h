#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Where the saved copy of the key store reports its problems. The saved copy is opened before
// the world (and its log) exists, so lines reported until a log is attached wait here.
class KeyStoreLog {
  public:
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    // Hands the waiting lines to the log; later lines go straight to it.
    void attach(Log& log);

  private:
    void write(LogLevel level, std::string_view text);

    Log* log_ = nullptr;
    std::vector<LogLine> waiting_;
};

}  // namespace engine

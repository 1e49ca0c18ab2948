#pragma once

#include "services/WebPages.h"

namespace engine {
class Log;
}

// The social pages in the desktop's browser.
class DesktopWebPages : public WebPages {
  public:
    explicit DesktopWebPages(engine::Log& log) : log_(log) {}
    bool open(std::string_view address) override;

  private:
    engine::Log& log_;
};

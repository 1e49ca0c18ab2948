#pragma once

#include <string_view>

// The system's web browser.
class WebPages {
  public:
    virtual ~WebPages() = default;
    // False when the page could not be handed to a browser.
    virtual bool open(std::string_view address) = 0;
};

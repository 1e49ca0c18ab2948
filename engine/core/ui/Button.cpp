#include "engine/core/ui/Button.h"

namespace engine {

namespace {

// A handler may add handlers or hide the button: run a copy of the list.
void runAll(const std::vector<Button::Handler>& handlers) {
    std::vector<Button::Handler> copy = handlers;
    for (const auto& h : copy)
        if (h) h();
}

}  // namespace

void Button::pressStarted(const Touch&) {
    runAll(onPress);
}

void Button::pressEnded(bool clicked) {
    runAll(onRelease);
    if (clicked) runAll(onClick);
}

}  // namespace engine

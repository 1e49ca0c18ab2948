/*
 * Calls arrange on the forced pass, or when the screen's size, density or insets differ from those
 * last used; without a Screen service a default one stands in.
 */
#include "engine/core/ui/ScreenLayout.h"

#include "engine/core/World.h"

namespace engine {

void ScreenLayout::arrangeIfChanged(bool always) {
    static const Screen kUnknown;
    const Screen* found = world().findService<Screen>();
    const Screen& screen = found ? *found : kUnknown;
    bool changed = screen.size() != size_ || screen.dpi() != dpi_ || !(screen.insets() == insets_);
    if (!arrange || (!always && !changed)) return;
    size_ = screen.size();
    dpi_ = screen.dpi();
    insets_ = screen.insets();
    arrange(screen);
}

}  // namespace engine

/*
 * Hands three environment variables, each null when unset, to display_available.
 */
#include <cstdlib>

#include "widgets/display.h"

bool screen_available() {
    return display_available(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                             std::getenv("QT_QPA_PLATFORM"));
}

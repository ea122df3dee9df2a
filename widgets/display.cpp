#include "widgets/display.h"

#include "widgets/frontend.h"

namespace {

bool is_set(const char* value) {
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool display_available(const char* x11_display, const char* wayland_display, const char* platform) {
    return is_set(x11_display) || is_set(wayland_display) || is_set(platform);
}

const char* const no_display_message =
    "No display to open the window on: start the game from a desktop session, or under a "
    "virtual one with: xvfb-run ./run.sh";

const char* const display_lost_message = "The connection to the display broke: the game ends.";

bool screen_available() {
    return frontend::has_display();
}

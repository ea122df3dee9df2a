#include "widgets/error_box.h"

#include "widgets/web/dom.h"

TErrorReporter error_reporter;

// The page's error box: the message stays on the page until the player closes it; the game goes on.
void show_error(const std::string& message) {
    if (error_reporter) {
        error_reporter(message);
        return;
    }
    dom_show_error(message.c_str());
}

// The application, its event loop and the error box, in the page.

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

void frontend::start(int&, char**, const Identity&) {}

void frontend::stop() {}

// The browser runs the events from here on: the program stays alive with its windows, and the
// caller's stack, which holds the application, is left without being unwound.
void frontend::run() {
    emscripten_exit_with_live_runtime();
}

// A page cannot close itself; the program simply goes on.
void frontend::quit() {}

// The browser handles its events only when the program gives control back: this call is
// suspended meanwhile (Asyncify) and resumes after, at once or after a short wait.
void frontend::process_events(bool wait) {
    emscripten_sleep(wait ? 10 : 0);
}

// The page is the display.
bool frontend::has_display() {
    return true;
}

// The browser's languages, best first, as navigator.languages lists them.
std::vector<std::string> frontend::preferred_languages() {
    std::vector<std::string> languages;
    char* list = dom_preferred_languages();
    std::string text = list;
    std::free(list);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        languages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return languages;
}

// The page's lang says which language its texts are in, for screen readers, hyphenation and
// fonts.
void frontend::set_language(const std::string& code) {
    dom_set_language(code.c_str());
}

// The page's error box: the message stays on the page until the player closes it.
void frontend::show_error(const std::string& message) {
    dom_show_error(message.c_str());
}

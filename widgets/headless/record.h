#pragma once
// What the headless front end keeps between calls, shared by the interface and the test input.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "widgets/headless/headless.h"

namespace headless {

struct Record {
    std::vector<frontend::Window*> windows;
    std::vector<frontend::Timer*> timers;
    std::vector<std::string> error_boxes;
    std::deque<std::function<void()>> steps;
    bool quit = false;
    std::vector<std::string> preferred_languages;
    std::string language;
    std::function<int(const frontend::Control*, const std::string&)> text_width;
    long long clock = 0;
};

Record& record();

// Moves the window's focus, telling the field that loses it.
void move_focus(frontend::Window* window, frontend::Control* control);

} // namespace headless

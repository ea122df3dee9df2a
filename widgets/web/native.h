#pragma once
// The browser front end's objects behind the front-end interface: handles of page elements.

#include "widgets/frontend.h"
#include "widgets/web/proportional_fit.h"

struct frontend::Window {
    int element;
    // The main window is the page itself.
    bool page = false;
    // The client size the window was designed with, whose shape the page's picture keeps.
    int design_width = 0;
    int design_height = 0;
};

struct frontend::Control {
    int element;
    Window* window = nullptr;
};

struct frontend::MenuBar {
    int element;
};

struct frontend::Command {
    int element;
};

struct frontend::Timer {
    int interval_id;
};

// Where the window's client area stands in the element that holds it.
fitted_bounds page_client(const frontend::Window* window);

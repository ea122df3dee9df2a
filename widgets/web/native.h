#pragma once
// The browser front end's objects behind the front-end interface: handles of page elements.

#include "widgets/frontend.h"

struct frontend::Window {
    int element;
};

struct frontend::Control {
    int element;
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

// Windows: elements floating over the page, the main one the page itself.

#include "widgets/web/dom.h"
#include "widgets/web/native.h"
#include "widgets/web/proportional_fit.h"

using frontend::Window;

Window* frontend::create_window(Listener* listener) {
    return new Window{dom_form_create(listener)};
}

void frontend::destroy_window(Window* window) {
    dom_form_destroy(window->element);
    delete window;
}

// The main window fills the browser's window and follows its size and pixel density.
void frontend::set_main_window(Window* window) {
    window->page = true;
    dom_form_make_page(window->element);
}

void frontend::set_window_owner(Window*, Window*) {}

void frontend::set_caption(Window* window, const std::string& caption) {
    dom_form_set_caption(window->element, caption.c_str());
}

// The page's size is the browser window's; only the windows over it take a size of their own.
void frontend::set_client_size(Window* window, int width, int height) {
    window->design_width = width;
    window->design_height = height;
    dom_form_set_client_size(window->element, width, height);
}

// Below the page's menu bar, the client area is the largest one of the designed client size's
// shape, centred, with the page's background around it; a window over the page has its own size.
fitted_bounds page_client(const Window* window) {
    const int width = dom_form_client_width(window->element);
    const int height = dom_form_client_height(window->element);
    return window->page
               ? proportional_fit(window->design_width, window->design_height, width, height)
               : fitted_bounds{0, 0, width, height};
}

int frontend::client_width(const Window* window) {
    return page_client(window).width;
}
int frontend::client_height(const Window* window) {
    return page_client(window).height;
}

// Windows over the page have a fixed size and stand in its centre.
void frontend::set_fixed_size(Window*, bool) {}
void frontend::set_screen_centre(Window*) {}

void frontend::set_window_font(Window* window, const std::string& name, int pixels) {
    dom_form_set_font(window->element, name.c_str(), pixels);
}

void frontend::set_tab_order(Window*, std::span<Control* const> controls) {
    int index = 1;
    for (Control* control : controls) {
        dom_control_set_tab_index(control->element, index++);
    }
}

frontend::Control* frontend::focused_control(const Window* window) {
    return static_cast<Control*>(dom_form_focused(window->element));
}

void frontend::show_window(Window* window) {
    dom_form_show(window->element, 0);
}

void frontend::hide_window(Window* window) {
    dom_form_hide(window->element);
}

bool frontend::window_visible(const Window* window) {
    return dom_form_visible(window->element) != 0;
}

// The window stands over the page and blocks it.
void frontend::begin_modal(Window* window) {
    dom_form_show(window->element, 1);
}

void frontend::end_modal(Window* window) {
    dom_form_hide(window->element);
}

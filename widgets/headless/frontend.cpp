// The front-end interface as records: every call is kept, nothing is shown.

#include <algorithm>
#include <stdexcept>

#include "widgets/headless/record.h"

using frontend::Control;
using frontend::Window;

namespace {

template <class T> void forget(std::vector<T*>& list, T* item) {
    std::erase(list, item);
    delete item;
}

// Takes the next step the test gave; false when there is none.
bool take_step() {
    auto& steps = headless::record().steps;
    if (steps.empty()) {
        return false;
    }
    const std::function<void()> step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
}

} // namespace

headless::Record& headless::record() {
    static Record kept;
    return kept;
}

void headless::move_focus(Window* window, Control* control) {
    Control* left = window->focus;
    window->focus = control;
    if (left != nullptr && left != control) {
        left->listener->FocusLost();
    }
}

void frontend::start(int&, char**, const Identity&) {
    headless::record().quit = false;
}

void frontend::stop() {}

void frontend::run() {
    while (!headless::record().quit && take_step()) {
    }
}

void frontend::quit() {
    headless::record().quit = true;
}

void frontend::process_events(bool wait) {
    if (!take_step() && wait) {
        throw std::logic_error("a modal window waits for input, and the test gives none");
    }
}

bool frontend::has_display() {
    return true;
}

void frontend::show_error(const std::string& message) {
    headless::record().error_boxes.push_back(message);
}

int frontend::text_width(const Control* control, const std::string& text) {
    const auto& measure = headless::record().text_width;
    return measure ? measure(control, text) : 0;
}

std::vector<std::string> frontend::preferred_languages() {
    return headless::record().preferred_languages;
}

void frontend::set_language(const std::string& code) {
    headless::record().language = code;
}

Window* frontend::create_window(Listener* listener) {
    auto* window = new Window;
    window->listener = listener;
    headless::record().windows.push_back(window);
    return window;
}

void frontend::destroy_window(Window* window) {
    forget(headless::record().windows, window);
}

void frontend::set_main_window(Window* window) {
    window->main = true;
}

void frontend::set_window_owner(Window* window, Window* owner) {
    window->owner = owner;
}

void frontend::set_caption(Window* window, const std::string& caption) {
    window->caption = caption;
}

void frontend::set_client_size(Window* window, int width, int height) {
    window->client_width = width;
    window->client_height = height;
}

int frontend::client_width(const Window* window) {
    return window->client_width;
}
int frontend::client_height(const Window* window) {
    return window->client_height;
}

void frontend::set_fixed_size(Window* window, bool fixed) {
    window->fixed_size = fixed;
}

void frontend::set_screen_centre(Window* window) {
    window->centred = true;
}

void frontend::set_window_font(Window* window, const std::string& name, int pixels) {
    window->font_name = name;
    window->font_pixels = pixels;
}

void frontend::set_tab_order(Window* window, std::span<Control* const> controls) {
    window->tab_order.assign(controls.begin(), controls.end());
}

Control* frontend::focused_control(const Window* window) {
    return window->focus;
}

void frontend::show_window(Window* window) {
    window->visible = true;
}

void frontend::hide_window(Window* window) {
    window->visible = false;
}

bool frontend::window_visible(const Window* window) {
    return window->visible;
}

void frontend::begin_modal(Window* window) {
    window->modal = true;
    window->visible = true;
}

void frontend::end_modal(Window* window) {
    window->modal = false;
    window->visible = false;
}

Control* frontend::create_control(Window* window, Kind kind, Listener* listener) {
    auto* control = new Control;
    control->window = window;
    control->kind = kind;
    control->listener = listener;
    window->controls.push_back(control);
    return control;
}

void frontend::destroy_control(Control* control) {
    Window* window = control->window;
    if (window->focus == control) {
        window->focus = nullptr;
    }
    std::erase(window->tab_order, control);
    forget(window->controls, control);
}

void frontend::set_bounds(Control* control, int left, int top, int width, int height) {
    control->left = left;
    control->top = top;
    control->width = width;
    control->height = height;
}

void frontend::set_text(Control* control, const std::string& text) {
    control->text = text;
}

std::string frontend::text(const Control* control) {
    return control->text;
}

void frontend::set_font_height(Control* control, int pixels) {
    control->font_pixels = pixels;
}

void frontend::set_visible(Control* control, bool visible) {
    control->visible = visible;
}

void frontend::set_enabled(Control* control, bool enabled) {
    control->enabled = enabled;
}

void frontend::focus(Control* control) {
    headless::move_focus(control->window, control);
}

void frontend::set_default_button(Control* button) {
    button->is_default = true;
}

void frontend::set_cancel_button(Control* button) {
    button->is_cancel = true;
}

void frontend::set_accessible_name(Control* control, const std::string& name) {
    control->accessible_name = name;
}

void frontend::set_accessible_description(Control* control, const std::string& description) {
    control->accessible_description = description;
}

void frontend::set_read_only(Control* memo, bool read_only) {
    memo->read_only = read_only;
}

void frontend::add_item(Control* list, const std::string& item) {
    list->items.push_back(item);
}

int frontend::item_index(const Control* list) {
    return list->item_index;
}

void frontend::set_item_index(Control* list, int index) {
    list->item_index = index;
}

double frontend::device_scale(const Control* picture) {
    return picture->scale;
}

void frontend::present(Control* picture, const std::uint32_t* pixels, int width, int height) {
    picture->pixels = pixels;
    picture->picture_width = width;
    picture->picture_height = height;
    ++picture->presented;
}

frontend::MenuBar* frontend::create_menu_bar(Window* window) {
    window->menu = new MenuBar{window, {}};
    return window->menu;
}

void frontend::destroy_menu_bar(MenuBar* bar) {
    bar->window->menu = nullptr;
    delete bar;
}

frontend::Command* frontend::add_command(MenuBar* bar, Listener* listener) {
    bar->commands.push_back(new Command{bar, listener, {}});
    return bar->commands.back();
}

void frontend::set_command_text(Command* command, const std::string& text) {
    command->text = text;
}

void frontend::destroy_command(Command* command) {
    forget(command->bar->commands, command);
}

frontend::Timer* frontend::start_timer(int milliseconds, Listener* listener) {
    headless::record().timers.push_back(
        new Timer{listener, milliseconds, headless::record().clock + milliseconds});
    return headless::record().timers.back();
}

void frontend::stop_timer(Timer* timer) {
    forget(headless::record().timers, timer);
}

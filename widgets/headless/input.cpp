// The input a test gives, delivered to the listeners as a toolkit delivers a player's.

#include <algorithm>
#include <cstddef>

#include "widgets/headless/record.h"

using frontend::Control;
using frontend::Window;

namespace {

// A shown window takes input unless another window is modal above it.
bool takes_input(const Window* window) {
    const auto& windows = headless::record().windows;
    const auto modal = std::find_if(windows.rbegin(), windows.rend(),
                                    [](const Window* w) { return w->modal && w->visible; });
    return window->visible && (modal == windows.rend() || *modal == window);
}

bool takes_input(const Control* control) {
    return control->visible && control->enabled && takes_input(control->window);
}

} // namespace

const std::vector<Window*>& headless::windows() {
    return record().windows;
}
const std::vector<frontend::Timer*>& headless::timers() {
    return record().timers;
}
const std::vector<std::string>& headless::error_boxes() {
    return record().error_boxes;
}
bool headless::quit_asked() {
    return record().quit;
}

void headless::reset() {
    record().error_boxes.clear();
    record().steps.clear();
    record().quit = false;
    record().preferred_languages.clear();
    record().language.clear();
    record().text_width = nullptr;
}

void headless::set_text_width(std::function<int(const Control*, const std::string&)> measure) {
    record().text_width = std::move(measure);
}

void headless::set_preferred_languages(std::vector<std::string> languages) {
    record().preferred_languages = std::move(languages);
}

const std::string& headless::language() {
    return record().language;
}

void headless::when_waiting(std::function<void()> step) {
    record().steps.push_back(std::move(step));
}

bool headless::choose(Window* window, const std::string& command) {
    if (window->menu == nullptr || !takes_input(window)) {
        return false;
    }
    for (frontend::Command* item : window->menu->commands) {
        if (item->text == command) {
            item->listener->Command();
            return true;
        }
    }
    return false;
}

bool headless::click(Control* button) {
    if (button->kind != frontend::Kind::button || !takes_input(button)) {
        return false;
    }
    move_focus(button->window, button);
    button->listener->Click();
    return true;
}

bool headless::type(Control* field, const std::string& text) {
    if (!headless::focus(field)) {
        return false;
    }
    field->text = text;
    return true;
}

bool headless::focus(Control* control) {
    if (!takes_input(control)) {
        return false;
    }
    move_focus(control->window, control);
    return true;
}

bool headless::press(Window* window, frontend::Key key) {
    if (!takes_input(window)) {
        return false;
    }
    window->listener->KeyPressed(key, window->focus);
    return true;
}

bool headless::press(Control* field, frontend::Key key) {
    if (!takes_input(field)) {
        return false;
    }
    field->listener->KeyPressed(key, field);
    return true;
}

bool headless::key_down(Window* window, frontend::Key key, TShiftState shift) {
    Control* focus = window->focus;
    if (focus == nullptr || focus->kind != frontend::Kind::picture || !takes_input(focus)) {
        return false;
    }
    focus->listener->KeyDown(key, shift);
    return true;
}

bool headless::drag(Control* picture, TMouseButton button, int from_x, int from_y, int to_x,
                    int to_y, TShiftState keys) {
    if (picture->kind != frontend::Kind::picture || !takes_input(picture)) {
        return false;
    }
    const TShiftState held = button == mbLeft     ? TShiftState{ssLeft}
                             : button == mbRight  ? TShiftState{ssRight}
                             : button == mbMiddle ? TShiftState{ssMiddle}
                                                  : TShiftState{0};
    picture->listener->MouseDown(button, held | keys, from_x, from_y);
    picture->listener->MouseUp(button, keys, to_x, to_y);
    return true;
}

bool headless::tab(Window* window, bool backwards) {
    const std::vector<Control*>& order = window->tab_order;
    if (!takes_input(window) || order.empty()) {
        return false;
    }
    const auto at = std::ranges::find(order, window->focus);
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t index = at == order.end() ? (backwards ? 0 : count - 1) : at - order.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        if (takes_input(order[static_cast<std::size_t>(index)])) {
            move_focus(window, order[static_cast<std::size_t>(index)]);
            return true;
        }
    }
    return false;
}

bool headless::close(Window* window) {
    if (!takes_input(window)) {
        return false;
    }
    window->listener->CloseRequested();
    return true;
}

void headless::resize(Window* window, int width, int height) {
    window->client_width = width;
    window->client_height = height;
    window->listener->Resized();
}

void headless::move_to_scale(Control* picture, double scale) {
    picture->scale = scale;
    picture->listener->ScaleChanged();
}

// A timer stopped by an earlier one's tick does not tick.
int headless::tick() {
    const std::vector<frontend::Timer*> running = record().timers;
    int ticked = 0;
    for (frontend::Timer* timer : running) {
        if (std::ranges::find(record().timers, timer) != record().timers.end()) {
            timer->listener->Tick();
            ++ticked;
        }
    }
    return ticked;
}

void headless::elapse(int milliseconds) {
    const long long end = record().clock + milliseconds;
    for (;;) {
        const auto& running = record().timers;
        const auto next = std::ranges::min_element(
            running,
            [](const frontend::Timer* a, const frontend::Timer* b) { return a->due < b->due; });
        if (next == running.end() || (*next)->due > end) {
            break;
        }
        frontend::Timer* timer = *next;
        record().clock = timer->due;
        timer->due += std::max(timer->interval, 1);
        timer->listener->Tick();
    }
    record().clock = end;
}

long long headless::clock() {
    return record().clock;
}

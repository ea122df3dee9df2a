// The table on the headless front end: input through its test calls, which refuse what a toolkit
// refuses, and what it shows read from its records. Time is its own clock, which waiting moves.
#include <gtest/gtest.h>

#include <stdexcept>

#include "contract/driver.h"
#include "widgets/headless/headless.h"

namespace {

using contract::Rect;
using contract::Size;
using contract::Stroke;
using frontend::Control;
using frontend::Key;
using frontend::Window;

// The window keys go to: the modal one on top, or else the one shown last.
Window* active_window() {
    const auto& windows = headless::windows();
    Window* active = nullptr;
    for (Window* window : windows) {
        if (window->visible && (active == nullptr || !active->modal || window->modal)) {
            active = window;
        }
    }
    if (active == nullptr) {
        throw std::logic_error("no window is shown to take the keys");
    }
    return active;
}

Key key_of(Stroke stroke) {
    switch (stroke) {
    case Stroke::enter:
        return Key::enter;
    case Stroke::escape:
        return Key::escape;
    case Stroke::up:
        return Key::up;
    case Stroke::down:
        return Key::down;
    case Stroke::left:
        return Key::left;
    case Stroke::space:
        return Key::space;
    case Stroke::right:
    case Stroke::tab:
        break;
    }
    return Key::right;
}

class HeadlessDriver final : public contract::Driver {
public:
    std::string name() const override { return "headless"; }

    void click(Control* control) override {
        if (control->kind == frontend::Kind::button) {
            headless::click(control);
        } else {
            headless::focus(control);
        }
    }
    void drag(Control* picture, TMouseButton button, TShiftState keys, int from_x, int from_y,
              int to_x, int to_y) override {
        headless::drag(picture, button, from_x, from_y, to_x, to_y, keys);
    }
    void choose(frontend::Command* command) override {
        headless::choose(command->bar->window, command->text);
    }
    void key(Stroke stroke, TShiftState keys) override {
        Window* window = active_window();
        if (stroke == Stroke::tab) {
            headless::tab(window, (keys & ssShift) != 0);
            return;
        }
        const Key key = key_of(stroke);
        Control* focus = window->focus;
        if (focus != nullptr && focus->kind == frontend::Kind::picture) {
            headless::key_down(window, key, keys);
        } else if (focus != nullptr && focus->kind == frontend::Kind::spin &&
                   (key == Key::up || key == Key::down)) {
            headless::press(focus, key);
        } else if (key == Key::enter || key == Key::escape) {
            headless::press(window, key);
        }
    }
    void type(const std::string& text) override {
        Control* focus = active_window()->focus;
        if (focus != nullptr) {
            headless::type(focus, focus->text + text);
        }
    }
    void close(Window* window) override { headless::close(window); }
    void resize(Window* window, int width, int height) override {
        headless::resize(window, width, height);
    }
    bool move_to_scale(Window* window, double scale) override {
        for (Control* control : window->controls) {
            if (control->kind == frontend::Kind::picture && control->scale != scale) {
                headless::move_to_scale(control, scale);
            }
        }
        return true;
    }

    // Nothing happens by itself here but time: each wait lets 10 ms pass until done.
    bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) override {
        for (auto waited = std::chrono::milliseconds(0); waited <= timeout;
             waited += std::chrono::milliseconds(10)) {
            if (done()) {
                return true;
            }
            headless::elapse(10);
        }
        return done();
    }
    std::chrono::milliseconds now() override {
        return std::chrono::milliseconds(headless::clock());
    }

    std::string caption(const Window* window) override { return window->caption; }
    Size client_size(const Window* window) override {
        return {window->client_width, window->client_height};
    }
    bool shown(const Window* window) override { return window->visible; }
    bool resizable(const Window* window) override { return !window->fixed_size; }
    // No screen: a window asked to be centred is taken as centred.
    Size off_centre(const Window* window) override {
        return window->centred ? Size{} : Size{window->client_width, window->client_height};
    }
    Rect bounds(const Control* control) override {
        return {control->left, control->top, control->width, control->height};
    }
    std::string shown_text(const Control* control) override { return control->text; }
    contract::Font font(const Control* control) override {
        return {control->window->font_name,
                control->font_pixels != 0 ? control->font_pixels : control->window->font_pixels};
    }
    bool shown(const Control* control) override { return control->visible; }
    bool enabled(const Control* control) override { return control->enabled; }
    bool has_focus(const Control* control) override { return control->window->focus == control; }
    std::vector<std::string> items(const Control* list) override { return list->items; }
    int selected(const Control* list) override { return list->item_index; }
    std::vector<std::uint32_t> grab(const Control* picture) override {
        if (picture->pixels == nullptr) {
            return {};
        }
        return {picture->pixels,
                picture->pixels +
                    static_cast<std::ptrdiff_t>(picture->picture_width) * picture->picture_height};
    }
};

} // namespace

contract::Driver& contract::driver() {
    static HeadlessDriver headless_driver;
    return headless_driver;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    frontend::start(argc, argv);
    const int result = RUN_ALL_TESTS();
    frontend::stop();
    return result;
}

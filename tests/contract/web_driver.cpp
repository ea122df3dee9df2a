// The table on the browser's front end, in headless chromium: the input given by the test's runner
// (tests/contract/web/table.mjs) through the browser's own input path, as a player's mouse and
// keyboard give it, at the elements' places on the page; what the player sees read from the page's
// elements (tests/contract/web/harness.js). Time is the page's clock, which its timers run on.
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "contract/driver.h"
#include "widgets/web/native.h"
#include "widgets/web/proportional_fit.h"

extern "C" {
void contract_start();
char* contract_filter();
int contract_finish(int status);
int contract_pause();
int contract_click(int element);
int contract_close(int form);
int contract_drag(int picture, int button, int keys, int from_x, int from_y, int to_x, int to_y);
int contract_key(const char* name, int keys);
int contract_type(const char* text);
int contract_resize(int form, int width, int height);
int contract_scale(double scale);
int contract_reset();
char* contract_caption(int form);
void contract_client_room(int form, int* size);
int contract_form_shown(int form);
int contract_form_resizable(int form);
int contract_close_box(int form);
void contract_off_centre(int form, int* offset);
void contract_bounds(int control, int* bounds);
char* contract_shown_text(int control);
char* contract_font(int control, int* pixels);
int contract_control_shown(int control);
int contract_enabled(int control);
int contract_has_focus(int control);
char* contract_items(int list);
int contract_selected(int list);
std::uint8_t* contract_grab(int picture, int* size);
}

namespace {

using contract::Rect;
using contract::Size;
using contract::Stroke;
using frontend::Control;
using frontend::Window;

// A string the page made with malloc.
std::string taken(char* text) {
    std::string copy = text != nullptr ? text : "";
    std::free(text);
    return copy;
}

const char* key_name(Stroke stroke) {
    switch (stroke) {
    case Stroke::tab:
        return "Tab";
    case Stroke::enter:
        return "Enter";
    case Stroke::escape:
        return "Escape";
    case Stroke::up:
        return "ArrowUp";
    case Stroke::down:
        return "ArrowDown";
    case Stroke::left:
        return "ArrowLeft";
    case Stroke::space:
        return "Space";
    case Stroke::right:
        break;
    }
    return "ArrowRight";
}

// Where the window's client area stands in its client element, in units: on the page, the
// largest area of the designed shape.
fitted_bounds client_area(const Window* window) {
    int room[2] = {};
    contract_client_room(window->element, room);
    return window->page
               ? proportional_fit(window->design_width, window->design_height, room[0], room[1])
               : fitted_bounds{0, 0, room[0], room[1]};
}

class WebDriver final : public contract::Driver {
public:
    std::string name() const override { return "browser"; }

    void click(Control* control) override { contract_click(control->element); }
    void drag(Control* picture, TMouseButton button, TShiftState keys, int from_x, int from_y,
              int to_x, int to_y) override {
        contract_drag(picture->element, button, static_cast<int>(keys), from_x, from_y, to_x, to_y);
    }
    void choose(frontend::Command* command) override { contract_click(command->element); }
    void key(Stroke stroke, TShiftState keys) override {
        contract_key(key_name(stroke), static_cast<int>(keys));
    }
    void type(const std::string& text) override { contract_type(text.c_str()); }
    void close(Window* window) override { contract_close(window->element); }
    void resize(Window* window, int width, int height) override {
        contract_resize(window->element, width, height);
    }
    bool move_to_scale(Window*, double scale) override {
        contract_scale(scale);
        return true;
    }

    bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) override {
        const auto end = now() + timeout;
        while (!done()) {
            if (now() > end) {
                return done();
            }
            contract_pause();
        }
        return true;
    }
    std::chrono::milliseconds now() override {
        return std::chrono::milliseconds(static_cast<long long>(emscripten_get_now()));
    }

    std::string caption(const Window* window) override {
        return taken(contract_caption(window->element));
    }
    Size client_size(const Window* window) override {
        const fitted_bounds area = client_area(window);
        return {area.width, area.height};
    }
    bool shown(const Window* window) override { return contract_form_shown(window->element) != 0; }
    bool resizable(const Window* window) override {
        return contract_form_resizable(window->element) != 0;
    }
    bool has_close_box(const Window* window) override {
        return contract_close_box(window->element) != 0;
    }
    Size off_centre(const Window* window) override {
        int offset[2] = {};
        contract_off_centre(window->element, offset);
        return {offset[0], offset[1]};
    }
    Rect bounds(const Control* control) override {
        int box[4] = {};
        contract_bounds(control->element, box);
        const fitted_bounds area = client_area(control->window);
        return {box[0] - area.left, box[1] - area.top, box[2], box[3]};
    }
    std::string shown_text(const Control* control) override {
        return taken(contract_shown_text(control->element));
    }
    contract::Font font(const Control* control) override {
        int pixels = 0;
        std::string name = taken(contract_font(control->element, &pixels));
        return {name, pixels};
    }
    bool shown(const Control* control) override {
        return contract_control_shown(control->element) != 0;
    }
    bool enabled(const Control* control) override {
        return contract_enabled(control->element) != 0;
    }
    bool has_focus(const Control* control) override {
        return contract_has_focus(control->element) != 0;
    }
    std::vector<std::string> items(const Control* list) override {
        const std::string text = taken(contract_items(list->element));
        std::vector<std::string> items;
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            items.push_back(text.substr(start, end - start));
        }
        return items;
    }
    int selected(const Control* list) override { return contract_selected(list->element); }
    // The canvas's bytes are the pixels' own, in the order present takes them.
    std::vector<std::uint32_t> grab(const Control* picture) override {
        int size[2] = {};
        std::uint8_t* bytes = contract_grab(picture->element, size);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size[0]) * size[1]);
        if (bytes != nullptr) {
            std::memcpy(pixels.data(), bytes, pixels.size() * sizeof(std::uint32_t));
        }
        std::free(bytes);
        return pixels;
    }
};

// Each row starts in the browser window as the page was opened in: the size and the scale of the
// one before are undone.
class FreshWindow final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { contract_reset(); }
};

} // namespace

contract::Driver& contract::driver() {
    static WebDriver web_driver;
    return web_driver;
}

// The result goes to the runner, which the page's console has GoogleTest's report for.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(filter, taken(contract_filter()));
    frontend::start(argc, argv);
    contract_start();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWindow);
    const int result = RUN_ALL_TESTS();
    frontend::stop();
    contract_finish(result);
    return result;
}

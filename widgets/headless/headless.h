#pragma once
// The headless front end: what the program asked for, as plain records, and the input a test
// gives as a player would. Input to any window but the modal one on top is refused, as a
// toolkit refuses it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widgets/frontend.h"

struct frontend::Control {
    Window* window = nullptr;
    Kind kind = Kind::label;
    Listener* listener = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;
    int font_pixels = 0;
    bool visible = true;
    bool enabled = true;
    bool is_default = false;
    bool is_cancel = false;
    bool read_only = false;
    std::vector<std::string> items;
    int item_index = -1;
    // What a screen reader would say of the control.
    std::string accessible_name;
    std::string accessible_description;
    // A picture's device pixels per unit of its bounds, and what it shows.
    double scale = 1;
    const std::uint32_t* pixels = nullptr;
    int picture_width = 0;
    int picture_height = 0;
    int presented = 0;
};

struct frontend::Window {
    Listener* listener = nullptr;
    std::string caption;
    int client_width = 0;
    int client_height = 0;
    bool fixed_size = false;
    bool centred = false;
    bool visible = false;
    bool modal = false;
    bool main = false;
    Window* owner = nullptr;
    std::string font_name;
    int font_pixels = 0;
    std::vector<Control*> controls;
    std::vector<Control*> tab_order;
    Control* focus = nullptr;
    MenuBar* menu = nullptr;
};

struct frontend::MenuBar {
    Window* window;
    std::vector<Command*> commands;
};

struct frontend::Command {
    MenuBar* bar;
    Listener* listener;
    std::string text;
};

struct frontend::Timer {
    Listener* listener;
    int interval;
    // When the next interval elapses, on the clock of headless::elapse.
    long long due = 0;
};

namespace headless {

// The windows that exist, oldest first; the running timers, oldest first; the error boxes shown.
const std::vector<frontend::Window*>& windows();
const std::vector<frontend::Timer*>& timers();
const std::vector<std::string>& error_boxes();
// Whether the program asked the event loop to end.
bool quit_asked();
// Forgets the error boxes, the steps not yet taken and the languages asked for, for the next test.
void reset();

// The languages the system asks for, as frontend::preferred_languages gives them: none until set.
void set_preferred_languages(std::vector<std::string> languages);
// The language the program said its texts are in, or "" before it says.
const std::string& language();
// How wide each text is, as frontend::text_width gives it: until set, every text takes no room.
void set_text_width(std::function<int(const frontend::Control*, const std::string&)> measure);

// Something to do when the program next handles events (a modal window's loop, or long work
// letting the events through), as a player acts on what is then shown. Steps are taken one an
// occasion, in order. A modal loop with no step left to take is an error: the test has not said
// how the window closes.
void when_waiting(std::function<void()> step);

// The player's input; false when it is refused, or there is nothing of the kind.
bool choose(frontend::Window* window, const std::string& command);
bool click(frontend::Control* button);
// Focuses the field and replaces its text, as typing over a selection does.
bool type(frontend::Control* field, const std::string& text);
// Moves the keyboard focus, as the mouse or Tab does: the field left is told.
bool focus(frontend::Control* control);
// Enter or Esc to the window, with its focused control; Up or Down to a field.
bool press(frontend::Window* window, frontend::Key key);
bool press(frontend::Control* field, frontend::Key key);
// An arrow key with the modifier keys held, to the window's control that has the keyboard focus:
// refused unless that is a picture.
bool key_down(frontend::Window* window, frontend::Key key, TShiftState shift);
// A button going down at one point of a picture and up at another, in device pixels, with the
// modifier keys of keys held.
bool drag(frontend::Control* picture, TMouseButton button, int from_x, int from_y, int to_x,
          int to_y, TShiftState keys = 0);
// Tab, or Shift+Tab with backwards: the focus moves to the next control of the window's tab order
// that takes input, around from the last to the first.
bool tab(frontend::Window* window, bool backwards);
// The close box.
bool close(frontend::Window* window);
// The player resizes the window; the client area gets the size.
void resize(frontend::Window* window, int width, int height);
// The picture's window moves to a screen with scale device pixels to a unit.
void move_to_scale(frontend::Control* picture, double scale);
// One elapsed interval of every running timer; how many ticked.
int tick();
// Time passing: every timer ticks as each of its intervals elapses, in the order they elapse.
void elapse(int milliseconds);
// The clock elapse moves, in milliseconds since the program started.
long long clock();

} // namespace headless

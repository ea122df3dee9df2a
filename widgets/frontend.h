#pragma once
// The one interface between the widget classes and a front end: the desktop toolkit, the browser
// page, or the headless recorder that tests drive. The widget classes are written once over these
// plain operations on opaque handles; a front end implements them and nothing else, and reports
// the player's input back through the one set of events of Listener.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "widgets/mouse.h"

namespace frontend {

// The front end's own objects; each front end defines them.
struct Window;
struct Control;
struct MenuBar;
struct Command;
struct Timer;

// The kinds of control a window holds. The browser's page builds each kind from its table
// control_kinds, keyed by the names widgets/web/control.cpp gives these.
enum class Kind : int { label = 0, button = 1, spin = 2, select = 3, memo = 4, picture = 5 };

// The keys a window, a field or a picture acts on. page.js repeats these numbers (dom.keys);
// tests/web/constants_test.mjs holds the two together.
enum class Key : int { enter = 0, escape = 1, up = 2, down = 3, left = 4, right = 5, space = 6 };

// What comes back from the front end. The widgets give every object they create a listener,
// and the front end calls it with the events of that object only.
class Listener {
public:
    // A menu command chosen.
    virtual void Command() {}
    // A button pressed, by the pointer or by the keyboard on the button itself.
    virtual void Click() {}
    // Enter or Esc in a window, with the control that has the focus (or null); Up or Down in a
    // field, or its arrow buttons.
    virtual void KeyPressed(Key, Control*) {}
    // A mouse button going down or up on a picture, at its device pixels.
    virtual void MouseDown(TMouseButton, TShiftState, int, int) {}
    virtual void MouseUp(TMouseButton, TShiftState, int, int) {}
    // The window's client area changed size.
    virtual void Resized() {}
    // The window's close box.
    virtual void CloseRequested() {}
    // An interval of a timer elapsed.
    virtual void Tick() {}
    // A picture moved to device pixels of another size, its own size unchanged.
    virtual void ScaleChanged() {}
    // A field lost the keyboard focus.
    virtual void FocusLost() {}
    // An arrow key or Space pressed while a picture has the keyboard focus, with the modifier keys
    // held.
    virtual void KeyDown(Key, TShiftState) {}

protected:
    ~Listener() = default;
};

// Who the program is to the system, as the application names itself: the front end has no name
// of its own for it.
struct Identity {
    // The id of the program's installed desktop entry and icon, in reverse-domain form
    // ("org.example.Program"); empty for a program that has none (a test).
    std::string desktop_id;
    // The start of the names the program registers with the system, in letters and digits: on
    // Windows its window classes are <class_prefix>Window and <class_prefix>Picture.
    std::string class_prefix;
};

// The application. start makes the toolkit's application unless one exists already (as in
// tests), known to the system by identity; stop ends what start made.
void start(int& argc, char** argv, const Identity& identity = {});
void stop();
// Runs the event loop until quit.
void run();
void quit();
// Handles the events waiting now and returns; with wait, waits for one first.
void process_events(bool wait);
// Whether the program has a display to open its windows on.
bool has_display();
// The modal error box: the game goes on once the player has read it.
void show_error(const std::string& message);
// The languages the player's system asks for, best first, as the system writes them
// ("de_DE.UTF-8", "en-GB", "C"); empty when it names none.
std::vector<std::string> preferred_languages();
// The language the program's texts are in ("ru", "en"), for what the front end itself declares
// of its content, as the page's lang.
void set_language(const std::string& code);

// Windows. Sizes are of the client area, below the menu bar.
Window* create_window(Listener* listener);
void destroy_window(Window* window);
// The application's first window, which ends the program when closed.
void set_main_window(Window* window);
// A window that belongs to the main one: it stays above it.
void set_window_owner(Window* window, Window* owner);
void set_caption(Window* window, const std::string& caption);
void set_client_size(Window* window, int width, int height);
int client_width(const Window* window);
int client_height(const Window* window);
// A fixed-size dialog window rather than a resizable one.
void set_fixed_size(Window* window, bool fixed);
// Centred on the screen when first shown.
void set_screen_centre(Window* window);
// The font by name; the height in pixels. The front end substitutes a similar face it lacks.
void set_window_font(Window* window, const std::string& name, int pixels);
void set_tab_order(Window* window, std::span<Control* const> controls);
// The control of the window that has the keyboard focus, or null.
Control* focused_control(const Window* window);
// Shows the window and brings it to the front.
void show_window(Window* window);
void hide_window(Window* window);
bool window_visible(const Window* window);
// Shows the window modal to the rest of the program: input to the other windows is refused.
void begin_modal(Window* window);
// Hides the window and lets the others take input again.
void end_modal(Window* window);

// Controls on a window's client area. Bounds are in the units of the window's client size.
Control* create_control(Window* window, Kind kind, Listener* listener);
void destroy_control(Control* control);
void set_bounds(Control* control, int left, int top, int width, int height);
void set_text(Control* control, const std::string& text);
std::string text(const Control* control);
// The width a label or a button needs, in the units of its bounds, to show text whole on one line
// at its font: the text and, for a button, its glyph and margins.
int text_width(const Control* control, const std::string& text);
void set_font_height(Control* control, int pixels);
void set_visible(Control* control, bool visible);
void set_enabled(Control* control, bool enabled);
void focus(Control* control);
// The button that Enter presses in its window, and the one that Esc presses.
void set_default_button(Control* button);
void set_cancel_button(Control* button);
void set_read_only(Control* memo, bool read_only);
// A list's items; -1 selects nothing.
void add_item(Control* list, const std::string& item);
int item_index(const Control* list);
void set_item_index(Control* list, int index);
// What assistive technology (a screen reader) says of the control: its name, and a description
// that may change as the player acts on it. The front end applies what it is given; a control whose
// name is not set keeps what the toolkit makes of its text.
void set_accessible_name(Control* control, const std::string& name);
void set_accessible_description(Control* control, const std::string& description);
// Device pixels per unit of the picture's bounds.
double device_scale(const Control* picture);
// Shows width x height pixels, row after row, in the front end's own order
// (raster/pixel_format.h).
// The pixels stay valid until the next call for the same picture or its destruction.
// They may be fewer than the picture's device pixels, where a picture that large could not be
// had: the browser's front end stretches them over the picture; each reports the pointer at the
// pixel shown under it.
void present(Control* picture, const std::uint32_t* pixels, int width, int height);

// The menu bar above a window's client area, and its commands, left to right.
MenuBar* create_menu_bar(Window* window);
void destroy_menu_bar(MenuBar* bar);
Command* add_command(MenuBar* bar, Listener* listener);
void set_command_text(Command* command, const std::string& text);
void destroy_command(Command* command);

// A repeating timer; the first tick comes one interval after the start.
Timer* start_timer(int milliseconds, Listener* listener);
void stop_timer(Timer* timer);

} // namespace frontend

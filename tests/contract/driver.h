#pragma once
// What the table of front-end behaviours asks of each front end's driver: the player's input,
// given as that front end's player gives it, and what the player then sees, read back from the
// toolkit itself rather than from what the widgets asked for.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "widgets/frontend.h"

namespace contract {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name;
    int pixels = 0;
};

// The keys the player presses to the window's focused control.
enum class Stroke { tab, enter, escape, up, down, left, right, space };

class Driver {
public:
    virtual ~Driver() = default;

    // The front end's name, as the table's report gives it.
    virtual std::string name() const = 0;

    // The player's input. Each call returns once the input is given; what it brings is waited
    // for with wait_until.
    // The left button pressed and released at the middle of the control.
    virtual void click(frontend::Control* control) = 0;
    // A button pressed at one point of a picture and released at another, in its device pixels,
    // with the modifier keys of keys (ssShift, ssCtrl, ssAlt) held throughout.
    virtual void drag(frontend::Control* picture, TMouseButton button, TShiftState keys, int from_x,
                      int from_y, int to_x, int to_y) = 0;
    // The command chosen from the window's menu bar with the pointer.
    virtual void choose(frontend::Command* command) = 0;
    // A key pressed and released with the modifier keys of keys held, to the window that is
    // active: the one shown last.
    virtual void key(Stroke stroke, TShiftState keys = 0) = 0;
    // Text typed on the keyboard into the focused field.
    virtual void type(const std::string& text) = 0;
    // The window's close box.
    virtual void close(frontend::Window* window) = 0;
    // The player drags the window's frame until the client area has the size.
    virtual void resize(frontend::Window* window, int width, int height) = 0;
    // The window moves to a screen of scale device pixels to a unit; false where the front end
    // has one scale for the whole session and cannot change it.
    virtual bool move_to_scale(frontend::Window* window, double scale) = 0;

    // Lets the events through until done is true or the timeout passes; whether done.
    virtual bool wait_until(const std::function<bool()>& done,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) = 0;
    // The clock the front end's timers run on.
    virtual std::chrono::milliseconds now() = 0;

    // What the player sees.
    virtual std::string caption(const frontend::Window* window) = 0;
    virtual Size client_size(const frontend::Window* window) = 0;
    virtual bool shown(const frontend::Window* window) = 0;
    // Whether the player can change the window's size.
    virtual bool resizable(const frontend::Window* window) = 0;
    // Whether the window has a close box of its own: a browser's page has none, the tab that
    // holds it being the browser's.
    virtual bool has_close_box(const frontend::Window*) { return true; }
    // The window's centre less the centre of what it is placed in, in units: the screen's work
    // area on a desktop, the page's viewport in a browser.
    virtual Size off_centre(const frontend::Window* window) = 0;
    // In units of the window's client area.
    virtual Rect bounds(const frontend::Control* control) = 0;
    virtual std::string shown_text(const frontend::Control* control) = 0;
    virtual Font font(const frontend::Control* control) = 0;
    virtual bool shown(const frontend::Control* control) = 0;
    virtual bool enabled(const frontend::Control* control) = 0;
    // Whether the control has the keyboard focus, as the toolkit has it.
    virtual bool has_focus(const frontend::Control* control) = 0;
    // A list's items as shown, and the one shown selected (-1 for none).
    virtual std::vector<std::string> items(const frontend::Control* list) = 0;
    virtual int selected(const frontend::Control* list) = 0;
    // The device pixels the picture shows, row after row, in the order frontend::present takes.
    virtual std::vector<std::uint32_t> grab(const frontend::Control* picture) = 0;
};

// The driver of the front end the table runs on; each driver's source defines it.
Driver& driver();

} // namespace contract

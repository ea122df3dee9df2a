// Controls: elements of a window's client area.

#include <cstdlib>

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

using frontend::Control;
using frontend::Kind;

namespace {

// The names page.js builds the kinds by (control_kinds).
const char* kind_name(Kind kind) {
    // Without a default case a compiler can warn when a new Kind is left out here; picture leaves
    // the switch for the final return, which gives every path a value.
    switch (kind) {
    case Kind::label:
        return "label";
    case Kind::button:
        return "button";
    case Kind::spin:
        return "spin";
    case Kind::select:
        return "select";
    case Kind::memo:
        return "memo";
    case Kind::picture:
        break;
    }
    return "picture";
}

} // namespace

Control* frontend::create_control(Window* window, Kind kind, Listener* listener) {
    // The object exists before its element, with handle 0 for the moment, because the page is
    // given the object's address and hands it back as the focused control.
    auto* control = new Control{0, window};
    control->element = dom_control_create(window->element, kind_name(kind), control, listener);
    return control;
}

// The caller's pointer is dead after this. The element goes first, since its handle is read from
// the object.
void frontend::destroy_control(Control* control) {
    dom_control_destroy(control->element);
    delete control;
}

// Bounds are in the window's client area, which on the page stands where page_client puts it.
void frontend::set_bounds(Control* control, int left, int top, int width, int height) {
    // With a client area at 40, 10 a control at 8, 5 lands at 48, 15; the size passes unchanged.
    // The offset is read only in this call, so when the client area moves, the bounds must be set
    // again.
    const fitted_bounds client = page_client(control->window);
    dom_control_set_bounds(control->element, client.left + left, client.top + top, width, height);
}

void frontend::set_text(Control* control, const std::string& text) {
    dom_control_set_text(control->element, text.c_str());
}

std::string frontend::text(const Control* control) {
    // The copy comes from malloc, so it goes back through std::free, and only after the string has
    // taken its characters; null reads as an empty text.
    char* copy = dom_control_text(control->element);
    std::string text = copy != nullptr ? copy : "";
    std::free(copy);
    return text;
}

int frontend::text_width(const Control* control, const std::string& text) {
    return dom_control_text_width(control->element, text.c_str());
}

void frontend::set_font_height(Control* control, int pixels) {
    dom_control_set_font(control->element, pixels);
}

void frontend::set_visible(Control* control, bool visible) {
    dom_control_set_visible(control->element, visible ? 1 : 0);
}

void frontend::set_enabled(Control* control, bool enabled) {
    dom_control_set_enabled(control->element, enabled ? 1 : 0);
}

void frontend::focus(Control* control) {
    dom_control_focus(control->element);
}

void frontend::set_default_button(Control* button) {
    dom_button_set_default(button->element);
}

// The page is not told which button cancels, so this call changes nothing.
void frontend::set_cancel_button(Control*) {}

void frontend::set_read_only(Control* memo, bool read_only) {
    dom_memo_set_read_only(memo->element, read_only ? 1 : 0);
}

void frontend::set_accessible_name(Control* control, const std::string& name) {
    dom_control_set_accessible_name(control->element, name.c_str());
}

void frontend::set_accessible_description(Control* control, const std::string& description) {
    dom_control_set_accessible_description(control->element, description.c_str());
}

void frontend::add_item(Control* list, const std::string& item) {
    dom_select_add(list->element, item.c_str());
}

int frontend::item_index(const Control* list) {
    return dom_select_index(list->element);
}

void frontend::set_item_index(Control* list, int index) {
    dom_select_set_index(list->element, index);
}

// The page lays its controls out in device pixels already; a window over it in CSS pixels.
double frontend::device_scale(const Control* picture) {
    return dom_control_scale(picture->element);
}

// No conversion happens here: each word must already hold R, G, B, A in memory order, which on
// this little-endian platform makes opaque red 0xFF0000FF. The array needs width x height words.
void frontend::present(Control* picture, const std::uint32_t* pixels, int width, int height) {
    dom_canvas_present(picture->element, pixels, width, height);
}

#pragma once
// The page as the browser front end sees it: the functions of page.js that build and change the
// page's elements. Elements are named by handles; strings are UTF-8. Each element keeps the
// listener it was built with, and page.js hands the player's input to it through the exported
// functions of events.cpp.

extern "C" {
// Windows: floating over the page, until one is made the page itself.
int dom_form_create(void* listener);
void dom_form_make_page(int form);
void dom_form_set_caption(int form, const char* caption);
void dom_form_set_client_size(int form, int width, int height);
// In device pixels for the page, in CSS pixels for a window.
int dom_form_client_width(int form);
int dom_form_client_height(int form);
void dom_form_set_font(int form, const char* name, int pixels);
void dom_form_show(int form, int modal);
void dom_form_hide(int form);
int dom_form_visible(int form);
// The control (as given to dom_control_create) that has the keyboard focus, or null.
void* dom_form_focused(int form);
void dom_form_destroy(int form);

// Controls of a form's client area, of the kinds named in page.js's control_kinds.
int dom_control_create(int form, const char* kind, void* control, void* listener);
void dom_control_destroy(int control);
void dom_control_set_bounds(int control, int left, int top, int width, int height);
void dom_control_set_text(int control, const char* text);
// A copy made with malloc; the caller frees it.
char* dom_control_text(int control);
void dom_control_set_font(int control, int pixels);
// The width the text needs in the control, in CSS pixels: its padding and border included.
int dom_control_text_width(int control, const char* text);
// Device pixels per unit of a picture's bounds.
double dom_control_scale(int control);
void dom_control_set_visible(int control, int visible);
void dom_control_set_enabled(int control, int enabled);
void dom_control_focus(int control);
void dom_control_set_tab_index(int control, int index);
void dom_button_set_default(int control);
void dom_select_add(int control, const char* item);
int dom_select_index(int control);
void dom_select_set_index(int control, int index);
void dom_memo_set_read_only(int control, int read_only);
// What a screen reader says of the control; a picture's description is also read out as it changes.
void dom_control_set_accessible_name(int control, const char* name);
void dom_control_set_accessible_description(int control, const char* description);
// Shows width x height pixels of R, G, B, A bytes once the current event has been handled.
void dom_canvas_present(int control, const void* rgba, int width, int height);

int dom_menu_create(int form);
void dom_menu_destroy(int menu);
int dom_menu_item_create(int menu, void* listener);
void dom_menu_item_set_caption(int item, const char* caption);
void dom_menu_item_destroy(int item);

int dom_timer_start(void* listener, int milliseconds);
void dom_timer_stop(int timer);

void dom_show_error(const char* message);
// navigator.languages joined by commas, a copy made with malloc; the caller frees it.
char* dom_preferred_languages();
// The page's lang attribute.
void dom_set_language(const char* code);
}

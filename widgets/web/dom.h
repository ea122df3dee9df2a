#pragma once
// The page as the browser front end's sources see it: the functions of page.js that build and
// change the page's elements. Elements are named by handles; strings are UTF-8.

#include <string>

extern "C" {
// Forms: a window floating over the page, until one is made the page itself.
int dom_form_create(void* form);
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
// Whether an element of the form has the keyboard focus.
int dom_form_has_focus(int form);
void dom_form_destroy(int form);

// Controls of a form's client area, of the kinds below.
enum dom_kind { dom_label, dom_button, dom_spin, dom_select, dom_memo, dom_canvas };
int dom_control_create(int form, int kind, void* control);
void dom_control_destroy(int control);
void dom_control_set_bounds(int control, int left, int top, int width, int height);
void dom_control_set_text(int control, const char* text);
// A copy made with malloc; the caller frees it.
char* dom_control_text(int control);
void dom_control_set_font(int control, int pixels);
void dom_control_focus(int control);
void dom_control_click(int control);
void dom_control_set_tab_index(int control, int index);
void dom_button_set_default(int control);
void dom_select_add(int control, const char* item);
int dom_select_count(int control);
char* dom_select_item(int control, int index);
int dom_select_index(int control);
void dom_select_set_index(int control, int index);
void dom_memo_set_read_only(int control, int read_only);
int dom_memo_read_only(int control);
// Shows width x height pixels of RGBA bytes on the canvas.
void dom_canvas_put(int control, const void* rgba, int width, int height);
// Asks for web_image_present once the current event has been handled.
void dom_canvas_schedule(int control);

int dom_menu_create(int form);
void dom_menu_destroy(int menu);
int dom_menu_item_create(int menu, void* item);
void dom_menu_item_set_caption(int item, const char* caption);
void dom_menu_item_destroy(int item);

int dom_timer_start(void* timer, int milliseconds);
void dom_timer_stop(int timer);

void dom_show_error(const char* message);
}

// The text of a string that dom_control_text or dom_select_item returned, freed.
std::string dom_take(char* text);

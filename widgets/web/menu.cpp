// The menu bar above a window's client area, and its commands.

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

// The caller owns the bar until destroy_menu_bar.
frontend::MenuBar* frontend::create_menu_bar(Window* window) {
    return new MenuBar{dom_menu_create(window->element)};
}

void frontend::destroy_menu_bar(MenuBar* bar) {
    dom_menu_destroy(bar->element);
    delete bar;
}

// The page keeps the listener's address for the item's events, so the listener must outlive the
// item.
frontend::Command* frontend::add_command(MenuBar* bar, Listener* listener) {
    return new Command{dom_menu_item_create(bar->element, listener)};
}

void frontend::set_command_text(Command* command, const std::string& text) {
    dom_menu_item_set_caption(command->element, text.c_str());
}

void frontend::destroy_command(Command* command) {
    // The handle is read from the command, so the page's item goes before the object.
    dom_menu_item_destroy(command->element);
    delete command;
}

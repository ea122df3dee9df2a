// The menu bar: the system's, one command beside another.

#include <map>

#include "widgets/win32/native.h"

using frontend::Command;
using frontend::MenuBar;

namespace {

// Menu commands are numbered apart from everything else the window hears of.
std::map<UINT, Command*>& commands() {
    static std::map<UINT, Command*> by_id;
    return by_id;
}

UINT next_id = 0x8000;

// The window keeps its client size when the menu bar comes or goes.
void keep_client_size(MenuBar* bar, HMENU menu) {
    const int width = frontend::client_width(bar->window);
    const int height = frontend::client_height(bar->window);
    bar->window->menu = menu != nullptr ? bar : nullptr;
    SetMenu(bar->window->hwnd, menu);
    frontend::set_client_size(bar->window, width, height);
}

} // namespace

Command* command_by_id(UINT id) {
    const auto found = commands().find(id);
    return found != commands().end() ? found->second : nullptr;
}

MenuBar* frontend::create_menu_bar(Window* window) {
    auto* bar = new MenuBar;
    bar->window = window;
    bar->menu = CreateMenu();
    keep_client_size(bar, bar->menu);
    return bar;
}

void frontend::destroy_menu_bar(MenuBar* bar) {
    while (!bar->commands.empty()) {
        destroy_command(bar->commands.back());
    }
    keep_client_size(bar, nullptr);
    DestroyMenu(bar->menu);
    delete bar;
}

Command* frontend::add_command(MenuBar* bar, Listener* listener) {
    auto* command = new Command;
    command->bar = bar;
    command->listener = listener;
    command->id = next_id++;
    commands()[command->id] = command;
    bar->commands.push_back(command);
    AppendMenuW(bar->menu, MF_STRING, command->id, L"");
    DrawMenuBar(bar->window->hwnd);
    return command;
}

void frontend::set_command_text(Command* command, const std::string& text) {
    const std::wstring wide = with_literal_ampersands(widen(text));
    ModifyMenuW(command->bar->menu, command->id, MF_BYCOMMAND | MF_STRING, command->id,
                wide.c_str());
    DrawMenuBar(command->bar->window->hwnd);
}

void frontend::destroy_command(Command* command) {
    MenuBar* bar = command->bar;
    DeleteMenu(bar->menu, command->id, MF_BYCOMMAND);
    std::erase(bar->commands, command);
    commands().erase(command->id);
    DrawMenuBar(bar->window->hwnd);
    delete command;
}

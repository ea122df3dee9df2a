// The menu bar and its commands, which stand in the bar itself.

#include "widgets/qt/menu_bar_style.h"
#include "widgets/qt/menu_keys.h"
#include "widgets/qt/native.h"

namespace {

frontend::Window* window_of(const frontend::MenuBar* bar) {
    return static_cast<frontend::Window*>(bar->parentWidget());
}

frontend::MenuBar* bar_of(const frontend::Command* command) {
    return static_cast<frontend::MenuBar*>(command->parent());
}

// The bar's height follows its commands and takes it above the client area, which keeps its size
// as the bar is made and filled.
template <class Change> void keeping_client_size(frontend::Window* window, Change change) {
    const int width = frontend::client_width(window);
    const int height = frontend::client_height(window);
    change();
    frontend::set_client_size(window, width, height);
}

} // namespace

// The bar belongs to the window, never to a desktop-wide menu.
frontend::MenuBar* frontend::create_menu_bar(Window* window) {
    MenuBar* bar = nullptr;
    keeping_client_size(window, [&] {
        bar = new MenuBar(window);
        bar->setNativeMenuBar(false);
        auto* style = new MenuBarStyle;
        style->setParent(bar);
        bar->setStyle(style);
        new MenuKeys(bar);
        window->menu = bar;
    });
    return bar;
}

void frontend::destroy_menu_bar(MenuBar* bar) {
    auto* window = static_cast<Window*>(bar->parentWidget());
    if (window->menu == bar) {
        window->menu = nullptr;
    }
    delete bar;
}

frontend::Command* frontend::add_command(MenuBar* bar, Listener* listener) {
    auto* command = new Command(bar);
    keeping_client_size(window_of(bar), [&] { bar->addAction(command); });
    QObject::connect(command, &QAction::triggered, [listener] { listener->Command(); });
    return command;
}

void frontend::set_command_text(Command* command, const std::string& text) {
    keeping_client_size(window_of(bar_of(command)),
                        [&] { command->setText(QString::fromStdString(text)); });
}

void frontend::destroy_command(Command* command) {
    delete command;
}

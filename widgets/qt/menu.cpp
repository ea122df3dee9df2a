// The menu bar and its commands, which stand in the bar itself.

#include "widgets/qt/menu_bar_style.h"
#include "widgets/qt/menu_keys.h"
#include "widgets/qt/native.h"

// The bar belongs to the window, never to a desktop-wide menu.
frontend::MenuBar* frontend::create_menu_bar(Window* window) {
    auto* bar = new MenuBar(window);
    bar->setNativeMenuBar(false);
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    new MenuKeys(bar);
    window->menu = bar;
    window->Place();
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
    bar->addAction(command);
    QObject::connect(command, &QAction::triggered, [listener] { listener->Command(); });
    return command;
}

void frontend::set_command_text(Command* command, const std::string& text) {
    command->setText(QString::fromStdString(text));
}

void frontend::destroy_command(Command* command) {
    delete command;
}

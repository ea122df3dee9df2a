#include "widgets/menu.h"

#include "widgets/form.h"
#include "widgets/handler_guard.h"

TMainMenu::TMainMenu(TForm* owner)
    : TComponent(owner), bar_(frontend::create_menu_bar(owner->Native())) {
    owner->SetMenuBar(this);
}

// The commands go first: each takes itself out of the bar.
TMainMenu::~TMainMenu() {
    DestroyComponents();
    frontend::destroy_menu_bar(bar_);
}

TMenuItem::TMenuItem(TMainMenu* menu)
    : TComponent(menu), command_(frontend::add_command(menu->Native(), this)) {}

TMenuItem::~TMenuItem() {
    frontend::destroy_command(command_);
}

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    frontend::set_command_text(command_, caption);
}

void TMenuItem::Command() {
    run_handler(OnClick);
}

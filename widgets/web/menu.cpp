#include "widgets/menu.h"

#include <emscripten/emscripten.h>

#include "widgets/form.h"
#include "widgets/handler_guard.h"
#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TMainMenu::TMainMenu(TForm* owner)
    : TComponent(owner), bar_(new Impl{dom_menu_create(web_form_element(owner))}) {
    owner->SetMenuBar(this);
}

TMainMenu::~TMainMenu() {
    DestroyComponents();
    dom_menu_destroy(bar_->element);
    delete bar_;
}

TMenuItem::TMenuItem(TMainMenu* menu)
    : TComponent(menu), action_(new Impl{dom_menu_item_create(menu->Native()->element, this), {}}) {
}

TMenuItem::~TMenuItem() {
    dom_menu_item_destroy(action_->element);
    delete action_;
}

void TMenuItem::SetCaption(const std::string& caption) {
    action_->caption = caption;
    dom_menu_item_set_caption(action_->element, caption.c_str());
}

std::string TMenuItem::Caption() const {
    return action_->caption;
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_menu_click(TMenuItem* item) {
    run_handler(item->OnClick);
}

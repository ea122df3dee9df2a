#include "widgets/menu.h"

#include <QAction>
#include <QMenuBar>

#include "widgets/form.h"
#include "widgets/handler_guard.h"
#include "widgets/qt/menu_bar_style.h"
#include "widgets/qt/native.h"

TMainMenu::TMainMenu(TForm* owner) : TComponent(owner), bar_(new Impl(qt_window(owner))) {
    // The bar belongs to the window, never to a desktop-wide menu.
    bar_->setNativeMenuBar(false);
    auto* style = new MenuBarStyle;
    style->setParent(bar_);
    bar_->setStyle(style);
    owner->SetMenuBar(this);
}

TMainMenu::~TMainMenu() {
    DestroyComponents();
    delete bar_;
}

TMenuItem::TMenuItem(TMainMenu* menu) : TComponent(menu), action_(new Impl(menu->Native())) {
    menu->Native()->addAction(action_);
    QObject::connect(action_, &QAction::triggered, [this] { run_handler(OnClick); });
}

TMenuItem::~TMenuItem() {
    delete action_;
}

void TMenuItem::SetCaption(const std::string& caption) {
    action_->setText(QString::fromStdString(caption));
}

std::string TMenuItem::Caption() const {
    return action_->text().toStdString();
}

#include "widgets/control.h"

#include <QWidget>

#include "widgets/form.h"

TControl::TControl(TForm* owner) : TComponent(owner), owner_(owner) {}

TControl::~TControl() {
    owner_->ControlRemoved(this);
    delete widget_;
}

void TControl::Attach(QWidget* widget) {
    widget_ = widget;
    owner_->ControlAdded(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height);
    Resized();
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    owner_->Realign();
}

void TControl::SetFontHeight(int height) {
    QFont font = widget_->font();
    font.setPixelSize(height < 0 ? -height : height);
    widget_->setFont(font);
}

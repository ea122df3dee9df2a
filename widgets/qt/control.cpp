#include "widgets/control.h"

#include <QWidget>

#include "widgets/form.h"
#include "widgets/qt/native.h"

TControl::TControl(TForm* owner) : TComponent(owner), owner_(owner) {}

TControl::~TControl() {
    owner_->ControlRemoved(this);
    if (native_ != nullptr) {
        delete native_->widget;
        delete native_;
    }
}

void TControl::Attach(Impl* native) {
    native_ = native;
    owner_->ControlAdded(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->widget->setGeometry(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height);
    Resized();
}

int TControl::Left() const {
    return native_->widget->x();
}
int TControl::Top() const {
    return native_->widget->y();
}
int TControl::Width() const {
    return native_->widget->width();
}
int TControl::Height() const {
    return native_->widget->height();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    owner_->Realign();
}

void TControl::SetFontHeight(int height) {
    QFont font = native_->widget->font();
    font.setPixelSize(height < 0 ? -height : height);
    native_->widget->setFont(font);
}

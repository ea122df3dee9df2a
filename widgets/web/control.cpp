#include "widgets/control.h"

#include <algorithm>

#include "widgets/form.h"
#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TControl::TControl(TForm* owner) : TComponent(owner), owner_(owner) {}

TControl::~TControl() {
    owner_->ControlRemoved(this);
    if (native_ != nullptr) {
        dom_control_destroy(native_->element);
        delete native_;
    }
}

void TControl::Attach(Impl* native) {
    native_ = native;
    owner_->ControlAdded(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native_->left = left;
    native_->top = top;
    native_->width = std::max(width, 0);
    native_->height = std::max(height, 0);
    dom_control_set_bounds(native_->element, left, top, native_->width, native_->height);
    Resized();
}

int TControl::Left() const {
    return native_->left;
}
int TControl::Top() const {
    return native_->top;
}
int TControl::Width() const {
    return native_->width;
}
int TControl::Height() const {
    return native_->height;
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    owner_->Realign();
}

void TControl::SetFontHeight(int height) {
    dom_control_set_font(native_->element, height < 0 ? -height : height);
}

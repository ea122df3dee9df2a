#include "widgets/control.h"

#include <algorithm>
#include <cstdlib>

#include "widgets/form.h"

TControl::TControl(TForm* owner, frontend::Kind kind)
    : TComponent(owner), owner_(owner), kind_(kind),
      native_(frontend::create_control(owner->Native(), kind, this)) {
    owner_->ControlAdded(this);
}

TControl::~TControl() {
    owner_->ControlRemoved(this);
    frontend::destroy_control(native_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    frontend::set_bounds(native_, left_, top_, width_, height_);
    BoundsChanged();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    owner_->Realign();
}

void TControl::SetFontHeight(int height) {
    frontend::set_font_height(native_, std::abs(height));
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    frontend::set_visible(native_, visible);
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    frontend::set_enabled(native_, enabled);
}

void TControl::SetFocus() {
    frontend::focus(native_);
}

void TControl::SetAccessibleName(const std::string& name) {
    frontend::set_accessible_name(native_, name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
    frontend::set_accessible_description(native_, description);
}

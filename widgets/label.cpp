#include "widgets/label.h"

TLabel::TLabel(TForm* owner) : TControl(owner, frontend::Kind::label) {}

void TLabel::SetCaption(const std::string& caption) {
    frontend::set_text(Native(), caption);
}

std::string TLabel::Caption() const {
    return frontend::text(Native());
}

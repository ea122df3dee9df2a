#include "widgets/bitbtn.h"

#include "widgets/form.h"
#include "widgets/translation.h"

TBitBtn::TBitBtn(TForm* owner) : TControl(owner, frontend::Kind::button) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind == bkOK) {
        frontend::set_text(Native(), translated("OK"));
        Owner()->SetDefaultButton(this);
    } else if (kind == bkCancel) {
        frontend::set_text(Native(), translated("Cancel"));
        Owner()->SetCancelButton(this);
    }
}

std::string TBitBtn::Caption() const {
    return frontend::text(Native());
}

void TBitBtn::Click() {
    if (kind_ == bkOK) {
        Owner()->SetModalResult(mrOk);
    } else if (kind_ == bkCancel) {
        Owner()->SetModalResult(mrCancel);
    }
}

#include "app/text_fit.h"

#include <algorithm>

#include "app/translate.h"
#include "widgets/control.h"
#include "widgets/form.h"

namespace {

bool same_row(const TControl& a, const TControl& b) {
    return a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

int right_edge(const TForm& form) {
    int right = 0;
    for (const TControl* control : form.Controls()) {
        if (control->Align() == alNone) {
            right = std::max(right, control->Left() + control->Width());
        }
    }
    return right;
}

} // namespace

void fit_texts(TForm& form) {
    if (current_language() == "ru") {
        return;
    }
    const int margin = form.ClientWidth() - right_edge(form);
    bool grown = false;
    for (TControl* control : form.Controls()) {
        const frontend::Kind kind = control->Kind();
        if (control->Align() != alNone ||
            (kind != frontend::Kind::label && kind != frontend::Kind::button)) {
            continue;
        }
        const int needed =
            frontend::text_width(control->Native(), frontend::text(control->Native()));
        const int growth = needed - control->Width();
        if (growth <= 0) {
            continue;
        }
        const int right = control->Left() + control->Width();
        for (TControl* other : form.Controls()) {
            if (other != control && other->Align() == alNone && other->Left() >= right &&
                same_row(*control, *other)) {
                other->SetBounds(other->Left() + growth, other->Top(), other->Width(),
                                 other->Height());
            }
        }
        control->SetBounds(control->Left(), control->Top(), needed, control->Height());
        grown = true;
    }
    if (grown) {
        form.SetClientSize(std::max(form.ClientWidth(), right_edge(form) + std::max(margin, 0)),
                           form.ClientHeight());
    }
}

/*
 * Shows a text on the page; the element alone keeps the caption, so reading it fetches a new copy
 * from there.
 */
#include "widgets/label.h"

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TLabel::TLabel(TForm* owner) : TControl(owner) {
    Attach(new Impl{dom_control_create(web_form_element(owner), dom_label, this)});
}

void TLabel::SetCaption(const std::string& caption) {
    dom_control_set_text(Native()->element, caption.c_str());
}

std::string TLabel::Caption() const {
    return dom_take(dom_control_text(Native()->element));
}

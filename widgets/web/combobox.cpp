/*
 * Holds no items itself: the list and the selection live in the page's select element, and each
 * method reaches them through the element's handle, so an index counts as the page counts it.
 */
#include "widgets/combobox.h"

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TComboBox::TComboBox(TForm* owner) : TControl(owner) {
    Attach(new Impl{dom_control_create(web_form_element(owner), dom_select, this)});
}

// The list starts with nothing selected; adding an item keeps the selection.
void TComboBox::AddItem(const std::string& item) {
    dom_select_add(Native()->element, item.c_str());
}

int TComboBox::ItemCount() const {
    return dom_select_count(Native()->element);
}

std::string TComboBox::Item(int index) const {
    // The page returns a separate copy of the text, which dom_take frees.
    return dom_take(dom_select_item(Native()->element, index));
}

int TComboBox::ItemIndex() const {
    return dom_select_index(Native()->element);
}

void TComboBox::SetItemIndex(int index) {
    dom_select_set_index(Native()->element, index);
}

#include "widgets/combobox.h"

TComboBox::TComboBox(TForm* owner) : TControl(owner, frontend::Kind::select) {}

void TComboBox::AddItem(const std::string& item) {
    const int selected = ItemIndex();
    items_.push_back(item);
    frontend::add_item(Native(), item);
    SetItemIndex(selected);
}

std::string TComboBox::Item(int index) const {
    return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)] : "";
}

int TComboBox::ItemIndex() const {
    return items_.empty() ? -1 : frontend::item_index(Native());
}

void TComboBox::SetItemIndex(int index) {
    frontend::set_item_index(Native(), index);
}

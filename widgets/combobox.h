#pragma once
// A drop-down list: the user picks one of its items and can type nothing else.

#include <string>
#include <vector>

#include "widgets/control.h"

class TComboBox : public TControl {
public:
    explicit TComboBox(TForm* owner);

    // Adding an item keeps the selection: the list starts with nothing selected.
    void AddItem(const std::string& item);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    std::string Item(int index) const;
    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    std::vector<std::string> items_;
};

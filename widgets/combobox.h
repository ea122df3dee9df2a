#pragma once
// A drop-down list: the user picks one of its items and can type nothing else.

#include <string>

#include "widgets/control.h"

class TComboBox : public TControl {
public:
    explicit TComboBox(TForm* owner);

    void AddItem(const std::string& item);
    int ItemCount() const;
    std::string Item(int index) const;
    // -1 when no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
};

#include "widgets/combobox.h"

#include <QComboBox>

#include "widgets/form.h"
#include "widgets/qt/native.h"

TComboBox::TComboBox(TForm* owner) : TControl(owner) {
    auto* box = new QComboBox(qt_client_area(owner));
    box->setEditable(false);
    Attach(new Impl{box});
}

// The toolkit selects the first item added; the list starts with nothing selected.
void TComboBox::AddItem(const std::string& item) {
    auto* box = static_cast<QComboBox*>(qt_widget(this));
    const int selected = box->count() == 0 ? -1 : box->currentIndex();
    box->addItem(QString::fromStdString(item));
    box->setCurrentIndex(selected);
}

int TComboBox::ItemCount() const {
    return static_cast<QComboBox*>(qt_widget(this))->count();
}

std::string TComboBox::Item(int index) const {
    return static_cast<QComboBox*>(qt_widget(this))->itemText(index).toStdString();
}

int TComboBox::ItemIndex() const {
    return static_cast<QComboBox*>(qt_widget(this))->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
    static_cast<QComboBox*>(qt_widget(this))->setCurrentIndex(index);
}

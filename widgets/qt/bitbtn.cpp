#include "widgets/bitbtn.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>

#include "widgets/form.h"
#include "widgets/qt/native.h"

TBitBtn::TBitBtn(TForm* owner) : TControl(owner) {
    auto* button = new QPushButton(qt_client_area(owner));
    Attach(new Impl{button});
    QObject::connect(button, &QPushButton::clicked, [this] {
        if (kind_ == bkOK) {
            Owner()->SetModalResult(mrOk);
        } else if (kind_ == bkCancel) {
            Owner()->SetModalResult(mrCancel);
        }
    });
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    auto* button = static_cast<QPushButton*>(qt_widget(this));
    QStyle* style = button->style();
    if (kind == bkOK) {
        button->setText("OK");
        button->setIcon(style->standardIcon(QStyle::SP_DialogOkButton));
        button->setDefault(true);
    } else if (kind == bkCancel) {
        button->setText("Cancel");
        button->setIcon(style->standardIcon(QStyle::SP_DialogCancelButton));
        Owner()->SetCancelButton(this);
    }
}

std::string TBitBtn::Caption() const {
    return static_cast<QPushButton*>(qt_widget(this))->text().toStdString();
}

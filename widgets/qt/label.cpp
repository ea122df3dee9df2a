#include "widgets/label.h"

#include <QLabel>

#include "widgets/form.h"

TLabel::TLabel(TForm* owner) : TControl(owner) {
    Attach(new QLabel(owner->ClientArea()));
}

void TLabel::SetCaption(const std::string& caption) {
    static_cast<QLabel*>(Widget())->setText(QString::fromStdString(caption));
}

std::string TLabel::Caption() const {
    return static_cast<QLabel*>(Widget())->text().toStdString();
}

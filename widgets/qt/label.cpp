/*
 * A label is a QLabel on its form's client area; the caption is stored in that widget and
 * converted on each access.
 */
#include "widgets/label.h"

#include <QLabel>

#include "widgets/form.h"
#include "widgets/qt/native.h"

TLabel::TLabel(TForm* owner) : TControl(owner) {
    Attach(new Impl{new QLabel(qt_client_area(owner))});
}

void TLabel::SetCaption(const std::string& caption) {
    static_cast<QLabel*>(qt_widget(this))->setText(QString::fromStdString(caption));
}

std::string TLabel::Caption() const {
    return static_cast<QLabel*>(qt_widget(this))->text().toStdString();
}

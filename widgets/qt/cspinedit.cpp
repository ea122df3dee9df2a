#include "widgets/cspinedit.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/form.h"
#include "widgets/qt/native.h"

namespace {

// The toolkit's spin box for its buttons and keys; the text is free and the rules are ours.
class SpinWidget : public QAbstractSpinBox {
public:
    SpinWidget(TCSpinEdit* edit, QWidget* parent) : QAbstractSpinBox(parent), edit_(edit) {
        setKeyboardTracking(false);
    }

    void SetText(const QString& text) { lineEdit()->setText(text); }

    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void fixup(QString&) const override {}
    void stepBy(int steps) override { edit_->Step(steps); }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override {
        // Only Up and Down step; the pages are no part of this field.
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            event->ignore();
            return;
        }
        QAbstractSpinBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    void focusOutEvent(QFocusEvent* event) override {
        QAbstractSpinBox::focusOutEvent(event);
        edit_->Leave();
    }

private:
    TCSpinEdit* edit_;
};

SpinWidget* spin_of(const TControl& control) {
    return static_cast<SpinWidget*>(qt_widget(&control));
}

} // namespace

TCSpinEdit::TCSpinEdit(TForm* owner) : TControl(owner) {
    Attach(new Impl{new SpinWidget(this, qt_client_area(owner))});
    SetText("0");
}

std::string TCSpinEdit::Text() const {
    return spin_of(*this)->text().toStdString();
}

void TCSpinEdit::SetText(const std::string& text) {
    spin_of(*this)->SetText(QString::fromStdString(text));
}

#include "widgets/cspinedit.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "widgets/form.h"
#include "widgets/qt/native.h"
#include "widgets/whole_number.h"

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

int TCSpinEdit::Value() {
    if (const std::optional<int> value = parse_whole_number(Text())) {
        return *value;
    }
    SetText(std::to_string(MinValue));
    return MinValue;
}

void TCSpinEdit::SetValue(int value) {
    SetText(std::to_string(Limit(value)));
}

std::string TCSpinEdit::Text() const {
    return spin_of(*this)->text().toStdString();
}

void TCSpinEdit::SetText(const std::string& text) {
    spin_of(*this)->SetText(QString::fromStdString(text));
}

// With no limits the value stops at the ends of the 32-bit range instead of wrapping round.
void TCSpinEdit::Step(int direction) {
    const long long value = static_cast<long long>(Value()) + (direction > 0 ? 1 : -1);
    SetText(std::to_string(Limit(value)));
}

void TCSpinEdit::Leave() {
    const int value = Value();
    if (Limit(value) != value) {
        SetValue(value);
    }
}

long long TCSpinEdit::Limit(long long value) const {
    if (MinValue != MaxValue) {
        value = std::clamp<long long>(value, std::min(MinValue, MaxValue),
                                      std::max(MinValue, MaxValue));
    }
    return std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max());
}

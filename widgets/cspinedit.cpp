#include <algorithm>
#include <limits>

#include "widgets/cspinedit.h"
#include "widgets/whole_number.h"

TCSpinEdit::TCSpinEdit(TForm* owner) : TControl(owner, frontend::Kind::spin) {
    SetText("0");
}

std::string TCSpinEdit::Text() const {
    return frontend::text(Native());
}

void TCSpinEdit::SetText(const std::string& text) {
    frontend::set_text(Native(), text);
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

void TCSpinEdit::KeyPressed(frontend::Key key, frontend::Control*) {
    if (key == frontend::Key::up || key == frontend::Key::down) {
        Step(key == frontend::Key::up ? 1 : -1);
    }
}

void TCSpinEdit::FocusLost() {
    Leave();
}

long long TCSpinEdit::Limit(long long value) const {
    if (MinValue != MaxValue) {
        value = std::clamp<long long>(value, std::min(MinValue, MaxValue),
                                      std::max(MinValue, MaxValue));
    }
    return std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max());
}

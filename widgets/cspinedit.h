#pragma once
// A field for a whole number with up and down buttons. What the program relies on:
// 1. Reading Value converts the text; a text that is not a 32-bit whole number is replaced by
//    MinValue, and MinValue is the value read.
// 2. Setting a value (the buttons, the Up and Down keys, leaving the field) limits it to
//    MinValue..MaxValue, unless the two are equal: then no limit applies.
// 3. The buttons and the Up and Down keys add 1 to, or take 1 from, the value read.

#include <string>

#include "widgets/control.h"

class TCSpinEdit : public TControl {
public:
    explicit TCSpinEdit(TForm* owner);

    int MinValue = 0;
    int MaxValue = 0;

    // Not const: an unreadable text is replaced (rule 1).
    int Value();
    void SetValue(int value);
    std::string Text() const;
    // Sets the text as typed, without reading or limiting it.
    void SetText(const std::string& text);

    // The up (positive) or down (negative) button: one step of 1.
    void Step(int direction);
    // Leaving the field: a value outside the limits is set to the nearest limit.
    void Leave();

private:
    // Up and Down, from the keys or the field's arrow buttons.
    void KeyPressed(frontend::Key key, frontend::Control* focus) override;
    void FocusLost() override;
    long long Limit(long long value) const;
};

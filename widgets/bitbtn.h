#pragma once
// A push button of a standard kind that closes its modal window with the kind's result.

#include <string>

#include "widgets/control.h"

// bkOK: "OK", the default button (Enter), result mrOk.
// bkCancel: "Cancel", the cancel button (Esc), result mrCancel.
enum TBitBtnKind { bkCustom, bkOK, bkCancel };

class TBitBtn : public TControl {
public:
    explicit TBitBtn(TForm* owner);

    void SetKind(TBitBtnKind kind);
    TBitBtnKind Kind() const { return kind_; }
    std::string Caption() const;

private:
    void Click() override;

    TBitBtnKind kind_ = bkCustom;
};

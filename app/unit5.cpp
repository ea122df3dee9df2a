#include "app/unit5.h"

#include <string>

TForm5* Form5 = nullptr;

namespace {

// 2147483647 as "2 147 483 647".
std::string grouped(long long number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const std::size_t left = digits.size() - k;
        if (k > 0 && left % 3 == 0 && digits[k - 1] != '-') {
            text += ' ';
        }
        text += digits[k];
    }
    return text;
}

} // namespace

TForm5::TForm5() {
    Label1 = new TLabel(this);
    Label1->SetBounds(8, 16, 345, 16);
    Label1->SetFontHeight(-13);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->SetBounds(143, 48, 75, 25);
    BitBtn1->SetKind(bkCancel);

    SetCaption("Запутать");
    SetFont("MS Sans Serif", -11);
    SetBorderStyle(bsDialog);
    SetClientSize(361, 81);
    SetPosition(poScreenCenter);
    SetTabOrder({BitBtn1});
    ShowProgress(0, 0);
}

void TForm5::ShowProgress(long long done, long long total) {
    Label1->SetCaption("Сделано поворотов: " + grouped(done) + " из " + grouped(total));
}

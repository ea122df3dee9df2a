#include "app/progress_window.h"

#include <string>

TProgressWindow* ProgressWindow = nullptr;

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

TProgressWindow::TProgressWindow() {
    DoneLabel = new TLabel(this);
    DoneLabel->SetBounds(8, 16, 345, 16);
    DoneLabel->SetFontHeight(-13);

    CancelButton = new TBitBtn(this);
    CancelButton->SetBounds(143, 48, 75, 25);
    CancelButton->SetKind(bkCancel);

    SetCaption("Запутать");
    SetFont("MS Sans Serif", -11);
    SetBorderStyle(bsDialog);
    SetClientSize(361, 81);
    SetPosition(poScreenCenter);
    SetTabOrder({CancelButton});
    ShowProgress(0, 0);
}

void TProgressWindow::ShowProgress(long long done, long long total) {
    DoneLabel->SetCaption("Сделано поворотов: " + grouped(done) + " из " + grouped(total));
}

#include "app/progress_window.h"

#include <string>

#include "app/text_fit.h"
#include "app/translate.h"

TProgressWindow* ProgressWindow = nullptr;

namespace {

// 2147483647 as "2 147 483 647", grouped as the language groups digits: the separator is what its
// catalog writes between the first two groups of the largest count.
std::string grouped(long long number) {
    // TRANSLATORS: the largest count of turns, its digits grouped as your language groups them.
    const std::string example = tr("2 147 483 647");
    const std::size_t first = example.find('1');
    const std::string separator =
        first != std::string::npos && first > 1 ? example.substr(1, first - 1) : " ";
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const std::size_t left = digits.size() - k;
        if (k > 0 && left % 3 == 0 && digits[k - 1] != '-') {
            text += separator;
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

    SetCaption(tr("Запутать"));
    SetFont("MS Sans Serif", -11);
    SetBorderStyle(bsDialog);
    SetClientSize(361, 81);
    SetPosition(poScreenCenter);
    SetTabOrder({CancelButton});
    // Room for the longest line the window shows.
    ShowProgress(2147483647, 2147483647);
    fit_texts(*this);
    ShowProgress(0, 0);
}

void TProgressWindow::ShowProgress(long long done, long long total) {
    // TRANSLATORS: the turns done so far and the turns asked for.
    std::string text = tr("Сделано поворотов: %s из %s");
    for (const std::string& count : {grouped(done), grouped(total)}) {
        const std::size_t at = text.find("%s");
        if (at != std::string::npos) {
            text.replace(at, 2, count);
        }
    }
    DoneLabel->SetCaption(text);
}

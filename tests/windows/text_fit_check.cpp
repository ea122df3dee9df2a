// Every label and button of the Windows program's windows shows its whole text in the user's
// language (under Wine, that of LANG): the text's extent in the control's own font stays within
// the control, a button's inside its raised edge. Prints each text with its room; exits 1 when
// one does not fit.
#include <cstdio>
#include <string>
#include <utility>

#include "app/progress_window.h"
#include "app/startup.h"
#include "app/translate.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "widgets/application.h"
#include "widgets/win32/native.h"

int main() {
    TApplication application;
    create_windows();
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(ProgressWindow);
    ProgressWindow->ShowProgress(2147483647, 2147483647);
    std::printf("language %s\n", current_language().c_str());
    int faults = 0;
    for (TForm* form : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
                        static_cast<TForm*>(ProgressWindow)}) {
        for (const TControl* control : form->Controls()) {
            const frontend::Kind kind = control->Kind();
            if (kind != frontend::Kind::label && kind != frontend::Kind::button) {
                continue;
            }
            HWND hwnd = control->Native()->hwnd;
            const int length = GetWindowTextLengthW(hwnd);
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetWindowTextW(hwnd, text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            HDC dc = GetDC(hwnd);
            auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
            HGDIOBJ old = SelectObject(dc, font);
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
            SelectObject(dc, old);
            ReleaseDC(hwnd, dc);
            RECT room{};
            GetClientRect(hwnd, &room);
            const int edges = kind == frontend::Kind::button ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
            const bool fits = extent.cx + edges <= room.right && extent.cy <= room.bottom;
            std::printf("%s \"%s\" needs %ld x %ld, has %ld x %ld\n", fits ? "fits" : "FAIL",
                        narrow(text).c_str(), extent.cx + edges, extent.cy, room.right,
                        room.bottom);
            faults += fits ? 0 : 1;
        }
    }
    return faults == 0 ? 0 : 1;
}

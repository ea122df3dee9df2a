// The Windows front end inside the program's process, under Wine: what the system's controls
// show, measured as the system measures it.
#include <gtest/gtest.h>

#include "app/unit3.h"
#include "widgets/application.h"
#include "widgets/win32/native.h"

namespace {

// The width of a text in the control's own font.
int text_width(HWND control, const std::wstring& text) {
    HDC dc = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return extent.cx;
}

// The scramble dialog's field shows its first count, five digits, whole: the text area (the
// edit's formatting rectangle) holds the count's width, and the arrows sit beside it.
TEST(ScrambleDialog, TheFieldShowsAFiveDigitCountBesideItsArrows) {
    TApplication application;
    TForm3* form = nullptr;
    application.CreateForm(form);
    form->Show();
    application.ProcessMessages();
    const frontend::Control* field = form->se->Native();
    ASSERT_EQ(form->se->Text(), "10000");

    RECT text_area{};
    SendMessageW(field->hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text_area));
    EXPECT_GE(text_area.right - text_area.left, text_width(field->hwnd, L"10000"))
        << "the text area is " << text_area.left << " to " << text_area.right;

    MapWindowPoints(field->hwnd, nullptr, reinterpret_cast<POINT*>(&text_area), 2);
    RECT arrows{};
    GetWindowRect(field->arrows, &arrows);
    EXPECT_LE(text_area.right, arrows.left);

    // Focused, with its text selected and the caret after the last digit, the field still shows
    // the count from its first digit.
    form->se->SetFocus();
    application.ProcessMessages();
    EXPECT_EQ(SendMessageW(field->hwnd, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

} // namespace

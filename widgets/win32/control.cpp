// Controls: the system's own labels, buttons, lists, fields with arrow buttons and multi-line
// fields, placed at the window's DPI; the picture is a window class of its own (picture.cpp).

#include <cmath>

#include "widgets/win32/native.h"

using frontend::Control;
using frontend::Kind;

namespace {

// The spin edit's field hands Up and Down to the program, which steps the number.
LRESULT CALLBACK field_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                 DWORD_PTR data) {
    if (message == WM_KEYDOWN && (wparam == VK_UP || wparam == VK_DOWN)) {
        auto* control = reinterpret_cast<Control*>(data);
        control->listener->KeyPressed(wparam == VK_UP ? frontend::Key::up : frontend::Key::down,
                                      control);
        return 0;
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

// A multi-line text shows its line breaks as the system's pairs.
std::wstring with_system_breaks(const std::wstring& text) {
    std::wstring out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == L'\n' && (k == 0 || text[k - 1] != L'\r')) {
            out += L'\r';
        }
        out += text[k];
    }
    return out;
}

} // namespace

Control* control_of(HWND hwnd) {
    for (; hwnd != nullptr && window_of(hwnd) == nullptr; hwnd = GetParent(hwnd)) {
        if (auto* control = static_cast<Control*>(GetPropW(hwnd, L"frontend_control"))) {
            return control;
        }
    }
    return nullptr;
}

void place_control(Control* control) {
    HWND parent = control->window->hwnd;
    int height = scaled(parent, control->height);
    // A drop-down list's height includes its open list.
    if (control->kind == Kind::select) {
        height += scaled(parent, 200);
    }
    int width = scaled(parent, control->width);
    if (control->arrows != nullptr) {
        // Narrow arrows, so that a field of a few digits' width still shows its number.
        const int arrows_width = scaled(parent, 13);
        width -= arrows_width;
        MoveWindow(control->arrows, scaled(parent, control->left) + width,
                   scaled(parent, control->top), arrows_width, height, TRUE);
    }
    MoveWindow(control->hwnd, scaled(parent, control->left), scaled(parent, control->top), width,
               height, TRUE);
    if (control->font_pixels > 0) {
        HFONT old = control->font;
        control->font = create_font(parent, control->window->font_name, control->font_pixels);
        SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control->font), TRUE);
        if (old != nullptr) {
            DeleteObject(old);
        }
    } else if (control->window->font != nullptr) {
        SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control->window->font),
                     TRUE);
    }
    if (control->kind == Kind::select) {
        // A closed list is as tall as its selection field, which the system makes as tall as the
        // font's line: the field takes the height the bounds give. The system adds its edges to
        // the field's height as it sets it, and one step finds how much they take.
        const LONG wanted = scaled(parent, control->height);
        RECT shown;
        GetWindowRect(control->hwnd, &shown);
        LRESULT field = SendMessageW(control->hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
        for (int step = 0; step < 2 && field != CB_ERR && shown.bottom - shown.top != wanted;
             ++step) {
            field += wanted - (shown.bottom - shown.top);
            if (field <= 0) {
                break;
            }
            SendMessageW(control->hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
            GetWindowRect(control->hwnd, &shown);
        }
    }
}

Control* frontend::create_control(Window* window, Kind kind, Listener* listener) {
    auto* control = new Control;
    control->window = window;
    control->kind = kind;
    control->listener = listener;
    const wchar_t* window_class = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extended = 0;
    switch (kind) {
    case Kind::label:
        style |= SS_LEFT | SS_NOPREFIX;
        break;
    case Kind::button:
        window_class = L"BUTTON";
        style |= BS_PUSHBUTTON | WS_TABSTOP;
        break;
    case Kind::spin:
        window_class = L"EDIT";
        style |= ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
        extended = WS_EX_CLIENTEDGE;
        break;
    case Kind::select:
        window_class = L"COMBOBOX";
        style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        break;
    case Kind::memo:
        window_class = L"EDIT";
        style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP; // wraps its lines, no scroll bars
        extended = WS_EX_CLIENTEDGE;
        break;
    case Kind::picture:
        window_class = picture_class_name.c_str();
        style |= WS_TABSTOP;
        break;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    control->hwnd = CreateWindowExW(extended, window_class, L"", style, 0, 0, 0, 0, window->hwnd,
                                    nullptr, instance, nullptr);
    SetPropW(control->hwnd, L"frontend_control", control);
    if (kind == Kind::spin) {
        control->arrows =
            CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, 0, 0, 0,
                            0, window->hwnd, nullptr, instance, nullptr);
        SetWindowSubclass(control->hwnd, field_procedure, 1, reinterpret_cast<DWORD_PTR>(control));
    }
    window->controls.push_back(control);
    place_control(control);
    return control;
}

void frontend::destroy_control(Control* control) {
    Window* window = control->window;
    std::erase(window->controls, control);
    std::erase(window->tab_order, control);
    if (window->default_button == control) {
        window->default_button = nullptr;
    }
    if (window->cancel_button == control) {
        window->cancel_button = nullptr;
    }
    if (window->focus == control) {
        window->focus = nullptr;
    }
    RemovePropW(control->hwnd, L"frontend_control");
    if (control->kind == Kind::spin) {
        RemoveWindowSubclass(control->hwnd, field_procedure, 1);
        DestroyWindow(control->arrows);
    }
    DestroyWindow(control->hwnd);
    if (control->font != nullptr) {
        DeleteObject(control->font);
    }
    delete control;
}

void frontend::set_bounds(Control* control, int left, int top, int width, int height) {
    control->left = left;
    control->top = top;
    control->width = width;
    control->height = height;
    place_control(control);
}

void frontend::set_text(Control* control, const std::string& text) {
    std::wstring wide = widen(text);
    if (control->kind == Kind::memo) {
        wide = with_system_breaks(wide);
    } else if (control->kind == Kind::button) {
        wide = with_literal_ampersands(wide);
    }
    SetWindowTextW(control->hwnd, wide.c_str());
}

std::string frontend::text(const Control* control) {
    const int length = GetWindowTextLengthW(control->hwnd);
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(control->hwnd, wide.data(), length + 1);
    wide.resize(static_cast<std::size_t>(length));
    if (control->kind == Kind::memo) {
        std::erase(wide, L'\r'); // the system's line breaks back to the program's
    }
    return narrow(wide);
}

// The text's extent in the control's font; a push button draws its text inside a raised edge and
// a focus rectangle, which take a few pixels on either side.
int frontend::text_width(const Control* control, const std::string& text) {
    HWND parent = control->window->hwnd;
    HFONT font = control->font != nullptr ? control->font : control->window->font;
    const std::wstring wide = widen(text);
    HDC dc = GetDC(control->hwnd);
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    if (old != nullptr) {
        SelectObject(dc, old);
    }
    ReleaseDC(control->hwnd, dc);
    int pixels = extent.cx;
    if (control->kind == Kind::button) {
        pixels += 2 * (GetSystemMetrics(SM_CXEDGE) + scaled(parent, 4));
    }
    return static_cast<int>(std::ceil(pixels / window_scale(parent)));
}

void frontend::set_font_height(Control* control, int pixels) {
    control->font_pixels = pixels;
    place_control(control);
}

void frontend::set_visible(Control* control, bool visible) {
    ShowWindow(control->hwnd, visible ? SW_SHOWNA : SW_HIDE);
    if (control->arrows != nullptr) {
        ShowWindow(control->arrows, visible ? SW_SHOWNA : SW_HIDE);
    }
}

void frontend::set_enabled(Control* control, bool enabled) {
    EnableWindow(control->hwnd, enabled);
    if (control->arrows != nullptr) {
        EnableWindow(control->arrows, enabled);
    }
}

void frontend::focus(Control* control) {
    SetFocus(control->hwnd);
    if (control->kind == Kind::spin) {
        SendMessageW(control->hwnd, EM_SETSEL, 0, -1);
    }
}

void frontend::set_default_button(Control* button) {
    Window* window = button->window;
    if (window->default_button != nullptr) {
        SendMessageW(window->default_button->hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    window->default_button = button;
    SendMessageW(button->hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void frontend::set_cancel_button(Control* button) {
    button->window->cancel_button = button;
}

namespace {

// Screen readers that read window names find the picture's name and what it now describes in the
// title of its window; the other controls' window texts are their contents, named by the labels
// beside them.
void name_picture_window(const Control* control) {
    if (control->kind != frontend::Kind::picture) {
        return;
    }
    std::string name = control->accessible_name;
    if (!control->accessible_description.empty()) {
        name += (name.empty() ? "" : ". ") + control->accessible_description;
    }
    SetWindowTextW(control->hwnd, widen(name).c_str());
}

} // namespace

void frontend::set_accessible_name(Control* control, const std::string& name) {
    control->accessible_name = name;
    name_picture_window(control);
}

void frontend::set_accessible_description(Control* control, const std::string& description) {
    control->accessible_description = description;
    name_picture_window(control);
}

void frontend::set_read_only(Control* memo, bool read_only) {
    SendMessageW(memo->hwnd, EM_SETREADONLY, read_only, 0);
}

void frontend::add_item(Control* list, const std::string& item) {
    SendMessageW(list->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
}

int frontend::item_index(const Control* list) {
    return static_cast<int>(SendMessageW(list->hwnd, CB_GETCURSEL, 0, 0));
}

void frontend::set_item_index(Control* list, int index) {
    SendMessageW(list->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

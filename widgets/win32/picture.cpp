// The picture: a window class of its own that shows the program's pixels as they are, at device
// pixels, reports the mouse buttons at device pixels, and the arrow keys while it has the focus.

#include "widgets/win32/native.h"

#include <windowsx.h>

using frontend::Control;

std::wstring picture_class_name;

namespace {

TShiftState shift_state(WPARAM wparam) {
    TShiftState state = 0;
    if ((wparam & MK_SHIFT) != 0) {
        state |= ssShift;
    }
    if ((wparam & MK_CONTROL) != 0) {
        state |= ssCtrl;
    }
    if ((GetKeyState(VK_MENU) & 0x8000) != 0) {
        state |= ssAlt;
    }
    if ((wparam & MK_LBUTTON) != 0) {
        state |= ssLeft;
    }
    if ((wparam & MK_RBUTTON) != 0) {
        state |= ssRight;
    }
    if ((wparam & MK_MBUTTON) != 0) {
        state |= ssMiddle;
    }
    return state;
}

// The modifier keys held now, for a key.
TShiftState keys_held() {
    TShiftState state = 0;
    if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) {
        state |= ssShift;
    }
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        state |= ssCtrl;
    }
    if ((GetKeyState(VK_MENU) & 0x8000) != 0) {
        state |= ssAlt;
    }
    return state;
}

// The picture's key a virtual key is, if it is one: an arrow or Space.
bool arrow_of(WPARAM key, frontend::Key& arrow) {
    switch (key) {
    case VK_LEFT:
        arrow = frontend::Key::left;
        return true;
    case VK_RIGHT:
        arrow = frontend::Key::right;
        return true;
    case VK_UP:
        arrow = frontend::Key::up;
        return true;
    case VK_DOWN:
        arrow = frontend::Key::down;
        return true;
    case VK_SPACE:
        arrow = frontend::Key::space;
        return true;
    default:
        return false;
    }
}

void paint(HWND hwnd, const Control* picture) {
    PAINTSTRUCT paint_state;
    HDC dc = BeginPaint(hwnd, &paint_state);
    RECT area;
    GetClientRect(hwnd, &area);
    int width = 0;
    int height = 0;
    if (picture != nullptr && picture->pixels != nullptr) {
        width = picture->pixels_width;
        height = picture->pixels_height;
        const BITMAPINFO info = pixel_layout(width, height);
        SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), picture->pixels, &info, DIB_RGB_COLORS);
    }
    // What the picture does not cover, when the control is larger than the last picture.
    const HBRUSH background = GetSysColorBrush(COLOR_BTNFACE);
    const RECT right{width, 0, area.right, area.bottom};
    const RECT below{0, height, width, area.bottom};
    if (right.left < right.right) {
        FillRect(dc, &right, background);
    }
    if (below.top < below.bottom) {
        FillRect(dc, &below, background);
    }
    EndPaint(hwnd, &paint_state);
}

// The button of a mouse message, and whether it goes down.
bool button_of(UINT message, WPARAM wparam, TMouseButton& button, bool& down) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        button = mbLeft;
        down = message == WM_LBUTTONDOWN;
        return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        button = mbRight;
        down = message == WM_RBUTTONDOWN;
        return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        button = mbMiddle;
        down = message == WM_MBUTTONDOWN;
        return true;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        button = GET_XBUTTON_WPARAM(wparam) == XBUTTON1 ? mbExtra1 : mbExtra2;
        down = message == WM_XBUTTONDOWN;
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK picture_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* picture = static_cast<Control*>(GetPropW(hwnd, L"frontend_control"));
    TMouseButton button = mbLeft;
    bool down = false;
    if (picture != nullptr && button_of(message, wparam, button, down)) {
        // A drag goes on outside the picture until its last button is released. A press gives
        // the picture the keyboard's focus too.
        if (down) {
            SetFocus(hwnd);
            SetCapture(hwnd);
        } else if ((wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) ==
                   0) {
            ReleaseCapture();
        }
        const int x = GET_X_LPARAM(lparam);
        const int y = GET_Y_LPARAM(lparam);
        if (down) {
            picture->listener->MouseDown(button, shift_state(wparam), x, y);
        } else {
            picture->listener->MouseUp(button, shift_state(wparam), x, y);
        }
        return message == WM_XBUTTONDOWN || message == WM_XBUTTONUP ? TRUE : 0;
    }
    frontend::Key arrow = frontend::Key::up;
    switch (message) {
    case WM_KEYDOWN:
        if (picture != nullptr && arrow_of(wparam, arrow)) {
            picture->listener->KeyDown(arrow, keys_held());
            return 0;
        }
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_PAINT:
        paint(hwnd, picture);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

} // namespace

// No background: the picture paints every pixel of itself.
void register_picture_class(HINSTANCE instance, const std::wstring& name) {
    picture_class_name = name;
    register_class(instance, picture_class_name, picture_procedure, nullptr, nullptr);
}

BITMAPINFO pixel_layout(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows from the top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

double frontend::device_scale(const Control* picture) {
    return window_scale(picture->window->hwnd);
}

void frontend::present(Control* picture, const std::uint32_t* pixels, int width, int height) {
    picture->pixels = pixels;
    picture->pixels_width = width;
    picture->pixels_height = height;
    InvalidateRect(picture->hwnd, nullptr, FALSE);
}

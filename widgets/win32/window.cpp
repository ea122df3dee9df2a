// Top-level windows: a menu bar, a client area holding the controls, and modal showing that
// disables the program's other windows.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "widgets/win32/native.h"

using frontend::Window;

std::wstring window_class_name;

namespace {

constexpr DWORD sizeable_style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD dialog_style = WS_CAPTION | WS_SYSMENU | WS_DLGFRAME | WS_CLIPCHILDREN;

// A window that belongs to another is not minimised apart from it.
DWORD style_of(const Window* window) {
    const DWORD style = window->fixed_size ? dialog_style : sizeable_style;
    return window->owned ? style & ~static_cast<DWORD>(WS_MINIMIZEBOX) : style;
}

// Every top-level window of the program, for modal showing.
std::vector<Window*>& windows() {
    static std::vector<Window*> all;
    return all;
}

// The system's default font for its windows' controls, its height turned into the window's units
// (pixels at 96 dots per inch) from the screen's.
void take_system_font(Window* window) {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    window->font_name = font.lfFaceName;
    window->font_pixels = MulDiv(std::abs(static_cast<int>(font.lfHeight)), 96, dpi > 0 ? dpi : 96);
}

void centre_on_screen(Window* window) {
    if (!window->centre || window->centred) {
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window->hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame;
    GetWindowRect(window->hwnd, &frame);
    const RECT& work = monitor.rcWork;
    const int left = work.left + ((work.right - work.left) - (frame.right - frame.left)) / 2;
    const int top = work.top + ((work.bottom - work.top) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window->hwnd, nullptr, left, std::max<int>(top, work.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    window->centred = true;
}

// A command of the menu, a button pressed, a field left: each goes to its own listener.
void command(Window* window, WPARAM wparam, LPARAM lparam) {
    const UINT id = LOWORD(wparam);
    const UINT code = HIWORD(wparam);
    if (lparam == 0) {
        if (code == 0) {
            if (frontend::Command* chosen = command_by_id(id)) {
                chosen->listener->Command();
            }
        }
        return;
    }
    frontend::Control* control = control_of(reinterpret_cast<HWND>(lparam));
    if (control == nullptr || control->window != window) {
        return;
    }
    if (control->kind == frontend::Kind::button && code == BN_CLICKED) {
        control->listener->Click();
    } else if (control->kind == frontend::Kind::spin && code == EN_KILLFOCUS) {
        control->listener->FocusLost();
    }
}

LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* window = window_of(hwnd);
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    switch (message) {
    case WM_COMMAND:
        command(window, wparam, lparam);
        return 0;
    case WM_NOTIFY: {
        // The spin edit's arrows step the number through the program, not by themselves.
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->code == UDN_DELTAPOS) {
            for (frontend::Control* control : window->controls) {
                if (control->arrows == header->hwndFrom) {
                    const auto* delta = reinterpret_cast<const NMUPDOWN*>(lparam);
                    control->listener->KeyPressed(
                        delta->iDelta < 0 ? frontend::Key::up : frontend::Key::down, control);
                    return 1;
                }
            }
        }
        break;
    }
    case WM_NCLBUTTONDBLCLK:
        // A click on the menu bar soon after another comes as a double click, which the system
        // ignores there: it chooses a command as every click does.
        if (wparam == HTMENU) {
            return DefWindowProcW(hwnd, WM_NCLBUTTONDOWN, wparam, lparam);
        }
        break;
    case WM_SIZE:
        if (wparam != SIZE_MINIMIZED) {
            window->listener->Resized();
        }
        return 0;
    case WM_CLOSE:
        window->listener->CloseRequested();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
            if (frontend::Control* focus = control_of(GetFocus());
                focus != nullptr && focus->window == window) {
                window->focus = focus;
            }
        }
        break;
    case WM_SETFOCUS:
        // An activated window gives the keyboard back to the control that had it, or else to its
        // picture.
        if (window->focus != nullptr && IsWindowVisible(window->focus->hwnd) &&
            IsWindowEnabled(window->focus->hwnd)) {
            SetFocus(window->focus->hwnd);
            return 0;
        }
        for (frontend::Control* control : window->controls) {
            if (control->kind == frontend::Kind::picture && IsWindowVisible(control->hwnd)) {
                SetFocus(control->hwnd);
                return 0;
            }
        }
        break;
    case WM_DPICHANGED: {
        // The new dots per inch come with the message, which the window's scale follows.
        window->dpi = LOWORD(wparam);
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        refresh_fonts(window);
        for (frontend::Control* control : window->controls) {
            place_control(control);
        }
        SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        for (frontend::Control* control : window->controls) {
            if (control->kind == frontend::Kind::picture) {
                control->listener->ScaleChanged();
            }
        }
        return 0;
    }
    case WM_ERASEBKGND: {
        RECT area;
        GetClientRect(hwnd, &area);
        FillRect(reinterpret_cast<HDC>(wparam), &area, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

void fit_frame(Window* window, int width, int height) {
    RECT frame{0, 0, scaled(window->hwnd, width), scaled(window->hwnd, height)};
    add_frame(window->hwnd, &frame, style_of(window), window->menu != nullptr);
    SetWindowPos(window->hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void register_class(HINSTANCE instance, const std::wstring& name, WNDPROC procedure, HICON icon,
                    HBRUSH background) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hIcon = icon;
    window_class.hIconSm = icon;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    window_class.hbrBackground = background;
    window_class.lpszClassName = name.c_str();
    RegisterClassExW(&window_class);
}

// The top-level windows show the program's icon, from its resources, in their caption and in
// the task bar.
void register_window_class(HINSTANCE instance, const std::wstring& name) {
    window_class_name = name;
    register_class(instance, window_class_name, window_procedure,
                   LoadIconW(instance, MAKEINTRESOURCEW(1)), GetSysColorBrush(COLOR_BTNFACE));
}

Window* window_of(HWND hwnd) {
    for (Window* window : windows()) {
        if (window->hwnd == hwnd) {
            return window;
        }
    }
    return nullptr;
}

double window_scale(HWND hwnd) {
    return window_dpi(hwnd) / 96.0;
}

int scaled(HWND hwnd, int units) {
    return static_cast<int>(std::lround(units * window_scale(hwnd)));
}

HFONT create_font(HWND hwnd, const std::wstring& face, int pixels) {
    return CreateFontW(-scaled(hwnd, pixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, face.c_str());
}

void refresh_fonts(Window* window) {
    if (window->font_pixels > 0) {
        HFONT old = window->font;
        window->font = create_font(window->hwnd, window->font_name, window->font_pixels);
        for (frontend::Control* control : window->controls) {
            place_control(control);
        }
        if (old != nullptr) {
            DeleteObject(old);
        }
    }
}

Window* frontend::create_window(Listener* listener) {
    auto* window = new Window;
    window->listener = listener;
    window->hwnd = CreateWindowExW(0, window_class_name.c_str(), L"", sizeable_style, CW_USEDEFAULT,
                                   CW_USEDEFAULT, 400, 300, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    windows().push_back(window);
    take_system_font(window);
    refresh_fonts(window);
    return window;
}

void frontend::destroy_window(Window* window) {
    if (window->modal) {
        end_modal(window);
    }
    std::erase(windows(), window);
    if (window == main_window) {
        main_window = nullptr;
    }
    DestroyWindow(window->hwnd);
    if (window->font != nullptr) {
        DeleteObject(window->font);
    }
    delete window;
}

frontend::Window* main_window = nullptr;

void frontend::set_main_window(Window* window) {
    main_window = window;
}

// An owned window stays above its owner and goes with it.
void frontend::set_window_owner(Window* window, Window* owner) {
    SetWindowLongPtrW(window->hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner->hwnd));
    window->owned = true;
    set_fixed_size(window, window->fixed_size);
}

void frontend::set_caption(Window* window, const std::string& caption) {
    SetWindowTextW(window->hwnd, widen(caption).c_str());
}

void frontend::set_client_size(Window* window, int width, int height) {
    fit_frame(window, width, height);
}

int frontend::client_width(const Window* window) {
    RECT area;
    GetClientRect(window->hwnd, &area);
    return static_cast<int>(std::lround(area.right / window_scale(window->hwnd)));
}

int frontend::client_height(const Window* window) {
    RECT area;
    GetClientRect(window->hwnd, &area);
    return static_cast<int>(std::lround(area.bottom / window_scale(window->hwnd)));
}

void frontend::set_fixed_size(Window* window, bool fixed) {
    const int width = client_width(window);
    const int height = client_height(window);
    window->fixed_size = fixed;
    SetWindowLongPtrW(
        window->hwnd, GWL_STYLE,
        static_cast<LONG_PTR>(style_of(window) |
                              (GetWindowLongPtrW(window->hwnd, GWL_STYLE) & WS_VISIBLE)));
    SetWindowPos(window->hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    fit_frame(window, width, height);
}

void frontend::set_screen_centre(Window* window) {
    window->centre = true;
}

void frontend::set_window_font(Window* window, const std::string& name, int pixels) {
    window->font_name = widen(name);
    window->font_pixels = pixels;
    refresh_fonts(window);
}

// Tab visits the controls in this order; the first of them that can take the focus gets it
// when the window is first shown.
void frontend::set_tab_order(Window* window, std::span<Control* const> controls) {
    window->tab_order.assign(controls.begin(), controls.end());
    HWND after = HWND_TOP;
    for (Control* control : controls) {
        SetWindowPos(control->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = control->hwnd;
    }
}

// While another window has the keyboard, the control that will get it back.
frontend::Control* frontend::focused_control(const Window* window) {
    Control* focus = control_of(GetFocus());
    if (focus != nullptr && focus->window == window) {
        return focus;
    }
    return GetActiveWindow() != window->hwnd ? window->focus : nullptr;
}

void frontend::show_window(Window* window) {
    centre_on_screen(window);
    ShowWindow(window->hwnd, IsIconic(window->hwnd) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window->hwnd);
    centre_on_screen(window);
}

void frontend::hide_window(Window* window) {
    ShowWindow(window->hwnd, SW_HIDE);
}

bool frontend::window_visible(const Window* window) {
    return IsWindowVisible(window->hwnd) != FALSE;
}

// The other windows are disabled, so their input is refused rather than kept for later.
void frontend::begin_modal(Window* window) {
    if (window->modal) {
        show_window(window);
        return;
    }
    window->modal = true;
    for (Window* other : windows()) {
        if (other != window && IsWindowEnabled(other->hwnd)) {
            EnableWindow(other->hwnd, FALSE);
            window->disabled.push_back(other->hwnd);
        }
    }
    show_window(window);
}

void frontend::end_modal(Window* window) {
    if (!window->modal) {
        hide_window(window);
        return;
    }
    window->modal = false;
    // Enabled before the window hides, so that the activation goes back to them.
    for (HWND other : window->disabled) {
        if (window_of(other) != nullptr) {
            EnableWindow(other, TRUE);
        }
    }
    window->disabled.clear();
    hide_window(window);
}

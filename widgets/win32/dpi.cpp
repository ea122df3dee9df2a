// The window's dots per inch. Each window has its own from Windows 10 version 1607 on; the older
// systems that the program runs on have one for the whole screen. The newer functions are looked
// up as the program runs, so that the program starts on both.

#include "widgets/win32/native.h"

namespace {

using dpi_for_window_function = UINT(WINAPI*)(HWND);
using adjust_for_dpi_function = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

struct dpi_functions {
    dpi_for_window_function dpi_for_window = nullptr;
    adjust_for_dpi_function adjust_for_dpi = nullptr;
};

// A function of user32 by its name, or null on a system that lacks it.
template <class Function> Function user32_function(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // Through the generic function type, which converts to and from any other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

const dpi_functions& functions() {
    static const dpi_functions found{
        user32_function<dpi_for_window_function>("GetDpiForWindow"),
        user32_function<adjust_for_dpi_function>("AdjustWindowRectExForDpi")};
    return found;
}

UINT system_dpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

} // namespace

UINT window_dpi(HWND hwnd) {
    if (const frontend::Window* window = window_of(hwnd); window != nullptr && window->dpi != 0) {
        return window->dpi;
    }
    if (functions().dpi_for_window != nullptr) {
        return functions().dpi_for_window(hwnd);
    }
    return system_dpi();
}

void add_frame(HWND hwnd, RECT* client, DWORD style, bool menu) {
    if (functions().adjust_for_dpi != nullptr) {
        functions().adjust_for_dpi(client, style, menu, 0, window_dpi(hwnd));
    } else {
        AdjustWindowRectEx(client, style, menu, 0);
    }
}

// The table on the Windows front end, run under Wine: the player's input goes through the system's
// input queue (SendInput) as the mouse and the keyboard give it, at the screen positions the system
// gives the controls, menu items, close boxes and frames; what the player sees is read back from
// the system's windows, controls and screen pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "contract/driver.h"
#include "widgets/win32/native.h"

namespace {

using contract::Rect;
using contract::Size;
using contract::Stroke;
using frontend::Control;
using frontend::Window;

// The windows' dots per inch as the system last told them: a move to a screen of another scale
// tells a window with WM_DPICHANGED. Kept with the window, so that it goes with it.
constexpr const wchar_t* told_dpi = L"contract_told_dpi";

UINT dpi_of(HWND hwnd) {
    const auto told = reinterpret_cast<UINT_PTR>(GetPropW(hwnd, told_dpi));
    return told != 0 ? static_cast<UINT>(told) : GetDpiForWindow(hwnd);
}

double scale_of(HWND hwnd) {
    return dpi_of(hwnd) / 96.0;
}

int units(HWND hwnd, long pixels) {
    return static_cast<int>(std::lround(static_cast<double>(pixels) / scale_of(hwnd)));
}

void send(INPUT input) {
    if (SendInput(1, &input, sizeof input) != 1) {
        throw std::runtime_error("the system refused the input");
    }
}

// The pointer moved to a point of the screen, in the normalised coordinates of the whole desktop,
// rounded up so that the system's scaling down lands on the very pixel.
void move_pointer(POINT at) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const long width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const long height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = ((at.x - left) * 65536L + width - 1) / width;
    input.mi.dy = ((at.y - top) * 65536L + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    send(input);
}

void press_button(TMouseButton button, bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    switch (button) {
    case mbRight:
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
        break;
    case mbMiddle:
        input.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
        break;
    case mbExtra1:
    case mbExtra2:
        input.mi.dwFlags = down ? MOUSEEVENTF_XDOWN : MOUSEEVENTF_XUP;
        input.mi.mouseData = button == mbExtra1 ? XBUTTON1 : XBUTTON2;
        break;
    case mbLeft:
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        break;
    }
    send(input);
}

void click_at(POINT at) {
    move_pointer(at);
    press_button(mbLeft, true);
    press_button(mbLeft, false);
}

// A key of the keyboard by its virtual key, with its scan code, as a keyboard gives it.
void press_key(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT) {
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    }
    send(input);
}

std::vector<WORD> modifiers(TShiftState keys) {
    std::vector<WORD> held;
    if ((keys & ssShift) != 0) {
        held.push_back(VK_SHIFT);
    }
    if ((keys & ssCtrl) != 0) {
        held.push_back(VK_CONTROL);
    }
    if ((keys & ssAlt) != 0) {
        held.push_back(VK_MENU);
    }
    return held;
}

void hold(const std::vector<WORD>& keys, bool down) {
    for (const WORD key : keys) {
        press_key(key, down);
    }
}

WORD virtual_key(Stroke stroke) {
    switch (stroke) {
    case Stroke::tab:
        return VK_TAB;
    case Stroke::enter:
        return VK_RETURN;
    case Stroke::escape:
        return VK_ESCAPE;
    case Stroke::up:
        return VK_UP;
    case Stroke::down:
        return VK_DOWN;
    case Stroke::left:
        return VK_LEFT;
    case Stroke::space:
        return VK_SPACE;
    case Stroke::right:
        break;
    }
    return VK_RIGHT;
}

POINT centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The rectangle on the screen of a control: for a field, the field and its arrows.
RECT screen_rect(const Control* control) {
    RECT rect;
    GetWindowRect(control->hwnd, &rect);
    if (control->arrows != nullptr) {
        RECT arrows;
        GetWindowRect(control->arrows, &arrows);
        UnionRect(&rect, &rect, &arrows);
    }
    return rect;
}

// Where on the screen the window answers that a part of its frame is (HTCLOSE, HTBOTTOMRIGHT): of
// the points near that corner for which it says so, the one nearest their middle.
POINT frame_point(HWND hwnd, LRESULT part) {
    RECT frame;
    GetWindowRect(hwnd, &frame);
    const bool top = part == HTCLOSE;
    const LONG from_y = top ? frame.top : std::max(frame.top, frame.bottom - 64);
    const LONG to_y = top ? std::min(frame.bottom, frame.top + 64) : frame.bottom;
    std::vector<POINT> points;
    for (LONG y = from_y; y < to_y; ++y) {
        for (LONG x = frame.right - 1; x >= std::max(frame.left, frame.right - 96); --x) {
            if (SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == part) {
                points.push_back({x, y});
            }
        }
    }
    if (points.empty()) {
        throw std::logic_error("the window's frame has no such part");
    }
    RECT box{frame.right, frame.bottom, frame.left, frame.top};
    for (const POINT point : points) {
        box = {std::min(box.left, point.x), std::min(box.top, point.y),
               std::max(box.right, point.x + 1), std::max(box.bottom, point.y + 1)};
    }
    const POINT middle = centre(box);
    return *std::ranges::min_element(points, {}, [&](POINT point) {
        return (point.x - middle.x) * (point.x - middle.x) +
               (point.y - middle.y) * (point.y - middle.y);
    });
}

// A drag of a window's frame. The system's loop that sizes the window holds the pointer only once
// it has begun: the pointer's move and release are given then, for given before, they would go to
// whatever lies under the pointer outside the window. As the loop begins, a message posted to the
// window gives it something to take, and the loop's first message shows it holds the pointer.
struct FrameDrag {
    HWND window = nullptr;
    POINT to{};
    bool released = false;
    bool ended = false;
};
FrameDrag frame_drag;

LRESULT CALLBACK sizing_begins(int code, WPARAM wparam, LPARAM lparam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && frame_drag.window != nullptr && message->hwnd == frame_drag.window) {
        if (message->message == WM_ENTERSIZEMOVE) {
            PostMessageW(frame_drag.window, WM_NULL, 0, 0);
        } else if (message->message == WM_EXITSIZEMOVE) {
            frame_drag.ended = true;
        }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK sizing_takes(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0 && frame_drag.window != nullptr && !frame_drag.released &&
        GetCapture() == frame_drag.window) {
        frame_drag.released = true;
        move_pointer(frame_drag.to);
        press_button(mbLeft, false);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

class Win32Driver final : public contract::Driver {
public:
    std::string name() const override { return "windows"; }

    void click(Control* control) override { click_at(centre(screen_rect(control))); }

    void drag(Control* picture, TMouseButton button, TShiftState keys, int from_x, int from_y,
              int to_x, int to_y) override {
        POINT from{from_x, from_y};
        POINT to{to_x, to_y};
        ClientToScreen(picture->hwnd, &from);
        ClientToScreen(picture->hwnd, &to);
        const std::vector<WORD> held = modifiers(keys);
        hold(held, true);
        move_pointer(from);
        press_button(button, true);
        move_pointer(to);
        press_button(button, false);
        hold(held, false);
    }

    void choose(frontend::Command* command) override {
        HWND hwnd = command->bar->window->hwnd;
        HMENU menu = command->bar->menu;
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            RECT rect;
            if (GetMenuItemID(menu, item) == command->id &&
                GetMenuItemRect(hwnd, menu, static_cast<UINT>(item), &rect)) {
                click_at(centre(rect));
                return;
            }
        }
        throw std::logic_error("the command is not on its window's menu bar");
    }

    void key(Stroke stroke, TShiftState keys) override {
        const std::vector<WORD> held = modifiers(keys);
        hold(held, true);
        press_key(virtual_key(stroke), true);
        press_key(virtual_key(stroke), false);
        hold(held, false);
    }

    // Each character by its key on the keyboard, with Shift where the layout wants it; one that
    // the layout lacks comes as the character itself, as an input method gives it.
    void type(const std::string& text) override {
        for (const wchar_t character : widen(text)) {
            const SHORT key = VkKeyScanW(character);
            if (key != -1 && (HIBYTE(key) & ~1) == 0) {
                const std::vector<WORD> held =
                    modifiers((HIBYTE(key) & 1) != 0 ? TShiftState{ssShift} : TShiftState{0});
                hold(held, true);
                press_key(LOBYTE(key), true);
                press_key(LOBYTE(key), false);
                hold(held, false);
                continue;
            }
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE;
            send(input);
            input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
            send(input);
        }
    }

    void close(Window* window) override { click_at(frame_point(window->hwnd, HTCLOSE)); }

    // The frame's lower right corner dragged by the pointer, through the system's own loop that
    // sizes a window.
    void resize(Window* window, int width, int height) override {
        HWND hwnd = window->hwnd;
        RECT client;
        GetClientRect(hwnd, &client);
        const POINT from = frame_point(hwnd, HTBOTTOMRIGHT);
        frame_drag = {
            hwnd,
            {from.x + static_cast<LONG>(std::lround(width * scale_of(hwnd))) - client.right,
             from.y + static_cast<LONG>(std::lround(height * scale_of(hwnd))) - client.bottom}};
        HHOOK sent =
            SetWindowsHookExW(WH_CALLWNDPROC, sizing_begins, nullptr, GetCurrentThreadId());
        HHOOK taken = SetWindowsHookExW(WH_MSGFILTER, sizing_takes, nullptr, GetCurrentThreadId());
        move_pointer(from);
        press_button(mbLeft, true);
        const bool ended = wait_until([] { return frame_drag.ended; }, std::chrono::seconds(10));
        UnhookWindowsHookEx(taken);
        UnhookWindowsHookEx(sent);
        frame_drag = {};
        if (!ended) {
            throw std::runtime_error("the system's loop that sizes the window did not end");
        }
    }

    // As the system tells a window moved to a screen of another scale: the new dots per inch and
    // a frame for the same client area in units, where the window is.
    bool move_to_scale(Window* window, double scale) override {
        HWND hwnd = window->hwnd;
        const auto dpi = static_cast<UINT>(std::lround(96 * scale));
        if (dpi == dpi_of(hwnd)) {
            return true;
        }
        RECT client;
        GetClientRect(hwnd, &client);
        RECT frame{0, 0, static_cast<LONG>(std::lround(client.right * dpi / dpi_of(hwnd))),
                   static_cast<LONG>(std::lround(client.bottom * dpi / dpi_of(hwnd)))};
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)),
                                 GetMenu(hwnd) != nullptr,
                                 static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)), dpi);
        RECT place;
        GetWindowRect(hwnd, &place);
        RECT suggested{place.left, place.top, place.left + frame.right - frame.left,
                       place.top + frame.bottom - frame.top};
        SetPropW(hwnd, told_dpi, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(dpi)));
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        return true;
    }

    // The program's own loop, as the game runs it, until done; between turns it waits for a
    // message or a short while, for what changes without one.
    bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) override {
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            frontend::process_events(false);
            if (done()) {
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return done();
            }
            MsgWaitForMultipleObjectsEx(0, nullptr,
                                        static_cast<DWORD>(std::min<long long>(left.count(), 20)),
                                        QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }

    // The system's tick count, which its timers go by.
    std::chrono::milliseconds now() override { return std::chrono::milliseconds(GetTickCount64()); }

    std::string caption(const Window* window) override {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window->hwnd)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window->hwnd, text.data(), static_cast<int>(text.size()))));
        return narrow(text);
    }

    Size client_size(const Window* window) override {
        RECT client;
        GetClientRect(window->hwnd, &client);
        return {units(window->hwnd, client.right), units(window->hwnd, client.bottom)};
    }

    bool shown(const Window* window) override { return IsWindowVisible(window->hwnd) != FALSE; }

    bool resizable(const Window* window) override {
        return (GetWindowLongW(window->hwnd, GWL_STYLE) & WS_THICKFRAME) != 0;
    }

    Size off_centre(const Window* window) override {
        RECT frame;
        GetWindowRect(window->hwnd, &frame);
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        const POINT middle = centre(frame);
        const POINT work_middle = centre(work);
        return {units(window->hwnd, middle.x - work_middle.x),
                units(window->hwnd, middle.y - work_middle.y)};
    }

    Rect bounds(const Control* control) override {
        HWND parent = control->window->hwnd;
        RECT rect = screen_rect(control);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        return {units(parent, rect.left), units(parent, rect.top),
                units(parent, rect.right - rect.left), units(parent, rect.bottom - rect.top)};
    }

    // A field's lines end as the system's pairs, a button's text doubles an ampersand it shows.
    std::string shown_text(const Control* control) override {
        const int length = GetWindowTextLengthW(control->hwnd);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(control->hwnd, text.data(), static_cast<int>(text.size()))));
        std::wstring shown;
        for (std::size_t k = 0; k < text.size(); ++k) {
            if (text[k] == L'\r' && k + 1 < text.size() && text[k + 1] == L'\n') {
                continue;
            }
            if (control->kind == frontend::Kind::button && text[k] == L'&' && k + 1 < text.size() &&
                text[k + 1] == L'&') {
                ++k;
            }
            shown += text[k];
        }
        return narrow(shown);
    }

    contract::Font font(const Control* control) override {
        auto font = reinterpret_cast<HFONT>(SendMessageW(control->hwnd, WM_GETFONT, 0, 0));
        if (font == nullptr) {
            font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        }
        LOGFONTW face{};
        GetObjectW(font, sizeof face, &face);
        return {narrow(face.lfFaceName), units(control->window->hwnd, std::abs(face.lfHeight))};
    }

    bool shown(const Control* control) override { return IsWindowVisible(control->hwnd) != FALSE; }
    bool enabled(const Control* control) override {
        return IsWindowEnabled(control->hwnd) != FALSE;
    }
    bool has_focus(const Control* control) override { return GetFocus() == control->hwnd; }

    std::vector<std::string> items(const Control* list) override {
        std::vector<std::string> shown;
        const auto count = SendMessageW(list->hwnd, CB_GETCOUNT, 0, 0);
        for (WPARAM item = 0; static_cast<LRESULT>(item) < count; ++item) {
            const auto length = SendMessageW(list->hwnd, CB_GETLBTEXTLEN, item, 0);
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            SendMessageW(list->hwnd, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(length));
            shown.push_back(narrow(text));
        }
        return shown;
    }

    int selected(const Control* list) override {
        return static_cast<int>(SendMessageW(list->hwnd, CB_GETCURSEL, 0, 0));
    }

    // The picture's pixels as its window shows them, copied from its device context; the screen
    // has no transparency, so every pixel comes opaque.
    std::vector<std::uint32_t> grab(const Control* picture) override {
        RECT area;
        GetClientRect(picture->hwnd, &area);
        const int width = area.right;
        const int height = area.bottom;
        const BITMAPINFO info = pixel_layout(width, height);
        void* bits = nullptr;
        HDC window_dc = GetDC(picture->hwnd);
        HDC copy_dc = CreateCompatibleDC(window_dc);
        HBITMAP copy = CreateDIBSection(window_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        std::vector<std::uint32_t> pixels;
        if (copy != nullptr) {
            const HGDIOBJ old = SelectObject(copy_dc, copy);
            BitBlt(copy_dc, 0, 0, width, height, window_dc, 0, 0, SRCCOPY);
            GdiFlush();
            const auto* words = static_cast<const std::uint32_t*>(bits);
            pixels.assign(words, words + static_cast<std::ptrdiff_t>(width) * height);
            for (std::uint32_t& pixel : pixels) {
                pixel |= 0xFF000000u;
            }
            SelectObject(copy_dc, old);
            DeleteObject(copy);
        }
        DeleteDC(copy_dc);
        ReleaseDC(picture->hwnd, window_dc);
        return pixels;
    }
};

} // namespace

contract::Driver& contract::driver() {
    static Win32Driver win32_driver;
    return win32_driver;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    frontend::start(argc, argv);
    const int result = RUN_ALL_TESTS();
    frontend::stop();
    return result;
}

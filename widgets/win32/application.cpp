// The application, its message loop and the error box, over the Windows API.

#include "widgets/win32/native.h"

namespace {

bool quitting = false;

// Enter, Esc and Tab act on the window as a whole: the program decides what Enter and Esc do, and
// Tab walks the window's tab order. A drop-down list that is open keeps its own keys.
bool window_key(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    const WPARAM key = message.wParam;
    if (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB) {
        return false;
    }
    frontend::Window* window = window_of(GetAncestor(message.hwnd, GA_ROOT));
    if (window == nullptr) {
        return false;
    }
    frontend::Control* focus = control_of(GetFocus());
    if (focus != nullptr && focus->kind == frontend::Kind::select &&
        SendMessageW(focus->hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0) {
        return false;
    }
    if (key == VK_TAB) {
        const auto& order = window->tab_order;
        if (order.empty()) {
            return true;
        }
        const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        std::size_t at = order.size();
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (order[k] == focus) {
                at = k;
            }
        }
        for (std::size_t step = 1; step <= order.size(); ++step) {
            const std::size_t start = at == order.size() ? (back ? 0 : order.size() - 1) : at;
            const std::size_t next = back ? (start + order.size() * 2 - step) % order.size()
                                          : (start + step) % order.size();
            HWND target = order[next]->hwnd;
            if (IsWindowVisible(target) && IsWindowEnabled(target)) {
                frontend::focus(order[next]); // a field's text comes selected, to be typed over
                break;
            }
        }
        return true;
    }
    window->listener->KeyPressed(key == VK_RETURN ? frontend::Key::enter : frontend::Key::escape,
                                 focus);
    return true;
}

// Handles one message; the quit message ends the loop that run keeps.
void handle(const MSG& message) {
    if (message.message == WM_QUIT) {
        quitting = true;
    } else if (!window_key(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

// The window classes are registered once, under the names of the first start's identity.
void frontend::start(int&, char**, const Identity& identity) {
    static const bool registered = [&identity] {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        const std::wstring prefix = widen(identity.class_prefix);
        register_window_class(instance, prefix + L"Window");
        register_picture_class(instance, prefix + L"Picture");
        return true;
    }();
    (void)registered;
    quitting = false;
}

void frontend::stop() {}

void frontend::run() {
    while (!quitting) {
        process_events(true);
    }
}

void frontend::quit() {
    PostQuitMessage(0);
}

// Waits, when asked, until a message comes, then handles every message that is waiting.
void frontend::process_events(bool wait) {
    MSG message;
    if (wait && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        WaitMessage();
    }
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        handle(message);
    }
}

bool frontend::has_display() {
    return true;
}

// The user's preferred UI languages, best first ("en-US"); under Wine they follow LANG.
std::vector<std::string> frontend::preferred_languages() {
    ULONG count = 0;
    ULONG size = 0;
    std::vector<std::string> languages;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return languages;
    }
    std::wstring list(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
        return languages;
    }
    for (const wchar_t* name = list.c_str(); *name != L'\0'; name += wcslen(name) + 1) {
        languages.push_back(narrow(name));
    }
    return languages;
}

void frontend::set_language(const std::string&) {}

void frontend::show_error(const std::string& message) {
    HWND owner = GetActiveWindow();
    std::wstring title;
    if (main_window != nullptr) {
        title.resize(GetWindowTextLengthW(main_window->hwnd) + 1);
        title.resize(
            GetWindowTextW(main_window->hwnd, title.data(), static_cast<int>(title.size())));
    }
    MessageBoxW(owner, widen(message).c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

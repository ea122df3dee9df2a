// The Windows program as a screen reader that reads window names finds it: started by this tool,
// its picture's window is named after the picture and says the keys.
//   window_names <zorvan_cube.exe>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The picture's window class (widgets/win32/picture.cpp).
constexpr const wchar_t* picture_class = L"ZorvanCubePicture";

std::string utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    return out;
}

BOOL CALLBACK find_picture(HWND hwnd, LPARAM found) {
    wchar_t name[128];
    GetClassNameW(hwnd, name, 128);
    if (std::wstring(name) == picture_class) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_names <zorvan_cube.exe>\n");
        return 2;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "FAIL the program did not start\n");
        return 1;
    }
    WaitForInputIdle(process.hProcess, 30000);
    // The main window, then its picture, as they come; a busy machine may be slow to start.
    HWND picture = nullptr;
    for (int k = 0; k < 300 && picture == nullptr; ++k) {
        if (HWND main = FindWindowW(nullptr, L"Кубик Зорвана")) {
            EnumChildWindows(main, find_picture, reinterpret_cast<LPARAM>(&picture));
        }
        if (picture == nullptr) {
            Sleep(100);
        }
    }
    int failures = 0;
    if (picture == nullptr) {
        std::printf("FAIL the main window and its picture were not found\n");
        ++failures;
    } else {
        wchar_t text[1024];
        GetWindowTextW(picture, text, 1024);
        const std::wstring name = text;
        const bool named =
            name.rfind(L"Кубик. ", 0) == 0 && name.find(L"F10") != std::wstring::npos;
        std::printf("%s the picture's window is named after the picture and says the keys: %s\n",
                    named ? "ok  " : "FAIL", utf8(name).c_str());
        failures += named ? 0 : 1;
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return failures == 0 ? 0 : 1;
}

#pragma once
// The Windows front end's objects behind the front-end handles, and what its files share.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "widgets/frontend.h"

// Texts cross the Windows API as UTF-16.
std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& text);
// A menu command's or a button's text as the system shows it as it is: the ampersands, which it
// would read as marking a mnemonic, doubled.
std::wstring with_literal_ampersands(const std::wstring& text);

struct frontend::Window {
    HWND hwnd = nullptr;
    Listener* listener = nullptr;
    MenuBar* menu = nullptr;
    std::vector<Control*> controls;
    std::vector<Control*> tab_order;
    Control* default_button = nullptr;
    Control* cancel_button = nullptr;
    // The face and height in the window's units that its controls take: the system's default
    // font for windows until the window asks for its own (set_window_font).
    std::wstring font_name;
    int font_pixels = 0;
    HFONT font = nullptr;
    bool fixed_size = false;
    bool owned = false;
    bool centre = false;
    bool centred = false;
    bool modal = false;
    // The dots per inch the system last gave the window as it moved to a screen of another
    // scale, or 0 before it has moved.
    UINT dpi = 0;
    // The control that had the keyboard focus when the window last lost it to another window: it
    // gets the focus back when the window is active again.
    Control* focus = nullptr;
    // The windows that this one disabled while it is modal.
    std::vector<HWND> disabled;
};

struct frontend::Control {
    Window* window = nullptr;
    Kind kind = Kind::label;
    HWND hwnd = nullptr;
    // The spin edit's arrow buttons.
    HWND arrows = nullptr;
    Listener* listener = nullptr;
    // In the window's units; placed at the window's DPI.
    int left = 0, top = 0, width = 0, height = 0;
    // A height of its own, or 0 for the window's font.
    int font_pixels = 0;
    HFONT font = nullptr;
    // The picture's pixels, as last presented.
    const std::uint32_t* pixels = nullptr;
    int pixels_width = 0, pixels_height = 0;
    // What a screen reader says of the control (the picture's window name).
    std::string accessible_name;
    std::string accessible_description;
};

struct frontend::Command {
    MenuBar* bar = nullptr;
    UINT id = 0;
    Listener* listener = nullptr;
};

struct frontend::MenuBar {
    Window* window = nullptr;
    HMENU menu = nullptr;
    std::vector<Command*> commands;
};

// The application's first window: its caption names the program in the error box.
extern frontend::Window* main_window;

// The window's dots per inch: its own where the system gives each window one, else the screen's.
UINT window_dpi(HWND hwnd);
// Widens the client rectangle by the frame, caption and menu bar of a window of that style, at the
// window's dots per inch.
void add_frame(HWND hwnd, RECT* client, DWORD style, bool menu);
// The window's device pixels per unit: 1 at 96 dots per inch.
double window_scale(HWND hwnd);
int scaled(HWND hwnd, int units);
// The face at a height in the window's units, made for the window's current scale.
HFONT create_font(HWND hwnd, const std::wstring& face, int pixels);
// Places the control at the window's current scale and gives it its font.
void place_control(frontend::Control* control);
// Makes the window's fonts for its current scale and gives them to its controls.
void refresh_fonts(frontend::Window* window);
// The control that a window handle belongs to, if it is one of ours.
frontend::Control* control_of(HWND hwnd);
frontend::Window* window_of(HWND hwnd);

// Registers a window class with the arrow for its cursor, and the icon and background given (or
// none, when null).
void register_class(HINSTANCE instance, const std::wstring& name, WNDPROC procedure, HICON icon,
                    HBRUSH background);
// The window classes, registered at start under the names the application's identity gives.
void register_window_class(HINSTANCE instance, const std::wstring& name);
void register_picture_class(HINSTANCE instance, const std::wstring& name);
extern std::wstring window_class_name;
extern std::wstring picture_class_name;

// How the system's bitmap functions read the program's pixels: a word each, rows from the top
// down.
BITMAPINFO pixel_layout(int width, int height);

// Menu commands by their identifier.
frontend::Command* command_by_id(UINT id);

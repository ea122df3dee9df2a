#pragma once
// Whether the program has a display to open its windows on.

// True when a display server is named (X11 or Wayland) or a platform is chosen explicitly
// (for example the offscreen one); arguments are the environment's values, null when unset.
bool display_available(const char* x11_display, const char* wayland_display, const char* platform);

// The one line printed instead of starting on a machine without a display.
extern const char* const no_display_message;

// The one line printed when the display goes away under the running program.
extern const char* const display_lost_message;

// Whether this process has a display: the environment's values as display_available reads them on
// the desktop; always true in the browser and the headless front end.
bool screen_available();

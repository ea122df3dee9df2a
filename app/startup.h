#pragma once
// The program from start to end, as main runs it.

#include <optional>

#include "widgets/frontend.h"

// The names the system knows the program by: its desktop entry and icon (the build's application
// id), and its window classes on Windows.
frontend::Identity program_identity();

// Chooses the language the system asks for (app/translate.h), then builds the main window, which
// becomes the main form and draws the first picture as it is created. The scramble dialog and the
// help window are built when first opened; the size-and-mode window, which no command opens, when a
// caller builds it. The application object must exist.
void create_windows();

// Takes the program's own options from what the toolkit left of the command line, before the
// windows are created: --symbols shows the cells' symbols from the start. An argument that is none
// of them is refused with one line that names --help; then the exit code to end with.
std::optional<int> take_start_options(int argc, const char* const* argv);

// Starts the game and runs it until the main window closes; returns the exit code. An exception
// that escapes the start-up or the event loop is shown in the error box and the program ends.
// --help prints the options and ends with 0, with or without a display; an argument that neither
// the toolkit nor the program knows ends it with 2.
int run_game(int argc, char* argv[]);

#pragma once
// The program from start to end, as main runs it.

#include "widgets/frontend.h"

// The names the system knows the program by: its desktop entry and icon (the build's application
// id), and its window classes on Windows.
frontend::Identity program_identity();

// Chooses the language the system asks for (app/translate.h), then builds the main window, which
// becomes the main form and draws the first picture as it is created. The scramble dialog and the
// help window are built when first opened; the size-and-mode window, which no command opens, when a
// caller builds it. The application object must exist.
void create_windows();

// Starts the game and runs it until the main window closes; returns the exit code. An exception
// that escapes the start-up or the event loop is shown in the error box and the program ends.
// --help prints the options and ends with 0; an argument that neither the toolkit nor the program
// knows is refused with one line and ends with 2; --symbols shows the cells' symbols from the
// start.
int run_game(int argc, char* argv[]);

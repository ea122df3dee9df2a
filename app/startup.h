#pragma once
// The program from start to end, as main runs it.

// Builds the windows in their order: the main window first, which becomes the main form and
// draws the first picture as it is created, then the size-and-mode window, the scramble dialog
// and the help window, all three hidden. The application object must exist.
void create_windows();

// Starts the game and runs it until the main window closes; returns the exit code. An exception
// that escapes the start-up or the event loop is shown in the error box and the program ends.
int run_game(int argc, char* argv[]);

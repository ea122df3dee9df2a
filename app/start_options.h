#pragma once
// The program's own start options, read from the command line once the toolkit has taken its own
// (such as -platform). The browser's page passes the options its address asks for.

#include <string>

struct start_options {
    bool help = false;    // --help: the options, and nothing started
    bool symbols = false; // --symbols: the cells' symbols shown from the start
    std::string unknown;  // the first argument that is none of them, or empty
};

// Reads argv[1] to argv[argc - 1].
start_options read_start_options(int argc, const char* const* argv);

// What --help prints: the synopsis and one line for each option.
extern const char* const help_text;
// The one line that refuses an unknown argument and names --help.
std::string unknown_option_text(const std::string& argument);

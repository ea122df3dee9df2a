#include "app/start_options.h"

#include <string_view>

start_options read_start_options(int argc, const char* const* argv) {
    start_options options;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--symbols") {
            options.symbols = true;
        } else if (options.unknown.empty()) {
            options.unknown = argument;
        }
    }
    return options;
}

const char* const help_text =
    "Usage: zorvan_cube [--symbols] [toolkit options]\n"
    "A cube puzzle turned with the mouse or the keys.\n"
    "\n"
    "  --symbols  shows a symbol on every cell, one for each colour (Space switches them)\n"
    "  --help     shows this help and ends\n";

std::string unknown_option_text(const std::string& argument) {
    return "zorvan_cube: unknown option " + argument + " (zorvan_cube --help lists the options)";
}

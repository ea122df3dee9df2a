#include "app/startup.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "app/memory_return.h"
#include "app/start_options.h"
#include "app/translate.h"
#include "app/unit1.h"
#include "view/symbols.h"
#include "widgets/application.h"
#include "widgets/display.h"
#include "widgets/error_box.h"
#include "widgets/frontend.h"
#include "widgets/translation.h"

frontend::Identity program_identity() {
    return {CUBE_APP_ID, "ZorvanCube"};
}

void create_windows() {
    Application->Initialize();
    const std::string language = choose_language(frontend::preferred_languages());
    use_language(language);
    set_translator(tr);
    frontend::set_language(language);
    Application->CreateForm(Form1);
}

std::optional<int> take_start_options(int argc, const char* const* argv) {
    const start_options asked = read_start_options(argc, argv);
    if (!asked.unknown.empty()) {
        std::fprintf(stderr, "%s\n", unknown_option_text(asked.unknown).c_str());
        return 2;
    }
    symbols_shown = asked.symbols;
    return std::nullopt;
}

int run_game(int argc, char* argv[]) {
    return_large_blocks_when_freed();
    // The help needs no display.
    if (read_start_options(argc, argv).help) {
        std::fputs(help_text, stdout);
        return 0;
    }
    if (!screen_available()) {
        std::fprintf(stderr, "%s\n", no_display_message);
        return 1;
    }
    TApplication application(argc, argv, program_identity());
    if (const std::optional<int> end = take_start_options(argc, argv)) {
        return *end;
    }
    try {
        create_windows();
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    } catch (const char* message) {
        show_error(message);
    }
    return 0;
}

#include "widgets/error_box.h"

#include "widgets/frontend.h"
#include "widgets/translation.h"

TErrorReporter error_reporter;

void show_error(const std::string& message) {
    const std::string shown = translated(message.c_str());
    if (error_reporter) {
        error_reporter(shown);
        return;
    }
    frontend::show_error(shown);
}

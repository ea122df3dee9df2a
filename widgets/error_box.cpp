#include "widgets/error_box.h"

#include "widgets/frontend.h"

TErrorReporter error_reporter;

void show_error(const std::string& message) {
    if (error_reporter) {
        error_reporter(message);
        return;
    }
    frontend::show_error(message);
}

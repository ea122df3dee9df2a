#include "widgets/handler_guard.h"

#include <exception>
#include <string>

#include "widgets/error_box.h"

void run_handler(const std::function<void()>& handler) {
    if (!handler) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& e) {
        show_error(e.what());
    } catch (const char* message) {
        show_error(message != nullptr ? message : "");
    } catch (const std::string& message) {
        show_error(message);
    } catch (...) {
        show_error("Unknown exception");
    }
}

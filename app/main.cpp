#include <cstdio>
#include <cstdlib>

#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "platform/application.h"
#include "platform/display.h"
#include "platform/error_box.h"

int main(int argc, char* argv[]) {
    if (!display_available(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                           std::getenv("QT_QPA_PLATFORM"))) {
        std::fprintf(stderr, "%s\n", no_display_message);
        return 1;
    }
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    } catch (const char* message) {
        show_error(message);
    }
    return 0;
}

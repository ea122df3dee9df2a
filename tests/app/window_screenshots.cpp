// Pictures of every window as the desktop program draws it, in the language its environment asks
// for, for a person to look at: window_screenshots <folder> writes <folder>/<window>.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <memory>

#include "app/progress_window.h"
#include "app/startup.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "support/qt_access.h"
#include "widgets/application.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    TApplication application(argc, argv, program_identity());
    create_windows();
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(ProgressWindow);
    Form2->stcb->SetItemIndex(2);
    ProgressWindow->ShowProgress(1234567, 2147483647);
    const std::pair<TForm*, const char*> windows[] = {{Form1, "main"},
                                                      {Form2, "size"},
                                                      {Form3, "scramble"},
                                                      {Form4, "help"},
                                                      {ProgressWindow, "progress"}};
    for (const auto& [form, name] : windows) {
        form->Show();
        if (!QTest::qWaitForWindowExposed(qt_window(form))) {
            return 1;
        }
        QApplication::processEvents();
        const QString file = folder + "/" + name + ".png";
        if (!qt_window(form)->grab().save(file)) {
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

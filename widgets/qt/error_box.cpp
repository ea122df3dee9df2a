/*
 * An error goes to error_reporter if one is set; otherwise a critical message box blocks until the
 * user dismisses it.
 */
#include "widgets/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

TErrorReporter error_reporter;

void show_error(const std::string& message) {
    if (error_reporter) {
        error_reporter(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          QString::fromStdString(message));
}

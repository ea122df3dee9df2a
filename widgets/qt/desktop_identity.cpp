#include "widgets/qt/desktop_identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>

// The installed desktop entry and icon are named after the id.
void announce_desktop_identity(const std::string& desktop_id) {
    const QString id = QString::fromStdString(desktop_id);
    if (!id.isEmpty()) {
        QGuiApplication::setDesktopFileName(id);
    }
    // The icon theme's copy, when installed, follows the desktop's own icon theme; the copies
    // built into the program stand in when it runs uninstalled. A program without them (a test)
    // keeps the toolkit's default.
    QIcon built_in;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        const QString file = QStringLiteral(":/window_icon/%1.png").arg(size);
        if (QFile::exists(file)) {
            built_in.addFile(file, QSize(size, size));
        }
    }
    const QIcon icon = id.isEmpty() ? built_in : QIcon::fromTheme(id, built_in);
    if (!icon.isNull()) {
        QGuiApplication::setWindowIcon(icon);
    }
}

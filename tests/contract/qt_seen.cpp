#include "contract/qt_seen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "widgets/qt/control_widgets.h"
#include "widgets/qt/native.h"

namespace contract {

// Lets the events through, waking at least every few milliseconds to ask again.
bool QtSeen::wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    QTimer wake;
    wake.start(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

std::chrono::milliseconds QtSeen::now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Size QtSeen::client_size(const frontend::Window* window) {
    return {window->client->width(), window->client->height()};
}

Rect QtSeen::bounds(const frontend::Control* control) {
    const auto* window = static_cast<const frontend::Window*>(control->widget->window());
    const QPoint at = control->widget->mapTo(window->client, QPoint(0, 0));
    return {at.x(), at.y(), control->widget->width(), control->widget->height()};
}

std::string QtSeen::shown_text(const frontend::Control* control) {
    const QWidget* widget = control->widget;
    switch (control->kind) {
    case frontend::Kind::label:
        return static_cast<const QLabel*>(widget)->text().toStdString();
    case frontend::Kind::button:
        return static_cast<const QPushButton*>(widget)->text().toStdString();
    case frontend::Kind::spin:
        return static_cast<const SpinWidget*>(widget)->text().toStdString();
    case frontend::Kind::memo:
        return static_cast<const QPlainTextEdit*>(widget)->toPlainText().toStdString();
    case frontend::Kind::select:
        return static_cast<const QComboBox*>(widget)->currentText().toStdString();
    case frontend::Kind::picture:
        break;
    }
    return {};
}

// The face asked for, which Qt may draw with a substitute, at the height it draws.
Font QtSeen::font(const frontend::Control* control) {
    const QFont font = control->widget->font();
    return {font.family().toStdString(), QFontInfo(font).pixelSize()};
}

bool QtSeen::shown(const frontend::Control* control) {
    return control->widget->isVisibleTo(control->widget->window()) && control->widget->isVisible();
}

bool QtSeen::enabled(const frontend::Control* control) {
    return control->widget->isEnabled();
}

std::vector<std::string> QtSeen::items(const frontend::Control* list) {
    const auto* box = static_cast<const QComboBox*>(list->widget);
    std::vector<std::string> items;
    for (int k = 0; k < box->count(); ++k) {
        items.push_back(box->itemText(k).toStdString());
    }
    return items;
}

int QtSeen::selected(const frontend::Control* list) {
    return static_cast<const QComboBox*>(list->widget)->currentIndex();
}

} // namespace contract

// Windows: top-level widgets with a menu bar and a client area.

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "widgets/qt/native.h"
#include "widgets/qt/owned_window.h"

using frontend::Window;

namespace {

// A window that belongs to another keeps the flags of one.
void set_window_flags(QWidget* window, Qt::WindowFlags flags) {
    window->setWindowFlags(has_owner(window) ? owned_window_flags(flags) : flags);
}

// The window's frame is known only once it is shown: the centring is done again with it.
void centre_on_screen(Window* window) {
    if (!window->centre || window->centred) {
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->centred = window->isVisible();
}

// The control whose widget is, or holds, the focus widget.
frontend::Control* control_of(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant control = widget->property("frontend_control");
        if (control.isValid()) {
            return static_cast<frontend::Control*>(control.value<void*>());
        }
    }
    return nullptr;
}

} // namespace

Window::Window(Listener* listener_) : listener(listener_), client(new QWidget(this)) {
    setWindowFlags(Qt::Window);
    frontend::set_fixed_size(this, false);
}

int Window::MenuHeight() const {
    return menu != nullptr ? menu->sizeHint().height() : 0;
}

void Window::Place() {
    const int menu_height = MenuHeight();
    if (menu != nullptr) {
        menu->setGeometry(0, 0, width(), menu_height);
    }
    client->setGeometry(0, menu_height, width(), std::max(0, height() - menu_height));
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
    listener->Resized();
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centre_on_screen(this);
}

// The listener decides what the close box does.
void Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    listener->CloseRequested();
}

// Enter and Esc reach the window when the focused control leaves them.
void Window::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        listener->KeyPressed(frontend::Key::enter, control_of(focusWidget()));
        break;
    case Qt::Key_Escape:
        listener->KeyPressed(frontend::Key::escape, control_of(focusWidget()));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

Window* frontend::create_window(Listener* listener) {
    return new Window(listener);
}

void frontend::destroy_window(Window* window) {
    delete window;
}

void frontend::set_main_window(Window*) {}

void frontend::set_window_owner(Window* window, Window* owner) {
    give_window_to(window, owner);
}

void frontend::set_caption(Window* window, const std::string& caption) {
    window->setWindowTitle(QString::fromStdString(caption));
}

void frontend::set_client_size(Window* window, int width, int height) {
    const int outer_height = height + window->MenuHeight();
    if (window->fixed_size) {
        window->setFixedSize(width, outer_height);
    } else {
        window->resize(width, outer_height);
    }
    window->Place();
}

int frontend::client_width(const Window* window) {
    return window->client->width();
}
int frontend::client_height(const Window* window) {
    return window->client->height();
}

void frontend::set_fixed_size(Window* window, bool fixed) {
    window->fixed_size = fixed;
    if (fixed) {
        set_window_flags(window, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        window->setFixedSize(window->size());
    } else {
        set_window_flags(window, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void frontend::set_screen_centre(Window* window) {
    window->centre = true;
}

// Windows' narrow dialog face, which a window may ask for by name, is missing on Linux: faces of
// similar width stand in, so that texts measured for it stay inside their controls. Faces the
// toolkit finds keep their own names.
void frontend::set_window_font(Window* window, const std::string& name, int pixels) {
    static const bool substituted = [] {
        QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans",
                                                     "Arimo", "DejaVu Sans Condensed"});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromStdString(name));
    font.setPixelSize(pixels);
    window->setFont(font);
}

void frontend::set_tab_order(Window*, std::span<Control* const> controls) {
    for (std::size_t k = 1; k < controls.size(); ++k) {
        QWidget::setTabOrder(controls[k - 1]->widget, controls[k]->widget);
    }
}

frontend::Control* frontend::focused_control(const Window* window) {
    return control_of(window->focusWidget());
}

void frontend::show_window(Window* window) {
    centre_on_screen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void frontend::hide_window(Window* window) {
    window->hide();
}

bool frontend::window_visible(const Window* window) {
    return window->isVisible();
}

// The toolkit takes a change of modality only while the window is hidden.
void frontend::begin_modal(Window* window) {
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    show_window(window);
}

void frontend::end_modal(Window* window) {
    window->hide();
    window->setWindowModality(Qt::NonModal);
}

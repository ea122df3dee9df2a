// Controls: one toolkit widget each, on the client area of their window.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>

#include "widgets/qt/control_widgets.h"
#include "widgets/qt/native.h"

using frontend::Control;
using frontend::Kind;

namespace {

QWidget* make_widget(QWidget* parent, Kind kind, frontend::Listener* listener) {
    switch (kind) {
    case Kind::label:
        return new QLabel(parent);
    case Kind::button: {
        auto* button = new ButtonWidget(parent);
        QObject::connect(button, &QPushButton::clicked, [listener] { listener->Click(); });
        return button;
    }
    case Kind::spin:
        return new SpinWidget(listener, parent);
    case Kind::select: {
        auto* box = new QComboBox(parent);
        box->setEditable(false);
        return box;
    }
    case Kind::memo: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return edit;
    }
    case Kind::picture:
        break;
    }
    return new PictureWidget(listener, parent);
}

template <class T> T* as(const Control* control) {
    return static_cast<T*>(control->widget);
}

void set_icon(Control* button, QStyle::StandardPixmap icon) {
    auto* widget = as<QPushButton>(button);
    widget->setIcon(widget->style()->standardIcon(icon));
}

} // namespace

Control* frontend::create_control(Window* window, Kind kind, Listener* listener) {
    auto* control = new Control{make_widget(window->client, kind, listener), kind, listener};
    control->widget->setProperty("frontend_control", QVariant::fromValue<void*>(control));
    control->widget->show();
    return control;
}

void frontend::destroy_control(Control* control) {
    delete control->widget;
    delete control;
}

void frontend::set_bounds(Control* control, int left, int top, int width, int height) {
    control->widget->setGeometry(left, top, width, height);
}

void frontend::set_text(Control* control, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    switch (control->kind) {
    case Kind::label:
        as<QLabel>(control)->setText(qtext);
        break;
    case Kind::button:
        as<QPushButton>(control)->setText(qtext);
        break;
    case Kind::spin:
        as<SpinWidget>(control)->SetText(qtext);
        break;
    case Kind::memo:
        as<QPlainTextEdit>(control)->setPlainText(qtext);
        break;
    case Kind::select:
    case Kind::picture:
        break;
    }
}

std::string frontend::text(const Control* control) {
    switch (control->kind) {
    case Kind::label:
        return as<QLabel>(control)->text().toStdString();
    case Kind::button:
        return as<QPushButton>(control)->text().toStdString();
    case Kind::spin:
        return as<SpinWidget>(control)->text().toStdString();
    case Kind::memo: {
        QStringList lines;
        const QTextDocument* document = as<QPlainTextEdit>(control)->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            lines << block.text();
        }
        return lines.join('\n').toStdString();
    }
    case Kind::select:
        return as<QComboBox>(control)->currentText().toStdString();
    case Kind::picture:
        break;
    }
    return {};
}

// As the style lays a button out: its glyph and text, with the style's margin on either side.
int frontend::text_width(const Control* control, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const QWidget* widget = control->widget;
    const QFontMetrics metrics = widget->fontMetrics();
    if (control->kind == Kind::button) {
        const auto* button = as<QPushButton>(control);
        int width = metrics.size(Qt::TextShowMnemonic, qtext).width();
        if (!button->icon().isNull()) {
            width += button->iconSize().width() + 4;
        }
        return width + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    }
    const int frame = widget->width() - widget->contentsRect().width();
    return metrics.size(Qt::TextSingleLine, qtext).width() + frame;
}

void frontend::set_font_height(Control* control, int pixels) {
    QFont font = control->widget->font();
    font.setPixelSize(pixels);
    control->widget->setFont(font);
}

void frontend::set_visible(Control* control, bool visible) {
    control->widget->setVisible(visible);
}

void frontend::set_enabled(Control* control, bool enabled) {
    control->widget->setEnabled(enabled);
}

void frontend::focus(Control* control) {
    control->widget->setFocus();
}

void frontend::set_default_button(Control* button) {
    as<QPushButton>(button)->setDefault(true);
    set_icon(button, QStyle::SP_DialogOkButton);
}

void frontend::set_cancel_button(Control* button) {
    set_icon(button, QStyle::SP_DialogCancelButton);
}

void frontend::set_accessible_name(Control* control, const std::string& name) {
    control->widget->setAccessibleName(QString::fromStdString(name));
}

// A screen reader that follows the picture hears each new description.
void frontend::set_accessible_description(Control* control, const std::string& description) {
    const QString text = QString::fromStdString(description);
    if (control->widget->accessibleDescription() == text) {
        return;
    }
    control->widget->setAccessibleDescription(text);
    QAccessibleEvent changed(control->widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void frontend::set_read_only(Control* memo, bool read_only) {
    as<QPlainTextEdit>(memo)->setReadOnly(read_only);
}

// Qt selects the first item added to an empty list; the list keeps the selection it had.
void frontend::add_item(Control* list, const std::string& item) {
    auto* box = as<QComboBox>(list);
    const int selected = box->currentIndex();
    box->addItem(QString::fromStdString(item));
    box->setCurrentIndex(selected);
}

int frontend::item_index(const Control* list) {
    return as<QComboBox>(list)->currentIndex();
}

void frontend::set_item_index(Control* list, int index) {
    as<QComboBox>(list)->setCurrentIndex(index);
}

double frontend::device_scale(const Control* picture) {
    return picture->widget->devicePixelRatioF();
}

void frontend::present(Control* picture, const std::uint32_t* pixels, int width, int height) {
    as<PictureWidget>(picture)->Present(pixels, width, height);
}

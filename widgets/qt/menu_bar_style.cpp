/*
 * Draws a selected, enabled menu bar item as if pressed, by passing the base style an altered copy
 * of the option; everything else goes through unchanged.
 */
#include "widgets/qt/menu_bar_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

// QProxyStyle takes ownership of its base style, so it gets a new instance, not the application's
// own.
MenuBarStyle::MenuBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) &&
        (item->state & State_Enabled)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

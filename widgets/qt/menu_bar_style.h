#pragma once
// How the menu bar draws its commands, which stand in the bar itself and open no menu.

#include <QProxyStyle>

// The Fusion style lights a menu bar item only while its menu is open, so these commands would
// never light up: the item under the pointer, or chosen with the keyboard, is drawn as an open
// one is. Every other part is drawn by the application's style.
class MenuBarStyle : public QProxyStyle {
public:
    MenuBarStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

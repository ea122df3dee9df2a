#pragma once
// The main window's other windows belong to it: the desktop keeps them above it and minimises
// them with it, and gives them no minimise button of their own.

#include <Qt>

class QWidget;

// The flags of a window that belongs to another: a dialog-type window (X11 marks only those as
// transient for their owner) without a minimise button.
Qt::WindowFlags owned_window_flags(Qt::WindowFlags flags);

// Makes owner the window's owner, keeping its other flags. The window stays a top-level widget
// with its own focus and destruction; only its toolkit window is made transient for the owner's,
// each time before it is shown.
void give_window_to(QWidget* window, QWidget* owner);

// Whether give_window_to has given the window an owner.
bool has_owner(const QWidget* window);

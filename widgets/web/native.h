#pragma once
// The browser front end's native objects behind the widget headers: handles of page elements.

#include <string>

#include "widgets/application.h"
#include "widgets/control.h"
#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/timer.h"

struct TControl::Impl {
    int element;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TForm::Impl {
    int element;
    std::string caption;
    bool page = false;
    // The client size the window was designed with, whose shape the page's picture keeps.
    int design_width = 0;
    int design_height = 0;

    // The main form becomes the page; the others stay windows over it.
    static void MakePage(TForm* form);
    // The browser's window changed its size or pixel density.
    static void Resized(TForm* form);
    static void CloseBox(TForm* form);
    static void CancelKey(TForm* form);
};

struct TMainMenu::Impl {
    int element;
};

struct TMenuItem::Impl {
    int element;
    std::string caption;
};

struct TTimer::Impl {
    int interval_id = 0;
};

struct TApplication::Impl {};

// The page element a form's controls are built in.
inline int web_form_element(const TForm* form) {
    return form->Native()->element;
}

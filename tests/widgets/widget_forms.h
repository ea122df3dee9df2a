#pragma once
// Forms built like the program's, for the widget tests of every front end.

#include "widgets/bitbtn.h"
#include "widgets/cspinedit.h"
#include "widgets/form.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/menu.h"

// A dialog like the program's: two buttons, a spin edit and a label.
struct Dialog : TForm {
    Dialog() {
        ok = new TBitBtn(this);
        ok->SetBounds(8, 48, 75, 25);
        ok->SetKind(bkOK);
        cancel = new TBitBtn(this);
        cancel->SetBounds(88, 48, 75, 25);
        cancel->SetKind(bkCancel);
        se = new TCSpinEdit(this);
        se->SetBounds(208, 16, 57, 22);
        label = new TLabel(this);
        label->SetBounds(8, 16, 193, 16);
        SetBorderStyle(bsDialog);
        SetClientSize(277, 81);
        SetTabOrder({ok, cancel, se});
    }
    TBitBtn* ok;
    TBitBtn* cancel;
    TCSpinEdit* se;
    TLabel* label;
};

// A main-window-like form: a client-aligned picture under a menu bar, with the keyboard's focus.
struct PictureForm : TForm {
    PictureForm() {
        im = new TImage(this);
        im->SetAlign(alClient);
        menu = new TMainMenu(this);
        item = new TMenuItem(menu);
        item->SetCaption("Запутать");
        SetClientSize(490, 301);
        SetTabOrder({im});
    }
    TImage* im;
    TMainMenu* menu;
    TMenuItem* item;
};

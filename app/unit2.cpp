#include "app/unit2.h"

#include "app/text_fit.h"
#include "app/translate.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    BitBtn1 = new TBitBtn(this);
    BitBtn1->SetBounds(0, 80, 81, 25);
    BitBtn1->SetKind(bkOK);
    BitBtn2 = new TBitBtn(this);
    BitBtn2->SetBounds(104, 80, 83, 25);
    BitBtn2->SetKind(bkCancel);

    se = new TCSpinEdit(this);
    se->SetBounds(128, 16, 57, 22);
    se->MinValue = 2;
    se->MaxValue = 10;
    se->SetValue(3);

    Label1 = new TLabel(this);
    Label1->SetBounds(8, 16, 113, 20);
    Label1->SetCaption(tr("Новый размер:"));
    Label1->SetFontHeight(-16);

    stcb = new TComboBox(this);
    stcb->SetBounds(8, 45, 259, 21);
    stcb->AddItem(tr("Двигать только ленту"));
    stcb->AddItem(tr("Стандартный"));
    stcb->AddItem(tr("Двигать только ленту но только на 1 квадратик"));

    SetCaption(tr("Собрать"));
    SetFont("MS Sans Serif", -11);
    SetBorderStyle(bsDialog);
    SetClientSize(275, 108);
    SetPosition(poScreenCenter);
    SetTabOrder({BitBtn1, BitBtn2, se, stcb});
    fit_texts(*this);
    OnCreate = [this] { FormCreate(); };
}

// The model takes edges up to 50.
void TForm2::FormCreate() {
    se->MaxValue = 50;
}

#include "app/unit3.h"

#include "app/text_fit.h"
#include "app/translate.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
    Label1 = new TLabel(this);
    Label1->SetBounds(8, 16, 193, 16);
    Label1->SetCaption(tr("Запутать числом поворотов :"));
    Label1->SetFontHeight(-13);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->SetBounds(8, 48, 75, 25);
    BitBtn1->SetKind(bkOK);
    BitBtn2 = new TBitBtn(this);
    BitBtn2->SetBounds(88, 48, 75, 25);
    BitBtn2->SetKind(bkCancel);

    // Equal limits: any whole number is taken as it is, 0 and negative ones included.
    se = new TCSpinEdit(this);
    se->SetBounds(208, 16, 57, 22);
    se->MinValue = 0;
    se->MaxValue = 0;
    se->SetValue(10000);
    se->SetAccessibleName(Label1->Caption());

    SetCaption(tr("Запутать"));
    SetFont("MS Sans Serif", -11);
    SetBorderStyle(bsDialog);
    SetClientSize(277, 81);
    SetPosition(poScreenCenter);
    SetTabOrder({BitBtn1, BitBtn2, se});
    fit_texts(*this);
}

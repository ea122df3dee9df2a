#pragma once
// The size-and-mode window: a new edge and a movement mode. No command opens it.

#include "widgets/bitbtn.h"
#include "widgets/combobox.h"
#include "widgets/cspinedit.h"
#include "widgets/form.h"
#include "widgets/label.h"

class TForm2 : public TForm {
public:
    TForm2();

    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TCSpinEdit* se;
    TLabel* Label1;
    TComboBox* stcb;

    void FormCreate();
};

extern TForm2* Form2;

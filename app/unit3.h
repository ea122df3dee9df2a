#pragma once
// The scramble dialog: asks for the number of random turns.

#include "widgets/bitbtn.h"
#include "widgets/cspinedit.h"
#include "widgets/form.h"
#include "widgets/label.h"

class TForm3 : public TForm {
public:
    TForm3();

    TLabel* Label1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TCSpinEdit* se;
};

extern TForm3* Form3;

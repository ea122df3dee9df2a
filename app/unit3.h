#pragma once
// The scramble dialog: asks for the number of random turns.

#include "platform/bitbtn.h"
#include "platform/cspinedit.h"
#include "platform/form.h"
#include "platform/label.h"

class TForm3 : public TForm {
public:
    TForm3();

    TLabel* Label1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TCSpinEdit* se;
};

extern TForm3* Form3;

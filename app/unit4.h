#pragma once
// The help window: how to turn a layer and the whole cube.

#include "widgets/form.h"
#include "widgets/memo.h"

class TForm4 : public TForm {
public:
    TForm4();

    TMemo* Memo1;
};

extern TForm4* Form4;

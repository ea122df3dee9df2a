#pragma once
// The progress window of a long scramble: how many turns are done of how many, and Cancel.

#include "widgets/bitbtn.h"
#include "widgets/form.h"
#include "widgets/label.h"

class TForm5 : public TForm {
public:
    TForm5();

    TLabel* Label1;
    TBitBtn* BitBtn1;

    void ShowProgress(long long done, long long total);
};

// Created when the first long scramble needs it.
extern TForm5* Form5;

#pragma once
// The progress window of a long scramble: how many turns are done of how many, and Cancel.

#include "widgets/bitbtn.h"
#include "widgets/form.h"
#include "widgets/label.h"

class TProgressWindow : public TForm {
public:
    TProgressWindow();

    TLabel* DoneLabel;
    TBitBtn* CancelButton;

    void ShowProgress(long long done, long long total);
};

// Created when the first long scramble needs it.
extern TProgressWindow* ProgressWindow;

#pragma once
// The main window: the picture of the cube, the menu of four commands and the random-turn timer.

#include "widgets/form.h"
#include "widgets/image.h"
#include "widgets/menu.h"
#include "widgets/timer.h"

class TForm1 : public TForm {
public:
    TForm1();

    TImage* im;
    TMainMenu* MainMenu1;
    TMenuItem* N1;
    TMenuItem* N2;
    TTimer* Timer1;
    TMenuItem* N3;
    TMenuItem* N4;

    // The latest press and release on the picture, in picture pixels.
    int downx = 0;
    int downy = 0;
    int upx = 0;
    int upy = 0;

    void FormCreate();
    void FormResize();
    void Timer1Timer();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void imMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void imMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    void imKeyDown(frontend::Key Key, TShiftState Shift);
    void FormDestroy();
};

extern TForm1* Form1;

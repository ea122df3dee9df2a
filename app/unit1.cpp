#include "app/unit1.h"

#include "app/long_scramble.h"
#include "app/translate.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "interact/drag.h"
#include "model/cube.h"
#include "model/random.h"
#include "model/shuffle.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "view/draw.h"
#include "view/layout.h"
#include "widgets/application.h"

TForm1* Form1 = nullptr;

namespace {

// The secondary windows are built when first needed rather than at start: nothing shows before
// then, and the game starts leaner. Once built, a window is only hidden, so its controls keep what
// the player entered.
template <class T> T* built(T*& form) {
    if (form == nullptr) {
        Application->CreateForm(form);
    }
    return form;
}

} // namespace

TForm1::TForm1() {
    im = new TImage(this);
    im->SetAlign(alClient);
    im->SetAccessibleName(tr("Кубик"));
    im->SetAccessibleDescription(
        tr("Стрелки ведут курсор по клеткам, Shift со стрелкой поворачивает, F10 открывает меню."));
    im->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        imMouseDown(b, s, x, y);
    };
    im->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { imMouseUp(b, s, x, y); };

    MainMenu1 = new TMainMenu(this);
    N1 = new TMenuItem(MainMenu1);
    N1->SetCaption("Запутать");
    N1->OnClick = [this] { N1Click(); };
    N2 = new TMenuItem(MainMenu1);
    N2->SetCaption("Размер (собрать)");
    N2->OnClick = [this] { N2Click(); };

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    N3 = new TMenuItem(MainMenu1);
    N3->SetCaption("Случайные повороты");
    N3->OnClick = [this] { N3Click(); };
    N4 = new TMenuItem(MainMenu1);
    N4->SetCaption("Справка");
    N4->OnClick = [this] { N4Click(); };

    SetCaption("Кубик Зорвана");
    SetFont("MS Sans Serif", -11);
    SetClientSize(490, 301);
    SetPosition(poScreenCenter);
    OnCreate = [this] { FormCreate(); };
    OnDestroy = [this] { FormDestroy(); };
    OnResize = [this] { FormResize(); };
}

void TForm1::FormCreate() {
    thecube = new cube(3, cube::mode_standard);
    seed_random();
    view_image = im->View();
    scale_layout();
    draw_cube(thecube);
}

void TForm1::FormResize() {
    scale_layout();
    draw_cube(thecube);
}

void TForm1::Timer1Timer() {
    if (scramble_running()) {
        return;
    }
    thecube->shuffle(1);
    draw_cube(thecube);
}

void TForm1::N1Click() {
    prepare_shuffle(*thecube); // while the player chooses the count
    built(Form3)->ShowModal();
    if (Form3->ModalResult() == mrOk) {
        scramble_cube(*thecube, Form3->se->Value());
        phase = 1;
        draw_cube(thecube);
    }
}

// Reset: always a solved cube of edge 3 in the standard mode; the timer keeps its state.
void TForm1::N2Click() {
    delete thecube;
    thecube = nullptr;
    thecube = new cube(3, cube::mode_standard);
    draw_cube(thecube);
}

void TForm1::N3Click() {
    Timer1->SetEnabled(!Timer1->Enabled());
    if (!Timer1->Enabled()) {
        phase = 1;
    }
}

void TForm1::N4Click() {
    built(Form4)->Show();
}

void TForm1::imMouseDown(TMouseButton, TShiftState, int X, int Y) {
    downx = X;
    downy = Y;
}

void TForm1::imMouseUp(TMouseButton, TShiftState, int X, int Y) {
    upx = X;
    upy = Y;
    if (interpret_drag(downx, downy, upx, upy)) {
        draw_cube(thecube);
    }
}

// Resizes during the rest of the teardown must find no handler that would draw a deleted cube.
void TForm1::FormDestroy() {
    OnResize = nullptr;
    delete thecube;
    thecube = nullptr;
}

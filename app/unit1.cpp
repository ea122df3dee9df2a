#include "app/unit1.h"

#include <optional>
#include <string>

#include "app/keyboard_texts.h"
#include "app/long_scramble.h"
#include "app/translate.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "interact/cursor_keys.h"
#include "interact/drag.h"
#include "model/cube.h"
#include "model/random.h"
#include "model/shuffle.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "view/cursor_frame.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"
#include "view/symbols.h"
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

std::optional<arrow> arrow_of(frontend::Key key) {
    switch (key) {
    case frontend::Key::left:
        return arrow::left;
    case frontend::Key::right:
        return arrow::right;
    case frontend::Key::up:
        return arrow::up;
    case frontend::Key::down:
        return arrow::down;
    default:
        return std::nullopt;
    }
}

// Where the cursor stands now, after what the key did, and the keys.
std::string picture_description(const std::string& done) {
    const cursor_cell c = keyboard_cursor;
    const std::string place = cursor_place_text(c, thecube->cells[c.face][c.row][c.col]);
    return (done.empty() ? place : done + ". " + place) + ". " + keys_text();
}

} // namespace

TForm1::TForm1() {
    im = new TImage(this);
    im->SetAlign(alClient);
    im->SetAccessibleName(tr("Кубик"));
    im->SetAccessibleDescription(keys_text());
    im->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        imMouseDown(b, s, x, y);
    };
    im->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { imMouseUp(b, s, x, y); };
    im->OnKeyDown = [this](frontend::Key key, TShiftState s) { imKeyDown(key, s); };

    MainMenu1 = new TMainMenu(this);
    N1 = new TMenuItem(MainMenu1);
    N1->SetCaption(tr("Запутать"));
    N1->OnClick = [this] { N1Click(); };
    N2 = new TMenuItem(MainMenu1);
    N2->SetCaption(tr("Размер (собрать)"));
    N2->OnClick = [this] { N2Click(); };

    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    N3 = new TMenuItem(MainMenu1);
    N3->SetCaption(tr("Случайные повороты"));
    N3->OnClick = [this] { N3Click(); };
    N4 = new TMenuItem(MainMenu1);
    N4->SetCaption(tr("Справка"));
    N4->OnClick = [this] { N4Click(); };

    SetCaption(tr("Кубик Зорвана"));
    SetFont("MS Sans Serif", -11);
    SetClientSize(490, 301);
    SetPosition(poScreenCenter);
    OnCreate = [this] { FormCreate(); };
    OnDestroy = [this] { FormDestroy(); };
    OnResize = [this] { FormResize(); };
    // The picture is the window's one place for the keyboard.
    SetTabOrder({im});
}

void TForm1::FormCreate() {
    thecube = new cube(3, cube::mode_standard);
    seed_random();
    view_image = im->View();
    keyboard_cursor = {left_face, thecube->n / 2, thecube->n / 2};
    cursor_shown = false;
    scale_layout();
    draw_cube(thecube, shown_cursor());
    im->SetAccessibleDescription(picture_description(""));
}

void TForm1::FormResize() {
    scale_layout();
    draw_cube(thecube, shown_cursor());
}

void TForm1::Timer1Timer() {
    if (scramble_running()) {
        return;
    }
    thecube->shuffle(1);
    draw_cube(thecube, shown_cursor());
}

void TForm1::N1Click() {
    prepare_shuffle(*thecube); // while the player chooses the count
    built(Form3)->ShowModal();
    if (Form3->ModalResult() == mrOk) {
        scramble_cube(*thecube, Form3->se->Value());
        phase = 1;
        draw_cube(thecube, shown_cursor());
    }
}

// Reset: always a solved cube of edge 3 in the standard mode; the timer keeps its state.
void TForm1::N2Click() {
    delete thecube;
    thecube = nullptr;
    thecube = new cube(3, cube::mode_standard);
    draw_cube(thecube, shown_cursor());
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

// A press puts the keyboard's cursor away: the mouse player sees the picture without it.
void TForm1::imMouseDown(TMouseButton, TShiftState, int X, int Y) {
    downx = X;
    downy = Y;
    if (cursor_shown) {
        cursor_shown = false;
        draw_cube(thecube, shown_cursor());
    }
}

void TForm1::imMouseUp(TMouseButton, TShiftState, int X, int Y) {
    upx = X;
    upy = Y;
    if (interpret_drag(downx, downy, upx, upy)) {
        draw_cube(thecube, shown_cursor());
    }
}

// Space shows or hides the cells' symbols; the cursor stays as it was. An arrow moves the cursor
// and never turns anything; with Shift it is the drag from the cursor's
// cell to the next cell that way, refused where that drag is. The cursor stays on its place in the
// picture whatever turned. Arrows with Ctrl or Alt are left to the system.
void TForm1::imKeyDown(frontend::Key Key, TShiftState Shift) {
    if (Key == frontend::Key::space && thecube != nullptr && (Shift & (ssCtrl | ssAlt)) == 0) {
        symbols_shown = !symbols_shown;
        draw_cube(thecube, shown_cursor());
        im->SetAccessibleDescription(picture_description(symbols_text(symbols_shown)));
        return;
    }
    const std::optional<arrow> way = arrow_of(Key);
    if (!way || thecube == nullptr || (Shift & (ssCtrl | ssAlt)) != 0) {
        return;
    }
    std::string done;
    if ((Shift & ssShift) != 0) {
        const int phase_before = phase;
        done = stroke_text(turn_by_key(*way), thecube->n, phase_before);
    } else if (!move_cursor(*way)) {
        done = outer_edge_text();
    }
    cursor_shown = true;
    draw_cube(thecube, shown_cursor());
    im->SetAccessibleDescription(picture_description(done));
}

// Resizes during the rest of the teardown must find no handler that would draw a deleted cube, and
// the game's picture is let go before the picture control it belongs to is destroyed.
void TForm1::FormDestroy() {
    OnResize = nullptr;
    delete thecube;
    thecube = nullptr;
    view_image = nullptr;
}

// The program's windows and commands on the headless front end, started as main starts them.
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/unit2.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "headless_game.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "support/cell_centres.h"
#include "support/random_turns.h"
#include "view/draw.h"
#include "view/face_quads.h"

namespace {

using frontend::Key;

constexpr int none = INT_MIN;

layout_pos cell(int face, int i, int j) {
    return cell_centre(face_quads[face], 3, i, j);
}

std::vector<std::string> command_texts(const frontend::Window* window) {
    std::vector<std::string> texts;
    for (const frontend::Command* command : window->menu->commands) {
        texts.push_back(command->text);
    }
    return texts;
}

using AppTest = HeadlessGame;

TEST_F(AppTest, StartsWithASolvedCubeDrawn) {
    ASSERT_NE(thecube, nullptr);
    EXPECT_EQ(thecube->n, 3);
    EXPECT_EQ(thecube->mode, cube::mode_standard);
    EXPECT_TRUE(solved(*thecube));
    EXPECT_EQ(phase, 1);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Timer1->Interval(), 1000);
    EXPECT_TRUE(headless::timers().empty());
    EXPECT_TRUE(Form1->Visible());
    // The other windows are built when first opened.
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(Form4, nullptr);
    EXPECT_EQ(headless::windows().size(), 1u);
    EXPECT_EQ(Form1->im->Width(), 490);
    EXPECT_EQ(Form1->im->Height(), 301);
    EXPECT_EQ(view_image, Form1->im->View());
    TBitmap* bitmap = Form1->im->Picture()->Bitmap();
    ASSERT_EQ(bitmap->Width(), 490);
    ASSERT_EQ(bitmap->Height(), 301);
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const layout_pos p = cell(f, i, j);
                EXPECT_EQ(bitmap->GetPixel(p.x, p.y), cube::solved_colours[f]) << f << i << j;
            }
        }
    }
    // The front end was given the picture as the bitmap holds it.
    const frontend::Control* picture = Form1->im->Native();
    EXPECT_GT(picture->presented, 0);
    EXPECT_EQ(picture->pixels, bitmap->Pixels());
    EXPECT_EQ(picture->picture_width, 490);
    EXPECT_EQ(picture->picture_height, 301);
    EXPECT_EQ(Form1->downx + Form1->downy + Form1->upx + Form1->upy, 0);
    EXPECT_TRUE(headless::error_boxes().empty());
}

TEST_F(AppTest, MainWindowSettings) {
    const frontend::Window* window = Form1->Native();
    EXPECT_EQ(window->caption, "Кубик Зорвана");
    EXPECT_EQ(command_texts(window), (std::vector<std::string>{"Запутать", "Размер (собрать)",
                                                               "Случайные повороты", "Справка"}));
    EXPECT_EQ(window->font_name, "MS Sans Serif");
    EXPECT_EQ(window->font_pixels, 11);
    EXPECT_TRUE(window->centred);
    EXPECT_FALSE(window->fixed_size);
    EXPECT_TRUE(window->main);
    EXPECT_EQ(window->client_width, 490);
    EXPECT_EQ(window->client_height, 301);
}

// What is done in the scramble dialog, the count confirmed (none: nothing changes), and the
// field's text afterwards.
enum class Closing { ok_click, enter, cancel_click, close_box, esc };
struct DialogCase {
    const char* name;
    const char* typed; // nullptr: the field is left as it is
    Closing close;
    int turns;
    const char* field;
};

class ScrambleDialog : public HeadlessGame, public testing::WithParamInterface<DialogCase> {};

TEST_P(ScrambleDialog, TakesTheCountAsTyped) {
    const DialogCase& c = GetParam();
    phase = 2;
    const cube before = *thecube;
    const std::uint64_t state = random_detail::state;
    bool focus_on_ok = false;
    headless::when_waiting([&] {
        focus_on_ok = Form3->Native()->focus == Form3->BitBtn1->Native();
        if (c.typed != nullptr) {
            ASSERT_TRUE(headless::type(Form3->se->Native(), c.typed));
        }
        switch (c.close) {
        case Closing::ok_click:
            EXPECT_TRUE(headless::click(Form3->BitBtn1->Native()));
            break;
        case Closing::enter:
            EXPECT_TRUE(headless::press(Form3->Native(), Key::enter));
            break;
        case Closing::cancel_click:
            EXPECT_TRUE(headless::click(Form3->BitBtn2->Native()));
            break;
        case Closing::close_box:
            EXPECT_TRUE(headless::close(Form3->Native()));
            break;
        case Closing::esc:
            EXPECT_TRUE(headless::press(Form3->Native(), Key::escape));
            break;
        }
    });
    ASSERT_TRUE(choose("Запутать"));
    EXPECT_TRUE(focus_on_ok);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form3->se->Text(), c.field);
    if (c.turns == none) {
        EXPECT_NE(Form3->ModalResult(), mrOk);
        EXPECT_EQ(first_difference(*thecube, before), "");
        EXPECT_EQ(phase, 2);
        EXPECT_EQ(redraws(), 0);
    } else {
        EXPECT_EQ(Form3->ModalResult(), mrOk);
        EXPECT_EQ(difference_after_seed(*thecube, after_random_turns(before, state, c.turns)), "");
        EXPECT_EQ(solved(*thecube), c.turns <= 0);
        EXPECT_EQ(phase, 1);
        EXPECT_EQ(redraws(), 1);
    }
    EXPECT_TRUE(headless::error_boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrambleDialog,
    testing::Values(DialogCase{"EnterTakesTheDefault", nullptr, Closing::enter, 10000, "10000"},
                    DialogCase{"OkTakesTheDefault", nullptr, Closing::ok_click, 10000, "10000"},
                    DialogCase{"TypedCount", "25", Closing::ok_click, 25, "25"},
                    DialogCase{"TypedCountEnter", "7", Closing::enter, 7, "7"},
                    DialogCase{"Zero", "0", Closing::ok_click, 0, "0"},
                    DialogCase{"Negative", "-5", Closing::ok_click, -5, "-5"},
                    DialogCase{"MinusZero", "-0", Closing::ok_click, 0, "-0"},
                    DialogCase{"EmptyReads0", "", Closing::ok_click, 0, "0"},
                    DialogCase{"LettersRead0", "abc", Closing::ok_click, 0, "0"},
                    DialogCase{"DigitsAndLettersRead0", "12abc", Closing::ok_click, 0, "0"},
                    DialogCase{"Beyond32BitsReads0", "99999999999", Closing::ok_click, 0, "0"},
                    DialogCase{"Cancel", "25", Closing::cancel_click, none, "25"},
                    DialogCase{"CloseBox", nullptr, Closing::close_box, none, "10000"},
                    DialogCase{"Esc", nullptr, Closing::esc, none, "10000"}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// Enter on the focused Cancel button presses Cancel, not the default button.
TEST_F(AppTest, EnterOnTheCancelButtonCancels) {
    headless::when_waiting([] {
        ASSERT_TRUE(headless::focus(Form3->BitBtn2->Native()));
        EXPECT_TRUE(headless::press(Form3->Native(), Key::enter));
    });
    ASSERT_TRUE(choose("Запутать"));
    EXPECT_EQ(Form3->ModalResult(), mrCancel);
    EXPECT_EQ(redraws(), 0);
}

// OK, Cancel, then the count.
TEST_F(AppTest, ScrambleDialogTabOrder) {
    headless::when_waiting([] { headless::click(Form3->BitBtn2->Native()); });
    ASSERT_TRUE(choose("Запутать"));
    EXPECT_EQ(Form3->Native()->tab_order,
              (std::vector<frontend::Control*>{Form3->BitBtn1->Native(), Form3->BitBtn2->Native(),
                                               Form3->se->Native()}));
}

TEST_F(AppTest, TypedCountIsKeptAfterCancel) {
    headless::when_waiting([] {
        headless::type(Form3->se->Native(), "25");
        headless::click(Form3->BitBtn2->Native());
    });
    ASSERT_TRUE(choose("Запутать"));
    std::string reopened;
    headless::when_waiting([&] {
        reopened = Form3->se->Text();
        headless::click(Form3->BitBtn2->Native());
    });
    ASSERT_TRUE(choose("Запутать"));
    EXPECT_EQ(reopened, "25");
    // The dialog is built once and only hidden.
    EXPECT_EQ(headless::windows().size(), 2u);
}

// A modal loop left with no input to wait for is the test's fault, and it says so.
TEST_F(AppTest, AModalWindowWithoutInputIsReported) {
    ASSERT_TRUE(choose("Запутать"));
    ASSERT_EQ(headless::error_boxes().size(), 1u);
    EXPECT_NE(headless::error_boxes().front().find("waits for input"), std::string::npos);
}

TEST_F(AppTest, ResetAfterScramble) {
    headless::when_waiting([] { headless::click(Form3->BitBtn1->Native()); });
    ASSERT_TRUE(choose("Запутать"));
    EXPECT_FALSE(solved(*thecube));
    phase = 2;
    ops_.clear();
    ASSERT_TRUE(choose("Размер (собрать)"));
    EXPECT_TRUE(solved(*thecube));
    EXPECT_EQ(thecube->n, 3);
    EXPECT_EQ(thecube->mode, cube::mode_standard);
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(Form2, nullptr);
}

TEST_F(AppTest, ResetKeepsRandomTurnsRunning) {
    ASSERT_TRUE(choose("Случайные повороты"));
    ASSERT_TRUE(choose("Размер (собрать)"));
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_TRUE(solved(*thecube));
    const cube before = *thecube;
    const std::uint64_t state = random_detail::state;
    EXPECT_EQ(headless::tick(), 1);
    EXPECT_EQ(difference_after_seed(*thecube, after_random_turns(before, state, 1)), "");
}

TEST_F(AppTest, RandomTurnsOnAndOff) {
    phase = 2;
    const cube before = *thecube;
    ASSERT_TRUE(choose("Случайные повороты"));
    EXPECT_TRUE(Form1->Timer1->Enabled());
    ASSERT_EQ(headless::timers().size(), 1u);
    EXPECT_EQ(headless::timers().front()->interval, 1000);
    // The first turn comes one interval later, not at once.
    EXPECT_EQ(first_difference(*thecube, before), "");
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(phase, 2);

    const std::uint64_t state = random_detail::state;
    EXPECT_EQ(headless::tick(), 1);
    EXPECT_EQ(difference_after_seed(*thecube, after_random_turns(before, state, 1)), "");
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(phase, 2);

    ops_.clear();
    ASSERT_TRUE(choose("Случайные повороты"));
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_TRUE(headless::timers().empty());
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(redraws(), 0);
}

TEST_F(AppTest, HelpIsShownAndTheMainWindowStaysUsable) {
    ASSERT_TRUE(choose("Справка"));
    ASSERT_NE(Form4, nullptr);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_FALSE(Form4->Native()->modal);
    EXPECT_EQ(Form4->Native()->owner, Form1->Native());
    EXPECT_TRUE(choose("Размер (собрать)"));
    EXPECT_EQ(redraws(), 1);
    ASSERT_TRUE(choose("Справка"));
    EXPECT_TRUE(Form4->Visible());
    EXPECT_EQ(headless::windows().size(), 2u);
    // Its close box hides it; the next command shows it again.
    ASSERT_TRUE(headless::close(Form4->Native()));
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(headless::quit_asked());
    ASSERT_TRUE(choose("Справка"));
    EXPECT_TRUE(Form4->Visible());
}

// A screen reader names the picture and says how to play it from the keyboard; each field is
// named by the text that stands for it on the screen.
TEST_F(AppTest, ThePictureAndTheFieldsCarryAccessibleNames) {
    const frontend::Control* picture = Form1->im->Native();
    EXPECT_EQ(picture->accessible_name, "Кубик");
    for (const char* key : {"Стрелки", "Shift", "F10"}) {
        EXPECT_NE(picture->accessible_description.find(key), std::string::npos) << key;
    }

    headless::when_waiting([] { headless::click(Form3->BitBtn2->Native()); });
    ASSERT_TRUE(choose("Запутать"));
    EXPECT_EQ(Form3->se->Native()->accessible_name, "Запутать числом поворотов :");

    ASSERT_TRUE(choose("Справка"));
    EXPECT_EQ(Form4->Memo1->Native()->accessible_name, "Справка");
    EXPECT_EQ(Form4->Memo1->Lines().size(), 5u);
}

TEST_F(AppTest, ResizeRescalesAndRedraws) {
    headless::resize(Form1->Native(), 800, 600);
    EXPECT_EQ(Form1->im->Width(), 800);
    EXPECT_EQ(Form1->im->Height(), 600);
    EXPECT_EQ(screen_point(pt_top).x, 399);
    EXPECT_EQ(screen_point(pt_top).y, 14);
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(Form1->im->Picture()->Bitmap()->Width(), 800);
    const layout_pos p = cell(1, 1, 1);
    EXPECT_EQ(Form1->im->Picture()->Bitmap()->GetPixel(p.x, p.y), clBlue);
}

class ExtremeWindowSize : public HeadlessGame,
                          public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ExtremeWindowSize, PictureFollowsTheClientArea) {
    headless::resize(Form1->Native(), GetParam().first, GetParam().second);
    EXPECT_EQ(Form1->im->Width(), GetParam().first);
    EXPECT_EQ(Form1->im->Height(), GetParam().second);
    EXPECT_EQ(Form1->im->View()->Width(), Form1->im->Width());
    EXPECT_EQ(Form1->im->View()->Height(), Form1->im->Height());
    EXPECT_EQ(Form1->im->Picture()->Bitmap()->Width(), Form1->im->Width());
    EXPECT_EQ(Form1->im->Picture()->Bitmap()->Height(), Form1->im->Height());
    EXPECT_TRUE(headless::error_boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExtremeWindowSize,
                         testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{4000, 3000}));

// At two device pixels a unit the picture has twice the pixels, and the mouse is reported in them.
TEST_F(AppTest, AScaleChangeRefitsThePictureAndRedraws) {
    headless::move_to_scale(Form1->im->Native(), 2);
    EXPECT_EQ(Form1->im->View()->Width(), 980);
    EXPECT_EQ(Form1->im->View()->Height(), 602);
    EXPECT_EQ(Form1->im->Picture()->Bitmap()->Width(), 980);
    EXPECT_EQ(redraws(), 1);
    ops_.clear();
    headless::move_to_scale(Form1->im->Native(), 2);
    EXPECT_EQ(redraws(), 0);
}

class DragOnThePicture : public HeadlessGame, public testing::WithParamInterface<TMouseButton> {};

TEST_P(DragOnThePicture, TurnsALayer) {
    cube expected = *thecube;
    expected.twist15(2, 3);
    const layout_pos from = cell(0, 0, 2);
    const layout_pos to = cell(0, 0, 0);
    ASSERT_TRUE(headless::drag(Form1->im->Native(), GetParam(), from.x, from.y, to.x, to.y));
    EXPECT_EQ(Form1->downx, from.x);
    EXPECT_EQ(Form1->downy, from.y);
    EXPECT_EQ(Form1->upx, to.x);
    EXPECT_EQ(Form1->upy, to.y);
    EXPECT_EQ(first_difference(*thecube, expected), "");
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(lastaxis, 'v');
    EXPECT_EQ(redraws(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, DragOnThePicture, testing::Values(mbLeft, mbRight, mbMiddle));

TEST_F(AppTest, ReleaseOffTheFacesDrawsNothing) {
    const layout_pos from = cell(0, 1, 1);
    ASSERT_TRUE(headless::drag(Form1->im->Native(), mbLeft, from.x, from.y, 2, 2));
    EXPECT_EQ(redraws(), 0);
    EXPECT_TRUE(solved(*thecube));
}

TEST_F(AppTest, SizeWindowIsBuiltWithItsRange) {
    Application->CreateForm(Form2);
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form2->Caption(), "Собрать");
    EXPECT_EQ(Form2->ClientWidth(), 275);
    EXPECT_EQ(Form2->ClientHeight(), 108);
    EXPECT_TRUE(Form2->Native()->fixed_size);
    EXPECT_EQ(Form2->Label1->Caption(), "Новый размер:");
    EXPECT_EQ(Form2->se->MinValue, 2);
    EXPECT_EQ(Form2->se->MaxValue, 50);
    EXPECT_EQ(Form2->se->Text(), "3");
    EXPECT_EQ(Form2->stcb->ItemCount(), 3);
    EXPECT_EQ(Form2->stcb->Item(0), "Двигать только ленту");
    EXPECT_EQ(Form2->stcb->Item(1), "Стандартный");
    EXPECT_EQ(Form2->stcb->Item(2), "Двигать только ленту но только на 1 квадратик");
    EXPECT_EQ(Form2->stcb->Native()->items.size(), 3u);
    EXPECT_EQ(Form2->stcb->ItemIndex(), -1);
    EXPECT_EQ(Form2->BitBtn1->Kind(), bkOK);
    EXPECT_EQ(Form2->BitBtn2->Kind(), bkCancel);
    EXPECT_EQ(Form2->se->Left(), 128);
    EXPECT_EQ(Form2->stcb->Width(), 259);
}

struct SpinCase {
    const char* text;
    Key key;
    const char* after;
};
class SizeWindowSpinEdit : public HeadlessGame, public testing::WithParamInterface<SpinCase> {};

TEST_P(SizeWindowSpinEdit, StaysIn2To50) {
    Application->CreateForm(Form2);
    Form2->Show();
    Form2->se->SetText(GetParam().text);
    ASSERT_TRUE(headless::press(Form2->se->Native(), GetParam().key));
    EXPECT_EQ(Form2->se->Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Keys, SizeWindowSpinEdit,
                         testing::Values(SpinCase{"50", Key::up, "50"},
                                         SpinCase{"2", Key::down, "2"},
                                         // Past the limit the window was designed with.
                                         SpinCase{"10", Key::up, "11"},
                                         SpinCase{"99", Key::up, "50"}));

TEST_F(AppTest, ScrambleDialogIsBuilt) {
    Application->CreateForm(Form3);
    EXPECT_EQ(Form3->Caption(), "Запутать");
    EXPECT_EQ(Form3->ClientWidth(), 277);
    EXPECT_EQ(Form3->ClientHeight(), 81);
    EXPECT_TRUE(Form3->Native()->fixed_size);
    EXPECT_TRUE(Form3->Native()->centred);
    EXPECT_EQ(Form3->Label1->Caption(), "Запутать числом поворотов :");
    EXPECT_EQ(Form3->Label1->Native()->font_pixels, 13);
    EXPECT_EQ(Form3->se->MinValue, 0);
    EXPECT_EQ(Form3->se->MaxValue, 0);
    EXPECT_EQ(Form3->se->Text(), "10000");
    EXPECT_EQ(Form3->BitBtn1->Caption(), "OK");
    EXPECT_TRUE(Form3->BitBtn1->Native()->is_default);
    EXPECT_EQ(Form3->BitBtn2->Caption(), "Cancel");
    EXPECT_TRUE(Form3->BitBtn2->Native()->is_cancel);
    const frontend::Control* se = Form3->se->Native();
    EXPECT_EQ((std::vector<int>{se->left, se->top, se->width, se->height}),
              (std::vector<int>{208, 16, 57, 22}));
}

TEST_F(AppTest, HelpWindowHoldsTheFiveLines) {
    Application->CreateForm(Form4);
    EXPECT_EQ(Form4->Caption(), "Справка");
    EXPECT_EQ(
        Form4->Memo1->Lines(),
        (std::vector<std::string>{"Для поворота одного слоя кубика надо взять мышью любой ",
                                  "квадратик этого слоя и перетащить на другой квадратик того же ",
                                  "слоя, но на этой же грани.",
                                  "Для поворота кубика другой стороной надо перетащить квадратик ",
                                  "на другую грань мышкой."}));
    EXPECT_TRUE(Form4->Memo1->ReadOnly());
    EXPECT_TRUE(Form4->Memo1->Native()->read_only);
    EXPECT_EQ(Form4->Memo1->Width(), 362);
    EXPECT_EQ(Form4->Memo1->Height(), 236);
    Form4->Show();
    headless::resize(Form4->Native(), 200, 300);
    EXPECT_EQ(Form4->Memo1->Width(), 200);
    EXPECT_EQ(Form4->Memo1->Height(), 300);
}

// Nothing a handler throws reaches the front end: the error box shows it and the game goes on.
TEST_F(AppTest, AnErrorInAHandlerIsShownAndTheGameGoesOn) {
    const std::function<void()> reset = Form1->N2->OnClick;
    Form1->N2->OnClick = [&reset] {
        reset();
        throw "Неверная размерность";
    };
    EXPECT_TRUE(choose("Размер (собрать)"));
    EXPECT_EQ(headless::error_boxes(), std::vector<std::string>{"Неверная размерность"});
    EXPECT_EQ(redraws(), 1);
    Form1->im->OnMouseUp = [](TMouseButton, TShiftState, int, int) {
        throw std::runtime_error("mouse");
    };
    EXPECT_TRUE(headless::drag(Form1->im->Native(), mbLeft, 5, 5, 6, 6));
    EXPECT_EQ(headless::error_boxes(), (std::vector<std::string>{"Неверная размерность", "mouse"}));
    EXPECT_TRUE(choose("Случайные повороты"));
    EXPECT_EQ(headless::tick(), 1);
    EXPECT_EQ(redraws(), 2);
}

// The main window's close box ends the event loop.
TEST_F(AppTest, ClosingTheMainWindowEndsTheProgram) {
    EXPECT_FALSE(headless::quit_asked());
    ASSERT_TRUE(headless::close(Form1->Native()));
    EXPECT_TRUE(headless::quit_asked());
}

// The resize handler goes first, so a resize during the rest of the teardown draws nothing; the
// game's picture is let go with the cube.
TEST_F(AppTest, FormDestroyDetachesResizeThenDeletesTheCube) {
    ASSERT_NE(view_image, nullptr);
    Form1->FormDestroy();
    EXPECT_FALSE(Form1->OnResize);
    EXPECT_EQ(thecube, nullptr);
    EXPECT_EQ(view_image, nullptr);
    headless::resize(Form1->Native(), 600, 400);
    EXPECT_EQ(redraws(), 0);
    EXPECT_TRUE(headless::error_boxes().empty());
}

TEST_F(AppTest, ClosingTheProgramDeletesTheCubeAndItsWindows) {
    Form1->im->Canvas()->Trace = nullptr;
    app_.reset();
    EXPECT_EQ(thecube, nullptr);
    EXPECT_EQ(view_image, nullptr);
    EXPECT_EQ(Application, nullptr);
    EXPECT_TRUE(headless::windows().empty());
    EXPECT_TRUE(headless::timers().empty());
}

} // namespace

// Playing with the keyboard on the headless front end: the arrows move the cursor over the visible
// faces, Shift with an arrow is the drag between the two cells, and the cursor is drawn only once
// a key has used it.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "headless_game.h"
#include "interact/cursor_keys.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "support/cell_centres.h"
#include "support/located_cell.h"
#include "view/cursor_frame.h"
#include "view/draw.h"
#include "view/face_quads.h"

namespace {

using frontend::Key;

constexpr Key arrows[] = {Key::left, Key::right, Key::up, Key::down};

const char* key_name(Key key) {
    switch (key) {
    case Key::left:
        return "Left";
    case Key::right:
        return "Right";
    case Key::up:
        return "Up";
    default:
        return "Down";
    }
}

std::string cell_name(const cursor_cell& c) {
    return "face " + std::to_string(c.face) + " (" + std::to_string(c.row) + ", " +
           std::to_string(c.col) + ")";
}

// A cube whose every cell has a colour of its own, so that any difference in what turned shows.
cube marked_cube() {
    cube c(3, cube::mode_standard);
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                c.cells[f][i][j] = static_cast<TColor>(0x010101 * (1 + f * 9 + i * 3 + j));
            }
        }
    }
    return c;
}

layout_pos centre_of(const cursor_cell& c) {
    return cell_centre(face_quads[c.face], 3, c.row, c.col);
}

// The turn-phase state a case starts from.
struct phase_state {
    int phase;
    char lastaxis;
};

// What a turn leaves: the cube and the turn-phase state.
struct game_state {
    cube cells;
    int phase;
    char lastaxis;
};

class Keyboard : public HeadlessGame {
protected:
    frontend::Window* window() const { return Form1->Native(); }
    frontend::Control* picture() const { return Form1->im->Native(); }

    bool key(Key k, TShiftState shift = 0) { return headless::key_down(window(), k, shift); }

    // The cube, phase and last axis set as a case starts, the cursor put away.
    static void start_from(const cube& c, phase_state s) {
        *thecube = c;
        phase = s.phase;
        lastaxis = s.lastaxis;
        cursor_shown = false;
    }

    static game_state now() { return {*thecube, phase, lastaxis}; }

    std::vector<std::uint32_t> pixels() const {
        const TBitmap* bitmap = Form1->im->Picture()->Bitmap();
        return {bitmap->Pixels(), bitmap->Pixels() + bitmap->Width() * bitmap->Height()};
    }

    std::string description() const { return picture()->accessible_description; }
};

TEST_F(Keyboard, ThePictureHasTheFocusAndTheCursorIsHiddenAtStart) {
    EXPECT_EQ(window()->focus, picture());
    EXPECT_FALSE(cursor_shown);
    EXPECT_EQ(keyboard_cursor, (cursor_cell{0, 1, 1}));
    EXPECT_EQ(description().rfind("Левая грань, ряд 2, столбец 2: красный. ", 0), 0u)
        << description();
}

// The cursor's moves: inside a face, across each edge two visible faces share, both ways, and
// against the picture's outer edges, where it stays.
struct move_case {
    cursor_cell from;
    Key key;
    cursor_cell to;
};

class CursorMoves : public Keyboard, public testing::WithParamInterface<move_case> {};

TEST_P(CursorMoves, GoToTheNextCellAndTurnNothing) {
    const move_case& c = GetParam();
    start_from(marked_cube(), {2, 'p'});
    keyboard_cursor = c.from;
    const game_state before = now();
    ASSERT_TRUE(key(c.key));
    EXPECT_EQ(keyboard_cursor, c.to) << cell_name(keyboard_cursor);
    EXPECT_TRUE(cursor_shown);
    EXPECT_EQ(first_difference(*thecube, before.cells), "");
    EXPECT_EQ(phase, before.phase);
    EXPECT_EQ(lastaxis, before.lastaxis);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CursorMoves,
    testing::Values(
        // Inside a face: Up and Down along the column, Left and Right along the row.
        move_case{{0, 1, 1}, Key::up, {0, 0, 1}}, move_case{{0, 1, 1}, Key::down, {0, 2, 1}},
        move_case{{0, 1, 1}, Key::left, {0, 1, 0}}, move_case{{0, 1, 1}, Key::right, {0, 1, 2}},
        move_case{{1, 1, 1}, Key::up, {1, 0, 1}}, move_case{{1, 1, 1}, Key::down, {1, 2, 1}},
        move_case{{1, 1, 1}, Key::left, {1, 1, 0}}, move_case{{1, 1, 1}, Key::right, {1, 1, 2}},
        move_case{{2, 1, 1}, Key::up, {2, 0, 1}}, move_case{{2, 1, 1}, Key::down, {2, 2, 1}},
        move_case{{2, 1, 1}, Key::left, {2, 1, 0}}, move_case{{2, 1, 1}, Key::right, {2, 1, 2}},
        // The left face's top row and the top face's lower left row.
        move_case{{0, 0, 0}, Key::up, {1, 2, 0}}, move_case{{0, 0, 2}, Key::up, {1, 2, 2}},
        move_case{{1, 2, 0}, Key::down, {0, 0, 0}}, move_case{{1, 2, 1}, Key::down, {0, 0, 1}},
        // The left face's right column and the right face's left column.
        move_case{{0, 0, 2}, Key::right, {2, 0, 0}}, move_case{{0, 2, 2}, Key::right, {2, 2, 0}},
        move_case{{2, 1, 0}, Key::left, {0, 1, 2}}, move_case{{2, 2, 0}, Key::left, {0, 2, 2}},
        // The top face's lower right column and the right face's top row, which count the edge
        // from opposite ends.
        move_case{{1, 0, 2}, Key::right, {2, 0, 2}}, move_case{{1, 2, 2}, Key::right, {2, 0, 0}},
        move_case{{2, 0, 0}, Key::up, {1, 2, 2}}, move_case{{2, 0, 2}, Key::up, {1, 0, 2}},
        // The outer edges.
        move_case{{0, 1, 0}, Key::left, {0, 1, 0}}, move_case{{0, 2, 1}, Key::down, {0, 2, 1}},
        move_case{{1, 0, 1}, Key::up, {1, 0, 1}}, move_case{{1, 1, 0}, Key::left, {1, 1, 0}},
        move_case{{2, 1, 2}, Key::right, {2, 1, 2}}, move_case{{2, 2, 1}, Key::down, {2, 2, 1}}));

// Every move goes to a cell that touches the one left, on the screen: the two centres lie no
// farther apart than neighbours inside one face do.
TEST_F(Keyboard, EveryMoveGoesToATouchingCell) {
    double widest = 0;
    for (int f = 0; f < 3; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j + 1 < 3; ++j) {
                const layout_pos a = centre_of({f, i, j}), b = centre_of({f, i, j + 1});
                const layout_pos c = centre_of({f, j, i}), d = centre_of({f, j + 1, i});
                widest = std::max(
                    {widest, std::hypot(a.x - b.x, a.y - b.y), std::hypot(c.x - d.x, c.y - d.y)});
            }
        }
    }
    for (int f = 0; f < 3; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                for (Key k : arrows) {
                    const cursor_cell from{f, i, j};
                    keyboard_cursor = from;
                    ASSERT_TRUE(key(k));
                    const layout_pos a = centre_of(from), b = centre_of(keyboard_cursor);
                    EXPECT_LE(std::hypot(a.x - b.x, a.y - b.y), widest + 1)
                        << cell_name(from) << " " << key_name(k);
                }
            }
        }
    }
}

// Shift with an arrow, from every cell of every visible face, every way, in phase 1 and in
// phase 2 after a turn about each axis, at the window's first size and at others: the same cube,
// phase and last axis as the mouse's drag between the centres of the cursor's cell and the cell
// the arrow moves the cursor to.
struct stroke_case {
    phase_state start;
    int width;
    int height;
};

class StrokeIsTheDrag : public Keyboard, public testing::WithParamInterface<stroke_case> {};

TEST_P(StrokeIsTheDrag, FromEveryCellEveryWay) {
    const phase_state start = GetParam().start;
    headless::resize(window(), GetParam().width, GetParam().height);
    const cube marked = marked_cube();
    for (int f = 0; f < 3; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                for (Key k : arrows) {
                    const cursor_cell from{f, i, j};
                    SCOPED_TRACE(cell_name(from) + " Shift+" + key_name(k));
                    // Where the arrow alone goes.
                    start_from(marked, start);
                    keyboard_cursor = from;
                    ASSERT_TRUE(key(k));
                    const cursor_cell to = keyboard_cursor;

                    start_from(marked, start);
                    std::optional<game_state> by_mouse;
                    if (!(to == from)) {
                        const layout_pos a = centre_of(from), b = centre_of(to);
                        ASSERT_TRUE(headless::drag(picture(), mbLeft, a.x, a.y, b.x, b.y));
                        by_mouse = now();
                    }

                    start_from(marked, start);
                    keyboard_cursor = from;
                    ASSERT_TRUE(key(k, ssShift));
                    EXPECT_EQ(keyboard_cursor, from) << "the cursor keeps its place";
                    if (by_mouse) {
                        EXPECT_EQ(first_difference(*thecube, by_mouse->cells), "");
                        EXPECT_EQ(phase, by_mouse->phase);
                        EXPECT_EQ(lastaxis, by_mouse->lastaxis);
                    } else {
                        // No cell that way: nothing turns.
                        EXPECT_EQ(first_difference(*thecube, marked), "");
                        EXPECT_EQ(phase, start.phase);
                        EXPECT_EQ(lastaxis, start.lastaxis);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StrokeIsTheDrag,
    testing::Values(stroke_case{{1, 0}, 490, 301}, stroke_case{{1, 'f'}, 490, 301},
                    stroke_case{{2, 'v'}, 490, 301}, stroke_case{{2, 'p'}, 490, 301},
                    stroke_case{{2, 'f'}, 490, 301}, stroke_case{{1, 0}, 1202, 802},
                    stroke_case{{2, 'v'}, 1202, 802}, stroke_case{{1, 0}, 245, 150},
                    stroke_case{{2, 'p'}, 245, 150}, stroke_case{{1, 0}, 900, 330},
                    stroke_case{{2, 'f'}, 330, 700}));

// The turns themselves, as the rule gives them for the drags, and what the picture says of them.
TEST_F(Keyboard, StrokesTurnAsTheRuleSaysAndTellWhatTheyDid) {
    const cube solved(3, cube::mode_standard);
    // Leftwards along the top row of the left face: the top layer, clockwise from above.
    keyboard_cursor = {0, 0, 1};
    ASSERT_TRUE(key(Key::left, ssShift));
    cube expected = solved;
    expected.twist15(2, 3);
    EXPECT_EQ(first_difference(*thecube, expected), "");
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(lastaxis, 'v');
    EXPECT_EQ(description().rfind("Повёрнут слой верхней грани по часовой стрелке. Левая грань, "
                                  "ряд 1, столбец 2: ",
                                  0),
              0u)
        << description();

    // The same slice's axis again is refused in phase 2, and so is a whole-cube turn.
    keyboard_cursor = {2, 1, 1};
    ASSERT_TRUE(key(Key::left, ssShift));
    EXPECT_EQ(first_difference(*thecube, expected), "");
    EXPECT_EQ(description().rfind("Поворот не разрешён: сейчас можно повернуть средний слой", 0),
              0u)
        << description();
    keyboard_cursor = {0, 0, 1};
    ASSERT_TRUE(key(Key::up, ssShift));
    EXPECT_EQ(first_difference(*thecube, expected), "");
    EXPECT_EQ(phase, 2);

    // Up the middle column of the left face: the middle slice along the right face.
    keyboard_cursor = {0, 1, 1};
    ASSERT_TRUE(key(Key::up, ssShift));
    expected.twist24(1, 1);
    EXPECT_EQ(first_difference(*thecube, expected), "");
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(lastaxis, 'p');
    EXPECT_EQ(description().rfind("Повёрнут средний слой вдоль правой грани. ", 0), 0u)
        << description();

    // From the left face up onto the top face, in phase 1: the whole cube.
    keyboard_cursor = {0, 0, 1};
    ASSERT_TRUE(key(Key::up, ssShift));
    expected.spin24(1);
    EXPECT_EQ(first_difference(*thecube, expected), "");
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(description().rfind("Кубик повёрнут целиком. ", 0), 0u) << description();
}

// Ctrl and Alt with an arrow are the system's: nothing moves, nothing turns, nothing is drawn.
TEST_F(Keyboard, ArrowsWithCtrlOrAltDoNothing) {
    const int drawn = redraws();
    for (TShiftState held : {TShiftState{ssCtrl}, TShiftState{ssAlt}, TShiftState{ssCtrl | ssShift},
                             TShiftState{ssAlt | ssShift}}) {
        for (Key k : arrows) {
            ASSERT_TRUE(key(k, held));
        }
    }
    EXPECT_EQ(keyboard_cursor, (cursor_cell{0, 1, 1}));
    EXPECT_FALSE(cursor_shown);
    EXPECT_EQ(redraws(), drawn);
    EXPECT_TRUE(solved(*thecube));
}

// The cursor appears with the first key and goes at the next press of the mouse on the picture,
// which then shows exactly what it showed before any key.
TEST_F(Keyboard, AMousePressBringsBackThePictureWithoutTheCursor) {
    const std::vector<std::uint32_t> before = pixels();
    ASSERT_TRUE(key(Key::right));
    EXPECT_NE(pixels(), before);
    // Pressed and released on the black background: the release alone would redraw nothing.
    ASSERT_TRUE(headless::drag(picture(), mbLeft, 2, 2, 2, 2));
    EXPECT_FALSE(cursor_shown);
    EXPECT_EQ(pixels(), before);

    // A turn by the mouse after the keys: the picture is the game's own drawing, cursor-free.
    ASSERT_TRUE(key(Key::left));
    const layout_pos a = centre_of({0, 0, 2}), b = centre_of({0, 0, 0});
    ASSERT_TRUE(headless::drag(picture(), mbLeft, a.x, a.y, b.x, b.y));
    EXPECT_EQ(phase, 2);
    TPictureView alone;
    alone.SetSize(Form1->im->Picture()->Bitmap()->Width(),
                  Form1->im->Picture()->Bitmap()->Height());
    draw_cube(alone, thecube);
    const TBitmap* drawn = alone.Picture()->Bitmap();
    EXPECT_EQ(pixels(), std::vector<std::uint32_t>(
                            drawn->Pixels(), drawn->Pixels() + drawn->Width() * drawn->Height()));
}

// On every colour a cell can have, on each visible face, the frame lies inside the cursor's cell,
// changes a clear line of it, and gives the cell both of its tones, so one of them stands out.
TEST_F(Keyboard, TheFrameShowsOnEveryColourInsideItsCell) {
    const TColor colours[] = {clRed, clBlue, clYellow, clBlack, clGreen, clWhite};
    for (int f = 0; f < 3; ++f) {
        for (TColor colour : colours) {
            SCOPED_TRACE("face " + std::to_string(f) + " colour " + std::to_string(colour));
            thecube->cells[f][1][1] = colour;
            keyboard_cursor = {f, 1, 1};
            cursor_shown = false;
            draw_cube(thecube, shown_cursor());
            const std::vector<std::uint32_t> plain = pixels();
            cursor_shown = true;
            draw_cube(thecube, shown_cursor());
            const std::vector<std::uint32_t> framed = pixels();
            const int width = Form1->im->Picture()->Bitmap()->Width();
            int changed = 0;
            bool white = false;
            bool black = false;
            for (std::size_t k = 0; k < framed.size(); ++k) {
                const int x = static_cast<int>(k) % width, y = static_cast<int>(k) / width;
                const std::optional<located_cell> in = locate_visible(x, y);
                const bool in_cell = in && in->face == f && in->row == 1 && in->col == 1;
                if (framed[k] != plain[k]) {
                    ASSERT_TRUE(in_cell) << "changed outside the cell at " << x << ", " << y;
                    ++changed;
                }
                if (in_cell) {
                    const TColor shown = Form1->im->Picture()->Bitmap()->GetPixel(x, y);
                    white = white || shown == clWhite;
                    black = black || shown == clBlack;
                }
            }
            // A closed line round the cell's middle, at least a pixel wide.
            EXPECT_GE(changed, 40);
            EXPECT_TRUE(white);
            EXPECT_TRUE(black);
        }
    }
}

// The cursor's cell as a screen reader says it, after a move and at the outer edge.
TEST_F(Keyboard, EachMoveSaysWhereTheCursorIs) {
    ASSERT_TRUE(key(Key::up));
    ASSERT_TRUE(key(Key::up));
    EXPECT_EQ(description().rfind("Верхняя грань, ряд 3, столбец 2: синий. ", 0), 0u)
        << description();
    keyboard_cursor = {2, 1, 2};
    ASSERT_TRUE(key(Key::right));
    EXPECT_EQ(description().rfind("Край кубика. Правая грань, ряд 2, столбец 3: жёлтый. ", 0), 0u)
        << description();
}

} // namespace

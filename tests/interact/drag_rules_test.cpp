// The drag rules judged by what they do. The cube's cells all differ, so a turn shows where every
// cell went. Each example drags between two cell centres and compares the cube with a copy turned
// directly by the operation the example names, with its layer and count written out as numbers,
// and checks the turn phase and the axis letter afterwards; the examples also say what the player
// sees: onto which face the dragged line's colours go and from which face its new colours come.
// Nothing here is read from the rule table of the drag logic.

#include "interact/drag.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interact_fixture.h"

namespace interact_test {
namespace {

enum class op { none, twist15, twist24, twist03, spin15, spin24, spin03 };

// Applies to a copy of the cube what a drag is expected to do.
void apply(cube& c, op o, int layer, int count) {
    switch (o) {
    case op::none:
        break;
    case op::twist15:
        c.twist15(layer, count);
        break;
    case op::twist24:
        c.twist24(layer, count);
        break;
    case op::twist03:
        c.twist03(layer, count);
        break;
    case op::spin15:
        c.spin15(count);
        break;
    case op::spin24:
        c.spin24(count);
        break;
    case op::spin03:
        c.spin03(count);
        break;
    }
}

struct cell_ref {
    int face; // left_face, top_face or right_face
    int row;
    int col;
};

std::string describe(cell_ref c) {
    return "face " + std::to_string(c.face) + " (" + std::to_string(c.row) + ", " +
           std::to_string(c.col) + ")";
}

// The face on which a cube shows a colour, or -1; the cells of the tests' cubes all differ.
int face_showing(const cube& c, TColor colour) {
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.size(); ++i) {
            for (int j = 0; j < c.size(); ++j) {
                if (c.cells[f][i][j] == colour) {
                    return f;
                }
            }
        }
    }
    return -1;
}

class DragTest : public InteractTest {
protected:
    bool drag(cell_ref from, cell_ref to) {
        const int n = model.size();
        const layout_pos a = cell_centre(face_quads[from.face], n, from.row, from.col);
        const layout_pos b = cell_centre(face_quads[to.face], n, to.row, to.col);
        return interpret_drag(a.x, a.y, b.x, b.y);
    }

    // Drags between two cells from the given turn phase and checks the turn, the phase and the
    // axis letter afterwards against a copy of the cube turned directly.
    void expect_drag(cell_ref from, cell_ref to, int phase_before, char lastaxis_before, op o,
                     int layer, int count, int phase_after, char lastaxis_after) {
        SCOPED_TRACE("drag from " + describe(from) + " to " + describe(to));
        phase = phase_before;
        lastaxis = lastaxis_before;
        cube expected = model;
        apply(expected, o, layer, count);
        EXPECT_TRUE(drag(from, to));
        EXPECT_EQ(first_difference(model, expected), "");
        EXPECT_EQ(phase, phase_after);
        EXPECT_EQ(lastaxis, lastaxis_after);
    }
};

// A drag along one row or one column of a visible face, and what it does when admitted.
struct layer_example {
    const char* what;
    int phase; // the phase that admits it, after a turn about another axis in phase 2
    cell_ref from;
    cell_ref to;
    op turn;
    int layer;
    int count;
    char axis;      // the axis letter afterwards
    int goes_to;    // the face the dragged line's colours go onto
    int comes_from; // the face whose colours come onto the dragged line
};

// Where the faces lie: the left face (0) has the top face (1) above it, the right face (2) on its
// right, the left panel's face (4) behind its left edge and the face below (5) under it. The top
// face's row 0 runs along its back right edge, next to the right panel's face (3), its column 0
// along its back left edge, next to face 4; the right face's column 0 is the edge it shares with
// the left face.
constexpr int left_panel_face = 4;
constexpr int right_panel_face = 3;
constexpr int lower_panel_face = 5;

// Phase 1: the one outer layer each drag may turn, clockwise as seen from its own face.
// clang-format off
const layer_example outer_turns[] = {
    {"left face, top row, leftwards", 1, {left_face, 0, 2}, {left_face, 0, 0},
     op::twist15, 2, 3, 'v', left_panel_face, right_face},
    {"left face, bottom row, rightwards", 1, {left_face, 2, 0}, {left_face, 2, 2},
     op::twist15, 0, 1, 'v', right_face, left_panel_face},
    {"left face, right column, up", 1, {left_face, 2, 2}, {left_face, 0, 2},
     op::twist24, 2, 1, 'p', top_face, lower_panel_face},
    {"left face, left column, down", 1, {left_face, 0, 0}, {left_face, 2, 0},
     op::twist24, 0, 3, 'p', lower_panel_face, top_face},
    {"top face, back right row, towards the left panel", 1, {top_face, 0, 2}, {top_face, 0, 0},
     op::twist03, 2, 1, 'f', left_panel_face, right_face},
    {"top face, front left row, to the right face", 1, {top_face, 2, 0}, {top_face, 2, 2},
     op::twist03, 0, 3, 'f', right_face, left_panel_face},
    {"top face, back left column, towards the left face", 1, {top_face, 0, 0}, {top_face, 2, 0},
     op::twist24, 0, 3, 'p', left_face, right_panel_face},
    {"top face, front right column, away from the left face", 1, {top_face, 2, 2}, {top_face, 0, 2},
     op::twist24, 2, 1, 'p', right_panel_face, left_face},
    {"right face, top row, towards the left face", 1, {right_face, 0, 2}, {right_face, 0, 0},
     op::twist15, 2, 3, 'v', left_face, right_panel_face},
    {"right face, bottom row, away from the left face", 1, {right_face, 2, 0}, {right_face, 2, 2},
     op::twist15, 0, 1, 'v', right_panel_face, left_face},
    {"right face, column by the left face, down", 1, {right_face, 0, 0}, {right_face, 2, 0},
     op::twist03, 0, 3, 'f', lower_panel_face, top_face},
    {"right face, back column, up", 1, {right_face, 2, 2}, {right_face, 0, 2},
     op::twist03, 2, 1, 'f', top_face, lower_panel_face},
};
// clang-format on

// Phase 2: the middle slices, either way.
// clang-format off
const layer_example middle_turns[] = {
    {"left face, middle row, leftwards", 2, {left_face, 1, 2}, {left_face, 1, 0},
     op::twist15, 1, 3, 'v', left_panel_face, right_face},
    {"left face, middle row, rightwards", 2, {left_face, 1, 0}, {left_face, 1, 2},
     op::twist15, 1, 1, 'v', right_face, left_panel_face},
    {"left face, middle column, up", 2, {left_face, 2, 1}, {left_face, 0, 1},
     op::twist24, 1, 1, 'p', top_face, lower_panel_face},
    {"left face, middle column, down", 2, {left_face, 0, 1}, {left_face, 2, 1},
     op::twist24, 1, 3, 'p', lower_panel_face, top_face},
    {"top face, middle row, towards the left panel", 2, {top_face, 1, 2}, {top_face, 1, 0},
     op::twist03, 1, 1, 'f', left_panel_face, right_face},
    {"top face, middle row, towards the right face", 2, {top_face, 1, 0}, {top_face, 1, 2},
     op::twist03, 1, 3, 'f', right_face, left_panel_face},
    {"top face, middle column, towards the left face", 2, {top_face, 0, 1}, {top_face, 2, 1},
     op::twist24, 1, 3, 'p', left_face, right_panel_face},
    {"top face, middle column, away from the left face", 2, {top_face, 2, 1}, {top_face, 0, 1},
     op::twist24, 1, 1, 'p', right_panel_face, left_face},
    {"right face, middle row, towards the left face", 2, {right_face, 1, 2}, {right_face, 1, 0},
     op::twist15, 1, 3, 'v', left_face, right_panel_face},
    {"right face, middle row, away from the left face", 2, {right_face, 1, 0}, {right_face, 1, 2},
     op::twist15, 1, 1, 'v', right_panel_face, left_face},
    {"right face, middle column, down", 2, {right_face, 0, 1}, {right_face, 2, 1},
     op::twist03, 1, 3, 'f', lower_panel_face, top_face},
    {"right face, middle column, up", 2, {right_face, 2, 1}, {right_face, 0, 1},
     op::twist03, 1, 1, 'f', top_face, lower_panel_face},
};
// clang-format on

std::vector<layer_example> all_layer_examples() {
    std::vector<layer_example> all(std::begin(outer_turns), std::end(outer_turns));
    all.insert(all.end(), std::begin(middle_turns), std::end(middle_turns));
    return all;
}

// A drag within one face, as the player makes it: along a row or a column, which one, and which
// way; nothing for the same cell, a diagonal or two faces.
struct dragged_line {
    int face;
    bool along_row;
    int index;     // the row or the column
    bool forwards; // towards higher column (row) numbers
    bool operator==(const dragged_line&) const = default;
};

std::optional<dragged_line> line_of(cell_ref from, cell_ref to) {
    if (from.face != to.face) {
        return std::nullopt;
    }
    if (from.row == to.row && from.col != to.col) {
        return dragged_line{from.face, true, from.row, to.col > from.col};
    }
    if (from.col == to.col && from.row != to.row) {
        return dragged_line{from.face, false, from.col, to.row > from.row};
    }
    return std::nullopt;
}

// A different axis letter, for the phase-2 examples' turn before.
char another_axis(char axis) {
    return axis == 'v' ? 'f' : axis == 'f' ? 'p' : 'v';
}

// Each example on its own: the turn, the phase and the letter afterwards, and the faces the colours
// travel between, from a cube whose cells all differ.
TEST_F(DragTest, EachDragTurnsItsLayerTheWayThePointerWent) {
    for (const layer_example& e : all_layer_examples()) {
        SCOPED_TRACE(e.what);
        use_cube(3);
        const cube before = model;
        const char axis_before = e.phase == 1 ? 0 : another_axis(e.axis);
        expect_drag(e.from, e.to, e.phase, axis_before, e.turn, e.layer, e.count,
                    e.phase == 1 ? 2 : 1, e.axis);

        // What the player sees: the whole dragged line moves on in the pointer's direction, its
        // colours onto the face that lies that way and new ones onto it from the face behind; the
        // rest of the dragged face stays.
        const dragged_line line = *line_of(e.from, e.to);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const TColor was = before.cells[e.from.face][i][j];
                const TColor now = model.cells[e.from.face][i][j];
                SCOPED_TRACE("cell (" + std::to_string(i) + ", " + std::to_string(j) + ")");
                if ((line.along_row ? i : j) != line.index) {
                    EXPECT_EQ(now, was);
                    continue;
                }
                EXPECT_EQ(face_showing(model, was), e.goes_to);
                EXPECT_EQ(face_showing(before, now), e.comes_from);
            }
        }
    }
}

// The examples cover every line of every visible face both ways, once for each phase.
TEST_F(DragTest, ExamplesCoverEveryWayOfEveryFaceOnce) {
    for (const int phase_of_examples : {1, 2}) {
        for (const int face : {left_face, top_face, right_face}) {
            for (const bool along_row : {true, false}) {
                for (const bool forwards : {true, false}) {
                    int found = 0;
                    for (const layer_example& e : all_layer_examples()) {
                        const dragged_line line = *line_of(e.from, e.to);
                        found += e.phase == phase_of_examples && line.face == face &&
                                 line.along_row == along_row && line.forwards == forwards;
                    }
                    EXPECT_EQ(found, 1) << "phase " << phase_of_examples << " face " << face
                                        << (along_row ? " row " : " column ")
                                        << (forwards ? "forwards" : "backwards");
                }
            }
        }
    }
}

struct phase_state {
    int phase;
    char lastaxis;
};

// Phase 1 with each axis letter (0 before the first turn), phase 2 after each kind of turn.
const std::vector<phase_state> phase_states = {{1, 0},   {1, 'f'}, {1, 'p'}, {1, 'v'},
                                               {2, 'f'}, {2, 'p'}, {2, 'v'}};

// Every line of every visible face, both ways, from every pair of its cells and every turn phase:
// a drag does what the example of its line and way does, whichever two cells of the line it joins,
// when the phase is the example's and, in phase 2, the last turn was about another axis; any other
// drag along a line is refused and changes nothing.
TEST_F(DragTest, LayerRulesUnderTheTurnPhaseRule) {
    const std::vector<layer_example> examples = all_layer_examples();
    for (const int face : {left_face, top_face, right_face}) {
        for (const bool along_row : {true, false}) {
            for (int k = 0; k < 3; ++k) {
                for (int from = 0; from < 3; ++from) {
                    for (int to = 0; to < 3; ++to) {
                        if (from == to) {
                            continue;
                        }
                        const cell_ref a =
                            along_row ? cell_ref{face, k, from} : cell_ref{face, from, k};
                        const cell_ref b =
                            along_row ? cell_ref{face, k, to} : cell_ref{face, to, k};
                        for (const phase_state& s : phase_states) {
                            SCOPED_TRACE(std::string("phase ") + std::to_string(s.phase) +
                                         ", last axis " + (s.lastaxis ? s.lastaxis : '0'));
                            const layer_example* example = nullptr;
                            for (const layer_example& e : examples) {
                                if (e.phase == s.phase && line_of(e.from, e.to) == line_of(a, b)) {
                                    example = &e;
                                }
                            }
                            if (example != nullptr &&
                                (s.phase == 1 || s.lastaxis != example->axis)) {
                                SCOPED_TRACE(example->what);
                                expect_drag(a, b, s.phase, s.lastaxis, example->turn,
                                            example->layer, example->count, s.phase == 1 ? 2 : 1,
                                            example->axis);
                            } else {
                                expect_drag(a, b, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                                            s.lastaxis);
                            }
                        }
                    }
                }
            }
        }
    }
}

// The first turn of the game shown by the end-to-end test, as the player sees it: leftwards along
// the top row of the left face turns the top layer clockwise as seen from above. The colours of the
// row move on leftwards: the dragged cell's colour, from the row's right end, leaves the left face
// over its left edge, to the left panel's face; the right face's top row comes round onto the left
// face, its cell by the shared edge landing under the release point at the row's left end. The top
// face turns in place about its centre; the lower rows and the face below stay.
TEST_F(DragTest, LeftwardsAlongTheTopRowOfTheLeftFace) {
    const cube before = model;
    const TColor dragged = before.cells[left_face][0][2];
    EXPECT_TRUE(drag({left_face, 0, 2}, {left_face, 0, 0}));
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(lastaxis, 'v');

    EXPECT_EQ(face_showing(model, dragged), left_panel_face);
    EXPECT_EQ(model.cells[left_face][0][0], before.cells[right_face][0][0]);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(model.cells[left_face][0][j], before.cells[right_face][0][j]) << j;
    }
    for (int face : {left_face, right_face, right_panel_face, left_panel_face}) {
        for (int i = 1; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(model.cells[face][i][j], before.cells[face][i][j])
                    << "face " << face << " cell " << i << ", " << j;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(model.cells[lower_panel_face][i][j], before.cells[lower_panel_face][i][j]);
            EXPECT_EQ(face_showing(before, model.cells[top_face][i][j]), top_face);
        }
    }
    EXPECT_EQ(model.cells[top_face][1][1], before.cells[top_face][1][1]);
    EXPECT_NE(model.cells[top_face][0][0], before.cells[top_face][0][0]);
}

// A drag from one visible face to another turns the whole cube the way the pointer went: every
// colour of the face it started on is then on the face it ended on.
struct spin_example {
    int from;
    int to;
    op spin;
    int count;
};

const spin_example spin_examples[] = {
    {left_face, top_face, op::spin24, 1},   {top_face, left_face, op::spin24, 3},
    {left_face, right_face, op::spin15, 1}, {right_face, left_face, op::spin15, 3},
    {right_face, top_face, op::spin03, 1},  {top_face, right_face, op::spin03, 3},
};

// Between faces the cells of the two points do not matter: try a few pairs.
const std::vector<std::pair<cell_ref, cell_ref>> cells_between_faces = {
    {{0, 0, 0}, {0, 2, 2}}, {{0, 1, 1}, {0, 1, 1}}, {{0, 2, 0}, {0, 0, 2}}};

TEST_F(DragTest, DragsBetweenFacesTurnTheWholeCubeInPhaseOne) {
    for (const spin_example& e : spin_examples) {
        for (const auto& [a, b] : cells_between_faces) {
            for (char axis : {'\0', 'f', 'p', 'v'}) {
                SCOPED_TRACE("from face " + std::to_string(e.from) + " to face " +
                             std::to_string(e.to));
                const cube before = model;
                expect_drag({e.from, a.row, a.col}, {e.to, b.row, b.col}, 1, axis, e.spin, 0,
                            e.count, 1, axis);
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j) {
                        EXPECT_EQ(face_showing(model, before.cells[e.from][i][j]), e.to);
                    }
                }
            }
        }
    }
}

TEST_F(DragTest, DragsBetweenFacesAreRefusedInPhaseTwo) {
    for (const spin_example& e : spin_examples) {
        for (char axis : {'f', 'p', 'v'}) {
            SCOPED_TRACE("from face " + std::to_string(e.from) + " to face " +
                         std::to_string(e.to));
            expect_drag({e.from, 1, 1}, {e.to, 1, 1}, 2, axis, op::none, 0, 0, 2, axis);
        }
    }
}

// Drags that no rule matches still ask for a redraw and change nothing.
TEST_F(DragTest, SameCellAndDiagonalDragsTurnNothing) {
    for (int face : {left_face, top_face, right_face}) {
        for (const phase_state& s : phase_states) {
            SCOPED_TRACE("face " + std::to_string(face) + ", phase " + std::to_string(s.phase));
            expect_drag({face, 0, 0}, {face, 0, 0}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
            expect_drag({face, 1, 1}, {face, 1, 1}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
            expect_drag({face, 0, 0}, {face, 2, 2}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
            expect_drag({face, 2, 0}, {face, 1, 1}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
        }
    }
}

// A point on no visible face: nothing turns and nothing is redrawn.
TEST_F(DragTest, PointsOffTheVisibleFacesAreNoDrag) {
    const layout_pos inside = cell_centre(quad_left, 3, 0, 2);
    const layout_pos top_row_start = cell_centre(quad_left, 3, 0, 0);
    const layout_pos panels[] = {cell_centre(panel_right, 3, 1, 1),
                                 cell_centre(panel_left, 3, 1, 1),
                                 cell_centre(panel_below, 3, 1, 1)};
    const layout_pos elsewhere[] = {
        {5, 5},
        {1190, 790},
        {-100, 300},
        {300, -100},
        {INT_MIN, INT_MIN},
        {INT_MAX, INT_MAX},
        screen_point(pt_centre),
        screen_point(pt_top),
        {496, 200}, // a corner and an edge
        {461, 300}, // a grid line
    };
    const cube before = model;
    std::vector<layout_pos> outside(std::begin(panels), std::end(panels));
    outside.insert(outside.end(), std::begin(elsewhere), std::end(elsewhere));
    for (const layout_pos& p : outside) {
        SCOPED_TRACE("point " + std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_FALSE(interpret_drag(inside.x, inside.y, p.x, p.y));
        EXPECT_FALSE(interpret_drag(p.x, p.y, top_row_start.x, top_row_start.y));
        EXPECT_FALSE(interpret_drag(p.x, p.y, p.x, p.y));
        // The release is located even when the press was not.
        EXPECT_FALSE(interpret_drag(p.x, p.y, inside.x, inside.y));
        EXPECT_EQ(first_difference(model, before), "");
        EXPECT_EQ(phase, 1);
        EXPECT_EQ(lastaxis, 0);
    }
}

// The window's press point starts at (0, 0): a release before any press finds no press face.
TEST_F(DragTest, StalePressPointBeforeAnyPress) {
    const cube before = model;
    for (int face : {left_face, top_face, right_face}) {
        const layout_pos p = cell_centre(face_quads[face], 3, 0, 0);
        EXPECT_FALSE(interpret_drag(0, 0, p.x, p.y));
    }
    EXPECT_EQ(first_difference(model, before), "");
    EXPECT_EQ(phase, 1);
}

// The examples of the turn-phase rule, played one after the other on a new cube.
TEST_F(DragTest, PlayAlternatesOuterTurnsAndMiddleSlices) {
    // Rightmost to leftmost cell of the top row of the left face: the top layer, clockwise.
    expect_drag({left_face, 0, 2}, {left_face, 0, 0}, 1, 0, op::twist15, 2, 3, 2, 'v');
    // The same row the other way would have been refused in phase 1.
    expect_drag({left_face, 0, 0}, {left_face, 0, 2}, 1, 0, op::none, 0, 0, 1, 0);
    // So is the middle row.
    expect_drag({left_face, 1, 2}, {left_face, 1, 0}, 1, 0, op::none, 0, 0, 1, 0);
    // Phase 2 after the top layer: the middle row of the right face has the same axis.
    expect_drag({right_face, 1, 0}, {right_face, 1, 2}, 2, 'v', op::none, 0, 0, 2, 'v');
    // Between faces nothing turns in phase 2.
    expect_drag({left_face, 1, 1}, {top_face, 1, 1}, 2, 'v', op::none, 0, 0, 2, 'v');
    // Up the middle column of the left face is count 1 ...
    const cube saved = model;
    expect_drag({left_face, 2, 1}, {left_face, 0, 1}, 2, 'v', op::twist24, 1, 1, 1, 'p');
    // ... and down it, from the same state, count 3.
    model = saved;
    expect_drag({left_face, 0, 1}, {left_face, 2, 1}, 2, 'v', op::twist24, 1, 3, 1, 'p');
    // Back in phase 1 a drag between faces turns the whole cube and keeps the phase.
    expect_drag({left_face, 1, 1}, {top_face, 1, 1}, 1, 'p', op::spin24, 0, 1, 1, 'p');
}

// The gate compares the strip with fixed numbers 0, 1 and 2, whatever the edge.
TEST_F(DragTest, FixedStripNumbersOnOtherEdges) {
    use_cube(5);
    // Strip 2 of five is the middle one, yet phase 1 admits it for a rightward row drag.
    expect_drag({left_face, 2, 0}, {left_face, 2, 4}, 1, 0, op::twist15, 2, 1, 2, 'v');
    // The last strip is refused in phase 1 ...
    expect_drag({left_face, 4, 0}, {left_face, 4, 4}, 1, 0, op::none, 0, 0, 1, 0);
    // ... and strip 1 is the one phase 2 admits; rows count their layers from the far end.
    expect_drag({right_face, 1, 3}, {right_face, 1, 0}, 2, 'f', op::twist15, 3, 3, 1, 'v');
    expect_drag({top_face, 1, 4}, {top_face, 1, 2}, 2, 'v', op::twist03, 3, 1, 1, 'f');
    expect_drag({top_face, 4, 1}, {top_face, 0, 1}, 2, 'v', op::twist24, 1, 1, 1, 'p');

    use_cube(2);
    // On edge 2 strip 1 is the last one: the middle-slice rule turns an outer layer.
    expect_drag({right_face, 0, 1}, {right_face, 1, 1}, 2, 'v', op::twist03, 1, 3, 1, 'f');
    expect_drag({top_face, 1, 0}, {top_face, 1, 1}, 2, 'p', op::twist03, 0, 3, 1, 'f');
    // Phase 1 strip 2 does not exist, so only the phase-1 index 0 rules can act.
    expect_drag({left_face, 1, 0}, {left_face, 1, 1}, 1, 'f', op::none, 0, 0, 1, 'f');
    expect_drag({left_face, 1, 1}, {left_face, 1, 0}, 1, 'f', op::none, 0, 0, 1, 'f');
    expect_drag({left_face, 0, 1}, {left_face, 0, 0}, 1, 'f', op::twist15, 1, 3, 2, 'v');
}

// Phase 0 (no cube built yet) admits no layer turn; only phase 2 holds back whole-cube turns.
TEST_F(DragTest, PhaseZeroAdmitsNoLayerTurn) {
    expect_drag({left_face, 0, 2}, {left_face, 0, 0}, 0, 0, op::none, 0, 0, 0, 0);
    expect_drag({right_face, 1, 1}, {top_face, 1, 1}, 0, 0, op::spin03, 0, 1, 0, 0);
}

// After a resize both points are located in the quads of the new size.
TEST_F(DragTest, LocatesInTheLayoutOfTheCurrentSize) {
    const layout_pos old_from = cell_centre(quad_left, 3, 0, 2);
    const layout_pos old_to = cell_centre(quad_left, 3, 0, 0);
    expect_drag({left_face, 0, 2}, {left_face, 0, 0}, 1, 0, op::twist15, 2, 3, 2, 'v');

    resize(601, 401);
    // The old points now lie beyond the hexagon of the smaller picture.
    const cube before = model;
    EXPECT_FALSE(interpret_drag(old_from.x, old_from.y, old_to.x, old_to.y));
    EXPECT_EQ(first_difference(model, before), "");
    expect_drag({left_face, 2, 1}, {left_face, 0, 1}, 2, 'v', op::twist24, 1, 1, 1, 'p');

    resize(800, 600);
    expect_drag({right_face, 1, 2}, {top_face, 0, 0}, 1, 'p', op::spin03, 0, 1, 1, 'p');
    expect_drag({top_face, 0, 0}, {top_face, 2, 0}, 1, 'p', op::twist24, 0, 3, 2, 'p');
}

} // namespace
} // namespace interact_test

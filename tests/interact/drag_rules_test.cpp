#include "interact/drag.h"

#include <gtest/gtest.h>

#include <climits>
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
    int quad;
    int row;
    int col;
};

class DragTest : public InteractTest {
protected:
    bool drag(cell_ref from, cell_ref to) {
        const layout_pos a = cell_centre(visible_quad(from.quad), model.size(), from.row, from.col);
        const layout_pos b = cell_centre(visible_quad(to.quad), model.size(), to.row, to.col);
        return interpret_drag(a.x, a.y, b.x, b.y);
    }

    // Drags between two cells from the given turn phase and checks the turn, the phase and the
    // axis letter afterwards against a copy of the cube turned directly.
    void expect_drag(cell_ref from, cell_ref to, int phase_before, char lastaxis_before, op o,
                     int layer, int count, int phase_after, char lastaxis_after) {
        phase = phase_before;
        lastaxis = lastaxis_before;
        cube expected = model;
        apply(expected, o, layer, count);
        EXPECT_TRUE(drag(from, to));
        EXPECT_TRUE(same_cells(model, expected));
        EXPECT_EQ(phase, phase_after);
        EXPECT_EQ(lastaxis, lastaxis_after);
    }
};

// The layer rules as the player meets them: which drag turns which layer, which way, and which
// strip phase 1 admits.
struct layer_rule_case {
    const char* what;
    int quad;
    bool along_row;
    bool decreasing;
    op twist;
    bool layer_from_end;
    int count;
    char letter;
    int phase1_index;
};

const std::vector<layer_rule_case> layer_rule_cases = {
    {"left face, row, leftwards", left_face, true, true, op::twist15, true, 3, 'v', 0},
    {"left face, row, rightwards", left_face, true, false, op::twist15, true, 1, 'v', 2},
    {"left face, column, up", left_face, false, true, op::twist24, false, 1, 'p', 2},
    {"left face, column, down", left_face, false, false, op::twist24, false, 3, 'p', 0},
    {"top face, row, away from the right face", top_face, true, true, op::twist03, true, 1, 'f', 0},
    {"top face, row, towards the right face", top_face, true, false, op::twist03, true, 3, 'f', 2},
    {"top face, column, towards the left face", top_face, false, false, op::twist24, false, 3, 'p',
     0},
    {"top face, column, away from the left face", top_face, false, true, op::twist24, false, 1, 'p',
     2},
    {"right face, row, leftwards", right_face, true, true, op::twist15, true, 3, 'v', 0},
    {"right face, row, rightwards", right_face, true, false, op::twist15, true, 1, 'v', 2},
    {"right face, column, down", right_face, false, false, op::twist03, false, 3, 'f', 0},
    {"right face, column, up", right_face, false, true, op::twist03, false, 1, 'f', 2},
};

struct phase_state {
    int phase;
    char lastaxis;
};

// Phase 1 with each axis letter (0 before the first turn), phase 2 after each kind of turn.
const std::vector<phase_state> phase_states = {{1, 0},   {1, 'f'}, {1, 'p'}, {1, 'v'},
                                               {2, 'f'}, {2, 'p'}, {2, 'v'}};

// Every rule, every strip, every pair of cells along it, from every turn phase.
TEST_F(DragTest, LayerRulesUnderTheTurnPhaseRule) {
    for (const layer_rule_case& rule : layer_rule_cases) {
        for (int k = 0; k < 3; ++k) {
            for (int from = 0; from < 3; ++from) {
                for (int to = 0; to < 3; ++to) {
                    if (from == to || (to < from) != rule.decreasing) {
                        continue;
                    }
                    for (const phase_state& s : phase_states) {
                        SCOPED_TRACE(std::string(rule.what) + ", strip " + std::to_string(k) +
                                     ", from " + std::to_string(from) + " to " +
                                     std::to_string(to) + ", phase " + std::to_string(s.phase) +
                                     ", last axis " + (s.lastaxis ? s.lastaxis : '0'));
                        const cell_ref a = rule.along_row ? cell_ref{rule.quad, k, from}
                                                          : cell_ref{rule.quad, from, k};
                        const cell_ref b = rule.along_row ? cell_ref{rule.quad, k, to}
                                                          : cell_ref{rule.quad, to, k};
                        const bool admitted = (s.phase == 1 && k == rule.phase1_index) ||
                                              (s.phase == 2 && k == 1 && s.lastaxis != rule.letter);
                        if (admitted) {
                            expect_drag(a, b, s.phase, s.lastaxis, rule.twist,
                                        rule.layer_from_end ? 2 - k : k, rule.count,
                                        s.phase == 1 ? 2 : 1, rule.letter);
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

struct spin_case {
    int from;
    int to;
    op spin;
    int count;
};

const std::vector<spin_case> spin_cases = {
    {left_face, top_face, op::spin24, 1},   {top_face, left_face, op::spin24, 3},
    {left_face, right_face, op::spin15, 1}, {right_face, left_face, op::spin15, 3},
    {right_face, top_face, op::spin03, 1},  {top_face, right_face, op::spin03, 3},
};

// Between faces the cells of the two points do not matter: try a few pairs.
const std::vector<std::pair<cell_ref, cell_ref>> cells_between_faces = {
    {{0, 0, 0}, {0, 2, 2}}, {{0, 1, 1}, {0, 1, 1}}, {{0, 2, 0}, {0, 0, 2}}};

TEST_F(DragTest, DragsBetweenFacesTurnTheWholeCubeInPhaseOne) {
    for (const spin_case& c : spin_cases) {
        for (const auto& [a, b] : cells_between_faces) {
            for (char axis : {'\0', 'f', 'p', 'v'}) {
                SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
                expect_drag({c.from, a.row, a.col}, {c.to, b.row, b.col}, 1, axis, c.spin, 0,
                            c.count, 1, axis);
            }
        }
    }
}

TEST_F(DragTest, DragsBetweenFacesAreRefusedInPhaseTwo) {
    for (const spin_case& c : spin_cases) {
        for (char axis : {'f', 'p', 'v'}) {
            SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to));
            expect_drag({c.from, 1, 1}, {c.to, 1, 1}, 2, axis, op::none, 0, 0, 2, axis);
        }
    }
}

// Drags that no rule matches still ask for a redraw and change nothing.
TEST_F(DragTest, SameCellAndDiagonalDragsTurnNothing) {
    for (int quad : {left_face, top_face, right_face}) {
        for (const phase_state& s : phase_states) {
            SCOPED_TRACE("quad " + std::to_string(quad) + ", phase " + std::to_string(s.phase));
            expect_drag({quad, 0, 0}, {quad, 0, 0}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
            expect_drag({quad, 1, 1}, {quad, 1, 1}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
            expect_drag({quad, 0, 0}, {quad, 2, 2}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
                        s.lastaxis);
            expect_drag({quad, 2, 0}, {quad, 1, 1}, s.phase, s.lastaxis, op::none, 0, 0, s.phase,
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
        EXPECT_TRUE(same_cells(model, before));
        EXPECT_EQ(phase, 1);
        EXPECT_EQ(lastaxis, 0);
    }
}

// The window's press point starts at (0, 0): a release before any press finds no press face.
TEST_F(DragTest, StalePressPointBeforeAnyPress) {
    const cube before = model;
    for (int quad : {left_face, top_face, right_face}) {
        const layout_pos p = cell_centre(visible_quad(quad), 3, 0, 0);
        EXPECT_FALSE(interpret_drag(0, 0, p.x, p.y));
    }
    EXPECT_TRUE(same_cells(model, before));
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
    EXPECT_TRUE(same_cells(model, before));
    expect_drag({left_face, 2, 1}, {left_face, 0, 1}, 2, 'v', op::twist24, 1, 1, 1, 'p');

    resize(800, 600);
    expect_drag({right_face, 1, 2}, {top_face, 0, 0}, 1, 'p', op::spin03, 0, 1, 1, 'p');
    expect_drag({top_face, 0, 0}, {top_face, 2, 0}, 1, 'p', op::twist24, 0, 3, 2, 'p');
}

} // namespace
} // namespace interact_test

#include "interact/drag.h"

#include <optional>

#include "interact/hitcell.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "view/face_quads.h"
#include "view/layout.h"

namespace {

// A point located in a visible face: the face and the row and column of its cell there.
struct located {
    int face;
    int row = 0;
    int col = 0;
};

// The visible face and the cell under (x, y), the faces tried in the order of their numbers;
// nothing when the point lies in none of them.
std::optional<located> locate(int x, int y) {
    for (int face = 0; face < visible_faces; ++face) {
        const layout_point* q = face_quads[face].q;
        located found{face};
        if (hitcell(screen_points[q[0]], screen_points[q[0] + 1], screen_points[q[1]],
                    screen_points[q[1] + 1], screen_points[q[2]], screen_points[q[2] + 1],
                    screen_points[q[3]], screen_points[q[3] + 1], x, y, found.row,
                    found.col) == 1) {
            return found;
        }
    }
    return std::nullopt;
}

// A drag inside one face runs along a row (the column changes) or along a column (the row does).
enum drag_line { along_row, along_column };

enum drag_sense { increasing, decreasing };

struct layer_rule {
    int face;
    drag_line line;
    drag_sense sense;
    void (cube::*twist)(int layer, int count);
    bool layer_from_end; // layer N-1-k instead of k: the operation counts these strips backwards
    int count;
    char letter;
    int phase1_index; // the only strip k that phase 1 admits: the outer layer turned clockwise
};

// Every drag along a row or a column of a visible face, and the layer turn it asks for. Counts 1
// and 3 follow the pointer: the cells move the way it moved.
constexpr layer_rule layer_rules[] = {
    {left_face, along_row, decreasing, &cube::twist15, true, 3, 'v', 0},
    {left_face, along_row, increasing, &cube::twist15, true, 1, 'v', 2},
    {left_face, along_column, decreasing, &cube::twist24, false, 1, 'p', 2},
    {left_face, along_column, increasing, &cube::twist24, false, 3, 'p', 0},
    {top_face, along_row, decreasing, &cube::twist03, true, 1, 'f', 0},
    {top_face, along_row, increasing, &cube::twist03, true, 3, 'f', 2},
    {top_face, along_column, increasing, &cube::twist24, false, 3, 'p', 0},
    {top_face, along_column, decreasing, &cube::twist24, false, 1, 'p', 2},
    {right_face, along_row, decreasing, &cube::twist15, true, 3, 'v', 0},
    {right_face, along_row, increasing, &cube::twist15, true, 1, 'v', 2},
    {right_face, along_column, increasing, &cube::twist03, false, 3, 'f', 0},
    {right_face, along_column, decreasing, &cube::twist03, false, 1, 'f', 2},
};

struct spin_rule {
    int from;
    int to;
    void (cube::*spin)(int count);
    int count;
};

// A drag from one visible face to another turns the whole cube the way the pointer went.
constexpr spin_rule spin_rules[] = {
    {left_face, top_face, &cube::spin24, 1},   {top_face, left_face, &cube::spin24, 3},
    {left_face, right_face, &cube::spin15, 1}, {right_face, left_face, &cube::spin15, 3},
    {right_face, top_face, &cube::spin03, 1},  {top_face, right_face, &cube::spin03, 3},
};

// The turn-phase rule: phase 1 admits one outer strip per rule, phase 2 the middle strip about
// another axis than the last turn. The strip numbers are fixed, not derived from N.
bool admitted(const layer_rule& rule, int k) {
    if (phase == 1) {
        return k == rule.phase1_index;
    }
    return phase == 2 && k == 1 && lastaxis != rule.letter;
}

drag_outcome turn_layer_by_drag(int n, int face, const located& press, const located& release) {
    drag_line line;
    int k;
    drag_sense sense;
    if (press.row == release.row && press.col != release.col) {
        line = along_row;
        k = press.row;
        sense = release.col < press.col ? decreasing : increasing;
    } else if (press.col == release.col && press.row != release.row) {
        line = along_column;
        k = press.col;
        sense = release.row < press.row ? decreasing : increasing;
    } else {
        return {drag_outcome::refused}; // same cell or diagonal
    }

    for (const layer_rule& rule : layer_rules) {
        if (rule.face != face || rule.line != line || rule.sense != sense) {
            continue;
        }
        if (!admitted(rule, k)) {
            return {drag_outcome::refused};
        }
        const int layer = rule.layer_from_end ? n - 1 - k : k;
        (thecube->*rule.twist)(layer, rule.count);
        lastaxis = rule.letter;
        phase = phase == 1 ? 2 : 1;
        return {drag_outcome::layer_turned, rule.letter, layer};
    }
    return {drag_outcome::refused};
}

drag_outcome turn_whole_cube(int from, int to) {
    for (const spin_rule& rule : spin_rules) {
        if (rule.from == from && rule.to == to) {
            (thecube->*rule.spin)(rule.count);
            return {drag_outcome::cube_turned};
        }
    }
    return {drag_outcome::refused};
}

} // namespace

drag_outcome apply_drag(int downx, int downy, int upx, int upy) {
    if (thecube == nullptr) {
        return {};
    }
    const int n = thecube->size();
    const std::optional<located> press = locate(downx, downy);
    const std::optional<located> release = locate(upx, upy);
    if (!press || !release) {
        return {};
    }
    if (press->face == release->face) {
        return turn_layer_by_drag(n, press->face, *press, *release);
    }
    if (phase != 2) {
        return turn_whole_cube(press->face, release->face);
    }
    return {drag_outcome::refused};
}

bool interpret_drag(int downx, int downy, int upx, int upy) {
    return apply_drag(downx, downy, upx, upy).kind != drag_outcome::outside;
}

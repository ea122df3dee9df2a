#include "interact/cursor_keys.h"

#include "model/cube.h"
#include "model/thecube.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"

cursor_cell keyboard_cursor{left_face, 1, 1};
bool cursor_shown = false;

namespace {

// The cell across a face's edge, where a visible face meets another: the index along the shared
// edge carries over, reversed where the two faces count it from opposite ends.
std::optional<cursor_cell> across_edge(const cursor_cell& c, arrow way, int n) {
    const int last = n - 1;
    switch (c.face) {
    case left_face:
        if (way == arrow::up) {
            return cursor_cell{top_face, last, c.col};
        }
        if (way == arrow::right) {
            return cursor_cell{right_face, c.row, 0};
        }
        break;
    case top_face:
        if (way == arrow::down) {
            return cursor_cell{left_face, 0, c.col};
        }
        if (way == arrow::right) {
            return cursor_cell{right_face, 0, last - c.row};
        }
        break;
    case right_face:
        if (way == arrow::left) {
            return cursor_cell{left_face, c.row, last};
        }
        if (way == arrow::up) {
            return cursor_cell{top_face, last - c.col, last};
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

const cursor_cell* shown_cursor() {
    return cursor_shown ? &keyboard_cursor : nullptr;
}

std::optional<cursor_cell> next_cell(const cursor_cell& c, arrow way, int n) {
    cursor_cell next = c;
    switch (way) {
    case arrow::left:
        --next.col;
        break;
    case arrow::right:
        ++next.col;
        break;
    case arrow::up:
        --next.row;
        break;
    case arrow::down:
        ++next.row;
        break;
    }
    if (next.row >= 0 && next.row < n && next.col >= 0 && next.col < n) {
        return next;
    }
    return across_edge(c, way, n);
}

bool move_cursor(arrow way) {
    if (thecube == nullptr) {
        return false;
    }
    const std::optional<cursor_cell> next = next_cell(keyboard_cursor, way, thecube->size());
    if (!next) {
        return false;
    }
    keyboard_cursor = *next;
    return true;
}

drag_outcome turn_by_key(arrow way) {
    if (thecube == nullptr) {
        return {};
    }
    const int n = thecube->size();
    const cursor_cell from = keyboard_cursor;
    const std::optional<cursor_cell> to = next_cell(from, way, n);
    if (!to) {
        return {};
    }
    const layout_pos press = cell_seed(n, face_quads[from.face], from.row, from.col);
    const layout_pos release = cell_seed(n, face_quads[to->face], to->row, to->col);
    return apply_drag(press.x, press.y, release.x, release.y);
}

#include "support/located_cell.h"

#include "interact/hitcell.h"
#include "view/face_quads.h"

std::optional<located_cell> cell_in_quad(const quad& q, int x, int y) {
    const layout_pos p0 = screen_point(q.q[0]), p1 = screen_point(q.q[1]);
    const layout_pos p2 = screen_point(q.q[2]), p3 = screen_point(q.q[3]);
    located_cell found{-1, 0, 0};
    if (hitcell(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, x, y, found.row, found.col) != 1) {
        return std::nullopt;
    }
    return found;
}

std::optional<located_cell> locate_visible(int x, int y) {
    for (const int face : {left_face, top_face, right_face}) {
        if (std::optional<located_cell> found = cell_in_quad(face_quads[face], x, y)) {
            found->face = face;
            return found;
        }
    }
    return std::nullopt;
}

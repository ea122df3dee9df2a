#include "model/fast_shuffle/turn_permutations.h"

#include <memory>

#include "model/drawn_axes.h"
#include "model/layer_turns.h"

namespace turn_permutations {

namespace {

constexpr int modes = 3;

// Tables for edges 2 and 3 in modes 0, 1 and 2.
struct all_tables {
    table of[2][modes];
};

void fill(table& t, cube& scratch) {
    const int n = scratch.n;
    const int cells = 6 * n * n;
    const int steps = largest_steps(n, scratch.mode);
    for (int axis = 0; axis < 3; ++axis) {
        for (int count = 1; count <= steps; ++count) {
            for (int layer = 0; layer < n; ++layer) {
                for (int f = 0; f < 6; ++f) {
                    for (int i = 0; i < n; ++i) {
                        for (int j = 0; j < n; ++j) {
                            scratch.cells[f][i][j] = static_cast<TColor>(index_of(n, f, i, j));
                        }
                    }
                }
                turn_layer(scratch, *drawn_axes[axis], layer, count);
                permutation& p = t.turns[(axis * steps + count - 1) * n + layer];
                for (int f = 0; f < 6; ++f) {
                    for (int i = 0; i < n; ++i) {
                        for (int j = 0; j < n; ++j) {
                            p.from[index_of(n, f, i, j)] =
                                static_cast<std::uint8_t>(scratch.cells[f][i][j]);
                        }
                    }
                }
                for (int d = cells; d < slots; ++d) {
                    p.from[d] = static_cast<std::uint8_t>(d);
                }
            }
        }
    }
}

// On the heap, as is the scratch cube: the browser's stack is kept small, and a cube is 60 KB.
std::unique_ptr<const all_tables> make_all(const cube& like) {
    // A copy rather than a new cube: building one would count as the start of a game.
    const auto scratch = std::make_unique<cube>(like);
    auto all = std::make_unique<all_tables>();
    for (int n = 2; n <= 3; ++n) {
        for (int mode = 0; mode < modes; ++mode) {
            scratch->n = n;
            scratch->mode = mode;
            fill(all->of[n - 2][mode], *scratch);
        }
    }
    return all;
}

} // namespace

const table& of(const cube& c) {
    static const std::unique_ptr<const all_tables> all = make_all(c);
    return all->of[c.n - 2][c.mode];
}

permutation unmoved() {
    permutation p;
    for (int d = 0; d < slots; ++d) {
        p.from[d] = static_cast<std::uint8_t>(d);
    }
    return p;
}

bool permutes_cells(const permutation& p, int n) {
    const int cells = 6 * n * n;
    bool taken[slots] = {};
    for (int d = 0; d < slots; ++d) {
        const int from = p.from[d];
        const bool in_place = d < cells ? from < cells : from == d;
        if (!in_place || taken[from]) {
            return false;
        }
        taken[from] = true;
    }
    return true;
}

permutation then(const permutation& first, const permutation& second) {
    permutation p;
    for (int d = 0; d < slots; ++d) {
        p.from[d] = first.from[second.from[d]];
    }
    return p;
}

void move_colours(cube& c, const permutation& p) {
    const int n = c.n;
    TColor before[slots];
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                before[index_of(n, f, i, j)] = c.cells[f][i][j];
            }
        }
    }
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                c.cells[f][i][j] = before[p.from[index_of(n, f, i, j)]];
            }
        }
    }
}

} // namespace turn_permutations

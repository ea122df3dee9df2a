#include "model/cube.h"

#include "model/turn_phase.h"

cube::cube(int n, int mode) {
    if (n < 2 || n > max_size) {
        throw "Неверная размерность";
    }
    this->n = n;
    this->mode = mode;
    // Only the first n rows and columns are ever used; the rest of the store stays untouched.
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                cells[f][i][j] = solved_colours[f];
            }
        }
    }
    phase = 1;
}

int cube::size() const {
    return n;
}

int cube::getmode() const {
    return mode;
}

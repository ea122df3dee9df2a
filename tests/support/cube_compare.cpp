#include "support/cube_compare.h"

#include <sstream>

std::string first_difference(const cube& actual, const cube& expected) {
    std::ostringstream what;
    if (actual.n != expected.n) {
        what << "edge " << actual.n << ", not " << expected.n;
        return what.str();
    }
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < actual.n; ++i) {
            for (int j = 0; j < actual.n; ++j) {
                if (actual.cells[f][i][j] != expected.cells[f][i][j]) {
                    what << "cell (" << f << ", " << i << ", " << j << "): " << std::hex
                         << std::showbase << actual.cells[f][i][j] << ", not "
                         << expected.cells[f][i][j];
                    return what.str();
                }
            }
        }
    }
    return "";
}

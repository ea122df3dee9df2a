#pragma once
// The working storage of the canvas's flood fill, kept between fills so that a drawing of many
// cells allocates once: the rows still to look at, and the runs painted so far, by row.

#include <vector>

struct fill_scratch {
    // A run of one row painted by the current fill, ends included.
    struct run {
        int left, right;
    };
    // A range of a row still to be looked at, with the direction it was reached in.
    struct span {
        int y, left, right, dy;
    };
    // Nearly every row has one run, kept in place; any further runs of a row go to its overflow
    // list, sorted by left end.
    struct row_runs {
        int count = 0;
        run first{};
    };

    std::vector<span> stack;
    std::vector<row_runs> rows;
    std::vector<std::vector<run>> more;
    std::vector<int> touched; // rows with runs, to clear afterwards
};

#pragma once
// The working storage of the canvas's flood fill, kept between fills so that a drawing of many
// cells allocates once: the ranges of rows still to look at, and the runs painted so far, by row.

#include <algorithm>
#include <cstddef>
#include <vector>

class fill_scratch {
public:
    // A range of a row still to be looked at, with the direction it was reached in.
    struct span {
        int y, left, right, dy;
    };

    // Readies the storage for a fill of a bitmap with this many rows.
    void start(int height) {
        if (rows_.size() < static_cast<std::size_t>(height)) {
            rows_.resize(height);
            more_.resize(height);
        }
        stack_.clear();
    }

    void push_span(const span& s) { stack_.push_back(s); }
    bool has_spans() const { return !stack_.empty(); }
    span pop_span() {
        const span s = stack_.back();
        stack_.pop_back();
        return s;
    }

    // Notes that the current fill painted row y from left to right, ends included.
    void record_run(int y, int left, int right) {
        row_runs& runs = rows_[y];
        if (runs.count++ == 0) {
            runs.first = {left, right};
            touched_.push_back(y);
            return;
        }
        std::vector<run>& more = more_[y];
        more.insert(std::upper_bound(more.begin(), more.end(), left, starts_after), {left, right});
    }

    // The right end of the run that the current fill painted in row y and that holds x; -1 when
    // there is none.
    int painted_until(int y, int x) const {
        const row_runs& runs = rows_[y];
        if (runs.count == 0)
            return -1;
        if (runs.first.left <= x && x <= runs.first.right)
            return runs.first.right;
        if (runs.count == 1)
            return -1;
        const std::vector<run>& more = more_[y];
        auto it = std::upper_bound(more.begin(), more.end(), x, starts_after);
        if (it == more.begin() || (--it)->right < x)
            return -1;
        return it->right;
    }

    // Forgets the runs of the current fill, touching only the rows that have any.
    void clear_runs() {
        for (int y : touched_) {
            if (rows_[y].count > 1)
                more_[y].clear();
            rows_[y].count = 0;
        }
        touched_.clear();
    }

private:
    // A run of one row painted by the current fill, ends included.
    struct run {
        int left, right;
    };
    // Nearly every row has one run, kept in place; any further runs of a row go to its overflow
    // list, sorted by left end.
    struct row_runs {
        int count = 0;
        run first{};
    };
    static bool starts_after(int x, const run& r) { return x < r.left; }

    std::vector<span> stack_;
    std::vector<row_runs> rows_;
    std::vector<std::vector<run>> more_;
    std::vector<int> touched_; // rows with runs, to clear afterwards
};

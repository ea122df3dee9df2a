// The random turns of the WebAssembly build: a long run shares its turns with the page's helpers
// (turn_helper.h), workers that run the same turns in a module of their own.

#include <algorithm>
#include <chrono>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/turn_helper.h"

namespace permuted_shuffle {

namespace {

// How many turns a helper makes while this thread makes one, as the long runs so far measured
// it: this thread may be slower than a worker, or faster.
double helper_speed = 1.0;

// Takes in one run's times: this thread's part of `mine` turns took `my_time` seconds, and the
// helpers' parts of `part` turns each took `their_time` seconds together.
void measure_speeds(int mine, double my_time, int helpers, int part, double their_time) {
    if (mine <= 0 || my_time <= 0 || their_time <= 0) {
        return;
    }
    const double measured = (static_cast<double>(part) * helpers / their_time) / (mine / my_time);
    // Half the old estimate, half the new, within bounds that one odd run cannot leave.
    helper_speed = std::clamp((helper_speed + measured) / 2, 0.25, 4.0);
}

} // namespace

// A long run of turns is cut into parts: this thread makes the first while each helper makes one
// of the others, from the generator's state that the parts before it leave; the permutations then
// compose in their order. The parts are sized so that all end together. A part whose helper fails,
// or answers with what is not a permutation of the cube's cells, is made here, after the parts
// before it.
void random_turns(cube& c, int count, follow_function follow) {
    namespace tp = turn_permutations;
    using clock = std::chrono::steady_clock;
    constexpr int shared_from = 1 << 18; // shorter runs take less time than asking a helper
    const int helpers = count >= shared_from ? turn_helpers_ready() : 0;
    const int part = static_cast<int>(count * helper_speed / (1 + helpers * helper_speed));
    const int mine = count - part * helpers;
    std::uint64_t from = state_after_turns(random_detail::state, mine);
    for (int h = 0; h < helpers; ++h) {
        turn_helper_ask(h, static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(from >> 32),
                        part, c.n, c.mode);
        from = state_after_turns(from, part);
    }
    tp::permutation p = tp::unmoved();
    const clock::time_point start = clock::now();
    follow(c, p, mine, random_detail::state);
    const double my_time = std::chrono::duration<double>(clock::now() - start).count();
    double their_time = 0;
    bool all_answered = true;
    for (int h = 0; h < helpers; ++h) {
        tp::permutation theirs;
        bool taken =
            turn_helper_answer(h, theirs.from) != 0 || turn_helper_await(h, theirs.from) != 0;
        if (taken && !tp::permutes_cells(theirs, c.n)) {
            // An answer that no run of turns gives: no helper's answers are trusted any more.
            turn_helpers_drop();
            taken = false;
        }
        if (taken) {
            p = tp::then(p, theirs);
            random_detail::state = state_after_turns(random_detail::state, part);
            their_time += turn_helper_took(h);
        } else {
            follow(c, p, part, random_detail::state);
            all_answered = false;
        }
    }
    if (helpers > 0 && all_answered) {
        measure_speeds(mine, my_time, helpers, part, their_time);
    }
    tp::move_colours(c, p);
}

} // namespace permuted_shuffle

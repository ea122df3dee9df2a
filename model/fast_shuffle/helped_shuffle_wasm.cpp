// The random turns of the WebAssembly build: a long run shares its turns with the page's helper
// (turn_helper.h), a worker that runs the same turns in a module of its own.

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/turn_helper.h"

namespace permuted_shuffle {

// A long run of turns is shared with a helper, which makes the second half from the state that
// the first half leaves while this thread makes the first; the two permutations then compose.
// Without a helper, or when it fails, this thread makes them all.
void random_turns_simd128(cube& c, int count) {
    namespace tp = turn_permutations;
    constexpr int shared_from = 1 << 18; // shorter runs take less time than asking a helper
    const int mine = count >= shared_from ? count / 2 : count;
    const int theirs = count - mine;
    const std::uint64_t later = state_after_turns(random_detail::state, mine);
    const bool asked = theirs > 0 && turn_helper_ask(static_cast<std::uint32_t>(later),
                                                     static_cast<std::uint32_t>(later >> 32),
                                                     theirs, c.n, c.mode) != 0;
    tp::permutation p = tp::unmoved();
    follow_turns_simd128(c, p, asked ? mine : count);
    if (asked) {
        tp::permutation second;
        if (turn_helper_answer(second.from) != 0 || turn_helper_await(second.from) != 0) {
            p = tp::then(p, second);
            random_detail::state = state_after_turns(later, theirs);
        } else {
            follow_turns_simd128(c, p, theirs);
        }
    }
    tp::move_colours(c, p);
}

} // namespace permuted_shuffle

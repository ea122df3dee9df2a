// The random turns of the WebAssembly build: a long run shares its turns with the page's helpers
// (turn_helper.h), workers that run the same turns in a module of their own.

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/turn_helper.h"

namespace permuted_shuffle {

// A long run of turns is cut into parts: this thread makes the first while each helper makes one
// of the others, from the generator's state that the parts before it leave; the permutations then
// compose in their order. A part whose helper fails is made here, after the parts before it.
void random_turns_simd128(cube& c, int count) {
    namespace tp = turn_permutations;
    constexpr int shared_from = 1 << 18; // shorter runs take less time than asking a helper
    const int helpers = count >= shared_from ? turn_helpers_ready() : 0;
    const int part = count / (helpers + 1);
    const int mine = count - part * helpers;
    std::uint64_t from = state_after_turns(random_detail::state, mine);
    for (int h = 0; h < helpers; ++h) {
        turn_helper_ask(h, static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(from >> 32),
                        part, c.n, c.mode);
        from = state_after_turns(from, part);
    }
    tp::permutation p = tp::unmoved();
    follow_turns_simd128(c, p, mine);
    for (int h = 0; h < helpers; ++h) {
        tp::permutation theirs;
        if (turn_helper_answer(h, theirs.from) != 0 || turn_helper_await(h, theirs.from) != 0) {
            p = tp::then(p, theirs);
            random_detail::state = state_after_turns(random_detail::state, part);
        } else {
            follow_turns_simd128(c, p, part);
        }
    }
    tp::move_colours(c, p);
}

} // namespace permuted_shuffle

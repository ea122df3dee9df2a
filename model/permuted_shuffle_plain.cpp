// The permuted scramble in plain C++, for processors without the x86 vector instructions: the
// same turns on cell indices, one slot at a time. The scramble takes its baseline path on such
// processors, so these are for completeness of the program, not for speed.

#include "model/permuted_shuffle.h"
#include <algorithm>

#include "model/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

template <int Edge, int Mode> struct follow_plain {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);

    static void run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        std::uint64_t s = random_detail::state;
        std::uint8_t next[turn_permutations::slots];
        for (int t = 0; t < count; ++t) {
            const turn_permutations::permutation& turn =
                table.turns[next_turn_index<Edge, steps>(s)];
            for (int d = 0; d < turn_permutations::slots; ++d) {
                next[d] = from[turn.from[d]];
            }
            std::copy_n(next, turn_permutations::slots, from);
        }
        random_detail::state = s;
    }
};

} // namespace

void random_turns_vbmi(cube& c, int count) {
    random_turns<follow_plain>(c, count);
}

void random_turns_ssse3(cube& c, int count) {
    random_turns<follow_plain>(c, count);
}

} // namespace permuted_shuffle

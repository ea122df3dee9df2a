#include "support/random_turns.h"

#include "model/random_source.h"

cube after_random_turns(cube before, std::uint64_t state, int turns) {
    const std::uint64_t now = random_detail::state;
    random_detail::state = state;
    before.shuffle(turns);
    random_detail::state = now;
    return before;
}

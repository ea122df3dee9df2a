// WebAssembly has one fast path: the module is built with the 128-bit vector instructions, which
// every browser that runs it has.

#include <cstdint>
#include <memory>

#include "model/fast_shuffle/fast_paths.h"
#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/turn_helper.h"
#include "model/random_source.h"

namespace {

bool always() {
    return true;
}

// Starts the helpers, and makes a first run of turns on a copy, with the generator put back
// after, so that the browser has compiled the turns' loop for speed when the scramble comes.
void prepare(const cube& c) {
    turn_helpers_ready();
    constexpr int first_run = 1 << 16; // long enough to be seen as hot, short enough to go unseen
    // On the heap: the program's stack is kept small, and a cube is 60 KB.
    const auto copy = std::make_unique<cube>(c);
    const std::uint64_t state = random_detail::state;
    permuted_shuffle::random_turns(*copy, first_run, permuted_shuffle::follow_turns_simd128);
    random_detail::state = state;
}

constexpr fast_path paths[] = {
    {shuffle_path::simd128_permutes, always, permuted_shuffle::follow_turns_simd128, prepare},
};

} // namespace

std::span<const fast_path> fast_paths() {
    return paths;
}

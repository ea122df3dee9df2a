// WebAssembly has one fast path: the module is built with the 128-bit vector instructions, which
// every browser that runs it has.

#include "model/fast_shuffle/fast_paths.h"
#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/turn_helper.h"

namespace {

bool always() {
    return true;
}

void start_helpers() {
    turn_helpers_ready();
}

constexpr fast_path paths[] = {
    {shuffle_path::simd128_permutes, always, permuted_shuffle::random_turns_simd128, start_helpers},
};

} // namespace

std::span<const fast_path> fast_paths() {
    return paths;
}

#pragma once
// The fast scramble paths this build has, each with the processor check it needs: x86-64 has the
// SSSE3 and AVX-512 VBMI paths, WebAssembly its 128-bit one, 64-bit ARM its NEON one, other
// processors none.

#include <span>

#include "model/cube.h"
#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/shuffle_path.h"

struct fast_path {
    shuffle_path path;
    bool (*processor_runs)();
    // The turns alone, for a cube whose edge fits a turn_permutations::table, in mode 0, 1 or 2.
    permuted_shuffle::follow_function follow_turns;
    // Readies the path for a long run on cubes like c where its code alone is not ready, changing
    // neither c nor the draws to come; null where there is nothing to do.
    void (*prepare)(const cube& c);
};

// Fastest first.
std::span<const fast_path> fast_paths();

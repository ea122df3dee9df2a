#pragma once
// Which way the scramble makes its random turns. Every path gives the same draws and the same
// cube; the faster ones need instructions beyond the x86-64 baseline, so the choice is made at
// run time, and tests force each path in turn.

enum class shuffle_path {
    cell_turns,       // each turn moves the colours at once; the x86-64 baseline
    ssse3_permutes,   // edges 2 and 3: sixteen SSSE3 byte shuffles per turn
    vbmi_permutes,    // edges 2 and 3: one AVX-512 VBMI byte permute per turn
    simd128_permutes, // edges 2 and 3, in WebAssembly: sixteen i8x16.swizzle per turn
    neon_permutes,    // edges 2 and 3, on 64-bit ARM: four NEON four-register look-ups per turn
    avx2_permutes,    // edges 2 and 3: four or eight AVX2 byte shuffles per turn
};

// Whether this processor can run the path.
bool processor_runs(shuffle_path path);

// The fastest path this processor runs.
shuffle_path fastest_shuffle_path();

// Later scrambles take `path` when the processor runs it, and the fastest path otherwise.
void use_shuffle_path(shuffle_path path);

// The path later scrambles take: the fastest one until use_shuffle_path says otherwise.
shuffle_path shuffle_path_in_use();

// Which scramble paths an x86-64 processor runs, asked of the processor itself.

#include "model/shuffle_path.h"

bool processor_runs(shuffle_path path) {
    switch (path) {
    case shuffle_path::vbmi_permutes:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
    case shuffle_path::ssse3_permutes:
        return __builtin_cpu_supports("ssse3");
    case shuffle_path::simd128_permutes:
        return false;
    case shuffle_path::cell_turns:
    default:
        return true;
    }
}

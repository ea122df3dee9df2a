// x86-64 has three fast paths, asked of the processor itself when the scramble first runs.

#include "model/fast_shuffle/fast_paths.h"
#include "model/fast_shuffle/permuted_shuffle.h"

namespace {

bool runs_vbmi() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
}

bool runs_avx2() {
    return __builtin_cpu_supports("avx2");
}

bool runs_ssse3() {
    return __builtin_cpu_supports("ssse3");
}

constexpr fast_path paths[] = {
    {shuffle_path::vbmi_permutes, runs_vbmi, permuted_shuffle::follow_turns_vbmi, nullptr},
    {shuffle_path::avx2_permutes, runs_avx2, permuted_shuffle::follow_turns_avx2, nullptr},
    {shuffle_path::ssse3_permutes, runs_ssse3, permuted_shuffle::follow_turns_ssse3, nullptr},
};

} // namespace

std::span<const fast_path> fast_paths() {
    return paths;
}

#include "model/shuffle_path.h"

#include <initializer_list>

namespace {
// Asked lazily: the processor's features are known only once the program runs.
bool chosen = false;
shuffle_path in_use = shuffle_path::cell_turns;
} // namespace

bool processor_runs(shuffle_path path) {
    switch (path) {
    case shuffle_path::vbmi_permutes:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
    case shuffle_path::ssse3_permutes:
        return __builtin_cpu_supports("ssse3");
    case shuffle_path::cell_turns:
    default:
        return true;
    }
}

shuffle_path fastest_shuffle_path() {
    for (const shuffle_path path : {shuffle_path::vbmi_permutes, shuffle_path::ssse3_permutes}) {
        if (processor_runs(path)) {
            return path;
        }
    }
    return shuffle_path::cell_turns;
}

void use_shuffle_path(shuffle_path path) {
    in_use = processor_runs(path) ? path : fastest_shuffle_path();
    chosen = true;
}

shuffle_path shuffle_path_in_use() {
    if (!chosen) {
        use_shuffle_path(fastest_shuffle_path());
    }
    return in_use;
}

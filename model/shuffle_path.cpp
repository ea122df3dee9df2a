#include "model/shuffle_path.h"

#include <initializer_list>

namespace {
// Asked lazily: the processor's features are known only once the program runs.
bool chosen = false;
shuffle_path in_use = shuffle_path::cell_turns;
} // namespace

shuffle_path fastest_shuffle_path() {
    for (const shuffle_path path : {shuffle_path::vbmi_permutes, shuffle_path::ssse3_permutes,
                                    shuffle_path::simd128_permutes}) {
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

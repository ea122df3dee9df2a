// Which scramble paths WebAssembly runs: the module is built with the 128-bit vector
// instructions, which every browser that runs it has.

#include "model/shuffle_path.h"

bool processor_runs(shuffle_path path) {
    return path == shuffle_path::cell_turns || path == shuffle_path::simd128_permutes;
}

// Processors other than x86-64 and WebAssembly run the scramble's baseline path only.

#include "model/shuffle_path.h"

bool processor_runs(shuffle_path path) {
    return path == shuffle_path::cell_turns;
}

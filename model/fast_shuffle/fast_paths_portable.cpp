// Processors other than x86-64, 64-bit ARM and WebAssembly make every scramble cell by cell.

#include "model/fast_shuffle/fast_paths.h"

std::span<const fast_path> fast_paths() {
    return {};
}

// 64-bit ARM has one fast path: NEON is part of every such processor.

#include "model/fast_shuffle/fast_paths.h"
#include "model/fast_shuffle/permuted_shuffle.h"

namespace {

bool always() {
    return true;
}

constexpr fast_path paths[] = {
    {shuffle_path::neon_permutes, always, permuted_shuffle::follow_turns_neon, nullptr},
};

} // namespace

std::span<const fast_path> fast_paths() {
    return paths;
}

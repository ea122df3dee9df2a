// The helper's module, run by turn_worker.js in a worker of the page: it makes the random turns
// that a long scramble hands it and answers with where they take each cell.

#include <cstdint>
#include <emscripten/emscripten.h>
#include <memory>

#include "model/cube.h"
#include "model/fast_shuffle/permuted_shuffle.h"

extern "C" {

// The permutation of count random turns of a cube of edge n in this mode, from the generator's
// state high:low; null for a cube or count the scramble never hands over.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* turn_slots(std::uint32_t low, std::uint32_t high,
                                                    int count, int n, int mode) {
    static turn_permutations::permutation p;
    if (count <= 0 || !turn_permutations::covers(n, mode)) {
        return nullptr;
    }
    std::uint64_t state = (std::uint64_t{high} << 32) | low;
    p = turn_permutations::unmoved();
    // On the heap: the module's stack is small, and a cube is 60 KB.
    const auto start = std::make_unique<cube>(n, mode);
    permuted_shuffle::follow_turns_simd128(*start, p, count, state);
    return p.from;
}
}

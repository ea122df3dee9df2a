// Random layer turns: small cubes take the fast way when the processor runs it, every other cube
// turns cell by cell. Both draw the same values and leave the same cube.

#include "model/shuffle.h"

#include "model/cube.h"
#include "model/fast_shuffle/fast_shuffle.h"
#include "model/random_layer_turns.h"
#include "model/random_source.h"

void cube::shuffle(int count) {
    if (!fast_shuffle(*this, count)) {
        random_layer_turns(*this, count, [] { return draw_random(); });
    }
}

void prepare_shuffle(const cube& c) {
    prepare_fast_shuffle(c);
}

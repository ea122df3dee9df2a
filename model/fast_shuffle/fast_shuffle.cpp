#include "model/fast_shuffle/shuffle_path.h"

#include "model/fast_shuffle/fast_paths.h"
#include "model/fast_shuffle/fast_shuffle.h"
#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/turn_permutations.h"

namespace {

// Asked lazily: the processor's features are known only once the program runs.
bool chosen = false;
shuffle_path in_use = shuffle_path::cell_turns;

const fast_path* find(shuffle_path path) {
    for (const fast_path& p : fast_paths()) {
        if (p.path == path) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace

bool processor_runs(shuffle_path path) {
    if (path == shuffle_path::cell_turns) {
        return true;
    }
    const fast_path* p = find(path);
    return p != nullptr && p->processor_runs();
}

shuffle_path fastest_shuffle_path() {
    for (const fast_path& p : fast_paths()) {
        if (p.processor_runs()) {
            return p.path;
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

void prepare_fast_shuffle(const cube& c) {
    if (!turn_permutations::covers(c.n, c.mode)) {
        return;
    }
    const fast_path* p = find(shuffle_path_in_use());
    if (p == nullptr) {
        return;
    }
    if (p->prepare != nullptr) {
        p->prepare(c);
    }
}

bool fast_shuffle(cube& c, int count) {
    if (count <= 0 || !turn_permutations::covers(c.n, c.mode)) {
        return false;
    }
    const fast_path* p = find(shuffle_path_in_use());
    if (p == nullptr) {
        return false;
    }
    permuted_shuffle::random_turns(c, count, p->follow_turns);
    return true;
}

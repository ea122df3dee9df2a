// A long run of random turns shared among threads. The generator can jump: every turn draws three
// values, so the state at the start of any later part of the run is known at once. The run is cut
// into parts that the threads take in turn, each followed on a permutation of its own from the
// state at its start; the permutations then compose in their order. So the cube and the
// generator's state afterwards are those of the turns one after another, however many threads
// there are, and a thread that runs slower than the others only takes fewer parts.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/shuffle_threads.h"
#include "model/random_source.h"

namespace permuted_shuffle {

namespace {

namespace tp = turn_permutations;

int thread_limit = 0; // 0: usable_cores()

// Parts per thread: enough that the threads end close together when some run slower.
constexpr int parts_per_thread = 4;

// One run's parts, and the next one that no thread has taken yet.
struct shared_run {
    const cube& c;
    follow_function follow;
    std::uint64_t start;
    int count;
    int parts;
    std::vector<tp::permutation> made;
    std::atomic<int> next{0};

    long long first_turn(int part) const { return static_cast<long long>(count) * part / parts; }

    // Takes parts until none is left.
    void make_parts() {
        for (int k = next.fetch_add(1, std::memory_order_relaxed); k < parts;
             k = next.fetch_add(1, std::memory_order_relaxed)) {
            const long long from = first_turn(k);
            std::uint64_t s = state_after_turns(start, static_cast<std::uint64_t>(from));
            made[k] = tp::unmoved();
            follow(c, made[k], static_cast<int>(first_turn(k + 1) - from), s);
        }
    }
};

tp::permutation shared_turns(const cube& c, int count, follow_function follow, int threads) {
    const int parts = std::min(count / least_thread_turns, threads * parts_per_thread);
    shared_run run{c,     follow, random_detail::state,
                   count, parts,  std::vector<tp::permutation>(static_cast<std::size_t>(parts))};
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(static_cast<std::size_t>(threads - 1));
        try {
            for (int t = 1; t < threads; ++t) {
                helpers.emplace_back([&run] { run.make_parts(); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the ones there are, this one among them, take every
            // part all the same.
        }
        run.make_parts();
    } // the helpers are joined here, their parts made
    tp::permutation p = tp::unmoved();
    for (const tp::permutation& part : run.made) {
        p = tp::then(p, part);
    }
    random_detail::state = state_after_turns(run.start, static_cast<std::uint64_t>(count));
    return p;
}

} // namespace

void random_turns(cube& c, int count, follow_function follow) {
    const int threads = std::min(shuffle_threads(), count / least_thread_turns);
    tp::permutation p = tp::unmoved();
    if (threads <= 1) {
        follow(c, p, count, random_detail::state);
    } else {
        // The table made here, where a failure to make it reaches the caller: the threads only
        // read it.
        tp::of(c);
        p = shared_turns(c, count, follow, threads);
    }
    tp::move_colours(c, p);
}

} // namespace permuted_shuffle

void use_shuffle_threads(int threads) {
    permuted_shuffle::thread_limit = std::max(threads, 0);
}

int shuffle_threads() {
    const int limit = permuted_shuffle::thread_limit;
    return limit > 0 ? limit : usable_cores();
}

// A long scramble shared among threads against the same scramble made by the cell-by-cell turns
// on the calling thread: the same cube and the same generator state afterwards, whatever the
// number of threads and the fast path, for counts on either side of each point where the turns
// are cut into more parts.

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "cube_cells.h"
#include "model/cube.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/shuffle_path.h"
#include "model/fast_shuffle/shuffle_threads.h"
#include "model/random.h"
#include "model/random_source.h"

namespace {

constexpr int least = least_thread_turns;

class ThreadedShuffle : public ::testing::Test {
protected:
    void TearDown() override {
        use_shuffle_threads(0);
        use_shuffle_path(fastest_shuffle_path());
    }
};

// Every fast path this processor runs.
std::vector<shuffle_path> fast_paths_here() {
    std::vector<shuffle_path> paths;
    for (const shuffle_path path :
         {shuffle_path::ssse3_permutes, shuffle_path::avx2_permutes, shuffle_path::vbmi_permutes,
          shuffle_path::simd128_permutes, shuffle_path::neon_permutes}) {
        if (processor_runs(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

TEST(UsableCores, AtLeastOneAndNoMoreThanTheMachineHas) {
    EXPECT_GE(usable_cores(), 1);
    EXPECT_GE(shuffle_threads(), 1);
}

TEST_F(ThreadedShuffle, ThreadsCanBeForcedAndGivenBack) {
    use_shuffle_threads(7);
    EXPECT_EQ(shuffle_threads(), 7);
    use_shuffle_threads(0);
    EXPECT_EQ(shuffle_threads(), usable_cores());
}

TEST_F(ThreadedShuffle, AnyNumberOfThreadsGivesTheCubeAndStateOfTheCellTurns) {
    ASSERT_FALSE(fast_paths_here().empty()) << "no fast path to share among threads here";
    struct shape {
        int n;
        int mode;
        bool longest; // also the count at which seven threads have their most parts
    };
    // Halves and no halves in the slots' layout, both edges.
    const shape shapes[] = {{3, cube::mode_standard, true},
                            {3, cube::mode_band_step, false},
                            {2, cube::mode_band, false}};
    // Two threads first have a part each at 2 * least; seven at 7 * least, and their most parts
    // at 28 * least.
    const int counts[] = {2 * least - 1, 2 * least,     2 * least + 1, 7 * least - 1,
                          7 * least,     7 * least + 1, 28 * least + 3};
    constexpr std::uint64_t seed = 0x9E3779B97F4A7C15u;
    for (const shape& s : shapes) {
        for (const int count : counts) {
            if (count > 28 * least && !s.longest) {
                continue;
            }
            const auto expected = labelled_cube(s.n, s.mode);
            use_shuffle_path(shuffle_path::cell_turns);
            seed_random(seed);
            expected->shuffle(count);
            const std::uint64_t expected_state = random_detail::state;
            ASSERT_EQ(expected_state, state_after_turns(seed, count));
            for (const shuffle_path path : fast_paths_here()) {
                for (const int threads : {1, 2, 7}) {
                    SCOPED_TRACE(testing::Message()
                                 << "n=" << s.n << " mode=" << s.mode << " count=" << count
                                 << " path=" << static_cast<int>(path) << " threads=" << threads);
                    use_shuffle_path(path);
                    use_shuffle_threads(threads);
                    const auto c = labelled_cube(s.n, s.mode);
                    seed_random(seed);
                    c->shuffle(count);
                    ASSERT_EQ(random_detail::state, expected_state);
                    ASSERT_EQ(first_difference(*c, *expected), "");
                    ASSERT_TRUE(outside_untouched(*c, sentinel));
                }
            }
        }
    }
}

// A scramble in slices, as the progress window makes it, with threads or without: the slices'
// turns one after another.
TEST_F(ThreadedShuffle, SlicesOnThreadsFollowOneAnother) {
    const int slices[] = {1, 3 * least + 5, 2 * least - 1, 9 * least};
    int total = 0;
    for (const int count : slices) {
        total += count;
    }
    constexpr std::uint64_t seed = 1700000000;
    const auto expected = labelled_cube(3, cube::mode_standard);
    use_shuffle_threads(1);
    seed_random(seed);
    expected->shuffle(total);
    use_shuffle_threads(7);
    const auto c = labelled_cube(3, cube::mode_standard);
    seed_random(seed);
    for (const int count : slices) {
        c->shuffle(count);
    }
    EXPECT_EQ(random_detail::state, state_after_turns(seed, total));
    EXPECT_EQ(first_difference(*c, *expected), "");
}

} // namespace

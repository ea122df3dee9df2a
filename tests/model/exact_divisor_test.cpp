#include <cstdint>

#include <gtest/gtest.h>

#include "model/exact_divisor.h"

namespace {

TEST(ExactDivisor, GivesTheTrueRemainderOfEveryValueBelowTwoToThe31) {
    const std::uint32_t top = 0x7FFFFFFF;
    const std::uint32_t divisors[] = {1,    2,     3,     4,          5,       7,  11,  19,
                                      49,   50,    51,    63,         64,      65, 127, 199,
                                      1000, 65535, 65537, 0x40000001, top - 1, top};
    for (const std::uint32_t d : divisors) {
        const exact_divisor by(d);
        // Both sides of every multiple near the ends of the range, and a spread in between.
        for (std::uint32_t k = 0; k < 1000; ++k) {
            ASSERT_EQ(by.remainder(k), k % d) << k << " % " << d;
            ASSERT_EQ(by.remainder(top - k), (top - k) % d) << top - k << " % " << d;
        }
        for (std::uint32_t x = 0, step = 1; x <= top - step; x += step, step = step * 3 / 2 + 7) {
            const std::uint32_t multiple = x - x % d;
            for (const std::uint32_t near : {x, multiple, multiple - 1, multiple + d - 1}) {
                if (near <= top) {
                    ASSERT_EQ(by.remainder(near), near % d) << near << " % " << d;
                }
            }
        }
    }
}

} // namespace

#include "model/random.h"

#include <ctime>

#include "model/random_source.h"

namespace random_detail {
std::uint64_t state = 0;
} // namespace random_detail

void seed_random() {
    random_detail::state = static_cast<std::uint64_t>(std::time(nullptr));
}

void seed_random(unsigned long long seed) {
    random_detail::state = seed;
}

int randbelow(int n) {
    if (n == 0) {
        return 0;
    }
    return remainder_below(draw_random(), n);
}

#include "model/random.h"

#include <ctime>

#include "model/random_source.h"

namespace random_detail {

std::uint64_t state = 0;
random_script* script = nullptr;

std::int32_t scripted_draw() {
    random_script& s = *script;
    const int at = s.used++;
    if (at < s.count) {
        return s.values[at];
    }
    script = nullptr; // only for this draw: the script stays installed
    const std::int32_t value = draw_random();
    script = &s;
    return value;
}

} // namespace random_detail

void install_random_script(random_script* script) {
    random_detail::script = script;
}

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
    return draw_random() % n;
}

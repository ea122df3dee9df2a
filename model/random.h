#pragma once
// The program's only random numbers.

// Seeds the generator from the calendar time in whole seconds.
void seed_random();

// Seeds the generator with a value of the caller's choosing, so that a sequence can be repeated.
void seed_random(unsigned long long seed);

// 0 for n == 0 without drawing; otherwise remainder_below of the next value (0 .. 2^31-1).
int randbelow(int n);

// What randbelow gives for a drawn value: 0 for n == 0, otherwise the value modulo n.
constexpr int remainder_below(int drawn, int n) {
    return n == 0 ? 0 : drawn % n;
}

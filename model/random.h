#pragma once
// The program's only random numbers.

// Seeds the generator from the calendar time in whole seconds.
void seed_random();

// Seeds the generator with a value of the caller's choosing, so that a sequence can be repeated.
void seed_random(unsigned long long seed);

// 0 for n == 0 without drawing; otherwise the next value (0 .. 2^31-1) modulo n.
int randbelow(int n);

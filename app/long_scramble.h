#pragma once
// A scramble of any length that leaves the program responsive.

class cube;

// Makes count random turns of c. One that would take longer than about a quarter of a second
// runs in slices under the progress window, which can cancel it: the cube then stays as the turns
// so far left it. Between slices the events are handled, so the windows keep painting.
void scramble_cube(cube& c, int count);

// Whether a scramble is running; the random-turn timer's ticks are skipped meanwhile.
bool scramble_running();

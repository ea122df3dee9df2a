#pragma once
// How many threads a long native scramble shares its turns among: one for each core that the
// process may run on, or as many as a test or a benchmark asks for. The browser's build shares
// its turns with the page's helpers instead.

// A thread takes at least this many turns of a scramble: one shorter than twice this, as every
// timer tick is, stays on the calling thread and starts none.
inline constexpr int least_thread_turns = 1 << 16;

// The cores this process may run on: those its CPU affinity allows, and no more than its cgroup's
// CPU quota gives, rounded up; at least 1.
int usable_cores();

// Later long scrambles share their turns among at most `threads` threads, the calling one
// included; 0 gives back the default, usable_cores().
void use_shuffle_threads(int threads);

// The most threads a long scramble shares its turns among now.
int shuffle_threads();

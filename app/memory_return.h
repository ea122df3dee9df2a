#pragma once
// Large blocks, a picture's pixels above all, go back to the system as soon as they are freed.

// The C library maps a large block apart and unmaps it when it is freed, but it then raises the
// size from which it maps blocks to that of the block just freed, and keeps every later block up to
// that size in its heap for reuse: after the window has once been large, the pixels of each new
// size stay resident, megabytes of them. Fixing that size keeps the resident memory what the
// program holds. Call once at start-up.
void return_large_blocks_when_freed();

#pragma once
// The page's helper for long scrambles: a worker that makes random turns in a module of its own
// (turn_helper.js, turn_worker.js). WebAssembly only.

#include <cstdint>

extern "C" {

// Asks the helper for the permutation of count random turns of a cube of edge n in this mode,
// from the generator's state high:low. Returns 0 when there is no helper to ask, yet or at all.
int turn_helper_ask(std::uint32_t low, std::uint32_t high, int count, int n, int mode);

// The answer, into the 64 bytes at `from`, if it has come: 1 when it has, 0 when not yet.
int turn_helper_answer(std::uint8_t* from);

// Waits for the answer: 1 once it is at `from`, 0 when the helper failed. The program is
// suspended meanwhile; the page takes input only in a modal window then.
int turn_helper_await(std::uint8_t* from);
}

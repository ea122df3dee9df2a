#pragma once
// The page's helpers for long scrambles: workers that make random turns in a module of their own
// (turn_helper.js, turn_worker.js), one fewer than the processor has cores. WebAssembly only.

#include <cstdint>

extern "C" {

// How many helpers are ready to be asked; they start when this is first called.
int turn_helpers_ready();

// Asks helper h (below turn_helpers_ready()) for the permutation of count random turns of a cube
// of edge n in this mode, from the generator's state high:low.
void turn_helper_ask(int h, std::uint32_t low, std::uint32_t high, int count, int n, int mode);

// Helper h's answer, into the 64 bytes at `from`, if it has come: 1 when it has, 0 when not yet.
int turn_helper_answer(int h, std::uint8_t* from);

// The seconds from helper h's last question to its answer's making, 0 when not known.
double turn_helper_took(int h);

// Ends every helper: the program makes all turns itself from then on.
void turn_helpers_drop();

// Waits for helper h's answer: 1 once it is at `from`, 0 when the helpers failed. The program is
// suspended meanwhile; the page takes input only in a modal window then.
int turn_helper_await(int h, std::uint8_t* from);
}

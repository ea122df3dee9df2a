#pragma once
// The turn-phase rule's state, shared by the drag logic, the hint marks and the cube constructor.

// 0 before the first cube is built, then 1 (outer clockwise turn next) or 2 (middle slice next).
extern int phase;

// Axis letter of the latest admitted layer turn: 0 until the first one, then 'f', 'p' or 'v'.
// Never cleared.
extern char lastaxis;

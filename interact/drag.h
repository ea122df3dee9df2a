#pragma once
// Turns a drag on the picture into a layer turn or a whole-cube turn of thecube, under the
// turn-phase rule.

// Locates the press and release points in the visible faces of the current layout and applies the
// turn they ask for, if the rule admits it. Returns true when both points lay in visible faces,
// that is when the picture must be redrawn, whether or not anything turned.
bool interpret_drag(int downx, int downy, int upx, int upy);

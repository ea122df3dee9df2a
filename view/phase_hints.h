#pragma once
// In turn phase 2, marks the two middle slices that may be turned next.

class TCanvas;

// Last step of draw_cube; draws nothing unless phase is 2.
void draw_phase_hints(TCanvas* canvas);

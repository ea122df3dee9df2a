#include "view/phase_hints.h"

#include "model/turn_phase.h"
#include "raster/canvas.h"
#include "view/layout.h"

namespace {

// One segment of a mark. It runs along the line joining the midpoints of edges A-B and C-D of a
// face; its end points lie one sixth of the way from either side.
struct hint_segment {
    char mark;
    layout_point a, b, c, d;
    bool starts_near; // the start is the near form (closer to C-D), the end the far form
};

constexpr hint_segment hint_segments[6] = {
    {'f', pt_top, pt_upleft, pt_centre, pt_upright, true},
    {'f', pt_lowright, pt_bottom, pt_centre, pt_upright, false},
    {'p', pt_top, pt_upright, pt_centre, pt_upleft, true},
    {'p', pt_lowleft, pt_bottom, pt_centre, pt_upleft, true},
    {'v', pt_upleft, pt_lowleft, pt_centre, pt_bottom, true},
    {'v', pt_upright, pt_lowright, pt_centre, pt_bottom, true},
};

// (A+B)/12 + 5(C+D)/12 for the near form, 5(A+B)/12 + (C+D)/12 for the far one, in one
// coordinate: each quotient is truncated on its own.
int hint_coordinate(int offset, const hint_segment& s, bool near) {
    const int ab = screen_points[s.a + offset] + screen_points[s.b + offset];
    const int cd = screen_points[s.c + offset] + screen_points[s.d + offset];
    return near ? ab / 12 + 5 * cd / 12 : 5 * ab / 12 + cd / 12;
}

void draw_marks(TCanvas* canvas) {
    for (const hint_segment& s : hint_segments) {
        if (s.mark == lastaxis)
            continue;
        canvas->MoveTo(hint_coordinate(0, s, s.starts_near), hint_coordinate(1, s, s.starts_near));
        canvas->LineTo(hint_coordinate(0, s, !s.starts_near),
                       hint_coordinate(1, s, !s.starts_near));
    }
}

} // namespace

void draw_phase_hints(TCanvas* canvas) {
    if (phase != 2)
        return;
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = 2;
    draw_marks(canvas);
    canvas->Pen.Color = clBlack;
    canvas->Pen.Width = 1;
    draw_marks(canvas);
}

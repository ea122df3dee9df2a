#include "view/symbols.h"

#include <cmath>
#include <numbers>

#include "raster/canvas.h"
#include "view/layout.h"

bool symbols_shown = false;

namespace {

// A point of a cell in the cell's own plane: u runs along its row (towards Q1), v along its column
// (towards Q3), both from 0 at the cell's corner nearest Q0 to 1 at the opposite corner.
struct cell_point {
    double u;
    double v;
};

// Every shape keeps within this distance of the cell's centre, so that the grid lines and the
// keyboard's cursor, drawn inside the cell two tenths from its edges, stay clear of it.
constexpr double reach = 0.2;
// The round shapes are polygons of this many corners.
constexpr int round_corners = 24;
// A bar's width, the width of the plus's arms, and the gap between the two bars.
constexpr double bar_width = 0.18;
constexpr double arm_width = 0.12;
constexpr double bars_gap = 0.1;
// The radius of the ring's hole: a third of the disc's area, so that the ring is no disc in grey.
constexpr double ring_hole = 0.116;

// Each cell is cut into this many parts along its rows and its columns for the shapes' corners:
// finer than a pixel on the largest picture.
constexpr int cell_parts = 1000;

int nearest(double x) {
    return static_cast<int>(std::floor(x + 0.5));
}

// Where cell (i, j) of a quad of edge n puts a point of its plane on the picture.
class cell_plane {
public:
    cell_plane(int n, const quad& q, int i, int j) : n_(n), i_(i), j_(j), q_(q) {}

    TPoint at(cell_point p) const {
        const layout_pos pos =
            point_in_quad(q_, cell_parts * n_, cell_parts * i_ + nearest(cell_parts * p.v),
                          cell_parts * j_ + nearest(cell_parts * p.u));
        return {pos.x, pos.y};
    }

private:
    int n_, i_, j_;
    quad q_;
};

void fill(TCanvas* canvas, TColor colour, const TPoint* points, int count) {
    canvas->Brush.Color = colour;
    canvas->Polygon(points, count);
}

void box(TCanvas* canvas, const cell_plane& plane, TColor colour, double u0, double v0, double u1,
         double v1) {
    const TPoint corners[4] = {plane.at({u0, v0}), plane.at({u1, v0}), plane.at({u1, v1}),
                               plane.at({u0, v1})};
    fill(canvas, colour, corners, 4);
}

// A circle of the cell's plane, as a polygon whose corners go round by equal steps: each the one
// before turned by the step's angle.
void round(TCanvas* canvas, const cell_plane& plane, TColor colour, double radius) {
    const double step_cos = std::cos(2 * std::numbers::pi / round_corners);
    const double step_sin = std::sin(2 * std::numbers::pi / round_corners);
    TPoint corners[round_corners];
    double x = radius, y = 0;
    for (TPoint& corner : corners) {
        corner = plane.at({0.5 + x, 0.5 + y});
        const double turned = x * step_cos - y * step_sin;
        y = x * step_sin + y * step_cos;
        x = turned;
    }
    fill(canvas, colour, corners, round_corners);
}

double linear(unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

cell_symbol symbol_of(TColor colour) {
    // Pairs that some eyes see alike get unlike shapes: red and green (a plus and a disc), yellow
    // and white (a triangle and two bars), blue and black (a ring and a bar).
    switch (colour) {
    case clRed:
        return cell_symbol::plus;
    case clBlue:
        return cell_symbol::ring;
    case clYellow:
        return cell_symbol::triangle;
    case clBlack:
        return cell_symbol::bar;
    case clGreen:
        return cell_symbol::disc;
    case clWhite:
        return cell_symbol::two_bars;
    default:
        return cell_symbol::none;
    }
}

double relative_luminance(TColor colour) {
    return 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
           0.0722 * linear((colour >> 16) & 0xFF);
}

double contrast_ratio(TColor a, TColor b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

TColor symbol_ink(TColor colour) {
    return contrast_ratio(colour, clBlack) >= contrast_ratio(colour, clWhite) ? clBlack : clWhite;
}

void draw_cell_symbol(TCanvas* canvas, int n, const quad& q, int i, int j, TColor colour) {
    const cell_plane plane(n, q, i, j);
    const TColor ink = symbol_ink(colour);
    constexpr double near = 0.5 - reach, far = 0.5 + reach;
    constexpr double half_bar = bar_width / 2;
    // Polygons are filled without an outline, so that each shape is exactly its own area.
    canvas->Pen.Width = 0;
    switch (symbol_of(colour)) {
    case cell_symbol::none:
        break;
    case cell_symbol::plus:
        box(canvas, plane, ink, near, 0.5 - arm_width / 2, far, 0.5 + arm_width / 2);
        box(canvas, plane, ink, 0.5 - arm_width / 2, near, 0.5 + arm_width / 2, far);
        break;
    case cell_symbol::ring:
        round(canvas, plane, ink, reach);
        round(canvas, plane, colour, ring_hole);
        break;
    case cell_symbol::triangle: {
        const TPoint corners[3] = {plane.at({0.5, near}), plane.at({far, far}),
                                   plane.at({near, far})};
        fill(canvas, ink, corners, 3);
        break;
    }
    case cell_symbol::bar:
        box(canvas, plane, ink, near, 0.5 - half_bar, far, 0.5 + half_bar);
        break;
    case cell_symbol::disc:
        round(canvas, plane, ink, reach);
        break;
    case cell_symbol::two_bars:
        box(canvas, plane, ink, near, 0.5 - bars_gap / 2 - bar_width, far, 0.5 - bars_gap / 2);
        box(canvas, plane, ink, near, 0.5 + bars_gap / 2, far, 0.5 + bars_gap / 2 + bar_width);
        break;
    }
    canvas->Pen.Color = clBlack;
    canvas->Pen.Width = 1;
}

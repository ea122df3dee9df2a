#include <cstdio>
#include <initializer_list>
#include <string>

#include "icon_picture.h"
#include "model/cube.h"
#include "view/face_quads.h"
#include "view/layout.h"

namespace {

struct point {
    double x;
    double y;
};

point design(layout_point p) {
    return {design_points[p], design_points[p + 1]};
}

// The point of a quad at fraction `row` of the way towards Q3 and `col` towards Q1.
point in_quad(const quad& q, double row, double col) {
    const point q0 = design(q.q[0]), q1 = design(q.q[1]);
    const point q2 = design(q.q[2]), q3 = design(q.q[3]);
    const auto mix = [&](double a, double b, double c, double d) {
        return (1 - row) * ((1 - col) * a + col * b) + row * (col * c + (1 - col) * d);
    };
    return {mix(q0.x, q1.x, q2.x, q3.x), mix(q0.y, q1.y, q2.y, q3.y)};
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Corners as an SVG list: "x,y x,y ...".
std::string points(std::initializer_list<point> corners) {
    std::string text;
    for (const point& p : corners) {
        if (!text.empty()) {
            text += ' ';
        }
        text += number(p.x);
        text += ',';
        text += number(p.y);
    }
    return text;
}

// TColor keeps red in the low byte.
std::string colour(TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFFu, (c >> 8) & 0xFFu,
                  (c >> 16) & 0xFFu);
    return text;
}

// One stroke over all the frame's lines.
std::string stroke(const std::string& colour, int width, const std::string& lines) {
    std::string path = "  <path fill=\"none\" stroke=\"";
    path += colour;
    path += "\" stroke-width=\"";
    path += std::to_string(width);
    path += "\" stroke-linecap=\"round\" d=\"";
    path += lines;
    path += "\"/>\n";
    return path;
}

} // namespace

std::string icon_svg() {
    const cube c = icon_cube();
    const int n = c.n;

    // A square around the hexagon, with room for the frame.
    const point centre = design(pt_centre);
    const double half = (design_points[pt_bottom + 1] - design_points[pt_top + 1]) / 2 + 8;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"";
    svg += points({{centre.x - half, centre.y - half}, {2 * half, 2 * half}});
    svg += "\">\n";
    std::string lines;
    for (int face = 0; face < visible_faces; ++face) {
        const quad& where = face_quads[face];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const double r0 = double(i) / n, r1 = double(i + 1) / n;
                const double c0 = double(j) / n, c1 = double(j + 1) / n;
                svg += "  <polygon fill=\"";
                svg += colour(c.cells[face][i][j]);
                svg += "\" points=\"";
                svg += points({in_quad(where, r0, c0), in_quad(where, r0, c1),
                               in_quad(where, r1, c1), in_quad(where, r1, c0)});
                svg += "\"/>\n";
            }
        }
        // Every row and column line of the face, its edges included.
        for (int k = 0; k <= n; ++k) {
            const double t = double(k) / n;
            for (const bool across : {true, false}) {
                const point a = across ? in_quad(where, t, 0) : in_quad(where, 0, t);
                const point b = across ? in_quad(where, t, 1) : in_quad(where, 1, t);
                lines += lines.empty() ? "M" : " M";
                lines += points({a});
                lines += " L";
                lines += points({b});
            }
        }
    }
    // As the game draws it: a black line over a wider white one.
    svg += stroke("#FFFFFF", 7, lines);
    svg += stroke("#000000", 3, lines);
    svg += "</svg>\n";
    return svg;
}

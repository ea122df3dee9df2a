#include "view/layout.h"

#include "raster/picture_view.h"

// The one table of the layout, in design units; it is also the initial screen layout, which is
// that of a picture of the design size.
// clang-format off
#define LAYOUT_DESIGN_TABLE                                                     \
    600, 20,    /* top */                                                       \
    600, 260,   /* centre */                                                    \
    600, 500,   /* bottom */                                                    \
    392, 140,   /* upleft */                                                    \
    808, 140,   /* upright */                                                   \
    392, 380,   /* lowleft */                                                   \
    808, 380,   /* lowright */                                                  \
    600, 540,  808, 660,  600, 780,  392, 660,   /* panel_below, corners 0-3 */ \
    920, 20,   1128, 140, 1128, 380, 920, 260,   /* panel_right */              \
    248, 20,   248, 260,  40, 380,   40, 140     /* panel_left */
// clang-format on

const float design_points[layout_entries] = {LAYOUT_DESIGN_TABLE};
const float design_width = 1202;
const float design_height = 802;

int screen_points[layout_entries] = {LAYOUT_DESIGN_TABLE};

#undef LAYOUT_DESIGN_TABLE

TPictureView* view_image = nullptr;

layout_pos point_in_quad(const quad& q, int parts, int row_parts, int col_parts) {
    const layout_pos p0 = screen_point(q.q[0]), p1 = screen_point(q.q[1]);
    const layout_pos p2 = screen_point(q.q[2]), p3 = screen_point(q.q[3]);
    const long long whole = parts, v = row_parts, u = col_parts;
    auto at = [&](int c0, int c1, int c2, int c3) {
        return static_cast<int>(
            ((whole - v) * ((whole - u) * c0 + u * c1) + v * (u * c2 + (whole - u) * c3)) /
            (whole * whole));
    };
    return {at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)};
}

// The factors are single precision; each product of two floats is exact in double precision and
// is then truncated, never rounded.
void scale_layout(const TPictureView& picture) {
    const float sx = static_cast<float>(static_cast<double>(picture.Width()) / design_width);
    const float sy = static_cast<float>(static_cast<double>(picture.Height()) / design_height);
    for (int k = 0; k < layout_entries; ++k) {
        const float factor = k % 2 == 0 ? sx : sy;
        screen_points[k] = static_cast<int>(static_cast<double>(design_points[k]) * factor);
    }
}

void scale_layout() {
    if (view_image != nullptr)
        scale_layout(*view_image);
}

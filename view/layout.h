#pragma once
// The layout of the picture: 19 points in a 1202 x 802 design space, and their copy in picture
// pixels, scaled to the current size of the picture control.

class TPictureView;

inline constexpr int layout_entries = 38;

extern const float design_points[layout_entries];
extern const float design_width;
extern const float design_height;

// Scaled copy of design_points; holds the design values until the first scale_layout().
extern int screen_points[layout_entries];

// Index of each point's x in the tables; its y follows at the next index.
enum layout_point : int {
    pt_top = 0,
    pt_centre = 2,
    pt_bottom = 4,
    pt_upleft = 6,
    pt_upright = 8,
    pt_lowleft = 10,
    pt_lowright = 12,
    pt_below0 = 14,
    pt_below1 = 16,
    pt_below2 = 18,
    pt_below3 = 20,
    pt_right0 = 22,
    pt_right1 = 24,
    pt_right2 = 26,
    pt_right3 = 28,
    pt_left0 = 30,
    pt_left1 = 32,
    pt_left2 = 34,
    pt_left3 = 36,
};

struct layout_pos {
    int x;
    int y;
};

inline layout_pos screen_point(layout_point p) {
    return {screen_points[p], screen_points[p + 1]};
}

// A quad: four corners Q0..Q3. Cell (0, 0) lies at Q0, rows run towards Q3, columns towards Q1.
struct quad {
    layout_point q[4];
};

inline constexpr quad quad_left{{pt_upleft, pt_centre, pt_bottom, pt_lowleft}};
inline constexpr quad quad_top{{pt_top, pt_upright, pt_centre, pt_upleft}};
inline constexpr quad quad_right{{pt_centre, pt_upright, pt_lowright, pt_bottom}};
inline constexpr quad panel_below{{pt_below0, pt_below1, pt_below2, pt_below3}};
inline constexpr quad panel_right{{pt_right0, pt_right1, pt_right2, pt_right3}};
// The only quad that does not start at its panel's stored corner 0.
inline constexpr quad panel_left{{pt_left3, pt_left0, pt_left1, pt_left2}};

// The point of quad q that lies row_parts / parts of the way from edge Q0-Q1 towards edge Q3-Q2
// and col_parts / parts of the way from edge Q0-Q3 towards edge Q1-Q2: the bilinear interpolation
// of the corners in screen_points, in whole numbers, truncated once at the end.
layout_pos point_in_quad(const quad& q, int parts, int row_parts, int col_parts);

// Rewrites screen_points for the picture's current size.
void scale_layout(const TPictureView& picture);

// The game's picture, which its own calls scale_layout() and draw_cube(c) use: the main window's
// im. Null until the main window is created.
extern TPictureView* view_image;
// Rewrites screen_points for the size of view_image, when there is one.
void scale_layout();

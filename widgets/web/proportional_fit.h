#pragma once
// The largest rectangle of a given shape that fits in a room, centred in it: where the page
// puts the main window's picture, so that the picture keeps the shape the window was designed
// with whatever the browser window's shape.

struct fitted_bounds {
    int left;
    int top;
    int width;
    int height;
};

// The rectangle of proportions shape_width : shape_height inside room_width x room_height,
// rounded to whole pixels; the whole room when the shape has no area.
fitted_bounds proportional_fit(int shape_width, int shape_height, int room_width, int room_height);

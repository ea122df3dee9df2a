/*
 * Fits a shape into a room by comparing cross products, then centres it.
 */
#include "widgets/web/proportional_fit.h"

#include <algorithm>
#include <cstdint>

fitted_bounds proportional_fit(int shape_width, int shape_height, int room_width, int room_height) {
    // A negative room counts as empty.
    room_width = std::max(room_width, 0);
    room_height = std::max(room_height, 0);
    if (shape_width <= 0 || shape_height <= 0) {
        return {0, 0, room_width, room_height};
    }
    // 64 bits keep the products of two ints from overflowing.
    const std::int64_t sw = shape_width;
    const std::int64_t sh = shape_height;
    int width = room_width;
    int height = room_height;
    // The room is relatively taller than the shape: the width is the limit.
    if (room_width * sh <= room_height * sw) {
        // Half the divisor rounds to the nearest pixel, and min keeps the result inside the room.
        // Shape 4:3 in 1000 x 900: 3000 <= 3600, so the height is 3002 / 4 = 750 and the top 75.
        height =
            static_cast<int>(std::min<std::int64_t>((room_width * sh + sw / 2) / sw, room_height));
    } else {
        width =
            static_cast<int>(std::min<std::int64_t>((room_height * sw + sh / 2) / sh, room_width));
    }
    return {(room_width - width) / 2, (room_height - height) / 2, width, height};
}

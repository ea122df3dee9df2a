#include "icon_picture.h"

#include <algorithm>
#include <cmath>

#include "model/cube.h"
#include "raster/picture_view.h"
#include "view/draw.h"
#include "view/layout.h"

namespace {

// The hexagon's corners in outline order.
constexpr layout_point hexagon[6] = {pt_upleft,   pt_top,    pt_upright,
                                     pt_lowright, pt_bottom, pt_lowleft};

// Whether (x, y) lies inside the hexagon grown by `grow` pixels about its centre, edges included:
// the frame is drawn on the edges and stays opaque, the background beyond it does not.
bool inside_hexagon(double x, double y, double grow) {
    const layout_pos c = screen_point(pt_centre);
    double px[6];
    double py[6];
    for (int k = 0; k < 6; ++k) {
        const layout_pos p = screen_point(hexagon[k]);
        const double dx = p.x - c.x;
        const double dy = p.y - c.y;
        const double length = std::hypot(dx, dy);
        px[k] = p.x + dx * grow / length;
        py[k] = p.y + dy * grow / length;
    }
    bool positive = false;
    bool negative = false;
    for (int k = 0; k < 6; ++k) {
        const int next = (k + 1) % 6;
        const double cross = (px[next] - px[k]) * (y - py[k]) - (py[next] - py[k]) * (x - px[k]);
        positive = positive || cross > 0;
        negative = negative || cross < 0;
    }
    return !(positive && negative);
}

// The picture, drawn so large that the hexagon's height is `height` pixels.
void draw_for_height(TPictureView& picture, int height) {
    const double scale =
        static_cast<double>(height) / (design_points[pt_bottom + 1] - design_points[pt_top + 1]);
    picture.SetSize(static_cast<int>(std::ceil(design_width * scale)),
                    static_cast<int>(std::ceil(design_height * scale)));
    scale_layout(picture);
    const cube shown = icon_cube();
    draw_cube(picture, &shown);
}

// The hexagon drawn at exactly size x size pixels.
std::vector<std::uint32_t> drawn_pixels(int size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size, 0);
    // The frame is two pixels wide: one pixel of margin on each side keeps it whole.
    TPictureView picture;
    draw_for_height(picture, size - 2);
    const TBitmap* bitmap = picture.Picture()->Bitmap();
    const layout_pos centre = screen_point(pt_centre);
    const int left = centre.x - size / 2;
    const int top = (screen_points[pt_top + 1] + screen_points[pt_bottom + 1]) / 2 - size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= bitmap->Width() || py >= bitmap->Height() ||
                !inside_hexagon(px, py, 1.5)) {
                continue;
            }
            pixels[static_cast<std::size_t>(y) * size + x] =
                bitmap->Pixels()[static_cast<std::size_t>(py) * bitmap->Width() + px];
        }
    }
    // The game's picture, if any, gets its own layout back.
    scale_layout();
    return pixels;
}

// Each factor x factor block of a picture averaged into one pixel, colours weighted by opacity.
std::vector<std::uint32_t> reduced(const std::vector<std::uint32_t>& large, int size, int factor) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size, 0);
    const int large_size = size * factor;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint32_t p =
                        large[static_cast<std::size_t>(y * factor + dy) * large_size + x * factor +
                              dx];
                    const std::uint32_t alpha = p >> 24;
                    sum[3] += alpha;
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += ((p >> (8 * c)) & 0xFFu) * alpha;
                    }
                }
            }
            if (sum[3] == 0) {
                continue;
            }
            std::uint32_t pixel = static_cast<std::uint32_t>(sum[3] / (factor * factor)) << 24;
            for (int c = 0; c < 3; ++c) {
                pixel |= static_cast<std::uint32_t>((sum[c] + sum[3] / 2) / sum[3]) << (8 * c);
            }
            pixels[static_cast<std::size_t>(y) * size + x] = pixel;
        }
    }
    return pixels;
}

} // namespace

cube icon_cube() {
    cube c(3, cube::mode_standard);
    c.twist15(2, 1);
    return c;
}

// Below 96 pixels the game's two-pixel frame would swallow the cells: the icon is drawn at about
// 96 pixels and reduced.
std::vector<std::uint32_t> icon_pixels(int size) {
    if (size <= 0) {
        return {};
    }
    if (size >= 96) {
        return drawn_pixels(size);
    }
    const int factor = (96 + size - 1) / size;
    return reduced(drawn_pixels(size * factor), size, factor);
}

// The hexagon's corners lie on a circle of half its height: a height of 76% of the size keeps
// them and the frame inside the circle of 80%.
std::vector<std::uint32_t> maskable_icon_pixels(int size, std::uint32_t background) {
    if (size <= 0) {
        return {};
    }
    const int inner = std::max(1, size * 76 / 100);
    const std::vector<std::uint32_t> hexagon = icon_pixels(inner);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size, background);
    const int offset = (size - inner) / 2;
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            const std::uint32_t p = hexagon[static_cast<std::size_t>(y) * inner + x];
            const std::uint32_t alpha = p >> 24;
            std::uint32_t& out = pixels[static_cast<std::size_t>(y + offset) * size + (x + offset)];
            std::uint32_t blended = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t front = (p >> (8 * c)) & 0xFFu;
                const std::uint32_t back = (background >> (8 * c)) & 0xFFu;
                blended |= ((front * alpha + back * (255 - alpha) + 127) / 255) << (8 * c);
            }
            out = blended;
        }
    }
    return pixels;
}

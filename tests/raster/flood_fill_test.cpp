#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raster/picture_view.h"
#include "raster/pixel_format.h"

namespace {

// Builds a bitmap from rows of text: '#' white, '.' black, 'r' red, 'g' green.
void load(TBitmap& bitmap, const std::vector<std::string>& rows) {
    bitmap.SetWidth(static_cast<int>(rows[0].size()));
    bitmap.SetHeight(static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const char ch = rows[y][x];
            const TColor c = ch == '#'   ? clWhite
                             : ch == 'r' ? clRed
                             : ch == 'g' ? clGreen
                                         : clBlack;
            bitmap.Pixels()[y * bitmap.Width() + x] = to_pixel(c);
        }
}

std::vector<std::string> dump(const TBitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.GetPixel(x, y);
            row += c == clWhite   ? '#'
                   : c == clRed   ? 'r'
                   : c == clGreen ? 'g'
                   : c == clBlack ? '.'
                                  : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Reference: breadth-first over 4-neighbours, one pixel at a time.
std::vector<std::string> reference_fill(std::vector<std::string> rows, int x, int y, char paint) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    if (x < 0 || y < 0 || x >= w || y >= h || rows[y][x] == '#')
        return rows;
    std::vector<std::vector<bool>> seen(h, std::vector<bool>(w, false));
    std::vector<std::pair<int, int>> todo{{x, y}};
    seen[y][x] = true;
    while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        rows[py][px] = paint;
        const int nx[4] = {px + 1, px - 1, px, px}, ny[4] = {py, py, py + 1, py - 1};
        for (int k = 0; k < 4; ++k)
            if (nx[k] >= 0 && ny[k] >= 0 && nx[k] < w && ny[k] < h && !seen[ny[k]][nx[k]] &&
                rows[ny[k]][nx[k]] != '#') {
                seen[ny[k]][nx[k]] = true;
                todo.push_back({nx[k], ny[k]});
            }
    }
    return rows;
}

struct fill_case {
    std::vector<std::string> rows;
    int x, y;
    TColor brush;
    char brush_char;
};

class flood_fill_test : public ::testing::TestWithParam<fill_case> {};

TEST_P(flood_fill_test, PaintsTheBorderedAreaLikeTheReference) {
    const fill_case& c = GetParam();
    TBitmap bitmap;
    load(bitmap, c.rows);
    bitmap.Canvas()->Brush.Color = c.brush;
    bitmap.Canvas()->FloodFill(c.x, c.y, clWhite, fsBorder);
    EXPECT_EQ(dump(bitmap), reference_fill(c.rows, c.x, c.y, c.brush_char));
}

const std::vector<std::string> box = {
    "..........", ".#####....", ".#...#....", ".#.r.#..g.", ".#####....", "..........",
};
// Two areas that touch only at a corner stay apart.
const std::vector<std::string> diagonal = {
    "...#......", "...#......", "####......", "....######", "....#.....", "....#.....",
};
// The right half is reached only through a red wall; a red brush must still get there.
const std::vector<std::string> wall = {
    "##########", "#...r....#", "#...r....#", "#...r....#", "##########",
};
// A comb: the fill must climb down into every tooth and back.
const std::vector<std::string> comb = {
    "............", ".#.#.#.#.#.#", ".#.#.#.#.#.#", ".#.#.#.#.#.#", "############",
};

INSTANTIATE_TEST_SUITE_P(
    Areas, flood_fill_test,
    ::testing::Values(fill_case{box, 2, 2, clGreen, 'g'}, // inside the box, over a red pixel
                      fill_case{box, 0, 0, clRed, 'r'},   // around the box
                      fill_case{box, 1, 1, clRed, 'r'},   // on the border: nothing
                      fill_case{box, 3, 3, clWhite, '#'}, // brush equal to the border
                      fill_case{box, 2, 2, clBlack, '.'}, // brush equal to what is there
                      fill_case{diagonal, 0, 0, clRed, 'r'},
                      fill_case{diagonal, 9, 5, clGreen, 'g'}, fill_case{wall, 2, 2, clRed, 'r'},
                      fill_case{wall, 4, 1, clRed, 'r'}, // starting on a pixel of the brush colour
                      fill_case{wall, 8, 3, clBlack, '.'}, fill_case{comb, 11, 0, clRed, 'r'},
                      fill_case{comb, 2, 3, clRed, 'r'},
                      fill_case{comb, -1, 0, clRed, 'r'}, // outside: nothing
                      fill_case{comb, 12, 0, clRed, 'r'}, fill_case{comb, 0, 5, clRed, 'r'}));

// Random mazes of white pixels, filled from many seeds with brushes that are and are not
// already present, against the reference.
TEST(flood_fill_random_test, MatchesTheReferenceOnRandomMazes) {
    const unsigned seed = 12345;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const char palette[4] = {'.', 'r', 'g', '#'};
    const TColor colours[4] = {clBlack, clRed, clGreen, clWhite};
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 30);
        const int density = static_cast<int>(random() % 60);
        std::vector<std::string> rows(h, std::string(w, '.'));
        for (auto& row : rows)
            for (char& ch : row) {
                const int roll = static_cast<int>(random() % 100);
                ch = roll < density        ? '#'
                     : roll < density + 10 ? 'r'
                     : roll < density + 15 ? 'g'
                                           : '.';
            }
        const int x = static_cast<int>(random() % (w + 2)) - 1;
        const int y = static_cast<int>(random() % (h + 2)) - 1;
        const int brush = static_cast<int>(random() % 4);
        TBitmap bitmap;
        load(bitmap, rows);
        bitmap.Canvas()->Brush.Color = colours[brush];
        bitmap.Canvas()->FloodFill(x, y, clWhite, fsBorder);
        ASSERT_EQ(dump(bitmap), reference_fill(rows, x, y, palette[brush])) << "round " << round;
    }
}

// Every pixel stays opaque: whatever the fill uses to keep track is gone when it returns.
TEST(flood_fill_whole_test, FillsAWhole4kPictureWithoutBorder) {
    TBitmap bitmap;
    bitmap.SetWidth(3840);
    bitmap.SetHeight(2160);
    bitmap.Canvas()->Brush.Color = clBlue;
    bitmap.Canvas()->FloodFill(1919, 1079, clWhite, fsBorder);
    const std::uint32_t* p = bitmap.Pixels();
    std::size_t blue = 0;
    for (std::size_t k = 0; k < std::size_t{3840} * 2160; ++k)
        blue += p[k] == to_pixel(clBlue);
    EXPECT_EQ(blue, std::size_t{3840} * 2160);
}

// A serpentine of one-pixel corridors: the longest chain of spans a fill can meet.
TEST(flood_fill_whole_test, FollowsALongSerpentine) {
    const int w = 401, h = 401;
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (int y = 1; y < h; y += 2) {
        rows[y] = std::string(w, '#');
        rows[y][(y / 2) % 2 == 0 ? w - 1 : 0] = '.';
    }
    TBitmap bitmap;
    load(bitmap, rows);
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->FloodFill(0, 0, clWhite, fsBorder);
    EXPECT_EQ(dump(bitmap), reference_fill(rows, 0, 0, 'r'));
    for (int k = 0; k < w * h; ++k)
        ASSERT_EQ(bitmap.Pixels()[k] & opaque_alpha, opaque_alpha);
}

// Fills on a bitmap with no pixels, then on one of no width, paint nothing and read nothing; the
// sanitizer build checks that no pixel store is touched. Here: the calls were made, as the trace
// shows, the size is kept, and the bitmap, once it has pixels, starts black everywhere.
TEST(flood_fill_whole_test, EmptyBitmapIsHarmless) {
    TBitmap bitmap;
    TCanvas* canvas = bitmap.Canvas();
    std::vector<TCanvasOp> trace;
    canvas->Trace = &trace;
    canvas->Brush.Color = clRed;
    canvas->FloodFill(0, 0, clWhite, fsBorder);
    bitmap.SetWidth(0);
    bitmap.SetHeight(500);
    canvas->FloodFill(0, 10, clWhite, fsBorder);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 500);
    EXPECT_EQ(bitmap.GetPixel(0, 10), clBlack);
    const std::vector<TCanvasOp> expected = {
        {TCanvasOp::FloodFill, 0, 0, 0, 0, clWhite, clBlack, 1, clRed},
        {TCanvasOp::SetWidth, 0, 0, 0, 0, 0, clBlack, 1, clRed},
        {TCanvasOp::SetHeight, 500, 0, 0, 0, 0, clBlack, 1, clRed},
        {TCanvasOp::FloodFill, 0, 10, 0, 0, clWhite, clBlack, 1, clRed},
    };
    EXPECT_EQ(trace, expected);

    bitmap.SetWidth(3);
    for (int k = 0; k < 3 * 500; ++k)
        ASSERT_EQ(bitmap.Pixels()[k], to_pixel(clBlack)) << k;
    // The same fill now paints the whole black bitmap, which no white bounds.
    canvas->FloodFill(0, 10, clWhite, fsBorder);
    EXPECT_EQ(bitmap.GetPixel(2, 499), clRed);
}

} // namespace

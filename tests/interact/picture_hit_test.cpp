// What the player sees and what a drag finds agree: wherever a point is located in a cell of a
// visible face, the drawn picture shows that cell's colour there, or a frame line, never another
// cell.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>

#include "interact_fixture.h"
#include "support/located_cell.h"
#include "view/draw.h"

namespace interact_test {
namespace {

struct picture_case {
    int width;
    int height;
    int n;
    int phase;
    char lastaxis;
};

const picture_case picture_cases[] = {
    {1202, 802, 3, 1, 0},   {601, 401, 3, 1, 0},    {800, 600, 3, 2, 'v'}, {490, 301, 3, 1, 0},
    {1500, 500, 3, 2, 'f'}, {700, 1000, 3, 1, 0},   {1202, 802, 2, 1, 0},  {1202, 802, 5, 2, 'p'},
    {640, 480, 5, 1, 0},    {1037, 911, 2, 2, 'v'},
};

TEST_F(InteractTest, PictureShowsTheCellThatIsFound) {
    const unsigned seed = 77031u;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    for (const picture_case& c : picture_cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", edge " +
                     std::to_string(c.n));
        use_cube(c.n);
        phase = c.phase;
        lastaxis = c.lastaxis;
        resize(c.width, c.height);
        draw_cube(picture, thecube);
        const TBitmap& bitmap = *picture.Picture()->Bitmap();
        ASSERT_EQ(bitmap.Width(), c.width);
        ASSERT_EQ(bitmap.Height(), c.height);

        std::uniform_int_distribution<int> xs(0, c.width - 1);
        std::uniform_int_distribution<int> ys(0, c.height - 1);
        std::set<TColor> seen;
        for (int sample = 0; sample < 20000; ++sample) {
            const int x = xs(rng);
            const int y = ys(rng);
            for (const int face : {left_face, top_face, right_face}) {
                const std::optional<located_cell> found = cell_in_quad(face_quads[face], x, y);
                if (!found) {
                    continue;
                }
                const int row = found->row;
                const int col = found->col;
                const TColor shown = bitmap.GetPixel(x, y);
                const TColor cell = model.cells[face][row][col];
                ASSERT_TRUE(shown == cell || shown == clWhite || shown == clBlack)
                    << "at (" << x << ", " << y << ") face " << face << " cell (" << row << ", "
                    << col << ") shows " << std::hex << shown << " instead of " << cell;
                if (shown == cell) {
                    seen.insert(cell);
                }
            }
        }
        // Every visible cell was hit and shown somewhere.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(3 * c.n * c.n));
    }
}

} // namespace
} // namespace interact_test

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "model/random.h"
#include "picture_fixture.h"
#include "support/solved_colours.h"
#include "view/cursor_frame.h"
#include "view/draw.h"
#include "view/symbols.h"

namespace {

// A pixel of the picture.
struct pixel {
    int x, y;
    bool operator<(const pixel& o) const { return y != o.y ? y < o.y : x < o.x; }
    bool operator==(const pixel&) const = default;
};
using mask = std::vector<pixel>; // sorted

// The grey a grey-scale screen shows for a colour (0x00BBGGRR): the video luma of its bytes.
int grey(TColor c) {
    return static_cast<int>(
        std::lround(0.299 * (c & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * ((c >> 16) & 0xFF)));
}

// Cell (f, i, j) as a number.
int cell_number(int f, int i, int j) {
    return (f * 50 + i) * 50 + j;
}

class symbols_test : public picture_fixture {
protected:
    void SetUp() override {
        picture_fixture::SetUp();
        symbols_shown = false;
    }
    void TearDown() override {
        symbols_shown = false;
        picture_fixture::TearDown();
    }

    // The pixels that the fill of each cell coloured, found from a cube whose cells all differ,
    // without symbols.
    std::vector<mask> cell_areas(int n) {
        auto numbered = numbered_cube(n);
        symbols_shown = false;
        draw_cube(view, numbered.get());
        std::unordered_map<TColor, int> cell_of;
        for (int f = 0; f < 6; ++f)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    cell_of[numbered->cells[f][i][j]] = cell_number(f, i, j);
        std::vector<mask> areas(6 * 50 * 50);
        for (int y = 0; y < bitmap().Height(); ++y)
            for (int x = 0; x < bitmap().Width(); ++x)
                if (auto found = cell_of.find(bitmap().GetPixel(x, y)); found != cell_of.end())
                    areas[found->second].push_back({x, y});
        return areas;
    }

    // The pixels of an area that the picture shows in another grey than the cell's colour.
    mask marked(const mask& area, TColor cell_colour) {
        mask m;
        for (const pixel& p : area)
            if (std::abs(grey(bitmap().GetPixel(p.x, p.y)) - grey(cell_colour)) > 40)
                m.push_back(p);
        return m;
    }

    std::vector<TColor> snapshot() {
        const TBitmap& b = bitmap();
        return {b.Pixels(), b.Pixels() + static_cast<std::size_t>(b.Width()) * b.Height()};
    }
};

// How many pixels lie in exactly one of the two masks.
std::size_t unshared(const mask& a, const mask& b) {
    mask out;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out.size();
}

// The masks moved so that their bounding boxes start at (0, 0).
mask at_origin(mask m) {
    int x0 = 1 << 30, y0 = 1 << 30;
    for (const pixel& p : m) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
    }
    for (pixel& p : m)
        p = {p.x - x0, p.y - y0};
    std::sort(m.begin(), m.end());
    return m;
}

struct ink_case {
    TColor colour;
    TColor ink;
    double contrast; // with the ink, from the WCAG formula worked by hand
};

void PrintTo(const ink_case& c, std::ostream* out) {
    *out << "colour " << std::hex << c.colour;
}

class symbol_ink_test : public ::testing::TestWithParam<ink_case> {};

TEST_P(symbol_ink_test, InkIsTheMoreContrastingOfBlackAndWhite) {
    const ink_case& c = GetParam();
    EXPECT_EQ(symbol_ink(c.colour), c.ink);
    EXPECT_NEAR(contrast_ratio(c.colour, c.ink), c.contrast, 0.01);
    EXPECT_GE(contrast_ratio(c.colour, c.ink), 3.0);
}

// Red: L = 0.2126, so 5.25 against black and 4.00 against white; green (0, 128, 0): L = 0.1544,
// 4.09 against black and 5.14 against white; blue: L = 0.0722, 2.44 and 8.59.
INSTANTIATE_TEST_SUITE_P(SolvedColours, symbol_ink_test,
                         ::testing::Values(ink_case{solved_face_colours[0], clBlack, 5.25},
                                           ink_case{solved_face_colours[1], clWhite, 8.59},
                                           ink_case{solved_face_colours[2], clBlack, 19.56},
                                           ink_case{solved_face_colours[3], clWhite, 21.0},
                                           ink_case{solved_face_colours[4], clWhite, 5.14},
                                           ink_case{solved_face_colours[5], clBlack, 21.0}));

TEST(symbol_luminance_test, EndsAndMiddleGrey) {
    EXPECT_DOUBLE_EQ(relative_luminance(clBlack), 0.0);
    EXPECT_NEAR(relative_luminance(clWhite), 1.0, 1e-12);
    // sRGB 0x80 is linear ((128 / 255 + 0.055) / 1.055) ^ 2.4 = 0.2159.
    EXPECT_NEAR(relative_luminance(0x808080), 0.2159, 1e-4);
    EXPECT_NEAR(contrast_ratio(clBlack, clWhite), 21.0, 1e-9);
}

// On the smallest cell of the picture at the window's design size, in grey, each colour's symbol
// covers pixels of its own: any two differ in at least a quarter of the pixels either covers,
// wherever the two are placed against each other.
TEST_F(symbols_test, SixShapesDifferInGreyOnTheSmallestCell) {
    use_size(490, 301);
    const std::vector<mask> areas = cell_areas(3);
    int smallest = -1;
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int k = cell_number(f, i, j);
                if (smallest < 0 || areas[k].size() < areas[smallest].size())
                    smallest = k;
            }
    const int f = smallest / 2500, i = smallest / 50 % 50, j = smallest % 50;
    std::vector<mask> shapes;
    for (TColor colour : solved_face_colours) {
        cube c(3, cube::mode_standard);
        c.cells[f][i][j] = colour;
        symbols_shown = true;
        draw_cube(view, &c);
        shapes.push_back(marked(areas[smallest], colour));
        EXPECT_GE(shapes.back().size(), 25u) << "colour " << std::hex << colour;
    }
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            const mask pa = at_origin(shapes[a]);
            std::size_t least = unshared(pa, shapes[b]);
            // Every placement of a within a few pixels of b's.
            for (int dx = -4; dx <= 4; ++dx)
                for (int dy = -4; dy <= 4; ++dy) {
                    mask moved = at_origin(shapes[b]);
                    for (pixel& p : moved)
                        p = {p.x + dx, p.y + dy};
                    std::sort(moved.begin(), moved.end());
                    least = std::min(least, unshared(pa, moved));
                }
            const std::size_t either = std::max(shapes[a].size(), shapes[b].size());
            EXPECT_GE(4 * least, either) << "symbols of colours " << a << " and " << b;
        }
}

// Each symbol lies in its cell's plane: the bar, seen in the coordinates of its cell (u along the
// cell's row from Q0 towards Q1, v along its column from Q0 towards Q3), runs along the row, more
// than 1.6 times as long as it is wide, through the cell's middle, whichever way the face is
// slanted.
TEST_F(symbols_test, TheBarFollowsEachFacesSlant) {
    use_size(1202, 802);
    const std::vector<mask> areas = cell_areas(3);
    cube c(3, cube::mode_standard);
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                c.cells[f][i][j] = clBlack;
    symbols_shown = true;
    draw_cube(view, &c);
    for (int f = 0; f < 6; ++f) {
        const mask bar = marked(areas[cell_number(f, 1, 1)], clBlack);
        ASSERT_FALSE(bar.empty());
        const layout_pos q0 = screen_point(face_quads[f].q[0]);
        const layout_pos q1 = screen_point(face_quads[f].q[1]);
        const layout_pos q3 = screen_point(face_quads[f].q[3]);
        // One cell's steps along the row and the column, on the screen.
        const double ax = (q1.x - q0.x) / 3.0, ay = (q1.y - q0.y) / 3.0;
        const double bx = (q3.x - q0.x) / 3.0, by = (q3.y - q0.y) / 3.0;
        const double det = ax * by - ay * bx;
        double u_low = 1e9, u_high = -1e9, v_low = 1e9, v_high = -1e9;
        for (const pixel& p : bar) {
            const double dx = p.x - q0.x, dy = p.y - q0.y;
            const double u = (dx * by - dy * bx) / det - 1, v = (ax * dy - ay * dx) / det - 1;
            u_low = std::min(u_low, u);
            u_high = std::max(u_high, u);
            v_low = std::min(v_low, v);
            v_high = std::max(v_high, v);
        }
        EXPECT_GT(u_high - u_low, 1.6 * (v_high - v_low)) << "face " << f;
        EXPECT_NEAR((u_low + u_high) / 2, 0.5, 0.05) << "face " << f;
        EXPECT_NEAR((v_low + v_high) / 2, 0.5, 0.05) << "face " << f;
    }
}

struct size_case {
    int width, height;
};

void PrintTo(const size_case& c, std::ostream* out) {
    *out << c.width << " x " << c.height;
}

class symbols_every_size_test : public symbols_test,
                                public ::testing::WithParamInterface<size_case> {
protected:
    // On every cell the marked pixels are those that a cube of that cell's colour throughout
    // shows there, and differ from those of every other colour.
    void expect_each_cell_carries_its_symbol(const cube& c) {
        const int n = c.n;
        const std::vector<mask> areas = cell_areas(n);
        std::vector<std::vector<mask>> uniform(6);
        for (int k = 0; k < 6; ++k) {
            cube one(n, cube::mode_standard);
            for (int f = 0; f < 6; ++f)
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        one.cells[f][i][j] = solved_face_colours[k];
            symbols_shown = true;
            draw_cube(view, &one);
            for (int f = 0; f < 6; ++f)
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        uniform[k].push_back(
                            marked(areas[cell_number(f, i, j)], solved_face_colours[k]));
        }
        symbols_shown = true;
        draw_cube(view, &c);
        int cell = 0;
        for (int f = 0; f < 6; ++f)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j, ++cell) {
                    const TColor colour = c.cells[f][i][j];
                    const mask shown = marked(areas[cell_number(f, i, j)], colour);
                    for (int k = 0; k < 6; ++k) {
                        if (solved_face_colours[k] == colour) {
                            EXPECT_FALSE(shown.empty()) << f << i << j;
                            EXPECT_EQ(shown, uniform[k][cell]) << "cell " << f << i << j;
                        } else {
                            EXPECT_NE(shown, uniform[k][cell]) << "cell " << f << i << j;
                        }
                    }
                }
    }
};

TEST_P(symbols_every_size_test, SolvedCube) {
    use_size(GetParam().width, GetParam().height);
    const cube c(3, cube::mode_standard);
    expect_each_cell_carries_its_symbol(c);
}

TEST_P(symbols_every_size_test, ScrambledCube) {
    use_size(GetParam().width, GetParam().height);
    seed_random(31);
    cube c(3, cube::mode_standard);
    c.shuffle(200);
    expect_each_cell_carries_its_symbol(c);
}

INSTANTIATE_TEST_SUITE_P(Sizes, symbols_every_size_test,
                         ::testing::Values(size_case{490, 301}, size_case{601, 401},
                                           size_case{800, 600}, size_case{1202, 802},
                                           size_case{1202, 401}, size_case{490, 802},
                                           size_case{1920, 1080}, size_case{2404, 1604}));

// The hint marks and the cursor are drawn over the symbols, pixel for pixel as without them, and
// every symbol keeps at least half of its pixels in sight.
TEST_F(symbols_test, HintMarksAndCursorStayVisibleAboveTheSymbols) {
    for (const size_case size : {size_case{490, 301}, size_case{1202, 802}}) {
        use_size(size.width, size.height);
        const std::vector<mask> areas = cell_areas(3);
        seed_random(7);
        cube c(3, cube::mode_standard);
        c.shuffle(100);
        for (char axis : {'f', 'p', 'v'})
            for (const cursor_cell at :
                 {cursor_cell{0, 1, 1}, cursor_cell{1, 0, 2}, cursor_cell{2, 2, 0}}) {
                phase = 1;
                symbols_shown = false;
                draw_cube(view, &c);
                const std::vector<TColor> bare = snapshot();
                phase = 2;
                lastaxis = axis;
                draw_cube(view, &c, &at);
                const std::vector<TColor> marks = snapshot();
                symbols_shown = true;
                phase = 1;
                draw_cube(view, &c);
                const std::vector<TColor> symbols = snapshot();
                phase = 2;
                draw_cube(view, &c, &at);
                const std::vector<TColor> both = snapshot();
                const int width = size.width;
                for (std::size_t k = 0; k < bare.size(); ++k)
                    if (marks[k] != bare[k]) {
                        ASSERT_EQ(both[k], marks[k]) << "mark at " << k % width << "," << k / width;
                    }
                for (int f = 0; f < 6; ++f)
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j) {
                            std::size_t drawn = 0, seen = 0;
                            for (const pixel& p : areas[cell_number(f, i, j)]) {
                                const std::size_t k = static_cast<std::size_t>(p.y) * width + p.x;
                                if (symbols[k] != bare[k]) {
                                    ++drawn;
                                    seen += both[k] == symbols[k];
                                }
                            }
                            EXPECT_GT(drawn, 0u);
                            EXPECT_GE(2 * seen, drawn)
                                << "cell " << f << i << j << " axis " << axis;
                        }
            }
    }
}

// Without the symbols asked for, the picture is the one drawn before they existed: nothing is
// drawn on the cells, and the drawing makes no other call.
TEST_F(symbols_test, OffDrawsNothingOfThem) {
    use_size(490, 301);
    seed_random(5);
    cube c(3, cube::mode_standard);
    c.shuffle(50);
    std::vector<TCanvasOp> trace;
    view.Canvas()->Trace = &trace;
    draw_cube(view, &c);
    view.Canvas()->Trace = nullptr;
    for (const TCanvasOp& op : trace)
        EXPECT_NE(op.kind, TCanvasOp::Polygon);
    const std::vector<mask> areas = cell_areas(3);
    draw_cube(view, &c);
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_TRUE(marked(areas[cell_number(f, i, j)], c.cells[f][i][j]).empty());
}

} // namespace

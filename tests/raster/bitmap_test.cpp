#include <gtest/gtest.h>

#include "raster/picture_view.h"
#include "raster/pixel_format.h"

namespace {

struct colour_case {
    TColor color;
    std::uint32_t pixel;
};

class pixel_format_test : public ::testing::TestWithParam<colour_case> {};

TEST_P(pixel_format_test, BrushColourIsStoredAsOpaqueRgbWord) {
    TBitmap bitmap;
    bitmap.SetWidth(3);
    bitmap.SetHeight(2);
    bitmap.Canvas()->Brush.Color = GetParam().color;
    bitmap.Canvas()->Pen.Color = GetParam().color;
    bitmap.Canvas()->Rectangle(0, 0, 3, 2);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(bitmap.Pixels()[k], GetParam().pixel);
    EXPECT_EQ(bitmap.GetPixel(2, 1), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, pixel_format_test,
    ::testing::Values(colour_case{clBlack, 0xFF000000u}, colour_case{clRed, 0xFFFF0000u},
                      colour_case{clGreen, 0xFF008000u}, colour_case{clBlue, 0xFF0000FFu},
                      colour_case{clYellow, 0xFFFFFF00u}, colour_case{clWhite, 0xFFFFFFFFu},
                      colour_case{0x123456, 0xFF563412u}));

TEST(bitmap_test, StartsEmpty) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    EXPECT_EQ(bitmap.GetPixel(0, 0), clBlack);
}

// Every pixel gets a colour of its own so that a moved or lost pixel shows.
void paint_numbered(TBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.Pixels()[y * bitmap.Width() + x] =
                to_pixel(static_cast<TColor>(1 + x + 100 * y));
}

struct resize_case {
    int width, height;
};

class bitmap_resize_test : public ::testing::TestWithParam<resize_case> {};

TEST_P(bitmap_resize_test, KeepsPixelsThatFitAndMakesNewOnesBlack) {
    TBitmap bitmap;
    bitmap.SetWidth(5);
    bitmap.SetHeight(4);
    paint_numbered(bitmap);
    bitmap.SetWidth(GetParam().width);
    bitmap.SetHeight(GetParam().height);
    ASSERT_EQ(bitmap.Width(), GetParam().width);
    ASSERT_EQ(bitmap.Height(), GetParam().height);
    for (int y = 0; y < GetParam().height; ++y)
        for (int x = 0; x < GetParam().width; ++x) {
            const TColor kept = x < 5 && y < 4 ? static_cast<TColor>(1 + x + 100 * y) : clBlack;
            EXPECT_EQ(bitmap.GetPixel(x, y), kept) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, bitmap_resize_test,
                         ::testing::Values(resize_case{5, 4}, resize_case{7, 4}, resize_case{3, 4},
                                           resize_case{5, 6}, resize_case{2, 2}, resize_case{8, 9},
                                           resize_case{0, 4}, resize_case{5, 0}));

// A resize between two large pictures must not hold both pictures' pixels at once: a heap that
// never shrinks (the browser's) would keep the peak for good.
TEST(bitmap_test, ResizingWithinTheLargestSizeSoFarKeepsItsStore) {
    TBitmap bitmap;
    bitmap.SetWidth(300);
    bitmap.SetHeight(200);
    const std::uint32_t* store = bitmap.Pixels();
    for (const resize_case size : {resize_case{299, 200}, resize_case{300, 150},
                                   resize_case{120, 190}, resize_case{300, 200}}) {
        bitmap.SetWidth(size.width);
        bitmap.SetHeight(size.height);
        EXPECT_EQ(bitmap.Pixels(), store) << size.width << "x" << size.height;
    }
}

// Room made for a size keeps the store through a resize to it, the width first or the height,
// from a picture wider or taller than it is.
TEST(bitmap_test, ResizingToTheSizeReservedKeepsItsStore) {
    for (const bool width_first : {true, false}) {
        TBitmap bitmap;
        bitmap.SetWidth(100);
        bitmap.SetHeight(300);
        bitmap.Reserve(300, 100);
        const std::uint32_t* store = bitmap.Pixels();
        if (width_first) {
            bitmap.SetWidth(300);
            bitmap.SetHeight(100);
        } else {
            bitmap.SetHeight(100);
            bitmap.SetWidth(300);
        }
        EXPECT_EQ(bitmap.Pixels(), store) << (width_first ? "width first" : "height first");
        EXPECT_EQ(bitmap.GetPixel(50, 50), clBlack);
    }
}

TEST(bitmap_test, PixelsGrownBackAfterShrinkingAreBlack) {
    TBitmap bitmap;
    bitmap.SetWidth(5);
    bitmap.SetHeight(4);
    paint_numbered(bitmap);
    bitmap.SetWidth(3);
    bitmap.SetHeight(2);
    bitmap.SetWidth(5);
    bitmap.SetHeight(4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const TColor kept = x < 3 && y < 2 ? static_cast<TColor>(1 + x + 100 * y) : clBlack;
            EXPECT_EQ(bitmap.GetPixel(x, y), kept) << x << "," << y;
        }
}

TEST(bitmap_test, NegativeSizesBecomeEmpty) {
    TBitmap bitmap;
    bitmap.SetWidth(-4);
    bitmap.SetHeight(-1);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

TEST(bitmap_test, GetPixelOutsideIsBlack) {
    TBitmap bitmap;
    bitmap.SetWidth(2);
    bitmap.SetHeight(2);
    bitmap.Canvas()->Brush.Color = clRed;
    bitmap.Canvas()->Pen.Color = clRed;
    bitmap.Canvas()->Rectangle(0, 0, 2, 2);
    EXPECT_EQ(bitmap.GetPixel(-1, 0), clBlack);
    EXPECT_EQ(bitmap.GetPixel(0, 2), clBlack);
    EXPECT_EQ(bitmap.GetPixel(2, 0), clBlack);
    EXPECT_EQ(bitmap.GetPixel(1, 1), clRed);
}

TEST(bitmap_test, OnChangeFollowsEveryChange) {
    TBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    TCanvas* canvas = bitmap.Canvas();
    bitmap.SetWidth(10);
    EXPECT_EQ(changes, 1);
    bitmap.SetHeight(10);
    EXPECT_EQ(changes, 2);
    canvas->Rectangle(0, 0, 10, 10);
    EXPECT_EQ(changes, 3);
    canvas->MoveTo(1, 1);
    canvas->LineTo(8, 5);
    EXPECT_EQ(changes, 4);
    canvas->FloodFill(5, 5, clBlack, fsBorder);
    EXPECT_EQ(changes, 5);
    // A size that stays the same changes nothing.
    bitmap.SetWidth(10);
    EXPECT_EQ(changes, 5);
}

} // namespace

#include <gtest/gtest.h>

#include "raster/picture_view.h"

namespace {

TEST(picture_test, CreatesItsBitmapEmptyOnFirstUse) {
    TPicture picture;
    TBitmap* bitmap = picture.Bitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 0);
    EXPECT_EQ(bitmap->Height(), 0);
    EXPECT_EQ(picture.Bitmap(), bitmap);
}

TEST(picture_view_test, HasTheSizeItWasGiven) {
    TPictureView view(490, 301);
    EXPECT_EQ(view.Width(), 490);
    EXPECT_EQ(view.Height(), 301);
    view.SetSize(7, 5);
    EXPECT_EQ(view.Width(), 7);
    EXPECT_EQ(view.Height(), 5);
    view.SetSize(-3, -8);
    EXPECT_EQ(view.Width(), 0);
    EXPECT_EQ(view.Height(), 0);
}

TEST(picture_view_test, SizeAndBitmapAreSeparateUntilDrawn) {
    TPictureView view(30, 20);
    EXPECT_EQ(view.Picture()->Bitmap()->Width(), 0);
    EXPECT_EQ(view.Canvas(), view.Picture()->Bitmap()->Canvas());
}

} // namespace

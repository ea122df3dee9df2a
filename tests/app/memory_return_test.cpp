// Pictures freed after a resize go back to the system instead of staying in the C library's heap.
#include <gtest/gtest.h>

#include <functional>
#include <malloc.h>

#include "app/memory_return.h"
#include "raster/bitmap.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool own_allocator = true;
#else
constexpr bool own_allocator = false;
#endif

// The pixels of a picture of this size, freed when it goes.
void picture(
    int width, int height, const std::function<void()>& meanwhile = [] {}) {
    TBitmap bitmap;
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    meanwhile();
}

TEST(LargeBlocks, APictureAfterALargerOneIsMappedApartAndFreedToTheSystem) {
    if (own_allocator) {
        GTEST_SKIP() << "the sanitizer's allocator maps large blocks apart by itself";
    }
    return_large_blocks_when_freed();
    picture(1200, 900); // the window once large
    const struct mallinfo2 before = mallinfo2();
    constexpr std::size_t pixels = 1000 * 800 * 4;
    picture(1000, 800, [&] {
        const struct mallinfo2 during = mallinfo2();
        EXPECT_GE(during.hblkhd, before.hblkhd + pixels) << "the pixels are not mapped apart";
        EXPECT_LT(during.arena, before.arena + pixels) << "the pixels lie in the heap";
    });
    const struct mallinfo2 after = mallinfo2();
    EXPECT_EQ(after.hblkhd, before.hblkhd) << "the pixels stayed mapped";
    EXPECT_LT(after.uordblks + after.fordblks, before.uordblks + before.fordblks + pixels)
        << "the heap kept the pixels";
}

} // namespace

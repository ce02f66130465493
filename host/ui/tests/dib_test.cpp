/*
 * Packs small bitmaps into device-independent bitmap blocks and checks the bytes that come back.
 * Each packing test builds a DeviceBitmap from an image and a depth, passes it to PackDib and
 * reads the result at fixed offsets: a 40-byte header, then the colour table, then the rows. A
 * refusal shows as an empty result. The last test covers the separate memory block calls, which
 * share no state with the packing.
 */
#include "host/ui/dib.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Joins four bytes, lowest first, whatever the byte order of the machine running the test: the
// bytes 40, 0, 0, 0 read as 40.
std::uint32_t U32(const std::vector<std::byte>& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | std::to_integer<std::uint32_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST(Dib, HeaderTableAndSizeFollowTheDepth)
{
    struct Case {
        int bits;
        int tableEntries;
        std::size_t stride;  // 3 pixels wide
    };
    // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits take 9 bytes and are stored in
    // 12, at 16 bits 6 bytes become 8.
    const Case cases[] = {{1, 2, 4}, {4, 16, 4}, {8, 256, 4}, {16, 0, 8}, {24, 0, 12}, {32, 0, 12}};
    const auto palette = host::DefaultPalette();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        host::DeviceBitmap bitmap{host::Bitmap(3, 2, {255, 255, 255, 255}), c.bits};
        auto dib = host::PackDib(bitmap, host::dib_compression::kRgb, palette);
        ASSERT_TRUE(dib);
        EXPECT_EQ(host::DibColorTableEntries(c.bits), c.tableEntries);
        EXPECT_EQ(U32(*dib, 0), 40u);
        EXPECT_EQ(U32(*dib, 4), 3u);
        EXPECT_EQ(U32(*dib, 8), 2u);
        // Two 16-bit fields share these four bytes: the plane count in the low half, the depth in
        // the high half.
        EXPECT_EQ(U32(*dib, 12) & 0xFFFF, 1u);
        EXPECT_EQ(U32(*dib, 12) >> 16, static_cast<std::uint32_t>(c.bits));
        EXPECT_EQ(U32(*dib, 20), c.stride * 2);
        EXPECT_EQ(dib->size(), 40 + 4u * c.tableEntries + c.stride * 2);
    }
}

TEST(Dib, RowsAreBottomUpInBlueGreenRedOrder)
{
    host::Bitmap image(1, 2, {0, 0, 0, 255});
    image.Set(0, 0, {10, 20, 30, 255});  // top row
    auto dib = host::PackDib({image, 24}, host::dib_compression::kRgb, {});
    ASSERT_TRUE(dib);
    // The top row is stored last.
    EXPECT_EQ(std::to_integer<int>((*dib)[40 + 4]), 30);
    EXPECT_EQ(std::to_integer<int>((*dib)[40 + 5]), 20);
    EXPECT_EQ(std::to_integer<int>((*dib)[40 + 6]), 10);
    EXPECT_EQ(std::to_integer<int>((*dib)[40]), 0);
}

TEST(Dib, IndexedDepthsTakeTheNearestPaletteColour)
{
    host::Bitmap image(2, 1, {250, 5, 5, 255});
    image.Set(1, 0, {0, 0, 120, 255});
    auto dib = host::PackDib({image, 8}, host::dib_compression::kRgb, host::DefaultPalette());
    ASSERT_TRUE(dib);
    const std::size_t bits = 40 + 256 * 4;
    EXPECT_EQ(std::to_integer<int>((*dib)[bits]), 13);     // (255, 0, 0)
    EXPECT_EQ(std::to_integer<int>((*dib)[bits + 1]), 4);  // (0, 0, 128)
}

TEST(Dib, RefusesWhatItCannotPack)
{
    const host::Bitmap image(2, 2);
    EXPECT_FALSE(host::PackDib({image, 32}, host::dib_compression::kBitFields, {}));
    EXPECT_FALSE(host::PackDib({image, 12}, host::dib_compression::kRgb, {}));
    EXPECT_FALSE(host::PackDib({host::Bitmap(), 32}, host::dib_compression::kRgb, {}));
    // An indexed depth needs a palette to match against, while the 24-bit test above packs without
    // one.
    EXPECT_FALSE(host::PackDib({image, 8}, host::dib_compression::kRgb, {}));
}

TEST(Dib, MemoryBlocksKnowTheirSize)
{
    void* block = host::AllocateMemoryBlock(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(host::MemoryBlockSize(block), 100u);
    std::memset(block, 7, 100);
    host::FreeMemoryBlock(block);
    host::FreeMemoryBlock(nullptr);
    EXPECT_EQ(host::AllocateMemoryBlock(0), nullptr);
}

}  // namespace

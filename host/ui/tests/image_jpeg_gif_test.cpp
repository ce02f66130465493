// Decoding JPEG and GIF pictures (tiny fixtures in tests/data written by libjpeg and giflib), and
// clear errors for damaged data.
#include "host/ui/image.h"

#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace host {
namespace {

// JPEG is lossy: a colour is right when every channel is near the one written.
void ExpectNear(Rgba actual, Rgba expected)
{
    EXPECT_LE(std::abs(actual.r - expected.r), 24) << "red";
    EXPECT_LE(std::abs(actual.g - expected.g), 24) << "green";
    EXPECT_LE(std::abs(actual.b - expected.b), 24) << "blue";
    EXPECT_EQ(actual.a, 255);
}

TEST(DecodeJpeg, ReadsColourAndGreyPictures)
{
    auto colour = DecodeImage(paint_test::ReadDataBytes("tiny_8x4.jpg"));
    ASSERT_TRUE(colour) << "decode failed";
    EXPECT_EQ(colour->Size(), (SizePx{8, 4}));
    // Written left half red, right half blue.
    ExpectNear(colour->At(1, 1), {255, 0, 0, 255});
    ExpectNear(colour->At(6, 2), {0, 0, 255, 255});

    auto grey = DecodeImage(paint_test::ReadDataBytes("tiny_gray_8x4.jpg"));
    ASSERT_TRUE(grey) << "decode failed";
    EXPECT_EQ(grey->Size(), (SizePx{8, 4}));
    ExpectNear(grey->At(0, 0), {40, 40, 40, 255});
    ExpectNear(grey->At(7, 3), {220, 220, 220, 255});
}

TEST(DecodeJpeg, DamagedDataGivesAnErrorNotACrash)
{
    const auto whole = paint_test::ReadDataBytes("tiny_8x4.jpg");
    ASSERT_GT(whole.size(), 40u);
    struct Case {
        const char* what;
        std::vector<std::byte> bytes;
    };
    const std::vector<Case> cases = {
        {"signature only", {whole.begin(), whole.begin() + 3}},
        {"cut in the header", {whole.begin(), whole.begin() + 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = DecodeImage(c.bytes);
        ASSERT_FALSE(image);
        EXPECT_NE(image.error().message.find(L"JPEG"), std::wstring::npos);
    }
}

TEST(DecodeGif, ReadsTheFirstFrameWithItsTransparentColour)
{
    auto image = DecodeImage(paint_test::ReadDataBytes("tiny_3x2.gif"));
    ASSERT_TRUE(image) << "decode failed";
    EXPECT_EQ(image->Size(), (SizePx{3, 2}));
    EXPECT_EQ(image->At(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image->At(1, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(image->At(2, 0), (Rgba{0, 0, 255, 255}));
    // Index 3 (white) is the transparent colour.
    EXPECT_EQ(image->At(0, 1).a, 0);
    EXPECT_EQ(image->At(1, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image->At(2, 1), (Rgba{0, 255, 0, 255}));
}

TEST(DecodeGif, DamagedDataGivesAnErrorNotACrash)
{
    const auto whole = paint_test::ReadDataBytes("tiny_3x2.gif");
    ASSERT_GT(whole.size(), 20u);
    auto cut = DecodeImage(std::span(whole.data(), 20));
    ASSERT_FALSE(cut);
    EXPECT_NE(cut.error().message.find(L"GIF"), std::wstring::npos);
}

}  // namespace
}  // namespace host

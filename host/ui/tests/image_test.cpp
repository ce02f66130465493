// Decoding images: BMP by hand (fixtures in tests/data), PNG through the encoder's round trip, and
// clear errors for data that is not an image we read.
#include "host/ui/image.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace host {
namespace {

void PutU32(std::vector<std::byte>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
}

TEST(DecodeBmp, ReadsABottomUpTwentyFourBitFile)
{
    auto image = DecodeImage(paint_test::ReadDataBytes("tiny_24bit.bmp"));
    ASSERT_TRUE(image) << "decode failed";
    EXPECT_EQ(image->Size(), (SizePx{3, 2}));
    // Stored bottom row first; the top row is red, green, blue.
    EXPECT_EQ(image->At(0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image->At(1, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(image->At(2, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(image->At(0, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(image->At(1, 1), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(image->At(2, 1), (Rgba{10, 20, 30, 255}));
}

TEST(DecodeBmp, ReadsATopDownThirtyTwoBitBitmapWithoutFileHeader)
{
    // Bit fields put red in the low byte; the fourth byte is zero everywhere, so it is opaque.
    auto image = DecodeImage(paint_test::ReadDataBytes("tiny_32bit_topdown.dib"));
    ASSERT_TRUE(image) << "decode failed";
    EXPECT_EQ(image->Size(), (SizePx{2, 2}));
    EXPECT_EQ(image->At(0, 0), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(image->At(1, 0), (Rgba{1, 2, 3, 255}));
    EXPECT_EQ(image->At(0, 1), (Rgba{0, 128, 255, 255}));
    EXPECT_EQ(image->At(1, 1), (Rgba{90, 90, 90, 255}));
}

TEST(DecodeBmp, KeepsAlphaWhenAnyPixelHasSome)
{
    // The plain 32-bit layout is B, G, R, A with the alpha in the high byte.
    std::vector<std::byte> bytes = paint_test::ReadDataBytes("tiny_32bit_topdown.dib");
    PutU32(bytes, 16, 0);                                 // compression: none, default masks
    bytes.erase(bytes.begin() + 40, bytes.begin() + 52);  // no masks then
    PutU32(bytes, 40, 0x80FF0000);                        // first pixel: red at half alpha
    auto image = DecodeImage(bytes);
    ASSERT_TRUE(image) << "decode failed";
    EXPECT_EQ(image->At(0, 0), (Rgba{255, 0, 0, 128}));
    EXPECT_EQ(image->At(1, 0).a, 0);
}

TEST(DecodeImage, BadDataGivesAnErrorNamingTheField)
{
    const std::vector<std::byte> good = paint_test::ReadDataBytes("tiny_24bit.bmp");
    ASSERT_EQ(good.size(), 78u);
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        const wchar_t* expectedText;
    };
    auto modified = [&](std::size_t at, std::uint32_t value) {
        std::vector<std::byte> b = good;
        PutU32(b, at, value);
        return b;
    };
    auto eightBit = good;
    eightBit[28] = std::byte{8};
    const Case cases[] = {
        {"empty", {}, L"no data"},
        {"not an image",
         {std::byte{'G'}, std::byte{'I'}, std::byte{'F'}, std::byte{'8'}},
         L"not a PNG, BMP, JPEG or GIF"},
        {"pixels cut off", std::vector<std::byte>(good.begin(), good.end() - 5),
         L"pixel data truncated"},
        {"header cut off", std::vector<std::byte>(good.begin(), good.begin() + 30), L"info header"},
        {"eight bits per pixel", eightBit, L"bit count 8"},
        {"zero width", modified(18, 0), L"width/height"},
        {"run-length compressed", modified(30, 1), L"compression 1"},
        {"broken PNG",
         {std::byte{0x89}, std::byte{'P'}, std::byte{'N'}, std::byte{'G'}, std::byte{0x0D},
          std::byte{0x0A}, std::byte{0x1A}, std::byte{0x0A}, std::byte{0}},
         L"PNG:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = DecodeImage(c.bytes);
        ASSERT_FALSE(image);
        EXPECT_NE(image.error().message.find(c.expectedText), std::wstring::npos);
    }
}

TEST(DecodeImage, PngRoundTripKeepsColoursAndAlpha)
{
    Bitmap image(3, 2, {10, 20, 30, 255});
    image.Set(1, 0, {255, 128, 0, 128});
    image.Set(2, 1, {0, 0, 0, 0});
    auto png = EncodePng(image);
    ASSERT_TRUE(png);
    auto decoded = DecodeImage(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), image.Size());
    EXPECT_EQ(decoded->At(0, 0), (Rgba{10, 20, 30, 255}));
    const Rgba half = decoded->At(1, 0);
    EXPECT_EQ(half.a, 128);
    EXPECT_NEAR(half.r, 255, 2);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(decoded->At(2, 1).a, 0);
    EXPECT_FALSE(EncodePng(Bitmap{}));
}

// Rows are written against the row above them: bytes that wrap below zero and rows unlike
// their neighbours come back exactly.
TEST(DecodeImage, PngRoundTripOfOpaqueRowsIsExact)
{
    Bitmap image(37, 23);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 7 + y * 13),
                       static_cast<std::uint8_t>(255 - y * 11),
                       static_cast<std::uint8_t>((x * y) % 256), 255});
    auto png = EncodePng(image);
    ASSERT_TRUE(png);
    auto decoded = DecodeImage(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels(), image.Pixels());
}

// Rows are deflated in batches: one-row, one-column and wide images, opaque and translucent,
// come back exactly (translucent pixels are exact where cairo's premultiplying loses nothing:
// alpha 0 and 255 here).
TEST(DecodeImage, PngRoundTripOfEverySizeIsExact)
{
    struct Case {
        int width, height;
        bool clearPixels;
    };
    const Case cases[] = {{1, 1, false},    {1, 1, true},     {1, 500, false}, {500, 1, true},
                          {30001, 4, false}, {30001, 4, true}, {777, 91, true}};
    for (const Case& c : cases) {
        Bitmap image(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const bool clear = c.clearPixels && (x + y) % 5 == 0;
                image.Set(x, y,
                          clear ? Rgba{0, 0, 0, 0}
                                : Rgba{static_cast<std::uint8_t>(x * 3 + y),
                                       static_cast<std::uint8_t>(y * 17),
                                       static_cast<std::uint8_t>(x ^ y), 255});
            }
        auto png = EncodePng(image);
        ASSERT_TRUE(png) << c.width << "x" << c.height;
        auto decoded = DecodeImage(*png);
        ASSERT_TRUE(decoded) << c.width << "x" << c.height;
        EXPECT_EQ(decoded->Pixels(), image.Pixels()) << c.width << "x" << c.height;
    }
}

TEST(ReadImageFile, ErrorsNameTheFile)
{
    const auto dir = paint_test::OutputDir();
    const std::wstring missing = paint_test::Wide(dir / "missing.png");
    auto none = ReadImageFile(missing);
    ASSERT_FALSE(none);
    EXPECT_NE(none.error().message.find(missing), std::wstring::npos);

    const auto junkPath = dir / "junk.bmp";
    std::ofstream(junkPath) << "BMjunk";
    auto junk = ReadImageFile(paint_test::Wide(junkPath));
    ASSERT_FALSE(junk);
    EXPECT_NE(junk.error().message.find(L"junk.bmp: BMP:"), std::wstring::npos);
}

TEST(ReadImageFile, TakesAWindowsPathBelowTheHostRoot)
{
    const std::filesystem::path previousRoot = HostRoot();
    const auto root = paint_test::OutputDir() / "image_root";
    std::filesystem::create_directories(root / "drive-c" / "kx" / "画像");
    SetHostRoot(root);
    const Bitmap image(2, 2, Rgba{0, 128, 255, 255});
    ASSERT_TRUE(WritePngFile(image, paint_test::Wide(root / "drive-c" / "kx" / "画像" / "a.png")));
    auto read = ReadImageFile(L"C:\\KX\\画像\\a.png");  // found case-insensitively, too
    SetHostRoot(previousRoot);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_EQ(read->Pixels(), image.Pixels());
}

TEST(WritePngFile, AFailedWriteLeavesWhatWasThere)
{
    const auto dir = paint_test::OutputDir();
    // The target is a folder with a file in it: the rename fails, the folder stays as it was and
    // no temporary file is left behind.
    const auto target = dir / "picture.png";
    std::filesystem::create_directories(target);
    std::ofstream(target / "keep.txt") << "kept";
    auto written = WritePngFile(Bitmap(2, 2, {1, 2, 3, 255}), paint_test::Wide(target));
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find(L"picture.png"), std::wstring::npos);
    EXPECT_TRUE(std::filesystem::exists(target / "keep.txt"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++entries;
    EXPECT_EQ(entries, 1);

    const auto good = dir / "ok.png";
    auto ok = WritePngFile(Bitmap(2, 2, {1, 2, 3, 255}), paint_test::Wide(good));
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, std::filesystem::file_size(good));
}

}  // namespace
}  // namespace host

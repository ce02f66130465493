// The picture loader: sizes from the picture's own size in 0.01 mm, the missing file silent or
// reported under "CPicture Error", a second load replacing the first, and drawing.
#include "kxcomn/ui/picture.h"
#include "kxcomn/ui/ui_texts.h"

#include "host/base/paths.h"
#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

void PutLe(std::vector<std::byte>& bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

// A 24-bit bottom-up BMP of one colour, recording pixelsPerMetre both ways (0: none).
std::vector<std::byte> SolidBmp(int width, int height, std::uint32_t pixelsPerMetre)
{
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto imageBytes = static_cast<std::uint32_t>(rowBytes * height);
    std::vector<std::byte> bytes{std::byte{'B'}, std::byte{'M'}};
    PutLe(bytes, 54 + imageBytes, 4);
    PutLe(bytes, 0, 4);
    PutLe(bytes, 54, 4);
    PutLe(bytes, 40, 4);
    PutLe(bytes, static_cast<std::uint32_t>(width), 4);
    PutLe(bytes, static_cast<std::uint32_t>(height), 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, 24, 2);
    PutLe(bytes, 0, 4);
    PutLe(bytes, imageBytes, 4);
    PutLe(bytes, pixelsPerMetre, 4);
    PutLe(bytes, pixelsPerMetre, 4);
    PutLe(bytes, 0, 4);
    PutLe(bytes, 0, 4);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            bytes.push_back(std::byte{200});  // blue, green, red
            bytes.push_back(std::byte{0});
            bytes.push_back(std::byte{0});
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            bytes.push_back(std::byte{0});
    }
    return bytes;
}

class PictureLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        host::Transcript::Get().Clear();
    }
    void TearDown() override { host::ResetProcessState(); }

    std::wstring Write(const char* name, const std::vector<std::byte>& bytes) const
    {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return host::PathToText(folder / name);
    }

    fs::path folder;
};

TEST_F(PictureLoader, SizesAreThePicturesOwnSizeInScreenPixels)
{
    struct Case {
        const char* what;
        int widthPx, heightPx;
        std::uint32_t pixelsPerMetre;
        int himetricWidth, himetricHeight;
        int screenWidth, screenHeight;
    };
    const Case cases[] = {
        {"2540 x 1270 (0.01 mm) at 192 dpi is 96 x 48 on the screen", 192, 96, 7559, 2540, 1270, 96,
         48},
        {"no resolution recorded counts as 96 dpi", 96, 48, 0, 2540, 1270, 96, 48},
        {"300 dpi rounds to the nearest pixel", 100, 50, 11811, 847, 423, 32, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = SolidBmp(c.widthPx, c.heightPx, c.pixelsPerMetre);
        CPicture picture;
        ASSERT_TRUE(picture.Load(Write("p.bmp", bytes), true));
        EXPECT_EQ(picture.SizeHimetric(), (host::SizePx{c.himetricWidth, c.himetricHeight}));
        EXPECT_EQ(picture.Width(), c.screenWidth);
        EXPECT_EQ(picture.Height(), c.screenHeight);
        EXPECT_EQ(picture.DataSize(), bytes.size());
    }
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(PictureLoader, AMissingFileIsSilentUnlessMessagesAreWanted)
{
    const std::wstring missing = host::PathToText(folder / "none.jpg");
    CPicture picture;
    EXPECT_FALSE(picture.Load(missing, false));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());

    EXPECT_FALSE(picture.Load(missing, true));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"CPicture Error");
    EXPECT_EQ(boxes[0].text, L"The system cannot find the file specified.");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_EQ(picture.Width(), 0);
}

TEST_F(PictureLoader, ASecondLoadReplacesTheFirstAndAFailedOneLeavesNothing)
{
    CPicture picture;
    ASSERT_TRUE(picture.Load(Write("big.bmp", SolidBmp(192, 96, 7559)), false));
    ASSERT_TRUE(picture.Load(Write("small.bmp", SolidBmp(20, 10, 0)), false));
    EXPECT_EQ(picture.Width(), 20);
    EXPECT_EQ(picture.Height(), 10);

    // Bytes that are no picture: a load was attempted, and nothing of the last one is left.
    const std::vector<std::byte> junk(32, std::byte{7});
    EXPECT_TRUE(picture.LoadPictureData(junk));
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_FALSE(picture.Load(Write("junk.jpg", junk), true));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(PictureLoader, DrawsOnlyALoadedPictureStretchedIntoTheRectangle)
{
    CPicture picture;
    host::Canvas canvas(50, 30, {255, 255, 255});
    EXPECT_FALSE(picture.Draw(&canvas, {0, 0, 50, 30}));
    EXPECT_EQ(canvas.RenderToBitmap().ColorAt(25, 15), (host::Rgb{255, 255, 255}));
    ASSERT_TRUE(picture.Load(Write("p.bmp", SolidBmp(4, 2, 0)), false));
    EXPECT_FALSE(picture.Draw(nullptr, {0, 0, 50, 30}));
    EXPECT_TRUE(picture.Draw(&canvas, {10, 10, 40, 20}));
    const host::Bitmap pixels = canvas.RenderToBitmap();
    EXPECT_EQ(pixels.ColorAt(25, 15), (host::Rgb{0, 0, 200}));
    EXPECT_EQ(pixels.ColorAt(5, 15), (host::Rgb{255, 255, 255}));
}

TEST_F(PictureLoader, ABitmapResourceOfTheCurrentModuleIsCopiedAtItsOwnSizeAtThePoint)
{
    constexpr unsigned kBitmapId = 209;
    ASSERT_TRUE(host::RegisterModuleBitmap(host::ThisModule(), kBitmapId,
                                           host::Bitmap(3, 2, {200, 0, 0, 255})));
    CPicture picture;
    host::Canvas canvas(20, 10, {255, 255, 255});
    {
        // Another module's resources current: the library's own, which hold no such bitmap.
        const host::ScopedResourceModule library(
            host::ModuleOfAddress(reinterpret_cast<const void*>(&kxcomn::UiText)));
        EXPECT_FALSE(picture.DrawBitmapResource(&canvas, kBitmapId, {5, 4}));
    }
    const host::ScopedResourceModule ours(host::ThisModule());
    EXPECT_FALSE(picture.DrawBitmapResource(nullptr, kBitmapId, {5, 4}));
    EXPECT_FALSE(picture.DrawBitmapResource(&canvas, kBitmapId + 1, {5, 4}));
    ASSERT_TRUE(picture.DrawBitmapResource(&canvas, kBitmapId, {5, 4}));
    EXPECT_FALSE(picture.HasPicture());
    const host::Bitmap pixels = canvas.RenderToBitmap();
    for (const auto& [x, y, inside] : {std::tuple{5, 4, true}, {7, 5, true}, {8, 4, false},
                                       {5, 6, false}, {4, 4, false}, {5, 3, false}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        const host::Rgb want = inside ? host::Rgb{200, 0, 0} : host::Rgb{255, 255, 255};
        EXPECT_EQ(pixels.ColorAt(x, y), want);
    }
}

}  // namespace

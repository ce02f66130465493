#include "kxcomn/data/part_previews.h"

#include "kxcomn/data/tests/dxf_preview_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/dib.h"
#include "host/ui/image_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path PreviewOutputDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir =
        fs::path(KX_TEST_OUTPUT_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Write(const fs::path& file, const std::string& text)
{
    ASSERT_EQ(host::WriteTextFile(file, host::FromUtf8(text), host::TextEncoding::Utf8),
              host::Status::Ok);
}

// A folder of two part drawings (a DXF line across, a figure line upright) and a .dwg.
fs::path PartsFolder()
{
    const fs::path dir = PreviewOutputDir() / "parts";
    fs::create_directories(dir);
    Write(dir / "A.DXF", kxcomn_test::DxfDrawing(kxcomn_test::DxfLine(0, 0, 100, 0) +
                                                 kxcomn_test::DxfLine(0, 0, 0, 1)));
    Write(dir / "b.kxf", "H 0 0 1 100\n2 0 0 0\n0 0 100 0\n");
    Write(dir / "c.dwg", "not read");
    fs::create_directories(dir / "sub.dxf");
    return dir;
}

constexpr host::RectPx kRect{0, 0, 64, 64};
constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(PartPreviews, AFolderGivesOnePicturePerPartDrawingInPathOrder)
{
    const fs::path dir = PartsFolder();
    host::ImageList images;
    host::StringList paths;
    ASSERT_EQ(KxComn_CreateDxfImage({}, host::PathToText(dir).c_str(), images, &paths,
                                    host::image_list::kMask | host::image_list::kColor32, kWhite,
                                    kRect, 0),
              1);
    ASSERT_EQ(images.Count(), 2);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(images.ImageSize(), (host::SizePx{64, 64}));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(fs::exists(host::NormalizePath(paths[i])));
        // Image i is the picture of path i, with the background masked out.
        host::DeviceBitmap single;
        KxComn_CreateImageBitMap(single, paths[i].c_str(), {}, kRect, 0);
        const host::Bitmap image = images.Image(i);
        int ink = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool background = single.image.ColorAt(x, y) == host::Rgb{255, 255, 255};
                EXPECT_EQ(image.At(x, y).a == 0, background) << x << "," << y;
                ink += background ? 0 : 1;
            }
        EXPECT_GT(ink, 40);
    }
    // The across line and the upright line are told apart by their pictures.
    const bool firstIsDxf = paths[0].ends_with(L"A.DXF");
    const host::Bitmap across = images.Image(firstIsDxf ? 0 : 1);
    EXPECT_NE(across.At(32, 32).a, 0);
    EXPECT_EQ(across.At(32, 10).a, 0);
}

TEST(PartPreviews, TheFolderMayEndWithASeparatorOrNot)
{
    const fs::path dir = PartsFolder();
    const std::wstring text = host::PathToText(dir);
    host::ImageList a;
    host::ImageList b;
    host::StringList pathsA;
    host::StringList pathsB;
    ASSERT_EQ(KxComn_CreateDxfImage({}, text.c_str(), a, &pathsA, 0, kWhite, kRect, 0), 1);
    ASSERT_EQ(KxComn_CreateDxfImage({}, (text + L"/").c_str(), b, &pathsB, 0, kWhite, kRect, 0), 1);
    EXPECT_EQ(pathsA, pathsB);
    EXPECT_EQ(a.Count(), b.Count());
}

// Names in any letters are listed as they are written, whatever the locale.
TEST(PartPreviews, PartDrawingsWithJapaneseNamesAreListed)
{
    const fs::path dir = PreviewOutputDir() / host::ToPath(L"部品");
    fs::create_directories(dir);
    const std::wstring name = L"配管継手.dxf";
    Write(dir / host::ToPath(name), kxcomn_test::DxfDrawing(kxcomn_test::DxfLine(0, 0, 100, 0)));
    host::ImageList images;
    host::StringList paths;
    ASSERT_EQ(KxComn_CreateDxfImage({}, host::PathToText(dir).c_str(), images, &paths, 0, kWhite,
                                    kRect, 0),
              1);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].ends_with(name)) << host::ToUtf8(paths[0]);
    EXPECT_EQ(images.Count(), 1);
}

TEST(PartPreviews, AFolderWithoutPartDrawingsLeavesTheListUncreated)
{
    const fs::path dir = PreviewOutputDir();
    Write(dir / "c.dwg", "x");
    host::ImageList images;
    host::StringList paths{L"kept"};
    EXPECT_EQ(
        KxComn_CreateDxfImage({}, host::PathToText(dir).c_str(), images, &paths, 0, 0, kRect, 0),
        0);
    EXPECT_FALSE(images.IsCreated());
    EXPECT_EQ(paths, host::StringList{L"kept"});
    EXPECT_EQ(KxComn_CreateDxfImage({}, (host::PathToText(dir) + L"/missing").c_str(), images,
                                    nullptr, 0, 0, kRect, 0),
              0);
}

TEST(PartPreviews, AnUnreadableDrawingGivesTheBackgroundOnly)
{
    host::DeviceBitmap bitmap;
    KxComn_CreateImageBitMap(bitmap, (host::PathToText(PreviewOutputDir()) + L"/none.dxf").c_str(), {},
                             kRect, 0);
    ASSERT_EQ(bitmap.image.Size(), (host::SizePx{64, 64}));
    for (const auto& p : bitmap.image.Pixels())
        ASSERT_EQ(p, (host::Rgba{255, 255, 255, 255}));
}

TEST(PartPreviews, CopiesTheTopLeftOfACanvasAndPacksIt)
{
    host::Canvas canvas(20, 20);
    canvas.FillSolid({0, 0, 5, 5}, {10, 20, 30});
    host::DeviceBitmap bitmap;
    EXPECT_EQ(KxComn_toDIB(bitmap, &canvas, {3, 3, 13, 11}), 1);
    EXPECT_EQ(bitmap.image.Size(), (host::SizePx{10, 8}));
    EXPECT_EQ(bitmap.image.ColorAt(4, 4), (host::Rgb{10, 20, 30}));
    EXPECT_EQ(bitmap.image.ColorAt(5, 5), (host::Rgb{255, 255, 255}));
    EXPECT_EQ(KxComn_toDIB(bitmap, nullptr, {0, 0, 1, 1}), 0);
}

TEST(PartPreviews, PackedBitmapsCarryAColourTableOnlyUpToEightBits)
{
    struct Case {
        int bits;
        std::size_t size;
    };
    // 3 x 2 pixels; rows padded to four bytes.
    const Case cases[] = {{24, 40 + 12 * 2}, {8, 40 + 256 * 4 + 4 * 2}, {32, 40 + 12 * 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        const host::DeviceBitmap bitmap{host::Bitmap(3, 2, {1, 2, 3, 255}), c.bits};
        void* block = KxComn_DDBToDIB(bitmap, host::dib_compression::kRgb, nullptr);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(host::MemoryBlockSize(block), c.size);
        std::uint16_t bitCount = 0;
        std::memcpy(&bitCount, static_cast<const char*>(block) + 14, 2);
        EXPECT_EQ(bitCount, c.bits);
        host::FreeMemoryBlock(block);
    }
    const host::DeviceBitmap bitmap{host::Bitmap(3, 2), 32};
    EXPECT_EQ(KxComn_DDBToDIB(bitmap, host::dib_compression::kBitFields, nullptr), nullptr);
    const std::vector<host::Rgb> palette{{0, 0, 0}, {255, 255, 255}};
    void* mono = KxComn_DDBToDIB({host::Bitmap(3, 2), 1}, host::dib_compression::kRgb, &palette);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(host::MemoryBlockSize(mono), 40u + 2 * 4 + 4 * 2);
    host::FreeMemoryBlock(mono);
}

}  // namespace

// Raster files of plots: each kind's signature and size, and a failed write that leaves neither
// the file nor its temporary beside it.
#include "host/ui/raster_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path OutputDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "raster_files" / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RasterFiles, EachKindWritesItsSignature)
{
    const fs::path dir = OutputDir();
    Bitmap image(30, 20, {255, 255, 255, 255});
    image.Set(5, 5, {0, 0, 0, 255});
    struct Case {
        RasterFileKind kind;
        const char* name;
        std::string magic;
    };
    const Case cases[] = {{RasterFileKind::Tiff, "a.tif", std::string("II*\0", 4)},
                          {RasterFileKind::Jpeg, "a.jpg", "\xFF\xD8\xFF"},
                          {RasterFileKind::Bmp, "a.bmp", "BM"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(WriteRasterFile(image, c.kind, dir / c.name), Status::Ok);
        EXPECT_EQ(Bytes(dir / c.name).substr(0, c.magic.size()), c.magic);
    }
    const std::string bmp = Bytes(dir / "a.bmp");
    std::int32_t width = 0, height = 0;
    std::memcpy(&width, bmp.data() + 18, 4);
    std::memcpy(&height, bmp.data() + 22, 4);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 20);
    EXPECT_EQ(bmp.size(), 54u + 20u * 92u) << "rows of 90 bytes padded to 92";
}

TEST(RasterFiles, AFailedWriteLeavesNothingAndAnEmptyBitmapIsRefused)
{
    const fs::path dir = OutputDir();
    const Bitmap image(4, 4, {255, 255, 255, 255});
    for (RasterFileKind kind : {RasterFileKind::Tiff, RasterFileKind::Jpeg, RasterFileKind::Bmp}) {
        EXPECT_EQ(WriteRasterFile(image, kind, dir / "missing" / "a.out"), Status::WriteFailed);
        EXPECT_FALSE(fs::exists(dir / "missing"));
    }
    std::ofstream(dir / "kept.tif", std::ios::binary) << "old";
    EXPECT_EQ(WriteRasterFile(Bitmap(), RasterFileKind::Tiff, dir / "kept.tif"), Status::InvalidInput);
    EXPECT_EQ(Bytes(dir / "kept.tif"), "old") << "what was there stays";
}

}  // namespace
}  // namespace host

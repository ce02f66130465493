// Raster files of plots: each kind's signature and size, and a failed write that leaves neither
// the file nor its temporary beside it.
#include "host/ui/raster_files.h"

#include "host/ui/canvas.h"
#include "host/ui/rendered_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory, named after the running test and emptied first, so checks
// that a file is absent cannot trip over an earlier run. It has to be called from inside a test,
// since current_test_info is null elsewhere.
fs::path OutputDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "raster_files" / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as an empty string, so tests that compare two files assert
// both writes first.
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
    // The TIFF signature ends in a zero byte, so its length is given. Built from the literal
    // alone, the string would stop after three characters and leave that byte unchecked.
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
    // A BMP header holds the width at byte 18 and the height at byte 22. memcpy is used because
    // these offsets are not aligned for a 32-bit read.
    std::memcpy(&width, bmp.data() + 18, 4);
    std::memcpy(&height, bmp.data() + 22, 4);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 20);
    // The headers take 14 + 40 = 54 bytes. A row is 30 x 3 = 90 bytes, rounded up to a multiple of
    // 4, so the file has 54 + 1840 = 1894 bytes.
    EXPECT_EQ(bmp.size(), 54u + 20u * 92u) << "rows of 90 bytes padded to 92";
}

TEST(RasterFiles, AFailedWriteLeavesNothingAndAnEmptyBitmapIsRefused)
{
    const fs::path dir = OutputDir();
    const Bitmap image(4, 4, {255, 255, 255, 255});
    for (RasterFileKind kind : {RasterFileKind::Tiff, RasterFileKind::Jpeg, RasterFileKind::Bmp}) {
        // The parent directory does not exist, and the writer must report that instead of creating
        // it.
        EXPECT_EQ(WriteRasterFile(image, kind, dir / "missing" / "a.out"), Status::WriteFailed);
        EXPECT_FALSE(fs::exists(dir / "missing"));
    }
    // The temporary stream is closed at the end of this statement, so the old content is on disk
    // before the next write is tried.
    std::ofstream(dir / "kept.tif", std::ios::binary) << "old";
    EXPECT_EQ(WriteRasterFile(Bitmap(), RasterFileKind::Tiff, dir / "kept.tif"), Status::InvalidInput);
    EXPECT_EQ(Bytes(dir / "kept.tif"), "old") << "what was there stays";
}

// A canvas with a few strokes and a box over its background.
Canvas DrawnCanvas()
{
    // At 57 pixels a BMP row has 171 bytes and needs one byte of padding, so the file comparison
    // covers padded rows too.
    Canvas canvas(57, 31, {250, 250, 240});
    canvas.Use(Pen{kPenSolid, 3, {200, 20, 20}});
    canvas.DrawLine({2, 3}, {50, 28});
    canvas.FillBox({30, 2, 55, 12}, SolidBrush({20, 120, 200}));
    canvas.DrawLine({0, 30}, {56, 0});
    return canvas;
}

TEST(RasterFiles, ACanvasReadARowAtATimeWritesTheFilesOfItsBitmap)
{
    const fs::path dir = OutputDir();
    const Canvas canvas = DrawnCanvas();
    const Bitmap whole = canvas.RenderToBitmap();
    std::vector<Rgba> row(57);
    for (int y = 0; y < 31; ++y) {
        ASSERT_TRUE(canvas.ReadRenderedRow(y, row));
        for (int x = 0; x < 57; ++x)
            ASSERT_TRUE(row[x] == whole.At(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(canvas.ReadRenderedRow(31, row)) << "below the picture";
    EXPECT_FALSE(canvas.ReadRenderedRow(-1, row)) << "above the picture";
    // One pixel short of the canvas width of 57: the row must fit exactly, or the read is refused.
    std::vector<Rgba> shortRow(56);
    EXPECT_FALSE(canvas.ReadRenderedRow(0, shortRow)) << "a row of another width";
    for (RasterFileKind kind : {RasterFileKind::Tiff, RasterFileKind::Jpeg, RasterFileKind::Bmp}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_EQ(WriteRasterFile(canvas, kind, dir / "canvas.out"), Status::Ok);
        ASSERT_EQ(WriteRasterFile(whole, kind, dir / "bitmap.out"), Status::Ok);
        // Equal bytes mean that reading the canvas by rows changes neither the pixels nor the
        // encoding, and this holds for JPEG as well.
        EXPECT_EQ(Bytes(dir / "canvas.out"), Bytes(dir / "bitmap.out"));
        // The data is first written beside the target under the added suffix .part, and none of
        // that may remain after success.
        EXPECT_FALSE(fs::exists(dir / "canvas.out.part"));
    }
}

TEST(RasterFiles, AnEmptyCanvasIsRefusedAndAFailedWriteLeavesNothing)
{
    const fs::path dir = OutputDir();
    std::ofstream(dir / "kept.tif", std::ios::binary) << "old";
    EXPECT_EQ(WriteRasterFile(Canvas(0, 0), RasterFileKind::Tiff, dir / "kept.tif"),
              Status::InvalidInput);
    EXPECT_EQ(Bytes(dir / "kept.tif"), "old");
    EXPECT_EQ(WriteRasterFile(DrawnCanvas(), RasterFileKind::Tiff, dir / "missing" / "a.tif"),
              Status::WriteFailed);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A page larger than one band (2101 pixels wide, not a multiple of 8), with strokes crossing the
// bands' edges.
Canvas PageCanvas()
{
    // At one bit per pixel, 2101 pixels fill 262 bytes and 5 bits of another, so the last byte of
    // a bilevel row is only partly used.
    Canvas canvas(2101, 2100);
    canvas.Use(Pen{kPenSolid, 5, {0, 0, 0}});
    // The two diagonals put ink in every row, so a row lost, repeated or shifted where two bands
    // meet would change the file.
    canvas.DrawLine({0, 0}, {2100, 2099});
    canvas.DrawLine({2100, 0}, {0, 2099});
    canvas.Use(Pen{kPenSolid, 2, {250, 230, 40}});  // light yellow: ink in the bilevel file
    canvas.DrawRect({7, 1990, 2093, 2003});
    canvas.FillBox({1000, 1900, 1101, 2100}, SolidBrush({30, 90, 160}));
    return canvas;
}

TEST(RasterFiles, APageLargerThanABandWritesTheFilesOfItsWholePicture)
{
    const fs::path dir = OutputDir();
    const Canvas banded = PageCanvas();
    // If the page fitted into one band, the comparisons below would pass without ever crossing a
    // band edge.
    ASSERT_LT(RenderedRows(banded).BandRows(), 2100) << "the page spans several bands";
    // A second canvas with the same drawing, so rendering it whole cannot affect the one that is
    // read in bands.
    const Canvas whole = PageCanvas();
    const Bitmap image = whole.RenderToBitmap();
    for (RasterFileKind kind : {RasterFileKind::Tiff, RasterFileKind::TiffCcittG4,
                                RasterFileKind::Jpeg}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_EQ(WriteRasterFile(banded, kind, dir / "banded.out"), Status::Ok);
        ASSERT_EQ(WriteRasterFile(image, kind, dir / "bitmap.out"), Status::Ok);
        EXPECT_EQ(Bytes(dir / "banded.out"), Bytes(dir / "bitmap.out"));
        // Both sides are canvases here, but only one of them has been rendered to a bitmap before,
        // and that must make no difference to the picture.
        ASSERT_EQ(WriteRasterPicture(banded, kind, dir / "banded.png"), Status::Ok);
        ASSERT_EQ(WriteRasterPicture(whole, kind, dir / "whole.png"), Status::Ok);
        EXPECT_EQ(Bytes(dir / "banded.png"), Bytes(dir / "whole.png"));
    }
}

TEST(RasterFiles, APageThatCannotBeWrittenLeavesNoPartialFile)
{
    const fs::path dir = OutputDir();
    const Canvas page = PageCanvas();
    // The target name belongs to a directory that is not empty, so the failure comes at the very
    // end, when the temporary file already exists and has to be removed. The missing directory
    // below fails at the start instead.
    fs::create_directories(dir / "taken.tif" / "inside");  // the rename over it fails
    for (RasterFileKind kind : {RasterFileKind::Tiff, RasterFileKind::TiffCcittG4}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(WriteRasterFile(page, kind, dir / "taken.tif"), Status::WriteFailed);
        EXPECT_FALSE(fs::exists(dir / "taken.tif.part"));
        // The failed rename must leave the directory and what it holds in place.
        EXPECT_TRUE(fs::is_directory(dir / "taken.tif" / "inside"));
        EXPECT_EQ(WriteRasterFile(page, kind, dir / "missing" / "a.tif"), Status::WriteFailed);
        EXPECT_FALSE(fs::exists(dir / "missing"));
    }
    // The picture writer keeps the same rule: it reports the failure and leaves no temporary file.
    EXPECT_EQ(WriteRasterPicture(page, RasterFileKind::Tiff, dir / "taken.tif"),
              Status::WriteFailed);
    EXPECT_FALSE(fs::exists(dir / "taken.tif.part"));
}

}  // namespace
}  // namespace host

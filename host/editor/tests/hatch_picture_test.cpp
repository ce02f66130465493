// Hatch pattern lines in drawing pictures: the lines of a user-defined hatch are drawn inside
// its boundary, the gaps between them stay blank, and the hatch style decides whether an island
// is left blank; a hatch inside a block draws through its reference and saves to DXF, and a
// refused spacing or a hatch past the line cap shows its boundary only.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/editor/tests/ink_spots.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

namespace host {
namespace {

std::vector<Point2d> HatchSquare(double lo, double hi)
{
    return {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
}

TEST(HatchPicture, LinesFillTheBoundaryAroundTheIslandByStyle)
{
    struct Case {
        int style;
        bool islandInked;
    };
    for (const Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.style);
        Database db = Database::CreateDefault();
        auto hatch = std::make_unique<Hatch>();
        ASSERT_EQ(hatch->SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
        ASSERT_EQ(hatch->SetPatternSpace(10), Status::Ok);
        ASSERT_EQ(hatch->SetHatchStyle(c.style), Status::Ok);
        ASSERT_EQ(hatch->AppendLoop(hatch_loop::kExternal | hatch_loop::kPolyline,
                                    HatchSquare(-5, 95), {}),
                  Status::Ok);
        ASSERT_EQ(hatch->AppendLoop(hatch_loop::kPolyline, HatchSquare(32, 68), {}), Status::Ok);
        {
            auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(std::move(hatch)));
        }
        DrawingPicture picture;
        picture.size = {400, 400};
        picture.window = Extents2d(Point2d(-10, -10), Point2d(100, 100));
        const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hatch_picture";
        std::filesystem::create_directories(dir);
        const auto png = dir / ("style" + std::to_string(c.style) + ".png");
        ASSERT_EQ(RenderDrawing(db, picture, png), Status::Ok);
        auto image = ReadImageFile(PathToText(png));
        ASSERT_TRUE(image);
        const Matrix3d toPixel = WindowToPixel(*picture.window, picture.size);
        const test::InkSpot spots[] = {
            {"a row left of the island", {10, 50, 0}, true},
            {"a row right of the island", {80, 20, 0}, true},
            {"between two rows", {10, 45, 0}, false},
            {"the island's edge", {32, 45, 0}, true},
            {"a row inside the island", {50, 50, 0}, c.islandInked},
            {"outside the boundary", {50, 98, 0}, false},
        };
        test::ExpectInk(*image, toPixel, spots);
    }
}

// A 45-degree user-defined hatch of the square -5..95 in the block "HATCH45", inserted at the
// origin; the drawing saved as DXF and rendered. Rows run along y = x + k * 10 * sqrt(2).
TEST(HatchPicture, BlockHatchAtFortyFiveDegreesDrawsItsLinesOrItsBoundaryOnly)
{
    struct Case {
        const char* name;
        double space;
        bool rowsDrawn;
    };
    // 1e-12 is below a millionth of the square's size; 3e-4 passes that test but makes more
    // lines than one hatch may have.
    const Case cases[] = {{"spaced", 10.0, true}, {"tiny", 1e-12, false}, {"capped", 3e-4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database db = Database::CreateDefault();
        auto hatch = std::make_unique<Hatch>();
        ASSERT_EQ(hatch->SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
        ASSERT_EQ(hatch->SetPatternSpace(c.space), Status::Ok);
        ASSERT_EQ(hatch->SetPatternAngleRad(std::numbers::pi / 4), Status::Ok);
        ASSERT_EQ(hatch->AppendLoop(hatch_loop::kExternal | hatch_loop::kPolyline,
                                    HatchSquare(-5, 95), {}),
                  Status::Ok);
        Result<ObjectId> block = Status::InvalidInput;
        {
            auto table = db.OpenForWrite<BlockTable>(db.BlockTableId());
            ASSERT_TRUE(table);
            block = table->Add(std::make_unique<BlockRecord>(L"HATCH45"));
            ASSERT_TRUE(block);
        }
        {
            auto record = db.OpenForWrite<BlockRecord>(*block);
            ASSERT_TRUE(record->AppendEntity(std::move(hatch)));
            auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(std::make_unique<BlockReference>(Point3d(0, 0, 0),
                                                                              *block)));
        }
        const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hatch_picture";
        std::filesystem::create_directories(dir);
        const std::string stem = std::string("block45_") + c.name;
        ASSERT_TRUE(dxf::Write(db, dir / (stem + ".dxf")));
        auto reread = dxf::Read(dir / (stem + ".dxf"));
        ASSERT_TRUE(reread) << reread.error().message;

        DrawingPicture picture;
        picture.size = {400, 400};
        picture.window = Extents2d(Point2d(-10, -10), Point2d(100, 100));
        const auto png = dir / (stem + ".png");
        ASSERT_EQ(RenderDrawing(db, picture, png), Status::Ok);
        auto image = ReadImageFile(PathToText(png));
        ASSERT_TRUE(image);
        const Matrix3d toPixel = WindowToPixel(*picture.window, picture.size);
        const double half = 5.0 * std::sqrt(0.5);  // half a spacing across the rows
        const test::InkSpot spots[] = {
            {"on the row y = x", {50, 50, 0}, c.rowsDrawn},
            {"on the row above it", {40, 40 + 10 * std::sqrt(2.0), 0}, c.rowsDrawn},
            {"between the two rows", {50 - half, 50 + half, 0}, false},
            {"the boundary", {95, 30, 0}, true},
            {"outside the boundary", {50, 98, 0}, false},
        };
        test::ExpectInk(*image, toPixel, spots);
    }
}

}  // namespace
}  // namespace host

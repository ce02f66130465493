// Hatch pattern lines in drawing pictures: the lines of a user-defined hatch are drawn inside
// its boundary, the gaps between them stay blank, and the hatch style decides whether an island
// is left blank.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/hatch.h"
#include "host/editor/drawing_render.h"
#include "host/editor/tests/ink_spots.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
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

}  // namespace
}  // namespace host

// Construction lines and rays in drawing pictures: drawn across the canvas, clipped, one way for
// a ray, and left out of fitted extents.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/xline.h"
#include "host/editor/drawing_render.h"
#include "host/editor/tests/ink_spots.h"
#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace host {
namespace {

ObjectId AppendToModel(Database& db, std::unique_ptr<Entity> entity)
{
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId();
}

TEST(DrawingRenderUnbounded, ConstructionLinesCrossThePictureAndRaysGoOneWay)
{
    Database db = Database::CreateDefault();
    AppendToModel(db,
                  std::make_unique<Xline>(Point3d(500, 50, 0), Vector3d(1, 0, 0)));  // base far off
    AppendToModel(db, std::make_unique<Xline>(Point3d(30, 0, 0), Vector3d(1, 1, 0)));
    AppendToModel(db, std::make_unique<Ray>(Point3d(50, 20, 0), Vector3d(1, 0, 0)));
    AppendToModel(db, std::make_unique<Xline>(Point3d(0, 500, 0), Vector3d(1, 0, 0)));  // outside

    DrawingPicture picture;
    picture.size = {200, 200};
    picture.window = Extents2d(Point2d(0, 0), Point2d(100, 100));
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_unbounded";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(RenderDrawing(db, picture, dir / "unbounded.png"), Status::Ok);
    auto image = ReadImageFile(PathToText(dir / "unbounded.png"));
    ASSERT_TRUE(image);
    const Matrix3d toPixel = WindowToPixel(*picture.window, picture.size);
    const test::InkSpot spots[] = {
        {"horizontal line, left end of the picture", {1, 50, 0}, true},
        {"horizontal line, right end", {99, 50, 0}, true},
        {"slanted line", {80, 50, 0}, true},
        {"slanted line near its base", {31, 1, 0}, true},
        {"ray ahead of its base", {95, 20, 0}, true},
        {"behind the ray's base", {10, 20, 0}, false},
        {"nothing drawn here", {10, 90, 0}, false},
    };
    test::ExpectInk(*image, toPixel, spots);
}

TEST(DrawingRenderUnbounded, FittedExtentsLeaveThemOut)
{
    Database db = Database::CreateDefault();
    const ObjectId line =
        AppendToModel(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 5, 0)));
    const ObjectId xline =
        AppendToModel(db, std::make_unique<Xline>(Point3d(500, 500, 0), Vector3d(1, 0, 0)));
    const Extents2d box = DrawnExtents(db, {line, xline});
    ASSERT_TRUE(box.IsValid());
    EXPECT_TRUE(box.Min().IsEqualTo(Point2d(0, 0)));
    EXPECT_TRUE(box.Max().IsEqualTo(Point2d(10, 5)));
    EXPECT_FALSE(DrawnExtents(db, {xline}).IsValid());
}

}  // namespace
}  // namespace host

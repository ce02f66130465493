// Linetypes in drawing pictures: lines and curves drawn in their linetype's dash pattern, the
// pattern resolved through the layer and scaled by $LTSCALE and the entity's own scale; a pattern
// too fine to show draws solid.
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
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

// Draws lines and circles with known dash patterns into a PNG, reads the file back and looks for
// ink at chosen world points. Picture fixes the window and size, and hands back the matrix that
// the ink checks use to turn those points into pixels. The linetypes, the scale variable and any
// layer are put in the database before the entity that depends on them is appended and the picture
// is rendered. In a pattern a positive number is a dash, a negative one a gap and zero a dot.
void AddLinetype(Database& db, std::wstring_view name, std::vector<double> dashes)
{
    auto record = std::make_unique<LinetypeRecord>(name);
    ASSERT_EQ(record->SetDashes(std::move(dashes)), Status::Ok);
    auto table = db.OpenForWrite<LinetypeTable>(db.LinetypeTableId());
    ASSERT_TRUE(table->Add(std::move(record)));
}

// Returns a null id when the append is refused, with the failure already recorded by EXPECT;
// ASSERT cannot be used in a function that returns a value.
ObjectId Append(Database& db, std::unique_ptr<Entity> entity)
{
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId();
}

// The picture of db over the world square 0-100 at 2 pixels a unit.
std::unique_ptr<Bitmap> Picture(const Database& db, const std::string& name, Matrix3d& toPixel)
{
    DrawingPicture picture;
    picture.size = {200, 200};
    // A fixed window keeps the scale independent of what is drawn. A fitted one would move the
    // sample points and change how many pixels a dash covers.
    picture.window = Extents2d(Point2d(0, 0), Point2d(100, 100));
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "drawing_render_linetype";
    std::filesystem::create_directories(dir);
    const auto path = dir / (name + ".png");
    EXPECT_EQ(RenderDrawing(db, picture, path), Status::Ok);
    // Set from the same window and size as the rendering, so world and picture agree: y = 50 falls
    // on row 100.
    toPixel = WindowToPixel(*picture.window, picture.size);
    auto image = ReadImageFile(PathToText(path));
    // Null when the file cannot be read; callers assert on it before sampling.
    return image ? std::make_unique<Bitmap>(std::move(*image)) : nullptr;
}

// A horizontal line at y = 50 across the picture in the given linetype.
std::unique_ptr<Line> RunAcross(std::wstring_view linetype, double linetypeScale = 1.0)
{
    // The line starts at x = 0, where its pattern also starts, so the x of a sample point is its
    // distance along the pattern.
    auto line = std::make_unique<Line>(Point3d(0, 50, 0), Point3d(100, 50, 0));
    EXPECT_EQ(line->SetLinetype(linetype), Status::Ok);
    EXPECT_EQ(line->SetLinetypeScale(linetypeScale), Status::Ok);
    return line;
}

// The two scales multiply the pattern's lengths. With dashes of 10 and gaps of 10, an entity scale
// of 2 gives ink on 0-20 and a gap on 20-40; a global scale of 0.5 gives ink on 0-5 and a gap on
// 5-10.
struct DashCase {
    const char* what;
    std::wstring linetype;  // of the line; "ByLayer" puts it on a layer whose linetype is "D"
    double entityScale;
    double globalScale;
    std::vector<test::InkSpot> spots;
};

TEST(DrawingRenderLinetype, LinesFollowTheirDashPatternAndScales)
{
    // In the last case a dash is 10 * 0.05 = 0.5 units, a single pixel at 2 pixels a unit, which
    // is too fine to show. The dots' gap is sampled at 2.5, midway between the dots at 0 and 5.
    const DashCase cases[] = {
        {"dashed 10 on, 10 off",
         L"D",
         1.0,
         1.0,
         {{"first dash", {5, 50, 0}, true},
          {"first gap", {15, 50, 0}, false},
          {"second dash", {25, 50, 0}, true},
          {"fifth gap", {95, 50, 0}, false}}},
        {"the entity's scale doubles the pattern",
         L"D",
         2.0,
         1.0,
         {{"first dash", {15, 50, 0}, true},
          {"first gap", {25, 50, 0}, false},
          {"first gap's end", {35, 50, 0}, false},
          {"second dash", {45, 50, 0}, true}}},
        {"$LTSCALE halves it",
         L"D",
         1.0,
         0.5,
         {{"first dash", {2.5, 50, 0}, true},
          {"first gap", {7.5, 50, 0}, false},
          {"second dash", {12.5, 50, 0}, true}}},
        {"the layer's linetype through ByLayer",
         L"ByLayer",
         1.0,
         1.0,
         {{"first dash", {5, 50, 0}, true}, {"first gap", {15, 50, 0}, false}}},
        {"dots every 5 units",
         L"DOT",
         1.0,
         1.0,
         {{"dot at the start", {0.5, 50, 0}, true},
          {"between dots", {2.5, 50, 0}, false},
          {"second dot", {5, 50, 0}, true}}},
        {"continuous", L"Continuous", 1.0, 1.0, {{"solid", {15, 50, 0}, true}}},
        {"a pattern under a few pixels draws solid",
         L"D",
         1.0,
         0.05,
         {{"solid where a gap would be", {15.5, 50, 0}, true},
          {"solid further on", {62.3, 50, 0}, true}}},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database for each case, so that no scale, layer or line is left from the one
        // before.
        Database db = Database::CreateDefault();
        AddLinetype(db, L"D", {10, -10});
        AddLinetype(db, L"DOT", {0, -5});
        ASSERT_EQ(db.SetHeaderVar(L"LTSCALE", CodedValue{40, c.globalScale}), Status::Ok);
        auto line = RunAcross(c.linetype == L"ByLayer" ? L"ByLayer" : c.linetype, c.entityScale);
        // The pattern is reachable only through the layer here: the line names no linetype of its
        // own, and layer HIDDEN carries D.
        if (c.linetype == L"ByLayer") {
            auto layer = std::make_unique<LayerRecord>(L"HIDDEN");
            ASSERT_EQ(layer->SetLinetype(L"D"), Status::Ok);
            ASSERT_TRUE(db.OpenForWrite<LayerTable>(db.LayerTableId())->Add(std::move(layer)));
            ASSERT_EQ(line->SetLayer(L"HIDDEN"), Status::Ok);
        }
        Append(db, std::move(line));
        Matrix3d toPixel;
        // The cases share one file name; each picture is read back before the next case overwrites
        // it.
        auto image = Picture(db, "line", toPixel);
        ASSERT_TRUE(image);
        test::ExpectInk(*image, toPixel, c.spots);
    }
}

TEST(DrawingRenderLinetype, CirclesAreDashedAlongTheirLength)
{
    Database db = Database::CreateDefault();
    AddLinetype(db, L"D", {10, -10});
    // The circumference is 2 * pi * 30, about 188 units, or a little over nine repeats of the
    // 20-unit pattern.
    auto dashed = std::make_unique<Circle>(Point3d(50, 50, 0), Vector3d(0, 0, 1), 30.0);
    ASSERT_EQ(dashed->SetLinetype(L"D"), Status::Ok);
    Append(db, std::move(dashed));
    // This circle is given no linetype and serves as the control. Its radius keeps it 20 units, or
    // 40 pixels, from the dashed one, so their ink cannot be confused.
    Append(db, std::make_unique<Circle>(Point3d(50, 50, 0), Vector3d(0, 0, 1), 10.0));
    Matrix3d toPixel;
    auto image = Picture(db, "circle", toPixel);
    ASSERT_TRUE(image);
    // Around the dashed circle, about half the length is inked; the solid one is inked all round.
    int inked = 0;
    int solidInked = 0;
    constexpr int kSamples = 120;
    for (int i = 0; i < kSamples; ++i) {
        // The half step puts the samples between the even divisions of the circle, the first at
        // 1.5 degrees.
        const double a = 2 * std::numbers::pi * (i + 0.5) / kSamples;
        inked += test::InkNear(*image, toPixel, {50 + 30 * std::cos(a), 50 + 30 * std::sin(a), 0});
        solidInked +=
            test::InkNear(*image, toPixel, {50 + 10 * std::cos(a), 50 + 10 * std::sin(a), 0});
    }
    EXPECT_EQ(solidInked, kSamples);
    // Wide bounds around the expected 60 of 120: more than 40 and fewer than 90. A solid circle
    // would count 120 and a missing one 0, so both fail, while samples at dash ends may fall
    // either way.
    EXPECT_GT(inked, kSamples / 3);
    EXPECT_LT(inked, kSamples * 3 / 4);
}

}  // namespace
}  // namespace host

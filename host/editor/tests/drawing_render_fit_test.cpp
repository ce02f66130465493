// The fitted window of a picture: the shapes it passes over without drawing them leave it as
// measuring every entity drawn gives it, whatever lies at the edge.
#include "host/editor/drawing_render.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/scale3d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

namespace host {
namespace {

// Compares two ways of reaching a picture's fitted window: ShownWindow on a default picture, and
// FitWindow over the DrawnExtents of the complete list of model space ids. Each case starts from a
// fresh database, fills it with the same frame and small shapes, and appends one more entity that
// lies inside, near or across the frame's edge. The helpers open a table or block in a short
// scope, so that it is closed again before the next step opens what it needs.
void AppendFitEntity(Database& db, std::unique_ptr<Entity> entity)
{
    auto space = OpenForWrite<BlockRecord>(db.ModelSpaceId());
    // A failed ASSERT returns from this helper only; the calling test runs on, already marked as
    // failed.
    ASSERT_TRUE(space);
    ASSERT_TRUE(space->AppendEntity(std::move(entity)));
}

// Each vertex gets the same bulge and the same start and end width. A width of 4 along y = 1
// covers y from -1 to 3, so the polyline passes the frame's bottom although its vertices lie
// inside.
std::unique_ptr<Polyline> FitPolylineThrough(std::initializer_list<Point2d> points, double width = 0.0,
                                          double bulge = 0.0)
{
    auto polyline = std::make_unique<Polyline>();
    int i = 0;
    for (const Point2d& p : points)
        EXPECT_EQ(polyline->AddVertexAt(i++, p, bulge, width, width), Status::Ok);
    return polyline;
}

// A reference to a definition of a line and a circle (and a text when asked).
std::unique_ptr<Entity> FitReference(Database& db, bool withText, const Point3d& at, double turnRad,
                                     double scale)
{
    // The two kinds of definition have separate names, so asking for one never returns the other's
    // block.
    const std::wstring name = withText ? L"FIT_TEXT" : L"FIT_PLAIN";
    ObjectId block;
    {
        auto table = OpenForWrite<BlockTable>(db.BlockTableId());
        EXPECT_TRUE(table);
        // Finds the definition or adds it, so a second reference in the same database shares the
        // first one's block.
        if (auto found = table->GetId(name)) {
            block = *found;
        } else {
            auto added = table->Add(std::make_unique<BlockRecord>(name));
            EXPECT_TRUE(added);
            block = *added;
        }
    }
    {
        auto definition = OpenForWrite<BlockRecord>(block);
        EXPECT_TRUE(definition);
        // Filled only while empty; otherwise a reused definition would get its entities twice. The
        // line and the circle together cover x from -1.5 to 3 and y from -0.5 to 2.5 in the
        // block's own coordinates.
        if (definition->EntityIds().empty()) {
            EXPECT_TRUE(definition->AppendEntity(
                std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(3, 0, 0))));
            EXPECT_TRUE(definition->AppendEntity(
                std::make_unique<Circle>(Point3d(0, 1, 0), Vector3d(0, 0, 1), 1.5)));
            if (withText)
                EXPECT_TRUE(definition->AppendEntity(
                    std::make_unique<Text>(Point3d(1, 1, 0), L"TAG", 2.0)));
        }
    }
    // Scale and turn act about the insertion point: at x = 95 with scale 3 and no turn, the line's
    // end at 3 lands on 95 + 9 = 104, outside the frame.
    auto reference = std::make_unique<BlockReference>(at, block);
    EXPECT_EQ(reference->SetRotationRad(turnRad), Status::Ok);
    EXPECT_EQ(reference->SetScaleFactors(Scale3d{scale, scale, scale}), Status::Ok);
    return reference;
}

// A frame of lines with many small shapes inside it, then the entity under test.
void FillFitFrame(Database& db)
{
    // Three sides are enough: the bottom and top lines both start at x = 0, so the extents are
    // still the full 0-100 square.
    AppendFitEntity(db, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(100, 0, 0)));
    AppendFitEntity(db, std::make_unique<Line>(Point3d(100, 0, 0), Point3d(100, 100, 0)));
    AppendFitEntity(db, std::make_unique<Line>(Point3d(100, 100, 0), Point3d(0, 100, 0)));
    // The columns stand at x = 10 to 80, and the widest shape adds 5, so nothing here goes beyond
    // x = 85 or y = 85. These shapes leave the extents to the three lines and the entity under
    // test.
    for (int i = 1; i < 9; ++i) {
        const double at = 10.0 * i;
        AppendFitEntity(db, std::make_unique<Line>(Point3d(at, 20, 0), Point3d(at + 5, 30, 0)));
        AppendFitEntity(db, std::make_unique<Circle>(Point3d(at, 50, 0), Vector3d(0, 0, 1), 2.0));
        AppendFitEntity(db, std::make_unique<Arc>(Point3d(at, 70, 0), Vector3d(0, 0, 1), 3.0, 0.0,
                                         std::numbers::pi / 2));
        AppendFitEntity(db, FitPolylineThrough({{at, 80}, {at + 2, 85}, {at + 4, 80}}));
    }
}

TEST(PictureFit, EntitiesPassedOverLeaveTheWindowAsMeasuringThemAll)
{
    // The factories take the database because a block reference needs its definition stored there
    // first. Most cases cross the edge by a little: the flat circle at x = 99 with radius 4
    // reaches 103, while the tilted one reaches only about 101.8, as its plane is turned 45
    // degrees.
    const struct {
        const char* what;
        std::function<std::unique_ptr<Entity>(Database&)> last;
    } cases[] = {
        {"nothing beyond the frame", [](Database&) { return std::make_unique<Line>(Point3d(5, 5, 0), Point3d(6, 6, 0)); }},
        {"a line reaching out", [](Database&) { return std::make_unique<Line>(Point3d(50, 50, 0), Point3d(150, -20, 0)); }},
        {"a circle over the edge", [](Database&) { return std::make_unique<Circle>(Point3d(99, 50, 0), Vector3d(0, 0, 1), 4.0); }},
        {"a tilted circle", [](Database&) { return std::make_unique<Circle>(Point3d(99, 50, 0), Vector3d(1, 0, 1), 4.0); }},
        {"an arc over the edge", [](Database&) { return std::make_unique<Arc>(Point3d(98, 98, 0), Vector3d(0, 0, 1), 5.0, 0.0, 1.0); }},
        {"a wide polyline inside the frame's edge", [](Database&) { return FitPolylineThrough({{1, 1}, {99, 1}}, 4.0); }},
        {"a bulged polyline", [](Database&) { return FitPolylineThrough({{10, 99}, {90, 99}}, 0.0, 1.0); }},
        {"a thick line", [](Database&) {
             auto line = std::make_unique<Line>(Point3d(50, 99, 0), Point3d(60, 99, 0));
             EXPECT_EQ(line->SetThickness(10.0), Status::Ok);
             return line;
         }},
        {"a text at the corner", [](Database&) { return std::make_unique<Text>(Point3d(98, 1, 0), L"EDGE", 5.0); }},
        {"a reference inside", [](Database& db) { return FitReference(db, false, {50, 50, 0}, 0.3, 1.0); }},
        {"a turned, scaled reference over the edge", [](Database& db) { return FitReference(db, false, {97, 60, 0}, 0.7, 2.5); }},
        {"a scaled reference reaching out from inside", [](Database& db) { return FitReference(db, false, {95, 50, 0}, 0.0, 3.0); }},
        {"a reference with a text near the edge", [](Database& db) { return FitReference(db, true, {96, 96, 0}, 0.0, 1.0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database db = Database::CreateDefault();
        FillFitFrame(db);
        // The factory runs before AppendFitEntity opens the model space, so it can open the block
        // table and its definition for itself.
        AppendFitEntity(db, c.last(db));
        ObjectIdList ids;
        {
            // The scope closes the model space before the entities are measured.
            auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
            ASSERT_TRUE(space);
            ids = space->EntityIds();
        }
        const Extents2d expected = FitWindow(DrawnExtents(db, ids));
        const Extents2d shown = ShownWindow(db, DrawingPicture{});
        // Checked first, as the corners of an invalid window would say nothing.
        ASSERT_TRUE(shown.IsValid());
        // Exact equality, not a tolerance: passing an entity over must not shift the window even
        // by a rounding difference.
        EXPECT_EQ(shown.Min().x, expected.Min().x);
        EXPECT_EQ(shown.Min().y, expected.Min().y);
        EXPECT_EQ(shown.Max().x, expected.Max().x);
        EXPECT_EQ(shown.Max().y, expected.Max().y);
    }
}

}  // namespace
}  // namespace host

// The riser-note menu's geometry: the level test, the nearest straight segment, a corner slid
// along its segment, leader ends put onto entities and the two-field records.
#include "tarvo/annotation/riser_note_menu_geometry.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks the leader geometry first on polylines held only in memory, then on entities in a
// drawing, because the snapping functions take object ids. This helper adds the points in the
// order given, so segment i runs from vertex i to vertex i + 1, which is the numbering the
// expected results use. A failed vertex is recorded but does not stop the caller.
std::unique_ptr<host::Polyline> PolylineOf(std::initializer_list<host::Point2d> points)
{
    auto polyline = std::make_unique<host::Polyline>();
    for (const host::Point2d& p : points)
        EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), p), host::Status::Ok);
    return polyline;
}

TEST(RiserNoteMenuGeometryTest, FoldedSegmentAngleFoldsOppositeDirectionsTogether)
{
    EXPECT_EQ(FoldedSegmentAngle({0, 0, 0}, {10, 0, 0}), 0);
    EXPECT_EQ(FoldedSegmentAngle({10, 0, 0}, {0, 0, 0}), 0);
    // Straight down is 270 degrees and folds to 90; the next direction is 225 and folds to 45.
    EXPECT_EQ(FoldedSegmentAngle({0, 0, 0}, {0, -10, 0}), 90);
    EXPECT_EQ(FoldedSegmentAngle({0, 0, 0}, {-10, -10, 0}), 45);
}

TEST(RiserNoteMenuGeometryTest, NearestStraightSegmentNeedsAFootOnTheSegment)
{
    const auto leader = PolylineOf({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(NearestStraightSegment(*leader, {50, 5, 0}), 0);
    // Both segments have a foot here: (95,0) is 60 away and (100,60) only 5, so segment 1 wins.
    EXPECT_EQ(NearestStraightSegment(*leader, {95, 60, 0}), 1);
    // The feet would be (200,0) and (100,200), both beyond the ends of their segments, so neither
    // counts.
    EXPECT_EQ(NearestStraightSegment(*leader, {200, 200, 0}), -1);
    // A single vertex makes no segment.
    EXPECT_EQ(NearestStraightSegment(*PolylineOf({{0, 0}}), {0, 0, 0}), -1);
}

TEST(RiserNoteMenuGeometryTest, ASlidCornerFollowsTheCursorsYOrItsXOnALevelSegment)
{
    const auto slanted = PolylineOf({{0, 0}, {100, 100}});
    // A slanted segment: the level guide through the cursor takes its y.
    const host::Point3d along = SlideVertexAlongSegment(*slanted, 1, {-40, 150, 0});
    // At height 150 the line y = x gives x 150. That lies beyond the old corner at (100,100), so
    // the segment may grow, and the cursor's x of -40 plays no part.
    EXPECT_NEAR(along.x, 150.0, 1e-9);
    EXPECT_NEAR(along.y, 150.0, 1e-9);
    const auto level = PolylineOf({{0, 0}, {100, 0}});
    // A level segment: the upright guide takes the cursor's x.
    const host::Point3d onLevel = SlideVertexAlongSegment(*level, 1, {70, 40, 0});
    // A level guide would run parallel to this segment and never cross it, hence the change to the
    // cursor's x.
    EXPECT_NEAR(onLevel.x, 70.0, 1e-9);
    EXPECT_NEAR(onLevel.y, 0.0, 1e-9);
}

TEST(RiserNoteMenuGeometryTest, RecordsCountOnlyWithExactlyTwoTrimmedFields)
{
    // An empty field after the comma still counts as the second one.
    EXPECT_EQ(RiserNoteRecordFields(L"0,"), (std::pair<std::wstring, std::wstring>{L"0", L""}));
    EXPECT_EQ(RiserNoteRecordFields(L" 3 , 1A2 "),
              (std::pair<std::wstring, std::wstring>{L"3", L"1A2"}));
    EXPECT_FALSE(RiserNoteRecordFields(L"3"));
    EXPECT_FALSE(RiserNoteRecordFields(L"1,2,3"));
}

class RiserNoteLeaderSnapTest : public TarvoTest {};

TEST_F(RiserNoteLeaderSnapTest, TheLeaderEndMeetsALineACircleOrARoutePiece)
{
    kxcomn_test::RouteDrawingBuilder builder;
    host::Database& db = builder.Db();
    const host::ObjectId piece = builder.Piece(L"RT-001", {0, 500, 0}, {1000, 500, 0}, 1);
    host::ObjectId line;
    host::ObjectId circle;
    host::ObjectId text;
    {
        // Model space is closed at the end of this block, before the snapping functions open the
        // entities.
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 300, 0), host::Point3d(1000, 300, 0)));
        circle = *space->AppendEntity(std::make_unique<host::Circle>(
            host::Point3d(800, 700, 0), host::Vector3d(0, 0, 1), 50.0));
        auto label = std::make_unique<host::Text>();
        (void)label->SetTextString(L"x");
        text = *space->AppendEntity(std::move(label));
    }
    // The leader rises at 45 degrees from the origin; its cursor end lies short of each target.
    const host::Point3d from(0, 0, 0);
    const host::Point3d to(100, 100, 0);
    // At 45 degrees x equals y, so the end is carried on from (100,100) to (300,300).
    const host::Point3d onLine = SnapLeaderEndToEntity(from, to, line);
    EXPECT_NEAR(onLine.x, 300.0, 1e-9);
    EXPECT_NEAR(onLine.y, 300.0, 1e-9);
    const host::Point3d onPiece = SnapLeaderEndToEntity(from, to, piece);
    EXPECT_NEAR(onPiece.y, 500.0, 1e-9);
    // The end goes to the level line through the centre, not to the rim. At (700,700) it is 100
    // from the centre, outside the radius of 50.
    const host::Point3d onCircle = SnapLeaderEndToEntity(from, to, circle);
    EXPECT_NEAR(onCircle.y, 700.0, 1e-9);
    // A text gives nothing to meet, so the end comes back as it was passed in.
    const host::Point3d untouched = SnapLeaderEndToEntity(from, to, text);
    EXPECT_DOUBLE_EQ(untouched.x, 100.0);
    // Zero means that the leader may end on the entity; 1 rejects it, and a null id is rejected
    // too.
    EXPECT_EQ(IsLeaderLocateTarget(piece), 0);
    EXPECT_EQ(IsLeaderLocateTarget(line), 0);
    EXPECT_EQ(IsLeaderLocateTarget(circle), 0);
    EXPECT_EQ(IsLeaderLocateTarget(text), 1);
    EXPECT_EQ(IsLeaderLocateTarget(host::ObjectId()), 1);
}

}  // namespace
}  // namespace tarvo::testing

// Flat intersections, perpendicular distances, outlines and connection points of
// route parts.
#include "tarvo/common/routines/route_part_geometry.h"

#include "route_drawing_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace tarvo::testing {
namespace {

using host::Point3d;

TEST(IntersectSegmentsFlat, HonoursTheExtendModes)
{
    // Segment a-b from (0,0) to (10,0); c-d is vertical at x; it reaches y from lowY to highY.
    struct Case {
        const char* what;
        double x, lowY, highY;
        int mode;
        int result;
    };
    const Case cases[] = {
        {"crossing inside both", 5, -5, 5, 0, 0},
        {"touching at the end of a-b", 10, -5, 5, 0, 0},
        {"beyond a-b, not extended", 15, -5, 5, 0, 1},
        {"beyond a-b, first extended", 15, -5, 5, 1, 0},
        {"beyond a-b, second extended only", 15, -5, 5, 2, 1},
        {"short of c-d, second extended", 5, 2, 5, 2, 0},
        {"short of c-d, first extended only", 5, 2, 5, 1, 1},
        {"outside both, both extended", 15, 2, 5, 3, 0},
        {"unknown mode", 5, -5, 5, 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point3d out(9, 9, 9);
        EXPECT_EQ(IntersectSegmentsFlat({0, 0, 3}, {10, 0, 3}, {c.x, c.lowY, -2}, {c.x, c.highY, 8},
                                        out, c.mode),
                  c.result);
        if (c.result == 0) {
            EXPECT_NEAR(out.x, c.x, 1e-9);
            EXPECT_NEAR(out.y, 0, 1e-9);
            EXPECT_EQ(out.z, 0);  // flat whatever the inputs' heights
        }
    }
    Point3d out;
    EXPECT_EQ(IntersectSegmentsFlat({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, out, 3), 1)
        << "parallel lines never meet";
}

TEST(PerpendicularDistance, DropsTheNormalOntoTheLine)
{
    Point3d foot(-1, -1, -1);
    EXPECT_NEAR(PerpendicularDistance({0, 0, 0}, {100, 0, 0}, {30, 40, 0}, foot), 40.0, 1e-9);
    EXPECT_NEAR(foot.x, 30.0, 1e-9);
    EXPECT_NEAR(foot.y, 0.0, 1e-9);
    EXPECT_NEAR(PerpendicularDistance({0, 0, 0}, {100, 0, 0}, {300, 40, 0}, foot), 40.0, 1e-9)
        << "the line extended";
    EXPECT_NEAR(foot.x, 300.0, 1e-9);
    foot = Point3d(-1, -1, -1);
    EXPECT_EQ(PerpendicularDistance({0, 0, 0}, {100, 0, 0}, {300, 40, 0}, foot, 0), -1.0)
        << "beyond the segment when nothing is extended";
    EXPECT_EQ(foot.x, -1.0);
}

class RouteEditSharedTest : public RouteDrawingTest {};

TEST_F(RouteEditSharedTest, OutlineIsTheHiddenLineRectangleElseTheExtents)
{
    kxcomn_test::PartSpec covered;
    covered.name = L"RT-010";
    covered.connectMarks = {{0, 0, 0}, {20, 0, 0}};
    covered.hiddenOutline = {{0, -2}, {20, -2}, {20, 2}, {0, 2}};
    covered.at = {100, 50, 0};
    covered.rotationDeg = 90;
    const host::ObjectId coveredId = builder->Place(covered);
    const host::ObjectId bare = builder->Piece(L"RT-011", {0, 0, 0}, {30, 0, 0}, 1);

    std::vector<Point3d> outline{{1, 1, 1}};
    {
        auto entity = host::OpenForRead<host::Entity>(coveredId);
        GetRouteOutline(*entity, outline);
    }
    const std::vector<Point3d> turned{{102, 50, 0}, {102, 70, 0}, {98, 70, 0}, {98, 50, 0}};
    ASSERT_EQ(outline.size(), turned.size());
    for (std::size_t i = 0; i < turned.size(); ++i) {
        EXPECT_NEAR(outline[i].x, turned[i].x, 1e-9) << i;
        EXPECT_NEAR(outline[i].y, turned[i].y, 1e-9) << i;
    }
    {
        auto entity = host::OpenForRead<host::Entity>(bare);
        GetRouteOutline(*entity, outline);
    }
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[0].x, 0, 1e-9);
    EXPECT_NEAR(outline[2].x, 30, 1e-9);

    std::vector<Point3d> ends{{5, 5, 5}};
    GetRouteConnectPoints(coveredId, ends);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[1].x, 100, 1e-9);
    EXPECT_NEAR(ends[1].y, 70, 1e-9);
    GetRouteConnectPoints(host::ObjectId{}, ends);
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace tarvo::testing

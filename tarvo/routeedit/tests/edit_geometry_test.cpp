// Distance from a line, the segment lengthened at both ends and the one-number record.
#include "tarvo/common/routines/edit_geometry.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

TEST(EditGeometry, DistanceToLineAlongItsNormal)
{
    // The line is endless and the distance has no sign: (20, -5) is 5 from the x axis, although
    // the segment stops at 10. For the diagonal, (10, 0) lies 10 / sqrt(2) away, which is
    // sqrt(50).
    struct Case {
        host::Point3d p1, p2, p;
        int result;
        double distance;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, 0, 5.0},
        {{0, 0, 0}, {10, 0, 0}, {20, -5, 0}, 0, 5.0},  // beyond the segment's end
        {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, 0, std::sqrt(50.0)},
        {{3, 3, 0}, {3, 3, 0}, {0, 5, 0}, -1, -7.0},  // no line: distance untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // No real distance is negative, so a surviving -7 proves that the failing call leaves the
        // output alone.
        double distance = -7.0;
        EXPECT_EQ(DistanceToLine(c.p1, c.p2, c.p, distance), c.result);
        EXPECT_NEAR(distance, c.distance, 1e-9);
    }
}

TEST(EditGeometry, ExtendSegmentBothEnds)
{
    // Lengthening also flattens the two points to z = 0.
    std::vector<host::Point3d> points{{0, 0, 4}, {10, 0, 4}};
    ExtendSegmentBothEnds(1.0, points);
    EXPECT_TRUE(points[0].IsEqualTo({-1, 0, 0}));
    EXPECT_TRUE(points[1].IsEqualTo({11, 0, 0}));
    std::vector<host::Point3d> slanted{{0, 0, 0}, {0, 5, 0}, {9, 9, 9}};
    ExtendSegmentBothEnds(2.0, slanted);
    EXPECT_TRUE(slanted[0].IsEqualTo({0, -2, 0}));
    EXPECT_TRUE(slanted[1].IsEqualTo({0, 7, 0}));
    EXPECT_TRUE(slanted[2].IsEqualTo({9, 9, 9})) << "only the first two points";
    // A zero length returns early enough that even z stays, unlike the flattening above.
    std::vector<host::Point3d> kept{{0, 0, 3}, {10, 0, 3}};
    ExtendSegmentBothEnds(0.0, kept);
    EXPECT_TRUE(kept[0].IsEqualTo({0, 0, 3}));
    std::vector<host::Point3d> single{{1, 1, 1}};
    ExtendSegmentBothEnds(5.0, single);
    EXPECT_TRUE(single[0].IsEqualTo({1, 1, 1}));
}

// Gives the test a drawing database to hold the line.
class WriteIntXDataTest : public tarvo::testing::RouteDrawingTest {};

TEST_F(WriteIntXDataTest, ReplacesTheApplicationsDataWithTheNumber)
{
    host::ObjectId line;
    {
        // The block ends the write access before the line is reached again through its id.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = space
                   ->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                               host::Point3d{1, 0, 0}))
                   .value();
    }
    // Two strings are stored first, so the single "-42" read back shows replacement rather than
    // appending, with the number kept as decimal text.
    ASSERT_EQ(hostutil::WriteXDataStrings(line, L"T_ATT", {L"1", L"2"}),
              hostutil::XDataWrite::Written);
    {
        auto entity = host::OpenForWrite<host::Entity>(line);
        EXPECT_EQ(WriteIntXData(*entity, L"T_ATT", -42), 0);
    }
    host::StringList strings;
    ASSERT_EQ(hostutil::ReadXDataStrings(line, L"T_ATT", strings), hostutil::XDataRead::Found);
    EXPECT_EQ(strings, host::StringList{L"-42"});
}

}  // namespace

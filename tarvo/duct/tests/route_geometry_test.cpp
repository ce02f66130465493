// Route geometry operations: connection-point length and slope, merging route groups, a line
// against a piece's outline, arm lines and the view record.
#include "tarvo/duct/core/route_geometry.h"

#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_groups.h"
#include "duct_run_fixture.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::testing {
namespace {

// Parts are placed through the shared drawing builder and then handed to the route functions by
// id, while groups are read back from the drawing after the call. The checks therefore see what
// was stored, not what a function returned.
class RouteGeometryTest : public RouteDrawingTest {
protected:
    // Places a part with the given connection marks. The second list holds the length marks, and
    // leaving it out places a part without them, which is enough for the slope and merge tests.
    host::ObjectId Part(const std::vector<host::Point3d>& connect,
                        const std::vector<host::Point3d>& length = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RB-120";
        spec.connectMarks = connect;
        spec.lengthMarks = length;
        spec.linkKind = 2;
        return builder->Place(spec);
    }
    // The result code is dropped, so a group that no longer exists and a group without members
    // both read as an empty list. A test that must tell them apart has to ask for the group's name
    // as well.
    host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList ids;
        (void)RootComn_GetGroupMember(group, ids);
        return ids;
    }
};

TEST_F(RouteGeometryTest, ConnectPointDistanceByLayer)
{
    // Layer 1 reads the connection marks and layer 0 the length marks. The first two connection
    // marks give sqrt(300² + 400²) = 500, and the third is placed where including it would change
    // the result. The length marks are 80 apart.
    const host::ObjectId both =
        Part({{0, 0, 0}, {300, 400, 0}, {900, 0, 0}}, {{0, 0, 0}, {0, 80, 0}});
    EXPECT_DOUBLE_EQ(DuctCore_GetConnectPointDistance(1, both), 500) << "the first two only";
    EXPECT_DOUBLE_EQ(DuctCore_GetConnectPointDistance(0, both), 80);
    // A single mark has no partner to measure to, so the distance is 0 and not an error. The null
    // id ends the same way.
    const host::ObjectId one = Part({{10, 10, 0}});
    EXPECT_DOUBLE_EQ(DuctCore_GetConnectPointDistance(1, one), 0);
    EXPECT_DOUBLE_EQ(DuctCore_GetConnectPointDistance(1, host::ObjectId()), 0);
}

TEST_F(RouteGeometryTest, ConnectSlopeOfTheFirstTwoPoints)
{
    struct Case {
        const char* what;
        std::vector<host::Point3d> marks;
        double slope;
    };
    // The slope is dy over the absolute dx: 50 / 1000 = 0.05 for a run to the left, -100 / 200 =
    // -0.5 for a falling one. The last row gives 0.05 / 10000 = 5e-6, which is under the 1e-5
    // limit and becomes exactly 0.
    const Case cases[] = {
        {"one point", {{0, 0, 0}}, 0},
        {"vertical: dx below 1e-5", {{0, 0, 0}, {0, 500, 0}}, 0},
        {"the sign of dx does not count", {{0, 0, 0}, {-1000, 50, 0}}, 0.05},
        {"falling", {{0, 0, 0}, {200, -100, 0}}, -0.5},
        {"a rise below 1e-5 counts as none", {{0, 0, 0}, {0.5, 4e-6, 0}}, 0},
        {"a slope below 1e-5 is none", {{0, 0, 0}, {10000, 0.05, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance has to stay far below the 1e-5 cut-off. With a loose one, a slope of 5e-6
        // that was not cut to 0 would still pass.
        EXPECT_NEAR(DuctCore_GetConnectSlope(Part(c.marks)), c.slope, 1e-12);
    }
}

TEST_F(RouteGeometryTest, MergeMovesTheSecondGroupIntoTheFirst)
{
    const host::ObjectId a = Part({{0, 0, 0}}), b = Part({{100, 0, 0}});
    const host::ObjectId c = Part({{200, 0, 0}}), d = Part({{300, 0, 0}});
    const host::ObjectId first = builder->Group(L"*", {a, b});
    // b sits in both groups on purpose, so the merge meets a member that its target already holds.
    const host::ObjectId second = builder->Group(L"*", {c, b, d});
    // The merge takes parts and looks up their groups itself. a and c each belong to one group, so
    // it is clear which group is the target and which is emptied.
    DuctCore_MergeRouteGroups(a, c);
    EXPECT_EQ(Members(first), (host::ObjectIdList{a, b, c, d})) << "b is not added twice";
    EXPECT_TRUE(Members(second).empty());
    std::wstring name;
    // The name look-up returns -1 for a group that does not exist. The empty member list above
    // could also come from a group that was merely emptied.
    EXPECT_EQ(RootComn_GetGroupNameFromGroupOid(second, name), -1) << "the second group is gone";
}

TEST_F(RouteGeometryTest, MergeChangesNothingWithoutTwoDifferentGroups)
{
    // When shared is set, the other two flags are not used for building: a, b, x and y all go into
    // one group.
    struct Case {
        const char* what;
        bool firstGrouped, secondGrouped, shared;
    };
    const Case cases[] = {
        {"both in one group", true, true, true},
        {"the second has no group", true, false, false},
        {"the first has no group: the second keeps its members", false, true, false},
    };
    // A part without a group would be grouped on look-up otherwise.
    sTarvoOptions = L"NotAutoGroup";
    double apart = 0;  // each case's parts far from the others, so no part touches another
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apart += 10000;
        const host::ObjectId a = Part({{apart, 0, 0}}), b = Part({{apart + 100, 0, 0}});
        const host::ObjectId x = Part({{apart + 200, 0, 0}}), y = Part({{apart + 300, 0, 0}});
        // A group the row does not ask for keeps its null id, and the checks below skip it by the
        // same flags.
        host::ObjectId firstGroup, secondGroup;
        if (c.shared) {
            firstGroup = secondGroup = builder->Group(L"*", {a, b, x, y});
        } else {
            if (c.firstGrouped)
                firstGroup = builder->Group(L"*", {a, b});
            if (c.secondGrouped)
                secondGroup = builder->Group(L"*", {x, y});
        }
        DuctCore_MergeRouteGroups(a, x);
        if (c.shared) {
            EXPECT_EQ(Members(firstGroup), (host::ObjectIdList{a, b, x, y}));
        }
        // The groups are compared with their exact original order, so a merge that only reshuffled
        // the members would fail too.
        if (!c.shared && c.firstGrouped) {
            EXPECT_EQ(Members(firstGroup), (host::ObjectIdList{a, b}));
        }
        if (!c.shared && c.secondGrouped) {
            EXPECT_EQ(Members(secondGroup), (host::ObjectIdList{x, y}));
        }
    }
    // The option string is shared state that outlives this test. Left set, it would turn automatic
    // grouping off for tests that run later in the same process.
    sTarvoOptions.clear();
}

TEST_F(RouteGeometryTest, LineAgainstAQuadGivesTheCrossingNearestTheReference)
{
    // A rectangle 0..100 x 0..40: A-B the bottom, A-C the left, B-D the right, C-D the top.
    const host::Point3d a(0, 0, 0), b(100, 0, 0), c(0, 40, 0), d(100, 40, 0);
    struct Case {
        const char* what;
        host::Point3d reference, from, to, expected;
    };
    // The line x = 50 meets the bottom at y = 0 and the top at y = 40. From a reference at y =
    // -100 these are 100 and 140 away, so the bottom wins; from y = 100 they are 100 and 60 away,
    // so the top wins. In the third row the reference at x = 500 is 400 from the right edge and
    // 500 from the left. In the last row both crossings are 20 away.
    const Case cases[] = {
        {"across bottom and top, reference below",
         {50, -100, 0},
         {50, -10, 0},
         {50, 60, 0},
         {50, 0, 0}},
        {"across bottom and top, reference above",
         {50, 100, 0},
         {50, -10, 0},
         {50, 60, 0},
         {50, 40, 0}},
        {"across left and right", {500, 20, 0}, {-10, 20, 0}, {110, 20, 0}, {100, 20, 0}},
        {"inside: no edge met gives the origin", {50, 20, 0}, {40, 10, 0}, {60, 30, 0}, {0, 0, 0}},
        {"short of the edge: nothing extended",
         {50, -100, 0},
         {50, -10, 0},
         {50, -1, 0},
         {0, 0, 0}},
        {"equal distances: the earlier edge, bottom before top",
         {50, 20, 0},
         {50, -10, 0},
         {50, 60, 0},
         {50, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The start value is neither the origin nor an expected crossing, so the rows without a
        // crossing prove that the origin is really written and the point not just left alone.
        host::Point3d point(9, 9, 9);
        DuctCore_IntersectLineWithQuad(point, k.reference, a, b, c, d, k.from, k.to);
        EXPECT_TRUE(point.IsEqualTo(k.expected));
    }
}

TEST_F(RouteGeometryTest, ArmLinesRunAlongTheAngle)
{
    // DuctCore_SetArmLineFixed takes its length from this setting, not from the distance between
    // the points, so it must be set before the rows with a symbol length run.
    DuctCore_SetSymbolLength(200);
    struct Case {
        const char* what;
        bool fixed;
        int collapse;
        double angleDeg;
        host::Point3d lineStart, lineEnd, point;
    };
    // Start (100, 100, 30), given end (100, 150, 0): measured length 58.31 (with the height).
    const double measured = std::sqrt(50.0 * 50 + 30.0 * 30);
    // The height counts towards the measured length, sqrt(50² + 30²) = 58.31, but the resulting
    // points lie at z = 0. With the symbol length at 180 degrees, x becomes 100 - 200 = -100.
    // Collapsing puts both line ends at the origin, and the returned point is then measured from
    // the origin: 200 at 270 degrees gives (0, -200).
    const Case cases[] = {
        {"measured, at 0",
         false,
         0,
         0,
         {100, 100, 0},
         {100 + measured, 100, 0},
         {100 + measured, 100, 0}},
        {"measured, 450 less a turn is 90",
         false,
         0,
         450,
         {100, 100, 0},
         {100, 100 + measured, 0},
         {100, 100 + measured, 0}},
        {"measured, collapsed to the origin", false, 1, 90, {0, 0, 0}, {0, 0, 0}, {0, measured, 0}},
        {"symbol length, at 180", true, 0, 180, {100, 100, 0}, {-100, 100, 0}, {-100, 100, 0}},
        {"symbol length, collapsed", true, 1, 270, {0, 0, 0}, {0, 0, 0}, {0, -200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The line and the far end start with values that no row expects, so an output the call
        // fails to write is noticed.
        host::Line line({1, 2, 3}, {4, 5, 6});
        host::Point3d farEnd(7, 7, 7);
        // The end point goes in as the point to measure to and comes back as the new arm end, so
        // each row needs a fresh one.
        host::Point3d end(100, 150, 0);
        const host::Point3d start(100, 100, 30);
        if (c.fixed)
            DuctCore_SetArmLineFixed(line, c.angleDeg, start, farEnd, end, c.collapse);
        else
            DuctCore_SetArmLine(line, c.angleDeg, start, farEnd, end, c.collapse);
        EXPECT_TRUE(line.Start().IsEqualTo(c.lineStart));
        EXPECT_TRUE(line.End().IsEqualTo(c.lineEnd));
        EXPECT_TRUE(farEnd.IsEqualTo(c.point));
        EXPECT_TRUE(end.IsEqualTo(c.point));
    }
}

TEST_F(RouteGeometryTest, ArmLineToPointRunsAsFarAsThePointAlongTheAngle)
{
    struct Case {
        const char* what;
        int collapse;
        double angleDeg;
        host::Point3d lineStart, lineEnd, point;
    };
    // Start (10, 20, 5), given end (40, 60, 5): 50 away.
    const Case cases[] = {
        {"towards the point itself", 0, 53.13010235415598, {10, 20, 0}, {40, 60, 0}, {40, 60, 0}},
        {"along another angle", 0, 90, {10, 20, 0}, {10, 70, 0}, {10, 70, 0}},
        {"540 less one turn is 180", 0, 540, {10, 20, 0}, {-40, 20, 0}, {-40, 20, 0}},
        {"collapsed to the origin", 1, 0, {0, 0, 0}, {0, 0, 0}, {50, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line({1, 2, 3}, {4, 5, 6});
        host::Point3d farEnd(7, 7, 7);
        host::Point3d end(40, 60, 5);
        DuctCore_SetArmLineToPoint(line, c.angleDeg, {10, 20, 5}, farEnd, end, c.collapse);
        EXPECT_TRUE(line.Start().IsEqualTo(c.lineStart));
        EXPECT_TRUE(line.End().IsEqualTo(c.lineEnd));
        EXPECT_TRUE(farEnd.IsEqualTo(c.point));
        EXPECT_TRUE(end.IsEqualTo(c.point));
    }
}

using RoomBetweenPartsTest = DuctRunTest;

TEST_F(RoomBetweenPartsTest, MoreThanOneUnitFreeBetweenTheFacingPorts)
{
    // Parts beyond the tee's free port (2200,2400): a fitting at (2200, 2400 + 200 + gap) whose
    // one port lies the gap above the tee's; both reach 200 toward the other.
    auto beyondTheTee = [&](double gap) {
        return duct->Fitting(L"RBL-X01", {2200, 2600 + gap, 0}, {{2200, 2400 + gap, 0}},
                             {L"角エルボ"}, 400, 300, 2500);
    };
    // The parts are given as functions, so a fitting beyond the tee is created when its row runs
    // and not while the table is built.
    struct Case {
        const char* what;
        std::function<host::ObjectId()> first;
        std::function<host::ObjectId()> second;
        int room;
    };
    // The limit is strict: a gap of 1 is not yet room, a gap of 2 is. A null id has no connection
    // points to measure from and counts as no room.
    const Case cases[] = {
        {"a piece and the elbow it joins, 0 apart", [&] { return run.piece1; },
         [&] { return run.elbow; }, 0},
        {"the same pair the other way round", [&] { return run.elbow; },
         [&] { return run.piece1; }, 0},
        {"1 apart", [&] { return run.tee; }, [&] { return beyondTheTee(1); }, 0},
        {"2 apart", [&] { return run.tee; }, [&] { return beyondTheTee(2); }, 1},
        {"the second part has no connection points", [&] { return run.tee; },
         [] { return host::ObjectId(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DuctCore_HasRoomBetweenParts(c.first(), c.second()), c.room);
    }
}

}  // namespace
}  // namespace tarvo::testing

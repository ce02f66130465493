// Rotation, scale, line and connection-point angles, the reach along a run, the branch direction
// and the widening of four-point outlines, on drawings built here.
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Checks geometric queries on parts and lines, first for rotation, offset, connection angles and
// outline widening, then for end angles, the edit base line and group members. The fixtures place
// parts whose connection marks are set around the insertion point, so expected angles can be read
// straight from the marks. Most queries take the ids alone, but the base-line query also reads the
// shared route-edit state, which its test must fill first. The angle queries differ in how they
// round and fold, and the tables pin those differences down.
bool Same(const host::Point3d& a, const host::Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

class PartQueriesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Part(std::vector<host::Point3d> marks, host::Point3d at = {})
    {
        kxcomn_test::PartSpec spec{.name = L"RBT-001", .connectMarks = std::move(marks), .at = at};
        return builder->Place(spec);
    }
    host::ObjectId Turned(double rotationRad)
    {
        const host::ObjectId part = Part({});
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        EXPECT_EQ(reference->SetRotationRad(rotationRad), host::Status::Ok);
        return part;
    }
    host::ObjectId Line(host::Point3d a, host::Point3d b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::Line>(a, b)).value();
    }
    // A marker at the given direction and distance from the origin.
    static host::Point3d At(double angleDeg, double distance)
    {
        // Sine and cosine leave tiny residues, for instance a y near 6e-15 at 180 degrees, which
        // is why results built on these marks are compared with a tolerance.
        const double rad = angleDeg * std::numbers::pi / 180.0;
        return {distance * std::cos(rad), distance * std::sin(rad), 0};
    }
};

TEST_F(PartQueriesTest, RotationIsRoundedAfterOneTurnIsTakenOff)
{
    struct Case {
        double rotationRad;
        double degrees;
    };
    const double toRad = std::numbers::pi / 180.0;
    // Results are rounded to three decimals: 30.0004 becomes 30.0 and 30.0006 becomes 30.001. A
    // full turn becomes 0, but -90 stays negative and is not folded to 270.
    const Case cases[] = {
        {2 * std::numbers::pi, 0.0}, {30.0004 * toRad, 30.0}, {30.0006 * toRad, 30.001},
        {-std::numbers::pi / 2, -90.0}, {0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_DOUBLE_EQ(GetBlockRotationDegrees(Turned(c.rotationRad)), c.degrees);
    }
    const host::ObjectId line = Line({0, 0, 0}, {0, 10, 0});
    EXPECT_EQ(GetBlockRotationDegrees(line), 0.0);
    EXPECT_EQ(GetBlockRotationDegrees(host::ObjectId()), 0.0);
    // The start value -1 can't be mistaken for a computed angle, so the check proves that the call
    // wrote it.
    double angle = -1;
    EXPECT_TRUE(GetLineAngle(line, angle));
    EXPECT_DOUBLE_EQ(angle, 90.0);
    EXPECT_FALSE(GetLineAngle(Turned(0), angle));
}

TEST_F(PartQueriesTest, ScaleTransformAndOffset)
{
    const host::ObjectId a = Part({}, {10, 20, 0});
    const host::ObjectId b = Part({}, {15, 10, 3});
    {
        // The inner scope ends the write access to b before the queries below read it.
        auto reference = host::OpenForWrite<host::BlockReference>(b);
        ASSERT_EQ(reference->SetScaleFactors({-2.0, 1.0, 1.0}), host::Status::Ok);
    }
    EXPECT_EQ(GetBlockScaleX(b), -2.0);
    // An entity that is no block gives 0, not the neutral scale 1.
    EXPECT_EQ(GetBlockScaleX(Line({0, 0, 0}, {1, 0, 0})), 0.0);
    host::Matrix3d transform;
    EXPECT_EQ(GetBlockTransform(b, transform), 0);
    EXPECT_EQ(GetBlockTransform(host::ObjectId(), transform), -1);
    // The offset runs from the first part to the second: (15 - 10, 10 - 20, 3 - 0) = (5, -10, 3).
    const host::Vector3d offset = GetOriginOffset(a, b);
    EXPECT_DOUBLE_EQ(offset.x, 5.0);
    EXPECT_DOUBLE_EQ(offset.y, -10.0);
    EXPECT_DOUBLE_EQ(offset.z, 3.0);
    // An unreadable first id counts as the origin, so the result is a's own position.
    EXPECT_DOUBLE_EQ(GetOriginOffset(host::ObjectId(), a).y, 20.0);
}

TEST_F(PartQueriesTest, ConnectPointAngleIsRoundedThenFolded)
{
    double angle = -1;
    // The angle runs from the first mark to the second. -30.0004 is rounded to -30 and then folded
    // to 330, whereas GetBlockRotationDegrees would leave it negative.
    EXPECT_TRUE(tarvo::routeedit::PartAngleFromConnectPoints(
        Part({{0, 0, 0}, At(-30.0004, 100)}), angle));
    EXPECT_DOUBLE_EQ(angle, 330.0);
    // This form reports success as 0 and failure as -1, the reverse of the bool form when used as
    // a condition.
    EXPECT_EQ(GetPartAngleFromConnectPoints(Part({{0, 0, 0}, At(90, 10)}), angle), 0);
    EXPECT_DOUBLE_EQ(angle, 90.0);
    angle = 12.5;
    EXPECT_FALSE(tarvo::routeedit::PartAngleFromConnectPoints(Part({{0, 0, 0}}), angle));
    EXPECT_EQ(GetPartAngleFromConnectPoints(Part({{0, 0, 0}}), angle), -1);
    EXPECT_EQ(angle, 12.5) << "the caller's angle is left";
}

TEST_F(PartQueriesTest, ReachAlongComparesWithoutWrapAround)
{
    struct Case {
        double markDeg;
        double runDeg;
        double reach;
    };
    // The plain difference of the two angles is tested against 0 and 180. 180.5 - 0.2 = 180.3 is
    // close enough to the opposite direction and gives the mark's distance 40; 359.5 - 0.2 = 359.3
    // is near neither and gives 0, although the directions are less than a degree apart.
    const Case cases[] = {
        {359.5, 0.2, 0.0},  // no wrap-around at 0/360
        {180.5, 0.2, 40.0},  // through the opposite direction
        {0.5, 0.2, 40.0},   {90.0, 0.2, 0.0}, {270.0, 90.0, 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markDeg);
        EXPECT_NEAR(GetConnectReachAlong(Part({At(c.markDeg, 40)}), c.runDeg), c.reach, 1e-9);
    }
    EXPECT_EQ(GetConnectReachAlong(Part({}), 0.0), 0.0);
}

TEST_F(PartQueriesTest, BranchDirectionWrapsRoundTheCircle)
{
    const host::ObjectId tee = Part({At(0, 50), At(180, 50), At(90, 30)});
    const host::ObjectId straight = Part({At(0, 50), At(180, 50)});
    struct Case {
        host::ObjectId part;
        double runDeg;
        double branch;
    };
    // Marks along the run, in either sense, are passed over, which leaves the tee's mark at 90.
    // Here 359.9999 does count as 0, unlike in GetConnectReachAlong, and -0.5 is still near
    // enough. When no mark is left, the run's direction plus 90 is returned, as for the straight
    // part at 0.
    const Case cases[] = {
        {tee, 0.0, 90.0},      {tee, 359.9999, 90.0}, {tee, 180.0, 90.0},
        {tee, -0.5, 90.0},     {straight, 0.0, 90.0}, {straight, 359.9999, 90.0},
        {straight, 270.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runDeg);
        EXPECT_NEAR(GetBranchDirection(c.part, c.runDeg), c.branch, 1e-9);
    }
    // A point on the insertion point lies along every run; fewer than two points give a + 90.
    EXPECT_NEAR(GetBranchDirection(Part({{0, 0, 0}, At(0, 50), At(270, 20)}), 0.0), 270.0, 1e-9);
    // The single mark at 45 is ignored: 300 + 90 - 360 = 30.
    EXPECT_NEAR(GetBranchDirection(Part({At(45, 50)}), 300.0), 30.0, 1e-9);
}

TEST_F(PartQueriesTest, WidenQuadOutlinesChangesWholeGroupsOnly)
{
    // A piece 100 long, 20 wide, along X; p0/p3 across the start, p1/p2 across the end.
    std::vector<host::Point3d> points = {{0, 10, 0},  {100, 10, 0}, {100, -10, 0}, {0, -10, 0},
                                         {1, 2, 3},   {4, 5, 6},    {7, 8, 9}};
    const std::vector<host::Point3d> before = points;
    // The entry already in the list must vanish, as the size check expects just the four points of
    // the whole group.
    std::vector<host::Point3d> out = {{9, 9, 9}};
    // The new half width is 40 / 2 + 5 = 25, so the long sides move from y = 10 and -10 to 25 and
    // -25 while x stays.
    WidenQuadOutlines(points, 40.0, 5.0, &out);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(Same(points[i], before[i])) << "with an out list the points stay";
    ASSERT_EQ(out.size(), 4u);

    // Without a list the points themselves are changed, so this call must come after the one that
    // compares them with their old values.
    WidenQuadOutlines(points, 40.0, 5.0);
    const std::vector<host::Point3d> widened = {
        {0, 25, 0}, {100, 25, 0}, {100, -25, 0}, {0, -25, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i].x, widened[i].x, 1e-9);
        EXPECT_NEAR(points[i].y, widened[i].y, 1e-9);
        EXPECT_NEAR(out[i].y, widened[i].y, 1e-9);
    }
    for (int i = 4; i < 7; ++i)
        EXPECT_TRUE(Same(points[i], before[i])) << "the partial group is left";
}

}  // namespace

namespace {

class PartEndAnglesTest : public tarvo::testing::RouteDrawingTest {
protected:
    // A pipe part at (100, 0) with the view number and connection marks in block coordinates.
    host::ObjectId PipePart(int view, std::vector<host::Point3d> marks)
    {
        kxcomn_test::PartSpec spec{.name = L"RBL-001", .connectMarks = std::move(marks),
                                   .at = {100, 0, 0}};
        // The view number is the sixth field of the link record; the fields before it are filler.
        spec.linkRecord = L"1|a|b|c|d|" + std::to_wstring(view) + L"|";
        return builder->Place(spec);
    }
};

TEST_F(PartEndAnglesTest, EndsByViewNumber)
{
    struct Case {
        const char* says;
        int view;
        std::vector<host::Point3d> marks;
        int set;
        double angle1, angle2;
    };
    // The return value is the number of ends set. View 4 compares distances, here 10 against 20,
    // and takes the mark at 180 degrees; on a tie the second mark wins. With one end set the
    // second angle becomes 0, but with none set both keep the caller's -1.
    const Case cases[] = {
        {"view 1: both ends", 1, {{0, 10, 0}, {-10, 0, 0}}, 2, 90.0, 180.0},
        {"view 4: the farther end only", 4, {{0, 10, 0}, {-20, 0, 0}}, 1, 180.0, 0.0},
        {"view 4: equally far takes the second", 4, {{0, 10, 0}, {0, -10, 0}}, 1, 270.0, 0.0},
        {"view 7: none", 7, {{0, 10, 0}, {-10, 0, 0}}, 0, -1.0, -1.0},
        {"one connection point: the position's result", 1, {{0, 10, 0}}, 0, -1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        double angle1 = -1.0, angle2 = -1.0;
        EXPECT_EQ(GetPartEndAngles(PipePart(c.view, c.marks), angle1, angle2), c.set);
        EXPECT_NEAR(angle1, c.angle1, 1e-9);
        EXPECT_NEAR(angle2, c.angle2, 1e-9);
    }
}

TEST_F(PartEndAnglesTest, OffsetFromTheEditBaseLine)
{
    // This is a reference to the shared state, so these assignments are what
    // GetOffsetFromEditBaseLine sees without any argument for them.
    auto& state = tarvo::routeedit::RouteEditStateValue();
    state.axisStart = {0, 20, 0};
    state.axisEnd = {500, 20, 0};
    state.axisAngleNormal = 90.0;
    // From the part at (100, 0) the direction 90 meets the base line y = 20 at (100, 20). The
    // offset leads from there to the part, hence (0, -20).
    const host::Vector3d offset = GetOffsetFromEditBaseLine(PipePart(1, {}));
    EXPECT_NEAR(offset.x, 0.0, 1e-9);
    EXPECT_NEAR(offset.y, -20.0, 1e-9);
    state.axisAngleNormal = 0.0;  // parallel: measured from the origin
    const host::Vector3d parallel = GetOffsetFromEditBaseLine(PipePart(1, {}));
    EXPECT_NEAR(parallel.x, 100.0, 1e-9);
}

TEST_F(PartEndAnglesTest, GroupMembersInOrder)
{
    const host::ObjectId a = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 1);
    const host::ObjectId b = builder->Piece(L"RT-001", {10, 0, 0}, {20, 0, 0}, 1);
    // The group is built as b, a, so a result in creation order would fail the test.
    const host::ObjectId group = builder->Group(L"*", {b, a});
    // The list starts with an entry to show that success replaces the contents instead of adding
    // to them; the failing call further down leaves them alone.
    host::ObjectIdList members{a};
    EXPECT_EQ(GetGroupMemberIds(group, members), 0);
    EXPECT_EQ(members, (host::ObjectIdList{b, a}));
    EXPECT_EQ(GetGroupMemberIds(a, members), -1) << "no group";
    EXPECT_EQ(members, (host::ObjectIdList{b, a}));
}

}  // namespace

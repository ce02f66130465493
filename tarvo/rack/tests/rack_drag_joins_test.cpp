// How a rack route ends on a rack part: tee or end joint and its points, equipment at a riser or
// 45-degree part, and the records a straight piece hands to its replacement.
#include "tarvo/rack/rack_drag_joins.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

::testing::AssertionResult At(const host::Point3d& point, const host::Point3d& expected)
{
    // Compared by distance with a small tolerance, so rounding in computed coordinates does not
    // count as a difference; a failure prints both points.
    if (point.DistanceTo(expected) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << point.x << ", " << point.y << ", " << point.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// The tests place parts, join them into a group and set the global RackDragTarget where the
// function reads it, then check the out parameters. The group matters as much as the geometry,
// because a target's neighbours and the equipment at a part are looked for there. RackDragTarget
// is not reset between tests, so a test that depends on it sets its own.
class RackDragJoinsTest : public tarvo::testing::TarvoTest {
protected:
    // Every segment is 300 x 100 at level 2500, the values the join is expected to leave in the
    // branch globals.
    host::ObjectId Segment(const wchar_t* name, host::Point3d a, host::Point3d b)
    {
        return builder.Piece(name, a, b, 4,
                             {{L"S121", L"300"}, {L"S122", L"100"}, {L"S401", L"2500"}});
    }
    // The marks are the part's connection points, and their order counts: several results below
    // are the first one.
    host::ObjectId Part(const wchar_t* name, host::Point3d at,
                        const std::vector<host::Point3d>& marks, const Attributes& attributes = {})
    {
        return builder.PartAt(name, at, marks, 4, attributes);
    }

    kxcomn_test::RouteDrawingBuilder builder;
    CCRackView palette;
    dragdata drag;
};

// With a neighbour at both ends the target has no free end, so the new piece can only meet it in
// between. The first two points are then the target's ends, and the third is the new piece's first
// connection point, away from the target.
TEST_F(RackDragJoinsTest, ATargetJoinedAtBothEndsTakesATee)
{
    const host::ObjectId target = Segment(L"RT-T01", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId left = Part(L"RBL-L01", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}});
    const host::ObjectId right = Part(L"RBL-R01", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}});
    builder.Group(L"*", {target, left, right});
    const host::ObjectId newPiece = Segment(L"RT-N01", {500, 800, 0}, {500, 10, 0});
    RackDragTarget = target;
    int middle = -1;
    // Starting from (-1,-1,-1), a point the function leaves alone can be told from one it set to
    // the origin.
    host::Point3d p1{-1, -1, -1}, p2{-1, -1, -1}, p3{-1, -1, -1};
    // The result is -1 here although the join is found, so the kind of join is read from middle: 1
    // for a tee, 0 for an end joint, -1 when nothing was set.
    EXPECT_EQ(ComputeRackJoinPoints(drag, {newPiece}, palette, middle, {500, 0, 0}, p1, p2, p3),
              -1);
    EXPECT_EQ(middle, 1);
    EXPECT_TRUE(At(p1, {0, 0, 0}));
    EXPECT_TRUE(At(p2, {1000, 0, 0}));
    EXPECT_TRUE(At(p3, {500, 800, 0}));
    EXPECT_EQ(RackBranchWidth, 300);
    EXPECT_EQ(RackBranchHeight, 100);
    EXPECT_EQ(RackBranchLevel, 2500.0);
}

// The elbow occupies the end at (1000,0), so the new piece coming from -x joins the free end at
// (0,0). An end joint needs two points: the target's far end and the new piece's far end.
TEST_F(RackDragJoinsTest, ATargetWithOneNeighbourJoinsAtTheEndTouchingIt)
{
    const host::ObjectId target = Segment(L"RT-T01", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId elbow = Part(L"RBL-E01", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}});
    builder.Group(L"*", {target, elbow});
    const host::ObjectId newPiece = Segment(L"RT-N01", {-800, 0, 0}, {-10, 0, 0});
    RackDragTarget = target;
    int middle = -1;
    host::Point3d p1{-1, -1, -1}, p2{-1, -1, -1}, p3{-1, -1, -1};
    (void)ComputeRackJoinPoints(drag, {newPiece}, palette, middle, {0, 0, 0}, p1, p2, p3);
    EXPECT_EQ(middle, 0);
    EXPECT_TRUE(At(p1, {1000, 0, 0})) << "T1 touches the neighbour";
    EXPECT_TRUE(At(p2, {-800, 0, 0})) << "the new piece's first connection point";
    EXPECT_TRUE(At(p3, {-1, -1, -1})) << "left untouched";
}

// Without a neighbour the drag line decides. The join point and the drag point both have x = 200,
// so the target's ends lie 200 and 800 from that line; the one at 1000 is farther and becomes the
// first point.
TEST_F(RackDragJoinsTest, ALoneTargetJoinsAtTheEndFartherFromTheDragLine)
{
    const host::ObjectId target = Segment(L"RT-T01", {0, 0, 0}, {1000, 0, 0});
    builder.Group(L"*", {target});
    const host::ObjectId newPiece = Segment(L"RT-N01", {200, 800, 0}, {200, 10, 0});
    RackDragTarget = target;
    drag.point = {200, 300, 0};
    int middle = -1;
    host::Point3d p1, p2, p3;
    (void)ComputeRackJoinPoints(drag, {newPiece}, palette, middle, {200, 0, 0}, p1, p2, p3);
    EXPECT_EQ(middle, 0);
    EXPECT_TRUE(At(p1, {1000, 0, 0}));
    EXPECT_TRUE(At(p2, {200, 800, 0}));
}

TEST_F(RackDragJoinsTest, NothingIsSetWithoutPointsOrAGroup)
{
    const host::ObjectId target = Segment(L"RT-T01", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId newPiece = Segment(L"RT-N01", {200, 800, 0}, {200, 10, 0});
    const host::ObjectId bare = Part(L"RBX-001", {0, 0, 0}, {{0, 0, 0}});
    // One target has a single connection point and belongs to no group, the other is a null id.
    // Both leave middle and the points at their starting values.
    for (const host::ObjectId dragTarget : {bare, host::ObjectId()}) {
        RackDragTarget = dragTarget;
        int middle = -1;
        host::Point3d p1{-1, -1, -1}, p2 = p1, p3 = p1;
        EXPECT_EQ(ComputeRackJoinPoints(drag, {newPiece}, palette, middle, {}, p1, p2, p3), -1);
        EXPECT_EQ(middle, -1);
        EXPECT_TRUE(At(p1, {-1, -1, -1}));
    }
    (void)target;
}

// The search can start from the riser, the 45-degree part or the equipment, and each time the
// extra data comes from the 45-degree part in the same group.
TEST_F(RackDragJoinsTest, EquipmentAtARackPartIsFoundWithTheFortyFivesData)
{
    const host::ObjectId riser = Part(L"RBS-001", {0, 0, 0}, {{0, 0, 0}, {0, 0, 500}});
    const host::ObjectId slope = Part(L"RB45L-001", {0, 0, 0}, {{0, 0, 0}, {300, 0, 0}},
                                      {{L"SSP1", L"300.0 100.0 200.0 100.0"}, {L"SSP2", L"45.0"}});
    // Fields are split at the bars and counted from 0, so field 1 of this record is the 1 after
    // the 4.
    ASSERT_EQ(hostutil::WriteXDataStrings(slope, kxcomn::kLinkApp, {L"4|1|03|LJDF30|"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId pump = Part(L"KK-001", {0, 0, 0}, {{0, 0, 0}});
    builder.Group(L"*", {riser, slope, pump});

    // Away from every part, so that (0,0,0) afterwards shows the point was moved to the
    // equipment's connection.
    host::Point3d point{50, 50, 0};
    host::ObjectId found;
    std::wstring girder;
    std::array<double, 3> sizes{};
    EXPECT_TRUE(FindEquipmentAtRackPart(riser, point, found, {&girder, &sizes}));
    EXPECT_EQ(found, pump);
    EXPECT_TRUE(At(point, {0, 0, 0}));
    EXPECT_EQ(girder, L"1") << "KX_LINK field 1 of the 45-degree part";
    // The sizes are the first three numbers of SSP1; the fourth, 100.0, has no place in the array.
    EXPECT_EQ(sizes, (std::array<double, 3>{300, 100, 200}));

    // The 45-degree part gives its own data; the equipment is joined at its first point.
    found = {};
    girder.clear();
    EXPECT_TRUE(FindEquipmentAtRackPart(slope, point, found, {&girder}));
    EXPECT_EQ(found, pump);
    EXPECT_EQ(girder, L"1");

    // From the equipment: the 45-degree part at its connection point.
    girder.clear();
    // 10 from the 45-degree part's first connection point and 290 from its second, so a near match
    // is enough; the point need not coincide.
    host::Point3d near{10, 0, 0};
    EXPECT_TRUE(FindEquipmentAtRackPart(pump, near, found, {&girder}));
    EXPECT_EQ(girder, L"1");
}

// A failed search leaves the caller's point and id as they were. Both ways to fail are tried:
// first without a group, then in a group that has no equipment.
TEST_F(RackDragJoinsTest, NoEquipmentOrNoGroupFindsNothing)
{
    const host::ObjectId riser = Part(L"RBS-001", {0, 0, 0}, {{0, 0, 0}, {0, 0, 500}});
    const host::ObjectId slope = Part(L"RB45L-001", {0, 0, 0}, {{0, 0, 0}, {300, 0, 0}});
    host::Point3d point{50, 50, 0};
    host::ObjectId found;
    EXPECT_FALSE(FindEquipmentAtRackPart(riser, point, found)) << "no group";
    builder.Group(L"*", {riser, slope});
    EXPECT_FALSE(FindEquipmentAtRackPart(riser, point, found)) << "no equipment";
    EXPECT_TRUE(found.IsNull());
    EXPECT_TRUE(At(point, {50, 50, 0}));
}

// The replacement takes over the link record, the sizes and the group, but keeps its own length:
// S304 is 600, from its marks, and not the 1000 of the old piece.
TEST_F(RackDragJoinsTest, SegmentRecordsAreCarriedToTheNewPiece)
{
    const host::ObjectId old = Segment(L"RT-O01", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId other = Segment(L"RT-O02", {1000, 0, 0}, {2000, 0, 0});
    // The group is made before the replacement exists, so the replacement's membership at the end
    // comes from the transfer.
    const host::ObjectId group = builder.Group(L"*", {old, other});
    kxcomn_test::PartSpec fresh;
    fresh.name = L"RT-N01";
    fresh.connectMarks = {{0, 0, 0}, {600, 0, 0}};
    fresh.lengthMarks = {{0, 0, 0}, {600, 0, 0}};
    const host::ObjectId replacement = builder.Place(fresh);
    TransferRackSegmentRecords(old, replacement);
    EXPECT_EQ(hostutil::XDataStrings(replacement, kxcomn::kLinkApp),
              hostutil::XDataStrings(old, kxcomn::kLinkApp));
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(replacement, L"S304"), L"600");
    EXPECT_EQ(attributes.GetValueAttID(replacement, L"S121"), L"300");
    EXPECT_EQ(RuleComn_getGroupID(replacement, 4), group);
}

}  // namespace
}  // namespace tarvo::rack

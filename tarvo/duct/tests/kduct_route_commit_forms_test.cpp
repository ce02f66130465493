// The route core's services the flexible-duct route commit calls: the redraw record, the route
// group collected in route order, the rebuild of a piece through a tee and the attribute setter.
#include "queued_models_3d.h"
#include "kduct_fixture.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// A maker that makes the route-line block of the line.
int LineBlockMaker(host::ObjectId, host::Line* line, Point3d a, Point3d b, host::ObjectId* newId,
                   double* length)
{
    // The piece handed in first is not used: the block depends on the line and the two points
    // alone, and the block routine's result is passed back unchanged.
    return RuleComn_rootBlock(line, a, b, newId, length);
}

// Pieces are placed straight into the drawing by the builder, without a drag, so these tests call
// the route services on parts whose ends and height are known.
class KDuctRouteCommitForms : public KDuctTest {
protected:
    void SetUp() override
    {
        KDuctTest::SetUp();
        // Holding starts after the base set-up, so the ids a service queues for 3D stay in the
        // queue until the test takes them.
        HoldQueued3DModels();
    }
    host::ObjectId Piece(const wchar_t* name, const Point3d& a, const Point3d& b)
    {
        // The S401 given here is the height 2500 that the later tests read back, first through a
        // rebuild and then through the attribute setter.
        return builder->Piece(name, a, b, 2, {{L"S401", L"2500"}, {L"S304", L"0"}});
    }
    static std::pair<Point3d, Point3d> RoutePoints(host::ObjectId piece)
    {
        Point3d start;
        Point3d end;
        EXPECT_EQ(RuleComn_rootPoint(piece, start, end, false), 0);
        return {start, end};
    }
    static bool Same(const Point3d& a, const Point3d& b) { return a.DistanceTo(b) < 1e-6; }
    static duct::flex::KDuctDragState& State() { return duct::flex::KDuctDragSetupState().drag; }
};

TEST_F(KDuctRouteCommitForms, TheRouteGroupIsCollectedInRouteOrderFromTheListsFirstMember)
{
    // The pieces join end to end at (1000,0) and (1000,800), while the group gets them as c, a, b,
    // so the order a, b, c cannot be the order of insertion. The stranger continues from c's end
    // but is no member: touching the route is not enough to be collected.
    const host::ObjectId a = Piece(L"RT-A", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId b = Piece(L"RT-B", {1000, 0, 0}, {1000, 800, 0});
    const host::ObjectId c = Piece(L"RT-C", {1000, 800, 0}, {2000, 800, 0});
    const host::ObjectId stranger = Piece(L"RT-X", {2000, 800, 0}, {3000, 800, 0});
    const host::ObjectId group = builder->Group(L"*", {c, a, b});

    host::ObjectIdList parts;
    std::vector<Point3d> points;
    // The list starts with the stranger, which is passed over because it is not in the group; a is
    // the first entry that is, and the route is followed from there.
    EXPECT_EQ(KDuctCore_CollectPlanParts(group, {stranger, a}, parts, points), 3);
    EXPECT_EQ(parts, (host::ObjectIdList{a, b, c}));
    ASSERT_EQ(points.size(), 3u);
    // Three parts give three points, and the last of them is the far end of c.
    EXPECT_TRUE(Same(points[2], {2000, 800, 0}));
    EXPECT_EQ(TakeQueued3DModels(), (host::ObjectIdList{a, b, c}));

    // Without a group, or with no member in the list, nothing is found.
    EXPECT_EQ(KDuctCore_CollectPlanParts({}, {a}, parts, points), 0);
    // The list still held the three ids of the call before, so finding nothing must also empty it.
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(KDuctCore_CollectPlanParts(group, {stranger}, parts, points), 0);
}

TEST_F(KDuctRouteCommitForms, ThePieceRunningOnThroughATeeIsRebuiltToTheNewEnd)
{
    // Both pieces touch the tee point (1000,0), but only this one lies along the new segment to
    // (2500,0). It is extended although it is passed second: 0 to 1000 becomes 0 to 2500, and the
    // branch stays.
    const host::ObjectId along = Piece(L"RT-A", {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId branch = Piece(L"RT-B", {1000, 0, 0}, {1000, 800, 0});
    host::ObjectId replaced;
    const host::ObjectId rebuilt = KDuctCore_MergeThroughSymbol(
        &LineBlockMaker, branch, along, replaced, {1000, 0, 0}, {2500, 0, 0}, 1, 2);
    ASSERT_FALSE(rebuilt.IsNull());
    EXPECT_EQ(replaced, along);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(along));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(branch));
    const auto [start, end] = RoutePoints(rebuilt);
    EXPECT_TRUE(Same(start, {0, 0, 0}));
    EXPECT_TRUE(Same(end, {2500, 0, 0}));
    std::wstring height;
    DuctCore_GetAttrValue(rebuilt, L"S401", height);
    // The rebuild makes a new object, so the height has to be carried over from the piece it
    // replaces.
    EXPECT_EQ(height, L"2500");

    // A direction neither piece has rebuilds nothing.
    host::ObjectId none;
    // From (1000,0) to (1700,700) the segment runs at 45 degrees, in line with neither the x piece
    // nor the y piece. The result and the replaced id both stay null.
    EXPECT_TRUE(KDuctCore_MergeThroughSymbol(&LineBlockMaker, branch, rebuilt, none, {1000, 0, 0},
                                             {1700, 700, 0}, 1, 2)
                    .IsNull());
    EXPECT_TRUE(none.IsNull());
}

TEST_F(KDuctRouteCommitForms, OneAttributeItemIsSetOrAppendedAndTheHeightRead)
{
    const host::ObjectId piece = Piece(L"RT-A", {0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(KDuctCore_GetEquipmentConnectHeight(piece), 2500.0);
    // S401 is already on the piece and is overwritten; S041 further down is not among the items
    // Piece gives it and has to be appended. Both give 0.
    EXPECT_EQ(KDuctCore_SetPartAttr(piece, L"S401", L"2800"), 0);
    EXPECT_EQ(KDuctCore_GetEquipmentConnectHeight(piece), 2800.0);
    EXPECT_EQ(KDuctCore_SetPartAttr(piece, L"S041", L"MARU"), 0);
    std::wstring shape;
    DuctCore_GetAttrValue(piece, L"S041", shape);
    EXPECT_EQ(shape, L"MARU");

    // An object that cannot be written is told; one without the item reads 0.
    EXPECT_EQ(KDuctCore_SetPartAttr(host::ObjectId(), L"S401", L"2800"), -1);
    // A missing height and a height of zero look the same to the caller, as both read 0.0.
    EXPECT_EQ(KDuctCore_GetEquipmentConnectHeight(builder->Place({.name = L"RB-X"})), 0.0);
}

}  // namespace
}  // namespace tarvo::testing

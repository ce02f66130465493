// The rack engine utilities: free connection points, side offsets of a segment, the link record
// fields and the elbow extent.
#include "tarvo/rack/rack_utilities.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"

namespace tarvo::rack {
namespace {

using RackUtilitiesTest = tarvo::testing::TarvoTest;

// The marks go in as a then b, so a is the part's first connection point. Counted between the
// bars, the default link record holds 45 in its seventh field and 1 in its eighth, the two values
// LinkSlopeFields reads back.
host::ObjectId RackPiece(kxcomn_test::RouteDrawingBuilder& builder, host::Point3d a,
                         host::Point3d b, const std::wstring& link = L"4|0|01|LJDF20||1|45|1|")
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-RACK";
    spec.connectMarks = {a, b};
    spec.linkRecord = link;
    spec.attributes = {{L"SSP1", L"300.0 100.0 300.0 100.0"}, {L"S401", L"2500"}};
    return builder.Place(spec);
}

TEST_F(RackUtilitiesTest, FreeConnectPointOfAJoinedPiece)
{
    kxcomn_test::RouteDrawingBuilder builder;
    // Both pieces have a point at x = 1000, so the first piece is joined there and its one free
    // end is at x = 0.
    const host::ObjectId first = RackPiece(builder, {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId second = RackPiece(builder, {1000, 0, 0}, {2000, 0, 0});
    // The group is what makes the shared point count as joined; the next test leaves it out and
    // gets a free count of -1.
    builder.Group(L"*", {first, second});
    // The second near point is 10 from the joined end and 990 from the free one. A plain
    // nearest-point search would answer 1000 there, so it shows that the free end wins.
    for (const host::Point3d nearPoint : {host::Point3d{0, 0, 0}, host::Point3d{990, 0, 0}}) {
        int count = 0, freeCount = 0;
        std::vector<host::Point3d> points;
        host::Point3d point{};
        EXPECT_EQ(FindFreeConnectPoint(first, nearPoint, count, points, freeCount, point, 4), 0);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(freeCount, 1);
        EXPECT_EQ(point.x, 0.0) << "the free end, whatever the near point";
    }
}

TEST_F(RackUtilitiesTest, FreeConnectPointWithoutARackGroup)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId piece = RackPiece(builder, {0, 0, 0}, {1000, 0, 0});
    int count = 0, freeCount = 0;
    std::vector<host::Point3d> points;
    host::Point3d point{};
    // The near point is about 100 from the end at x = 1000 and about 900 from the other. With no
    // group to tell free ends from joined ones, distance decides.
    FindFreeConnectPoint(piece, {900, 10, 0}, count, points, freeCount, point, 4);
    EXPECT_EQ(freeCount, -1);
    EXPECT_EQ(point.x, 1000.0) << "the nearest connection point";
    // A RackCore_ name answers the same.
    EXPECT_EQ(RackCore_FindFreeConnectPoint(piece, {10, 0, 0}, count, points, freeCount, point, 4),
              0);
    // The near point is now 10 from the start, so the answer has moved to the other end.
    EXPECT_EQ(point.x, 0.0);
}

// Without a base point the results are measured from a, not from the drawing's origin. In the
// third case a is at x = 1000, yet s.x is 0 and t.x is 0 - 1000 = -1000. Its direction of 180
// degrees is folded to 0, so the 90 degree side stays at +50 in y; unfolded it would be -50.
TEST_F(RackUtilitiesTest, OffsetSegment)
{
    struct Case {
        host::Point3d a, b;
        double d;
        host::Point3d s, t;
    } cases[] = {
        {{0, 0, 0}, {0, 1000, 0}, 50, {-50, 0, 0}, {-50, 1000, 0}},
        {{0, 0, 0}, {1000, 0, 0}, 50, {0, 50, 0}, {1000, 50, 0}},
        {{1000, 0, 0}, {0, 0, 0}, 50, {0, 50, 0}, {-1000, 50, 0}},  // folded below 180
    };
    for (const Case& c : cases) {
        host::Point3d s{}, t{};
        OffsetRackSegment(c.a, c.b, c.d, 90, s, t);
        EXPECT_NEAR(s.x, c.s.x, 1e-9);
        EXPECT_NEAR(s.y, c.s.y, 1e-9);
        EXPECT_NEAR(t.x, c.t.x, 1e-9);
        EXPECT_NEAR(t.y, c.t.y, 1e-9);
    }
    // With a base point the results are measured from it instead: 0 - (-100) = 100 in x for both
    // ends. The offset is 0 here, so the base alone causes the shift.
    const host::Point3d base{-100, 0, 0};
    host::Point3d s{}, t{};
    RackCore_OffsetSegment({0, 0, 0}, {0, 1000, 0}, 0, 90, s, t, &base);
    EXPECT_NEAR(s.x, 100, 1e-9);
    EXPECT_NEAR(t.y, 1000, 1e-9);
}

TEST_F(RackUtilitiesTest, SecondBarField)
{
    // The starting text shows that both calls write the field: the first replaces it, and the
    // empty record clears it as well as returning -1.
    std::wstring field = L"old";
    EXPECT_EQ(GetSecondBarField(L"2|RB45L|x|", field), 0);
    EXPECT_EQ(field, L"RB45L");
    EXPECT_EQ(GetSecondBarField(L"", field), -1);
    EXPECT_EQ(field, L"");
}

TEST_F(RackUtilitiesTest, LinkSlopeFields)
{
    kxcomn_test::RouteDrawingBuilder builder;
    // This record stops after its seventh field, 45, with no bar behind it, so there is no eighth
    // field to read.
    const host::ObjectId seven =
        RackPiece(builder, {0, 0, 0}, {1000, 0, 0}, L"4|0|01|LJDF20||1|45");
    const host::ObjectId eight = RackPiece(builder, {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId down =
        RackPiece(builder, {0, 0, 0}, {1000, 0, 0}, L"4|0|01|LJDF30||1|30|2|");
    double angle = -1;
    int upDown = -1;
    // False reports the missing eighth field, but the angle has been written by then. A caller has
    // to test the result before it uses upDown.
    EXPECT_FALSE(GetRackLinkSlope(seven, angle, upDown));
    EXPECT_EQ(angle, 45.0) << "the angle is set without an eighth field";
    EXPECT_TRUE(RackCore_GetPieceSlope(eight, angle, upDown));
    EXPECT_EQ(upDown, 1);
    EXPECT_TRUE(GetRackLinkSlope(down, angle, upDown));
    EXPECT_EQ(angle, 30.0);
    EXPECT_EQ(upDown, 2);
    EXPECT_EQ(RackCore_GetLinkSeventhField(down), 30.0);
    EXPECT_EQ(GetRackLinkSlopeAngle(host::ObjectId{}), 0.0);
    // A null id also resets the angle, which still held 30 from the record read before.
    EXPECT_FALSE(GetRackLinkSlope(host::ObjectId{}, angle, upDown));
    EXPECT_EQ(angle, 0.0);
}

TEST_F(RackUtilitiesTest, LayerColourAndLineStyle)
{
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-RACK";
    spec.connectMarks = {{0, 0, 0}, {10, 0, 0}};
    spec.layer = L"RACK";
    const host::ObjectId piece = builder.Place(spec);
    std::wstring layer;
    // A marker value: the check below only needs to see that the call replaced it, whatever colour
    // the layer gives.
    unsigned short colour = 999;
    EXPECT_EQ(GetBlockRefLayerAndColor(piece, layer, colour), 0);
    EXPECT_EQ(layer, L"RACK");
    EXPECT_NE(colour, 999);
    EXPECT_EQ(GetBlockRefLayerAndColor(host::ObjectId{}, layer, colour), -1);
    int weight = 77;
    std::wstring type = L"kept";
    // Unlike the layer reader above, this one returns 0 for a null id and leaves both outputs
    // alone, so the result does not tell a caller that nothing was read.
    EXPECT_EQ(GetEntityLineStyle(host::ObjectId{}, weight, type), 0);
    EXPECT_EQ(weight, 77);
    EXPECT_EQ(type, L"kept");
}

TEST_F(RackUtilitiesTest, ElbowExtent)
{
    // The extent is worked out from these shared settings, not from arguments, so they have to be
    // set before the call.
    RackMainWidth = RackBranchWidth = 300;
    RackMainHeight = RackBranchHeight = 100;
    double extent = -1;
    EXPECT_EQ(GetRackElbowExtent(0, extent), 0);
    EXPECT_GT(extent, 0.0);
    // With this override the result is still 0, meaning success, and the extent is overwritten
    // with 0 instead of keeping the value of the first call.
    RackVerticalElbowOverride = 1;
    RackVerticalElbowOverrideView = 0;
    EXPECT_EQ(GetRackElbowExtent(0, extent), 0);
    EXPECT_EQ(extent, 0.0) << "no elbow, no extent";
}

}  // namespace
}  // namespace tarvo::rack

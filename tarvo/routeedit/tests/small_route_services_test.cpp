// Refrigerant copper pipes, connection points by direction and coincidence, same-height
// filtering and the route pieces connected around a group of parts.
#include "tarvo/routeedit/rework/connect_point_lookups.h"
#include "tarvo/routeedit/rework/refrigerant_pipes.h"
#include "tarvo/routeedit/rework/same_height_parts.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test places its own parts through the fixture's builder and hands their ids to free
// functions, which judge them by link record, attributes, direction or coinciding connection
// points. Answers come back as flags, indexes, counts or id lists, so the order of a list and the
// negative codes are checked along with the hits.
class SmallRouteServicesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Linked(const std::wstring& name, const std::wstring& link,
                          const std::wstring& height = L"")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.linkRecord = link;
        // An empty height leaves S401 off the part altogether instead of writing a blank value.
        if (!height.empty())
            spec.attributes = {{L"S401", height}};
        return builder->Place(spec);
    }
};

TEST_F(SmallRouteServicesTest, CopperRefrigerantPipesByTheirLinkFields)
{
    // The steel pipe differs from this one only in the fifth link field and the drain only in the
    // third, so each refusal rests on a single field. The short record ends before the fifth field
    // and must be refused as well.
    const host::ObjectId copper = Linked(L"RT-001", L"1|冷媒・ドレン|冷媒管|x|CUPR|0");
    const host::ObjectId steel = Linked(L"RT-002", L"1|冷媒・ドレン|冷媒管|x|SGP|0");
    const host::ObjectId drain = Linked(L"RT-003", L"1|冷媒・ドレン|ドレン管|x|CUPR|0");
    const host::ObjectId shortRecord = Linked(L"RT-004", L"1|冷媒・ドレン|冷媒管");
    const host::ObjectId noRecord = Linked(L"RT-005", L"");
    EXPECT_TRUE(IsCopperRefrigerantPipe(copper));
    EXPECT_FALSE(IsCopperRefrigerantPipe(steel));
    EXPECT_FALSE(IsCopperRefrigerantPipe(drain));
    EXPECT_FALSE(IsCopperRefrigerantPipe(shortRecord));
    EXPECT_FALSE(IsCopperRefrigerantPipe(noRecord));
    // One matching pipe is enough for 1. It stands in the middle, so a test of the first or last
    // entry alone would fail.
    EXPECT_EQ(RouteEdit_AnyRefrigerantPipe({steel, copper, drain}), 1);
    EXPECT_EQ(RouteEdit_AnyRefrigerantPipe({steel, drain, noRecord}), 0);
    EXPECT_EQ(RouteEdit_AnyRefrigerantPipe({}), 0);
}

TEST_F(SmallRouteServicesTest, ConnectPointsByDirectionFromThePosition)
{
    // Seen from the position (100, 100), point 0 lies at 90 degrees and point 1 at 0 degrees. That
    // is why -90 finds point 0, as the opposite of 90, while 45 fits neither.
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {100, 100, 0}, {{100, 200, 0}, {200, 100, 0}}, 2);
    struct Case {
        double angle;
        int result;
        host::Point3d point;
    };
    // The result 0 means found and is no index: it is the same for both connection points. On -2
    // the point keeps its start value.
    const Case cases[] = {
        {359.9996, 0, {200, 100, 0}},  // rounds to 0
        {180, 0, {200, 100, 0}},       // the opposite direction counts
        {-90, 0, {100, 200, 0}},
        {45, -2, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        host::Point3d point(-1, -1, -1);
        EXPECT_EQ(RouteEdit_GetConnectPointByAngle(elbow, c.angle, point, nullptr), c.result);
        EXPECT_TRUE(point.IsEqualTo(c.point));
    }
    host::Point3d point(-1, -1, -1);
    EXPECT_EQ(RouteEdit_GetConnectPointByAngle(host::ObjectId(), 0, point, nullptr), -1);
    // Angle 0 finds a point when no layer is given, so here it is the layer name alone that takes
    // the hit away.
    EXPECT_EQ(RouteEdit_GetConnectPointByAngle(elbow, 0, point, L"_KX_NO_SUCH_LAYER"), -2);
}

TEST_F(SmallRouteServicesTest, TheFirstListedPointOnAConnectionPoint)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    // The index counts in the passed list. Both (100, 0, 0) and (0, 0, 0) lie on connection
    // points, and the one listed earlier wins, whatever the piece's own point order.
    EXPECT_EQ(RouteEdit_FindPointOnConnectPoints(piece, {{5, 5, 0}, {100, 0, 0}, {0, 0, 0}}), 1);
    EXPECT_EQ(RouteEdit_FindPointOnConnectPoints(piece, {{5, 5, 0}}), -1);
    EXPECT_EQ(RouteEdit_FindPointOnConnectPoints(piece, {}), -1);
    // The listed point equals the part's position, but without connection points there is nothing
    // to match.
    const host::ObjectId bare = builder->PartAt(L"RBE-001", {0, 0, 0}, {}, 2);
    EXPECT_EQ(RouteEdit_FindPointOnConnectPoints(bare, {{0, 0, 0}}), -1);
}

TEST_F(SmallRouteServicesTest, OnlyPartsAtTheSameHeightOrOfViewOneOrTwoStay)
{
    const host::ObjectId part = Linked(L"RT-001", L"1|a|b|c|d|0", L"1000");
    const host::ObjectId same = Linked(L"RBL-001", L"1|a|b|c|d|0", L"1000");
    const host::ObjectId higher = Linked(L"RBL-002", L"1|a|b|c|d|0", L"1500");
    const host::ObjectId viewOne = Linked(L"RBL-003", L"1|a|b|c|d|1", L"1500");
    const host::ObjectId viewTwo = Linked(L"RBL-004", L"1|a|b|c|d|2", L"800");
    const host::ObjectId viewThree = Linked(L"RBL-005", L"1|a|b|c|d|3", L"800");
    // The list is edited in place and keeps its order. The part at 1500 is listed twice and must
    // go from both places, while the parts whose last link field is 1 or 2 stay in spite of their
    // heights.
    host::ObjectIdList ids{higher, same, viewOne, viewThree, viewTwo, higher};
    EXPECT_EQ(RouteEdit_KeepSameHeightParts(part, ids), 3);
    EXPECT_EQ(ids, (host::ObjectIdList{same, viewOne, viewTwo}));
}

TEST_F(SmallRouteServicesTest, RoutePiecesAroundAPartAndItsNeighboursOnceEach)
{
    // a - elbow - b - symbol - c, the elbow and the symbol being the parts looked around.
    const host::ObjectId a = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    // This piece touches the elbow at (100, 100) and the symbol at (100, 200), so it is reached
    // from both parts and must still be appended once.
    const host::ObjectId b = builder->Piece(L"RT-002", {100, 100, 0}, {100, 200, 0}, 2);
    const host::ObjectId c = builder->Piece(L"RT-003", {200, 200, 0}, {300, 200, 0}, 2);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}}, 2);
    const host::ObjectId symbol =
        builder->PartAt(L"RBL-002", {100, 200, 0}, {{100, 200, 0}, {200, 200, 0}}, 2);
    const host::ObjectIdList candidates{a, b, c, elbow, symbol};
    // The list starts with c in it: earlier entries are kept in front, and c is not added again
    // when the symbol reaches it.
    host::ObjectIdList out{c};
    RouteEdit_CollectConnectedPieces(2, candidates, a, elbow, {symbol}, out);
    EXPECT_EQ(out, (host::ObjectIdList{c, b})) << "appended without duplicates, a left out";
    out.clear();
    // With a null id nothing is left out, so a, which touches the elbow at (100, 0), now appears.
    RouteEdit_CollectConnectedPieces(2, candidates, host::ObjectId(), elbow, {symbol}, out);
    EXPECT_EQ(out, (host::ObjectIdList{a, b, c}));
    out.clear();
    RouteEdit_CollectConnectedPieces(1, candidates, host::ObjectId(), elbow, {symbol}, out);
    EXPECT_TRUE(out.empty()) << "pieces of another route kind";
}

}  // namespace

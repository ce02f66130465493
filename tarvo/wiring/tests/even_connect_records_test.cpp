// The connection records of evenly connected wiring routes on a panel's left side: the way to
// each route's first corner, the side it turns to (straight through a branch symbol, the lengths
// adding up), the order that follows, the siblings of a route, a sibling whose far end cannot be
// found and one whose far end is at other equipment.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/even_connect_records.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class EvenConnectRecordsTest : public RouteDrawingTest {
protected:
    // The panel at (50, 20) with its connection point (0, 20) on its left side.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        panel = builder->PartAt(L"KK-P", {50, 20, 0}, {{0, 20, 0}}, 0, {{L"S501", L"E11"}});
        members.push_back(panel);
    }
    host::ObjectId Wire(host::Point3d a, host::Point3d b)
    {
        const host::ObjectId piece = builder->Piece(L"RT-W", a, b, 3);
        members.push_back(piece);
        return piece;
    }
    host::ObjectId Symbol(const wchar_t* name, host::Point3d at, std::vector<host::Point3d> marks)
    {
        const host::ObjectId symbol = builder->PartAt(name, at, marks, 3);
        members.push_back(symbol);
        return symbol;
    }
    // A route from the panel's point west to x, then a bend turning south (left) or north (right).
    host::ObjectId Turning(double x, bool left)
    {
        const double dy = left ? -10 : 10;
        const host::ObjectId route = Wire({0, 20, 0}, {x, 20, 0});
        Symbol(L"RB-BEND", {x, 20, 0}, {{x, 20, 0}, {x, 20 + dy, 0}});
        Wire({x, 20 + dy, 0}, {x, 20 + 10 * dy, 0});
        return route;
    }
    void Group() { builder->Group(L"*", members); }

    host::ObjectId panel;
    host::ObjectIdList members;
};

TEST_F(EvenConnectRecordsTest, LeftTurnsShortestFirstStraightThenRightTurnsLongestFirst)
{
    const host::ObjectId left100 = Turning(-100, true);
    const host::ObjectId left50 = Turning(-50, true);
    const host::ObjectId straight = Wire({0, 20, 0}, {-150, 20, 0});
    const host::ObjectId right70 = Turning(-70, false);
    // Straight through a branch symbol at -30, on to a bend turning north at -300.
    const host::ObjectId through = Wire({0, 20, 0}, {-30, 20, 0});
    Symbol(L"RBT-1", {-30, 20, 0}, {{-30, 20, 0}, {-40, 20, 0}, {-35, 30, 0}});
    Wire({-40, 20, 0}, {-300, 20, 0});
    const host::ObjectId farBend = Symbol(L"RB-BEND", {-300, 20, 0}, {{-300, 20, 0}, {-300, 30, 0}});
    Wire({-300, 30, 0}, {-300, 100, 0});
    Group();

    host::ObjectIdList siblings;
    ASSERT_TRUE(wiring::CollectSiblingRoutes(panel, left100, siblings));
    EXPECT_EQ(siblings, (host::ObjectIdList{left50, straight, right70, through}));

    ConnectRecordVector records;
    ASSERT_TRUE(wiring::BuildSiblingRecords(panel, {left100, left50, straight, right70, through},
                                            records));
    struct Expected {
        host::ObjectId route;
        int turnSide;
        double length;
    };
    const Expected unsorted[] = {
        {left100, 1, 100}, {left50, 1, 50}, {straight, 2, 150}, {right70, 3, 70}, {through, 3, 290}};
    ASSERT_EQ(records.size(), 5u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].piece, unsorted[i].route);
        EXPECT_EQ(records[i].category, unsorted[i].turnSide);
        EXPECT_NEAR(records[i].length, unsorted[i].length, 1e-9);
        EXPECT_EQ(records[i].endIndex, 0u);
    }
    EXPECT_EQ(records[4].junction, farBend) << "the bend after the branch is the corner";
    EXPECT_TRUE(records[2].junction.IsNull());

    duct::SortEvenBranches(records);
    const host::ObjectId order[] = {left50, left100, straight, through, right70};
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].piece, order[i]) << "position " << i;
}

TEST_F(EvenConnectRecordsTest, AFarEndThatCannotBeFoundIsReportedAndSortsAsStraight)
{
    const host::ObjectId left = Turning(-100, true);
    // A route piece reads at least two points (its insertion point twice when it has no marks),
    // so only a sibling that cannot be opened has no far end.
    const host::ObjectId stub;
    Group();
    host::Transcript::Get().Clear();
    ConnectRecordVector records;
    ASSERT_TRUE(wiring::BuildSiblingRecords(panel, {stub, left}, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].piece, stub);
    EXPECT_EQ(records[0].category, 2);
    EXPECT_NE(host::Transcript::Get().Text().find(L"KikiEvenConnectError:connect point not found."),
              std::wstring::npos);
    EXPECT_EQ(records[1].category, 1);
}

TEST_F(EvenConnectRecordsTest, ASiblingEndingAtOtherEquipmentStopsTheRecords)
{
    const host::ObjectId left = Turning(-100, true);
    const host::ObjectId toOther = Wire({0, 20, 0}, {-500, 20, 0});
    members.push_back(builder->PartAt(L"KK-Q", {-550, 20, 0}, {{-500, 20, 0}}, 0));
    Group();
    ConnectRecordVector records;
    EXPECT_FALSE(wiring::BuildSiblingRecords(panel, {left, toOther}, records));
    ASSERT_EQ(records.size(), 1u);
    host::ObjectId found;
    EXPECT_TRUE(wiring::FindEquipmentAtPoint(toOther, {-500, 20, 0}, found));
    EXPECT_FALSE(wiring::FindEquipmentAtPoint(left, {-100, 20, 0}, found));
}

TEST_F(EvenConnectRecordsTest, FarEndContactPointAndSiblingsOfAPanelInNoGroup)
{
    const host::ObjectId outward = Wire({0, 20, 0}, {-100, 20, 0});
    const host::ObjectId inward = Wire({-100, 40, 0}, {0, 20.15, 0});
    const host::ObjectId loose = Wire({-100, 60, 0}, {-10, 60, 0});
    struct Case {
        const char* name;
        host::ObjectId route;
        host::Point3d farPoint;
        unsigned endIndex;
    };
    const Case cases[] = {
        {"first end at the panel", outward, {-100, 20, 0}, 0},
        {"second end at the panel within 0.2", inward, {-100, 40, 0}, 1},
        {"no end at the panel: the end nearer the insertion point", loose, {-100, 60, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Point3d farPoint;
        unsigned endIndex = 9;
        ASSERT_TRUE(wiring::GetRouteFarEnd(panel, c.route, farPoint, endIndex));
        EXPECT_LT(farPoint.DistanceTo(c.farPoint), 1e-9);
        EXPECT_EQ(endIndex, c.endIndex);
    }
    host::Point3d contact;
    EXPECT_TRUE(wiring::GetRouteContactPoint(panel, inward, contact));
    EXPECT_LT(contact.DistanceTo({0, 20.15, 0}), 1e-9);
    EXPECT_FALSE(wiring::GetRouteContactPoint(panel, loose, contact));
    host::ObjectIdList siblings;
    EXPECT_FALSE(wiring::CollectSiblingRoutes(panel, outward, siblings)) << "no group yet";
    Group();
    ASSERT_TRUE(wiring::CollectSiblingRoutes(panel, outward, siblings));
    EXPECT_TRUE(siblings.empty()) << "0.15 off the panel's point is too far for a sibling";
}

}  // namespace
}  // namespace tarvo::testing

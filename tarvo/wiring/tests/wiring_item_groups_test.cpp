// What the equipment wiring commit does to the drawing: pieces grouped by their wire number with
// the equipment they join, connection points added where wires end inside equipment, and the
// signed cursor distances of the equipment drag.
#include "tarvo/wiring/wiring_item_groups.h"

#include "tarvo/duct/core/part_queries.h"
#include "tarvo/wiring/wiring_support.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/route/route_groups.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvo::testing {
namespace {

// Groups and connection points belong to drawing entities, so the tests place real lines and parts
// in the fixture's database. The previews stay outside it and only carry the extended data that
// says where a piece belongs.
class WiringItemGroupsTest : public RouteDrawingTest {
protected:
    // The line runs 10 units along the x axis from x, so calls 20 apart give pieces that do not
    // touch. Nothing but the wire number can then bring them together.
    host::ObjectId AddLine(double x)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space
            ->AppendEntity(std::make_unique<host::Line>(host::Point3d(x, 0, 0),
                                                        host::Point3d(x + 10, 0, 0)))
            .value();
    }
    // A preview line (in no drawing) with the wire number and the equipment ids given.
    static std::unique_ptr<host::Line> Preview(const wchar_t* number, host::ObjectId first = {},
                                               host::ObjectId second = {})
    {
        auto line = std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0));
        // In extended data, code 1001 names the application that owns the values after it and 1000
        // holds a string. Each pair pushed below is therefore a record of its own, and a null
        // number or id simply leaves its record out.
        host::CodedList data;
        if (number != nullptr) {
            data.push_back({1001, std::wstring(L"E_GROUP")});
            data.push_back({1000, std::wstring(number)});
        }
        if (!first.IsNull()) {
            data.push_back({1001, std::wstring(L"E_KIKI1")});
            data.push_back({1000, wiring::WiringEquipmentIdText(first)});
        }
        if (!second.IsNull()) {
            data.push_back({1001, std::wstring(L"E_KIKI2")});
            data.push_back({1000, wiring::WiringEquipmentIdText(second)});
        }
        if (!data.empty())
            EXPECT_EQ(line->SetXData(data), host::Status::Ok);
        return line;
    }
    static host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList ids;
        // 0 means success. A failed read is reported here but does not end the calling test, which
        // goes on to compare whatever was collected.
        EXPECT_EQ(RootComn_GetGroupMember(group, ids), 0);
        return ids;
    }
};

TEST_F(WiringItemGroupsTest, PiecesOfOneWireNumberShareAGroupWithTheEquipmentTheyJoin)
{
    const host::ObjectId lamp = builder->Place({.name = L"KIKI-001", .at = {0, 0, 0}});
    const host::ObjectId socket = builder->Place({.name = L"KIKI-002", .at = {100, 0, 0}});
    const host::ObjectId first = AddLine(0);
    const host::ObjectId second = AddLine(20);
    const host::ObjectId other = AddLine(40);
    // The two lists run in parallel, with names[i] the wire number of groups[i]. They are passed
    // to each call in turn, which is how a later piece finds the group an earlier one started.
    host::StringList names;
    host::ObjectIdList groups;

    EXPECT_EQ(wiring::AddPieceToItemGroup(*Preview(L"1", lamp), names, groups, first), 0);
    ASSERT_EQ(names, (host::StringList{L"1"}));
    ASSERT_EQ(groups.size(), 1u);
    // Wire 1 is already listed, so its group takes this piece too. This preview names only the
    // socket; the lamp came in with the first piece.
    EXPECT_EQ(wiring::AddPieceToItemGroup(*Preview(L"1", {}, socket), names, groups, second), 0);
    EXPECT_EQ(wiring::AddPieceToItemGroup(*Preview(L"2"), names, groups, other), 0);
    ASSERT_EQ(names, (host::StringList{L"1", L"2"}));
    ASSERT_EQ(groups.size(), 2u);

    // Four members: two wire pieces, the lamp and the socket. The order inside the group is left
    // open, so each id is searched for.
    const host::ObjectIdList one = Members(groups[0]);
    EXPECT_EQ(one.size(), 4u);
    for (const host::ObjectId id : {first, second, lamp, socket})
        EXPECT_NE(std::find(one.begin(), one.end(), id), one.end());
    EXPECT_EQ(Members(groups[1]), (host::ObjectIdList{other}));

    // No wire number: nothing is grouped or listed.
    EXPECT_EQ(wiring::AddPieceToItemGroup(*Preview(nullptr, lamp), names, groups, AddLine(60)), -1);
    // The piece did name the lamp, but equipment without a wire number does not start a group, so
    // both earlier names stand alone.
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(WiringItemGroupsTest, AWiringRecordIsWrittenUnlessThePreviewFlagIsSet)
{
    host::Line preview(host::Point3d(), host::Point3d(1, 0, 0));
    // The first argument is the preview flag. When it is set the call returns false and leaves the
    // line without a record.
    EXPECT_FALSE(wiring::SetWiringItemXData(true, preview, L"E_GROUP", L"3"));
    EXPECT_TRUE(preview.XData(L"E_GROUP").empty());
    ASSERT_TRUE(wiring::SetWiringItemXData(false, preview, L"E_GROUP", L"3"));
    ASSERT_TRUE(wiring::SetWiringItemXData(false, preview, L"E_GROUP", L"4")) << "replaced";
    // The number read back as the grouping reads it: a new group for wire 4.
    host::StringList names;
    // Both lists start empty, so the name added comes from the record alone. A leftover 3 would
    // show up here in place of 4.
    host::ObjectIdList groups;
    EXPECT_EQ(wiring::AddPieceToItemGroup(preview, names, groups, AddLine(0)), 0);
    EXPECT_EQ(names, (host::StringList{L"4"}));
}

TEST_F(WiringItemGroupsTest, AnEquipmentIdTextIsAWholeDecimalNumber)
{
    const host::ObjectId part = builder->Place({.name = L"KIKI-001"});
    EXPECT_EQ(wiring::WiringEquipmentIdFromText(wiring::WiringEquipmentIdText(part)), part);
    // The whole text has to be digits: empty text, a trailing letter, a sign, a leading space and
    // a number too large for 64 bits each give the null id, never a partly read one.
    for (const wchar_t* text : {L"", L"12a", L"-5", L" 7", L"99999999999999999999999"})
        EXPECT_TRUE(wiring::WiringEquipmentIdFromText(text).IsNull()) << "\"" << text << "\"";
}

TEST_F(WiringItemGroupsTest, WireEndsInsideAPartBecomeItsConnectionPoints)
{
    // The marks are relative to the insertion point, so the part covers x 90 to 110 and y 40 to 60
    // in the drawing.
    const host::ObjectId part = builder->Place(
        {.name = L"KIKI-001", .connectMarks = {{-10, -10, 0}, {10, 10, 0}}, .at = {100, 50, 0}});
    ASSERT_EQ(routeedit::ConnectPointsOfPart(part).size(), 2u);
    // One end inside the part, one outside, one on its edge: only the inside one is added.
    wiring::AddConnectPointsInside(part, {103, 52, 0}, {300, 50, 0});
    // (110, 55) lies on the right edge at x = 110 and does not count as inside. (103, 52) is
    // inside but was added by the call before, so this call adds nothing.
    wiring::AddConnectPointsInside(part, {110, 55, 0}, {103, 52, 0});
    const std::vector<host::Point3d> points = routeedit::ConnectPointsOfPart(part);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(points[2].IsEqualTo({103, 52, 0}));

    // This call takes the point in the part's own coordinates: (3, 2) from the insertion point
    // (100, 50) is (103, 52) in the drawing. A duplicate still returns 0 but is not stored twice.
    EXPECT_EQ(wiring::AddConnectPointToPart(part, {3, 2, 0}), 0) << "already there";
    EXPECT_EQ(routeedit::ConnectPointsOfPart(part).size(), 3u);
    EXPECT_EQ(wiring::AddConnectPointToPart(AddLine(0), {0, 0, 0}), -1) << "no block reference";
    EXPECT_EQ(wiring::AddConnectPointToPart(host::ObjectId(), {0, 0, 0}), -1);
}

TEST(WiringSignedDistances, TheCursorDistanceHasTheSideOfTheRow)
{
    // The distance runs from the cursor c to the row through a and b, along a line at the palette
    // angle to the row. At 90 degrees a cursor 30 above gives 30; at 45 the slanted way is 30 /
    // sin 45, about 42.43. Swapping a and b keeps the sign.
    const struct {
        const char* what;
        double paletteAngle;
        host::Point3d a, b, c;
        double expected;
    } cases[] = {
        {"square, above a rightward row", 90, {0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 30},
        {"square, below it", 90, {0, 0, 0}, {100, 0, 0}, {50, -30, 0}, -30},
        {"the row taken from its other end", 90, {100, 0, 0}, {0, 0, 0}, {50, 30, 0}, 30},
        {"45 degrees", 45, {0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 30 * std::sqrt(2.0)},
        {"a steep row: left is negative", 90, {0, 0, 0}, {-100, 100, 0}, {-60, 40, 0},
         -10 * std::sqrt(2.0)},
        {"a steep row: right is positive", 90, {0, 0, 0}, {-100, 100, 0}, {-40, 60, 0},
         10 * std::sqrt(2.0)},
        {"an upward row at 90 degrees counts as flat", 90, {0, 0, 0}, {0, 100, 0}, {-30, 50, 0},
         30},
        {"along the row: no crossing", 0, {0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 0},
    };
    // The slanted cases contain the root of 2, so results are compared within a small tolerance.
    for (const auto& c : cases)
        EXPECT_NEAR(wiring::SignedDistanceAtPaletteAngle(c.paletteAngle, c.a, c.b, c.c), c.expected,
                    1e-9)
            << c.what;
}

TEST(WiringSignedDistances, TheDistanceAtAnAngleIsSignedByTheCrossingsDirection)
{
    // Here the length is measured from a to the crossing, not from the cursor. The perpendicular
    // from (50, 30) meets the row at (50, 0), which is 50 from a. Turning by 270 instead of 90
    // uses the same line but flips the sign, and so does swapping a and b. At 180 the lines are
    // parallel and the result is 0.
    const struct {
        const char* what;
        host::Point3d a, b, c;
        double angle;
        double expected;
    } cases[] = {
        {"crossing ahead of a, turned back by 90", {0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 90, -50},
        {"the same at 270", {0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 270, 50},
        {"crossing behind a", {100, 0, 0}, {0, 0, 0}, {50, 30, 0}, 90, 50},
        {"parallel lines", {0, 0, 0}, {100, 0, 0}, {50, 30, 0}, 180, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(wiring::SignedDistanceAtAngle(c.a, c.b, c.c, c.angle), c.expected, 1e-9)
            << c.what;
}

}  // namespace
}  // namespace tarvo::testing

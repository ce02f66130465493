// The arc wiring's preview between two equipment: the mode chosen from the direction between
// their connection points; the L-shaped wire with its bend, and with a radius of 0 its two legs
// and a zero-length piece; the arc wire's legs and its one arc bulging towards the cursor, on
// either side of the parts.
#include "tarvo/wiring/equipment_arc_wire_preview.h"

#include "tarvo/wiring/wiring_item_groups.h"

#include "hostutil/xdata_core.h"
#include "route_drawing_fixture.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using tarvo::wiring::ArcWireEnds;

// The fixture draws two parts on top of the base set-up and keeps their ids. Ends pairs those ids
// with whatever points a test passes, so the wire's geometry comes from the points while the
// equipment records come from the ids. A test can therefore place the ends at (1000, 1000)
// although the second part was drawn at (1000, 0).
class EquipmentArcWirePreviewTest : public RouteDrawingTest {
protected:
    ArcWireEnds Ends(const host::Point3d& first, const host::Point3d& second)
    {
        return {first, second, firstPart, secondPart};
    }
    static std::optional<std::wstring> Record(const host::Entity& piece, const wchar_t* app)
    {
        const auto strings = hostutil::XDataStrings(piece, app);
        // A piece without the record and a piece whose record holds no strings both come back as
        // nullopt. The emptiness check also has to precede front(), which is undefined on an empty
        // list.
        if (!strings || strings->empty())
            return std::nullopt;
        return strings->front();
    }
    static const host::Line* LineOf(const std::unique_ptr<host::Entity>& piece)
    {
        // The cast gives null for a piece of another type, so tests check the result before they
        // use it. The pointer is borrowed and lasts only as long as the piece in its unique_ptr.
        return dynamic_cast<const host::Line*>(piece.get());
    }
    static const host::Arc* ArcOf(const std::unique_ptr<host::Entity>& piece)
    {
        return dynamic_cast<const host::Arc*>(piece.get());
    }
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        firstPart = builder->PartAt(L"KK-A", {0, 0, 0}, {{0, 0, 0}}, 0);
        secondPart = builder->PartAt(L"KK-B", {1000, 0, 0}, {{1000, 0, 0}}, 0);
    }
    host::ObjectId firstPart, secondPart;
};

TEST_F(EquipmentArcWirePreviewTest, PartsInLineGiveTheArcWireAndOthersTheLShape)
{
    const struct {
        double direction;
        // The band around an axis is not the same on both sides: 0.4 above 0 still gives mode 2,
        // while 89.7, only 0.3 short of 90, already gives 3.
        int mode;
    } cases[] = {{0, 2}, {180, 2}, {0.4, 2}, {90, 2}, {270, 2}, {89.7, 3}, {45, 3}, {0.6, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(tarvo::wiring::ArcWiringModeFor(c.direction), c.mode) << c.direction;
}

// The bend's radius is the shorter leg less 0.2, so a leg of 0.2 leaves 0.2 - 0.2 = 0 and no arc
// can be drawn. The middle piece is kept as a line of no length, which keeps the wire at three
// pieces with the bend's place at index 1.
TEST_F(EquipmentArcWirePreviewTest, AShorterLegOfExactlyPointTwoGivesTwoLegsAndAnEmptyPiece)
{
    // The cursor below the line from (0,0) to (1000,0.2): the first leg runs along x to
    // (1000,0), the second 0.2 up to the part.
    const auto pieces = tarvo::wiring::BuildLShapedWirePieces(
        Ends({0, 0, 0}, {1000, 0.2, 0}), {500, -300, 0}, false);
    ASSERT_EQ(pieces.size(), 3u);
    // The lines below dereference LineOf without a check of their own, so a piece of another type
    // has to end the test here.
    for (const auto& piece : pieces)
        ASSERT_NE(LineOf(piece), nullptr) << "no bend at radius 0";
    EXPECT_TRUE(LineOf(pieces[0])->Start().IsEqualTo({0, 0, 0}));
    EXPECT_NEAR(LineOf(pieces[0])->End().DistanceTo({1000, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(LineOf(pieces[1])->Start().DistanceTo(LineOf(pieces[1])->End()), 0, 1e-12);
    EXPECT_TRUE(LineOf(pieces[2])->End().IsEqualTo({1000, 0.2, 0}));
    EXPECT_EQ(Record(*pieces[1], L"E_SIZE"), std::wstring(L"注記"));
    EXPECT_TRUE(Record(*pieces[0], L"E_KIKI1"));
    // Each leg names only the equipment at its own end: the first carries E_KIKI1, the last
    // E_KIKI2.
    EXPECT_FALSE(Record(*pieces[0], L"E_KIKI2"));
    EXPECT_TRUE(Record(*pieces[2], L"E_KIKI2"));
    for (const auto& piece : pieces)
        EXPECT_EQ(Record(*piece, L"E_GROUP"), std::wstring(L"0"));
}

TEST_F(EquipmentArcWirePreviewTest, TheLShapeBendsWhereItsLegsMeetOnTheCursorsSide)
{
    // The two cursors lie on either side of the diagonal y = x. At (900, 100) the wire runs along
    // x first and turns at (1000, 0); at (100, 900) it runs along y first and turns at (0, 1000).
    const struct {
        const char* what;
        host::Point3d cursor;
        host::Point3d corner;
    } cases[] = {{"cursor right of the diagonal", {900, 100, 0}, {1000, 0, 0}},
                 {"cursor left of it", {100, 900, 0}, {0, 1000, 0}}};
    for (const auto& c : cases) {
        const auto pieces = tarvo::wiring::BuildLShapedWirePieces(
            Ends({0, 0, 0}, {1000, 1000, 0}), c.cursor, false);
        ASSERT_EQ(pieces.size(), 3u) << c.what;
        const host::Arc* bend = ArcOf(pieces[1]);
        ASSERT_NE(bend, nullptr) << c.what;
        // The radius is the shorter leg (1000) less 0.2; the centre lies that far inside the
        // corner along both legs.
        EXPECT_NEAR(bend->Radius(), 999.8, 1e-6) << c.what;
        // For the corner (1000, 0) this gives (0.2, 999.8): 999.8 back along x from 1000, and
        // 999.8 up along y from 0. The corner (0, 1000) gives the mirrored point (999.8, 0.2).
        const host::Point3d inside(c.corner.x == 0 ? 999.8 : 0.2, c.corner.y == 0 ? 999.8 : 0.2, 0);
        EXPECT_NEAR(bend->Center().DistanceTo(inside), 0, 1e-6) << c.what;
        EXPECT_EQ(Record(*pieces[1], L"$PAW"), std::wstring(L"1")) << c.what;
        // Unlike the legs, the bend names both pieces of equipment.
        EXPECT_TRUE(Record(*pieces[1], L"E_KIKI1") && Record(*pieces[1], L"E_KIKI2")) << c.what;
        // The lines run from the parts to the bend's ends.
        const host::Line* first = LineOf(pieces[0]);
        const host::Line* last = LineOf(pieces[2]);
        ASSERT_TRUE(first && last) << c.what;
        const auto s = bend->StartPoint();
        const auto e = bend->EndPoint();
        ASSERT_TRUE(s && e);
        // Which end of the arc counts as its start depends on the sense in which it is drawn, so a
        // leg may meet either one.
        EXPECT_TRUE(first->End().DistanceTo(*e) < 1e-6 || first->End().DistanceTo(*s) < 1e-6)
            << c.what;
        EXPECT_TRUE(last->Start().DistanceTo(*s) < 1e-6 || last->Start().DistanceTo(*e) < 1e-6)
            << c.what;
    }
}

TEST_F(EquipmentArcWirePreviewTest, TheArcWireBulgesTowardsTheCursorOnEitherSide)
{
    const struct {
        const char* what;
        host::Point3d cursor;
        double side;  // +1 above the parts, -1 below
    } cases[] = {{"above", {500, 800, 0}, 1}, {"below", {500, -800, 0}, -1}};
    for (const auto& c : cases) {
        // The angle passed is 90 in both cases and only the cursor differs, so the side on which
        // the wire bulges has to come from the cursor.
        const auto pieces = tarvo::wiring::BuildArcWirePieces(Ends({0, 0, 0}, {1000, 0, 0}), 90,
                                                              c.cursor, false);
        ASSERT_EQ(pieces.size(), 3u) << c.what;
        const host::Arc* arc = ArcOf(pieces[1]);
        ASSERT_NE(arc, nullptr) << c.what;
        // Legs 800 long out of both parts, joined by a half circle over the parts' distance.
        EXPECT_NEAR(arc->Radius(), 500, 1e-6) << c.what;
        // The arc's far side is level with the cursor at 800; less the radius of 500, that puts
        // the centre at a height of 300, which is also where the straight legs end.
        EXPECT_NEAR(arc->Center().DistanceTo({500, 300 * c.side, 0}), 0, 1e-6) << c.what;
        EXPECT_NEAR(arc->SweepRad(), std::numbers::pi, 1e-6) << c.what;
        // Half the sweep past the start parameter is the middle of the arc, its farthest point
        // from the parts: 300 + 500 = 800.
        const auto top = arc->PointAtParam(arc->StartParam().value() + arc->SweepRad() / 2);
        ASSERT_TRUE(top);
        EXPECT_NEAR(top->y, 800 * c.side, 1e-6) << c.what << ": the arc's far side at the cursor";
        EXPECT_EQ(Record(*pieces[1], L"$PAW"), std::wstring(L"1")) << c.what;
        // The text is x and y with six decimals, joined by a bar.
        EXPECT_EQ(Record(*pieces[1], L"E_SHIN1"),
                  std::wstring(c.side > 0 ? L"500.000000|800.000000" : L"500.000000|-800.000000"))
            << c.what;
        const host::Line* first = LineOf(pieces[0]);
        const host::Line* last = LineOf(pieces[2]);
        ASSERT_TRUE(first && last) << c.what;
        // Below, the wire runs from the second part to the first.
        const host::Point3d from = c.side > 0 ? host::Point3d{0, 0, 0} : host::Point3d{1000, 0, 0};
        const host::Point3d to = c.side > 0 ? host::Point3d{1000, 0, 0} : host::Point3d{0, 0, 0};
        EXPECT_TRUE(first->Start().IsEqualTo(from)) << c.what;
        EXPECT_NEAR(first->End().DistanceTo({from.x, 300 * c.side, 0}), 0, 1e-6) << c.what;
        EXPECT_TRUE(last->End().IsEqualTo(to)) << c.what;
        // The record follows the run of the wire and not the order in Ends: below the parts the
        // first piece starts at the second part, so E_KIKI1 holds that part's id.
        EXPECT_EQ(Record(*pieces[0], L"E_KIKI1"),
                  tarvo::wiring::WiringEquipmentIdText(c.side > 0 ? firstPart : secondPart))
            << c.what;
    }
}

TEST_F(EquipmentArcWirePreviewTest, TheDragReadsTheCursorFromTheMiddleSquareToTheParts)
{
    const struct {
        host::Point3d first, second, cursor;
        // The angle is measured from the midpoint between the parts. In the last case the midpoint
        // is (0, 1500) and the cursor (3000, 1500), which gives 0; measured from the first part it
        // would be about 26.6.
        double angle;
    } cases[] = {{{0, 0, 0}, {1000, 0, 0}, {500, 800, 0}, 90},
                 {{0, 0, 0}, {1000, 0, 0}, {500, -800, 0}, 270},
                 {{0, 0, 0}, {0, 3000, 0}, {3000, 1500, 0}, 0}};
    for (const auto& c : cases) {
        const tarvo::wiring::ArcWireBase base =
            tarvo::wiring::ArcWireBaseFor(Ends(c.first, c.second), 90, c.cursor);
        EXPECT_TRUE(base.middle.IsEqualTo(
            {(c.first.x + c.second.x) / 2, (c.first.y + c.second.y) / 2, 0}));
        EXPECT_NEAR(base.angle, c.angle, 1e-9) << c.cursor.x << "," << c.cursor.y;
    }
}

TEST_F(EquipmentArcWirePreviewTest, NoRecordsAreWrittenWhileTheDragRuns)
{
    // The last argument marks a running drag. The tests above pass false and find records on the
    // pieces; with true the same builders must leave the extended data empty.
    const auto arc = tarvo::wiring::BuildArcWirePieces(Ends({0, 0, 0}, {1000, 0, 0}), 90,
                                                       {500, 800, 0}, true);
    const auto lShape = tarvo::wiring::BuildLShapedWirePieces(Ends({0, 0, 0}, {1000, 1000, 0}),
                                                              {900, 100, 0}, true);
    // Without these two checks the loop below would pass on empty results, having looked at
    // nothing.
    ASSERT_FALSE(arc.empty());
    ASSERT_FALSE(lShape.empty());
    for (const auto* pieces : {&arc, &lShape})
        for (const auto& piece : *pieces)
            EXPECT_TRUE(piece->XData().empty());
}

}  // namespace
}  // namespace tarvo::testing

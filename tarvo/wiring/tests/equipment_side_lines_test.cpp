// The side lines of an equipment part for a route's angle: the strip across the route from the
// part's extents, the strip of a circle outline for parts marked SEVN, and the lines no route
// crosses when such a part has no outline.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/equipment_side_lines.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using Corners = std::array<host::Point3d, 4>;

// The expected corners come from rotations and square roots, so they are compared within a small
// distance and not for equality.
constexpr double kSideTolerance = 1e-6;

// The fixture places one part per case through the builder and can then add members to that part's
// block. Members are given in block coordinates, while the expected corners are in drawing
// coordinates, offset by the insertion point (50, 20) and turned with the part.
class EquipmentSideLinesTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        // EvenConnectReference() hands out a reference to state that outlives the fixture. One
        // test sets it to (40, 20), so it goes back to the origin here; otherwise a later test in
        // the same process would start with that point.
        wiring::EvenConnectReference() = host::Point3d::kOrigin;
        RouteDrawingTest::TearDown();
    }
    // Equipment whose extents are 0..100 x 0..40 at rotation 0, insertion point (50, 20), turned
    // by rotationDeg about that point.
    host::ObjectId Equipment(double rotationDeg, bool sevn)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"PANEL";
        // The marks are relative to the insertion point: (-50, -20) lands on (0, 0) and (50, 20)
        // on (100, 40) once the part sits at (50, 20) unturned.
        spec.connectMarks = {{-50, -20, 0}, {50, -20, 0}, {50, 20, 0}, {-50, 20, 0}};
        spec.at = {50, 20, 0};
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 5;
        // The attribute is left out altogether for an unmarked part, not written with another
        // value.
        if (sevn)
            spec.attributes = {{L"SEVN", L"1"}};
        return builder->Place(spec);
    }
    // A circle on the hidden-line layer in the equipment's block, centred on its insertion point.
    static void AddOutlineCircle(host::ObjectId equipment, double radius)
    {
        host::ObjectId definition;
        {
            // The inner scope ends the read access to the reference before its block record is
            // opened for writing; just the id is carried out. The ASSERT macros return from the
            // enclosing function, which is why this helper returns void.
            auto reference = host::OpenForRead<host::BlockReference>(equipment);
            ASSERT_TRUE(reference);
            definition = reference->BlockRecordId();
        }
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        ASSERT_TRUE(block);
        // The block's origin falls on the insertion point, so in the drawing a radius of 10 gives
        // a circle from x 40 to 60 and y 10 to 30.
        auto circle = std::make_unique<host::Circle>(host::Point3d::kOrigin,
                                                     host::Vector3d::kZAxis, radius);
        // The layer has to be set while the circle is still held here; the move below empties the
        // pointer.
        ASSERT_EQ(circle->SetLayer(KXHIDE_LAYER), host::Status::Ok);
        ASSERT_TRUE(block->AppendEntity(std::move(circle)).HasValue());
    }
    // Adds a member to the equipment's block (coordinates about its insertion point).
    static void AddMember(host::ObjectId equipment, std::unique_ptr<host::Entity> member)
    {
        host::ObjectId definition;
        {
            auto reference = host::OpenForRead<host::BlockReference>(equipment);
            ASSERT_TRUE(reference);
            definition = reference->BlockRecordId();
        }
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        ASSERT_TRUE(block);
        ASSERT_TRUE(block->AppendEntity(std::move(member)).HasValue());
    }
    // The part's 100 x 40 outline as an old-style 2D polyline whose top edge bulges 10 upwards.
    static std::unique_ptr<host::Polyline2d> BulgedOutline()
    {
        // A bulge belongs to the edge starting at its vertex, so the third value bends the edge
        // from (50, 20) to (-50, 20). The height of the arc is bulge times half the chord, 0.2 *
        // 50 = 10. The vertices run counterclockwise, so a positive bulge points outwards and the
        // top reaches 30 in block coordinates.
        return std::make_unique<host::Polyline2d>(
            std::vector<host::Point3d>{{-50, -20, 0}, {50, -20, 0}, {50, 20, 0}, {-50, 20, 0}},
            std::vector<double>{0.0, 0.0, 0.2, 0.0}, true);
    }
    // Side k must run from corner k to corner k + 1, and side 3 must lead back to corner 0.
    // Checking both ends pins the numbering and the direction of the sides as well as their
    // position, which the crossed-side test depends on.
    static void ExpectCorners(const wiring::OutlineSides& sides, const Corners& corners)
    {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(sides[k].start.x, corners[k].x, kSideTolerance);
            EXPECT_NEAR(sides[k].start.y, corners[k].y, kSideTolerance);
            EXPECT_NEAR(sides[k].end.x, corners[(k + 1) % 4].x, kSideTolerance);
            EXPECT_NEAR(sides[k].end.y, corners[(k + 1) % 4].y, kSideTolerance);
        }
    }
};

// Corners of the strip (half length along, half width across) about (50, 20), turned by deg.
Corners TurnedStrip(double halfAlong, double halfAcross, double deg)
{
    // The turn is about (50, 20), the insertion point and also the middle of the strip, so the
    // angle changes the direction of the strip but not its centre.
    const host::Matrix3d turn = host::Matrix3d::Rotation(deg * std::numbers::pi / 180.0,
                                                         host::Vector3d::kZAxis, {50, 20, 0});
    // Before the turn the corners go clockwise from the lower left. With 10, 0.5 and 90 degrees
    // they become (50.5, 10), (49.5, 10), (49.5, 30) and (50.5, 30), so side 1 is a long one and
    // side 2 a short one.
    return {turn.Apply(host::Point3d{50 - halfAlong, 20 - halfAcross, 0}),
            turn.Apply(host::Point3d{50 - halfAlong, 20 + halfAcross, 0}),
            turn.Apply(host::Point3d{50 + halfAlong, 20 + halfAcross, 0}),
            turn.Apply(host::Point3d{50 + halfAlong, 20 - halfAcross, 0})};
}

TEST_F(EquipmentSideLinesTest, StripAcrossTheRouteFromTheExtents)
{
    // Seen along a 45 degree route, both half sizes of the box count with the factor 1 / sqrt 2,
    // which gives about 49.5 for half the strip's length.
    const double diagonalHalf = 70.0 / std::numbers::sqrt2;  // (50 + 20) / sqrt 2
    // The 120 degrees are the part's own 30 plus the quarter turn that lays the direction across
    // the route along x. The half length is 25 + 17.32 = 42.32, so the strip runs from y -22.32 to
    // 62.32.
    const double turnedHalf = 50.0 * 0.5 + 20.0 * std::sqrt(3.0) / 2;  // the box turned by 120
    struct Case {
        const char* name;
        double rotationDeg, routeDeg;
        Corners corners;
    };
    // The strip is 1 wide along the route and as long as the part is across it. Opposite
    // directions must give identical corners in the same order: at 0 and 180 degrees the first
    // corner is the upper left one, so side 0 is the top and side 3 the left side.
    const Case cases[] = {
        {"route along +X", 0, 0, {{{49.5, 40, 0}, {50.5, 40, 0}, {50.5, 0, 0}, {49.5, 0, 0}}}},
        {"route along -X", 0, 180, {{{49.5, 40, 0}, {50.5, 40, 0}, {50.5, 0, 0}, {49.5, 0, 0}}}},
        {"route along +Y", 0, 90, {{{0, 20.5, 0}, {100, 20.5, 0}, {100, 19.5, 0}, {0, 19.5, 0}}}},
        {"route along -Y", 0, 270, {{{0, 20.5, 0}, {100, 20.5, 0}, {100, 19.5, 0}, {0, 19.5, 0}}}},
        {"45 degrees turns the part by 45 first", 0, 45, TurnedStrip(diagonalHalf, 0.5, -45)},
        {"part at 30 degrees, route along +X", 30, 0,
         {{{49.5, 20 + turnedHalf, 0}, {50.5, 20 + turnedHalf, 0}, {50.5, 20 - turnedHalf, 0},
           {49.5, 20 - turnedHalf, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId equipment = Equipment(c.rotationDeg, false);
        wiring::OutlineSides sides;
        ASSERT_TRUE(GetEquipmentSideLines(equipment, c.routeDeg, sides));
        ExpectCorners(sides, c.corners);
    }
}

// The strip follows the drawn curve of an old-style polyline and the box of a multiline text, not
// the box of the untransformed member turned with the part.
TEST_F(EquipmentSideLinesTest, StripFollowsPolylineArcsAndMultilineTexts)
{
    {
        SCOPED_TRACE("bulged top edge reaches y 50");
        const host::ObjectId equipment = Equipment(0, false);
        // The arc's top at 30 in block coordinates becomes y 50 in the drawing. The lower end
        // stays at 0, so the strip grows on one side and is no longer centred on y 20.
        AddMember(equipment, BulgedOutline());
        wiring::OutlineSides sides;
        ASSERT_TRUE(GetEquipmentSideLines(equipment, 0, sides));
        ExpectCorners(sides, {{{49.5, 50, 0}, {50.5, 50, 0}, {50.5, 0, 0}, {49.5, 0, 0}}});
    }
    {
        // Turned by 120 in the route's frame the arc stays inside the box corners' span, while
        // the turned box of the untransformed polyline (its corner (50, 30)) would reach 51.
        SCOPED_TRACE("part at 30 degrees: the arc adds nothing");
        const host::ObjectId equipment = Equipment(30, false);
        AddMember(equipment, BulgedOutline());
        // The arc has radius 130 about (0, -100) in block coordinates. With the part at 30
        // degrees, that circle's highest point would be at block x 65, beyond the arc's end at x
        // 50, so the end (50, 20) stays highest: 50 * 0.5 + 20 * 0.866 = 42.32. The corner (50,
        // 30) of the straight box would give 50.98 instead.
        const double turnedHalf = 50.0 * 0.5 + 20.0 * std::sqrt(3.0) / 2;
        wiring::OutlineSides sides;
        ASSERT_TRUE(GetEquipmentSideLines(equipment, 0, sides));
        ExpectCorners(sides, {{{49.5, 20 + turnedHalf, 0}, {50.5, 20 + turnedHalf, 0},
                               {50.5, 20 - turnedHalf, 0}, {49.5, 20 - turnedHalf, 0}}});
    }
    {
        SCOPED_TRACE("a multiline text hanging below the part");
        const host::ObjectId equipment = Equipment(0, false);
        auto note = std::make_unique<host::MText>(host::Point3d{-50, -20, 0}, L"P1", 5.0);
        // The height is read before the text is handed over, because the pointer is empty after
        // the move. The text's insertion point (-50, -20) is (0, 0) in the drawing, so its lower
        // edge is expected at minus this height.
        const double height = note->ActualHeight();
        ASSERT_GT(height, 0.0);
        ASSERT_LT(note->ActualWidth(), 100.0);  // keeps the strip centred on x 50
        AddMember(equipment, std::move(note));
        wiring::OutlineSides sides;
        ASSERT_TRUE(GetEquipmentSideLines(equipment, 0, sides));
        ExpectCorners(sides,
                      {{{49.5, 40, 0}, {50.5, 40, 0}, {50.5, -height, 0}, {49.5, -height, 0}}});
    }
}

TEST_F(EquipmentSideLinesTest, TheCrossedSideOfARouteFromEachDirection)
{
    const host::ObjectId equipment = Equipment(0, false);
    struct Case {
        const char* name;
        double routeDeg;
        host::Point3d from, to;
        int side;
    };
    // The four crossing routes end at the centre (50, 20), between the two long sides of the
    // strip, so they meet just the nearer one. From the left the route passes x 49.5 but never
    // reaches 50.5. The last route stops at x -10 and must give -1.
    const Case cases[] = {
        {"from the left: side 3, running upwards", 0, {-100, 20, 0}, {50, 20, 0}, 3},
        {"from the right: side 1", 180, {200, 20, 0}, {50, 20, 0}, 1},
        {"from below: side 2, running right to left", 90, {50, -100, 0}, {50, 20, 0}, 2},
        {"from above: side 0", 270, {50, 200, 0}, {50, 20, 0}, 0},
        {"stops before the part", 0, {-100, 20, 0}, {-10, 20, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wiring::OutlineSides sides;
        // The sides are fetched again for each route angle: a strip upright for 0 degrees lies
        // flat for 90, and a vertical route would then meet a different side.
        ASSERT_TRUE(GetEquipmentSideLines(equipment, c.routeDeg, sides));
        EXPECT_EQ(EvenConn_FindCrossedSide(c.from, c.to, sides), c.side);
    }
    // The crossed side of a route from the left runs upwards.
    wiring::OutlineSides sides;
    ASSERT_TRUE(GetEquipmentSideLines(equipment, 0, sides));
    EXPECT_GT(sides[3].end.y, sides[3].start.y);
}

TEST_F(EquipmentSideLinesTest, MarkedPartTakesItsSidesFromTheCircleOutline)
{
    const host::ObjectId equipment = Equipment(0, true);
    AddOutlineCircle(equipment, 10);
    ASSERT_EQ(GetSevnFlag(equipment), 1);
    // The point (40, 20) is the leftmost point of the circle, 10 away from its centre.
    wiring::EvenConnectReference() = {40, 20, 0};  // the route started on the circle
    wiring::OutlineElement element;
    ASSERT_TRUE(FindNearestOutlineElement(equipment, {40, 20, 0}, element));
    EXPECT_EQ(element.kind, L"Circle");
    EXPECT_EQ(element.index, 0);
    struct Case {
        const char* name;
        double routeDeg;
        Corners corners;
    };
    // The strip takes the circle's diameter of 20 as its length and ignores the larger 100 x 40
    // extents. Unlike the strip from the extents, its numbering turns with the route: at both 0
    // and 90 degrees side 1 is a long side.
    const Case cases[] = {
        {"route along +X: 20-long sides either side of x 50", 0, TurnedStrip(10, 0.5, 90)},
        {"route along +Y: 20-long sides either side of y 20", 90, TurnedStrip(10, 0.5, 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wiring::OutlineSides sides;
        ASSERT_TRUE(GetEquipmentSideLines(equipment, c.routeDeg, sides));
        ExpectCorners(sides, c.corners);
        EXPECT_NEAR(sides[1].start.DistanceTo(sides[1].end), 20.0, kSideTolerance);
        EXPECT_NEAR(sides[2].start.DistanceTo(sides[2].end), 1.0, kSideTolerance);
    }
    wiring::OutlineSides sides;
    ASSERT_TRUE(GetEquipmentSideLines(equipment, 0, sides));
    // The route passes x 49.5, where the corners checked above place side 1. Here it is enough
    // that some side is crossed, in contrast to the marked part without an outline.
    EXPECT_NE(EvenConn_FindCrossedSide({-100, 20, 0}, {50, 20, 0}, sides), -1);
}

TEST_F(EquipmentSideLinesTest, MarkedPartWithoutOutlineGivesLinesNoRouteCrosses)
{
    const host::ObjectId equipment = Equipment(0, true);
    wiring::OutlineElement element;
    // The search succeeds even when there is no outline. The index -1 is what tells the caller so,
    // not the return value.
    ASSERT_TRUE(FindNearestOutlineElement(equipment, {40, 20, 0}, element));
    EXPECT_EQ(element.index, -1);
    // The side lines are also reported as found, so a caller learns that there is nothing to
    // connect to from the crossing search. A horizontal and a vertical route are tried at each
    // angle, so lines lying in either direction would be noticed.
    for (const double routeDeg : {0.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(routeDeg);
        wiring::OutlineSides sides;
        ASSERT_TRUE(GetEquipmentSideLines(equipment, routeDeg, sides));
        EXPECT_EQ(EvenConn_FindCrossedSide({-100, 20, 0}, {50, 20, 0}, sides), -1);
        EXPECT_EQ(EvenConn_FindCrossedSide({50, -100, 0}, {50, 20, 0}, sides), -1);
    }
}

TEST_F(EquipmentSideLinesTest, NoBlockReferenceLeavesTheSidesUnchanged)
{
    const host::ObjectId group = builder->Group(L"*", {Equipment(0, false)});
    wiring::OutlineSides sides{};
    // The value 7 marks the output, so the check below can tell untouched sides from sides reset
    // to zero by a failing call.
    sides[0].start = {7, 7, 0};
    EXPECT_FALSE(GetEquipmentSideLines(group, 0, sides));
    EXPECT_FALSE(GetOutlineSideLines(group, 0, sides));
    wiring::OutlineElement element;
    EXPECT_FALSE(FindNearestOutlineElement(group, {0, 0, 0}, element));
    EXPECT_EQ(sides[0].start.x, 7.0);
    EXPECT_FALSE(GetEquipmentSideLines(host::ObjectId{}, 0, sides));
}

}  // namespace
}  // namespace tarvo::testing

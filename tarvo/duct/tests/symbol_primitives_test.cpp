// The drawing primitives of the single-line symbols: whisker and end tick, arm and angle lines,
// the fillet arc, outline segments, the corner outline and the drop symbol.
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "symbol_block_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

class SymbolPrimitivesTest : public SymbolBlockTest {};

// With direction 0 at (200, 0) the line crosses the direction at a right angle, from 60 on the +90
// side to 60 on the other, so it is 120 long. The start is on the +90 side, and the order of the
// ends is part of what is checked.
TEST_F(SymbolPrimitivesTest, WhiskerAndEndTickAreTheSameLineAcrossTheDirection)
{
    std::unique_ptr<host::Line> whisker;
    std::unique_ptr<host::Line> tick;
    EXPECT_EQ(DuctCore_MakeWhiskerLine(whisker, 0.0, {200, 0, 5}), 0);
    EXPECT_EQ(DuctCore_MakeEndTick(tick, 0.0, {200, 0, 5}), 0);
    ASSERT_TRUE(whisker && tick);
    EXPECT_TRUE(Near(whisker->Start(), 200, 60));
    EXPECT_TRUE(Near(whisker->End(), 200, -60));
    // The tick is compared with the whisker's own points and not with typed numbers, so the two
    // functions must agree in z as well.
    EXPECT_TRUE(tick->Start().IsEqualTo(whisker->Start()));
    EXPECT_TRUE(tick->End().IsEqualTo(whisker->End()));

    // 300 + 90 is brought below 360: the tick of a leg at 300 degrees.
    DuctCore_MakeEndTick(tick, 300.0, {0, 0, 0});
    // 300 + 90 = 390, less 360 gives 30, so the start lies near (51.96, 30).
    EXPECT_NEAR(tick->Start().x, 60 * std::cos(30 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(tick->Start().y, 60 * std::sin(30 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(tick->Start().DistanceTo(tick->End()), 120.0, 1e-9);
}

// The two functions lay the same segment in opposite directions: the arm line starts at the free
// end and ends at the given point, while the angle line starts at the given point. Code that reads
// Start() or End() afterwards depends on which one made the line.
TEST_F(SymbolPrimitivesTest, ArmLineRunsFromItsEndBackToTheStart)
{
    struct Case {
        const char* what;
        double directionDeg;
        double length;
        double endX, endY;
    };
    const double c10 = 200 * std::cos(10 * std::numbers::pi / 180);
    const double s10 = 200 * std::sin(10 * std::numbers::pi / 180);
    const Case cases[] = {
        {"along x", 0, 200, 200, 0},
        {"370 is 10", 370, 200, c10, s10},
        {"10", 10, 200, c10, s10},
        {"other symbol length", 90, 150, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither call below takes a length. Both read this setting, so it has to be set before
        // them; the last case shows it with 150 in place of 200.
        DuctCore_SetSymbolLength(c.length);
        std::unique_ptr<host::Line> line;
        // The outputs start at (9, 9, 9), a point that no case expects, so an output left
        // unwritten shows up.
        host::Point3d end1(9, 9, 9);
        host::Point3d end2(9, 9, 9);
        EXPECT_EQ(DuctCore_MakeArmLine(line, c.directionDeg, {0, 0, 7}, 0, end1, end2), 0);
        ASSERT_TRUE(line);
        EXPECT_TRUE(Near(line->Start(), c.endX, c.endY));
        EXPECT_TRUE(Near(line->End(), 0, 0));
        EXPECT_TRUE(Near(end1, c.endX, c.endY));
        // Both outputs receive the same free end of the arm.
        EXPECT_TRUE(end2.IsEqualTo(end1));

        host::Point3d end;
        // The pointer still owns the arm line at this point, so the call also covers an output
        // that is not empty.
        EXPECT_EQ(DuctCore_MakeAngleLine(line, {0, 0, 0}, c.directionDeg, end), 0);
        EXPECT_TRUE(Near(line->Start(), 0, 0));
        EXPECT_TRUE(Near(line->End(), c.endX, c.endY));
        EXPECT_TRUE(end.IsEqualTo(line->End()));
    }
}

// The centre lies where the perpendiculars at the two leg ends meet. For a leg along 0 ending at
// (200, 0) and one along 90 ending at (0, 200) that is (200, 200), at a distance of 200. Seen from
// there the leg ends lie at 270 and 180 degrees, so the shorter way runs from 180 to 270.
TEST_F(SymbolPrimitivesTest, FilletArcTakesTheShorterWayAndItsVariants)
{
    struct Case {
        const char* what;
        int variant;  // -1: none given
        double radius;
    };
    // Variant 1 takes 50 off the centre line radius and variant 2 adds 50: 200 becomes 150 or 250.
    // An unknown variant such as 7 gives the same arc as none.
    const Case cases[] = {{"centre line", -1, 200}, {"inner", 1, 150}, {"outer", 2, 250},
                          {"other variant", 7, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<host::Arc> arc;
        // The variant is passed by pointer, and null stands for no variant. The -1 in the table is
        // only this test's mark and is not handed to the function.
        const int* variant = c.variant < 0 ? nullptr : &c.variant;
        EXPECT_EQ(DuctCore_MakeArcEntity(arc, 0, 90, {200, 0, 0}, {0, 200, 0}, variant), 0);
        ASSERT_TRUE(arc);
        EXPECT_TRUE(Near(arc->Center(), 200, 200));
        EXPECT_NEAR(arc->Radius(), c.radius, 1e-9);
        EXPECT_NEAR(arc->StartAngleRad(), std::numbers::pi, 1e-9);
        EXPECT_NEAR(arc->EndAngleRad(), 1.5 * std::numbers::pi, 1e-9);
    }
}

TEST_F(SymbolPrimitivesTest, FilletArcIsNotMadeForParallelLegsOrANonPositiveRadius)
{
    struct Case {
        const char* what;
        double dir1, dir2;
        host::Point3d p1, p2;
        int variant;
    };
    // Parallel legs have parallel perpendiculars, so there is no centre. In the last two cases the
    // centre exists, but the inner variant takes 50 off the radius: 20 - 50 = -30 and 50 - 50 = 0.
    // Zero is refused like a negative radius.
    const Case cases[] = {
        {"legs 180 apart", 0, 180, {200, 0, 0}, {-200, 0, 0}, 0},
        {"legs 0 apart", 45, 45, {100, 0, 0}, {0, 100, 0}, 0},
        {"inner radius would be negative", 0, 90, {20, 0, 0}, {0, 20, 0}, 1},
        {"inner radius would be zero", 0, 90, {50, 0, 0}, {0, 50, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer starts with an arc in it, so the check for null proves that a failed call
        // clears the output and does not leave an older arc behind.
        std::unique_ptr<host::Arc> arc = std::make_unique<host::Arc>();
        EXPECT_EQ(DuctCore_MakeArcEntity(arc, c.dir1, c.dir2, c.p1, c.p2, &c.variant), -1);
        EXPECT_FALSE(arc);
    }
}

TEST_F(SymbolPrimitivesTest, ArcEndPointsOfAnArcOrTheOrigin)
{
    // The arc runs from 180 to 270 degrees about (200, 200) with radius 150, which puts its ends
    // at (200 - 150, 200) and (200, 200 - 150).
    host::Arc arc({200, 200, 0}, host::Vector3d::kZAxis, 150, std::numbers::pi,
                  1.5 * std::numbers::pi);
    host::Point3d start(1, 1, 1);
    host::Point3d end(1, 1, 1);
    DuctCore_GetArcEndPoints(&arc, start, end);
    EXPECT_TRUE(Near(start, 50, 200));
    EXPECT_TRUE(Near(end, 200, 50));

    // The ends lie at the angles kept to 0.001 degree: 30.0004 is laid out at 30 (about 1e-3
    // away from the arc's own end at radius 150), 59.9996 at 60.
    const double degree = std::numbers::pi / 180.0;
    host::Arc fine({0, 0, 0}, host::Vector3d::kZAxis, 150, 30.0004 * degree, 59.9996 * degree);
    DuctCore_GetArcEndPoints(&fine, start, end);
    // The tolerance of 1e-9 is what makes this a test of the rounding: the ends at the unrounded
    // angles would be about 1e-3 away and fail.
    EXPECT_TRUE(Near(start, 150 * std::cos(30 * degree), 150 * std::sin(30 * degree), 1e-9));
    EXPECT_TRUE(Near(end, 150 * std::cos(60 * degree), 150 * std::sin(60 * degree), 1e-9));

    // For an entity that is not an arc both outputs are set to the origin, so the caller does not
    // keep the points of the previous call.
    host::Line line({1, 2, 0}, {3, 4, 0});
    DuctCore_GetArcEndPoints(&line, start, end);
    EXPECT_TRUE(Near(start, 0, 0));
    EXPECT_TRUE(Near(end, 0, 0));
    // The call with the line already left both points at the origin. Without new values here the
    // check after the null call would pass even if nothing were written.
    start = end = {5, 5, 5};
    DuctCore_GetArcEndPoints(nullptr, start, end);
    EXPECT_TRUE(Near(start, 0, 0));
}

TEST_F(SymbolPrimitivesTest, OutlineSegmentsPickTheirPairsByKindAndIndex)
{
    // Corners Pn at (n, 0) and band points Bn at (n, 10): the pair shows in the x values.
    const host::Point3d p1(1, 0, 0), p2(2, 0, 0), p3(3, 0, 0), p4(4, 0, 0);
    const host::Point3d b1(1, 10, 0), b2(2, 10, 0), b3(3, 10, 0), b4(4, 10, 0);
    struct Case {
        int kind, index;
        double x1, y1, x2, y2;
    };
    // Each row gives kind, index and the two ends: {0, 0, 1, 10, 2, 0} is kind 0, index 0, from
    // (1, 10), which is B1, to (2, 0), which is P2. Kind 0 has eight segments that mix corners and
    // band points. Kind 2 has four, which join the band points alone into a closed ring from B1
    // back to B1.
    const Case cases[] = {
        {0, 0, 1, 10, 2, 0}, {0, 1, 2, 0, 1, 0}, {0, 2, 1, 0, 4, 0},   {0, 3, 4, 0, 3, 0},
        {0, 4, 3, 0, 2, 10}, {0, 5, 2, 10, 3, 10}, {0, 6, 3, 10, 4, 10}, {0, 7, 4, 10, 1, 10},
        {2, 0, 1, 10, 2, 10}, {2, 1, 2, 10, 3, 10}, {2, 2, 3, 10, 4, 10}, {2, 3, 4, 10, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.index));
        auto line = DuctCore_MakeOutlineSegment(c.kind, c.index, p1, p2, p3, p4, b1, b2, b3, b4);
        ASSERT_TRUE(line);
        EXPECT_TRUE(Near(line->Start(), c.x1, c.y1));
        EXPECT_TRUE(Near(line->End(), c.x2, c.y2));
        EXPECT_EQ(line->Layer(), KXHIDE_LAYER);
        // The hidden outline takes weight, colour and linetype from its layer, so the settings of
        // KXHIDE_LAYER govern how it looks.
        EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByLayer);
        EXPECT_TRUE(line->GetColor().IsByLayer());
        EXPECT_EQ(line->Linetype(), L"ByLayer");
    }
    // Null marks the end of the segments: index 8 for kind 0 and index 4 for kind 2. Kind 1 yields
    // null already at index 0.
    EXPECT_FALSE(DuctCore_MakeOutlineSegment(0, 8, p1, p2, p3, p4, b1, b2, b3, b4));
    EXPECT_FALSE(DuctCore_MakeOutlineSegment(2, 4, p1, p2, p3, p4, b1, b2, b3, b4));
    EXPECT_FALSE(DuctCore_MakeOutlineSegment(1, 0, p1, p2, p3, p4, b1, b2, b3, b4));
}

TEST_F(SymbolPrimitivesTest, RoundOutlineSegmentsAndTheirArc)
{
    // This is the x at which the lines y = 40 and y = -40 meet the circle of radius 80 about the
    // origin: 80 * 80 - 40 * 40 = 4800, so s is about 69.28. B1 and B2 therefore lie on the
    // circle, at 30 and -30 degrees.
    const double s = std::sqrt(4800.0);
    const host::Point3d b1(s, 40, 0), b2(s, -40, 0), b3(200, -40, 0), b4(200, 40, 0);
    auto line = DuctCore_MakeRoundOutlineSegment(0, 0, {}, 80, b1, b2, b3, b4);
    ASSERT_TRUE(line);
    // The function returns a line or an arc depending on the index, so the test casts to learn
    // which it got. The cast pointer does not own the entity, which lives as long as the returned
    // pointer above.
    const auto* first = dynamic_cast<host::Line*>(line.get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Near(first->Start(), s, 40));
    EXPECT_TRUE(Near(first->End(), 200, 40));
    auto arcEntity = DuctCore_MakeRoundOutlineSegment(0, 3, {}, 80, b1, b2, b3, b4);
    const auto* arc = dynamic_cast<host::Arc*>(arcEntity.get());
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->Radius(), 80, 1e-9);
    // The arc runs counter-clockwise from B1 at 30 degrees the long way round to B2 at 330. The
    // gap of 60 degrees faces the duct, where the straight segments begin.
    EXPECT_NEAR(arc->StartAngleRad() * 180 / std::numbers::pi, 30, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad() * 180 / std::numbers::pi, 330, 1e-9);
    EXPECT_EQ(arc->Layer(), KXHIDE_LAYER);
    // Beyond the four segments nothing is made, not a line without points.
    EXPECT_FALSE(DuctCore_MakeRoundOutlineSegment(0, 4, {}, 80, b1, b2, b3, b4));
    EXPECT_FALSE(DuctCore_MakeRoundOutlineSegment(1, 0, {}, 80, b1, b2, b3, b4));
}

TEST_F(SymbolPrimitivesTest, CornerOutlineOfARightAngleAndOfAStraightRun)
{
    struct Case {
        const char* what;
        double b, c;
        // Line i starts at ends[2 * i] and stops at ends[2 * i + 1].
        double ends[8][2];
    };
    const Case cases[] = {
        // Leg b along x, leg c along y: the sides meet at (50, 50) and (-50, -50).
        {"quarter turn", 0, 90,
         {{50, 50}, {200, 50}, {-50, -50}, {200, -50}, {-50, -50}, {-50, 200}, {50, 50}, {50, 200}}},
        // Legs in line: the side lines never meet, the corner's own offsets stand in.
        {"straight run", 0, 180,
         {{0, 50}, {200, 50}, {0, -50}, {200, -50}, {0, -50}, {-200, -50}, {0, 50}, {-200, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<host::Line> lines[4];
        DuctCore_MakeCornerOutline(lines, {}, c.b, c.c);
        std::unique_ptr<host::Line> bends[4];
        // The bend lines must equal the corner outline in number, order and direction, so a change
        // to one function has to be carried over to the other.
        DuctCore_MakeBendLines(bends, {}, c.b, c.c);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(lines[i] && bends[i]);
            EXPECT_TRUE(Near(lines[i]->Start(), c.ends[2 * i][0], c.ends[2 * i][1]));
            EXPECT_TRUE(Near(lines[i]->End(), c.ends[2 * i + 1][0], c.ends[2 * i + 1][1]));
            EXPECT_TRUE(bends[i]->Start().IsEqualTo(lines[i]->Start()));
            EXPECT_TRUE(bends[i]->End().IsEqualTo(lines[i]->End()));
        }
    }
}

TEST_F(SymbolPrimitivesTest, DropSymbolByShapeWhiskerAndAngle)
{
    struct Case {
        const char* what;
        int shape, whisker;
        double angleDeg;
        // Both the axis line and the hidden outline begin at this x: 100 for the rectangular shape
        // and 80 for the round one. They end at 200 in either case.
        double startX;
    };
    const Case cases[] = {
        {"rectangular with whisker", kDuctShapeRectangular, 1, 0, 100},
        {"round without whisker", 0, 0, 0, 80},
        {"rectangular turned a quarter", kDuctShapeRectangular, 1, 90, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new block for each case keeps the entities of the previous one out of the counts
        // below. The macro ends the test if the block cannot be set up, since a fatal failure
        // inside a helper only leaves that helper.
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_DrawDropSymbol(block, c.shape, 0, c.whisker, c.angleDeg), 0);
        });
        // Frame coordinates turned back for the checks.
        auto at = [&](double x, double y) { return tarvo::duct::TurnedPoint(x, y, c.angleDeg); };
        // Expected points are written as for angle 0 and turned by the angle of the case, so one
        // set of numbers serves the turned symbol too.
        auto joins = [&](const DrawnEntity& e, double x1, double y1, double x2, double y2) {
            const host::Point3d p = at(x1, y1), q = at(x2, y2);
            return Joins(e, p.x, p.y, q.x, q.y);
        };
        const auto visible = OnLayer(L"0");
        // The axis comes first and the whisker, if asked for, second. The count is asserted
        // because the indexing below would otherwise run past the end.
        ASSERT_EQ(visible.size(), c.whisker ? 2u : 1u);
        EXPECT_TRUE(joins(visible[0], c.startX, 0, 200, 0));
        EXPECT_EQ(visible[0].props, Props::ByBlock);
        if (c.whisker) {
            EXPECT_TRUE(joins(visible[1], 200, 60, 200, -60));
        }
        const auto hidden = OnLayer(KXHIDE_LAYER);
        // The hidden edges form a closed outline 100 wide, drawn in turn: from the start along y =
        // 50 to 200, across to y = -50, back to the start and up again.
        ASSERT_EQ(hidden.size(), 4u);
        EXPECT_TRUE(joins(hidden[0], c.startX, 50, 200, 50));
        EXPECT_TRUE(joins(hidden[1], 200, 50, 200, -50));
        EXPECT_TRUE(joins(hidden[2], 200, -50, c.startX, -50));
        EXPECT_TRUE(joins(hidden[3], c.startX, -50, c.startX, 50));
        for (const DrawnEntity& e : hidden)
            EXPECT_EQ(e.props, Props::ByLayer);
        const auto points = OnLayer(KXCONECT_LAYER);
        // The connection point at the free end of the axis comes before the one at the symbol's
        // origin, and the checks rely on that order.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_TRUE(Near(points[0].a, at(200, 0).x, at(200, 0).y));
        EXPECT_TRUE(Near(points[1].a, 0, 0));
    }
}

}  // namespace
}  // namespace tarvo::testing

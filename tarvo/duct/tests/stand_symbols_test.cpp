// Stand duct, riser tee and stand elbow symbols, and the hidden edges they are built from.
#include "symbol_block_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/hidden_edges.h"
#include "tarvo/duct/symbols/stand_symbols.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;

using StandSymbols = SymbolBlockTest;

// Draws each symbol of the stand family into a block through DrawBlock and compares the entities
// read back with coordinates worked out by hand. The fixed-size symbols share one set of measures:
// a square reaching 100 from the centre, a circle of radius 80 and arms that end at 200. The
// true-size stand instead takes its measures from the size texts in the engine state, which have
// to be set before drawing. The HiddenEdges tests need no drawing; they call the functions that
// turn a figure type and an edge number into one line or arc on the hide layer.
TEST_F(StandSymbols, TheRectangularStandAtArm45HasItsCornersOnTheAxes)
{
    // Preset away from the origin, so the checks at the end prove that the call writes both
    // points.
    Point3d first(1, 1, 0), second(1, 1, 0);
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawStandSymbol(r, 1, 0, 45.0, first, second), 0);
    });
    // A corner of the square lies 100 * sqrt(2), about 141.42, from the centre. Turned by 45
    // degrees, (100, 100) lands on (0, 141.42) and (100, -100) on (141.42, 0).
    const double d = 100.0 * std::sqrt(2.0);
    EXPECT_TRUE(HasLine(drawn, {0, d, 0}, {d, 0, 0}));
    EXPECT_TRUE(HasLine(drawn, {-d, 0, 0}, {0, -d, 0}));
    EXPECT_TRUE(Near(first, Point3d()));
    EXPECT_TRUE(Near(second, Point3d()));
}

TEST_F(StandSymbols, StandSymbolsAreRedOnTheStandLayerUnlikeRouteSymbols)
{
    for (const int shape : {1, 0}) {
        SCOPED_TRACE(shape);
        Point3d first, second;
        const auto drawn = DrawBlock(
            [&](host::BlockRecord& r) { (void)DuctCore_DrawStandSymbol(r, shape, 0, 0.0, first, second); });
        // The rectangle has three entities more than the circle: four sides in place of one curve.
        // The count is fatal because the first entity is read below.
        ASSERT_EQ(drawn.size(), shape != 0 ? 6u : 3u);
        for (const auto& e : drawn) {
            EXPECT_EQ(e.lineWeight, host::LineWeight::W000);
            if (e.kind == DrawnEntity::Kind::Point) {
                EXPECT_EQ(e.layer, KXCONECT_LAYER);
                EXPECT_TRUE(Near(e.a, Point3d()));
            } else {
                EXPECT_EQ(e.colour, 1);
                EXPECT_EQ(e.layer, STANDPIPE_LAYER);
            }
        }
        if (shape == 0) {
            // The circle is drawn before the points, so it is the first entity.
            EXPECT_DOUBLE_EQ(drawn[0].radius, 80.0);
        }
    }
    // A route symbol of the same family stays ByBlock.
    Point3d first, second;
    const auto level = DrawBlock(
        [&](host::BlockRecord& r) { (void)DuctCore_DrawLevelSymbol(r, 1, 0, 0, 0, 0.0, first, second); });
    // Colour 0 is ByBlock: the symbol takes its colour from the reference that places it, whereas
    // the stand carries its own red, colour 1.
    EXPECT_EQ(level.front().colour, 0);
    EXPECT_EQ(level.front().linetype, L"ByBlock");
}

TEST_F(StandSymbols, TheTrueSizeStandTakesTheSizeTexts)
{
    // A reference to the shared engine state, not a copy. DuctCore_DrawStandShape has no size
    // arguments and reads these texts.
    auto& texts = duct::DuctEngine().sizeTexts;
    texts.width = L"400";
    texts.height = L"200";
    texts.diameter = L"250";
    Point3d first, second;
    const auto rect = DrawBlock(
        [&](host::BlockRecord& r) { (void)DuctCore_DrawStandShape(r, 1, 0, 0.0, first, second); });
    // The height runs along x, the width along y.
    EXPECT_TRUE(HasLine(rect, {-100, 200, 0}, {100, 200, 0}));
    EXPECT_TRUE(HasLine(rect, {-100, -200, 0}, {100, -200, 0}));
    EXPECT_TRUE(HasLine(rect, {-100, -200, 0}, {-100, 200, 0}));
    // The outline and nothing else: no diagonals or frame at this pattern value.
    EXPECT_EQ(OfKind(rect, DrawnEntity::Kind::Line).size(), 4u);
    const auto round = DrawBlock(
        [&](host::BlockRecord& r) { (void)DuctCore_DrawStandShape(r, 0, 0, 0.0, first, second); });
    ASSERT_EQ(OfKind(round, DrawnEntity::Kind::Circle).size(), 1u);
    // Half of the diameter text 250, where the fixed-size symbol would have 80.
    EXPECT_DOUBLE_EQ(OfKind(round, DrawnEntity::Kind::Circle)[0].radius, 125.0);
}

TEST_F(StandSymbols, TheRoundUpwardStandElbowLeavesAGapAboutTheArm)
{
    Point3d first(5, 5, 0), second;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawLevelSymbol(r, 0, 0, 0, 0, 100.0, first, second);
    });
    const auto arcs = OfKind(drawn, DrawnEntity::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // The gap reaches 30 degrees to either side of the arm: 100 + 30 = 130 and 100 - 30 = 70.
    // Counterclockwise from 130 to 70 the arc covers the other 300 degrees.
    EXPECT_NEAR(arcs[0].startDeg, 130.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 70.0, 1e-9);
    EXPECT_TRUE(Near(first, Point3d()));
    // The second connection point is the far end of the arm, 200 from the centre in the arm's
    // direction.
    EXPECT_TRUE(Near(second, {200 * std::cos(100 * M_PI / 180), 200 * std::sin(100 * M_PI / 180), 0}));
}

TEST_F(StandSymbols, TheStandElbowSquareOpensWhereTheArmEnters)
{
    struct Case {
        const char* name;
        int downward;
        bool rightWhole;
        Point3d armStart;
    };
    // The arm points along 0 degrees, so the right side at x = 100 is the one it crosses. Going
    // up, the side opens and the arm runs to the centre; going down, the side stays whole and the
    // arm stops at it.
    const Case cases[] = {
        {"upward: right side open, arm from the centre", 0, false, {0, 0, 0}},
        {"downward: right side whole, arm from the edge", 1, true, {100, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d first, second;
        const auto drawn = DrawBlock(
            [&](host::BlockRecord& r) {
                (void)DuctCore_DrawLevelSymbol(r, 1, 0, 0, c.downward, 0.0, first, second);
            });
        // Compared with the flag and not just expected, so a whole side drawn over the opening
        // fails the upward case too.
        EXPECT_EQ(HasLine(drawn, {100, -100, 0}, {100, 100, 0}), c.rightWhole);
        // The upper stub left beside the opening, from the corner at y = 100 down to y = 50.
        EXPECT_EQ(HasLine(drawn, {100, 100, 0}, {100, 50, 0}), !c.rightWhole);
        EXPECT_TRUE(HasLine(drawn, c.armStart, {200, 0, 0}));
    }
}

TEST_F(StandSymbols, TheRiserTeeWithoutUpDownDrawsItsArmsOnly)
{
    const auto rect = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawRiserTeeSymbol(r, 1, 0, 0, 0, 0.0, 180.0, 0.0), 0);
    });
    // Exactly two lines: the square itself is not drawn, though the arms still start at its edge,
    // 100 from the centre.
    ASSERT_EQ(OfKind(rect, DrawnEntity::Kind::Line).size(), 2u);
    EXPECT_TRUE(HasLine(rect, {100, 0, 0}, {200, 0, 0}));
    EXPECT_TRUE(HasLine(rect, {-100, 0, 0}, {-200, 0, 0}));
    const auto points = OfKind(rect, DrawnEntity::Kind::Point);
    ASSERT_EQ(points.size(), 3u);
    // The third point is the centre of the tee.
    EXPECT_TRUE(Near(points[2].a, Point3d()));

    const auto round = DrawBlock(
        [&](host::BlockRecord& r) { (void)DuctCore_DrawRiserTeeSymbol(r, 0, 0, 0, 0, 0.0, 90.0, 0.0); });
    ASSERT_EQ(OfKind(round, DrawnEntity::Kind::Line).size(), 2u);
    // The round arms start at the circle's radius of 80 but end at the same 200 as the rectangular
    // ones.
    EXPECT_TRUE(HasLine(round, {80, 0, 0}, {200, 0, 0}));
    EXPECT_TRUE(HasLine(round, {0, 80, 0}, {0, 200, 0}));
}

TEST_F(StandSymbols, TheRiserTeeWithUpDownOpensItsMarkForBothArms)
{
    const auto rect = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawRiserTeeSymbol(r, 1, 0, 1, 1, 0.0, 180.0, 90.0);
    });
    // No arm crosses the top side, so it stays in one piece. The left and right sides are cut back
    // to stubs that stop at y = 50 and y = -50.
    EXPECT_TRUE(HasLine(rect, {-100, 100, 0}, {100, 100, 0}));
    EXPECT_TRUE(HasLine(rect, {-100, 100, 0}, {-100, 50, 0}));
    EXPECT_TRUE(HasLine(rect, {100, -100, 0}, {100, -50, 0}));
    // With the mark open, the arm starts at the centre and no longer at the edge as in the test
    // before.
    EXPECT_TRUE(HasLine(rect, {0, 0, 0}, {200, 0, 0}));
    // Two whiskers: across each arm end.
    EXPECT_TRUE(HasLine(rect, {200, 60, 0}, {200, -60, 0}));
    EXPECT_TRUE(HasLine(rect, {-200, -60, 0}, {-200, 60, 0}));
    const auto round = DrawBlock(
        [&](host::BlockRecord& r) { (void)DuctCore_DrawRiserTeeSymbol(r, 0, 0, 0, 1, 0.0, 90.0, 0.0); });
    const auto arcs = OfKind(round, DrawnEntity::Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    // The second arc starts 30 degrees past the arm at 90.
    EXPECT_NEAR(arcs[1].startDeg, 120.0, 1e-9);
    EXPECT_NEAR(arcs[1].endDeg, 240.0, 1e-9);
}

TEST_F(StandSymbols, TheDownwardStandElbowDrawsItsArmWithAHiddenBand)
{
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawInclineDownSymbol(r, 0, 0, 0, 90.0), 0);
    });
    // The arm runs from the circle's edge at 80 to 200 and does not enter the circle.
    EXPECT_TRUE(HasLine(drawn, {0, 80, 0}, {0, 200, 0}));
    std::vector<DrawnEntity> band;
    for (const auto& e : drawn)
        if (e.layer == KXHIDE_LAYER)
            band.push_back(e);
    ASSERT_EQ(band.size(), 4u);
    // The band is a closed rectangle around the arm, 50 to each side of it and as long as the arm
    // itself, from y = 80 to y = 200.
    EXPECT_TRUE(HasLine(band, {-50, 80, 0}, {50, 80, 0}));
    EXPECT_TRUE(HasLine(band, {50, 80, 0}, {50, 200, 0}));
    EXPECT_TRUE(HasLine(band, {50, 200, 0}, {-50, 200, 0}));
    EXPECT_TRUE(HasLine(band, {-50, 200, 0}, {-50, 80, 0}));
    const auto points = OfKind(drawn, DrawnEntity::Kind::Point);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0].a, {0, 200, 0}));
}

TEST(HiddenEdges, LinesFollowTheTableOfTheirFigureType)
{
    // Twelve distinct points, P1 to P4 on the x axis, A to D as a square and E to H on the y axis,
    // so a swapped point changes the ends of the line.
    const Point3d p1(1, 0, 0), p2(2, 0, 0), p3(3, 0, 0), p4(4, 0, 0);
    const Point3d a(-100, 100, 0), b(100, 100, 0), c(100, -100, 0), d(-100, -100, 0);
    const Point3d e(0, 10, 0), f(0, 20, 0), g(0, 30, 0), h(0, 40, 0);
    struct Case {
        const char* name;
        int type, edge;
        Point3d from, to;
    };
    // For types 10 and 11, M is a quarter of the sum of A and B, not their middle: (-100 + 100) /
    // 4 = 0 and (100 + 100) / 4 = 50.
    const Case cases[] = {
        {"type 10 edge 0 runs from M = (A + B) / 4", 10, 0, {0, 50, 0}, a},
        {"type 11 edge 4 returns from B to M", 11, 4, b, {0, 50, 0}},
        {"type 0 edge 0 runs A to P2", 0, 0, a, p2},
        {"type 1 edge 7 closes D to A", 1, 7, d, a},
        {"type 2 edge 1 runs B to C", 2, 1, b, c},
        {"type 8 edge 3 closes P4 to P1", 8, 3, p4, p1},
        {"type 9 edge 4 runs A to B", 9, 4, a, b},
        {"type 9 edge 11 closes H to E", 9, 11, h, e},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The line has to exist beforehand; this function fills the one it is given.
        auto line = std::make_unique<host::Line>();
        DuctCore_MakeHiddenEdgeLine(k.type, k.edge, p1, p2, p3, p4, a, b, c, d, e, f, g, h, line);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(Near(line->Start(), k.from));
        EXPECT_TRUE(Near(line->End(), k.to));
        EXPECT_EQ(line->Layer(), KXHIDE_LAYER);
        // Colour index 256 is ByLayer.
        EXPECT_EQ(line->ColorIndex(), 256);
        EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByLayer);
        EXPECT_EQ(line->Linetype(), L"ByLayer");
    }
}

TEST(HiddenEdges, ReusedLinesStayTheCallersAndUnlistedEdgesLeaveThemAlone)
{
    const Point3d o;
    auto line = std::make_unique<host::Line>(Point3d(7, 7, 0), Point3d(8, 8, 0));
    // Kept to tell the caller's own line from a new one with the same coordinates.
    host::Line* passed = line.get();
    // Type 3 has no edge 9, so neither the pointer nor the ends of the line may change.
    DuctCore_MakeHiddenEdgeLine(3, 9, o, o, o, o, o, o, o, o, o, o, o, o, line);
    EXPECT_EQ(line.get(), passed);
    EXPECT_TRUE(Near(line->Start(), {7, 7, 0}));
    std::unique_ptr<host::Line> none;
    // Given an empty pointer, the function makes no line of its own.
    DuctCore_MakeHiddenEdgeLine(3, 0, o, o, o, o, o, o, o, o, o, o, o, o, none);
    EXPECT_EQ(none, nullptr);
}

TEST(HiddenEdges, TheArcTwinDrawsItsRoundedEdgeAndSkipsTypeEight)
{
    const Point3d centre(0, 0, 0);
    const Point3d p1(100, 0, 0), p2(0, 100, 0), p3(-100, 0, 0), p4(0, -100, 0);
    const Point3d o;
    // A line is passed in although the edge is curved, to show that the line pointer comes back
    // empty and only the arc is set.
    std::unique_ptr<host::Line> line = std::make_unique<host::Line>();
    std::unique_ptr<host::Arc> arc;
    DuctCore_MakeHiddenEdgeArc(0, 3, centre, 100.0, p1, p2, p3, p4, o, o, o, o, line, arc);
    EXPECT_EQ(line, nullptr);
    ASSERT_NE(arc, nullptr);
    // The rounded edge runs from P1 at 0 degrees to P2 at 90, a quarter of the circle.
    EXPECT_NEAR(arc->StartAngleRad(), 0.0, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad(), M_PI / 2, 1e-9);
    EXPECT_EQ(arc->Layer(), KXHIDE_LAYER);

    // The line pointer is empty after the first call, so here the function makes the line itself.
    // M is (P1 + P2) / 4 = (25, 25).
    DuctCore_MakeHiddenEdgeArc(10, 0, centre, 100.0, p1, p2, p3, p4, o, o, o, o, line, arc);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Near(line->Start(), {25, 25, 0}));
    EXPECT_TRUE(Near(line->End(), p1));

    // Type 8 has no edges of its own: nothing is made, nothing degenerate reaches the caller.
    std::unique_ptr<host::Line> untouched;
    std::unique_ptr<host::Arc> noArc;
    DuctCore_MakeHiddenEdgeArc(8, 0, centre, 100.0, p1, p2, p3, p4, o, o, o, o, untouched, noArc);
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(noArc, nullptr);
}

}  // namespace
}  // namespace tarvo::testing

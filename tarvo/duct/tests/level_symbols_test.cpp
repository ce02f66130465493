// Single-line riser, slope and incline symbols and the crossing helpers of their family.
#include "symbol_block_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/symbol_crossings.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;

using LevelSymbols = SymbolBlockTest;

TEST_F(LevelSymbols, TheDirectionTurnsTheWholeRiserAboutTheOrigin)
{
    struct Case {
        const char* name;
        double angleDeg;
        Point3d corner;  // where the corner (100, 100) ends up
        Point3d legStart;
        Point3d legEnd;
    };
    const Case cases[] = {
        {"angle 0 turns nothing", 0.0, {100, 100, 0}, {100, 0, 0}, {200, 0, 0}},
        {"angle 90 is a quarter turn", 90.0, {-100, 100, 0}, {0, 100, 0}, {0, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d first(9, 9, 0), second, third(9, 9, 0);
        const auto drawn = DrawBlock([&](host::BlockRecord& r) {
            EXPECT_EQ(DuctCore_DrawRiserSymbol(r, 1, 0, 0, 0, c.angleDeg, first, second, third), 0);
        });
        EXPECT_TRUE(HasLine(drawn, c.legStart, c.legEnd));
        bool cornerSeen = false;
        for (const auto& line : OfKind(drawn, DrawnEntity::Kind::Line))
            cornerSeen = cornerSeen || Near(line.a, c.corner) || Near(line.b, c.corner);
        EXPECT_TRUE(cornerSeen);
        EXPECT_EQ(OfKind(drawn, DrawnEntity::Kind::Line).size(), 5u);
        EXPECT_TRUE(Near(first, Point3d()));
        EXPECT_TRUE(Near(second, c.legEnd));
        EXPECT_TRUE(Near(third, Point3d()));
    }
}

TEST_F(LevelSymbols, AShortSymbolLengthIsNotClamped)
{
    DuctCore_SetSymbolLength(50.0);
    Point3d first, second, third;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawRiserSymbol(r, 1, 0, 0, 0, 0.0, first, second, third);
    });
    EXPECT_TRUE(HasLine(drawn, {100, 0, 0}, {50, 0, 0}));
    EXPECT_TRUE(Near(second, {50, 0, 0}));
}

TEST_F(LevelSymbols, TheRoundRiserIsACircleOrAnArcOpenTowardTheLeg)
{
    for (const int upDown : {1, 0}) {
        SCOPED_TRACE(upDown);
        Point3d first, second, third;
        const auto drawn = DrawBlock([&](host::BlockRecord& r) {
            (void)DuctCore_DrawRiserSymbol(r, 0, 0, 0, upDown, 90.0, first, second, third);
        });
        if (upDown != 0) {
            ASSERT_EQ(OfKind(drawn, DrawnEntity::Kind::Circle).size(), 1u);
            EXPECT_TRUE(HasLine(drawn, {0, 80, 0}, {0, 200, 0}));
        } else {
            const auto arcs = OfKind(drawn, DrawnEntity::Kind::Arc);
            ASSERT_EQ(arcs.size(), 1u);
            EXPECT_NEAR(arcs[0].startDeg, 120.0, 1e-9);
            EXPECT_NEAR(arcs[0].endDeg, 60.0, 1e-9);
            EXPECT_TRUE(HasLine(drawn, {0, 0, 0}, {0, 200, 0}));
        }
    }
}

TEST_F(LevelSymbols, VisibleGeometryIsByBlockAndPointsLieOnTheConnectionLayer)
{
    Point3d first, second, third;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawRiserSymbol(r, 1, 0, 1, 0, 0.0, first, second, third);
    });
    const auto points = OfKind(drawn, DrawnEntity::Kind::Point);
    ASSERT_EQ(points.size(), 3u);
    for (const auto& p : points)
        EXPECT_EQ(p.layer, KXCONECT_LAYER);
    EXPECT_TRUE(Near(points[1].a, {200, 0, 0}));
    // Four square edges and the leg are ByBlock; the end tick keeps the drawing's defaults.
    const auto lines = OfKind(drawn, DrawnEntity::Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].colour, 0);
        EXPECT_EQ(lines[i].lineWeight, host::LineWeight::ByBlock);
        EXPECT_EQ(lines[i].linetype, L"ByBlock");
    }
    EXPECT_TRUE(Near(lines[5].a, {200, 60, 0}));
    EXPECT_TRUE(Near(lines[5].b, {200, -60, 0}));
    EXPECT_NE(lines[5].linetype, L"ByBlock");
}

TEST_F(LevelSymbols, TheSlopeArrowFollowsTheCurrentDuctSize)
{
    auto& sizes = duct::DuctEngine().fittingSizeSet;
    sizes.widthA = 400.0;
    sizes.heightA = 200.0;
    Point3d first, second;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawSlopeSymbol(r, 1, 0, 0, 1, 0.0, first, second);
    });
    std::vector<DrawnEntity> arrow;
    for (const auto& e : drawn)
        if (e.layer == KXHIDE_LAYER) {
            arrow.push_back(e);
            EXPECT_EQ(e.colour, 256);
            EXPECT_EQ(e.lineWeight, host::LineWeight::ByLayer);
            EXPECT_EQ(e.linetype, L"ByLayer");
        }
    ASSERT_EQ(arrow.size(), 5u);
    // The leg starts at S = (100, 0) on the square; the slant ends a quarter of 200 further.
    EXPECT_TRUE(HasLine(arrow, {100, 0, 0}, {150, 10, 0}));
    EXPECT_TRUE(HasLine(arrow, {150, 10, 0}, {500, 10, 0}));
    EXPECT_TRUE(HasLine(arrow, {500, 10, 0}, {500, -10, 0}));
    EXPECT_TRUE(HasLine(arrow, {150, -10, 0}, {100, 0, 0}));
    EXPECT_TRUE(HasLine(drawn, {100, 0, 0}, {200, 0, 0}));
    EXPECT_TRUE(Near(second, {200, 0, 0}));
}

TEST_F(LevelSymbols, TheRoundInclineBandMeetsTheCircleWhereTheArcOpens)
{
    Point3d first, second;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawInclineSymbol(r, 0, 0, 0, 0.0, first, second);
    });
    const double x = std::sqrt(4800.0);
    EXPECT_NEAR(std::atan2(40.0, x) * 180.0 / std::acos(-1.0), 30.0, 1e-9);
    int hidden = 0;
    for (const auto& e : drawn) {
        if (e.layer != KXHIDE_LAYER)
            continue;
        ++hidden;
        if (e.kind == DrawnEntity::Kind::Arc) {
            EXPECT_NEAR(e.startDeg, 30.0, 1e-9);
            EXPECT_NEAR(e.endDeg, 330.0, 1e-9);
        }
    }
    EXPECT_EQ(hidden, 4);
    EXPECT_TRUE(HasLine(drawn, {x, 40, 0}, {200, 40, 0}));
    EXPECT_TRUE(HasLine(drawn, {200, -40, 0}, {x, -40, 0}));
}

TEST_F(LevelSymbols, TheRectangularInclineOutlineIsTheSquareWithTheLegBand)
{
    Point3d first, second;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawInclineSymbol(r, 1, 0, 0, 0.0, first, second);
    });
    std::vector<DrawnEntity> hidden;
    for (const auto& e : drawn)
        if (e.layer == KXHIDE_LAYER)
            hidden.push_back(e);
    ASSERT_EQ(hidden.size(), 8u);
    EXPECT_TRUE(HasLine(hidden, {100, -50, 0}, {200, -50, 0}));
    EXPECT_TRUE(HasLine(hidden, {200, -50, 0}, {200, 50, 0}));
    // The visible right side is open between -50 and 50 where the leg leaves.
    EXPECT_TRUE(HasLine(drawn, {100, 100, 0}, {100, 50, 0}));
    EXPECT_FALSE(HasLine(drawn, {100, 100, 0}, {100, -100, 0}));
}

TEST_F(LevelSymbols, TheRiserUpTeeTakesItsFrameFromTheArms)
{
    Point3d first, second, third;
    const auto rect = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_DrawRiserUpSymbol(r, 1, 0, 0, 1, 0.0, 90.0, 270.0, first, second, third);
    });
    EXPECT_TRUE(HasLine(rect, {0, 0, 0}, {-200, 0, 0}));
    EXPECT_TRUE(Near(third, {-200, 0, 0}));
    const auto round = DrawBlock(
        [&](host::BlockRecord& r) {
            (void)DuctCore_DrawRiserUpSymbol(r, 0, 0, 0, 1, 0.0, 90.0, 270.0, first, second,
                                             third);
        });
    EXPECT_EQ(OfKind(round, DrawnEntity::Kind::Arc).size(), 2u);
    EXPECT_TRUE(Near(second, {200, 0, 0}));
    EXPECT_TRUE(Near(third, {0, 200, 0}));
}

TEST(SymbolCrossings, QuadEdgesReportTheFirstEdgeInOrder)
{
    const Point3d q1(-1, 1, 0), q2(1, 1, 0), q3(1, -1, 0), q4(-1, -1, 0);
    struct Case {
        const char* name;
        Point3d from, to;
        int edge;
        Point3d point;
    };
    const Case cases[] = {
        {"a vertical segment crosses Q1-Q2 before Q3-Q4", {0, -5, 0}, {0, 5, 0}, 0, {0, 1, 0}},
        {"a horizontal one crosses Q2-Q3 before Q4-Q1", {-5, 0, 0}, {5, 0, 0}, 1, {1, 0, 0}},
        {"a segment from inside meets only Q3-Q4", {0, 0, 0}, {0, -5, 0}, 2, {0, -1, 0}},
        {"a segment outside meets none", {5, 5, 0}, {6, 6, 0}, -1, {7, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int edge = 99;
        Point3d point(7, 7, 0);
        DuctCore_IntersectQuadEdges(c.from, c.to, q1, q2, q3, q4, edge, point);
        EXPECT_EQ(edge, c.edge);
        EXPECT_TRUE(Near(point, c.point));
    }
}

TEST(SymbolCrossings, TheCircleGivesItsFirstCrossingOrMinusOne)
{
    Point3d point(7, 7, 0);
    EXPECT_EQ(DuctCore_IntersectCircleFirst({0, 0, 0}, {200, 0, 0}, {0, 0, 0}, 80.0, point), 0);
    EXPECT_TRUE(Near(point, {80, 0, 0}));
    point = Point3d(7, 7, 0);
    EXPECT_EQ(DuctCore_IntersectCircleFirst({0, 0, 0}, {50, 0, 0}, {0, 0, 0}, 80.0, point), -1);
    EXPECT_TRUE(Near(point, {7, 7, 0}));
}

TEST_F(LevelSymbols, TheCurrentPropsLineTakesTheDrawingsCurrentLayer)
{
    host::SetWorkingDatabase(&Db());
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
    ASSERT_TRUE(host::Succeeded(Db().SetCurrentLayer(host::FindOrAddLayer(Db(), L"DUCT").value())));
    std::unique_ptr<host::Line> line;
    EXPECT_EQ(DuctCore_MakeCurrentPropsLine(line, {1, 2, 0}, {3, 4, 0}), 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Layer(), L"DUCT");
    EXPECT_TRUE(Near(line->End(), {3, 4, 0}));
    host::SetWorkingDatabase(nullptr);
}

}  // namespace
}  // namespace tarvo::testing

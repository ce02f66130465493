// The hand-drawn contents of the flexible-duct plan symbols and their primitives: what each
// draws into the definition, with which properties, and the connection points it hands back.
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/flex/kduct_state.h"
#include "tarvo/flexduct/symbols/flex_stand_elbow_drawings.h"
#include "tarvo/flexduct/symbols/flex_straight_drawings.h"
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

class FlexSymbolDrawings : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::ResetKDuctEngineState();
        duct::flex::KDuctEngine().symbolLength = 200.0;
        duct::flex::KDuctEngine().bendRadius = 200;
    }
    void TearDown() override
    {
        duct::flex::ResetKDuctEngineState();
        SymbolBlockTest::TearDown();
    }
    host::Point3d c1_{-1, -1, 0}, c2_{-1, -1, 0}, c3_{-1, -1, 0}, c4_{-1, -1, 0};
};

// --- primitives ---

TEST_F(FlexSymbolDrawings, RotatedLineFoldsOneTurnAndRunsBackToThePoint)
{
    std::unique_ptr<host::Line> line;
    host::Point3d e1, e2;
    EXPECT_EQ(KDuctCore_CreateRotatedLine(line, 450.0, host::Point3d(10, 0, 5), 0.0, e1, e2), 0);
    ASSERT_TRUE(line);
    EXPECT_TRUE(Near(line->Start(), 10, 200));
    EXPECT_TRUE(Near(line->End(), 10, 0));
    EXPECT_TRUE(Near(e1, 10, 200));
    EXPECT_TRUE(Near(e2, 10, 200));
}

TEST_F(FlexSymbolDrawings, BendArcAboutThePerpendicularsMeeting)
{
    std::unique_ptr<host::Arc> arc;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 90.0, {}, host::Point3d(200, 200, 0), nullptr), 0);
    ASSERT_TRUE(arc);
    EXPECT_TRUE(Near(arc->Center(), 0, 200));
    EXPECT_NEAR(arc->Radius(), 200.0, 1e-9);
    EXPECT_NEAR(arc->StartAngleRad(), 270.0 * std::numbers::pi / 180.0, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad(), 0.0, 1e-9);

    const int outer = 2;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 90.0, {}, host::Point3d(200, 200, 0), &outer), 0);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->Radius(), 250.0, 1e-9);
}

TEST_F(FlexSymbolDrawings, ParallelDirectionsGiveTheFallBackArcAndMinusOne)
{
    std::unique_ptr<host::Arc> arc;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 0.0, {}, host::Point3d(100, 0, 0), nullptr), -1);
    ASSERT_TRUE(arc);
    EXPECT_TRUE(Near(arc->Center(), 0, 0));
    EXPECT_NEAR(arc->Radius(), 0.01, 1e-12);
    EXPECT_NEAR(arc->StartAngleRad(), 0.0, 1e-12);
    EXPECT_NEAR(arc->EndAngleRad(), 359.0 * std::numbers::pi / 180.0, 1e-9);
    const int outer = 2;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 0.0, {}, host::Point3d(100, 0, 0), &outer), -1);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->Radius(), 50.01, 1e-9);
    // Inwards the fall-back radius would be below 0: no arc.
    const int inner = 1;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 0.0, {}, host::Point3d(100, 0, 0), &inner), -1);
    EXPECT_FALSE(arc);
}

TEST_F(FlexSymbolDrawings, HiddenEdgeLinesFollowTheirRings)
{
    host::Point3d a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = host::Point3d(i + 1, 10 * (i + 1), 0);  // A(n) = (n, 10n)
    const host::Point3d further[4];
    struct Row {
        int mode, index, from, to;
    };
    for (const Row row :
         {Row{0, 0, 5, 2}, Row{0, 2, 1, 4}, Row{0, 7, 8, 5}, Row{2, 0, 5, 6}, Row{2, 3, 8, 5}}) {
        SCOPED_TRACE(row.mode * 10 + row.index);
        std::unique_ptr<host::Line> line;
        KDuctCore_SetHiddenEdgeLine(row.mode, row.index, a, further, line);
        ASSERT_TRUE(line);
        EXPECT_TRUE(Near(line->Start(), row.from, 10 * row.from));
        EXPECT_TRUE(Near(line->End(), row.to, 10 * row.to));
        EXPECT_EQ(line->Layer(), KXHIDE_LAYER);
        EXPECT_TRUE(line->GetColor().IsByLayer());
    }
    // Mode 3 changes the line given.
    auto given = std::make_unique<host::Line>();
    host::Line* before = given.get();
    KDuctCore_SetHiddenEdgeLine(3, 1, a, further, given);
    EXPECT_EQ(given.get(), before);
    EXPECT_TRUE(Near(given->Start(), 6, 60));
    EXPECT_TRUE(Near(given->End(), 7, 70));
    // Index 5 of the four-point ring sets nothing on the new line.
    std::unique_ptr<host::Line> unset;
    KDuctCore_SetHiddenEdgeLine(2, 5, a, further, unset);
    ASSERT_TRUE(unset);
    EXPECT_TRUE(Near(unset->Start(), 0, 0));
    EXPECT_TRUE(Near(unset->End(), 0, 0));
    EXPECT_NE(unset->Layer(), KXHIDE_LAYER);
}

TEST_F(FlexSymbolDrawings, CrossForkedOrStraight)
{
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(
            KDuctCore_DrawCrossSingleLine(block, 0, 0, 0, 0, 180, 90, 270, c1_, c2_, c3_, c4_), 0);
    });
    auto drawn = Drawn();
    EXPECT_EQ(CountKind(drawn, Kind::Line), 4u);
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 4u);
    EXPECT_TRUE(Near(c3_, 0, 200));
    EXPECT_TRUE(Near(c4_, 0, -200));

    drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(
            KDuctCore_DrawCrossSingleLine(block, 0, 1, 1, 0, 180, 90, 270, c1_, c2_, c3_, c4_), 0);
    });
    std::size_t straight = 0, zero = 0;
    for (const auto& line : OfKind(drawn, Kind::Line)) {
        if (line.layer != L"0")
            continue;  // whisker marks
        (Near(line.a, line.b) ? zero : straight) += 1;
        EXPECT_EQ(line.props, Props::ByBlock);
    }
    EXPECT_EQ(straight, 2u);
    EXPECT_EQ(zero, 2u);
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 2u);
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 4u);
    EXPECT_EQ(OnLayer(KXSLENDER_LAYER).size(), 4u);  // a whisker at each end
    EXPECT_TRUE(Near(c1_, 200, 0));
    EXPECT_TRUE(Near(c2_, -200, 0));
}

TEST_F(FlexSymbolDrawings, TeeUnforkedThreeArmsAndConnectionPoints)
{
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawTeeSingleLine(block, 1, 0, 0, 0, 180, 90, c1_, c2_, c3_, 0), 0);
    });
    EXPECT_EQ(CountKind(Drawn(), Kind::Line), 3u);
    const auto points = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(Near(points[2].a, 0, 200));
    EXPECT_TRUE(Near(c1_, 200, 0));
    EXPECT_TRUE(Near(c2_, -200, 0));
    EXPECT_TRUE(Near(c3_, 0, 200));
}

// --- stand and elbow ---

TEST_F(FlexSymbolDrawings, StandOfPartSizedFromTheTexts)
{
    struct Row {
        int rect;
        const wchar_t* diameter;
        const wchar_t* width;
        const wchar_t* height;
        double radius, halfX, halfY;
    };
    for (const Row row : {Row{0, L"250", L"", L"", 125, 0, 0}, Row{0, L"abc", L"", L"", 0, 0, 0},
                          Row{1, L"", L"300", L"500", 0, 250, 150}}) {
        SCOPED_TRACE(row.diameter);
        auto& state = duct::flex::KDuctEngine();
        state.standDiameterText = row.diameter;
        state.standWidthText = row.width;
        state.standHeightText = row.height;
        const auto drawn = DrawBlock([&](host::BlockRecord& block) {
            EXPECT_EQ(KDuctCore_DrawStandSymbolOfPart(block, row.rect, c1_, c2_), 0);
        });
        if (row.rect == 0) {
            const auto circles = OfKind(drawn, Kind::Circle);
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_NEAR(circles[0].radius, row.radius, 1e-9);
            EXPECT_EQ(circles[0].layer, STANDPIPE_LAYER);
            EXPECT_EQ(circles[0].colour, 1);
        } else {
            ASSERT_EQ(CountKind(drawn, Kind::Line), 4u);
            EXPECT_TRUE(HasLine(drawn, -250, 150, 250, 150));
            EXPECT_TRUE(HasLine(drawn, 250, -150, 250, 150));
        }
        EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
        EXPECT_TRUE(Near(c1_, 0, 0));
        EXPECT_TRUE(Near(c2_, 0, 0));
    }
    // The section generation's copies: the same circle again, ByBlock.
    duct::flex::KDuctEngine().standDiameterText = L"250";
    duct::flex::KDuctEngine().sectionStandCopies = 1;
    const auto copies = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawStandSymbolOfPart(block, 0, c1_, c2_);
    });
    const auto circles = OfKind(copies, Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[1].props, Props::ByBlock);
}

TEST_F(FlexSymbolDrawings, StandAtSymbolSizeTurnsOnlyTheSquare)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawStandSymbol(block, 1, 45.0, c1_, c2_);
    });
    const double r = 100.0 * std::sqrt(2.0);
    // On its corner: the top edge from (-r, 0) to (0, r), the right one from (r, 0) to (0, r).
    EXPECT_TRUE(HasLine(drawn, -r, 0, 0, r));
    EXPECT_TRUE(HasLine(drawn, r, 0, 0, r));
    EXPECT_EQ(CountKind(drawn, Kind::Line), 4u);
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawStandSymbol(block, 0, 45.0, c1_, c2_);
    });
    const auto circles = OfKind(drawn, Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].radius, 80.0, 1e-9);
    EXPECT_TRUE(Near(circles[0].a, 0, 0));
}

TEST_F(FlexSymbolDrawings, ElbowBendEdgesAndClosingLines)
{
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawElbowSymbol(block, 0, 0, 0, 0.0, 90.0, c1_, c2_), 0);
    });
    // Legs at a right angle: the tangent points 200 along each.
    EXPECT_TRUE(Near(c1_, 200, 0));
    EXPECT_TRUE(Near(c2_, 0, 200));
    const auto drawn = Drawn();
    const auto arcs = OfKind(drawn, Kind::Arc);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].props, Props::ByBlock);
    EXPECT_EQ(arcs[1].layer, KXHIDE_LAYER);
    const auto hidden = OnLayer(KXHIDE_LAYER);
    EXPECT_EQ(CountKind(hidden, Kind::Line), 2u);
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
}

TEST_F(FlexSymbolDrawings, ElbowEdgeThatIsNoArcClosesAtTheOrigin)
{
    // Legs in line: the bend search finds no centre; the inner edge is not drawn and its ends
    // count as the origin, yet both closing lines are drawn.
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawElbowSymbol(block, 0, 0, 0, 0.0, 180.0, c1_, c2_);
    });
    const auto hidden = OnLayer(KXHIDE_LAYER);
    EXPECT_EQ(CountKind(hidden, Kind::Arc), 1u);
    const auto lines = OfKind(hidden, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Near(lines[0].a, 0, 0));
    EXPECT_TRUE(Near(lines[1].a, 0, 0));
}

TEST_F(FlexSymbolDrawings, VerticalElbowRoundUpOpenDownClosed)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 0, 0, 0, 0, 0.0, c1_, c2_);
    });
    const auto arcs = OfKind(drawn, Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 330.0, 1e-9);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));  // leg from the centre, bend leg 200
    EXPECT_TRUE(Near(c1_, 0, 0));
    EXPECT_TRUE(Near(c2_, 200, 0));
    const auto points = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0].a, 200, 0));  // the leg's end first

    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 0, 0, 0, 1, 0.0, c1_, c2_);
    });
    EXPECT_EQ(CountKind(drawn, Kind::Circle), 1u);
    EXPECT_TRUE(HasLine(drawn, 80, 0, 200, 0));
}

TEST_F(FlexSymbolDrawings, VerticalElbowRectangularOpenSideGoingUp)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 1, 0, 0, 0, 90.0, c1_, c2_);
    });
    // Turned by 90: the right side lies at y 100, open between x -50 and 50.
    EXPECT_TRUE(HasLine(drawn, -100, 100, -50, 100));
    EXPECT_TRUE(HasLine(drawn, 100, 100, 50, 100));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_TRUE(Near(c2_, 0, 200));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 1, 0, 1, 1, 0.0, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, 100, 100, 100, -100));
    EXPECT_TRUE(HasLine(drawn, 100, 0, 200, 0));
    EXPECT_EQ(OnLayer(KXSLENDER_LAYER).size(), 1u);
}

// --- straight-run fittings ---

TEST_F(FlexSymbolDrawings, HopperConnectionPointsByEndKindAndTurn)
{
    struct Row {
        int smaller, kind;
        double direction, x1, y1, x2, y2;
        std::size_t lines;
    };
    const double h = 69.282032303;
    for (const Row row : {Row{1, 0, 0, h, 0, -h, 0, 3}, Row{1, 1, 0, 75, 0, -75, 0, 5},
                          Row{0, 3, 0, -h, 0, h, 0, 3}, Row{0, 2, 90, 0, -75, 0, 75, 5}}) {
        SCOPED_TRACE(row.kind * 10 + row.smaller);
        const auto drawn = DrawBlock([&](host::BlockRecord& block) {
            EXPECT_EQ(
                KDuctCore_DrawHopperSymbol(block, row.smaller, row.direction, row.kind, c1_, c2_),
                0);
        });
        EXPECT_TRUE(Near(c1_, row.x1, row.y1));
        EXPECT_TRUE(Near(c2_, row.x2, row.y2));
        EXPECT_EQ(CountKind(drawn, Kind::Line), row.lines);
        const auto points = OnLayer(KXCONECT_LAYER);
        ASSERT_EQ(points.size(), 2u);
        // The one at negative x (before the turn) first.
        EXPECT_TRUE(Near(points[0].a, row.smaller == 1 ? c2_ : c1_));
    }
}

TEST_F(FlexSymbolDrawings, JointWidthBySizeAndTurn)
{
    duct::flex::KDuctEngine().shown.diameter = 250;
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRouteJointSymbol(block, 1, 90.0, 1, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, -15, 125, 15, 125));  // not turned: the reference is
    EXPECT_TRUE(HasLine(drawn, -15, -125, 15, -125));
    EXPECT_EQ(CountKind(OnLayer(KXHIDE_LAYER), Kind::Line), 4u);
    EXPECT_TRUE(Near(c1_, -15, 0));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRouteJointSymbol(block, 0, 90.0, 1, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, -5, -15, -5, 15));
    EXPECT_TRUE(HasLine(drawn, 5, -15, 5, 15));
    EXPECT_TRUE(Near(c1_, 0, -15));
    EXPECT_TRUE(Near(c2_, 0, 15));
}

TEST_F(FlexSymbolDrawings, JointOfAnotherKindIsTwoZeroCircles)
{
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRouteJointSymbol(block, 1, 0.0, 3, c1_, c2_);
    });
    ASSERT_EQ(drawn.size(), 4u);
    const auto circles = OfKind(drawn, Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].radius, 0.0);
    EXPECT_EQ(circles[1].layer, KXHIDE_LAYER);
    for (const auto& point : OfKind(drawn, Kind::Point))
        EXPECT_TRUE(Near(point.a, 0, 0));
    EXPECT_TRUE(Near(c1_, 0, 0));
}

TEST_F(FlexSymbolDrawings, OffsetCentredInModeThree)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawOffsetSymbol(block, 0, 0.0, 3, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, -75, 0, 75, 0));
    EXPECT_TRUE(HasLine(drawn, -75, 60, -75, -60));
    EXPECT_TRUE(HasLine(drawn, -75, 60, 150, -60));
    EXPECT_TRUE(Near(c2_, 75, 0));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawOffsetSymbol(block, 0, 0.0, 1, c1_, c2_);
    });
    EXPECT_TRUE(Near(c1_, 75, 0));
    EXPECT_TRUE(Near(c2_, 225, 0));
}

TEST_F(FlexSymbolDrawings, TransitionKindsAndTheUnknownOne)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawTransitionSymbol(block, 0, 0.0, c1_, c2_);
    });
    EXPECT_EQ(CountKind(drawn, Kind::Line), 6u);
    EXPECT_TRUE(HasLine(drawn, -100, 0, 100, 50));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawTransitionSymbol(block, 3, 0.0, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, 100, 0, -100, 100));
    EXPECT_TRUE(Near(c1_, -100, 0));
    EXPECT_TRUE(Near(c2_, 100, 0));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawTransitionSymbol(block, 4, 30.0, c1_, c2_);
    });
    const auto lines = OfKind(drawn, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& line : lines)
        EXPECT_TRUE(Near(line.a, line.b));
    EXPECT_TRUE(Near(c1_, c2_));
}

}  // namespace
}  // namespace tarvo::testing

// The hand-drawn contents of the flexible-duct plan symbols and their primitives: what each
// draws into the definition, with which properties, and the connection points it hands back.
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/symbols/flex_45_drawings.h"
#include "tarvo/flexduct/symbols/flex_incline_drawings.h"
#include "tarvo/flexduct/symbols/flex_riser_tee_drawings.h"
#include "tarvo/flexduct/symbols/flex_route_riser_drawings.h"
#include "tarvo/flexduct/symbols/flex_stand_elbow_drawings.h"
#include "tarvo/flexduct/symbols/flex_straight_drawings.h"
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

// Each test starts from a reset engine state in which symbolLength and bendRadius are both 200, so
// arms and bend legs end 200 from the centre unless a test changes a value. Tests that set
// bendRadius to 300 do so to show which of the two lengths a symbol follows.
class FlexSymbolDrawings : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // ASSERT inside the base SetUp only returns from that function. The wrapper makes this one
        // return too, so the engine is not prepared on top of a fixture that failed to start.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        // The reset comes before the two lengths, which are then set on a fresh state; in the
        // other order it could undo them.
        duct::flex::ResetKDuctEngineState();
        duct::flex::KDuctEngine().symbolLength = 200.0;
        duct::flex::KDuctEngine().bendRadius = 200;
    }
    void TearDown() override
    {
        // The engine state is shared by all tests in the process. Values such as shown,
        // sectionStandCopies or a bendRadius of 300 would otherwise carry over into the next test.
        duct::flex::ResetKDuctEngineState();
        SymbolBlockTest::TearDown();
    }
    // Connection points start at (-1, -1), a place no test expects, so an expected (0, 0) proves
    // that the drawing function wrote it. Within one test they keep the result of the previous
    // drawing until the next call.
    host::Point3d c1_{-1, -1, 0}, c2_{-1, -1, 0}, c3_{-1, -1, 0}, c4_{-1, -1, 0};
};

// --- primitives ---

TEST_F(FlexSymbolDrawings, RotatedLineFoldsOneTurnAndRunsBackToThePoint)
{
    std::unique_ptr<host::Line> line;
    host::Point3d e1, e2;
    // 450 degrees folds to 90, so the far end is (10, 0) plus 200 upwards, which is (10, 200). The
    // line starts at that far end and ends at the given point, and both output points receive the
    // far end.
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
    // The perpendicular to direction 0 through the origin is x = 0, the one to direction 90
    // through (200, 200) is y = 200, and they meet at (0, 200). Seen from there the first point
    // lies at 270 degrees and the second at 0, so the arc runs counter-clockwise over a quarter
    // turn.
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 90.0, {}, host::Point3d(200, 200, 0), nullptr), 0);
    ASSERT_TRUE(arc);
    EXPECT_TRUE(Near(arc->Center(), 0, 200));
    EXPECT_NEAR(arc->Radius(), 200.0, 1e-9);
    EXPECT_NEAR(arc->StartAngleRad(), 270.0 * std::numbers::pi / 180.0, 1e-9);
    EXPECT_NEAR(arc->EndAngleRad(), 0.0, 1e-9);

    // A null side pointer gives the centre line; side 2 moves the arc outwards by 50, here from
    // 200 to 250. The centre stays the meeting point of the perpendiculars.
    const int outer = 2;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 90.0, {}, host::Point3d(200, 200, 0), &outer), 0);
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->Radius(), 250.0, 1e-9);
}

TEST_F(FlexSymbolDrawings, ParallelDirectionsGiveTheFallBackArcAndMinusOne)
{
    std::unique_ptr<host::Arc> arc;
    // The perpendiculars x = 0 and x = 100 never meet. The call reports -1 but still hands back a
    // tiny arc of radius 0.01, so a caller has to look at the return value and not only at the
    // pointer.
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 0.0, {}, host::Point3d(100, 0, 0), nullptr), -1);
    ASSERT_TRUE(arc);
    EXPECT_TRUE(Near(arc->Center(), 0, 0));
    EXPECT_NEAR(arc->Radius(), 0.01, 1e-12);
    EXPECT_NEAR(arc->StartAngleRad(), 0.0, 1e-12);
    EXPECT_NEAR(arc->EndAngleRad(), 359.0 * std::numbers::pi / 180.0, 1e-9);
    const int outer = 2;
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 0.0, {}, host::Point3d(100, 0, 0), &outer), -1);
    ASSERT_TRUE(arc);
    // The side offset applies to the fall-back radius as well: 0.01 + 50 = 50.01.
    EXPECT_NEAR(arc->Radius(), 50.01, 1e-9);
    // Inwards the fall-back radius would be below 0: no arc.
    const int inner = 1;
    // 0.01 - 50 = -49.99 cannot be a radius. The pointer still holds the arc of the previous call
    // here, so the null expected below shows that the function clears it.
    EXPECT_EQ(KDuctCore_CreateBendArc(arc, 0.0, 0.0, {}, host::Point3d(100, 0, 0), &inner), -1);
    EXPECT_FALSE(arc);
}

TEST_F(FlexSymbolDrawings, HiddenEdgeLinesFollowTheirRings)
{
    // Each corner carries its own number in its coordinates, so the from and to of a row can be
    // read as corner numbers counted from 1.
    host::Point3d a[8];
    for (int i = 0; i < 8; ++i)
        a[i] = host::Point3d(i + 1, 10 * (i + 1), 0);  // A(n) = (n, 10n)
    const host::Point3d further[4];
    struct Row {
        int mode, index, from, to;
    };
    // Mode 0 joins corners across the two sets of four, such as 5 to 2 and 1 to 4. Mode 2 goes
    // round corners 5 to 8: index 0 runs from 5 to 6, and index 3 wraps from 8 back to 5.
    for (const Row row :
         {Row{0, 0, 5, 2}, Row{0, 2, 1, 4}, Row{0, 7, 8, 5}, Row{2, 0, 5, 6}, Row{2, 3, 8, 5}}) {
        // Mode and index share one number in the trace: 23 is mode 2, index 3.
        SCOPED_TRACE(row.mode * 10 + row.index);
        std::unique_ptr<host::Line> line;
        // The pointer is null on entry, so in these modes the function makes the line itself and
        // gives it the hidden layer.
        KDuctCore_SetHiddenEdgeLine(row.mode, row.index, a, further, line);
        ASSERT_TRUE(line);
        EXPECT_TRUE(Near(line->Start(), row.from, 10 * row.from));
        EXPECT_TRUE(Near(line->End(), row.to, 10 * row.to));
        EXPECT_EQ(line->Layer(), KXHIDE_LAYER);
        EXPECT_TRUE(line->GetColor().IsByLayer());
    }
    // Mode 3 changes the line given.
    auto given = std::make_unique<host::Line>();
    // The raw address is kept to prove that the same object is changed and not replaced by a new
    // line.
    host::Line* before = given.get();
    KDuctCore_SetHiddenEdgeLine(3, 1, a, further, given);
    EXPECT_EQ(given.get(), before);
    EXPECT_TRUE(Near(given->Start(), 6, 60));
    EXPECT_TRUE(Near(given->End(), 7, 70));
    // Index 5 of the four-point ring sets nothing on the new line.
    std::unique_ptr<host::Line> unset;
    // An index past the ring still creates a line, but its ends stay at the origin and it does not
    // get the hidden layer. A non-null result therefore does not mean that an edge was found.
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
    // Unforked, each of the four directions gives one straight arm of length 200 and one
    // connection point at its end.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 4u);
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 4u);
    EXPECT_TRUE(Near(c3_, 0, 200));
    EXPECT_TRUE(Near(c4_, 0, -200));

    drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(
            KDuctCore_DrawCrossSingleLine(block, 0, 1, 1, 0, 180, 90, 270, c1_, c2_, c3_, c4_), 0);
    });
    // Forking replaces two of the straight arms by arcs, yet a line entity is still written for
    // each of them with both ends in one place. The two sorts are counted apart, because a plain
    // count of 4 would hide the difference.
    std::size_t straight = 0, zero = 0;
    for (const auto& line : OfKind(drawn, Kind::Line)) {
        // Whisker marks are lines too, but on their own layer; without this filter they would be
        // counted as arms.
        if (line.layer != L"0")
            continue;  // whisker marks
        (Near(line.a, line.b) ? zero : straight) += 1;
        // ByBlock lets the arms take their look from the inserted block reference.
        EXPECT_EQ(line.props, Props::ByBlock);
    }
    EXPECT_EQ(straight, 2u);
    EXPECT_EQ(zero, 2u);
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 2u);
    // The count is 4 and not 8 although this is the second drawing of the test: OnLayer sees the
    // latest block only.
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
    // The size is asserted before indexing, since points[2] on a shorter list would be undefined
    // behaviour. The third stored point belongs to the third direction, 90 degrees.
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
    // The text 250 is a diameter, hence radius 125. Text that is no number counts as 0 and still
    // gives a circle. For the rectangle the height 500 runs along x and the width 300 along y,
    // giving half sizes 250 and 150.
    for (const Row row : {Row{0, L"250", L"", L"", 125, 0, 0}, Row{0, L"abc", L"", L"", 0, 0, 0},
                          Row{1, L"", L"300", L"500", 0, 250, 150}}) {
        SCOPED_TRACE(row.diameter);
        auto& state = duct::flex::KDuctEngine();
        // This symbol reads its sizes as texts from the engine state, so all three are set on
        // every pass; a value from the row before would otherwise remain.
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
            // The top and right edges fix both half sizes, and the count of 4 covers the other two
            // sides.
            ASSERT_EQ(CountKind(drawn, Kind::Line), 4u);
            EXPECT_TRUE(HasLine(drawn, -250, 150, 250, 150));
            EXPECT_TRUE(HasLine(drawn, 250, -150, 250, 150));
        }
        // A stand has two connection points that coincide at its centre.
        EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
        EXPECT_TRUE(Near(c1_, 0, 0));
        EXPECT_TRUE(Near(c2_, 0, 0));
    }
    // The section generation's copies: the same circle again, ByBlock.
    duct::flex::KDuctEngine().standDiameterText = L"250";
    // The number counts additional circles: 1 gives two in all, the first as before and the second
    // with ByBlock properties.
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
    // The square has half side 100, so its corners lie 100 times the root of 2, about 141.42, from
    // the centre. A turn by 45 takes the corner (100, 100) to (0, r) and (-100, 100) to (-r, 0).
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
    // The round stand has the fixed radius 80 and ignores the angle of 45.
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
    // The distance follows from the bend radius: for legs at a right angle the tangent length is
    // 200 times tan 45, again 200.
    EXPECT_TRUE(Near(c2_, 0, 200));
    const auto drawn = Drawn();
    const auto arcs = OfKind(drawn, Kind::Arc);
    // One arc is the bend itself, drawn first and ByBlock; the other two are the duct edges on
    // either side of it, on the hidden layer.
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].props, Props::ByBlock);
    EXPECT_EQ(arcs[1].layer, KXHIDE_LAYER);
    const auto hidden = OnLayer(KXHIDE_LAYER);
    // The two hidden lines close the duct between the ends of its inner and outer edge.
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
    // Outwards the fall-back radius is still positive and leaves one edge arc; inwards it is not.
    EXPECT_EQ(CountKind(hidden, Kind::Arc), 1u);
    const auto lines = OfKind(hidden, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Both closing lines start on the inner edge, which has no ends of its own here, so both start
    // at (0, 0).
    EXPECT_TRUE(Near(lines[0].a, 0, 0));
    EXPECT_TRUE(Near(lines[1].a, 0, 0));
}

TEST_F(FlexSymbolDrawings, VerticalElbowRoundUpOpenDownClosed)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 0, 0, 0, 0, 0.0, c1_, c2_);
    });
    const auto arcs = OfKind(drawn, Kind::Arc);
    // Going up, the outline is an arc from 30 to 330 degrees. The gap of 60 degrees is centred on
    // direction 0, where the leg passes through from the centre.
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 330.0, 1e-9);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));  // leg from the centre, bend leg 200
    EXPECT_TRUE(Near(c1_, 0, 0));
    EXPECT_TRUE(Near(c2_, 200, 0));
    // Stored points and handed-back points are in opposite order: c1_ is the centre and c2_ the
    // leg's end, while the block receives the leg's end first.
    const auto points = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0].a, 200, 0));  // the leg's end first

    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 0, 0, 0, 1, 0.0, c1_, c2_);
    });
    EXPECT_EQ(CountKind(drawn, Kind::Circle), 1u);
    // Going down, the circle is whole and the leg starts on it at x 80, not at the centre.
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
    // With the side open the leg starts at the centre; in the closed case further down it starts
    // on the side, at x 100.
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_TRUE(Near(c2_, 0, 200));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawVerticalElbowSymbol(block, 1, 0, 1, 1, 0.0, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, 100, 100, 100, -100));
    EXPECT_TRUE(HasLine(drawn, 100, 0, 200, 0));
    // Only the free end of the leg gets a whisker mark, so there is one and not two.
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
    // Kinds 0 and 3 put the points at h and draw three lines; kinds 1 and 2 put them at 75 and
    // draw five. With smaller 1 the first point lies at positive x, with 0 at negative x. In the
    // last row (-75, 0) turned by 90 becomes (0, -75).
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
    // With the first flag set the joint takes its half width from the shown diameter, 250 / 2 =
    // 125. With the flag at 0 the diameter has no effect and the half width is 5.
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
    // Here the drawing itself is turned by 90: the edge from (-15, 5) to (15, 5) becomes x -5 from
    // y -15 to 15, and the point (-15, 0) becomes (0, -15).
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
    // The four entities are two circles and two connection points. A kind without a drawing still
    // leaves a complete block, and the asserted size keeps the checks below from passing on an
    // empty one.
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
    // In mode 3 the base line is centred on the origin, from -75 to 75.
    EXPECT_TRUE(HasLine(drawn, -75, 0, 75, 0));
    EXPECT_TRUE(HasLine(drawn, -75, 60, -75, -60));
    EXPECT_TRUE(HasLine(drawn, -75, 60, 150, -60));
    EXPECT_TRUE(Near(c2_, 75, 0));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawOffsetSymbol(block, 0, 0.0, 1, c1_, c2_);
    });
    // In mode 1 the symbol keeps its length of 150 between the points but lies 150 further along
    // x: -75 becomes 75 and 75 becomes 225.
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
    // Kind 3 slopes the other way from kind 0, from (100, 0) up to (-100, 100), while c1_ stays on
    // the left and c2_ on the right.
    EXPECT_TRUE(HasLine(drawn, 100, 0, -100, 100));
    EXPECT_TRUE(Near(c1_, -100, 0));
    EXPECT_TRUE(Near(c2_, 100, 0));
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawTransitionSymbol(block, 4, 30.0, c1_, c2_);
    });
    const auto lines = OfKind(drawn, Kind::Line);
    // An unknown kind still writes four lines, each of zero length.
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& line : lines)
        EXPECT_TRUE(Near(line.a, line.b));
    // The previous drawing left the two points 200 apart, so finding them equal shows that the
    // unknown kind writes them too.
    EXPECT_TRUE(Near(c1_, c2_));
}

// --- riser tees ---

TEST_F(FlexSymbolDrawings, RiserDownTeeOutlinesByShapeAndUpDown)
{
    // Rectangular going on down: the square with its left and right sides open over 100.
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawRiserTeeSymbol(block, 1, 0, 0, 1, 0, 180, 90), 0);
    });
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, -200, 0));
    EXPECT_TRUE(HasLine(drawn, -100, 100, 100, 100));
    EXPECT_TRUE(HasLine(drawn, -100, -100, 100, -100));
    // The stubs run from each corner to y 50 or -50, leaving the middle 100 of both sides free for
    // the arms.
    for (const double x : {-100.0, 100.0}) {
        EXPECT_TRUE(HasLine(drawn, x, 100, x, 50));
        EXPECT_TRUE(HasLine(drawn, x, -100, x, -50));
    }
    // Two arms, two whole sides and four stubs make 8, so no side is drawn both whole and open.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 8u);
    const auto points = OfKind(drawn, Kind::Point);
    // The points come in the order first arm, second arm, centre; the third one is where the riser
    // stands.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(Near(points[0].a, 200, 0));
    EXPECT_TRUE(Near(points[1].a, -200, 0));
    EXPECT_TRUE(Near(points[2].a, 0, 0));
    EXPECT_EQ(points[0].layer, KXCONECT_LAYER);

    // upDown 0: no square, the arms start where they leave the square turned by d3.
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRiserTeeSymbol(block, 1, 0, 0, 0, 0, 180, 0);
    });
    // The square itself is not drawn, yet it still decides where the arms begin: at x 100 and
    // -100.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 2u);
    EXPECT_TRUE(HasLine(drawn, 100, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, -100, 0, -200, 0));

    // Round upDown 0: the arms from the undrawn circle, no arc.
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRiserTeeSymbol(block, 0, 0, 0, 0, 0, 180, 90);
    });
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
    // The round arms begin 80 from the centre, the radius of the circle that is left out.
    EXPECT_TRUE(HasLine(drawn, 80, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, -80, 0, -200, 0));
}

TEST_F(FlexSymbolDrawings, RoundRiserTeeArcsBesideTheArmsAndTheirLayer)
{
    struct Row {
        double d1, d2;
        int whisker;
        double from1, to1, from2, to2;
    };
    // Each arc starts 30 degrees past one arm and ends 30 before the other, counter-clockwise.
    // With arms at 300 and 120 the first runs from 330 through 0 to 90 and the second from 150 to
    // 270, so the end angle may be smaller than the start.
    for (const Row row : {Row{0, 180, 0, 30, 150, 210, 330}, Row{300, 120, 1, 330, 90, 150, 270}}) {
        SCOPED_TRACE(row.d1);
        const auto drawn = DrawBlock([&](host::BlockRecord& block) {
            (void)KDuctCore_DrawRiserTeeSymbol(block, 0, 0, row.whisker, 1, row.d1, row.d2, 0);
        });
        // The expected end is the point 200 along x turned by d1, which also covers arms that do
        // not lie on an axis.
        EXPECT_TRUE(HasLine(drawn, host::Point3d(), duct::TurnedPoint(200, 0, row.d1)));
        const auto arcs = OfKind(drawn, Kind::Arc);
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_NEAR(arcs[0].radius, 80.0, 1e-9);
        EXPECT_NEAR(arcs[0].startDeg, row.from1, 1e-9);
        EXPECT_NEAR(arcs[0].endDeg, row.to1, 1e-9);
        EXPECT_NEAR(arcs[1].startDeg, row.from2, 1e-9);
        EXPECT_NEAR(arcs[1].endDeg, row.to2, 1e-9);
        // The whisker flag moves the outline arcs to the whisker layer as well, not only the marks
        // at the arm ends.
        EXPECT_EQ(arcs[0].layer, row.whisker != 0 ? KXSLENDER_LAYER : std::wstring(L"0"));
        // A whisker mark at each arm end only with whisker: two more lines.
        EXPECT_EQ(CountKind(drawn, Kind::Line), row.whisker != 0 ? 4u : 2u);
    }
}

TEST_F(FlexSymbolDrawings, RiserUpTeeOpenTowardsItsArm)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawRiserUpTeeSymbol(block, 1, 0, 0, 0, 0, 180, 90, c1_, c2_, c3_), 0);
    });
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_TRUE(HasLine(drawn, -100, 100, -50, 100));
    EXPECT_TRUE(HasLine(drawn, 100, 100, 50, 100));
    // The stubs alone would also pass if the whole side were drawn over them, so its absence is
    // checked as well.
    EXPECT_FALSE(HasLine(drawn, -100, 100, 100, 100));
    EXPECT_TRUE(HasLine(drawn, -100, -100, 100, -100));
    // The arm, two stubs and three whole sides make 6.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 6u);
    EXPECT_TRUE(Near(c1_, 0, 0));
    // In this form c2_ belongs to the arm along d3, and c1_ and c3_ both stay at the centre.
    EXPECT_TRUE(Near(c2_, 0, 200));
    EXPECT_TRUE(Near(c3_, 0, 0));

    // upDown set: only the arm along d3 from where it leaves the square turned by d1.
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRiserUpTeeSymbol(block, 1, 0, 0, 1, 0, 180, 90, c1_, c2_, c3_);
    });
    ASSERT_EQ(CountKind(drawn, Kind::Line), 1u);
    EXPECT_TRUE(HasLine(drawn, 0, 100, 0, 200));

    // Round: the two arms from the centre, with upDown the arcs.
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRiserUpTeeSymbol(block, 0, 0, 0, 1, 0, 90, 270, c1_, c2_, c3_);
    });
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 2u);
    // In the round form c2_ is the end of the arm along d1 and c3_ that of the arm along d2,
    // unlike the rectangular form above, where c2_ lay on d3.
    EXPECT_TRUE(Near(c2_, 200, 0));
    EXPECT_TRUE(Near(c3_, 0, 200));
}

// --- incline and 90-degree elbows ---

TEST_F(FlexSymbolDrawings, InclineDownArmAndHiddenBand)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawInclineDownElbowSymbol(block, 1, 0, 0, 0, c1_, c2_), 0);
    });
    // The visible arm starts at the side of the square, x 100, and not at the centre. It is looked
    // up on layer 0 to keep the hidden band out of the search.
    EXPECT_TRUE(HasLine(OnLayer(L"0"), 100, 0, 200, 0));
    const auto hidden = OnLayer(KXHIDE_LAYER);
    // The band is 100 wide and covers the same stretch as the arm, x 100 to 200. Its four lines
    // are stored in order round the outline, each meeting the next.
    ASSERT_EQ(hidden.size(), 4u);
    EXPECT_TRUE(Joins(hidden[0], 100, 50, 100, -50));
    EXPECT_TRUE(Joins(hidden[1], 100, -50, 200, -50));
    EXPECT_TRUE(Joins(hidden[2], 200, -50, 200, 50));
    EXPECT_TRUE(Joins(hidden[3], 200, 50, 100, 50));
    EXPECT_EQ(hidden[0].props, Props::ByLayer);
    const auto points = OfKind(drawn, Kind::Point);
    ASSERT_EQ(points.size(), 2u);
    // As with the vertical elbow, the block stores the free end first, while c1_ hands back the
    // centre.
    EXPECT_TRUE(Near(points[0].a, 200, 0));
    EXPECT_TRUE(Near(points[1].a, 0, 0));
    EXPECT_TRUE(Near(c1_, 0, 0));
    EXPECT_TRUE(Near(c2_, 200, 0));

    // Only the bend radius changes and symbolLength stays 200; the arm then ends at 300, so its
    // reach comes from the bend radius.
    duct::flex::KDuctEngine().bendRadius = 300;
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawInclineDownElbowSymbol(block, 0, 0, 0, 0, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(OnLayer(L"0"), 80, 0, 300, 0));
    EXPECT_TRUE(Near(c2_, 300, 0));
}

TEST_F(FlexSymbolDrawings, InclineUpSquareOpenWhereTheDuctLeaves)
{
    (void)DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawInclineUpElbowSymbol(block, 1, 0, 0, 90, c1_, c2_), 0);
    });
    const auto visible = OnLayer(L"0");
    EXPECT_TRUE(HasLine(visible, 0, 0, 0, 200));
    EXPECT_TRUE(HasLine(visible, -100, 100, -50, 100));
    EXPECT_TRUE(HasLine(visible, 100, 100, 50, 100));
    EXPECT_FALSE(HasLine(visible, -100, 100, 100, 100));
    const auto hidden = OnLayer(KXHIDE_LAYER);
    // Five lines go round the square from B1 at (-50, 100) to B2 at (50, 100), leaving the opening
    // free. Three more go out along the band, across its end and back to B1.
    ASSERT_EQ(hidden.size(), 8u);
    EXPECT_TRUE(Joins(hidden[0], -50, 100, -100, 100));  // B1 where the band meets the square
    EXPECT_TRUE(Joins(hidden[4], 100, 100, 50, 100));    // to B2
    EXPECT_TRUE(Joins(hidden[5], 50, 100, 50, 200));
    EXPECT_TRUE(Joins(hidden[7], -50, 200, -50, 100));
    EXPECT_TRUE(Near(c1_, 0, 0));
    EXPECT_TRUE(Near(c2_, 0, 200));

    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawInclineUpElbowSymbol(block, 0, 0, 1, 0, c1_, c2_);
    });
    const auto arcs = OfKind(drawn, Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 330.0, 1e-9);
    EXPECT_EQ(arcs[0].props, Props::ByBlock);  // also with whisker
    EXPECT_NE(arcs[0].layer, KXSLENDER_LAYER);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));  // the bend leg of radius 200
}

TEST_F(FlexSymbolDrawings, QuadEdgeCrossingOrNone)
{
    // The corners are given clockwise from the top left, so edge 0 is the top, 1 the right, 2 the
    // bottom and 3 the left.
    const host::Point3d c1(-1, 1, 0), c2(1, 1, 0), c3(1, -1, 0), c4(-1, -1, 0);
    // The odd start values show what is written when nothing is hit: the edge becomes -1, while
    // the point keeps its old (5, 5). A caller must test the edge before using the point.
    int edge = 7;
    host::Point3d point(5, 5, 0);
    // Extended, this line would pass through the corner (1, 1), but the stretch from (2, 2) to (3,
    // 3) stays outside. Only crossings within the stretch count.
    KDuctCore_FindQuadEdgeCrossing({2, 2, 0}, {3, 3, 0}, c1, c2, c3, c4, edge, point);
    EXPECT_EQ(edge, -1);
    EXPECT_TRUE(Near(point, 5, 5));
    // Starting inside and going down, the stretch leaves through the bottom edge at (0, -1).
    KDuctCore_FindQuadEdgeCrossing({0, 0, 0}, {0, -5, 0}, c1, c2, c3, c4, edge, point);
    EXPECT_EQ(edge, 2);
    EXPECT_TRUE(Near(point, 0, -1));
}

// --- riser branch tee and riser elbow ---

TEST_F(FlexSymbolDrawings, RouteTeeOutlines)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawRouteTeeSymbol(block, 0, 0, 0, 0, 0, c1_, c2_, c3_), 0);
    });
    auto arcs = OfKind(drawn, Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].radius, 80.0, 1e-9);
    EXPECT_NEAR(arcs[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 330.0, 1e-9);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(Near(c1_, 0, 0));
    EXPECT_TRUE(Near(c2_, 200, 0));
    // Only the branch has a point of its own; c1_ and c3_ share the centre, where the riser passes
    // through.
    EXPECT_TRUE(Near(c3_, 0, 0));

    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRouteTeeSymbol(block, 0, 0, 1, 1, 0, c1_, c2_, c3_);
    });
    const auto circles = OfKind(drawn, Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // With the whisker flag the closed circle itself goes to the whisker layer.
    EXPECT_EQ(circles[0].layer, KXSLENDER_LAYER);
    EXPECT_TRUE(HasLine(drawn, 80, 0, 200, 0));

    // Unlike the round form, the rectangular one looks the same for both values of upDown: four
    // whole sides and an arm starting at x 100.
    for (const int upDown : {0, 1}) {
        drawn = DrawBlock([&](host::BlockRecord& block) {
            (void)KDuctCore_DrawRouteTeeSymbol(block, 1, 0, 0, upDown, 0, c1_, c2_, c3_);
        });
        EXPECT_EQ(CountKind(drawn, Kind::Line), 5u);
        EXPECT_TRUE(HasLine(drawn, 100, 100, 100, -100));  // closed
        EXPECT_TRUE(HasLine(drawn, 100, 0, 200, 0));
    }
}

TEST_F(FlexSymbolDrawings, RouteElbowArrowFromTheSizes)
{
    // This is a reference to the shared engine state, so changing bendRadius later in the test
    // reaches the next drawing.
    auto& state = duct::flex::KDuctEngine();
    state.shown = {400, 250, 150};
    (void)DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawRouteElbowSymbol(block, 1, 0, 0, 0, 0, c1_, c2_), 0);
    });
    auto visible = OnLayer(L"0");
    ASSERT_EQ(CountKind(visible, Kind::Line), 1u);  // no square
    EXPECT_TRUE(HasLine(visible, 0, 0, 200, 0));
    auto hidden = OnLayer(KXHIDE_LAYER);
    // The hidden arrow is a closed outline of five lines: two long sides at y 10 and -10, the end
    // at x 400, and two lines from x 62 to the tip at the centre.
    ASSERT_EQ(hidden.size(), 5u);
    EXPECT_TRUE(Joins(hidden[0], 62, 10, 400, 10));
    EXPECT_TRUE(Joins(hidden[1], 400, 10, 400, -10));
    EXPECT_TRUE(Joins(hidden[2], 400, -10, 62, -10));
    EXPECT_TRUE(Joins(hidden[3], 62, -10, 0, 0));
    EXPECT_TRUE(Joins(hidden[4], 0, 0, 62, 10));
    EXPECT_TRUE(Near(c1_, 0, 0));
    EXPECT_TRUE(Near(c2_, 200, 0));

    state.bendRadius = 300;
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_DrawRouteElbowSymbol(block, 0, 0, 1, 1, 0, c1_, c2_);
    });
    const auto circles = OfKind(drawn, Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].radius, 80.0, 1e-9);
    // The whisker flag is set, yet the circle stays ByBlock, in contrast to the riser branch tee.
    EXPECT_EQ(circles[0].props, Props::ByBlock);
    EXPECT_TRUE(HasLine(OnLayer(L"0"), 80, 0, 300, 0));
    hidden = OnLayer(KXHIDE_LAYER);
    ASSERT_EQ(hidden.size(), 5u);
    // With the round shape and the larger bend radius the long side lies between x 155 and 380.
    // The count of five lines is unchanged.
    EXPECT_TRUE(Joins(hidden[0], 155, 10, 380, 10));
}

// --- 45-degree elbow and tee ---

TEST_F(FlexSymbolDrawings, RectangularElbow45OpensByUpDown)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_Draw45ElbowSymbol(block, 1, 0, 0, 0, 0, 0, 180, c1_, c2_), 0);
    });
    // Two short sides, the whole back side, two stubs of the front side and the arm make 6. The
    // outline is 100 along x and 200 along y.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 6u);
    EXPECT_TRUE(HasLine(drawn, 50, -100, -50, -100));
    EXPECT_TRUE(HasLine(drawn, 50, -100, 50, 100));    // the back side whole
    EXPECT_TRUE(HasLine(drawn, -50, -100, -50, -50));  // the front side opened
    EXPECT_TRUE(HasLine(drawn, -50, 100, -50, 50));
    // The back side at x 50 is whole, so the arm starts on it; when upDown opens that side, the
    // arm starts at the centre.
    EXPECT_TRUE(HasLine(drawn, 50, 0, 200, 0));
    EXPECT_TRUE(Near(c1_, 200, 0));
    EXPECT_TRUE(Near(c2_, 0, 0));

    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_Draw45ElbowSymbol(block, 1, 0, 0, 1, 0, 0, 180, c1_, c2_);
    });
    EXPECT_TRUE(HasLine(drawn, -50, -100, -50, 100));  // the front side whole now
    EXPECT_TRUE(HasLine(drawn, 50, -100, 50, -50));
    EXPECT_TRUE(HasLine(drawn, 50, 100, 50, 50));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
}

TEST_F(FlexSymbolDrawings, RoundElbow45EllipseAndArmFromIt)
{
    duct::flex::KDuctEngine().bendRadius = 300;
    // The tangent length of a 45-degree bend is the radius times tan 22.5, here about 124.26. The
    // round elbow's arm has this length and not the 300 of the bend radius.
    const double leg = 300.0 * std::tan(22.5 * std::numbers::pi / 180.0);
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_Draw45ElbowSymbol(block, 0, 0, 0, 0, 0, 0, 90, c1_, c2_);
    });
    const auto ellipses = OfKind(drawn, Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // From 330 to 210 counter-clockwise: 240 degrees.
    EXPECT_NEAR(ellipses[0].startDeg, 330.0, 1e-6);
    // The end angle may be stored a full turn higher, as 570 for 210, so it is compared after
    // folding. The difference is then checked on the unfolded values to be sure that the long way
    // round is drawn.
    EXPECT_NEAR(std::fmod(ellipses[0].endDeg, 360.0), 210.0, 1e-6);
    EXPECT_NEAR(ellipses[0].endDeg - ellipses[0].startDeg, 240.0, 1e-6);
    // The major axis along dir2 + 90 = 180: the arm along 0 leaves the ellipse at x 80.
    EXPECT_TRUE(HasLine(drawn, 80, 0, leg, 0));
    EXPECT_TRUE(Near(c1_, 0, 0));
    // The order differs from the rectangular form: there c1_ was the arm's end, here it is the
    // centre and c2_ the end.
    EXPECT_TRUE(Near(c2_, leg, 0));
}

TEST_F(FlexSymbolDrawings, Tee45ByShape)
{
    auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_Draw45TeeSymbol(block, 1, 0, 0, 0, 0, 0, 180, 90, c1_, c2_, c3_), 0);
    });
    // The rectangular form draws no outline and no arms; only the three connection points are
    // written, all at the centre.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 0u);
    ASSERT_EQ(CountKind(drawn, Kind::Point), 3u);
    EXPECT_TRUE(Near(c1_, 0, 0) && Near(c2_, 0, 0) && Near(c3_, 0, 0));

    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_Draw45TeeSymbol(block, 0, 0, 0, 1, 0, 0, 180, 90, c1_, c2_, c3_);
    });
    const auto ellipses = OfKind(drawn, Kind::Ellipse);
    // The two arcs leave gaps of 60 degrees round 0 and 180, where the first two arms pass through
    // from the centre.
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_NEAR(ellipses[0].startDeg, 210.0, 1e-6);
    EXPECT_NEAR(ellipses[0].endDeg, 330.0, 1e-6);
    EXPECT_NEAR(ellipses[1].startDeg, 30.0, 1e-6);
    EXPECT_NEAR(ellipses[1].endDeg, 150.0, 1e-6);
    // Direction 90 falls in the middle of the second arc, on the short axis, so the third arm
    // starts 40 from the centre where it leaves the ellipse.
    EXPECT_TRUE(HasLine(drawn, 0, 40, 0, 200));  // the third arm from the ellipse
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, -200, 0));
    EXPECT_TRUE(Near(c3_, 0, 200));

    // Kept as the family has it: swingNo set draws three arms along x, the points at the centre.
    drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_Draw45TeeSymbol(block, 0, 0, 0, 1, 1, 0, 180, 90, c1_, c2_, c3_);
    });
    EXPECT_EQ(CountKind(drawn, Kind::Ellipse), 0u);
    // All three directions still yield a line each, so only their course and the missing ellipse
    // tell this case from the one above.
    EXPECT_EQ(CountKind(drawn, Kind::Line), 3u);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(Near(c2_, 0, 0));
}

}  // namespace
}  // namespace tarvo::testing

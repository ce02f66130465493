// The drag-update handlers that continue a duct route from a piece end with an elbow and a
// fitting after it (reducer of hopper kind 3 or 0, offset piece, transition): where the fitting
// goes, straight on and after the corner, and which pieces show. The route is the sample's first
// piece, (500, 0) to (2000, 0); the new duct starts at S = (2000, 0); display factor 1.
#include "drag_update_fixture.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using PieceEndHandler = int (*)(dragdata*, tarvo::duct::DuctPaletteModel*, host::Line*,
                                host::ObjectId);

const host::Point3d kNewDuctStart{2000, 0, 0};
constexpr double kHalfReducerSymbol = 138.564064606 / 2;

struct FittingCase {
    const char* what;
    PieceEndHandler handler;
    int situation;
    bool round;
    bool doubleLine;
    bool reducerOff;
    double angleDeg;
    const char* routine;     // the fitting's redraw
    host::Point3d position;  // where the fitting is redrawn, from the corner's outlet
    std::vector<int> flags;
};

class PieceEndFittingsTest : public DragUpdateTest {
protected:
    void Run(const FittingCase& c)
    {
        UseOptions(c.reducerOff ? "REDUCER=OFF" : "REDUCER=ON");
        UseRound(c.round);
        UseDoubleLine(c.doubleLine);
        Preview(c.situation);
        SetAllFlags(1);
        const host::Point3d end = Along(kNewDuctStart, c.angleDeg, 1000);
        EXPECT_EQ(c.handler(Data(), &Palette(), DragLine(kNewDuctStart, end), run.piece1), 0);
        ExpectPreviewKept();
        EXPECT_EQ(Flags(), c.flags);
        const int index = c.doubleLine ? 3 : 2;
        const std::string routine = c.routine;
        const bool reducer = routine == "RedrawHopperBlock";
        // The fitting is redrawn in place into its own piece's list.
        ExpectNoListIn(c.doubleLine ? 2 : 3);
        const wchar_t* program = reducer                          ? L"単線PG:Hopper"
                                 : routine == "RedrawSModelBlock" ? L"単線PG:SModel"
                                                                  : L"単線PG:SquareCircle";
        EXPECT_TRUE(HasParaItem(index, program));
        // After a turn the positions are measured from the elbow's outlet, the end of its leg
        // toward the drag's end; piece 0 is that elbow, turning from the route toward the end.
        host::Point3d outlet = kNewDuctStart;
        if (c.angleDeg != 0) {
            ExpectArmsToward(0, kNewDuctStart, {{500, 0, 0}, end});
            outlet = PortToward(0, kNewDuctStart, static_cast<int>(c.angleDeg));
            EXPECT_FALSE(NearPoint(outlet, kNewDuctStart)) << "the elbow has an outlet";
        }
        const host::Point3d expected{c.position.x + outlet.x - kNewDuctStart.x,
                                     c.position.y + outlet.y - kNewDuctStart.y, 0};
        const auto* placed = dynamic_cast<const host::BlockReference*>(drag->At(index));
        ASSERT_NE(placed, nullptr);
        const host::Point3d at = placed->Position();
        EXPECT_TRUE(NearPoint(at, expected, 1e-6)) << at.x << ", " << at.y;
        EXPECT_TRUE(HasParaItem(index, L"ARM1:" + std::to_wstring(c.angleDeg))) << "along the drag";
        if (!reducer)
            return;
        // One arm runs back against the drag; an offset reducer's other arm leaves sideways.
        const int back = (static_cast<int>(c.angleDeg) + 180) % 360;
        const std::vector<int> arms = ArmDirections(index);
        ASSERT_EQ(arms.size(), 2u);
        EXPECT_NE(std::find(arms.begin(), arms.end(), back), arms.end());
        EXPECT_NE(arms[0], arms[1]);
    }
    // Whether the list in the slot of c's reducer piece holds item.
    bool ReducerHas(const FittingCase& c, const std::wstring& item) const
    {
        return HasParaItem(c.doubleLine ? 3 : 2, item);
    }
};

TEST_F(PieceEndFittingsTest, ReducerOfHopperKind3)
{
    const PieceEndHandler h = DuctCore_DragElbowKind3ReducerFromPieceEnd;
    // clang-format off
    const FittingCase cases[] = {
        // what, handler, situation, round, double-line, REDUCER OFF, drag angle, redraw, position, flags
        {"straight: centred half a reducer on", h, 19, false, false, false, 0, "RedrawHopperBlock", {2000 + kHalfReducerSymbol, 0, 0}, {0, 0, 1}},
        {"straight, round with REDUCER OFF: no reducer", h, 19, true, false, true, 0, "RedrawHopperBlock", {2000 + kHalfReducerSymbol, 0, 0}, {0, 0, 0}},
        {"turn, rectangular: the elbow alone", h, 19, false, false, false, 90, "RedrawHopperBlock", {2000, kHalfReducerSymbol + 100, 0}, {1, 0, 0}},
        {"turn, round: elbow, stub and reducer", h, 19, true, false, false, 90, "RedrawHopperBlock", {2000, kHalfReducerSymbol + 100, 0}, {1, 1, 1}},
        {"turn, round, REDUCER OFF: the elbow alone", h, 19, true, false, true, 90, "RedrawHopperBlock", {2000, kHalfReducerSymbol + 100, 0}, {1, 0, 0}},
    };
    // clang-format on
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c);
        EXPECT_TRUE(ReducerHas(c, L"HFLG:3")) << "hopper kind";
    }
}

TEST_F(PieceEndFittingsTest, ReducerOfHopperKind0)
{
    const PieceEndHandler h = DuctCore_DragElbowReducerFromPieceEnd;
    // clang-format off
    const FittingCase cases[] = {
        {"straight: reducer and stub shown", h, 19, false, false, false, 0, "RedrawHopperBlock", {2000 + kHalfReducerSymbol, 0, 0}, {0, 1, 1}},
        {"straight, round with REDUCER OFF: nothing", h, 19, true, false, true, 0, "RedrawHopperBlock", {2000 + kHalfReducerSymbol, 0, 0}, {0, 0, 0}},
        {"turn, rectangular: no 100 after the elbow, the elbow alone", h, 19, false, false, false, 90, "RedrawHopperBlock", {2000, kHalfReducerSymbol, 0}, {1, 0, 0}},
        {"turn, round: the stub has its 100", h, 19, true, false, false, 270, "RedrawHopperBlock", {2000, -kHalfReducerSymbol - 100, 0}, {1, 1, 1}},
    };
    // clang-format on
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c);
        EXPECT_TRUE(ReducerHas(c, L"HFLG:0")) << "hopper kind";
    }
}

TEST_F(PieceEndFittingsTest, DoubleLineReducersAndTheBranchSide)
{
    // The reducer drawn for the current sizes: plain, and offset to the left (side 1).
    double plain = 0, offset = 0, round = 0;
    const int left = 1;
    (void)DuctCore_CalcReducerLength(1, 0, plain, nullptr);
    (void)DuctCore_CalcReducerLength(0, 0, round, nullptr);
    (void)DuctCore_CalcReducerLength(1, 0, offset, &left);
    ASSERT_GT(plain, 0);
    const PieceEndHandler k3 = DuctCore_DragElbowKind3ReducerFromPieceEnd;
    const PieceEndHandler k0 = DuctCore_DragElbowReducerFromPieceEnd;
    // clang-format off
    const FittingCase cases[] = {
        {"kind 3 straight: the reducer alone", k3, 19, false, true, false, 0, "RedrawHopperBlock", {2000 + plain / 2, 0, 0}, {0, 0, 0, 1}},
        {"kind 3 turn, rectangular: the elbow alone", k3, 19, false, true, false, 90, "RedrawHopperBlock", {2000, plain / 2 + 100, 0}, {1, 0, 0, 0}},
        {"kind 0 straight: the reducer alone", k0, 19, false, true, false, 0, "RedrawHopperBlock", {2000 + plain / 2, 0, 0}, {0, 0, 0, 1}},
        {"kind 0 turn, round: elbow, stub and reducer", k0, 19, true, true, false, 90, "RedrawHopperBlock", {2000, round / 2 + 100, 0}, {1, 1, 0, 1}},
    };
    // clang-format on
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c);
    }

    // Branch mode 1 with a wider second size: the reducer, offset to the left, moves left by
    // half the widening; a linked-section engine at work forces the branch mode to 0.
    Palette().m_nBranchMode = 1;
    duct::DuctEngine().fittingSizeSet.widthB = 600;
    (void)DuctCore_CalcReducerLength(1, 0, offset, &left);
    // The straight double-line reducer of kind 0 at position, drawn with its side as PTCG.
    const auto straightReducer = [&](const char* what, host::Point3d position, int side) {
        SCOPED_TRACE(what);
        const FittingCase c{what,     k0,          19, false, true, false, 0, "RedrawHopperBlock",
                            position, {0, 0, 0, 1}};
        Run(c);
        EXPECT_TRUE(ReducerHas(c, L"PTCG:" + std::to_wstring(side))) << "side";
    };
    straightReducer("kind 0 straight, branch mode 1", {2000 + offset / 2, 100, 0}, 1);
    duct::DuctEngine().DuctPieceModeFlag = 1;
    (void)DuctCore_CalcReducerLength(1, 0, plain, nullptr);
    straightReducer("kind 0 straight, branch mode forced to 0", {2000 + plain / 2, 0, 0}, 0);
    EXPECT_EQ(duct::DuctEngine().pieceEnd.verticalDrag, 0) << "cleared at the end";
}

TEST_F(PieceEndFittingsTest, ReducerOfHopperKind0FromAnEdgeOfTheDuct)
{
    // The left edge's point and angle stored by the drag callbacks replace the line's start and
    // angle: the drag runs straight on from the edge point.
    Palette().m_nReferenceSide = 1;
    duct::DuctEngine().dragState.leftPoint = {2000, 200, 0};
    duct::DuctEngine().dragState.edgeAngleDeg = 0;
    Preview(19);
    const std::vector<int> armsBefore = ArmDirections(0);
    ASSERT_FALSE(armsBefore.empty());
    (void)DuctCore_DragElbowReducerFromPieceEnd(
        Data(), &Palette(), DragLine(kNewDuctStart, {2600, 900, 0}), run.piece1);
    ExpectPreviewKept();
    ExpectReducerAt(2, {2000 + kHalfReducerSymbol, 200, 0}, 0.0, 0);
    EXPECT_EQ(ArmDirections(0), armsBefore) << "straight on from the edge: no elbow";
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1}));
}

TEST_F(PieceEndFittingsTest, ReducerOfHopperKind0WithTheSameSizeElbow)
{
    duct::DuctEngine().preview.sameSizeElbow = 1;
    // clang-format off
    Run({"turn, rectangular, same-size elbow: stub and reducer shown",
         DuctCore_DragElbowReducerFromPieceEnd, 19, false, false, false, 90, "RedrawHopperBlock",
         {2000, kHalfReducerSymbol, 0}, {1, 1, 1}});
    // clang-format on
}

TEST_F(PieceEndFittingsTest, OffsetPiece)
{
    const PieceEndHandler h = DuctCore_DragElbowOffsetFromPieceEnd;
    double length = 0;  // the offset piece of the current sizes
    (void)DuctCore_CalcOffsetLength(1, 0, length);
    ASSERT_GT(length, 0);
    // clang-format off
    const FittingCase cases[] = {
        {"single-line turn: 150 x 0.5 + 100 after the elbow", h, 20, false, false, false, 90, "RedrawSModelBlock", {2000, 175, 0}, {1, 1, 1}},
        {"single-line straight: centred half the piece on", h, 20, false, false, false, 0, "RedrawSModelBlock", {2000 + length / 2, 0, 0}, {0, 0, 1}},
    };
    // clang-format on
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctEngine().fittingSizeSet.rise = 40;
        Remember();
        Run(c);
        EXPECT_EQ(duct::DuctEngine().pieceEnd.offsetElbow, 0);
    }
}

TEST_F(PieceEndFittingsTest, Transition)
{
    const PieceEndHandler h = DuctCore_DragElbowTransition;
    double length = 0;  // the transition of the current sizes
    (void)DuctCore_CalcSquareCircleLength(1, 0, length);
    ASSERT_GT(length, 0);
    // clang-format off
    const FittingCase cases[] = {
        {"single-line turn: 200 x 0.5 + 100 after the elbow", h, 9, false, false, false, 90, "RedrawSquareCircleBlock", {2000, 200, 0}, {1, 1, 1}},
        {"single-line turn with REDUCER OFF: no transition", h, 9, false, false, true, 90, "RedrawSquareCircleBlock", {2000, 200, 0}, {1, 1, 0}},
        {"single-line straight: centred half the transition on", h, 9, false, false, false, 0, "RedrawSquareCircleBlock", {2000 + length / 2, 0, 0}, {0, 0, 1}},
    };
    // clang-format on
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c);
        if (c.angleDeg != 0) {
            EXPECT_EQ(duct::DuctEngine().ductParaLists[0].front(), L"丸ｴﾙﾎﾞｰ")
                << "the elbow in the other shape: round";
        }
    }
}

TEST_F(PieceEndFittingsTest, TransitionWithA3DRotationTakesHalfTheHeightAsVerticalOffset)
{
    Palette().m_stored3dRotation[1] = 0.5;
    Palette().m_strSizeH = L"300";
    Preview(9);
    (void)DuctCore_DragElbowTransition(Data(), &Palette(), DragLine(kNewDuctStart, {2000, 900, 0}),
                                       run.piece1);
    EXPECT_DOUBLE_EQ(Palette().m_dStoredVerticalOffset, -150);
    UseRound(true);
    Palette().m_strSizeH = L"300";
    (void)DuctCore_DragElbowTransition(Data(), &Palette(), DragLine(kNewDuctStart, {2000, 900, 0}),
                                       run.piece1);
    EXPECT_DOUBLE_EQ(Palette().m_dStoredVerticalOffset, 150);
}

}  // namespace
}  // namespace tarvo::testing

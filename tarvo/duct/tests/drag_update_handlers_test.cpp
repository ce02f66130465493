// The branch handlers of the duct route drag on the sample run's previews: what they redraw with
// which points, piece 0's table, the on/off rows, the branch-mode announcement, and that no
// handler appends or erases a preview entity or leaves the fitting sizes changed.
#include "tarvo/duct/drag/drag_update_handlers.h"

#include "drag_update_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The single-line stub at display factor 1: half the reducer symbol length plus 100.
constexpr double kSingleLineStub = 138.564064606 / 2 + 100.0;

std::size_t Count(const std::wstring& text, const std::wstring& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class DragBranchHandlers : public DragUpdateTest {
protected:
    std::vector<Point3d> PieceZeroPorts()
    {
        std::vector<Point3d> points;
        (void)KxComn_GetConnectPoint(drag->At(0), points, KXCONECT_LAYER.c_str(), nullptr);
        return points;
    }
    // A two-port tee symbol beside the run.
    host::ObjectId TwoPortTee()
    {
        return duct->Fitting(L"RBT-T02", {4000, 2200, 0}, {{4000, 2000, 0}, {3800, 2200, 0}},
                             {L"角T管", L"VsNo:1"}, 400, 300, 2500);
    }
    const Point3d s{1200, 0, 0};
    const Point3d e{1200, 800, 0};
};

TEST_F(DragBranchHandlers, TeeOnPieceRedrawsPieceZeroAtTheDragStartAndNamesItsTable)
{
    Preview(1);
    const std::vector<int> flags = Flags();
    EXPECT_EQ(DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1), 0);
    // Piece 0 is the tee at the drag start with its run arms along the piece and its branch
    // toward the line's end.
    ExpectFittingAt(0, s, {{500, 0, 0}, {2000, 0, 0}, e});
    // A rectangular tee in drag mode 0.
    const std::wstring reference = Pieces()[0].reference;
    EXPECT_NE(reference.rfind(L"\\直付分岐（ヒョットコ）.csv"), std::wstring::npos)
        << Utf8(reference);
    EXPECT_EQ(Flags(), flags);
    ExpectPreviewKept();
}

TEST_F(DragBranchHandlers, TeeOnPieceShowsTheRvmPiecesByPreviewLengthAndBranchMode)
{
    UseOptions("REDUCER=ON\n[CUSTOM]\nCUSTOMNAME=RVM");
    duct::DuctEngine().route.DragMode = 1;
    struct Row {
        int situation;
        bool doubleLine;
        int counter;
        std::vector<int> flags;
    };
    const Row rows[] = {
        {7, false, 0, {1, 0, 1}},    // three pieces, single-line: 1 off, 2 on
        {7, false, 4, {1, 0, 1}},    // branch mode 1
        {7, false, 2, {1, 1, 1}},    // branch mode 2 changes nothing
        {6, true, 0, {1, 1, 1, 1}},  // four pieces: no row
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation * 100 + row.counter);
        UseDoubleLine(row.doubleLine);
        Preview(row.situation);
        SetAllFlags(1);
        Palette().m_nBranchMode = row.counter;
        (void)DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
        EXPECT_EQ(Flags(), row.flags);
        ExpectPreviewKept();
    }
    // A new duct above the route's top is not within it: nothing is switched.
    Show(0, 2, L"2600");
    UseDoubleLine(false);
    Preview(7);
    SetAllFlags(1);
    Palette().m_nBranchMode = 0;
    (void)DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1}));
}

TEST_F(DragBranchHandlers, BranchModeChangeIsAnnouncedOnceWithThePrompt)
{
    duct::DuctEngine().route.DragMode = 1;
    Preview(1);
    const std::wstring prompt = L"ダクト経路配置 または [角度(A)";
    Palette().m_nBranchMode = 1;
    for (int i = 0; i < 3; ++i)
        (void)DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
    EXPECT_EQ(Count(Printed(), L"片側分岐 平面:"), 1u);
    EXPECT_EQ(Count(Printed(), prompt), 1u);
    Palette().m_nBranchMode = 5;  // modulo 3: 2
    (void)DuctCore_DragTeeReducerOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
    (void)DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
    EXPECT_EQ(Count(Printed(), L"両側分岐 平面:"), 1u);
    EXPECT_EQ(Count(Printed(), prompt), 2u);
    EXPECT_EQ(duct::DuctEngine().preview.lastBranchMode, 2);
    ExpectPreviewKept();

    // Drag mode 0, or a round palette: nothing is announced.
    host::Transcript::Get().Clear();
    Palette().m_nBranchMode = 3;
    duct::DuctEngine().route.DragMode = 0;
    (void)DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
    duct::DuctEngine().route.DragMode = 1;
    UseRound(true);
    (void)DuctCore_DragTeeOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
    EXPECT_EQ(Printed(), L"");
}

TEST_F(DragBranchHandlers, TeeReducerOnPieceRedrawsStubAndReducerButNeverShowsThem)
{
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine);
        UseDoubleLine(doubleLine);
        Preview(7);
        SetAllFlags(1);
        EXPECT_EQ(DuctCore_DragTeeReducerOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1),
                  0);
        std::vector<int> expected(static_cast<std::size_t>(drag->Length()), 0);
        expected[0] = 1;
        EXPECT_EQ(Flags(), expected);
        // The plain reducer, redrawn up the drag into its own piece's list.
        const int reducer = doubleLine ? 3 : 2;
        ExpectReducerAlong(reducer, 90.0, 0);
        ExpectNoListIn(doubleLine ? 2 : 3);
        if (!doubleLine) {
            // The stub starts at the tee's branch end, a symbol length up from the drag start.
            ExpectReducerAt(reducer, {1200, 200 + kSingleLineStub, 0}, 90.0, 0);
        }
        ExpectPreviewKept();
    }
}

TEST_F(DragBranchHandlers, TeeKind3ReducerOnPieceFollowsRuleR)
{
    struct Row {
        const char* name;
        bool round;
        bool doubleLine;
        bool reducerOff;
        std::vector<int> flags;
    };
    const Row rows[] = {
        {"rectangular single-line", false, false, false, {1, 0, 0}},
        {"round single-line", true, false, false, {1, 1, 1}},
        {"round single-line, reducer off", true, false, true, {1, 0, 0}},
        {"rectangular double-line", false, true, false, {1, 0, 0, 0}},
        {"round double-line", true, true, false, {1, 1, 0, 1}},
        {"round double-line, reducer off", true, true, true, {1, 1, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseOptions(row.reducerOff ? "REDUCER=OFF" : "REDUCER=ON");
        UseRound(row.round);
        UseDoubleLine(row.doubleLine);
        Preview(7);
        SetAllFlags(1);
        (void)DuctCore_DragTeeKind3ReducerOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
        EXPECT_EQ(Flags(), row.flags);
        ExpectReducerAlong(row.doubleLine ? 3 : 2, 90.0, 3);
        ExpectPreviewKept();
    }
}

TEST_F(DragBranchHandlers, CrossReducersHideStubAndReducerOnlyInSingleLineWithReducerOffRound)
{
    UseOptions("REDUCER=OFF");
    UseRound(true);
    UseDisplayFactor(2.0);
    // From the tee's free port upward.
    const Point3d start{2200, 2400, 0};
    for (const bool kind3 : {false, true}) {
        for (const bool doubleLine : {false, true}) {
            SCOPED_TRACE(std::to_string(kind3) + std::to_string(doubleLine));
            UseDoubleLine(doubleLine);
            Preview(8);
            SetAllFlags(0);
            Data()->point = {2200, 3200, 0};
            const auto handler =
                kind3 ? DuctCore_DragCrossKind3ReducerAtTee : DuctCore_DragCrossReducerAtTee;
            EXPECT_EQ(handler(Data(), &Palette(), DragLine(start, {2200, 3000, 0}), run.tee), 0);
            const std::vector<int> expected =
                doubleLine ? std::vector<int>{0, 1, 0, 1} : std::vector<int>{0, 0, 0};
            EXPECT_EQ(Flags(), expected);
            // The cross at the tee's centre: its three arms and the fourth toward the cursor.
            ExpectFittingAt(0, {2200, 2200, 0},
                            {{2200, 2000, 0}, {2200, 2400, 0}, {2000, 2200, 0}, {2200, 3200, 0}});
            const int reducer = doubleLine ? 3 : 2;
            ExpectReducerAlong(reducer, 90.0, kind3 ? 3 : 0);
            if (!doubleLine) {
                // Half the symbol length unscaled, plus 100 times the display factor.
                ExpectReducerAt(reducer, {2200, 2400 + 138.564064606 / 2 + 200.0, 0}, 90.0,
                                kind3 ? 3 : 0);
            }
            ExpectPreviewKept();
        }
    }
}

TEST_F(DragBranchHandlers, TeeAndCrossAtATeeWithTwoPortsLeaveThePreviewAsItWas)
{
    const host::ObjectId tee = TwoPortTee();
    for (const int situation : {1, 3}) {
        Preview(situation);
        const std::vector<PreviewPiece> before = Pieces();
        Data()->point = {4000, 2600, 0};
        (void)DuctCore_DragTeeAtTee(Data(), &Palette(), DragLine({4000, 2400, 0}, {4000, 2600, 0}),
                                    tee);
        (void)DuctCore_DragCrossAtTee(Data(), &Palette(),
                                      DragLine({4000, 2400, 0}, {4000, 2600, 0}), tee);
        const std::vector<PreviewPiece> after = Pieces();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].reference, before[i].reference);
            EXPECT_EQ(after[i].enabled, before[i].enabled);
        }
        ExpectPreviewKept();
    }
}

TEST_F(DragBranchHandlers, TeeAtTeeTakesPieceZerosArmsTheTeeCentreAndTheCursor)
{
    Preview(1);
    const std::vector<Point3d> arms = PieceZeroPorts();
    ASSERT_GE(arms.size(), 2u);
    Data()->point = {2200, 2900, 0};
    (void)DuctCore_DragTeeAtTee(Data(), &Palette(), DragLine({2200, 2400, 0}, {2200, 2800, 0}),
                                run.tee);
    ExpectFittingAt(0, {2200, 2200, 0}, {arms[0], arms[1], {2200, 2900, 0}});
    ExpectPreviewKept();
}

TEST_F(DragBranchHandlers, ElbowAtElbowShowsPieceZeroOnlyOffTheKeptLeg)
{
    Preview(0);
    const std::vector<Point3d> legs = PieceZeroPorts();
    ASSERT_GE(legs.size(), 1u);
    const Point3d corner{2200, 0, 0};
    const Point3d along{corner.x + 2 * (legs[0].x - corner.x),
                        corner.y + 2 * (legs[0].y - corner.y), 0};
    const Point3d against{corner.x - (legs[0].x - corner.x), corner.y - (legs[0].y - corner.y), 0};
    const Point3d aside{corner.x + (legs[0].y - corner.y), corner.y - (legs[0].x - corner.x), 0};
    struct Row {
        Point3d cursor;
        int shown;
    };
    for (const Row& row : {Row{along, 0}, Row{against, 0}, Row{aside, 1}}) {
        SCOPED_TRACE(row.shown);
        SetAllFlags(row.shown != 0 ? 0 : 1);
        Data()->point = row.cursor;
        (void)DuctCore_DragElbowAtElbow(Data(), &Palette(), DragLine(corner, row.cursor),
                                        run.elbow);
        EXPECT_EQ(Flags()[0], row.shown);
        ExpectPreviewKept();
    }
    // The last elbow drawn turns from the kept leg toward the cursor aside.
    ExpectArmsToward(0, corner, {legs[0], aside});
    EXPECT_NE(Pieces()[0].reference.rfind(L"\\エルボ９０゜.csv"), std::wstring::npos);
}

TEST_F(DragBranchHandlers, TeeTransitionDrawsTheOtherShapeWithItsFlagsAndRows)
{
    struct Row {
        int dragMode;
        bool doubleLine;
        bool reducerOff;
        std::vector<int> flags;
    };
    const Row rows[] = {
        {1, false, false, {0, 0, 1}},   {1, false, true, {0, 0, 0}},
        {0, false, false, {1, 0, 0}},   {1, true, false, {0, 0, 0, 1}},
        {0, true, false, {1, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dragMode * 100 + row.doubleLine * 10 + row.reducerOff);
        UseOptions(row.reducerOff ? "REDUCER=OFF" : "REDUCER=ON");
        duct::DuctEngine().route.DragMode = row.dragMode;
        UseDoubleLine(row.doubleLine);
        Preview(10);
        SetAllFlags(1);
        (void)DuctCore_DragTeeTransition(Data(), &Palette(), DragLine(s, e), run.piece1);
        EXPECT_EQ(Flags(), row.flags);
        // A round tee for the rectangular palette, its list written into piece 0's slot.
        ExpectFittingAt(0, s, {{500, 0, 0}, {2000, 0, 0}, e});
        EXPECT_EQ(duct::DuctEngine().ductParaLists[0].front(), L"丸ﾁｰｽﾞ");
        const std::wstring reference = Pieces()[0].reference;
        EXPECT_NE(reference.rfind(L"\\Ｔ字管.csv"), std::wstring::npos) << Utf8(reference);
        // The transition is redrawn in place into its own piece's list, up the drag.
        const int piece = row.doubleLine ? 3 : 2;
        ExpectNoListIn(row.doubleLine ? 2 : 3);
        double length = 0.0;
        (void)DuctCore_CalcSquareCircleLength(1, 0, length);
        // Half the transition plus half diameter A (200) on from the tee's branch end.
        const Point3d outlet = PortToward(0, s, 90);
        EXPECT_GT(outlet.y, s.y);
        ExpectRedrawnAt(piece, L"単線PG:SquareCircle", {1200, outlet.y + length / 2 + 100.0, 0},
                        90.0);
        ExpectPreviewKept();
    }
}

TEST_F(DragBranchHandlers, PiecesBeyondTheShortPreviewAreSkipped)
{
    // A tee alone: the stub, its line and the reducer are missing from the list.
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine);
        UseDoubleLine(doubleLine);
        Preview(1);
        (void)DuctCore_DragTeeReducerOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
        (void)DuctCore_DragTeeKind3ReducerOnPiece(Data(), &Palette(), DragLine(s, e), run.piece1);
        (void)DuctCore_DragTeeTransition(Data(), &Palette(), DragLine(s, e), run.piece1);
        // The reducer pieces are missing: nothing is written for them.
        ExpectNoListIn(2);
        ExpectNoListIn(3);
        EXPECT_EQ(Flags(), (std::vector<int>{1}));
        ExpectPreviewKept();
    }
}

}  // namespace
}  // namespace tarvo::testing

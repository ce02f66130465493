// The drag updates that rise, drop or incline a new duct off a straight route piece: the
// recorded redraws carry the computed points, the pieces are switched as each situation asks,
// and no row appends or erases a preview entity or leaves the fitting size set changed.
#include "rise_drag_fixture.h"
#include "tarvo/app/resources.h"
#include "tarvo/duct/core/fitting_length_estimates.h"
#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/drag_update_handlers.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The sample run's first piece runs from (500, 0) to (2000, 0), 400 x 300 with its bottom at
// 2500. The symbol length is 200 at display factor 1.
constexpr Point3d kFirstEnd{500, 0, 0};
constexpr Point3d kSecondEnd{2000, 0, 0};

class PieceRiseHandlers : public RiseDragTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RiseDragTest::SetUp());
        // Size set B differs, so a size change left behind would show.
        duct::DuctEngine().fittingSizeSet = {400.0, 300.0, 200.0, 300.0, 250.0, 150.0, 0.0};
    }
    // The incline routine recorded at piece index, "Up" or "Down".
    void ExpectIncline(const duct::RecordedRedraw& call, const char* way, int piece,
                       const Point3d& first, const Point3d& corner, const Point3d& end,
                       std::vector<int> flags)
    {
        EXPECT_EQ(call.routine, std::string("RedrawIncline") + way + "ElbowBlock");
        EXPECT_EQ(call.pieceIndex, piece);
        ASSERT_EQ(call.points.size(), 3u);
        EXPECT_TRUE(SamePoint(call.points[0], first));
        EXPECT_TRUE(SamePoint(call.points[1], corner));
        EXPECT_TRUE(SamePoint(call.points[2], end));
        EXPECT_EQ(std::vector<int>(call.flags.begin() + 3, call.flags.end()), flags);
    }
    // The reaches of the tee and of the incline elbow for the palette's rectangular duct.
    static double TeeReach()
    {
        double reach = 0.0;
        (void)DuctCore_GetTeeArmReach(1, 0, reach);
        return reach;
    }
    static double InclineReach()
    {
        double reach = 0.0;
        (void)DuctCore_CalcVerticalElbowReach(1, 0, reach);
        return reach;
    }
    std::vector<duct::RecordedRedraw> Inclines() const
    {
        std::vector<duct::RecordedRedraw> calls;
        for (const duct::RecordedRedraw& call : duct::RecordedRedraws())
            if (call.routine.find("RedrawIncline") == 0)
                calls.push_back(call);
        return calls;
    }
};

TEST_F(PieceRiseHandlers, TeeWithInclinesDropsTheTeeInBranchModeThree)
{
    const Point3d s{1200, 0, 0};
    const Point3d e{1200, 1000, 0};
    // A: the tee's reach, a gap of 100 and the incline elbow's reach along the drag.
    const double a = TeeReach() + 100.0 + InclineReach();
    ASSERT_GT(a, 100.0);
    const Point3d corner{1200, a, 0};
    struct Case {
        const char* what;
        int counter, doubleLine, levelFlag;
        std::vector<int> enabled;
        const char* firstWay;
        const wchar_t* fl;  // the clearance height only moves in mode 3
    };
    const Case cases[] = {
        {"mode 0, single-line, not above", 0, 0, 1, {1, 1, 1, 1}, "Up", L"2500"},
        {"mode 2, double-line, above", 2, 1, 0, {1, 1, 0, 1, 1}, "Down", L"2500"},
        {"mode 3 (counter 7), single-line: below the piece", 7, 0, 1, {0, 0, 0, 1}, "Up", L"2200"},
        {"mode 3, double-line: above the piece", 3, 1, 0, {0, 0, 0, 0, 1}, "Down", L"2800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDoubleLine(c.doubleLine != 0);
        Show(0, 2, L"2500");
        Palette().m_nBranchMode = c.counter;
        duct::DuctEngine().preview.levelFlag = c.levelFlag;
        UsePreview(c.doubleLine != 0 ? 5 : 4);
        host::Line line(s, e);
        EXPECT_EQ(DuctCore_DragTeeInclineOnPiece(Data(), &Palette(), &line, run.piece1), 0);

        const bool plain = c.counter % 4 == 3;
        EXPECT_EQ(duct::DuctEngine().preview.threeWayMode3, plain ? 1 : 0);
        EXPECT_EQ(Flags(), c.enabled);
        // Piece 0 is the tee at S with its run along the piece and its branch toward E.
        ExpectFittingAt(0, s, {kFirstEnd, kSecondEnd, e});
        EXPECT_EQ(Pieces()[0].reference, L"C:\\kx\\" + LoadText(res::kTableMountedBranch));

        const auto inclines = Inclines();
        ASSERT_EQ(inclines.size(), 2u);
        const int first = c.doubleLine != 0 ? 3 : 2;
        const char* secondWay = std::string(c.firstWay) == "Up" ? "Down" : "Up";
        const std::vector<int> flags{c.levelFlag, c.doubleLine, 0, 1, 0};
        ExpectIncline(inclines[0], c.firstWay, first, s, corner, e, flags);
        ExpectIncline(inclines[1], secondWay, first + 1, s, plain ? s : corner, e, flags);
        EXPECT_EQ(host::ToUtf8(Palette().m_strFL), host::ToUtf8(c.fl));
        if (c.doubleLine == 0) {
            // The single-line stub is stretched from S along the drag.
            const auto* stub = host::Cast<host::BlockReference>(drag->At(1));
            ASSERT_NE(stub, nullptr);
            EXPECT_TRUE(SamePoint(stub->Position(), s));
        }
        ExpectPreviewKept();
    }
}

TEST_F(PieceRiseHandlers, InclineFromThePieceEndTurnsThroughAPlanElbowOnlyOffTheRightAngles)
{
    const Point3d s = kSecondEnd;  // the far end is the first end
    struct Case {
        const char* what;
        int round, doubleLine;
        double dragDeg;
        bool elbow;
        Point3d first, corner;
        int turnClass;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"rectangular 45, single-line: symbol steps",
         0,
         0,
         45,
         true,
         Along(s, 45, 200),
         Along(s, 45, 400),
         0,
         {1, 1, 1, 0, 1}},
        {"rectangular 45, double-line: outlet and incline reach",
         0,
         1,
         45,
         true,
         s,
         Along(s, 45, InclineReach()),
         0,
         {1, 1, 1, 1, 0}},
        {"rectangular 90: no elbow", 0, 0, 90, false, kFirstEnd, s, 2, {0, 1, 1, 0, 1}},
        {"rectangular straight on", 0, 1, 0, false, kFirstEnd, s, 1, {0, 1, 1, 1, 0}},
        {"round 45: no elbow", 1, 0, 45, false, kFirstEnd, s, 0, {0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseRound(c.round != 0);
        UseDoubleLine(c.doubleLine != 0);
        duct::DuctEngine().preview.levelFlag = 0;
        UsePreview(5);
        const Point3d e = Along(s, c.dragDeg, 1000);
        host::Line line(s, e);
        if (c.doubleLine != 0 && c.elbow) {
            // The preview's elbow as first drawn from the shape library, so that the redraw
            // finds the ports it refills.
            (void)DuctCore_DragBranchFromPiece(Data(), &Palette(), &line, run.piece1);
            Remember();
            duct::ResetRecordedRedraws();
        }
        const std::vector<int> armsBefore = ArmDirections(0);
        ASSERT_FALSE(armsBefore.empty());
        EXPECT_EQ(DuctCore_DragBranchFromPiece(Data(), &Palette(), &line, run.piece1), 0);

        EXPECT_EQ(Flags(), c.enabled);
        // Piece 0 is redrawn as the elbow from the far end through S toward E, or left alone.
        Point3d first = c.first;
        Point3d corner = c.corner;
        if (c.elbow) {
            ExpectArmsToward(0, s, {kFirstEnd, e});
            EXPECT_EQ(Pieces()[0].reference, L"C:\\kx\\" + LoadText(res::kTableElbow45));
        } else {
            EXPECT_EQ(ArmDirections(0), armsBefore);
        }
        if (c.elbow && c.doubleLine != 0) {
            // Double-line, the pair starts at the elbow's outlet, its port along the drag.
            const auto* elbow = host::Cast<host::BlockReference>(drag->At(0));
            ASSERT_NE(elbow, nullptr);
            first = PortToward(0, elbow->Position(), static_cast<int>(c.dragDeg));
            EXPECT_FALSE(SamePoint(first, elbow->Position()));
            corner = Along(first, c.dragDeg, InclineReach());
        }
        EXPECT_EQ(duct::DuctEngine().pieceEnd.offsetElbow, 0);
        const auto inclines = Inclines();
        ASSERT_EQ(inclines.size(), 2u);
        const std::vector<int> flags{0, c.doubleLine, 0, c.turnClass, 0};
        ExpectIncline(inclines[0], "Down", 1, first, corner, e, flags);
        ExpectIncline(inclines[1], "Up", 2, first, corner, e, flags);
        ExpectPreviewKept();
    }
}

TEST_F(PieceRiseHandlers, NinetyDegreeRiseNeverShowsPieceZero)
{
    const Point3d s = kSecondEnd;
    struct Case {
        const char* what;
        int selection, doubleLine;
        double dragDeg;
        bool elbow;
        const char* firstWay;
        int direction;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"rise at 30 degrees, double-line: single-line steps",
         4,
         1,
         30,
         true,
         "Up",
         1,
         {0, 1, 1, 1, 0}},
        {"drop at 30 degrees, single-line", 3, 0, 30, true, "Down", 0, {0, 1, 1, 0, 1}},
        {"no selection, right angle", 0, 0, 90, false, "Down", 0, {0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDoubleLine(c.doubleLine != 0);
        DuctCore_ClearLevelChangeState();
        if (c.selection != 0)
            DuctCore_SetLevelChangeState(c.selection, 1, 14);
        UsePreview(5);
        const Point3d e = Along(s, c.dragDeg, 1000);
        host::Line line(s, e);
        const std::vector<int> armsBefore = ArmDirections(0);
        ASSERT_FALSE(armsBefore.empty());
        EXPECT_EQ(DuctCore_DragRiseDropFromPieceEnd(Data(), &Palette(), &line, run.piece1), 0);

        EXPECT_EQ(Flags(), c.enabled);
        // Piece 0 is redrawn as the elbow from the far end through S toward E, or left alone.
        if (c.elbow)
            ExpectArmsToward(0, s, {kFirstEnd, e});
        else
            EXPECT_EQ(ArmDirections(0), armsBefore);
        const Point3d first = c.elbow ? Along(s, c.dragDeg, 200) : kFirstEnd;
        const Point3d corner = c.elbow ? Along(s, c.dragDeg, 400) : s;
        const auto inclines = Inclines();
        ASSERT_EQ(inclines.size(), 2u);
        const std::vector<int> flags{c.direction, 0, 0, 0, 0};
        const char* secondWay = std::string(c.firstWay) == "Up" ? "Down" : "Up";
        ExpectIncline(inclines[0], c.firstWay, 1, first, corner, e, flags);
        ExpectIncline(inclines[1], secondWay, 2, first, corner, e, flags);
        ExpectPreviewKept();
    }
    DuctCore_ClearLevelChangeState();
}

TEST_F(PieceRiseHandlers, RiserTeeTurnsByTheLevelFlagAndLeavesTheSwitchesAlone)
{
    const Point3d s{1200, 0, 0};
    const Point3d e{1200, 1000, 0};
    struct Case {
        const char* what;
        int round, counter, levelFlag;
        const wchar_t* pieceZero;
        const char* tee;
        const char* elbow;
        int tCollar;
        const wchar_t* fl;
    };
    const Case cases[] = {
        {"rectangular, not above, mode 1", 0, 4, 1, L"RBT C:\\kx\\片側分岐.csv", "Up", "Down", 0,
         L"2500"},
        {"rectangular T-collar, above, mode 0", 0, 3, 0, L"RBT C:\\kx\\Ｔカラー（ドン付）.csv",
         "Down", "Up", 1, L"2500"},
        // Round in mode 0: 25 below the piece's bottom, the centre a radius lower.
        {"round, not above, mode 0", 1, 0, 1, L"RBT C:\\kx\\Ｔ字管.csv", "Up", "Down", 0, L"2375"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseRound(c.round != 0);
        Show(c.round, 1, L"2500");
        Palette().m_nBranchMode = c.counter;
        duct::DuctEngine().preview.levelFlag = c.levelFlag;
        duct::DuctEngine().preview.threeWayMode3 = 7;
        UsePreview(4, c.pieceZero);
        drag->SetEntEnable(2, 0);
        host::Line line(s, e);
        EXPECT_EQ(DuctCore_DragRiserTeeOnPiece(Data(), &Palette(), &line, run.piece1), 0);

        const int mode = c.counter % 3;
        EXPECT_EQ(duct::DuctEngine().preview.threeWayMode3, mode == 0 ? 1 : 0);
        EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 0, 1})) << "no switch changes";
        const auto tee = CallsOf(std::string("RedrawRiser") + c.tee + "TeeBlock", 1);
        EXPECT_EQ(tee[0].pieceIndex, 0);
        ASSERT_EQ(tee[0].points.size(), 4u);
        EXPECT_TRUE(SamePoint(tee[0].points[0], kFirstEnd));
        EXPECT_TRUE(SamePoint(tee[0].points[1], kSecondEnd));
        EXPECT_TRUE(SamePoint(tee[0].points[2], s));
        EXPECT_TRUE(SamePoint(tee[0].points[3], e));
        EXPECT_EQ(std::vector<int>(tee[0].flags.begin() + 3, tee[0].flags.end()),
                  (std::vector<int>{c.levelFlag, 0, 0, c.tCollar, mode, 2}));
        const auto inclines = Inclines();
        ASSERT_EQ(inclines.size(), 1u);
        ExpectIncline(inclines[0], c.elbow, 1, Point3d{}, s, e, {c.levelFlag, 0, 0, 0, 1});
        EXPECT_EQ(host::ToUtf8(Palette().m_strFL), host::ToUtf8(c.fl));
        ExpectPreviewKept();
    }
}

TEST_F(PieceRiseHandlers, ThreeDimensionalRaiseMarksThePalette)
{
    UsePreview(4);
    host::Line line(Point3d{1200, 0, 0}, Point3d{1200, 1000, 0});
    Palette().m_n3DRaise = 0;
    EXPECT_EQ(DuctCore_DragRiserTeeOnPiece(Data(), &Palette(), &line, run.piece1), 0);
    EXPECT_EQ(Palette().m_n3DRaise, 0) << "option off";
    duct::DuctOptions().raise3dSpecially = 1;
    EXPECT_EQ(DuctCore_DragTeeInclineOnPiece(Data(), &Palette(), &line, run.piece1), 0);
    EXPECT_EQ(Palette().m_n3DRaise, 1);
    duct::DuctOptions().raise3dSpecially = 0;
    ExpectPreviewKept();
}

}  // namespace
}  // namespace tarvo::testing

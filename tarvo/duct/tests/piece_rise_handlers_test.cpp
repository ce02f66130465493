// The drag updates that rise, drop or incline a new duct off a straight route piece: the
// fittings are redrawn in place where the computed points put them, the pieces are switched as
// each situation asks, and no row appends or erases a preview entity or leaves the fitting size
// set changed.
#include "rise_drag_fixture.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/level_change_selection.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"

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
    // Piece index redrawn in place at corner as the incline elbow of way ("Up" or "Down"): the
    // rising elbow's arm runs toward the first point with the direction flag set and toward the
    // end with it clear, which is its UPDOWN; the falling one's the other way round, always
    // UPDOWN 1. The turn class is its switch type.
    void ExpectIncline(int index, const char* way, const Point3d& first, const Point3d& corner,
                       const Point3d& end, int direction, int turnClass)
    {
        const bool up = std::string(way) == "Up";
        const auto* reference = host::Cast<host::BlockReference>(drag->At(index));
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(SamePoint(reference->Position(), corner))
            << reference->Position().x << ", " << reference->Position().y;
        EXPECT_TRUE(HasParaItem(index, up ? L"単線PG:SUElbow" : L"単線PG:SDElbow")) << way;
        ExpectParaItems(index,
                        {Whole(L"UPDOWN", up ? direction : 1), Whole(L"SWHTYPE", turnClass)});
        const Point3d toward = (direction != 0) == up ? first : end;
        if (!SamePoint(toward, corner)) {
            const int armDeg = WholeDirection(corner, toward);
            EXPECT_FALSE(SamePoint(PortToward(index, corner, armDeg), corner)) << armDeg;
        }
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

        const int first = c.doubleLine != 0 ? 3 : 2;
        const char* secondWay = std::string(c.firstWay) == "Up" ? "Down" : "Up";
        ExpectIncline(first, c.firstWay, s, corner, e, c.levelFlag, 1);
        ExpectIncline(first + 1, secondWay, s, plain ? s : corner, e, c.levelFlag, 1);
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
        ExpectIncline(1, "Down", first, corner, e, 0, c.turnClass);
        ExpectIncline(2, "Up", first, corner, e, 0, c.turnClass);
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
        else {
            EXPECT_EQ(ArmDirections(0), armsBefore);
        }
        const Point3d first = c.elbow ? Along(s, c.dragDeg, 200) : kFirstEnd;
        const Point3d corner = c.elbow ? Along(s, c.dragDeg, 400) : s;
        const char* secondWay = std::string(c.firstWay) == "Up" ? "Down" : "Up";
        ExpectIncline(1, c.firstWay, first, corner, e, c.direction, 0);
        ExpectIncline(2, secondWay, first, corner, e, c.direction, 0);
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
        const wchar_t* program;
    };
    const Case cases[] = {
        {"rectangular, not above, mode 1", 0, 4, 1, L"RBT C:\\kx\\片側分岐.csv", "Up", "Down", 0,
         L"2500", L"単線PG:SUCheese"},
        {"rectangular T-collar, above, mode 0", 0, 3, 0, L"RBT C:\\kx\\Ｔカラー（ドン付）.csv",
         "Down", "Up", 1, L"2500", L"単線PG:SDCheese"},
        // Round in mode 0: 25 below the piece's bottom, the centre a radius lower.
        // A round riser tee of the rise-elbow code is written as the rise elbow.
        {"round, not above, mode 0", 1, 0, 1, L"RBT C:\\kx\\Ｔ字管.csv", "Up", "Down", 0, L"2375",
         L"単線PG:SUElbow"},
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
        // Piece 0 is the riser tee at S, its arms seen from S toward the piece's first and
        // second ends and toward E, rising (UPDOWN 0) or falling (UPDOWN 1), the tee with the
        // turn class (a square turn) as its switch type.
        const auto* tee = host::Cast<host::BlockReference>(drag->At(0));
        ASSERT_NE(tee, nullptr);
        EXPECT_TRUE(SamePoint(tee->Position(), s));
        EXPECT_NEAR(tee->RotationRad(), 0.0, 1e-9) << "the single-line symbol";
        EXPECT_TRUE(HasParaItem(0, c.program)) << Narrow(c.program);
        if (c.round == 0)
            ExpectParaItems(0, {Real(L"ARM1", 180.0), Real(L"ARM2", 0.0), Real(L"ARM3", 90.0),
                                Whole(L"SWHTYPE", 2)});
        else
            ExpectParaItems(0, {Real(L"ARM1", 90.0)});  // the rise elbow's arm: the branch
        const bool up = std::string(c.tee) == "Up";
        ExpectParaItems(0, {Whole(L"UPDOWN", up ? 0 : 1)});
        EXPECT_FALSE(SamePoint(PortToward(0, s, 180), s)) << "an arm toward the first end";
        // Piece 1 is the incline elbow at S from the drawing's origin toward E.
        ExpectIncline(1, c.elbow, Point3d{}, s, e, c.levelFlag, 0);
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

// The branch handlers that start at an elbow or a reducer symbol of the sample run: the tee's
// points, the branch side and the rectangular drag-mode-0 stub, the on/off rows, and the tee at a
// reducer with and without a sideways offset.
#include "drag_update_fixture.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

class ElbowHopperHandlers : public DragUpdateTest {
protected:
    // The run's elbow at (2200, 0): ports (2000, 0) and (2200, 200). The cursor runs east.
    const Point3d corner{2200, 0, 0};
    const Point3d cursor{2700, 0, 0};
    host::Line* EastLine() { return DragLine(corner, cursor); }

    // A reducer symbol at (4000, 0) with ports (3900, 0) and (4100, offset).
    host::ObjectId Reducer(int offset)
    {
        return duct->Fitting(L"RBHP-R01", {4000, 0, 0}, {{3900, 0, 0}, {4100, double(offset), 0}},
                             {L"レジューサ", L"VsNo:1", L"複線角度:0", L"W1:400", L"H1:300",
                              L"W2:300", L"H2:300", L"S2:" + std::to_wstring(offset)},
                             400, 300, 2500);
    }
};

TEST_F(ElbowHopperHandlers, TeeAtElbowTakesTheElbowsPortsItsCentreAndTheCursor)
{
    duct::DuctEngine().route.DragMode = 1;
    Palette().m_nBranchMode = 2;
    Preview(1);
    Data()->point = cursor;
    EXPECT_EQ(DuctCore_DragTeeAtElbow(Data(), &Palette(), EastLine(), run.elbow), 0);
    // Piece 0 is the tee at the elbow's centre with arms to its ports and the cursor.
    ExpectFittingAt(0, corner, {{2000, 0, 0}, {2200, 200, 0}, cursor});
    EXPECT_NE(Printed().find(L"両側分岐 平面:"), std::wstring::npos);
    // Both sides of a T-shaped rectangular tee in branch mode 2.
    EXPECT_NE(Pieces()[0].reference.rfind(L"\\両側分岐.csv"), std::wstring::npos);
    ExpectPreviewKept();
}

TEST_F(ElbowHopperHandlers, TeeReducerAtElbowRowsByShapeDrawingAndReducerOption)
{
    struct Row {
        const char* name;
        bool round;
        int dragMode;
        bool doubleLine;
        bool reducerOff;
        std::vector<int> flags;
    };
    const Row rows[] = {
        {"round single-line", true, 0, false, false, {1, 1, 1}},
        {"round single-line, reducer off", true, 0, false, true, {1, 0, 0}},
        {"round double-line", true, 0, true, true, {1, 1, 0, 1}},
        {"rectangular mode 1 single-line", false, 1, false, false, {1, 0, 0}},
        {"rectangular mode 1 double-line", false, 1, true, false, {1, 0, 0, 0}},
        {"rectangular mode 0, equal sizes", false, 0, false, false, {1, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UseOptions(row.reducerOff ? "REDUCER=OFF" : "REDUCER=ON");
        UseRound(row.round);
        UseDoubleLine(row.doubleLine);
        duct::DuctEngine().route.DragMode = row.dragMode;
        Preview(7);
        SetAllFlags(1);
        Data()->point = cursor;
        (void)DuctCore_DragTeeReducerAtElbow(Data(), &Palette(), EastLine(), run.elbow);
        EXPECT_EQ(Flags(), row.flags);
        ExpectReducerAlong(row.doubleLine ? 3 : 2, 0.0, 0);
        ExpectPreviewKept();
    }
}

TEST_F(ElbowHopperHandlers, TeeReducerAtElbowInDragModeZeroStartsTheStubAtTheElbow)
{
    auto& engine = duct::DuctEngine();
    engine.fittingSizeSet.widthB = 300.0;  // sizes A and B differ
    engine.route.StartPartKind = 2;
    engine.sideOffsetPreset = 30.0;
    Palette().m_nBranchMode = 2;
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine);
        UseDoubleLine(doubleLine);
        Preview(7);
        SetAllFlags(0);
        Data()->point = cursor;
        (void)DuctCore_DragTeeReducerAtElbow(Data(), &Palette(), EastLine(), run.elbow);
        const std::vector<int> expected =
            doubleLine ? std::vector<int>{0, 0, 0, 1} : std::vector<int>{0, 0, 1};
        EXPECT_EQ(Flags(), expected);
        // Piece 0 is the tee at the elbow's centre with arms to its ports and the cursor.
        ExpectFittingAt(0, corner, {{2000, 0, 0}, {2200, 200, 0}, cursor});
        double reducer = 0.0;
        (void)DuctCore_CalcReducerLength(1, 0, reducer, nullptr);
        // Half the reducer, 150 and half of arm 1's width (400; both arms are equally wide),
        // from the elbow's centre moved 30 to the left of the drag.
        ExpectReducerAt(doubleLine ? 3 : 2, {2200 + reducer / 2 + 150 + 200, 30, 0}, 0.0, 0);
        ExpectPreviewKept();
    }
}

TEST_F(ElbowHopperHandlers, TeeKind3ReducerAtElbowFollowsRuleRWithoutAnnouncing)
{
    duct::DuctEngine().route.DragMode = 1;
    Palette().m_nBranchMode = 1;
    UseRound(true);
    Preview(7);
    SetAllFlags(0);
    Data()->point = cursor;
    (void)DuctCore_DragTeeKind3ReducerAtElbow(Data(), &Palette(), EastLine(), run.elbow);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1}));
    ExpectReducerAlong(2, 0.0, 3);
    EXPECT_EQ(Printed(), L"");
    ExpectPreviewKept();
}

TEST_F(ElbowHopperHandlers, TeeAtHopperWithoutOffsetCentresTheTeeOnTheReducer)
{
    const host::ObjectId reducer = Reducer(0);
    Preview(1);
    Data()->point = {4000, 600, 0};
    EXPECT_EQ(DuctCore_DragTeeAtHopper(Data(), &Palette(), DragLine({4000, 0, 0}, {4000, 600, 0}),
                                       reducer),
              0);
    // Piece 0 is the tee at the reducer's position with arms to its ports and the cursor.
    ExpectFittingAt(0, {4000, 0, 0}, {{3900, 0, 0}, {4100, 0, 0}, {4000, 600, 0}});
    EXPECT_EQ(duct::DuctEngine().pickedS2, 0.0);
    EXPECT_NE(Pieces()[0].reference.rfind(L"\\直付分岐（ヒョットコ）.csv"), std::wstring::npos);
    ExpectPreviewKept();
}

TEST_F(ElbowHopperHandlers, TeeAtHopperWithOffsetTakesTheFartherBasePointWhenWidthsDiffer)
{
    const host::ObjectId reducer = Reducer(50);
    auto& engine = duct::DuctEngine();
    struct Row {
        double widthA;
        Point3d base;
    };
    // Feet of the cursor (4150, 500) on the sides through (3900, 0) and (4100, 50).
    for (const Row& row : {Row{300, {4150, 50, 0}}, Row{400, {4000, 0, 0}}}) {
        SCOPED_TRACE(row.widthA);
        engine.fittingSizeSet.widthA = row.widthA;
        Preview(1);
        Data()->point = {4150, 500, 0};
        (void)DuctCore_DragTeeAtHopper(Data(), &Palette(), DragLine({4000, 0, 0}, {4150, 500, 0}),
                                       reducer);
        // The tee is drawn at the base point with arms to the ports and the cursor.
        ExpectFittingAt(0, row.base, {{3900, 0, 0}, {4100, 50, 0}, {4150, 500, 0}});
        EXPECT_EQ(engine.pickedS2, 50.0);
        EXPECT_EQ(engine.sideOffsetPreset, (row.widthA - 400.0) / 2);
        ExpectPreviewKept();
    }
}

}  // namespace
}  // namespace tarvo::testing

// The duct route record: its fields at load, what a route start keeps (the four remembered Last*
// values and the set-up's folders and factors) and what it resets, and the engine values the
// drag start resets with it.
#include "tarvo/duct/core/route_start_reset.h"
#include "tarvo/duct/state/duct_route_state.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_presets.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::DuctEngine;
using duct::DuctRouteState;

// A record with a value other than its load value in every field of the three tables.
DuctRouteState FilledRecord(host::ObjectId id)
{
    // Each value has to differ from the load value, otherwise a reset that skips the field goes
    // unnoticed. A field added to the record needs a line here and an expectation in the route
    // start test, either among the kept values or in one of the groups.
    DuctRouteState r;
    r.RouteFolder = L"\\経路\\バスダクト";
    r.DataRoot = L"C:\\kx\\Parts\\経路\\バスダクト\\";
    // Factors are chosen that a double holds exactly (1.25, 0.625), so the tests can compare them
    // with EXPECT_EQ after the reset.
    r.ScaleBandFactor = 1.25;
    r.BaseDisplayFactor = 0.625;
    r.DisplayFactor = 1.25;
    r.SavedDisplayFactor = 1.25;
    r.DisplayMagnification = 2;
    r.RouteColor = 3;
    r.DragMode = 1;
    r.RectangularShape = r.LocatedRectangular = r.PaletteRectangular = 1;
    r.HeightReference = r.HeightReference2 = 3;
    r.RiserChoice = 1;
    r.PartTypeText = L"亜鉛鉄板";
    r.FlexSuffix = L"-フレキシブルダクト";
    r.MaterialText = L"SA";
    // The Last* texts differ from the current ones above, so a reset that copied PartTypeText into
    // LastPartTypeText, for instance, would show 亜鉛鉄板 where ステンレス is expected.
    r.LastPartTypeText = L"ステンレス";
    r.LastFlexSuffix = L"-消音フレキシブルダクト";
    r.LastMaterialText = L"EA";
    // Zero counts as a filled value here, because this field loads as -1. A reset that returned it
    // to its load value would fail the check for 0.
    r.LastRectangular = 0;
    r.CurrentHeight = r.PreviousHeight = r.StartHeight = 2500;
    r.StartWidth = r.LastWidth = r.PieceWidth = 400;
    r.StartDepth = r.LastDepth = r.PieceDepth = 300;
    r.StartDiameter = r.LastDiameter = r.PieceDiameter = 250;
    r.OldBottomLevel = r.NewBottomLevel = 2500;
    r.OldTopLevel = r.NewTopLevel = 2800;
    r.PreviousDrawMode = 1;
    // A route start writes 2 here. Starting from 3 tells that written value apart from a kept one,
    // as well as from a cleared one.
    r.SavedDrawMode = 3;
    r.RiseActive = r.RiseMode = 1;
    r.PreviewKind = 16;
    r.SectionStart = r.SectionFlip = r.SectionSingle = 1;
    r.SectionDirection = L"F";
    r.BaseAngle = 30;
    r.StartObject = r.StartGroup = r.LocatedObject = id;
    r.SectionStartPoint = {1, 2, 3};
    r.FittingStartHeight = r.JoinedHeight = 2600;
    r.StartSymbolDepth = r.StartSymbolDepth2 = 200;
    r.StartSymbolRotation = 90;
    r.StartSymbolCount = 2;
    r.SlopeStartHeight = 2700;
    r.RouteStarted = 1;
    r.HopperBranch = 1;
    r.HopperBranchPoint1 = r.HopperBranchPoint2 = {4, 5, 6};
    r.PieceArea = 120000;
    r.RiseOffset = r.UpperOffset = r.LowerOffset = r.DepthChange = 50;
    r.RiseDownward = r.RiserFlag = r.EquipmentRiserStart = r.RiserJoin = 1;
    r.RiserIntoEquipment = r.LineModeSwitch = 1;
    r.TypeNumber = r.PreviousTypeNumber = 3;
    r.LastLineDrawMode = r.LastStyle45 = r.PlanView = r.LastSectionView = 1;
    r.LastDisplayFactor = 1.25;
    r.StartPhase = 1;
    r.ReducerOffset = 25;
    r.ReducerWider = 1;
    r.LastAxisStart = r.LastAxisEnd = r.EdgeLeftEnd = r.EdgeRightEnd = {7, 8, 9};
    r.TwoStepTurn = r.TwoStepTurnNext = r.DetailKindMode = 1;
    r.ReferenceWidth = 400;
    r.LocatedRectPiece = r.RouteEndJoin = 1;
    r.JoinedPiece = r.JoinedObject = r.RiserPiece = r.LastRiserSymbol = id;
    r.JoinedSizes = {L"250", L"400", L"300"};
    r.JoinedPreviewKind = 18;
    r.JoinCommit = 1;
    r.JoinedElevation = 2650;
    r.JoinedFloor = L"1FL";
    r.JoinedHeightSet = r.SizeDiffers = r.SymbolJoin = r.SymbolSide = 1;
    r.EvenConnectPoint = {1, 1, 1};
    r.SymbolAngle = 45;
    r.StartPartKind = 2;
    r.OffsetStartActive = 1;
    r.OffsetStartDistance = 100;
    r.EvenConnectObjects = {id, id};
    return r;
}

// Compares without a tolerance: a reset point is assigned, not calculated, so its coordinates are
// exactly zero.
bool IsOrigin(const host::Point3d& p)
{
    return p.x == 0 && p.y == 0 && p.z == 0;
}

// Gives the tests the id of a block that exists in the drawing, for the record's object fields.
// The base set-up has to run first, since builder is used to place the block.
class DuctRouteStateTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        m_id = builder->Place({.name = L"RT-001", .at = {0, 0, 0}});
        // With a null id the later IsNull() checks would pass whether or not the reset works. A
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_FALSE(m_id.IsNull());
    }
    host::ObjectId m_id;
};

TEST_F(DuctRouteStateTest, AtLoadEveryFieldIsEmptyButTheMagnificationAndTheLastShape)
{
    // This is a reference into the engine's shared state, read as the set-up left it. The drag
    // start test below fills that same record, so these expectations need a state that begins
    // afresh for each test.
    const DuctRouteState& r = DuctEngine().route;
    EXPECT_EQ(r.RouteFolder, L"");
    EXPECT_EQ(r.DisplayFactor, 0.0);
    EXPECT_EQ(r.DisplayMagnification, 1.0);  // 1 until the palette's details dialog changes it
    EXPECT_EQ(r.LastRectangular, -1);        // no route was started yet
    EXPECT_EQ(r.LastPartTypeText, L"");
    EXPECT_EQ(r.StartPhase, 0);
    EXPECT_TRUE(r.StartObject.IsNull());
    EXPECT_TRUE(r.EvenConnectObjects.empty());
}

TEST_F(DuctRouteStateTest, ARouteStartKeepsTheLastValuesAndTheSetUpAndResetsTheRest)
{
    DuctRouteState r = FilledRecord(m_id);
    duct::ResetRouteStateForStart(r);

    // Survive from route to route.
    EXPECT_EQ(r.LastPartTypeText, L"ステンレス");
    EXPECT_EQ(r.LastFlexSuffix, L"-消音フレキシブルダクト");
    EXPECT_EQ(r.LastMaterialText, L"EA");
    EXPECT_EQ(r.LastRectangular, 0);
    // Fixed by the engine set-up just before the start.
    EXPECT_EQ(r.RouteFolder, L"\\経路\\バスダクト");
    EXPECT_EQ(r.DataRoot, L"C:\\kx\\Parts\\経路\\バスダクト\\");
    EXPECT_EQ(r.ScaleBandFactor, 1.25);
    EXPECT_EQ(r.BaseDisplayFactor, 0.625);
    EXPECT_EQ(r.DisplayFactor, 1.25);
    EXPECT_EQ(r.SavedDisplayFactor, 1.25);
    EXPECT_EQ(r.DisplayMagnification, 2);
    // The start's own values.
    EXPECT_EQ(r.SavedDrawMode, 2);
    // -1 is neither the filled 1 nor the load value 0, so it must have been written by the start.
    EXPECT_EQ(r.StartPhase, -1);

    // Everything else is back to its load value.
    const DuctRouteState fresh;
    // One group of fields folded into a single result. A failure names the group through its
    // trace, not the field, so the group's conditions have to be gone through to find the field
    // that was kept.
    struct Field {
        const char* name;
        bool same;
    };
    // The groups take in the fields FilledRecord sets that have no expectation above. A name
    // beginning with Last does not make a field survive: LastWidth, LastAxisStart,
    // LastDisplayFactor and LastRiserSymbol are reset like the others, unlike the three texts and
    // LastRectangular.
    const Field fields[] = {
        {"texts", r.PartTypeText.empty() && r.FlexSuffix.empty() && r.MaterialText.empty() &&
                      r.SectionDirection.empty() && r.JoinedFloor.empty() &&
                      r.JoinedSizes == fresh.JoinedSizes},
        {"palette choices", r.RouteColor == 0 && r.DragMode == 0 && r.RectangularShape == 0 &&
                                r.LocatedRectangular == 0 && r.PaletteRectangular == 0 &&
                                r.HeightReference == 0 && r.HeightReference2 == 0 &&
                                r.RiserChoice == 0 && r.TypeNumber == 0 &&
                                r.PreviousTypeNumber == 0 && r.LineModeSwitch == 0},
        {"heights and levels", r.CurrentHeight == 0 && r.PreviousHeight == 0 &&
                                   r.StartHeight == 0 && r.OldBottomLevel == 0 &&
                                   r.NewBottomLevel == 0 && r.OldTopLevel == 0 &&
                                   r.NewTopLevel == 0 && r.SlopeStartHeight == 0 &&
                                   r.FittingStartHeight == 0 && r.JoinedHeight == 0 &&
                                   r.JoinedElevation == 0},
        {"sizes", r.StartWidth == 0 && r.StartDepth == 0 && r.StartDiameter == 0 &&
                      r.LastWidth == 0 && r.LastDepth == 0 && r.LastDiameter == 0 &&
                      r.PieceWidth == 0 && r.PieceDepth == 0 && r.PieceDiameter == 0 &&
                      r.PieceArea == 0 && r.DepthChange == 0 && r.ReferenceWidth == 0},
        {"modes and flags",
         r.PreviousDrawMode == 0 && r.RiseActive == 0 && r.RiseMode == 0 && r.PreviewKind == 0 &&
             r.SectionStart == 0 && r.SectionFlip == 0 && r.SectionSingle == 0 &&
             r.RouteStarted == 0 && r.HopperBranch == 0 && r.RiseDownward == 0 &&
             r.RiserFlag == 0 && r.EquipmentRiserStart == 0 && r.RiserJoin == 0 &&
             r.RiserIntoEquipment == 0 && r.LastLineDrawMode == 0 && r.LastStyle45 == 0 &&
             r.PlanView == 0 && r.LastSectionView == 0 && r.ReducerWider == 0 &&
             r.TwoStepTurn == 0 && r.TwoStepTurnNext == 0 && r.DetailKindMode == 0 &&
             r.LocatedRectPiece == 0 && r.RouteEndJoin == 0 && r.JoinedPreviewKind == 0 &&
             r.JoinCommit == 0 && r.JoinedHeightSet == 0 && r.SizeDiffers == 0 &&
             r.SymbolJoin == 0 && r.SymbolSide == 0 && r.StartPartKind == 0 &&
             r.OffsetStartActive == 0 && r.StartSymbolCount == 0},
        {"offsets and angles", r.RiseOffset == 0 && r.UpperOffset == 0 && r.LowerOffset == 0 &&
                                   r.ReducerOffset == 0 && r.OffsetStartDistance == 0 &&
                                   r.BaseAngle == 0 && r.SymbolAngle == 0 &&
                                   r.StartSymbolDepth == 0 && r.StartSymbolDepth2 == 0 &&
                                   r.StartSymbolRotation == 0 && r.LastDisplayFactor == 0},
        {"objects", r.StartObject.IsNull() && r.StartGroup.IsNull() && r.LocatedObject.IsNull() &&
                        r.JoinedPiece.IsNull() && r.JoinedObject.IsNull() &&
                        r.RiserPiece.IsNull() && r.LastRiserSymbol.IsNull() &&
                        r.EvenConnectObjects.empty()},
        {"points", IsOrigin(r.SectionStartPoint) && IsOrigin(r.HopperBranchPoint1) &&
                       IsOrigin(r.HopperBranchPoint2) && IsOrigin(r.LastAxisStart) &&
                       IsOrigin(r.LastAxisEnd) && IsOrigin(r.EdgeLeftEnd) &&
                       IsOrigin(r.EdgeRightEnd) && IsOrigin(r.EvenConnectPoint)},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(f.same);
    }
}

TEST_F(DuctRouteStateTest, TheDragStartResetsTheEngineFlagsAndTheSymbolLength)
{
    DuctEngine().route = FilledRecord(m_id);
    DuctCore_SetAdjustValue(1200);
    DuctCore_SetRiserFlag1(1);
    DuctCore_SetRiserFlag2(2);
    DuctCore_SetFirstPointFlag(1);
    DuctCore_SetSideOffsetPreset(-25);
    DuctCore_SetSymbolLength(80);
    // The kind selects which list DuctCore_GetRouteAttrArray() refers to, so it has to be set
    // before the assignment: the entry lands in the list of kind 3.
    DuctCore_SetRouteAttrKind(3);
    DuctCore_GetRouteAttrArray() = {L"ARML:80"};
    DuctCore_SetUpDown(1);  // not a route-start value: kept

    duct::ResetEngineForRouteStart();

    const duct::DuctEngineState& e = DuctEngine();
    EXPECT_FALSE(e.adjustValueSet);
    EXPECT_EQ(DuctCore_GetAdjustValue(), 1200);  // only its flag goes
    EXPECT_EQ(DuctCore_GetRiserFlag1(), 0);
    EXPECT_EQ(DuctCore_GetRiserFlag2(), 0);
    EXPECT_EQ(e.firstPointFlag, 0);
    EXPECT_EQ(e.sideOffsetPreset, 0);
    // The symbol length goes back to 200, not to zero like the flags around it; the 80 set above
    // shows that it was written.
    EXPECT_EQ(DuctCore_GetSymbolLength(), 200);
    // Has to be read before the loop below, which changes the kind itself.
    EXPECT_EQ(DuctCore_GetRouteAttrKind(), 0);
    // Kind 3 held an entry and the reset has moved the selection to 0, so each list is selected in
    // turn to see that the one of kind 3 was emptied too.
    for (int kind = 0; kind < duct::kDuctParaListCount; ++kind) {
        DuctCore_SetRouteAttrKind(kind);
        EXPECT_TRUE(DuctCore_GetRouteAttrArray().empty());
    }
    // Starts at 0 so that a getter that wrote nothing would be caught by the expected 1.
    int upDown = 0;
    DuctCore_GetUpDown(upDown);
    EXPECT_EQ(upDown, 1);
    // One sample of each sort from the route record: a remembered text, a set-up factor, a size
    // that is cleared and the start's own phase. The full list is checked in the route start test.
    EXPECT_EQ(e.route.LastMaterialText, L"EA");
    EXPECT_EQ(e.route.DisplayFactor, 1.25);
    EXPECT_EQ(e.route.PieceWidth, 0);
    EXPECT_EQ(e.route.StartPhase, -1);
}

}  // namespace
}  // namespace tarvo::testing

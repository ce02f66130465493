// The start of a duct route drag on a picked straight piece: continuation from an end or branch
// from the foot of the cursor, the start values kept, and the first preview.
#include "tarvo/duct/drag/start_from_piece.h"

#include "hostutil/drag/drag_data.h"
#include "route_preview_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Planted in the engine before a drag starts. The start writes 0 for a continuation and 1 for a
// branch, so a 99 read back shows that the preview was not reached.
constexpr int kNoSituation = 99;

// Holds the in and out arguments of DuctCore_StartDragFromPiece as members, so a test can call
// Start and then read what became of start and picked.
class StartFromPieceTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns here, before drag is used below.
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        record.drag = drag.get();
        duct::DuctEngine().preview.situation = kNoSituation;
    }
    // Picks piece with the cursor at cursor and starts the drag; the second point lies beyond.
    void Start(host::ObjectId piece, const host::Point3d& cursor, int allowEndStart = 1)
    {
        // The list is replaced, not extended, so a repeated Start in one test works on the given
        // piece alone.
        record.locate.ids = {piece};
        record.point = cursor;
        picked = cursor;
        // No expected start lies at (-1, -1), so a start point the call leaves alone can be told
        // from one it sets.
        start = {-1, -1, -1};
        // start and picked go in and come back changed: start becomes the drag's origin, picked
        // the cursor moved onto the piece. The last point, 10 across and 900 up from the cursor,
        // gives the first preview something to run towards.
        DuctCore_StartDragFromPiece(allowEndStart, &record, start, drag.get(), &Palette(), picked,
                                    {cursor.x + 10, cursor.y + 900, 0});
    }
    // A piece from (5000, y) to (7000, y), touching nothing.
    host::ObjectId LonePiece(const std::wstring& name, double y, bool grouped)
    {
        const host::ObjectId piece =
            duct->DuctPiece(name, {5000, y, 0}, {7000, y, 0}, 400, 300, 2500);
        // The group holds just this piece, so being in a route group can be tested apart from
        // touching a neighbour.
        if (grouped)
            (void)duct->Group(L"RTGR0" + name, {piece});
        return piece;
    }

    dragdata record;
    host::Point3d start;
    host::Point3d picked;
};

// Compares x and y only; a wrong z passes unnoticed.
void ExpectAt(const host::Point3d& point, double x, double y)
{
    EXPECT_NEAR(point.x, x, 1e-6);
    EXPECT_NEAR(point.y, y, 1e-6);
}

TEST_F(StartFromPieceTest, ChoosesContinuationOrBranchByWhatThePieceTouches)
{
    struct Case {
        const char* what;
        int piece;  // 0 alone in its group, 1 ungrouped, 2 the branch (tee at one end), 3 piece1
        host::Point3d cursor;
        int allowEndStart;
        host::Point3d expectedStart, expectedPicked;
        int situation;
    };
    // Start and picked differ when one end is connected: start jumps to the free end (500, 2200)
    // while picked is the foot of the cursor, so (1900, 2300) gives (1900, 2200). With both ends
    // free, both go to the nearer end: x 5400 is 400 from 5000 and 1600 from 7000, so 5000 wins. A
    // branch puts both at the foot.
    const Case cases[] = {
        {"alone in its group: the nearer end", 0, {5400, 300, 0}, 1, {5000, 0, 0}, {5000, 0, 0}, 0},
        {"alone in its group, cursor near the other end",
         0,
         {6900, -80, 0},
         1,
         {7000, 0, 0},
         {7000, 0, 0},
         0},
        {"no route group: the nearer end",
         1,
         {6800, -2960, 0},
         1,
         {7000, -3000, 0},
         {7000, -3000, 0},
         0},
        {"one end connected: the other end, wherever picked",
         2,
         {1900, 2300, 0},
         1,
         {500, 2200, 0},
         {1900, 2200, 0},
         0},
        {"one end connected, picked near the free end",
         2,
         {600, 2100, 0},
         1,
         {500, 2200, 0},
         {600, 2200, 0},
         0},
        {"both ends connected: a branch at the foot",
         3,
         {1200, 150, 0},
         1,
         {1200, 0, 0},
         {1200, 0, 0},
         1},
        {"allowEndStart 0: a branch though one end is free",
         2,
         {1900, 2300, 0},
         0,
         {1900, 2200, 0},
         {1900, 2200, 0},
         1},
        {"allowEndStart 0 on a lone grouped piece: a branch",
         0,
         {5400, 300, 0},
         0,
         {5400, 0, 0},
         {5400, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the drag of the previous row's preview; otherwise the length check and At(0)
        // below could be met by old entities.
        drag->RemoveAll(1);
        // Most rows expect 0, which the row before may have left behind, so the marker is planted
        // again.
        duct::DuctEngine().preview.situation = kNoSituation;
        host::ObjectId piece;
        switch (c.piece) {
            case 0:
                piece = LonePiece(L"RT-D05", 0, true);
                break;
            case 1:
                piece = LonePiece(L"RT-D06", -3000, false);
                // Lies 3000 below the grouped piece, so the two do not touch.
                break;
            case 2:
                piece = run.branch;
                break;
            default:
                piece = run.piece1;
                break;
        }
        Start(piece, c.cursor, c.allowEndStart);
        ExpectAt(start, c.expectedStart.x, c.expectedStart.y);
        ExpectAt(picked, c.expectedPicked.x, c.expectedPicked.y);
        EXPECT_EQ(duct::DuctEngine().preview.situation, c.situation);
        // Fatal, because At(0) is read next.
        ASSERT_GT(drag->Length(), 0) << "the first preview is drawn";
        const auto* fitting = dynamic_cast<const host::BlockReference*>(drag->At(0));
        ASSERT_NE(fitting, nullptr);
        // The first entity of the preview is the fitting, and it sits at the corrected start, not
        // at the cursor.
        ExpectAt(fitting->Position(), c.expectedStart.x, c.expectedStart.y);  // at the start
    }
}

TEST_F(StartFromPieceTest, RecordsTheStartValuesOfThePiece)
{
    // The values are stored as text and compared as numbers below. S401 and SELV differ, so a
    // mix-up of start height and elevation would show.
    const host::ObjectId piece = duct->Piece(L"RT-D07", {0, 5000, 0}, {3000, 5000, 0}, 2,
                                             {{L"S016", L"KAKU"},
                                              {L"S121", L"500"},
                                              {L"S122", L"250"},
                                              {L"S401", L"2700"},
                                              {L"SELV", L"3700"},
                                              {L"SFLN", L"2FL"},
                                              {L"S100", L"1200"}});
    duct->SetLink(piece, tarvo_test::RectangularDuctLink());
    auto& engine = duct::DuctEngine();
    // Non-zero on purpose: the zeros expected after the start then prove a reset.
    engine.branchQuantity1 = engine.branchQuantity2 = 77;

    Start(piece, {1000, 5100, 0});
    EXPECT_EQ(engine.dragState.startFromPiece, 1);
    EXPECT_DOUBLE_EQ(engine.dragState.startHeight, 2700);
    EXPECT_DOUBLE_EQ(engine.routeElevation.elevation, 3700);
    EXPECT_EQ(engine.routeElevation.floorName, L"2FL");
    EXPECT_EQ(engine.branchQuantity1, 0) << "no group: the sizes are only reset";
    EXPECT_EQ(engine.branchQuantity2, 0);

    // In a group the branch-source sizes come from the route: S100 for the customer variant,
    // the width with QUANTITYWIND, nothing otherwise.
    (void)duct->Group(L"RTGR00008", {piece});
    // The last row sets both options: the customer variant goes first, giving 1200 from S100 and
    // not the width 500 from S121.
    struct Case {
        const char* what;
        bool rvm, quantityWind;
        double expected;
    } const cases[] = {{"neither", false, false, 0},
                       {"QUANTITYWIND: the route's width", false, true, 500},
                       {"customer variant: S100", true, true, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row writes both options, so none inherits a setting from the row before.
        duct::DuctOptions().rvmEngineVariant = c.rvm;
        duct::DuctOptions().quantityWind = c.quantityWind;
        // The first row expects 0, the value the start above already left, so the sizes are made
        // non-zero again.
        engine.branchQuantity1 = engine.branchQuantity2 = 77;
        Start(piece, {1000, 5100, 0});
        EXPECT_DOUBLE_EQ(engine.branchQuantity1, c.expected);
        EXPECT_DOUBLE_EQ(engine.branchQuantity2, c.expected);
    }
}

TEST_F(StartFromPieceTest, ANonDuctPieceRecordsTheStartButDrawsNoPreview)
{
    // The number after the end point is 1 here and 2 for the duct pieces of the other tests.
    const host::ObjectId pipe = duct->Piece(L"RT-P01", {0, 6000, 0}, {2000, 6000, 0}, 1,
                                            {{L"S401", L"1800"}, {L"SFLN", L"1FL"}});
    Start(pipe, {700, 6200, 0});
    auto& engine = duct::DuctEngine();
    EXPECT_EQ(engine.dragState.startFromPiece, 1);
    EXPECT_DOUBLE_EQ(engine.dragState.startHeight, 1800);
    EXPECT_EQ(engine.routeElevation.floorName, L"1FL");
    // The points are still moved onto the piece: the foot of (700, 6200) on the line y = 6000 is
    // (700, 6000).
    ExpectAt(start, 700, 6000);  // the foot on the piece
    ExpectAt(picked, 700, 6000);
    EXPECT_EQ(drag->Length(), 0);
    // Neither a continuation nor a branch was chosen, so the planted marker survives.
    EXPECT_EQ(engine.preview.situation, kNoSituation);
}

TEST_F(StartFromPieceTest, APartWithOneConnectionPointOnlyRecordsTheStart)
{
    // With a single connection point there is no run to drop a foot on, so only the values read
    // from the part, here S401, can be recorded.
    const host::ObjectId stub =
        duct->PartAt(L"RBX-S08", {0, 7000, 0}, {{0, 7000, 0}}, 2, {{L"S401", L"2100"}});
    Start(stub, {300, 7100, 0});
    EXPECT_EQ(duct::DuctEngine().dragState.startFromPiece, 1);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().dragState.startHeight, 2100);
    ExpectAt(start, -1, -1);  // the start point is not touched
    // The picked point stays where the cursor was.
    ExpectAt(picked, 300, 7100);
    EXPECT_EQ(drag->Length(), 0);
}

TEST_F(StartFromPieceTest, AnEmptyPickedListDoesNothing)
{
    // Start is not used here, so the list of picked ids stays empty.
    record.point = {10, 10, 0};
    // Differs from the record's point (10, 10), so copying that point into either argument would
    // show.
    start = picked = {3, 4, 0};
    DuctCore_StartDragFromPiece(1, &record, start, drag.get(), &Palette(), picked, {});
    // A null record must end the same way as an empty list.
    DuctCore_StartDragFromPiece(1, nullptr, start, drag.get(), &Palette(), picked, {});
    EXPECT_EQ(duct::DuctEngine().dragState.startFromPiece, 0);
    ExpectAt(start, 3, 4);
    ExpectAt(picked, 3, 4);
    EXPECT_EQ(drag->Length(), 0);
}

}  // namespace
}  // namespace tarvo::testing

// The drag-update dispatch: the handler each start kind and preview takes, and the callback's
// answers and colouring.
#include "tarvo/duct/drag/drag_update_dispatch.h"

#include "drag_update_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/preview/route_preview_inputs.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::DragSymbolCounts;
using H = duct::DragUpdateHandler;

// One row of the table: the start kind and the symbol counts of the preview go in, the handler is
// what must come out.
struct DispatchCase {
    const char* name;
    int kind;
    DragSymbolCounts counts;
    H handler;
};

// Builds the counts from pairs of a member pointer and a value, so a row names only the symbols it
// has. Members not named keep their defaults, and Counts({}) stands for a preview with no symbols.
DragSymbolCounts Counts(std::initializer_list<std::pair<int DragSymbolCounts::*, int>> set)
{
    DragSymbolCounts counts;
    for (const auto& [member, value] : set)
        counts.*member = value;
    return counts;
}

// Pointers to members rather than values: Counts writes through them, and the short names keep
// each table row readable.
constexpr auto L = &DragSymbolCounts::elbow;
constexpr auto T = &DragSymbolCounts::tee;
constexpr auto C = &DragSymbolCounts::cross;
constexpr auto SL = &DragSymbolCounts::incline;
constexpr auto ST = &DragSymbolCounts::riser;
constexpr auto H0 = &DragSymbolCounts::hopper0;
constexpr auto H3 = &DragSymbolCounts::hopper3;
constexpr auto V = &DragSymbolCounts::transition;
constexpr auto F45 = &DragSymbolCounts::fortyFive;
constexpr auto N90 = &DragSymbolCounts::ninety;
constexpr auto MS = &DragSymbolCounts::offset;

TEST(DragUpdateDispatch, ChoosesTheHandlerByStartKindAndPreviewSymbols)
{
    // Symbol counts matter as well as presence. From a piece, an elbow with two 45s still takes
    // the elbow handler, but a third 45, a ninety or an offset beside them sends it to
    // FromRouteEnd. The fallback differs by kind: a piece with no symbols gives None, an elbow
    // falls back to TeeAtElbow and a tee to CrossAtTee. Transition with tee gives TeeTransition
    // from all three. For the reducer kind an elbow must stand alone; adding a tee or a hopper
    // gives None.
    const DispatchCase cases[] = {
        {"piece: tee", 1, Counts({{T, 1}}), H::TeeOnPiece},
        {"piece: elbow", 1, Counts({{L, 1}}), H::ElbowFromPieceEnd},
        {"piece: elbow beats tee", 1, Counts({{L, 1}, {T, 1}}), H::ElbowFromPieceEnd},
        {"piece: nothing", 1, Counts({}), H::None},
        {"piece: elbow and two 45s", 1, Counts({{L, 1}, {F45, 2}}), H::ElbowFromPieceEnd},
        {"piece: elbow, two 45s and a 90", 1, Counts({{L, 1}, {F45, 2}, {N90, 1}}),
         H::FromRouteEnd},
        {"piece: elbow, two 45s and an offset", 1, Counts({{L, 1}, {F45, 2}, {MS, 1}}),
         H::FromRouteEnd},
        {"piece: elbow and three 45s", 1, Counts({{L, 1}, {F45, 3}}), H::FromRouteEnd},
        {"piece: 45s alone", 1, Counts({{F45, 1}}), H::FromRouteEnd},
        {"piece: ninety", 1, Counts({{N90, 1}, {L, 1}}), H::RiseDropFromPieceEnd},
        {"piece: incline", 1, Counts({{SL, 2}}), H::BranchFromPiece},
        {"piece: incline and riser", 1, Counts({{SL, 2}, {ST, 1}}), H::RiserTeeOnPiece},
        {"piece: incline and tee", 1, Counts({{SL, 2}, {T, 1}}), H::TeeInclineOnPiece},
        {"piece: riser and tee", 1, Counts({{ST, 1}, {T, 1}}), H::RiserTeeOnPiece},
        {"piece: hopper 0 and elbow", 1, Counts({{H0, 1}, {L, 1}}), H::ElbowReducerFromPieceEnd},
        {"piece: hopper 3 and elbow", 1, Counts({{H3, 1}, {L, 1}}),
         H::ElbowKind3ReducerFromPieceEnd},
        {"piece: offset and elbow", 1, Counts({{MS, 1}, {L, 1}}), H::ElbowOffsetFromPieceEnd},
        {"piece: hopper 0 and tee", 1, Counts({{H0, 1}, {T, 1}}), H::TeeReducerOnPiece},
        {"piece: hopper 3 and tee", 1, Counts({{H3, 1}, {T, 1}}), H::TeeKind3ReducerOnPiece},
        {"piece: offset and tee", 1, Counts({{MS, 1}, {T, 1}}), H::None},
        {"piece: transition and elbow", 1, Counts({{V, 1}, {L, 1}}), H::ElbowTransition},
        {"piece: transition and tee", 1, Counts({{V, 1}, {T, 1}}), H::TeeTransition},
        {"piece: transition alone", 1, Counts({{V, 1}}), H::None},
        {"elbow: elbow", 2, Counts({{L, 1}}), H::ElbowAtElbow},
        {"elbow: nothing", 2, Counts({}), H::TeeAtElbow},
        {"elbow: hopper 0 and tee", 2, Counts({{H0, 1}, {T, 1}}), H::TeeReducerAtElbow},
        {"elbow: hopper 3 and tee", 2, Counts({{H3, 1}, {T, 1}}), H::TeeKind3ReducerAtElbow},
        {"elbow: offset and tee", 2, Counts({{MS, 1}, {T, 1}}), H::None},
        {"elbow: transition and elbow", 2, Counts({{V, 1}, {L, 1}}), H::ElbowTransition},
        {"elbow: transition and tee", 2, Counts({{V, 1}, {T, 1}}), H::TeeTransition},
        {"elbow: transition alone", 2, Counts({{V, 1}}), H::TeeAtElbow},
        {"elbow: anything else", 2, Counts({{N90, 1}}), H::TeeAtElbow},
        {"tee: elbow", 3, Counts({{L, 1}, {T, 1}}), H::ElbowAtElbow},
        {"tee: tee", 3, Counts({{T, 1}}), H::TeeAtTee},
        {"tee: nothing", 3, Counts({}), H::CrossAtTee},
        {"tee: hopper 0 and cross", 3, Counts({{H0, 1}, {C, 1}}), H::CrossReducerAtTee},
        {"tee: hopper 3 and cross", 3, Counts({{H3, 1}, {C, 1}}), H::CrossKind3ReducerAtTee},
        {"tee: transition and tee", 3, Counts({{V, 1}, {T, 1}}), H::TeeTransition},
        {"tee: transition and cross", 3, Counts({{V, 1}, {C, 1}}), H::TeeTransition},
        {"tee: anything else", 3, Counts({{H0, 1}}), H::CrossAtTee},
        {"rise symbol: incline", 5, Counts({{SL, 1}, {ST, 1}}), H::AtInclineSymbol},
        {"rise symbol: riser", 5, Counts({{ST, 1}}), H::AtRiserSymbol},
        {"rise symbol: nothing", 5, Counts({{T, 1}}), H::None},
        {"reducer: elbow alone", 10, Counts({{L, 1}}), H::TeeAtHopper},
        {"reducer: elbow and tee", 10, Counts({{L, 1}, {T, 1}}), H::None},
        {"reducer: elbow and hopper", 10, Counts({{L, 1}, {H0, 1}}), H::None},
        {"equipment without a riser choice", 0, Counts({{SL, 2}}), H::None},
    };
    // Default inputs and an empty last argument: the rows here must be decided by kind and counts
    // alone. The variant that also looks at the start piece has its own test below.
    const duct::RoutePreviewInputs inputs;
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct::SelectDragUpdateHandler(c.kind, c.counts, inputs, {}), c.handler);
    }
    // Many symbols at once, so a None for the kinds below comes from the kind and not from an
    // empty preview. 999 and -1 stand for values outside the known kinds.
    const DragSymbolCounts everything = Counts({{L, 1}, {T, 1}, {C, 1}, {SL, 1}, {ST, 1}});
    for (const int kind : {4, 6, 7, 8, 9, 11, 12, 13, 999, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(duct::SelectDragUpdateHandler(kind, everything, inputs, {}), H::None);
    }
}

// For kind 0 the choice also depends on shared engine state, the riser choice and the preview
// situation, so the same two inclines give three different answers as the situation changes.
TEST(DragUpdateDispatch, EquipmentRiserTakesThePreviewSituation)
{
    auto& engine = duct::DuctEngine();
    engine.route.RiserChoice = 1;
    const duct::RoutePreviewInputs inputs;
    const DragSymbolCounts inclines = Counts({{SL, 2}});
    engine.preview.situation = 16;
    EXPECT_EQ(duct::SelectDragUpdateHandler(0, inclines, inputs, {}), H::EquipmentRiserElbow);
    engine.preview.situation = 17;
    EXPECT_EQ(duct::SelectDragUpdateHandler(0, inclines, inputs, {}), H::EquipmentRiserIncline);
    engine.preview.situation = 5;
    EXPECT_EQ(duct::SelectDragUpdateHandler(0, inclines, inputs, {}), H::None);
    // Situation 16 gave the elbow handler above; with an elbow count in place of the inclines the
    // answer is None, so the situation alone is not enough.
    engine.preview.situation = 16;
    EXPECT_EQ(duct::SelectDragUpdateHandler(0, Counts({{L, 1}}), inputs, {}), H::None);
    // This is a plain TEST with no fixture to clean up, and the engine values set above are shared
    // by the whole process; left in place they could change later tests.
    tarvo::ResetProcessState();
}

class DragUpdateCallback : public DragUpdateTest {};

// Inclines beside the tee normally select TeeInclineOnPiece. The plain tee handler is kept only
// when the variant flag is set and the route's height range fits the piece it starts from.
TEST_F(DragUpdateCallback, TeeWithInclinesStaysATeeForTheRvmVariantWithinTheRoute)
{
    // The run's piece: rectangular, level 2500, height 300 (top 2800).
    duct::RoutePreviewInputs in;
    in.rvm = true;
    in.rectangular = 1;
    in.height = 300;
    const DragSymbolCounts teeAndInclines = Counts({{T, 1}, {SL, 2}});
    struct Row {
        double level;
        bool rvm;
        H handler;
    };
    // With height 300, level 2500 spans 2500 to 2800, just as the piece does. 2400 starts below
    // its bottom, and 2600 ends at 2900, above its top. The last row fits but has the flag off.
    const Row rows[] = {{2500, true, H::TeeOnPiece},
                        {2400, true, H::TeeInclineOnPiece},
                        {2600, true, H::TeeInclineOnPiece},
                        {2500, false, H::TeeInclineOnPiece}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The inputs are reused, so both varying fields are written for each row; the rest keep
        // the values set above.
        in.routeHeight = row.level;
        in.rvm = row.rvm;
        // This call passes a real start piece, because its level and height are what the route is
        // compared with.
        EXPECT_EQ(duct::SelectDragUpdateHandler(1, teeAndInclines, in, run.piece1), row.handler);
    }
}

TEST_F(DragUpdateCallback, EmptyStartListAndUntakenKindsAnswerMinusOneAndChangeNothing)
{
    Preview(7);
    // Taken before any call, so the comparison at the end covers the empty list and all the part
    // names together.
    const std::vector<PreviewPiece> before = Pieces();
    EXPECT_EQ(DuctCore_OnDragUpdate(Data(), {}, &Palette(), DragLine({900, 0, 0}, {900, 700, 0})),
              -1);
    const host::StringList para{L"部品", L"VsNo:1"};
    // Each name yields a part for which the callback must decline and answer -1.
    for (const wchar_t* name : {L"RBC-X01", L"RBR-X01", L"RBE-X01", L"RB4-X01", L"RB9-X01",
                                L"RBV-X01", L"RBM-X01", L"XX-X01"}) {
        SCOPED_TRACE(Utf8(name));
        const host::ObjectId part = duct->Fitting(
            name, {3000, 3000, 0}, {{2900, 3000, 0}, {3100, 3000, 0}}, para, 400, 300, 2500);
        // The part comes last in the start list after an ordinary piece. Were the first object to
        // decide, the piece's handler would run and the answer would not be -1.
        EXPECT_EQ(DuctCore_OnDragUpdate(Data(), {run.piece1, part}, &Palette(),
                                        DragLine({900, 0, 0}, {900, 700, 0})),
                  -1);
    }
    // Checks that the drag holds the same entities and that the fitting sizes are unchanged. It
    // does not look at the show flags, hence the comparison piece by piece below.
    ExpectPreviewKept();
    const std::vector<PreviewPiece> after = Pieces();
    // Fatal, so that the loop cannot index past the end of the earlier snapshot.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].reference, before[i].reference);
        EXPECT_EQ(after[i].enabled, before[i].enabled);
    }
}

TEST_F(DragUpdateCallback, LastStartObjectChoosesAndThePreviewTakesTheDragColour)
{
    UseDoubleLine(true);
    Preview(7);  // tee, stub piece, stub line, reducer
    // The indexes used below depend on this layout: 0 is the tee, 2 the line and 3 the reducer.
    ASSERT_EQ(drag->Length(), 4);
    ASSERT_NE(dynamic_cast<host::Line*>(drag->At(2)), nullptr);
    // Set after the preview is drawn, so the preview cannot have used it; the 5 checked below is
    // to come from the update.
    duct::DuctEngine().route.RouteColor = 5;
    const host::Point3d s{900, 0, 0}, e{900, 700, 0};
    // The elbow comes first and the piece last. The piece decides, and 0 is the answer when a
    // handler took the drag.
    EXPECT_EQ(DuctCore_OnDragUpdate(Data(), {run.elbow, run.piece1}, &Palette(), DragLine(s, e)),
              0);
    // The piece's handler drew piece 0 as the tee at the drag start.
    ExpectFittingAt(0, s, {{500, 0, 0}, {2000, 0, 0}, e});
    // The drag goes from (900, 0) to (900, 700), which is 90 degrees, so the reducer must lie
    // along 90. Its parameters are looked up in list slot 3, the same number as its index in the
    // drag.
    ExpectReducerAlong(3, 90.0, 0);
    EXPECT_EQ(drag->At(2)->ColorIndex(), 5);
    // The redraws change the existing entities in place: the same pointers must still be in the
    // drag, in the same order.
    ExpectPreviewKept();
}

}  // namespace
}  // namespace tarvo::testing

// The drag-update callback of the duct route drag: which handler a cursor sample goes to, from
// the start object's kind and the symbol blocks counted among the preview entities.
#include "tarvo/duct/drag/drag_update_dispatch.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

namespace tarvo::duct {

namespace {

using H = DragUpdateHandler;

// The part kinds the dispatch takes.
enum : int {
    // These are the values DuctCore_GetPartKind is compared with. A new kind has to be added both
    // to TakenKind and to the switch in SelectDragUpdateHandler, or its samples are turned away or
    // end without a handler.
    kEquipment = 0,
    kRoutePiece = 1,
    kElbowSymbol = 2,
    kTeeSymbol = 3,
    kRiseSymbol = 5,
    kReducerSymbol = 10,
};

// Equipment needs an incline block in the preview and a riser choice in the engine; the preview
// situation then picks the elbow (16) or the incline (17) handler.
H ForEquipment(const DragSymbolCounts& n)
{
    if (n.incline == 0 || DuctEngine().route.RiserChoice == 0)
        return H::None;
    const int situation = DuctEngine().preview.situation;
    if (situation == 16)
        return H::EquipmentRiserElbow;
    return situation == 17 ? H::EquipmentRiserIncline : H::None;
}

// The first test that holds wins, so the order is part of the rule: 45-degree blocks come before
// 90-degree ones, then incline, riser, and last the reducers, offset and transition. Each test
// relies on the earlier ones having failed, so moving one changes which handler mixed previews
// get.
H ForRoutePiece(const DragSymbolCounts& n, const RoutePreviewInputs& in, host::ObjectId start)
{
    if (n.OthersZero()) {
        if (n.elbow != 0)
            return H::ElbowFromPieceEnd;
        return n.tee != 0 ? H::TeeOnPiece : H::None;
    }
    // One elbow with two 45-degree blocks and nothing else goes to ElbowFromPieceEnd; add a
    // 90-degree block and it goes to FromRouteEnd. With a single 45-degree block this test fails
    // and the next one gives FromRouteEnd.
    if (n.elbow != 0 && n.incline == 0 && n.riser == 0 && n.hopper0 == 0 && n.transition == 0 &&
        n.fortyFive == 2)
        return n.ninety == 0 && n.hopper3 == 0 && n.offset == 0 ? H::ElbowFromPieceEnd
                                                                : H::FromRouteEnd;
    if (n.fortyFive != 0)
        return H::FromRouteEnd;
    if (n.ninety != 0)
        return H::RiseDropFromPieceEnd;
    if (n.incline != 0 && n.tee == 0)
        return n.riser == 0 ? H::BranchFromPiece : H::RiserTeeOnPiece;
    // A tee is certain to be present here, since an incline without one was dealt with just above.
    if (n.incline != 0)
        return RvmTeeWithinRoute(start, in) ? H::TeeOnPiece : H::TeeInclineOnPiece;
    if (n.riser != 0)
        return H::RiserTeeOnPiece;
    // From here the elbow pairings are tried before the tee pairings, so a preview with a hopper0,
    // an elbow and a tee is handled as an elbow.
    if (n.hopper0 != 0 && n.elbow != 0)
        return H::ElbowReducerFromPieceEnd;
    if (n.hopper3 != 0 && n.elbow != 0)
        return H::ElbowKind3ReducerFromPieceEnd;
    if (n.offset != 0 && n.elbow != 0)
        return H::ElbowOffsetFromPieceEnd;
    if (n.hopper0 != 0 && n.tee != 0)
        return H::TeeReducerOnPiece;
    if (n.hopper3 != 0 && n.tee != 0)
        return H::TeeKind3ReducerOnPiece;
    // This stands before the transition test, so a tee with both an offset and a transition gets
    // no handler instead of TeeTransition.
    if (n.offset != 0 && n.tee != 0)
        return H::None;
    if (n.transition != 0) {
        if (n.elbow != 0)
            return H::ElbowTransition;
        return n.tee != 0 ? H::TeeTransition : H::None;
    }
    return H::None;
}

// TeeAtElbow is the fallback here, so combinations not named below still get a handler; a preview
// with just an incline block, for example, ends there. The one case without a handler is a tee
// with an offset and no hopper.
H ForElbowSymbol(const DragSymbolCounts& n)
{
    if (n.OthersZero())
        return n.elbow != 0 ? H::ElbowAtElbow : H::TeeAtElbow;
    if (n.hopper0 != 0 && n.tee != 0)
        return H::TeeReducerAtElbow;
    if (n.hopper3 != 0 && n.tee != 0)
        return H::TeeKind3ReducerAtElbow;
    if (n.offset != 0 && n.tee != 0)
        return H::None;
    if (n.transition != 0) {
        if (n.elbow != 0)
            return H::ElbowTransition;
        return n.tee != 0 ? H::TeeTransition : H::TeeAtElbow;
    }
    return H::TeeAtElbow;
}

// CrossAtTee is the fallback, also for a preview with no symbol blocks at all. A lone elbow shares
// the handler used at elbow symbols.
H ForTeeSymbol(const DragSymbolCounts& n)
{
    if (n.OthersZero()) {
        if (n.elbow != 0)
            return H::ElbowAtElbow;
        return n.tee != 0 ? H::TeeAtTee : H::CrossAtTee;
    }
    if (n.hopper0 != 0 && n.cross != 0)
        return H::CrossReducerAtTee;
    if (n.hopper3 != 0 && n.cross != 0)
        return H::CrossKind3ReducerAtTee;
    // Tee and cross share one transition handler, unlike the reducers above, which are matched for
    // a cross alone.
    if (n.transition != 0 && (n.tee != 0 || n.cross != 0))
        return H::TeeTransition;
    return H::CrossAtTee;
}

// The incline is tested first, so it decides when the preview holds a riser block as well.
H ForRiseSymbol(const DragSymbolCounts& n)
{
    if (n.incline != 0)
        return H::AtInclineSymbol;
    return n.riser != 0 ? H::AtRiserSymbol : H::None;
}

// TeeAtHopper is chosen for a preview whose symbol blocks are elbows alone; a tee, a cross or one
// of the other blocks leaves the sample without a handler.
H ForReducerSymbol(const DragSymbolCounts& n)
{
    return n.elbow != 0 && n.tee == 0 && n.cross == 0 && n.OthersZero() ? H::TeeAtHopper : H::None;
}

using HandlerFunction = int (*)(dragdata*, tarvo::duct::DuctPaletteModel*, host::Line*,
                                host::ObjectId);

// FromRouteEnd is not in this table because its function takes a fifth argument; RunHandler calls
// it directly. Null therefore stands for None, and also for a handler value added without a case
// here.
HandlerFunction FunctionOf(H handler)
{
    switch (handler) {
        case H::TeeOnPiece:
            return DuctCore_DragTeeOnPiece;
        case H::TeeKind3ReducerOnPiece:
            return DuctCore_DragTeeKind3ReducerOnPiece;
        case H::TeeReducerOnPiece:
            return DuctCore_DragTeeReducerOnPiece;
        case H::TeeTransition:
            return DuctCore_DragTeeTransition;
        case H::TeeAtTee:
            return DuctCore_DragTeeAtTee;
        case H::CrossAtTee:
            return DuctCore_DragCrossAtTee;
        case H::CrossKind3ReducerAtTee:
            return DuctCore_DragCrossKind3ReducerAtTee;
        case H::CrossReducerAtTee:
            return DuctCore_DragCrossReducerAtTee;
        case H::TeeAtElbow:
            return DuctCore_DragTeeAtElbow;
        case H::ElbowAtElbow:
            return DuctCore_DragElbowAtElbow;
        case H::TeeKind3ReducerAtElbow:
            return DuctCore_DragTeeKind3ReducerAtElbow;
        case H::TeeReducerAtElbow:
            return DuctCore_DragTeeReducerAtElbow;
        case H::TeeAtHopper:
            return DuctCore_DragTeeAtHopper;
        case H::ElbowFromPieceEnd:
            return DuctCore_DragElbowFromPieceEnd;
        case H::ElbowKind3ReducerFromPieceEnd:
            return DuctCore_DragElbowKind3ReducerFromPieceEnd;
        case H::ElbowReducerFromPieceEnd:
            return DuctCore_DragElbowReducerFromPieceEnd;
        case H::ElbowOffsetFromPieceEnd:
            return DuctCore_DragElbowOffsetFromPieceEnd;
        case H::ElbowTransition:
            return DuctCore_DragElbowTransition;
        case H::TeeInclineOnPiece:
            return DuctCore_DragTeeInclineOnPiece;
        case H::BranchFromPiece:
            return DuctCore_DragBranchFromPiece;
        case H::RiserTeeOnPiece:
            return DuctCore_DragRiserTeeOnPiece;
        case H::RiseDropFromPieceEnd:
            return DuctCore_DragRiseDropFromPieceEnd;
        case H::AtRiserSymbol:
            return DuctCore_DragAtRiserSymbol;
        case H::AtInclineSymbol:
            return DuctCore_DragAtInclineSymbol;
        case H::EquipmentRiserElbow:
            return DuctCore_DragEquipmentRiserElbow;
        case H::EquipmentRiserIncline:
            return DuctCore_DragEquipmentRiserIncline;
        default:
            return nullptr;
    }
}

void RunHandler(H handler, dragdata* drag, tarvo::duct::DuctPaletteModel* palette, host::Line* line,
                host::ObjectId start, const RoutePreviewInputs& in)
{
    if (handler == H::FromRouteEnd) {
        (void)DuctCore_DragFromRouteEnd(drag, palette, line, start, nullptr);
        return;
    }
    const HandlerFunction function = FunctionOf(handler);
    if (function == nullptr)
        return;
    // The same-size-elbow working flag holds the palette's elbow-size switch for the one call
    // (customer variant RVM only).
    int& sameSize = DuctEngine().preview.sameSizeElbow;
    if (handler == H::ElbowReducerFromPieceEnd)
        sameSize = in.rvm && in.sameSizeElbowSwitch ? 1 : 0;
    (void)function(drag, palette, line, start);
    // The flag goes back to 0, not to the value it had before the call; the other handlers run
    // without it being touched.
    if (handler == H::ElbowReducerFromPieceEnd)
        sameSize = 0;
}

// Keeps a rise symbol's rotation as the symbol angle: less 90 and brought into one turn when the
// symbol is not marked as placed alone.
void KeepSymbolAngle(host::ObjectId start)
{
    // A rotation of 120 is kept as 30 for a symbol not placed alone, and as 120 for one that is.
    double angle = GetBlockRotationDegrees(start);
    if (DuctCore_IsSinglePlaced(start) == 0)
        angle = KXComn_AngleAptitude(angle - 90.0);
    DuctEngine().route.SymbolAngle = angle;
}

bool TakenKind(int kind)
{
    return kind == kEquipment || kind == kRoutePiece || kind == kElbowSymbol ||
           kind == kTeeSymbol || kind == kRiseSymbol || kind == kReducerSymbol;
}

}  // namespace

// Elbow, tee and cross are left out on purpose of the sum: true means that nothing but these three
// can be present, and it is also true for an empty preview, so callers still test the three
// themselves.
bool DragSymbolCounts::OthersZero() const
{
    return incline == 0 && riser == 0 && hopper0 == 0 && hopper3 == 0 && transition == 0 &&
           fortyFive == 0 && ninety == 0 && offset == 0;
}

// The eleven slots are passed on by position, so their order has to match the member order of
// DragSymbolCounts. The array starts zeroed, and a slot the count does not write reads as no such
// block.
DragSymbolCounts CountDragSymbolsOf(const dragdata* drag)
{
    int c[11] = {};
    (void)DuctCore_CountDragSymbols(drag, c);
    return {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]};
}

// The choice does not rest on the arguments alone: for equipment it also reads the riser choice
// and preview situation from the engine, so those must be current when it is called.
DragUpdateHandler SelectDragUpdateHandler(int partKind, const DragSymbolCounts& counts,
                                          const RoutePreviewInputs& inputs, host::ObjectId start)
{
    switch (partKind) {
        case kEquipment:
            return ForEquipment(counts);
        case kRoutePiece:
            return ForRoutePiece(counts, inputs, start);
        case kElbowSymbol:
            return ForElbowSymbol(counts);
        case kTeeSymbol:
            return ForTeeSymbol(counts);
        case kRiseSymbol:
            return ForRiseSymbol(counts);
        case kReducerSymbol:
            return ForReducerSymbol(counts);
        default:
            return H::None;
    }
}

}  // namespace tarvo::duct

// An empty start list or a kind outside TakenKind returns -1 before the parameter lists, symbol
// angle or preview are touched. Otherwise the result is 0, even when no handler fits the sample,
// and the handler's own result is dropped.
int DuctCore_OnDragUpdate(dragdata* drag, const host::ObjectIdList& startObjects,
                          tarvo::duct::DuctPaletteModel* palette, host::Line* line)
{
    using namespace tarvo::duct;
    if (startObjects.empty())
        return -1;
    // With several start objects the last one in the list decides the kind and is the one handed
    // to the handler.
    const host::ObjectId start = startObjects.back();
    const int kind = DuctCore_GetPartKind(start);
    if (!TakenKind(kind))
        return -1;
    const DragUpdateInputs in = ReadDragUpdateInputs(palette);
    // The lists are emptied for each accepted sample, before the handler runs, so entries from the
    // previous cursor position do not pile up.
    DuctCore_ClearParaLists();
    if (kind == kRiseSymbol)
        KeepSymbolAngle(start);
    const DragUpdateHandler handler =
        SelectDragUpdateHandler(kind, CountDragSymbolsOf(drag), in, start);
    RunHandler(handler, drag, palette, line, start, in);
    // The colour is set after the handler has run, and also when none was chosen, so the drag
    // keeps the route colour on samples that change nothing else.
    if (drag != nullptr && drag->drag != nullptr)
        DuctCore_SetDragColor(*drag->drag, DuctEngine().route.RouteColor);
    return 0;
}

// The drag-update callback of the duct route drag: which handler a cursor sample goes to, from
// the start object's kind and the symbol blocks counted among the preview entities.
#include "tarvo/duct/drag/drag_update_handlers.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/palette/duct_palette_readouts.h"
#include "tarvo/routeedit/fitting_para_reads.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "kxcomn/data/numeric_helpers.h"

namespace {

using tarvo::duct::DragUpdateInputs;
using tarvo::duct::DuctEngine;

// The part kinds the dispatch takes.
enum : int {
    kEquipment = 0,
    kRoutePiece = 1,
    kElbowSymbol = 2,
    kTeeSymbol = 3,
    kRiseSymbol = 5,
    kReducerSymbol = 10,
};

// The preview's symbol counts (DuctCore_CountDragSymbols).
struct SymbolCounts {
    int elbow = 0;
    int tee = 0;
    int cross = 0;
    int incline = 0;
    int riser = 0;
    int hopper0 = 0;
    int transition = 0;
    int fortyFive = 0;
    int ninety = 0;
    int offset = 0;
    int hopper3 = 0;

    bool OthersZero() const
    {
        return incline == 0 && riser == 0 && hopper0 == 0 && hopper3 == 0 && transition == 0 &&
               fortyFive == 0 && ninety == 0 && offset == 0;
    }
};

SymbolCounts CountSymbols(const dragdata* drag)
{
    int c[11] = {};
    (void)DuctCore_CountDragSymbols(drag, c);
    return {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]};
}

using Handler = int (*)(dragdata*, CDuctView*, host::Line*, host::ObjectId);

struct Call {
    dragdata* drag;
    CDuctView* palette;
    host::Line* line;
    host::ObjectId start;

    int Run(Handler handler) const
    {
        return handler != nullptr ? handler(drag, palette, line, start) : 0;
    }
};

// The start route's shape and levels against the new duct's, as the dispatch reads them.
struct StartRoute {
    int shape = -1;  // 0 round, 1 rectangular, -1 unread
    double level = 0.0;
    double top = 0.0;
};

StartRoute ReadStartRoute(host::ObjectId start)
{
    StartRoute route;
    double width = 0.0, height = 0.0, diameter = 0.0;
    if (DuctCore_GetRouteShapeSize(start, route.shape, width, height, diameter, route.level) != 0)
        route.shape = -1;
    route.top = route.level + (route.shape == 0 ? diameter : height);
    return route;
}

// The RVM exception of a tee with inclines: a rectangular route and palette, the new duct not
// below the route and its top not above the route's.
bool TeeStaysWithinRoute(const StartRoute& route, const DragUpdateInputs& in)
{
    return in.rvm && route.shape == 1 && in.rectangular != 0 && in.routeHeight >= route.level &&
           route.top >= in.routeHeight + in.height;
}

Handler ForEquipment(const SymbolCounts& n)
{
    if (n.incline == 0 || DuctEngine().route.RiserChoice == 0)
        return nullptr;
    const int situation = DuctEngine().preview.situation;
    if (situation == 16)
        return DuctCore_DragEquipmentRiserElbow;
    if (situation == 17)
        return DuctCore_DragEquipmentRiserIncline;
    return nullptr;
}

int ForRoutePiece(const Call& call, const SymbolCounts& n, const StartRoute& route,
                  const DragUpdateInputs& in)
{
    if (n.OthersZero()) {
        if (n.elbow != 0)
            return call.Run(DuctCore_DragElbowFromPieceEnd);
        return call.Run(n.tee != 0 ? DuctCore_DragTeeOnPiece : nullptr);
    }
    if (n.elbow != 0 && n.incline == 0 && n.riser == 0 && n.hopper0 == 0 && n.transition == 0 &&
        n.fortyFive == 2) {
        const bool plain = n.ninety == 0 && n.hopper3 == 0 && n.offset == 0;
        if (plain)
            return call.Run(DuctCore_DragElbowFromPieceEnd);
        int* firstEnd = nullptr;
        return DuctCore_DragFromRouteEnd(call.drag, call.palette, call.line, call.start, firstEnd);
    }
    if (n.fortyFive != 0) {
        int* firstEnd = nullptr;
        return DuctCore_DragFromRouteEnd(call.drag, call.palette, call.line, call.start, firstEnd);
    }
    if (n.ninety != 0)
        return call.Run(DuctCore_DragRiseDropFromPieceEnd);
    if (n.incline != 0 && n.tee == 0)
        return call.Run(n.riser == 0 ? DuctCore_DragBranchFromPiece
                                     : DuctCore_DragRiserTeeOnPiece);
    if (n.incline != 0)
        return call.Run(TeeStaysWithinRoute(route, in) ? DuctCore_DragTeeOnPiece
                                                       : DuctCore_DragTeeInclineOnPiece);
    if (n.riser != 0)
        return call.Run(DuctCore_DragRiserTeeOnPiece);
    if (n.hopper0 != 0 && n.elbow != 0) {
        int& sameSize = DuctEngine().preview.sameSizeElbow;
        sameSize = in.rvm && in.sameSizeElbowSwitch ? 1 : 0;
        const int result = call.Run(DuctCore_DragElbowReducerFromPieceEnd);
        sameSize = 0;
        return result;
    }
    if (n.hopper3 != 0 && n.elbow != 0)
        return call.Run(DuctCore_DragElbowKind3ReducerFromPieceEnd);
    if (n.offset != 0 && n.elbow != 0)
        return call.Run(DuctCore_DragElbowOffsetFromPieceEnd);
    if (n.hopper0 != 0 && n.tee != 0)
        return call.Run(DuctCore_DragTeeReducerOnPiece);
    if (n.hopper3 != 0 && n.tee != 0)
        return call.Run(DuctCore_DragTeeKind3ReducerOnPiece);
    if (n.transition != 0) {
        if (n.elbow != 0)
            return call.Run(DuctCore_DragElbowTransition);
        return call.Run(n.tee != 0 ? DuctCore_DragTeeTransition : nullptr);
    }
    return 0;
}

Handler ForElbowSymbol(const SymbolCounts& n)
{
    if (n.OthersZero())
        return n.elbow != 0 ? DuctCore_DragElbowAtElbow : DuctCore_DragTeeAtElbow;
    if (n.hopper0 != 0 && n.tee != 0)
        return DuctCore_DragTeeReducerAtElbow;
    if (n.hopper3 != 0 && n.tee != 0)
        return DuctCore_DragTeeKind3ReducerAtElbow;
    if (n.offset != 0 && n.tee != 0)
        return nullptr;
    if (n.transition != 0) {
        if (n.elbow != 0)
            return DuctCore_DragElbowTransition;
        return n.tee != 0 ? DuctCore_DragTeeTransition : DuctCore_DragTeeAtElbow;
    }
    return DuctCore_DragTeeAtElbow;
}

Handler ForTeeSymbol(const SymbolCounts& n)
{
    if (n.OthersZero()) {
        if (n.elbow != 0)
            return DuctCore_DragElbowAtElbow;
        return n.tee != 0 ? DuctCore_DragTeeAtTee : DuctCore_DragCrossAtTee;
    }
    if (n.hopper0 != 0 && n.cross != 0)
        return DuctCore_DragCrossReducerAtTee;
    if (n.hopper3 != 0 && n.cross != 0)
        return DuctCore_DragCrossKind3ReducerAtTee;
    if (n.transition != 0 && (n.tee != 0 || n.cross != 0))
        return DuctCore_DragTeeTransition;
    return DuctCore_DragCrossAtTee;
}

// Keeps the rise symbol's rotation as the symbol angle: less 90 and brought into one turn when
// the symbol is not marked as placed alone.
Handler ForRiseSymbol(const SymbolCounts& n, host::ObjectId start)
{
    double angle = GetBlockRotationDegrees(start);
    if (DuctCore_IsSinglePlaced(start) == 0)
        angle = KXComn_AngleAptitude(angle - 90.0);
    DuctEngine().route.SymbolAngle = angle;
    if (n.incline != 0)
        return DuctCore_DragAtInclineSymbol;
    return n.riser != 0 ? DuctCore_DragAtRiserSymbol : nullptr;
}

Handler ForReducerSymbol(const SymbolCounts& n)
{
    return n.elbow != 0 && n.tee == 0 && n.cross == 0 && n.OthersZero() ? DuctCore_DragTeeAtHopper
                                                                          : nullptr;
}

bool TakenKind(int kind)
{
    return kind == kEquipment || kind == kRoutePiece || kind == kElbowSymbol ||
           kind == kTeeSymbol || kind == kRiseSymbol || kind == kReducerSymbol;
}

}  // namespace

int DuctCore_OnDragUpdate(dragdata* drag, const host::ObjectIdList& startObjects,
                          CDuctView* palette, host::Line* line)
{
    if (startObjects.empty())
        return -1;
    const host::ObjectId start = startObjects.back();
    const int kind = DuctCore_GetPartKind(start);
    if (!TakenKind(kind))
        return -1;
    const StartRoute route = ReadStartRoute(start);
    const DragUpdateInputs in = tarvo::duct::ReadDragUpdateInputs(palette);
    DuctCore_ClearParaLists();
    const SymbolCounts n = CountSymbols(drag);
    const Call call{drag, palette, line, start};
    switch (kind) {
    case kEquipment:
        (void)call.Run(ForEquipment(n));
        break;
    case kRoutePiece:
        (void)ForRoutePiece(call, n, route, in);
        break;
    case kElbowSymbol:
        (void)call.Run(ForElbowSymbol(n));
        break;
    case kTeeSymbol:
        (void)call.Run(ForTeeSymbol(n));
        break;
    case kRiseSymbol:
        (void)call.Run(ForRiseSymbol(n, start));
        break;
    default:
        (void)call.Run(ForReducerSymbol(n));
        break;
    }
    if (drag != nullptr && drag->drag != nullptr)
        DuctCore_SetDragColor(*drag->drag, DuctEngine().route.RouteColor);
    return 0;
}

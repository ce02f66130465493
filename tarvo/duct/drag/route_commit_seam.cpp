// The recorded route commit.
#include "tarvo/duct/drag/route_commit_seam.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/drag/preview_redraw_seams.h"

#include "host/geom/point_vector.h"

#include <utility>

// Builds one recorder entry from the arguments and the engine state as they stand at the call. The
// committed list is only counted, not extended. The entry is appended before record is tested, so
// a call without a drag record is still recorded although it returns -1.
int DuctCore_CommitRoute(dragdata* record, host::ObjectIdList& committed, CDuctView* /*palette*/,
                         const host::Point3d& point, int join)
{
    const auto& engine = tarvo::duct::DuctEngine();
    tarvo::duct::RecordedRedraw call;
    call.routine = "CommitRoute";
    call.pieceIndex = engine.ductParaSlot;
    call.points = {point};
    call.values = {engine.dragState.currentHeight, engine.hopperSizes[0], engine.hopperSizes[1]};
    call.flags = {join, engine.levelChangeSelection, engine.levelChangeDirection,
                  engine.lastRouteHeight, static_cast<int>(committed.size()), engine.materialNo,
                  engine.route.PreviewKind};
    tarvo::duct::AppendRecordedRedraw(std::move(call));
    return record == nullptr ? -1 : 0;
}

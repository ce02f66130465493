// The fitting placement of the segment preview. No placement is installed yet: every fitting
// candidate of the preview stays hidden, so a route is drawn of straight runs only.
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/entities/block_reference.h"

namespace {

const tarvo::StandInDeclaration kFittingDispatch{tarvo::StandInKind::Refusal,
                                                 "PipeComn_DragFittingDispatch",
                                                 tarvo::owner::kPipeFittingsWhileDrawing};

}  // namespace

int PipeComn_DragOffsetPreview(dragdata* drag, CPipeView*, host::Line*,
                               host::ObjectIdList* routeParts, const host::ObjectId* joinPart)
{
    if (drag == nullptr || drag->drag == nullptr)
        return -1;
    CDrag& set = *drag->drag;
    // The segment's own pair (route-mark block and rubber band) are the last two entities.
    for (int i = 0; i + 2 < set.Length(); ++i)
        set.SetEntEnable(i, 0);
    const bool part = (joinPart != nullptr && !joinPart->IsNull()) ||
                      (routeParts != nullptr && !routeParts->empty());
    return part ? 0 : -1;
}

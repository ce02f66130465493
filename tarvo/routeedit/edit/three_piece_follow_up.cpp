// The three-piece height follow-up hand-over.
#include "tarvo/routeedit/edit/three_piece_follow_up.h"

#include "tarvo/common/routines/three_piece_run.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

namespace tarvo::routeedit {

int StartThreePieceHeightFollowUp(const RouteEditModel& model)
{
    if (model.pieces.size() < 3)
        return 1;
    host::ObjectIdList run;
    // A missing record and a record with a null piece id both end the hand-over; run is local, so
    // nothing has been passed on yet.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!model.pieces[i] || model.pieces[i]->piece.IsNull())
            return 1;
        run.push_back(model.pieces[i]->piece);
    }
    host::ObjectIdList objects;
    for (const auto& part : model.parts)
        objects.push_back(part->part);
    // The three pieces of run come in here a second time, as part of the full list.
    for (const auto& piece : model.pieces)
        objects.push_back(piece->piece);
    KxceComn_AdjustThreePieceRun(run, objects);
    return 0;
}

}  // namespace tarvo::routeedit

// The three-piece height follow-up.
#include "tarvo/common/routines/three_piece_run.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo {
namespace {

host::ObjectIdList& LastRun()
{
    static host::ObjectIdList pieces;
    return pieces;
}

const StandInDeclaration kThreePieceRunStandIn{StandInKind::Recorder,
                                               "KxceComn_AdjustThreePieceRun",
                                               owner::kSharedRoutines};

}  // namespace

const host::ObjectIdList& LastThreePieceRun()
{
    return LastRun();
}

void ResetThreePieceRun()
{
    LastRun().clear();
}

}  // namespace tarvo

void KxceComn_AdjustThreePieceRun(const host::ObjectIdList& pieces,
                                  const host::ObjectIdList& /*editObjects*/)
{
    if (pieces.size() != 3)
        return;
    tarvo::LastRun() = pieces;
}

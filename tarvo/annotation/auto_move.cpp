// The record of the automatic annotation moves.
#include "tarvo/annotation/auto_move.h"

namespace {

std::vector<AnnoAutoMoveCall>& Calls()
{
    static std::vector<AnnoAutoMoveCall> calls;
    return calls;
}

}  // namespace

int AnnoModify_AutoMove(host::ObjectId route, host::ObjectId annotation,
                        const host::Point3d& point, int mode)
{
    Calls().push_back({L"AnnoModify_AutoMove", route, annotation, point, mode});
    return 0;
}

const std::vector<AnnoAutoMoveCall>& AnnoAutoMoveCalls()
{
    return Calls();
}

void ClearAnnoAutoMoveCalls()
{
    Calls().clear();
}

// The hidden lines and the size match of a finished route connection.
#include "tarvo/pipe/commands/route_connect_finish.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/edit/pipe_size_change.h"

#include "tarvo/common/hide/hide_cutting.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::pipe {

void HideConnectionLines(host::ObjectId lowJoint, host::ObjectId piece, host::ObjectId highJoint,
                         bool close)
{
    // The part that stays visible goes first in each call and the one whose lines are hidden goes
    // second, so piece leads here and comes second against the high joint.
    if (!lowJoint.IsNull())
        (void)KxceComn_HideUnderObject(piece, lowJoint, nullptr, false);
    if (!highJoint.IsNull())
        (void)KxceComn_HideUnderObject(highJoint, piece, nullptr, false);
    if (close && !lowJoint.IsNull() && !highJoint.IsNull())
        (void)KxceComn_HideUnderObject(highJoint, lowJoint, nullptr, false);
}

namespace {

// The route, its joint (when made) and the piece take the size; the changed ids come back.
void ChangeConnectedRouteSize(const std::wstring& size, host::ObjectId& route,
                              host::ObjectId joint, host::ObjectId& piece)
{
    // The order matters: route first, piece last, the optional joint between them, because the new
    // ids are read back from the two ends of this list.
    host::ObjectIdList parents{route};
    if (!joint.IsNull())
        parents.push_back(joint);
    parents.push_back(piece);
    const std::size_t count = parents.size();
    host::ObjectIdList branches;
    PipeComn_PipeSizeChange(size, {route}, {}, parents, branches, 1);
    // Only a list of unchanged length can still be matched by position; otherwise route and piece
    // keep the ids they came in with.
    if (parents.size() == count) {
        route = parents.front();
        piece = parents.back();
    }
}

}  // namespace

// Sizes are compared as text, and at most one route is changed per call. With size 100, an upper
// route of 80 and a lower one of 50, only the upper one is rebuilt.
void MatchConnectedSize(const std::wstring& size, ConnectedRun& run)
{
    if (PartAttribute(run.highRoute, L"S120") != size)
        ChangeConnectedRouteSize(size, run.highRoute, run.highJoint, run.piece);
    else if (PartAttribute(run.lowRoute, L"S120") != size)
        ChangeConnectedRouteSize(size, run.lowRoute, run.lowJoint, run.piece);
}

}  // namespace tarvo::pipe

// The elbow change and the route drawing's 45-degree level change.
#include "tarvo/pipe/edit/pipe_elbow_change.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/level_change45.h"

#include "tarvo/common/change_queue_3d.h"

#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"

namespace {

// Offers two ways into the same 45-degree level change. One passes on a user's selection, with 3D
// updates suspended meanwhile. The other starts from a single drawn piece and works out the
// selection itself: it finds the fitting at one of the piece's ends, gathers the parts grouped
// with that fitting and hands both on as chain and candidates.
constexpr int kElbowChangeMode = 2;
constexpr int kFittingClass = 2;

// Suspends the 3D updates for the change and resumes them however it ends.
class ElbowChangeScope {
public:
    ElbowChangeScope() { KxceComn_Suspend3D(1, true); }
    ~ElbowChangeScope() { KxceComn_Suspend3D(0, true); }
    ElbowChangeScope(const ElbowChangeScope&) = delete;
    ElbowChangeScope& operator=(const ElbowChangeScope&) = delete;
};

// The fitting touching the piece at the point; null when none.
host::ObjectId FittingAt(host::ObjectId piece, const host::Point3d& point)
{
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(point, piece, touching, kFittingClass,
                                   kxcomn::route::kPipeRouteKind);
    // The search leaves out the piece itself and parts of type 1 or lower; the first match wins.
    for (host::ObjectId id : touching)
        if (id != piece && PipeComn_PgetPartsType(id) > 1)
            return id;
    return {};
}

}  // namespace

void PipeComn_PipeElbowChange(double height, host::ObjectIdList located,
                              std::vector<host::Point3d> points, host::ObjectIdList* parents,
                              host::ObjectIdList* branches, int through)
{
    // Declared first, so it is destroyed last and 3D updates resume only after the level change
    // has returned.
    const ElbowChangeScope scope;
    CPipeRoot root;
    root.mode = kElbowChangeMode;
    (void)tarvo::pipe::MakeLevelChange45(root, height, std::move(located), std::move(points),
                                         parents, branches, through, nullptr);
}

namespace tarvo::pipe {

int MakeLevelChange45AtLast(host::ObjectId last, double height, host::ObjectId& made)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(last, start, end, false) != 0)
        return -1;
    // The start is tried first, so it wins when both ends have a fitting. The end that matched is
    // also the pick point handed on below.
    host::Point3d from = start;
    host::ObjectId fitting = FittingAt(last, start);
    if (fitting.IsNull()) {
        from = end;
        fitting = FittingAt(last, end);
    }
    if (fitting.IsNull())
        return -1;
    host::ObjectIdList candidates;
    (void)RuleComn_getGroupRootIDs(fitting, candidates, 0, kxcomn::route::kPipeRouteKind);
    // The fitting leads the chain, followed by the drawn piece. Both lists are local, so whatever
    // the level change does to them ends with this call.
    host::ObjectIdList chain{fitting, last};
    host::ObjectIdList results;
    // A zero return with no resulting piece also counts as failure, and made keeps its old value
    // on every failing path.
    if (MakeLevelChange45(CPipeRoot{}, height, {last}, {from}, &chain, &candidates, 1, &results) !=
            0 ||
        results.empty())
        return -1;
    made = results.front();
    return 0;
}

}  // namespace tarvo::pipe

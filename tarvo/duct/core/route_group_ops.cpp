// Route id lists, fitting refreshes and the take-over of a route group.
#include "tarvo/duct/core/route_group_ops.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/route_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/rack/route_group_merge.h"
#include "tarvo/routeedit/route_replace.h"
#include "tarvo/routeedit/route_run.h"

#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace {

constexpr int kTakeOverGroupKind = 2;

// Sets the engine's rebuild flag for the scope and puts its value back after.
class RebuildFlagScope {
public:
    RebuildFlagScope() : m_previous(tarvo::duct::DuctEngine().HatchClipOff)
    {
        tarvo::duct::DuctEngine().HatchClipOff = 1;
    }
    ~RebuildFlagScope() { tarvo::duct::DuctEngine().HatchClipOff = m_previous; }
    RebuildFlagScope(const RebuildFlagScope&) = delete;
    RebuildFlagScope& operator=(const RebuildFlagScope&) = delete;

private:
    int m_previous;
};

// Collects the part's run and rebuilds the part; the number of annotation entities in the run.
int RebuildAlongRun(host::ObjectId part)
{
    host::Point3d origin;
    host::ObjectIdList members;
    std::vector<host::Point3d> points;
    (void)CollectRouteRun(part, origin, members, points);
    const int annotations = CountAnnotationEntities(members);
    (void)RebuildRoutePart(part);
    return annotations;
}

}  // namespace

void DuctCore_AppendIds(int /*unused*/, const host::ObjectIdList& source,
                        host::ObjectIdList& target)
{
    target.insert(target.end(), source.begin(), source.end());
}

void DuctCore_InsertBeforeLastRiserSymbol(host::ObjectIdList& pieces, host::ObjectId id)
{
    if (id.IsNull())
        return;
    for (std::size_t i = pieces.size(); i-- > 0;) {
        if (DuctCore_IsRiserSymbol(pieces[i]) != 0) {
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i), id);
            return;
        }
    }
}

void DuctCore_RefreshFittingBlock(host::ObjectId part)
{
    {
        const RebuildFlagScope rebuilding;
        if (RebuildAlongRun(part) == 0)
            (void)RebuildAlongRun(part);
    }
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

void DuctCore_JoinRecordsAndRefresh(host::ObjectId source, host::ObjectId target)
{
    MergeRouteGroups(RuleComn_getGroupID(source, kTakeOverGroupKind), target);
    if (DuctCore_HasRouteRecords(target)) {
        DuctCore_RefreshFittingBlock(target);
        return;
    }
    (void)DuctCore_CopyRouteRecords(source, target);
    DuctCore_RefreshFittingBlock(target);
    (void)DuctCore_ClearRouteRecords(target);
}

void DuctCore_TakeOverRouteGroup(host::ObjectId oldPart, host::ObjectId newPart)
{
    DuctCore_JoinRecordsAndRefresh(oldPart, newPart);
}

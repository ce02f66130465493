// Route id lists, fitting refreshes and the take-over of a route group.
#include "tarvo/duct/core/route_group_ops.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/piece_record_reads.h"
#include "tarvo/duct/core/route_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_group_merge.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/rebuild/route_run.h"

#include "host/db/entity.h"
#include "host/geom/point_vector.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <cstddef>
#include <vector>

namespace {

constexpr int kTakeOverGroupKind = 2;

// Sets the engine's rebuild flag for the scope and puts its value back after.
class RebuildFlagScope {
public:
    RebuildFlagScope() : m_previous(tarvo::routeedit::HatchClipOff)
    {
        tarvo::routeedit::HatchClipOff = 1;
    }
    ~RebuildFlagScope() { tarvo::routeedit::HatchClipOff = m_previous; }
    RebuildFlagScope(const RebuildFlagScope&) = delete;
    RebuildFlagScope& operator=(const RebuildFlagScope&) = delete;

private:
    int m_previous;
};

// Takes the part's snapshot and rebuilds the part from it, so that its notes and hidden-line
// gaps come back; the number of annotation entities among the snapshot's note copies.
int RebuildFittingFromSnapshot(host::ObjectId part)
{
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    (void)tarvo::rebuild::CollectRouteRun(part, snapshot, nullptr);
    const int annotations = CountAnnotationEntities(snapshot.copies);
    tarvo::rebuild::RebuildRoutePart(part, snapshot.origin, snapshot, nullptr, nullptr, nullptr);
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
        if (RebuildFittingFromSnapshot(part) == 0)
            (void)RebuildFittingFromSnapshot(part);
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

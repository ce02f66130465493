// The jobs of evenly connected routes after a host command, for the duct and the wiring engines.
#include "tarvo/duct/connect/even_connect_follow_up.h"

#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_connect_chain_start.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/duct/connect/extended_connect_points.h"
#include "tarvo/duct/connect/linked_block_of_wiring.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cstddef>
#include <memory>

namespace tarvo::wiring {
namespace {

// The job of the changed route at position; none when it is passed over.
std::unique_ptr<EvenConnectData> JobFor(std::size_t position, const host::ObjectIdList& changed,
                                        const host::ObjectIdList& queued,
                                        const EvenConnectSteps& steps)
{
    // The steps below run from cheap refusals to the record building, and each refusal returns no
    // job. Two of them also bring the equipment's extended connection points up to date, because
    // no job will do it later.
    const host::ObjectId route = changed[position];
    const auto stored = steps.storedValues(route);
    if (!stored)
        return nullptr;
    host::ObjectId equipment;
    if (!FindLinkedBlockOfWiring(route, equipment) || !steps.spacesRoutes(equipment))
        return nullptr;
    // The inverse is taken in a scope of its own, so the block reference is released before the
    // steps and the pruning below get the equipment's id.
    std::optional<host::Matrix3d> inverse;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return nullptr;
        inverse = reference->BlockTransform().Inverse();
    }
    // The search starts behind this route, so with two changed routes r0 and r1 on one equipment
    // r0 gets true and r1 false: the extended points are touched once, on the last route's turn.
    const bool handledLater = EvenConn_IsHandledLater(changed, position + 1, equipment);
    host::ObjectIdList siblings;
    if (!steps.collectSiblings(equipment, route, siblings))
        return nullptr;
    if (siblings.empty()) {
        if (!handledLater)
            EvenConn_ClearExtendedPoints(equipment);
        return nullptr;
    }
    // The direction and the crossed side are both computed from exactly two ends, so a part with
    // any other number of connection points gets no job.
    const auto ends = ConnectPointsOfPart(route, true);
    if (ends.size() != 2)
        return nullptr;
    const double directionDeg = steps.direction(ends[0], ends[1]);
    OutlineSides sides;
    if (!steps.outlineSides(equipment, directionDeg, sides))
        return nullptr;
    const host::Point3d insertion = InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
    // The result is an index into sides, negative when no side is crossed; it has to be tested
    // before sides[side] is used below.
    const int side = EvenConn_FindCrossedSide(moved[0], moved[1], sides);
    if (side < 0)
        return nullptr;
    // The list is filtered in place. Passing queued keeps a branch that an earlier job of this run
    // already moves out of this one, so it is not re-routed twice to different points.
    steps.filterSiblings(equipment, siblings, changed, queued, directionDeg, sides[side]);
    if (siblings.empty()) {
        // The equipment still has other routes here, so its points are pruned and not cleared as
        // in the case without siblings.
        if (!handledLater)
            (void)EvenConn_PruneExtendedPoints(equipment, changed);
        return nullptr;
    }
    ConnectRecordVector records;
    // The mode and pitch come from the changed route's own record, so the remaining branches are
    // spaced by the values that route was connected with.
    if (!steps.spacedRecords(equipment, siblings, sides[side], *stored, records))
        return nullptr;
    auto job = std::make_unique<EvenConnectData>();
    job->equipment = equipment;
    job->inverseTransform = inverse.value_or(host::Matrix3d::Identity());
    job->mode = stored->mode;
    job->pitch = stored->pitch;
    // The three arrays run in parallel: entry i of each belongs to the same branch. Anything that
    // adds, drops or reorders an entry must do so in all three.
    for (const ConnectRecord& record : records) {
        job->pieces.push_back(record.piece);
        job->newPoints.push_back(record.newPoint);
        job->endIndexes.push_back(record.endIndex);
    }
    return job;
}

}  // namespace

std::optional<host::StringList> EvenConnectRecordItems(host::ObjectId route)
{
    auto object = host::OpenForRead<host::DbObject>(route, true);
    if (!object)
        return std::nullopt;
    host::StringList items;
    // A route without the record yields nullopt, which callers can tell apart from a record that
    // was read.
    if (!hostutil::ReadXDataStrings(*object, L"KX_EVENCONNECT", items))
        return std::nullopt;
    return items;
}

void QueueEvenConnectJobs(const host::ObjectIdList& changed, const EvenConnectSteps& steps)
{
    // The changed routes may be erased: the common library's group and connection readers open
    // erased objects while the jobs are built.
    struct ErasedOpenScope {
        // The scope object clears the switch on every way out of the function. It sets it to false
        // whatever it was before, so an outer user of the switch must set it again.
        ErasedOpenScope() { KxComn_openErased(true); }
        ~ErasedOpenScope() { KxComn_openErased(false); }
        ErasedOpenScope(const ErasedOpenScope&) = delete;
        ErasedOpenScope& operator=(const ErasedOpenScope&) = delete;
    } const erasedOpen;
    // Grows with each job built and is passed to the next JobFor, which makes the result depend on
    // the order of changed: the first route to claim a branch keeps it.
    host::ObjectIdList queued;
    for (std::size_t position = 0; position < changed.size(); ++position) {
        auto job = JobFor(position, changed, queued, steps);
        if (!job)
            continue;
        // The pieces are copied before release(), which leaves job empty and passes ownership to
        // the pending list.
        queued.insert(queued.end(), job->pieces.begin(), job->pieces.end());
        AppendEvenConnectJob(job.release());
    }
}

void FollowUpEvenConnect(const host::ObjectIdList& changed, const EvenConnectSteps& steps)
{
    // Jobs left from an interrupted run must go first, since appending goes to the end of the list
    // and the chain would begin with the old ones.
    ClearEvenConnectJobs();
    QueueEvenConnectJobs(changed, steps);
    StartEvenConnectChain();
}

}  // namespace tarvo::wiring

// The even connection's continuation after a host command.
#include "tarvo/duct/connect/even_connect_continuation.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/connect/even_branch_collect.h"
#include "tarvo/duct/connect/even_connect_mode.h"
#include "tarvo/duct/connect/even_connect_run.h"
#include "tarvo/wiring/even_conn_points.h"
#include "tarvo/wiring/even_conn_sides.h"
#include "tarvo/wiring/even_connect_chain_start.h"
#include "tarvo/wiring/even_connect_jobs.h"
#include "tarvo/wiring/extended_connect_points.h"
#include "tarvo/wiring/linked_block_of_wiring.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

struct StoredEvenConnect {
    int mode = 0;
    double pitch = 0.0;
};

std::optional<StoredEvenConnect> ReadEvenConnectRecord(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id, true);
    if (!object)
        return std::nullopt;
    host::StringList items;
    if (!hostutil::ReadXDataStrings(*object, L"KX_EVENCONNECT", items))
        return std::nullopt;
    StoredEvenConnect stored;
    stored.mode = items.size() > 0 ? host::WtoI(items[0]) : 0;
    stored.pitch = items.size() > 1 ? host::WtoF(items[1]) : 0.0;
    return stored;
}

// Removes the objects of the changed list and the pieces already taken into jobs.
void DropTaken(host::ObjectIdList& branches, const host::ObjectIdList& objects,
               const host::ObjectIdList& taken)
{
    const auto listed = [&](host::ObjectId id) {
        return std::find(objects.begin(), objects.end(), id) != objects.end() ||
               std::find(taken.begin(), taken.end(), id) != taken.end();
    };
    branches.erase(std::remove_if(branches.begin(), branches.end(), listed), branches.end());
}

// The job of the changed object at position of objects; none when the object is passed over.
// An equipment left without branches to space loses its marked connection points, unless a later
// object belongs to it and it is dealt with there.
std::unique_ptr<EvenConnectData> JobFor(std::size_t position, const host::ObjectIdList& objects,
                                        const host::ObjectIdList& taken)
{
    const host::ObjectId object = objects[position];
    const auto stored = ReadEvenConnectRecord(object);
    if (!stored)
        return nullptr;
    host::ObjectId equipment;
    if (!FindLinkedBlockOfWiring(object, equipment) || !IsEvenConnectEquipment(equipment))
        return nullptr;
    std::optional<host::Matrix3d> inverse;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return nullptr;
        inverse = reference->BlockTransform().Inverse();
    }
    const bool handledLater = EvenConn_IsHandledLater(objects, position + 1, equipment);
    host::ObjectIdList branches;
    if (!DuctCore_CollectEquipmentBranches(equipment, object, branches))
        return nullptr;
    if (branches.empty()) {
        if (!handledLater)
            EvenConn_ClearExtendedPoints(equipment);
        return nullptr;
    }
    const auto ends = wiring::ConnectPointsOfPart(object, true);
    if (ends.size() != 2)
        return nullptr;
    const int directionDeg = WholeDirectionDeg(ends[0], ends[1]);
    wiring::OutlineSides sides;
    if (!EvenConn_GetOutlineSides(equipment, directionDeg, sides))
        return nullptr;
    const host::Point3d insertion =
        wiring::InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
    const int side = EvenConn_FindCrossedSide(moved[0], moved[1], sides);
    if (side < 0)
        return nullptr;
    DropTaken(branches, objects, taken);
    DuctCore_FilterEvenBranches(equipment, branches, directionDeg, sides[side]);
    if (branches.empty()) {
        if (!handledLater)
            (void)EvenConn_PruneExtendedPoints(equipment, objects);
        return nullptr;
    }
    ConnectRecordVector records;
    if (!DuctCore_MakeEvenBranchRecords(equipment, branches, records))
        return nullptr;
    DuctCore_OrderBranchesAcross(equipment, records);
    DuctCore_SpaceEvenBranches(records, sides[side], stored->pitch);
    if (records.empty())
        return nullptr;
    auto job = std::make_unique<EvenConnectData>();
    job->equipment = equipment;
    job->inverseTransform = inverse.value_or(host::Matrix3d::Identity());
    job->mode = stored->mode;
    job->pitch = stored->pitch;
    for (const ConnectRecord& record : records) {
        job->pieces.push_back(record.piece);
        job->newPoints.push_back(record.newPoint);
        job->endIndexes.push_back(record.endIndex);
    }
    return job;
}

}  // namespace

void QueueEvenConnectAfterCommand(const host::ObjectIdList& objects)
{
    // An erased branch still names its equipment: the common library's group and connection
    // readers open erased objects while the jobs are built.
    struct ErasedOpenScope {
        ErasedOpenScope() { KxComn_openErased(true); }
        ~ErasedOpenScope() { KxComn_openErased(false); }
        ErasedOpenScope(const ErasedOpenScope&) = delete;
        ErasedOpenScope& operator=(const ErasedOpenScope&) = delete;
    } const erasedOpen;
    host::ObjectIdList taken;
    for (std::size_t position = 0; position < objects.size(); ++position) {
        auto job = JobFor(position, objects, taken);
        if (!job)
            continue;
        taken.insert(taken.end(), job->pieces.begin(), job->pieces.end());
        wiring::AppendEvenConnectJob(job.release());
    }
}

void EvenConnectAfterCommand(const host::ObjectIdList& objects)
{
    wiring::ClearEvenConnectJobs();
    QueueEvenConnectAfterCommand(objects);
    wiring::StartEvenConnectChain();
}

}  // namespace tarvo::duct

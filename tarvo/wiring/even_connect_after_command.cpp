// The follow-up of evenly connected wiring routes after a host command.
#include "tarvo/wiring/even_connect_after_command.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/app/shared/attribute_routines.h"
#include "tarvo/routeedit/route_edit_shared.h"
#include "tarvo/wiring/equipment_side_lines.h"
#include "tarvo/wiring/even_conn_points.h"
#include "tarvo/wiring/even_connect_chain_start.h"
#include "tarvo/wiring/even_connect_flags.h"
#include "tarvo/wiring/even_connect_jobs.h"
#include "tarvo/wiring/even_connect_placement.h"
#include "tarvo/wiring/even_connect_records.h"
#include "tarvo/wiring/extended_connect_points.h"
#include "tarvo/wiring/linked_block_of_wiring.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace {

struct StoredWiringSpread {
    int equalDivision = 0;
    double pitch = 0.0;
};

std::optional<StoredWiringSpread> StoredSpreadOf(host::ObjectId route)
{
    auto object = host::OpenForRead<host::DbObject>(route, true);
    if (!object)
        return std::nullopt;
    host::StringList items;
    if (!hostutil::ReadXDataStrings(*object, L"KX_EVENCONNECT", items) || items.size() < 2)
        return std::nullopt;
    return StoredWiringSpread{host::WtoI(items[0]), host::WtoF(items[1])};
}

bool TakesWiringSpread(host::ObjectId equipment)
{
    std::wstring value;
    KxceComn_GetAttValue(value, L"S501", nullptr, equipment);
    return !value.empty() && (value.front() == L'E' || value.front() == L'e');
}

bool Listed(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The job of the changed route at position; none when it is passed over.
std::unique_ptr<EvenConnectData> WiringJobFor(std::size_t position,
                                              const host::ObjectIdList& changed,
                                              const host::ObjectIdList& queued)
{
    using namespace tarvo::wiring;
    const host::ObjectId route = changed[position];
    const auto stored = StoredSpreadOf(route);
    if (!stored)
        return nullptr;
    host::ObjectId equipment;
    if (!FindLinkedBlockOfWiring(route, equipment) || !TakesWiringSpread(equipment))
        return nullptr;
    std::optional<host::Matrix3d> inverse;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return nullptr;
        inverse = reference->BlockTransform().Inverse();
    }
    const bool handledLater = EvenConn_IsHandledLater(changed, position + 1, equipment);
    host::ObjectIdList siblings;
    if (!CollectSiblingRoutes(equipment, route, siblings))
        return nullptr;
    if (siblings.empty()) {
        if (!handledLater)
            EvenConn_ClearExtendedPoints(equipment);
        return nullptr;
    }
    const auto ends = ConnectPointsOfPart(route, true);
    if (ends.size() != 2)
        return nullptr;
    const double angle = RootComn_Get2PointAngle(ends[1], ends[0]);
    OutlineSides sides;
    if (!GetEquipmentSideLines(equipment, angle, sides))
        return nullptr;
    const host::Point3d insertion = InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
    const int side = EvenConn_FindCrossedSide(moved[0], moved[1], sides);
    if (side < 0)
        return nullptr;
    FilterParallelRoutesExcept(equipment, siblings, changed, queued, angle, sides[side]);
    if (siblings.empty()) {
        if (!handledLater)
            (void)EvenConn_PruneExtendedPoints(equipment, changed);
        return nullptr;
    }
    ConnectRecordVector records;
    if (!BuildSiblingRecords(equipment, siblings, records))
        return nullptr;
    EqualDivisionFlag() = stored->equalDivision;
    PlaceEvenConnectPoints(records, sides[side], stored->pitch);
    auto job = std::make_unique<EvenConnectData>();
    job->equipment = equipment;
    job->inverseTransform = inverse.value_or(host::Matrix3d::Identity());
    job->mode = stored->equalDivision;
    job->pitch = stored->pitch;
    for (const ConnectRecord& record : records) {
        job->pieces.push_back(record.piece);
        job->newPoints.push_back(record.newPoint);
        job->endIndexes.push_back(record.endIndex);
    }
    return job;
}

}  // namespace

namespace tarvo::wiring {

void FilterParallelRoutesExcept(host::ObjectId equipment, host::ObjectIdList& routes,
                                const host::ObjectIdList& changed, const host::ObjectIdList& queued,
                                double angleDeg, const SideLine& side)
{
    const host::Point3d insertion = InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    for (std::size_t i = routes.size(); i-- > 0;) {
        bool keep = !Listed(changed, routes[i]) && !Listed(queued, routes[i]);
        const auto ends = ConnectPointsOfPart(routes[i], true);
        keep = keep && ends.size() == 2 &&
               RunTogether(RootComn_Get2PointAngle(ends[1], ends[0]), angleDeg);
        if (keep) {
            const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
            host::Point3d crossing;
            keep = IntersectSegmentsFlat(moved[0], moved[1], side.start, side.end, crossing, 0) == 0;
        }
        if (!keep)
            routes.erase(routes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void QueueWiringEvenConnectJobs(const host::ObjectIdList& changed)
{
    // The changed routes may be erased: the common library's group and connection readers open
    // erased objects while the jobs are built.
    struct ErasedOpenScope {
        ErasedOpenScope() { KxComn_openErased(true); }
        ~ErasedOpenScope() { KxComn_openErased(false); }
        ErasedOpenScope(const ErasedOpenScope&) = delete;
        ErasedOpenScope& operator=(const ErasedOpenScope&) = delete;
    } const erasedOpen;
    host::ObjectIdList queued;
    for (std::size_t position = 0; position < changed.size(); ++position) {
        auto job = WiringJobFor(position, changed, queued);
        if (!job)
            continue;
        queued.insert(queued.end(), job->pieces.begin(), job->pieces.end());
        AppendEvenConnectJob(job.release());
    }
}

void EvenConnectAfterCommand(const host::ObjectIdList& changed)
{
    ClearEvenConnectJobs();
    QueueWiringEvenConnectJobs(changed);
    StartEvenConnectChain();
}

}  // namespace tarvo::wiring

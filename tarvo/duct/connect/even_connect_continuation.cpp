// The even connection's continuation after a host command.
#include "tarvo/duct/connect/even_connect_continuation.h"

#include "tarvo/duct/connect/even_branch_collect.h"
#include "tarvo/duct/connect/even_connect_mode.h"
#include "tarvo/duct/connect/even_connect_run.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_conn_sides.h"
#include "tarvo/duct/connect/even_connect_follow_up.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <optional>

namespace tarvo::duct {
namespace {

// Mode and pitch default to 0 when the record is shorter.
std::optional<wiring::EvenConnectValues> StoredValues(host::ObjectId route)
{
    const auto items = wiring::EvenConnectRecordItems(route);
    if (!items)
        return std::nullopt;
    wiring::EvenConnectValues stored;
    stored.mode = items->size() > 0 ? host::WtoI((*items)[0]) : 0;
    stored.pitch = items->size() > 1 ? host::WtoF((*items)[1]) : 0.0;
    return stored;
}

double WholeDirection(const host::Point3d& first, const host::Point3d& second)
{
    return WholeDirectionDeg(first, second);
}

bool OutlineSidesAt(host::ObjectId equipment, double directionDeg, wiring::OutlineSides& sides)
{
    return EvenConn_GetOutlineSides(equipment, static_cast<int>(directionDeg), sides);
}

// Removes the objects of the changed list and the pieces already queued, then the branches that
// do not run across the side.
void FilterBranches(host::ObjectId equipment, host::ObjectIdList& branches,
                    const host::ObjectIdList& changed, const host::ObjectIdList& queued,
                    double directionDeg, const wiring::SideLine& side)
{
    const auto listed = [&](host::ObjectId id) {
        return std::find(changed.begin(), changed.end(), id) != changed.end() ||
               std::find(queued.begin(), queued.end(), id) != queued.end();
    };
    branches.erase(std::remove_if(branches.begin(), branches.end(), listed), branches.end());
    DuctCore_FilterEvenBranches(equipment, branches, static_cast<int>(directionDeg), side);
}

// The branches ordered across the side and spaced along it; none spaced passes the route over.
bool SpacedBranchRecords(host::ObjectId equipment, const host::ObjectIdList& branches,
                         const wiring::SideLine& side, const wiring::EvenConnectValues& stored,
                         ConnectRecordVector& records)
{
    if (!DuctCore_MakeEvenBranchRecords(equipment, branches, records))
        return false;
    DuctCore_OrderBranchesAcross(equipment, records);
    DuctCore_SpaceEvenBranches(records, side, stored.pitch);
    return !records.empty();
}

constexpr wiring::EvenConnectSteps kDuctSteps{&StoredValues,       &IsEvenConnectEquipment,
                                              &DuctCore_CollectEquipmentBranches,
                                              &WholeDirection,     &OutlineSidesAt,
                                              &FilterBranches,     &SpacedBranchRecords};

}  // namespace

void QueueEvenConnectAfterCommand(const host::ObjectIdList& objects)
{
    wiring::QueueEvenConnectJobs(objects, kDuctSteps);
}

void EvenConnectAfterCommand(const host::ObjectIdList& objects)
{
    wiring::FollowUpEvenConnect(objects, kDuctSteps);
}

}  // namespace tarvo::duct

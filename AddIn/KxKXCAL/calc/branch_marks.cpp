// The branch marks of a refrigerant route, found by two walks over the connected blocks among
// the element table's entities: the pieces that lead from the start to a BS branch block (where
// three pipes turn into two) and the pieces behind which more than one unit is connected.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text.h"

#include <algorithm>

namespace {

constexpr int kBranchKitMark = 2;
constexpr int kSharedMark = 1;
// The point a walk arrived at is not followed back: the BS walk and the outlet count each keep
// their own tolerance.
constexpr double kBranchKitTolerance = 0.2;
constexpr double kOutletTolerance = 0.5;

bool SamePoint(const host::Point3d& p, const host::Point3d& q, double tolerance)
{
    return (p - q).Length() <= tolerance;
}

// The blocks among candidates connected to block at point; empty when the query fails.
host::ObjectIdList ConnectedAt(const host::ObjectIdList& candidates, host::ObjectId block,
                               const host::Point3d& point)
{
    host::ObjectIdList connected;
    int count = 0;
    if (RootComn_GetConnectBlock7(candidates, block, point, connected, &count, 0, 0) != 0)
        connected.clear();
    return connected;
}

bool IsUnit(host::ObjectId id)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(id, kind);
    return kind == kxcomn::route::kEquipmentKind;
}

// The connection points of the block on the connection layer; empty when none can be read.
std::vector<host::Point3d> ConnectPointsOf(host::ObjectId block)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(block, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

}  // namespace

bool cKXCAL_ComFunc::IsBranchKitBlock(host::ObjectId id) const
{
    // The part name stands for the block name: the parts' blocks may be anonymous.
    if (!kxcal::PartName(id).starts_with(L"RB"))
        return false;
    CAttributeData attributes;
    const std::wstring name = attributes.GetValueAttID(id, L"SBNM");
    return name.size() >= 2 && name.starts_with(L"BS");
}

bool cKXCAL_ComFunc::MarkBranchKitsFrom(const host::ObjectIdList& candidates, host::ObjectId block,
                                        const host::Point3d& arrival, host::ObjectIdList& visited)
{
    // Once one block of the list leads to a BS block, the later ones of the same list are
    // marked too: the flag is not reset between them.
    bool found = false;
    for (const host::ObjectId next : ConnectedAt(candidates, block, arrival)) {
        if (std::find(visited.begin(), visited.end(), next) != visited.end())
            continue;
        visited.push_back(next);
        if (IsUnit(next))
            continue;
        if (IsBranchKitBlock(next))
            found = true;
        for (const host::Point3d& point : ConnectPointsOf(next))
            if (!SamePoint(point, arrival, kBranchKitTolerance) &&
                MarkBranchKitsFrom(candidates, next, point, visited))
                found = true;
        if (found) {
            if (CalElement* element = ElementOf(next)) {
                element->threePipe = 1;
                element->branchFlag = kBranchKitMark;
            }
        }
    }
    return found;
}

void cKXCAL_ComFunc::CountBranchOutlets(const host::ObjectIdList& candidates, host::ObjectId block,
                                        const host::Point3d& arrival, int& outlets)
{
    // The walk has no visited list: it does not go back only because it skips the arrival point.
    // The local count grows over the blocks of one list, so once it passes 1 every later route
    // block of the list is marked as well.
    int behind = 0;
    for (const host::ObjectId next : ConnectedAt(candidates, block, arrival)) {
        if (IsUnit(next)) {
            ++outlets;
            continue;
        }
        for (const host::Point3d& point : ConnectPointsOf(next)) {
            if (SamePoint(point, arrival, kOutletTolerance))
                continue;
            CountBranchOutlets(candidates, next, point, behind);
            CalElement* element = ElementOf(next);
            if (behind > 1 && element != nullptr && element->threePipe == 0)
                element->branchFlag = kSharedMark;
        }
    }
    outlets += behind;
}

void cKXCAL_ComFunc::MarkBranchKits()
{
    if (m_elements.empty() || m_elements.front().id.IsNull())
        return;
    host::ObjectIdList candidates;
    for (CalElement& element : m_elements) {
        element.threePipe = 0;
        element.branchFlag = 0;
        candidates.push_back(element.id);
    }
    const host::ObjectId first = m_elements.front().id;
    const std::vector<host::Point3d> points = ConnectPointsOf(first);
    host::ObjectIdList visited;
    for (const host::Point3d& point : points) {
        visited.push_back(first);
        if (MarkBranchKitsFrom(candidates, first, point, visited)) {
            m_elements.front().threePipe = 1;
            m_elements.front().branchFlag = kBranchKitMark;
            break;
        }
    }
    int outlets = 0;
    for (const host::Point3d& point : points)
        CountBranchOutlets(candidates, first, point, outlets);
    if (outlets > 1 && m_elements.front().threePipe == 0)
        m_elements.front().branchFlag = kSharedMark;
}

// Collecting the wiring runs that hang on a part.
#include "kxcomn/data/route/wire_routes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kxcomn::route {
namespace {

constexpr int kWiringKind = 3;
constexpr int kWirePieceClass = 1;      // "RT"
constexpr int kWireSymbolClass = 2;     // "RB"
constexpr int kWireEquipmentClass = 5;  // "KK"

// Keeps the open-erased setting on for a scope and gives the earlier value back on every exit.
class OpenErasedScope {
public:
    OpenErasedScope() : m_previous(OpensErased()) { SetOpensErased(true); }
    ~OpenErasedScope() { SetOpensErased(m_previous); }
    OpenErasedScope(const OpenErasedScope&) = delete;
    OpenErasedScope& operator=(const OpenErasedScope&) = delete;

private:
    bool m_previous;
};

void AppendOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

host::ObjectId FirstAt(const host::ObjectIdList& candidates, host::ObjectId part,
                       const host::Point3d& point, int classFilter, int kind)
{
    const host::ObjectIdList found = TouchingAtPoint(candidates, part, point, classFilter, kind);
    return found.empty() ? host::ObjectId{} : found.front();
}

// Whether a symbol carries the run on to the next piece.
bool ContinuesRun(const std::wstring& name)
{
    return StartsCaseless(name, L"RB-") || StartsCaseless(name, L"RBL-");
}

// The run from start through its connection point `point`.
host::ObjectIdList FollowRun(const host::ObjectIdList& candidates, host::ObjectId start,
                             host::Point3d point, int teeFlag)
{
    host::ObjectIdList run;
    bool lookingForSymbols = StartsCaseless(PartNameOf(start), L"RT");
    host::ObjectId current = start;
    for (std::size_t step = 0; step < candidates.size(); ++step) {
        const host::ObjectId found =
            FirstAt(candidates, current, point, lookingForSymbols ? kWireSymbolClass : kWirePieceClass, 0);
        if (found.IsNull()) {
            const host::ObjectId equipment =
                FirstAt(candidates, current, point, kWireEquipmentClass, kWiringKind);
            if (!equipment.IsNull())
                run.push_back(equipment);
            break;
        }
        if (lookingForSymbols) {
            const std::wstring name = PartNameOf(found);
            if (teeFlag == 0 && StartsCaseless(name, L"RBT-")) {
                run.push_back(found);
                break;
            }
            if (!ContinuesRun(name))
                break;
        }
        run.push_back(found);
        current = found;
        point = FarthestConnectPoint(found, point).value_or(point);
        lookingForSymbols = !lookingForSymbols;
    }
    return run;
}

int CollectWireRoots(host::ObjectId part, host::ObjectIdList& ids, int teeFlag)
{
    OpenErasedScope openErased;
    host::ObjectIdList candidates;
    const host::ObjectId group = GroupOfKind(part, kWiringKind);
    if (!group.IsNull())
        candidates = GroupMembers(group).value_or(host::ObjectIdList{});

    std::vector<host::Point3d> points = ConnectPointsOf(part);
    if (points.empty())
        return -1;
    if (points.size() > 4)
        points.resize(4);

    std::vector<host::ObjectIdList> runs;
    for (const host::Point3d& point : points)
        runs.push_back(FollowRun(candidates, part, point, teeFlag));

    AppendOnce(ids, part);
    host::ObjectIdList endEquipment;
    for (host::ObjectIdList& run : runs) {
        if (!run.empty() && StartsCaseless(PartNameOf(run.back()), L"KK-")) {
            endEquipment.push_back(run.back());
            run.pop_back();
        }
        for (host::ObjectId id : run)
            AppendOnce(ids, id);
    }
    for (host::ObjectId id : endEquipment)
        AppendOnce(ids, id);
    return static_cast<int>(ids.size());
}

}  // namespace
}  // namespace kxcomn::route

int KxComn_GetWireRoots(host::ObjectId part, host::ObjectIdList& ids, int teeFlag) noexcept
{
    return host::Guarded(-1, [&] { return kxcomn::route::CollectWireRoots(part, ids, teeFlag); });
}

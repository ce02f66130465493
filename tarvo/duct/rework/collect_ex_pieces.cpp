// The searches of the continued height change around a fitting.
#include "tarvo/duct/rework/collect_ex_pieces.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/routeedit/connect_blocks.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace collect_ex {
namespace {

// A connection point closer than this to the insertion point lies at the part's centre.
constexpr double kCentreReach = 0.05;

enum class ExSide { Ends, Centre };

// Whether the part's block name is of the class: "RT" straight pieces, "RB" fittings; any part
// for other classes.
bool IsOfClass(int partClass, host::ObjectId part)
{
    const std::wstring name = tarvo::duct::PartNameOf(part);
    if (partClass == tarvo::duct::kStraightPieceClass)
        return host::StartsWithCaseless(name, L"RT");
    if (partClass == tarvo::duct::kFittingClass)
        return host::StartsWithCaseless(name, L"RB");
    return true;
}

// The candidates touching the part anywhere, of the class searched for. The touching search
// knows no classes; left unfiltered it would hand the fittings beside a piece to a search for
// pieces, and a riser tee's legs would then start with the riser tee itself.
host::ObjectIdList TouchingOfClass(int partClass, const host::ObjectIdList& candidates,
                                   host::ObjectId part)
{
    host::ObjectIdList touching;
    int count = 0;
    (void)CollectConnectedParts(0, candidates, part, touching, count, nullptr);
    std::erase_if(touching, [&](host::ObjectId id) { return !IsOfClass(partClass, id); });
    return touching;
}

int CollectExAt(ExSide side, int partClass, host::ObjectId part,
                const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    for (const host::Point3d& point : points) {
        const double distance = point.DistanceTo(origin);
        const bool wanted =
            side == ExSide::Ends ? distance > kCentreReach : distance < kCentreReach;
        if (!wanted)
            continue;
        host::ObjectIdList connected;
        int count = 0;
        (void)RouteEdit_GetConnectBlocks(candidates, part, point, connected, count, partClass,
                                         tarvo::duct::kDuctRouteKind);
        if (connected.empty())
            connected = TouchingOfClass(partClass, candidates, part);
        IdArray_AppendUnique(found, connected);
    }
    return static_cast<int>(found.size());
}

void SetExMatchMode(int mode)
{
    tarvo::duct::DuctEngine().connectLevelSearch.levelMode = mode;
}

// The level of the last linked part that is neither the fitting nor a riser ("RBS-"); 0 when
// none.
double LastLinkedLevel(const host::ObjectIdList& linked, host::ObjectId fitting)
{
    double level = 0.0;
    for (const host::ObjectId id : linked) {
        if (id != fitting && !host::StartsWithCaseless(tarvo::duct::PartNameOf(id), L"RBS-"))
            level = DuctCore_GetLevelS401(id);
    }
    return level;
}

// The pieces at the part's ends among candidates appended to legs; the count the search gave.
int AppendPiecesAtEndsEx(host::ObjectId part, const host::ObjectIdList& candidates,
                         host::ObjectIdList& legs)
{
    host::ObjectIdList pieces;
    const int count =
        DuctCore_CollectPiecesAtEndsEx(tarvo::duct::kStraightPieceClass, part, candidates, pieces);
    IdArray_AppendUnique(legs, pieces);
    return count;
}

}  // namespace
}  // namespace collect_ex

int DuctCore_CollectPiecesAtEndsEx(int partClass, host::ObjectId part,
                                   const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    return collect_ex::CollectExAt(collect_ex::ExSide::Ends, partClass, part, candidates, found);
}

int DuctCore_CollectAtCentreEx(int partClass, host::ObjectId part,
                               const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    return collect_ex::CollectExAt(collect_ex::ExSide::Centre, partClass, part, candidates, found);
}

int DuctCore_CollectRiserRunsEx(int mode, host::ObjectId fitting, host::ObjectIdList listA,
                                host::ObjectIdList listB, int& countA, int& countB,
                                host::ObjectIdList& legsA, host::ObjectIdList& legsB)
{
    namespace duct = tarvo::duct;
    using namespace collect_ex;
    legsA.clear();
    legsB.clear();
    if (mode == 0) {
        const int first =
            DuctCore_CollectPiecesAtEndsEx(duct::kStraightPieceClass, fitting, listA, legsA);
        const int second =
            DuctCore_CollectPiecesAtEndsEx(duct::kStraightPieceClass, fitting, listB, legsB);
        if (!legsA.empty())
            countA = static_cast<int>(legsA.size());
        if (!legsB.empty())
            countB = static_cast<int>(legsB.size());
        return first + second;
    }
    if (mode != 1 && mode != 2)
        return 0;
    host::ObjectIdList linked;
    SetExMatchMode(1);
    (void)DuctCore_CollectAtCentreEx(duct::kFittingClass, fitting, listA, linked);
    SetExMatchMode(2);
    (void)DuctCore_CollectAtCentreEx(duct::kFittingClass, fitting, listB, linked);
    linked.push_back(fitting);
    int kept = 0;
    if (mode == 2) {
        const double level = LastLinkedLevel(linked, fitting);
        const double newHeight = duct::DuctEngine().connectLevelSearch.secondLevel;
        if (level - 0.1 < newHeight && newHeight < level + 0.1)
            kept = 2;
    }
    int total = 0;
    for (const host::ObjectId part : linked) {
        SetExMatchMode(1);
        total += AppendPiecesAtEndsEx(part, listA, legsA);
        SetExMatchMode(kept);
        total += AppendPiecesAtEndsEx(part, listB, legsB);
    }
    countA = static_cast<int>(legsA.size());
    countB = static_cast<int>(legsB.size());
    return total;
}

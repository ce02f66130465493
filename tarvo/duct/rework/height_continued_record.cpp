// The connection record of a fitting as the continued height change reads it: a tee's legs are
// found along its through run and at its branch separately, and the legs of a riser tee through
// the symbols placed at its insertion point.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/height_change_fittings.h"
#include "tarvo/duct/rework/height_change_risers.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/duct/rework/height_continued_run.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace continued_record {
namespace {

using host::ObjectId;
using host::ObjectIdList;

constexpr int kMovedSide = 1;
constexpr int kKeptSide = 2;

enum class TeeKind { None, Tee, RiserTee };

TeeKind TeeKindOf(int code)
{
    switch (code) {
        case 21:
        case 22:
            return TeeKind::Tee;
        case 10:
        case 11:
            return TeeKind::RiserTee;
        default:
            return TeeKind::None;
    }
}

ObjectIdList PiecesAtPoint(const ObjectIdList& candidates, ObjectId part, const host::Point3d& at,
                           int partClass)
{
    ObjectIdList out;
    int count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, at, out, &count, partClass, kDuctRouteKind);
    return out;
}

// The connection point of part farthest from `from`; false when it has none.
bool FarthestPoint(ObjectId part, const host::Point3d& from, host::Point3d& farthest)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    if (points.empty())
        return false;
    farthest = *std::max_element(points.begin(), points.end(),
                                 [&](const host::Point3d& a, const host::Point3d& b) {
                                     return a.DistanceTo(from) < b.DistanceTo(from);
                                 });
    return true;
}

// What a tee adds at point from candidates: along its through run every part connected to it
// (those it sits on, else those touching it); at the branch of a riser tee the symbols at its
// insertion point and the pieces at their far ends; at the branch of a plain tee only the pieces
// there, in place of what was found.
void AddTeeLegs(TeeKind kind, ObjectId tee, const host::Point3d& point,
                const ObjectIdList& candidates, ObjectIdList& found)
{
    std::vector<host::Point3d> points;
    int run = -1;
    int otherRun = -1;
    int branch = -1;
    const int index = ClassifyTeeConnectPoints(tee, point, points, run, otherRun, branch);
    if (index < 0)
        return;
    if (index != branch) {
        ObjectIdList connected;
        int count = 0;
        (void)RootComn_GetConnectBlock4EX(0, candidates, tee, connected, &count, nullptr);
        if (connected.empty())
            (void)CollectTouchingParts(candidates, tee, connected, count);
        IdArray_AppendUnique(found, connected);
        return;
    }
    if (kind == TeeKind::Tee) {
        found = PiecesAtPoint(candidates, tee, point, kStraightPieceClass);
        return;
    }
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(tee, origin);
    for (const ObjectId symbol : PiecesAtPoint(candidates, tee, origin, kFittingClass)) {
        IdArray_AddUnique(found, symbol);
        host::Point3d farEnd;
        if (FarthestPoint(symbol, origin, farEnd))
            IdArray_AppendUnique(found,
                                 PiecesAtPoint(candidates, symbol, farEnd, kStraightPieceClass));
    }
}

ObjectIdList FoundAt(TeeKind kind, ObjectId fitting, const host::Point3d& point,
                     const ObjectIdList& candidates, bool addUnfiltered)
{
    ObjectIdList found;
    int count = 0;
    (void)RouteEdit_GetConnectBlocksAtLevel(candidates, fitting, point, found, count,
                                            kStraightPieceClass, kDuctRouteKind);
    if (found.empty() && addUnfiltered)
        found = PiecesAtPoint(candidates, fitting, point, kStraightPieceClass);
    if (kind != TeeKind::None)
        AddTeeLegs(kind, fitting, point, candidates, found);
    return found;
}

// Whether id already stands in the record after its first entry.
bool RecordedAfterFirst(const ConnectionRecord& record, ObjectId id)
{
    return record.ids.size() > 1 &&
           std::find(record.ids.begin() + 1, record.ids.end(), id) != record.ids.end();
}

void AddEntry(ConnectionRecord& record, int kind, const host::Point3d& point, ObjectId id)
{
    record.kinds.push_back(kind);
    record.points.push_back(point);
    record.ids.push_back(id);
}

}  // namespace
}  // namespace continued_record

bool ReadContinuedRecord(host::ObjectId fitting, const host::ObjectIdList& listA,
                         const host::ObjectIdList& listB, ConnectionRecord& record, int& pointCount)
{
    using namespace continued_record;
    record = {};
    pointCount = 0;
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(fitting, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return false;
    pointCount = static_cast<int>(points.size());
    const TeeKind kind = TeeKindOf(GetPartSymbolCode(fitting));
    const int keptMatch =
        DuctCore_IsLevelChangeSymbol(fitting) != 0 ? kNewHeightMatch : kOwnLevelMatch;
    for (const host::Point3d& point : points) {
        SetConnectMatchMode(kOldHeightMatch);
        const ObjectIdList moved = FoundAt(kind, fitting, point, listA, false);
        if (!moved.empty()) {
            if (!RecordedAfterFirst(record, moved.front()))
                AddEntry(record, kMovedSide, point, moved.front());
            continue;
        }
        SetConnectMatchMode(keptMatch);
        const ObjectIdList kept = FoundAt(kind, fitting, point, listB, keptMatch == kOwnLevelMatch);
        if (kept.empty()) {
            AddEntry(record, 0, point, host::ObjectId());
            continue;
        }
        const auto segment = std::find_if(kept.begin(), kept.end(), [](host::ObjectId id) {
            return IsStraightPieceCode(GetPartSymbolCode(id));
        });
        if (segment != kept.end())
            AddEntry(record, kKeptSide, point, *segment);
    }
    return true;
}

bool PrepareContinuedRework(const ContinuedRun& c, host::ObjectId fitting, ConnectionRecord& record,
                            int& pointCount)
{
    const std::wstring hatch = DuctCore_GetHatchName(fitting);
    DuctEngine().currentHatchName = hatch.empty() ? L"None" : hatch;
    DuctCore_LoadAttrDefaults(fitting);
    return ReadContinuedRecord(fitting, *c.run.listA, *c.run.listB, record, pointCount);
}

}  // namespace tarvo::duct

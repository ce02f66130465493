// The riser stack collection: which parts stand at the riser symbol's position, their order by
// height, and the 3D records kept in step with it.
#include "tarvo/duct/piece/riser_stack.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/piece/route_heights_notes.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarvo::duct {
namespace {

// Parts closer than this to the symbol's position stand in its stack.
constexpr double kStackReach = 0.1;
// Symbol kinds of DuctCore_GetSymbolKind.
constexpr int kStackRiserKind = 1;
constexpr int kStackEquipmentKind = 5;
// The group kind a part's route group is looked up with when object is no group itself.
constexpr int kStackGroupKind = 2;
// Change kind of a changed object reported to the 3D view.
constexpr int kStackChangedKind = 2;

constexpr std::array<const wchar_t*, 3> kRiser3DRecords{L"KX_ROTATE3D", L"KX_CONNECT3D",
                                                        L"KX_ZDIR3D"};

bool StackHolds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void AddToStack(host::ObjectIdList& ids, host::ObjectId id)
{
    if (!id.IsNull() && !StackHolds(ids, id))
        ids.push_back(id);
}

bool StackPartReadable(host::ObjectId id)
{
    return !id.IsNull() && static_cast<bool>(host::OpenForRead<host::DbObject>(id));
}

// The insertion point plus the side-A shift of riser-type symbols, whose connection lies off
// their insertion point.
host::Point3d StackPosition(host::ObjectId id)
{
    host::Point3d position = RuleComn_getInsertPos(id);
    host::Point3d offset;
    DuctCore_GetSymbolSideOffset(L"A", id, offset);
    if (offset.x != 0.0)
        position.x += offset.x;
    if (offset.y != 0.0)
        position.y += offset.y;
    return position;
}

// object's route group, and its members into members: object itself names the group or is one
// of its parts. Null, members empty, when there is none.
host::ObjectId StackGroup(host::ObjectId object, host::ObjectIdList& members)
{
    if (RootComn_GetGroupMember(object, members) == 0)
        return object;
    const host::ObjectId group = RuleComn_getGroupID(object, kStackGroupKind);
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0) {
        members.clear();
        return {};
    }
    return group;
}

std::vector<host::Point3d> StackPartPorts(host::ObjectId part)
{
    std::vector<host::Point3d> ports;
    (void)KxComn_GetConnectPoint(part, ports, KXCONECT_LAYER.c_str(), nullptr);
    return ports;
}

// The route piece the commit has just drawn, when it may join the stack and its line passes
// within reach of the symbol's position.
bool DrawnPieceStandsAt(const host::Point3d& position)
{
    const DuctEngineState& state = DuctEngine();
    const host::ObjectId piece = state.stackDrawnPiece;
    if (piece.IsNull() || state.stackPieceJoins == 0)
        return false;
    const std::wstring name = PartNameOf(piece);
    if (!host::StartsWithCaseless(name, L"RT-") && !host::StartsWithCaseless(name, L"RTM-"))
        return false;
    const std::vector<host::Point3d> ports = StackPartPorts(piece);
    if (ports.size() < 2)
        return false;
    host::Point3d foot;
    const double distance = DuctCore_PerpendicularDistance(ports[0], ports[1], position, foot, 3);
    return distance >= 0.0 && distance < kStackReach;
}

bool HasPortAtStack(host::ObjectId part, const host::Point3d& position)
{
    const std::vector<host::Point3d> ports = StackPartPorts(part);
    return std::any_of(ports.begin(), ports.end(), [&](const host::Point3d& port) {
        return port.DistanceTo(position) < kStackReach;
    });
}

}  // namespace

void SortByHeight(const host::ObjectIdList& in, host::ObjectIdList& out)
{
    struct Entry {
        host::ObjectId id;
        double height;
    };
    std::vector<Entry> entries;
    for (host::ObjectId id : in) {
        if (id.IsNull() ||
            std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; }))
            continue;
        entries.push_back({id, DuctCore_GetS401Value(id)});
    }
    // A stable sort keeps the first of equal heights first, as the pick of the first lowest does.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.height < b.height; });
    out.clear();
    for (const Entry& entry : entries)
        out.push_back(entry.id);
}

int CollectRiserStack(host::ObjectId object, const host::ObjectIdList& ids,
                      host::ObjectIdList& risers, host::ObjectIdList& others)
{
    if (ids.empty() || !StackPartReadable(ids.front()))
        return 0;
    const host::ObjectId symbol = ids.front();
    const host::Point3d position = StackPosition(symbol);
    if (DuctCore_GetSymbolKind(symbol) != kStackRiserKind)
        return 0;

    host::ObjectIdList members;
    const host::ObjectId group = StackGroup(object, members);
    AddToStack(members, symbol);
    if (DuctCore_GetRiserFlag1() != 0)
        AddToStack(members, DuctEngine().stackPlacingSymbol);
    if (members.size() <= 1)
        return 1;

    host::ObjectIdList stackRisers;
    host::ObjectIdList stackOthers;
    // The drawn piece is looked for once, ahead of the members, as the first member's turn does.
    if (DrawnPieceStandsAt(position))
        AddToStack(stackOthers, DuctEngine().stackDrawnPiece);
    const bool riserFlagOn = DuctCore_GetRiserFlag1() != 0 || DuctCore_GetRiserFlag2() != 0;
    for (host::ObjectId member : members) {
        const double distance = position.DistanceTo(StackPosition(member));
        // Only parts at the point, or equipment reaching it with a riser flag on, can join.
        const bool near = distance < kStackReach;
        if (!near && !riserFlagOn)
            continue;
        const int kind = DuctCore_GetSymbolKind(member);
        if (!near && !(kind == kStackEquipmentKind && HasPortAtStack(member, position)))
            continue;
        if (kind == kStackRiserKind)
            stackRisers.push_back(member);
        else if (kind >= 2 && kind <= kStackEquipmentKind)
            stackOthers.push_back(member);
    }

    host::ObjectIdList sortedOthers;
    host::ObjectIdList sortedRisers;
    SortByHeight(stackOthers, sortedOthers);
    SortByHeight(stackRisers, sortedRisers);
    UpdateHeightNotes(group, position, sortedRisers, sortedOthers);
    host::ObjectIdList queued = sortedRisers;
    DuctCore_Draw3DListInPlan(queued, kStackChangedKind, 0);
    queued = sortedOthers;
    DuctCore_Draw3DListInPlan(queued, kStackChangedKind, 1);
    risers = sortedRisers;
    others = sortedOthers;
    return 1;
}

void ClearRiser3DRecords(const host::ObjectIdList& ids)
{
    for (host::ObjectId id : ids) {
        if (!host::StartsWithCaseless(PartNameOf(id), L"RBST"))
            continue;
        const bool carriesAny =
            std::any_of(kRiser3DRecords.begin(), kRiser3DRecords.end(),
                        [&](const wchar_t* app) { return hostutil::HasXData(id, app); });
        if (!carriesAny)
            continue;
        for (const wchar_t* app : kRiser3DRecords)
            (void)hostutil::WriteXDataStrings(id, app, host::StringList{}, true);
    }
}

}  // namespace tarvo::duct

int DuctCore_CollectRiserStack(host::ObjectId object, const host::ObjectIdList& ids,
                               host::ObjectIdList& risers, host::ObjectIdList& others)
{
    return tarvo::duct::CollectRiserStack(object, ids, risers, others);
}

void DuctCore_SortByHeight(const host::ObjectIdList& in, host::ObjectIdList& out)
{
    tarvo::duct::SortByHeight(in, out);
}

void DuctCore_SortByHeightTwin(const host::ObjectIdList& in, host::ObjectIdList& out)
{
    tarvo::duct::SortByHeight(in, out);
}

void DuctCore_ClearRiser3DRecords(const host::ObjectIdList& ids)
{
    tarvo::duct::ClearRiser3DRecords(ids);
}

void DuctCore_ExtendConnect3D(double length, host::StringList& connect3d)
{
    // The same move as the rebuild's stretch of a connection pair: one rule for both.
    DuctCore_StretchConnect3D(connect3d, length);
}

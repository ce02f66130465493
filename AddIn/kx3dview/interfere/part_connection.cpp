#include "AddIn/kx3dview/interfere/interference_check.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cmath>
#include <optional>

namespace kx3d {

namespace {

// The object of the handle in the working drawing; none for an empty or unknown handle.
std::optional<host::ObjectId> InterferePartOfHandle(const std::wstring& text)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || text.empty())
        return std::nullopt;
    const auto handle = host::Handle::FromText(text);
    if (!handle)
        return std::nullopt;
    auto id = db->IdFromHandle(*handle);
    if (!id || id->IsNull())
        return std::nullopt;
    return *id;
}

int InterfereRouteKindOf(host::ObjectId part)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    return kind;
}

// The connection points of the plan part on the common connection layer; empty without any.
std::vector<host::Point3d> InterfereConnectPointsOf(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// Pipes, ducts and parts on no route take part in connections.
bool InterfereConnectsByKind(host::ObjectId part)
{
    const int kind = InterfereRouteKindOf(part);
    return kind == 0 || kind == 1 || kind == 2;
}

}  // namespace

int ArePartsConnected(const std::wstring& first, const std::wstring& second)
{
    const auto a = InterferePartOfHandle(first);
    const auto b = InterferePartOfHandle(second);
    if (!a || !b)
        return -1;
    if (!InterfereConnectsByKind(*a) || !InterfereConnectsByKind(*b))
        return 0;
    const std::vector<host::Point3d> pointsA = InterfereConnectPointsOf(*a);
    const std::vector<host::Point3d> pointsB = InterfereConnectPointsOf(*b);
    // Heights are not compared: a riser meets its neighbour at another height in plan.
    for (const host::Point3d& p : pointsA)
        for (const host::Point3d& q : pointsB)
            if (std::fabs(p.x - q.x) < 0.5 && std::fabs(p.y - q.y) < 0.5)
                return 1;
    return 0;
}

int IsRouteFittingPart(const std::wstring& handle)
{
    const auto part = InterferePartOfHandle(handle);
    if (!part)
        return -1;
    const int kind = InterfereRouteKindOf(*part);
    if (kind != 1 && kind != 2)
        return 0;
    wchar_t buffer[260] = {};
    if (KxComn_GetIDByBlockName(*part, buffer) != 0)
        return -1;
    const std::wstring name = buffer;
    if (name.empty())
        return -1;
    if (name.rfind(L"RBS", 0) == 0)
        return name.size() > 3 && (name[3] == L'L' || name[3] == L'T') ? 1 : 0;
    return name.rfind(L"RB", 0) == 0 ? 1 : 0;
}

int GetLayerState(const std::wstring& layerName, bool& frozen, bool& locked)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return -1;
    auto id = table->GetId(layerName);
    if (!id)
        return -1;
    table.Close();
    auto layer = host::OpenForRead<host::LayerRecord>(*id);
    if (!layer)
        return -1;
    frozen = layer->IsFrozen();
    locked = layer->IsLocked();
    return 0;
}

}  // namespace kx3d

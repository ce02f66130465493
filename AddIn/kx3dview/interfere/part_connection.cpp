#include "AddIn/kx3dview/interfere/interference_check.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_names.h"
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

// Pipes, ducts and parts on no route take part in connections.
bool InterfereConnectsByKind(host::ObjectId part)
{
    const int kind = kxcomn::route::PartKind(part);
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
    const std::vector<host::Point3d> pointsA = kxcomn::route::ConnectPointsOf(*a);
    const std::vector<host::Point3d> pointsB = kxcomn::route::ConnectPointsOf(*b);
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
    const int kind = kxcomn::route::PartKind(*part);
    if (kind != 1 && kind != 2)
        return 0;
    const std::wstring name = kxcomn::PartNameOf(*part);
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

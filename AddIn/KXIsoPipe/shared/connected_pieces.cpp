#include "AddIn/KXIsoPipe/shared/connected_pieces.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kxisopipe {

namespace {

constexpr double kConnectDistance = 2.0;

bool NameOfClass(std::wstring_view name, PartNameClass nameClass)
{
    switch (nameClass) {
    case PartNameClass::Route:
        return host::StartsWithCaseless(name, L"RT");
    case PartNameClass::Fitting:
        return host::StartsWithCaseless(name, L"RB");
    case PartNameClass::Elbow:
        return host::StartsWithCaseless(name, L"RBL");
    case PartNameClass::Tee:
        return host::StartsWithCaseless(name, L"RBT");
    case PartNameClass::Equipment:
        return host::StartsWithCaseless(name, L"KK");
    case PartNameClass::NotEquipment:
        return !host::StartsWithCaseless(name, L"KK");
    }
    return false;
}

std::wstring PartName(host::ObjectId id)
{
    wchar_t name[260] = {};
    (void)KxComn_GetIDByBlockName(id, name);
    return name;
}

bool LinkKindAccepted(host::ObjectId id, int linkKind)
{
    if (linkKind == 0)
        return true;
    int kind = -1;
    (void)RootComn_GetBlockRootKind(id, kind);
    return kind == linkKind || kind == 0;
}

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

}  // namespace

std::vector<host::Point3d> LayerPoints(host::ObjectId part, std::wstring_view layer)
{
    std::vector<host::Point3d> points;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return points;
    const host::Matrix3d transform = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return points;
    for (host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (mark && host::EqualCaseless(mark->Layer(), layer))
            points.push_back(transform * mark->Position());
    }
    return points;
}

int NearestConnectPoint(host::ObjectId piece, const host::Point3d& point, host::Point3d& nearest,
                        double& distance)
{
    const std::vector<host::Point3d> points = LayerPoints(piece, KXCONECT_LAYER);
    if (points.empty())
        return -1;
    distance = std::numeric_limits<double>::max();
    for (const host::Point3d& p : points) {
        const double d = Distance(p, point);
        if (d < distance) {
            distance = d;
            nearest = p;
        }
    }
    return 0;
}

bool FindConnectedPieces(const std::vector<host::ObjectId>& candidates, host::ObjectId piece,
                         std::vector<host::ObjectId>& connected, PartNameClass nameClass,
                         int linkKind)
{
    connected.clear();
    const std::vector<host::Point3d> points = LayerPoints(piece, KXCONECT_LAYER);
    if (points.empty())
        return false;
    for (const host::Point3d& p : points) {
        for (host::ObjectId candidate : candidates) {
            if (candidate == piece)
                continue;
            host::Point3d nearest;
            double distance = 0.0;
            if (NearestConnectPoint(candidate, p, nearest, distance) != 0 ||
                distance > kConnectDistance)
                continue;
            if (!NameOfClass(PartName(candidate), nameClass) ||
                !LinkKindAccepted(candidate, linkKind))
                continue;
            if (std::find(connected.begin(), connected.end(), candidate) == connected.end())
                connected.push_back(candidate);
        }
    }
    return true;
}

}  // namespace kxisopipe

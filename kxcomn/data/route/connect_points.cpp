// Reading connection and length marks from part block definitions.
#include "kxcomn/data/route/connect_points.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>

namespace kxcomn::route {
namespace {

using Points = std::vector<host::Point3d>;

// Positions of the marks on the layer, relative to the definition's origin in x and y.
std::optional<Points> MarksOf(host::ObjectId block, std::wstring_view layer)
{
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return std::nullopt;
    const host::Point3d origin = definition->Origin();
    const host::ObjectIdList ids = definition->EntityIds();
    definition.Close();
    Points marks;
    for (host::ObjectId id : ids) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (!mark || host::CompareCaseless(mark->Layer(), layer) != 0)
            continue;
        host::Point3d p = mark->Position();
        p.x -= origin.x;
        p.y -= origin.y;
        marks.push_back(p);
    }
    return marks;
}

int CollectWorld(const host::BlockReference& reference, std::wstring_view layer, Points& points)
{
    const auto marks = MarksOf(reference.BlockRecordId(), layer);
    if (!marks)
        return -1;
    const host::Matrix3d transform = reference.BlockTransform();
    for (host::Point3d p : *marks)
        points.push_back(p.TransformBy(transform));
    return 0;
}

bool IsRoutePiece(const std::wstring& name)
{
    return name.size() >= 2 && name[0] == L'R' && name[1] == L'T';
}

int ConnectPointsOfReference(const host::Entity* entity, Points& points, const wchar_t* layer,
                             std::wstring* partName)
{
    const auto* reference = host::Cast<host::BlockReference>(entity);
    if (reference == nullptr || layer == nullptr)
        return -1;
    if (!host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        return -1;
    std::wstring name;
    const bool nameRead = partName != nullptr;
    if (nameRead) {
        name = PartNameOf(entity);
        *partName = name;
    }
    if (CollectWorld(*reference, layer, points) != 0)
        return -1;
    const std::size_t found = points.size();
    if (found < 2 && IsRoutePiece(nameRead ? name : PartNameOf(entity))) {
        points.clear();
        const std::wstring& other =
            host::CompareCaseless(layer, KXLENGTH_LAYER) == 0 ? KXCONECT_LAYER : KXLENGTH_LAYER;
        CollectWorld(*reference, other, points);
        if (points.size() < 2) {
            points.push_back(reference->Position());
            points.push_back(reference->Position());
        }
    }
    return found >= 1 ? 0 : -1;
}

int ConnectPointsOfId(host::ObjectId part, Points& points, const wchar_t* layer,
                      std::wstring* partName)
{
    if (part.IsNull())
        return -1;
    auto entity = host::OpenForRead<host::Entity>(part, OpensErased());
    if (!entity)
        return -1;
    return ConnectPointsOfReference(entity.get(), points, layer, partName);
}

std::optional<std::size_t> Extreme(const Points& points, const host::Point3d& from, bool nearest)
{
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = points[i].DistanceTo(from);
        if (!best || (nearest ? d < bestDistance : d > bestDistance)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int NearOf(int read, const Points& points, const host::Point3d& point, host::Point3d& result,
           int* number)
{
    if (read != 0)
        return -1;
    const auto best = Extreme(points, point, true);
    if (!best)
        return -1;
    result = points[*best];
    if (number != nullptr)
        *number = static_cast<int>(*best) + 1;
    return 0;
}

double WholeDegrees(double degrees)
{
    const double rounded = std::trunc(degrees + 0.5);
    return rounded == 360.0 ? 0.0 : rounded;
}

}  // namespace

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    Points points;
    if (ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return {};
    return points;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int KxComn_GetConnectPoint(host::ObjectId& part, std::vector<host::Point3d>& points,
                           const wchar_t* layer, std::wstring* partName) noexcept
{
    return host::Guarded(-1, [&] { return ConnectPointsOfId(part, points, layer, partName); });
}

int KxComn_GetConnectPoint(host::Entity* part, std::vector<host::Point3d>& points,
                           const wchar_t* layer, std::wstring* partName) noexcept
{
    return host::Guarded(-1,
                         [&] { return ConnectPointsOfReference(part, points, layer, partName); });
}

int KxComn_GetNearConnectPoint(host::ObjectId& part, host::Point3d& point, host::Point3d& result,
                               int* number) noexcept
{
    return host::Guarded(-1, [&] {
        Points points;
        const int read = ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr);
        return NearOf(read, points, point, result, number);
    });
}

int KxComn_GetNearConnectPoint(host::Entity* part, host::Point3d& point, host::Point3d& result,
                               int* number) noexcept
{
    return host::Guarded(-1, [&] {
        Points points;
        const int read = ConnectPointsOfReference(part, points, KXCONECT_LAYER.c_str(), nullptr);
        return NearOf(read, points, point, result, number);
    });
}

int KxComn_GetFarConnectPoint(host::ObjectId part, host::Point3d point,
                              host::Point3d& result) noexcept
{
    return host::Guarded(-1, [&] {
        Points points;
        if (ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
            return -1;
        const auto best = Extreme(points, point, false);
        if (!best)
            return -1;
        result = points[*best];
        return 0;
    });
}

int KxComn_GetDirNearConnectPoint(host::ObjectId& part, host::Point3d& p, host::Point3d& q,
                                  host::Point3d& r, host::Point3d& result) noexcept
{
    return host::Guarded(-1, [&] {
        Points points;
        if (ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
            return -1;
        const host::Vector3d wanted = p - q;
        std::optional<std::size_t> best;
        double bestDistance = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!(p - points[i]).IsEqualTo(wanted))
                continue;
            const double d = points[i].DistanceTo(r);
            if (!best || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best)
            result = points[*best];
        return 0;
    });
}

int KxComn_GetDragRootAngle(host::ObjectId block, double& angle) noexcept
{
    return host::Guarded(-1, [&] {
        const auto marks = MarksOf(block, KXCONECT_LAYER);
        if (!marks || marks->size() < 2)
            return -1;
        host::Point3d a = (*marks)[0], b = (*marks)[1];
        a.z = b.z = 0;
        angle = RootComn_Get2PointAngle(b, a);  // from a towards b
        return 0;
    });
}

int KxComn_GetDragRootLengthAngle(host::ObjectId block, double& connectLength, double& connectAngle,
                                  double& lengthMarkLength, double& lengthMarkAngle) noexcept
{
    return host::Guarded(-1, [&] {
        const auto connect = MarksOf(block, KXCONECT_LAYER);
        const auto length = MarksOf(block, KXLENGTH_LAYER);
        if (!connect || !length)
            return -1;
        const auto measure = [](Points marks, double& distance, double& angle) {
            if (marks.size() < 2)
                return;
            marks[0].z = marks[1].z = 0;
            distance = marks[0].DistanceTo(marks[1]);
            angle = WholeDegrees(RootComn_Get2PointAngle(marks[1], marks[0]));
        };
        measure(*connect, connectLength, connectAngle);
        measure(*length, lengthMarkLength, lengthMarkAngle);
        return 0;
    });
}

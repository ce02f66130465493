// Reading connection and length marks from part block definitions.
#include "kxcomn/data/route/connect_points.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_mark_memo.h"
#include "kxcomn/data/plane_points.h"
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

// The marks on the layer of a block definition, in its coordinates, and its origin.
using Marks = BlockMarks;

bool ReadDefinitionMarks(host::ObjectId block, std::wstring_view layer, Marks& marks);

// Fills marks, from the memo of a long edit when one holds them; false when the definition
// cannot be read.
bool ReadMarks(host::ObjectId block, std::wstring_view layer, Marks& marks)
{
    // The active memo is asked first and given the result of a fresh read afterwards. A failed
    // read is not kept, so the next call tries the definition again.
    ConnectMarkMemo* memo = ConnectMarkMemo::Active();
    if (memo != nullptr) {
        if (const BlockMarks* kept = memo->Find(block, layer)) {
            // Copied, because a later change to the definition would drop the kept entry.
            marks = *kept;
            return true;
        }
    }
    if (!ReadDefinitionMarks(block, layer, marks))
        return false;
    if (memo != nullptr)
        memo->Keep(block, layer, marks);
    return true;
}

// False only when the definition does not open. A definition without marks on the layer is a
// success with an empty list.
bool ReadDefinitionMarks(host::ObjectId block, std::wstring_view layer, Marks& marks)
{
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return false;
    marks.origin = definition->Origin();
    // The caller may pass a buffer still filled from the part before; without this its marks would
    // be added to this part's.
    marks.points.clear();
    // Erased entities among them fail to open below, so the list need not be filtered first
    // (which looks every entity up once more and grows the list one id at a time).
    const host::ObjectIdList ids = definition->EntityIds(true);
    definition.Close();
    for (host::ObjectId id : ids) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        // Whatever does not open as a point is passed over. The exact comparison comes first and
        // settles the usual case; otherwise layer names match without regard to case.
        if (!mark || (mark->Layer() != layer && host::CompareCaseless(mark->Layer(), layer) != 0))
            continue;
        // Marks stay in the order of the definition's entities. The numbers given out by
        // NearestNumbered and the first and second mark of the drag root functions depend on that
        // order.
        marks.points.push_back(mark->Position());
    }
    return true;
}

// Empty optional for a definition that cannot be read, as opposed to one that was read and has no
// marks.
std::optional<Marks> MarksOf(host::ObjectId block, std::wstring_view layer)
{
    Marks marks;
    if (!ReadMarks(block, layer, marks))
        return std::nullopt;
    return marks;
}

// Marks relative to the definition's origin in x and y, z set to 0.
Points DefinitionRelative(const Marks& marks)
{
    // With the origin at (10, 5), a mark at (12, 5, 3) becomes (2, 0, 0).
    Points relative;
    for (const host::Point3d& p : marks.points)
        relative.push_back({p.x - marks.origin.x, p.y - marks.origin.y, 0.0});
    return relative;
}

// World positions of the marks where the reference shows them (the block transform takes the
// definition's origin to the insertion point).
void AppendWorld(const host::BlockReference& reference, const Marks& marks, Points& points)
{
    points.reserve(points.size() + marks.points.size());  // one allocation, not one per mark
    const host::Vector3d& normal = reference.Normal();
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 1.0) {
        // The common case of a part drawn flat: insertion point, rotation about Z and scale,
        // without building the general matrix for every part a search reads.
        const double c = std::cos(reference.RotationRad()), s = std::sin(reference.RotationRad());
        const host::Scale3d& scale = reference.ScaleFactors();
        const host::Point3d& at = reference.Position();
        for (const host::Point3d& p : marks.points) {
            // Scale comes before rotation. With origin (10, 0), scale 1, a quarter turn and
            // insertion point (100, 50), the mark (12, 0) gives x = 2, y = 0 and lands on (100,
            // 52).
            const double x = (p.x - marks.origin.x) * scale.sx;
            const double y = (p.y - marks.origin.y) * scale.sy;
            const double z = (p.z - marks.origin.z) * scale.sz;
            points.push_back({at.x + c * x - s * y, at.y + s * x + c * y, at.z + z});
        }
        return;
    }
    // A tilted or mirrored normal needs the full transform. The origin is not subtracted here,
    // since the transform already accounts for it.
    const host::Matrix3d transform = reference.BlockTransform();
    for (host::Point3d p : marks.points)
        points.push_back(p.TransformBy(transform));
}

// The test is case-sensitive: "RT" and "RT5" pass, "rt5" does not. The size check guards the two
// index reads.
bool IsRoutePiece(const std::wstring& name)
{
    return name.size() >= 2 && name[0] == L'R' && name[1] == L'T';
}

// Appends the reference's world marks on the layer to points and returns 0 when there are some, -1
// otherwise. A route piece must have two ends, so with fewer than two marks it falls back on the
// other mark layer and then on its own insertion point. When the entity is no block reference, the
// layer is null or the definition cannot be read, points and partName stay as they were.
int ConnectPointsOfReference(const host::Entity* entity, Points& points, const wchar_t* layer,
                             std::wstring* partName)
{
    const auto* reference = host::Cast<host::BlockReference>(entity);
    if (reference == nullptr || layer == nullptr)
        return -1;
    // Searches read thousands of parts in a row; one buffer for their marks saves an allocation
    // per part. Everything runs on the host's main thread.
    static thread_local Marks scratch;
    if (!ReadMarks(reference->BlockRecordId(), layer, scratch))
        return -1;
    const Marks* marks = &scratch;
    std::wstring name;
    const bool nameRead = partName != nullptr;
    if (nameRead) {
        // Set even when no mark is found and the result is -1.
        name = PartNameOf(entity);
        *partName = name;
    }
    AppendWorld(*reference, *marks, points);
    // Counted before the fallback, because the result speaks of the asked layer alone. A route
    // piece with no mark there gets its substitute points and still returns -1; with one mark it
    // returns 0, but that mark is replaced below.
    const std::size_t found = points.size();
    // The name is looked up here only when the caller did not ask for it and marks are short, so
    // that most reads can do without it.
    if (found < 2 && IsRoutePiece(nameRead ? name : PartNameOf(entity))) {
        // A single mark is given up, so that marks of the two layers are not mixed in one list.
        points.clear();
        // The length layer falls back on the connection layer, and any other layer falls back on
        // the length layer.
        const std::wstring& other =
            host::CompareCaseless(layer, KXLENGTH_LAYER) == 0 ? KXCONECT_LAYER : KXLENGTH_LAYER;
        if (ReadMarks(reference->BlockRecordId(), other, scratch))
            AppendWorld(*reference, scratch, points);
        if (points.size() < 2) {
            // Added twice so that callers who take a first and a second point find both, even when
            // the other layer gave nothing.
            points.push_back(reference->Position());
            points.push_back(reference->Position());
        }
    }
    return found >= 1 ? 0 : -1;
}

int ConnectPointsOfId(host::ObjectId part, Points& points, const wchar_t* layer,
                      std::wstring* partName)
{
    // A null id or a part that does not open gives -1 and leaves points alone.
    if (part.IsNull())
        return -1;
    auto entity = host::OpenForRead<host::Entity>(part, OpensErased());
    if (!entity)
        return -1;
    return ConnectPointsOfReference(entity.get(), points, layer, partName);
}

// Index of the nearest or farthest point, empty for an empty list. The comparisons are strict, so
// the first of equals wins: from (2, 0), the points (0, 0) and (4, 0) are both 2 away and index 0
// is the answer either way.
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

// Goes by the read result and not by the list alone, since a failed read of a route piece can
// still leave substitute points in it.
std::optional<NumberedPoint> NearestNumbered(int read, const Points& points, const host::Point3d& point)
{
    if (read != 0)
        return std::nullopt;
    const auto best = Extreme(points, point, true);
    if (!best)
        return std::nullopt;
    // Numbers start at 1: the second point of the list is number 2.
    return NumberedPoint{points[*best], static_cast<int>(*best) + 1};
}

double WholeDegrees(double degrees)
{
    // For angles from zero up this rounds to the nearest degree: 89.6 gives 90, and 359.7 gives
    // 360, which is turned into 0.
    const double rounded = std::trunc(degrees + 0.5);
    return rounded == 360.0 ? 0.0 : rounded;
}

}  // namespace

std::vector<host::Point3d> ConnectPointsOf(host::ObjectId part)
{
    Points points;
    // Substitute points are discarded here when the connection layer has no mark;
    // ReadConnectPoints leaves them in the list beside its -1.
    if (ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return {};
    return points;
}

int ReadConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    return ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr);
}

std::vector<host::Point3d> MarksOfPart(host::ObjectId part, std::wstring_view layer)
{
    // The result code is dropped on purpose, so a route piece without marks on the layer yields
    // its substitute points here, while other parts yield an empty list.
    Points points;
    (void)ConnectPointsOfId(part, points, std::wstring(layer).c_str(), nullptr);
    return points;
}

std::vector<host::Point3d> MarksOfPart(const host::Entity& part, std::wstring_view layer)
{
    Points points;
    (void)ConnectPointsOfReference(&part, points, std::wstring(layer).c_str(), nullptr);
    return points;
}

std::optional<NumberedPoint> NearestConnectPoint(host::ObjectId part, const host::Point3d& point)
{
    Points points;
    const int read = ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr);
    // The number counts within the list as read. For a route piece with a single connection mark,
    // that is the list of substitute points.
    return NearestNumbered(read, points, point);
}

std::optional<NumberedPoint> NearestConnectPoint(const host::Entity& part,
                                                 const host::Point3d& point)
{
    Points points;
    const int read = ConnectPointsOfReference(&part, points, KXCONECT_LAYER.c_str(), nullptr);
    return NearestNumbered(read, points, point);
}

std::optional<host::Point3d> FarthestConnectPoint(host::ObjectId part, const host::Point3d& point)
{
    Points points;
    if (ConnectPointsOfId(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return std::nullopt;
    const auto best = Extreme(points, point, false);
    if (!best)
        return std::nullopt;
    return points[*best];
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int KxComn_GetConnectPoint(host::ObjectId& part, std::vector<host::Point3d>& points,
                           const wchar_t* layer, std::wstring* partName) noexcept
{
    // The function is noexcept, so an exception leaving it would end the process; the body runs
    // inside Guarded with -1 as the value for failure.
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
        const auto nearest = NearestConnectPoint(part, point);
        if (!nearest)
            return -1;
        // The outputs are written on success only, so after -1 the caller still has its old
        // values. number may be null.
        result = nearest->point;
        if (number != nullptr)
            *number = nearest->number;
        return 0;
    });
}

int KxComn_GetNearConnectPoint(host::Entity* part, host::Point3d& point, host::Point3d& result,
                               int* number) noexcept
{
    // Tested before the call because the pointer is dereferenced below.
    if (part == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const auto nearest = NearestConnectPoint(*part, point);
        if (!nearest)
            return -1;
        result = nearest->point;
        if (number != nullptr)
            *number = nearest->number;
        return 0;
    });
}

int KxComn_GetFarConnectPoint(host::ObjectId part, host::Point3d point,
                              host::Point3d& result) noexcept
{
    return host::Guarded(-1, [&] {
        const auto farthest = FarthestConnectPoint(part, point);
        if (!farthest)
            return -1;
        result = *farthest;
        return 0;
    });
}

// Among the connection points that pass the vector test against p and q, picks the one nearest to
// r.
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
            // Whole vectors are compared, length included. With p at (0, 0) and q at (5, 0), a
            // mark at (5, 0) passes and one at (9, 0) does not.
            if (!(p - points[i]).IsEqualTo(wanted))
                continue;
            const double d = points[i].DistanceTo(r);
            if (!best || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        // The return value 0 says that the points were read. When none passed the test, result
        // keeps the value it came with.
        if (best)
            result = points[*best];
        return 0;
    });
}

// Takes a block definition, not a placed part, so the route piece fallback does not apply and
// fewer than two connection marks give -1. The angle is not rounded, unlike those of
// KxComn_GetDragRootLengthAngle.
int KxComn_GetDragRootAngle(host::ObjectId block, double& angle) noexcept
{
    return host::Guarded(-1, [&] {
        const auto marks = MarksOf(block, KXCONECT_LAYER);
        if (!marks || marks->points.size() < 2)
            return -1;
        const Points relative = DefinitionRelative(*marks);
        const host::Point3d a = relative[0], b = relative[1];
        angle = kxcomn::DirectionDeg(b, a);  // from a towards b
        return 0;
    });
}

// Gives -1 only when the definition cannot be read. A layer with fewer than two marks leaves its
// own length and angle untouched and the result is still 0, so callers should set the four values
// beforehand.
int KxComn_GetDragRootLengthAngle(host::ObjectId block, double& connectLength, double& connectAngle,
                                  double& lengthMarkLength, double& lengthMarkAngle) noexcept
{
    return host::Guarded(-1, [&] {
        const auto connect = MarksOf(block, KXCONECT_LAYER);
        const auto length = MarksOf(block, KXLENGTH_LAYER);
        if (!connect || !length)
            return -1;
        const auto measure = [](const Marks& found, double& distance, double& angle) {
            const Points marks = DefinitionRelative(found);
            if (marks.size() < 2)
                return;
            // Measured in the plane, since the relative marks have z = 0: with the origin at (1,
            // 1), marks at (1, 1) and (4, 5) become (0, 0) and (3, 4), a distance of 5.
            distance = marks[0].DistanceTo(marks[1]);
            angle = WholeDegrees(kxcomn::DirectionDeg(marks[1], marks[0]));
        };
        measure(*connect, connectLength, connectAngle);
        measure(*length, lengthMarkLength, lengthMarkAngle);
        return 0;
    });
}

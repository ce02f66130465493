// Connection points added to equipment parts and the points the connection modes compute.
#include "tarvo/equipment/tools/equipment_connect_points.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::equipment::tools {
namespace {

// Adds connection points to an equipment's block definition, reads them back in drawing
// coordinates, and computes where new ones would stand along a face line. Adding and reading agree
// on two marks: the point's layer, tested here, and the application record on an added point. The
// division and pattern functions only return positions, while the walk keeps its state in a
// FaceWalk that StartFaceWalk has to fill before StepFaceWalk moves it. Points to add are taken in
// block coordinates; points read back have passed through the reference's transform.
bool IsConnectPointOf(const host::PointEntity& point)
{
    return host::EqualCaseless(point.Layer(), KXCONECT_LAYER);
}

host::Point3d AlongLine(const host::Point3d& start, const host::Point3d& end, double fraction)
{
    return start + (end - start) * fraction;
}

}  // namespace

int AddEquipmentConnectPoint(host::ObjectId equipment, const host::Point3d& point, bool extended)
{
    host::ObjectId definition;
    {
        auto reference = host::OpenForRead<host::BlockReference>(equipment, true);
        if (!reference)
            return -1;
        definition = reference->BlockRecordId();
    }
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (!block)
        return -1;
    int color = 1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto existing = host::OpenForRead<host::PointEntity>(id);
        if (!existing || !IsConnectPointOf(*existing))
            continue;
        // A point already standing here ends the call before anything is written. It keeps its own
        // mark, whatever extended asks for.
        if (existing->Position().IsEqualTo(point))
            return 0;
        color = existing->ColorIndex();
    }
    auto added = std::make_unique<host::PointEntity>(point);
    (void)added->SetLayer(KXCONECT_LAYER);
    (void)added->SetColorIndex(color);
    // Readers test only whether the record is there, not its text, so the application name alone
    // carries the meaning.
    const host::StringList mark{L"1"};
    (void)SetXDataStrings(*added, extended ? kExtendedPointApp : kAppendedPointApp, &mark);
    (void)block->AppendEntity(std::move(added));
    return 0;
}

int GetEquipmentConnectPoints(host::ObjectId equipment, std::vector<host::Point3d>& points,
                              std::vector<std::wstring>& entries, host::Extents3d& extents)
{
    points.clear();
    entries.clear();
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    if (!reference)
        return -1;
    // When the extents cannot be computed the caller's value stays as it was and the points are
    // still read.
    if (const host::Result<host::Extents3d> box = reference->GeomExtents())
        extents = *box;
    const host::Matrix3d toDrawing = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point || !IsConnectPointOf(*point))
            continue;
        const bool added = hostutil::HasXData(*point, kExtendedPointApp) ||
                           hostutil::HasXData(*point, kAppendedPointApp);
        // Both lists grow once per accepted point, so an index names the same point in each. An
        // added point with handle 2A gives "2A|1", whichever of the two records it carries.
        entries.push_back(id.GetHandle().ToText() + (added ? L"|1" : L"|0"));
        // The transform takes the definition's origin off first.
        host::Point3d at = point->Position();
        at.TransformBy(toDrawing);
        at.z = 0;
        points.push_back(at);
    }
    return points.empty() ? -1 : 0;
}

std::vector<host::Point3d> EqualDivisionPoints(const host::Point3d& start, const host::Point3d& end,
                                               int count, bool countIsPoints)
{
    std::vector<host::Point3d> points;
    // On a face from 0 to 100, a count of 4 makes 4 parts and points at 25, 50 and 75; with
    // countIsPoints it makes 5 parts and points at 20, 40, 60 and 80. The ends are left out, and a
    // single part gives no point.
    const int parts = count + (countIsPoints ? 1 : 0);
    for (int i = 1; i < parts; ++i)
        points.push_back(AlongLine(start, end, static_cast<double>(i) / parts));
    return points;
}

std::vector<host::Point3d> PatternPoints(const host::Point3d& start, const host::Point3d& end,
                                         int count)
{
    std::vector<host::Point3d> points;
    // Four points on a face from 0 to 100 stand at 12.5, 37.5, 62.5 and 87.5, so the margin at
    // each end is half the gap between neighbours.
    for (int k = 0; k < count; ++k)
        points.push_back(AlongLine(start, end, (2.0 * k + 1) / (2.0 * count)));
    return points;
}

FaceWalk StartFaceWalk(const host::Point3d& start, const host::Point3d& end, double rotationDeg,
                       double scale)
{
    constexpr double pi = std::numbers::pi;
    double a = host::AngleOf(start, end);
    FaceWalk walk;
    walk.at = AlongLine(start, end, 0.5);
    // Folding by half a turn makes the direction independent of which end of the line is the
    // start: 180° becomes 0°. For equipment turned by 180° the next step adds the half turn back,
    // and the part's own rotation then shows the walk as 0° on the drawing.
    if (a >= pi)
        a -= pi;
    if (rotationDeg > 135 && rotationDeg <= 315)
        a += pi;
    walk.angleRad = a;
    // StepFaceWalk divides by this scale, so zero is replaced by 1.
    walk.scale = scale != 0 ? scale : 1;
    return walk;
}

host::Point3d StepFaceWalk(FaceWalk& walk, double distance)
{
    // The walk runs in block coordinates: 100 drawing units at scale 2 move it by 50. Steps add
    // up, and a negative distance walks back.
    const double step = distance / walk.scale;
    walk.at.x += step * std::cos(walk.angleRad);
    walk.at.y += step * std::sin(walk.angleRad);
    return walk.at;
}

}  // namespace tarvo::equipment::tools

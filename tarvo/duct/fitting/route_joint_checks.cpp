// Route joint checks: the outline ray test, the axis projection, the arm ends and the branch side.
#include "tarvo/duct/fitting/route_joint_checks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace tarvo::duct {
namespace {

// Answers geometric questions about the joints of a route. Directions to be compared are first
// rounded to whole degrees and normalised, which is what lets the tests use ==. The outline test
// brings the point into the block's frame, clones the definition's entities and shoots rays from
// the point until one gets out. The branch side and riser arrow rules depend on their arguments,
// and DuctCore_ wrappers fetch those from the engine, the palette and the drawing.
// DuctCore_PruneElbowConnectPoints is the one routine here that opens entities for writing.
constexpr double kRayLength = 100000.0;
constexpr double kRayStepDeg = 5.0;
constexpr double kSamePointTolerance = 1.0;
constexpr int kArrowControl = 265;

host::Point3d Polar(const host::Point3d& from, double angleDeg, double distance)
{
    host::Point3d point;
    RootComn_PointRotation4(from, distance, angleDeg, point);
    return point;
}

// The angle rounded half up to whole degrees and normalised.
double RoundedAngle(double angleDeg)
{
    // Rounding comes first so that a value rounded up to a full turn, such as 359.6 to 360, still
    // passes through the normalisation.
    return KXComn_AngleAptitude(KxComn_C4O5I(angleDeg));
}

// The direction from a to b, rounded half up to whole degrees and normalised.
double RoundedDirection(const host::Point3d& a, const host::Point3d& b)
{
    return RoundedAngle(RootComn_Get2PointAngle(b, a));
}

double Opposite(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg + 180.0);
}

bool AlongOrOpposite(double angleDeg, double lineDeg)
{
    // Exact equality needs whole, normalised degrees, so both arguments have to come from
    // RoundedAngle or RoundedDirection. For a line at 270 the opposite is 450, normalised to 90.
    return angleDeg == lineDeg || angleDeg == Opposite(lineDeg);
}

// The point in the block's own frame: moved by the position, turned back by the rotation about
// the definition's origin, rounded to whole units and divided by the scale.
host::Point3d PointInBlock(const host::BlockReference& reference, const host::Point3d& origin,
                           const host::Point3d& point)
{
    host::Point3d local(point.x - reference.Position().x, point.y - reference.Position().y,
                        point.z - reference.Position().z);
    const double rotationDeg = DuctCore_Round3(reference.RotationRad() * 180.0 / std::numbers::pi);
    if (rotationDeg != 0.0) {
        // Turning back keeps the plan distance from the origin and takes the rotation off the
        // direction: a point seen at 120 degrees in a block turned by 30 goes to 90.
        const double distance = std::hypot(local.x - origin.x, local.y - origin.y);
        const double direction =
            KXComn_AngleAptitude(RootComn_Get2PointAngle(local, origin) - rotationDeg);
        local = Polar(host::Point3d(origin.x, origin.y, local.z), direction, distance);
    }
    const double scale[3] = {reference.ScaleFactors().sx, reference.ScaleFactors().sy,
                             reference.ScaleFactors().sz};
    double* coordinates[3] = {&local.x, &local.y, &local.z};
    for (int i = 0; i < 3; ++i) {
        *coordinates[i] = std::trunc(*coordinates[i] + 0.5);
        // Division follows the rounding, so the result can be fractional: 101 at a scale of 2
        // gives 50.5. A zero scale leaves its coordinate undivided.
        if (scale[i] != 0.0)
            *coordinates[i] /= scale[i];
    }
    return local;
}

// The definition's outline entities, transformed into the world when asked.
// An outline entity with its plan box, widened by the point tolerance, when it has one.
struct OutlinePiece {
    std::unique_ptr<host::Entity> shape;
    bool boxed = false;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

std::vector<OutlinePiece> OutlineEntities(const host::BlockRecord& definition,
                                          const host::BlockReference& reference, bool world)
{
    std::vector<OutlinePiece> outline;
    for (const host::ObjectId id : definition.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        if (host::EqualCaseless(layer, KXCONECT_LAYER) || host::EqualCaseless(layer, KXHIDE_LAYER))
            continue;
        // The piece owns a clone, so transforming it leaves the block definition as it is.
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        OutlinePiece piece;
        piece.shape.reset(static_cast<host::Entity*>(copy.release()));
        if (world)
            (void)piece.shape->TransformBy(reference.BlockTransform());
        // The box is taken after the transform so that it is in the same frame as the shape. A
        // shape without a valid box stays unboxed, and MayMeet then lets it through to the full
        // intersection.
        if (const auto box = piece.shape->GeomExtents(); box && box->IsValid()) {
            piece.boxed = true;
            piece.minX = box->Min().x - kSamePointTolerance;
            piece.minY = box->Min().y - kSamePointTolerance;
            piece.maxX = box->Max().x + kSamePointTolerance;
            piece.maxY = box->Max().y + kSamePointTolerance;
        }
        outline.push_back(std::move(piece));
    }
    return outline;
}

// False only when the segment from a to b passes wholly outside the piece's plan box, so that
// the intersection is not worth computing (the clipping of the segment by the box's slabs).
bool MayMeet(const host::Point3d& a, const host::Point3d& b, const OutlinePiece& piece)
{
    if (!piece.boxed)
        return true;
    // enter and leave are fractions of the segment, 0 at a and 1 at b. Both clips narrow the same
    // pair, so the second also fails when x and y are within their ranges only at different places
    // along the segment.
    double enter = 0.0, leave = 1.0;
    const auto clip = [&](double from, double delta, double low, double high) {
        if (delta == 0.0)
            return from >= low && from <= high;
        double t0 = (low - from) / delta, t1 = (high - from) / delta;
        if (t0 > t1)
            std::swap(t0, t1);
        // From 0 with a delta of 100000, a range of 200 to 300 gives 0.002 to 0.003. A range of
        // -300 to -200 gives a leave of -0.002, below enter at 0, so the box lies behind the
        // start.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        return enter <= leave;
    };
    return clip(a.x, b.x - a.x, piece.minX, piece.maxX) &&
           clip(a.y, b.y - a.y, piece.minY, piece.maxY);
}

}  // namespace

int ClassifyBranchSide(const host::Point3d& corner, const host::Point3d& point1,
                       const host::Point3d& point2, const host::Point3d& point3,
                       int branchSideSetting)
{
    const double a1 = RoundedDirection(corner, point1);
    const double a2 = RoundedDirection(corner, point2);
    const double a3 = RoundedDirection(corner, point3);
    // The first point is tested first and so wins when both lie along the third one's line. With
    // directions 90, 180 and 0 only the second does, and a setting of 1 gives 1; with 0, 90 and
    // 180 the first does, and 1 gives 2.
    if (!AlongOrOpposite(a1, a3)) {
        if (!AlongOrOpposite(a2, a3))
            return 0;
        return branchSideSetting == 1 || branchSideSetting == 2 ? branchSideSetting : 0;
    }
    if (branchSideSetting == 1)
        return 2;
    if (branchSideSetting == 2)
        return 1;
    return 0;
}

bool RiserArrowAligned(const std::wstring& arrow, double riserRotationDeg, bool placedSingly,
                       double lineDirectionDeg, double directionDeg)
{
    const double rot = RoundedAngle(riserRotationDeg);
    // The line direction is rounded before the subtraction and the difference after it. A
    // direction of 90.4 against a line at 89.6 gives 90.4 - 90 = 0.4, which rounds to 0 and counts
    // as along the line.
    const double c = RoundedAngle(directionDeg - RoundedAngle(lineDirectionDeg));
    const bool alongLine = c == 0.0 || c == 180.0;
    const bool testU = (rot == 90.0 || rot == 270.0) && alongLine;
    const bool testV = (rot == 0.0 || rot == 180.0) && alongLine;
    // placedSingly swaps the two tests: with rot 90 and c 0 an up arrow accepts a riser not placed
    // singly and rejects one placed singly.
    if (arrow == LoadText(res::kPaletteArrowUp) || arrow == LoadText(res::kPaletteArrowDown))
        return placedSingly ? testV : testU;
    if (arrow == LoadText(res::kPaletteArrowRight) || arrow == LoadText(res::kPaletteArrowLeft))
        return placedSingly ? testU : testV;
    return false;
}

}  // namespace tarvo::duct

int DuctCore_ClassifyBranchSide(const host::Point3d& corner, const host::Point3d& point1,
                                const host::Point3d& point2, const host::Point3d& point3)
{
    return tarvo::duct::ClassifyBranchSide(corner, point1, point2, point3,
                                           tarvo::duct::DuctEngine().branchSideSetting);
}

bool DuctCore_IsRiserArrowAligned(const tarvo::duct::DuctPaletteModel* palette,
                                  host::ObjectId riser, host::ObjectId line, double directionDeg)
{
    using namespace tarvo::duct;
    if (palette == nullptr)
        return false;
    auto reference = host::OpenForRead<host::BlockReference>(riser);
    if (!reference)
        return false;
    const double rotationDeg = reference->RotationRad() * 180.0 / std::numbers::pi;
    reference.Close();
    double lineDeg = 0.0;
    if (auto segment = host::OpenForRead<host::Line>(line))
        lineDeg = RootComn_Get2PointAngle(segment->End(), segment->Start());
    const bool single = host::WtoI(DuctCore_GetDuctParaByKey(riser, L"単独配置:")) != 0;
    return RiserArrowAligned(palette->FieldText(tarvo::duct::DuctPaletteField::ViewDirection),
                             rotationDeg, single, lineDeg, directionDeg);
}

int DuctCore_IsPointOnFittingOutline(host::ObjectId fitting, const host::Point3d& point, int world)
{
    using namespace tarvo::duct;
    if (!host::OpenForRead<host::Entity>(fitting))
        return -1;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (!reference)
        return 0;
    auto definition = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!definition)
        return -1;
    const host::Point3d inBlock = PointInBlock(*reference, definition->Origin(), point);
    const auto outline = OutlineEntities(*definition, *reference, world != 0);
    for (double angle = 0.0; angle < 360.0; angle += kRayStepDeg) {
        const host::Line ray(inBlock, Polar(inBlock, angle, kRayLength));
        std::vector<host::Point3d> hits;
        const host::Point3d end = ray.End();
        for (const OutlinePiece& piece : outline)
            if (MayMeet(inBlock, end, piece))
                (void)host::IntersectWith(ray, *piece.shape, host::Intersect::OnBothOperands,
                                          hits);
        // One free ray settles it, so a point in a notch that a ray can leave counts as outside
        // too. A ray is 100000 long, and an outline beyond that is not met.
        if (hits.empty())
            return 1;
        // A ray with two or more hits proves nothing, even if one of them is at the point, and the
        // next angle is tried.
        if (hits.size() == 1 && hits[0].DistanceTo(inBlock) <= kSamePointTolerance)
            return 1;
    }
    return 0;
}

void DuctCore_PruneElbowConnectPoints(host::ObjectId fitting)
{
    using namespace tarvo::duct;
    const std::wstring code =
        DuctCore_GetDuctParaByKey(fitting, tarvo::LoadText(tarvo::res::kDoubleLineProgramKey));
    const int variant = host::WtoI(DuctCore_GetDuctParaByKey(fitting, L"VsNo:"));
    if (!host::EqualCaseless(code, L"LJD121K") || (variant != 1 && variant != 2))
        return;
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (!reference)
        return;
    const host::ObjectId definitionId = reference->BlockRecordId();
    const host::Matrix3d transform = reference->BlockTransform();
    const host::Point3d position = reference->Position();
    reference.Close();

    struct Port {
        host::ObjectId id;
        double distance = 0.0;
    };
    std::vector<Port> ports;
    {
        // This scope ends the reading of the definition before its points are opened for writing.
        auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
        if (!definition)
            return;
        for (const host::ObjectId id : definition->EntityIds()) {
            auto point = host::OpenForRead<host::PointEntity>(id);
            if (point && host::EqualCaseless(point->Layer(), KXCONECT_LAYER))
                ports.push_back({id, (transform * point->Position()).DistanceTo(position)});
        }
    }
    if (ports.size() <= 2)
        return;
    // Stable: on equal distances the earlier point keeps its place.
    std::stable_sort(ports.begin(), ports.end(),
                     [](const Port& a, const Port& b) { return a.distance > b.distance; });
    // Distances of 500, 300, 300 and 0 keep the 500 and the earlier 300. The points belong to the
    // definition, so every reference to that block loses the erased ones.
    for (std::size_t i = 2; i < ports.size(); ++i) {
        if (auto point = host::OpenForWrite<host::PointEntity>(ports[i].id))
            (void)point->Erase();
    }
}

int DuctCore_ProjectPointsOnLine(const host::Point3d& start, const host::Point3d& end,
                                 host::Point3d& a, host::Point3d& b)
{
    using namespace tarvo::duct;
    const double f = RoundedDirection(start, end);
    // Both tests use the points as passed in, before either is moved. On an axis from (0,0) to
    // (1000,0) a point at (400,30) sees the end at 357 degrees and is projected to (400,0); at
    // (400,3) the direction rounds to 0 and it stays.
    const bool hAlong = AlongOrOpposite(RoundedDirection(a, end), f);
    const bool lAlong = AlongOrOpposite(RoundedDirection(start, b), f);
    if (AlongOrOpposite(RoundedDirection(a, b), f) && hAlong && lAlong)
        return 0;
    int result = 0;
    const auto project = [&](host::Point3d& p) {
        // The 100 only gives the perpendicular a second point. Its direction comes from the
        // rounded f, while the axis is the exact line from start to end.
        const auto foot = host::IntersectLines2d(start, end, p, Polar(p, f + 90.0, 100.0), true);
        if (!foot) {
            result = -1;
            return;
        }
        p = *foot;
        result = 0;
    };
    if (!hAlong)
        project(a);
    if (!lAlong)
        project(b);
    return result;
}

int DuctCore_SetArmEnds(int arm, host::Point3d p, host::Point3d q, host::Point3d firstPoints[3],
                        host::Point3d secondPoints[3], double angles[3])
{
    if (arm < 0 || arm > 2)
        return -1;
    const auto isOrigin = [](const host::Point3d& point) {
        return point.x == 0.0 && point.y == 0.0 && point.z == 0.0;
    };
    // Puts a point at the origin first, so that the angle is measured from it: P (0,500,0) with Q
    // at the origin is stored as the origin, then (0,500,0), at 90 degrees. With both at the
    // origin, or neither, the order stays.
    if (!isOrigin(p) && isOrigin(q))
        std::swap(p, q);
    firstPoints[arm] = p;
    secondPoints[arm] = q;
    angles[arm] = KXComn_AngleAptitude(std::trunc(RootComn_Get2PointAngle(q, p) + 0.5));
    return 0;
}

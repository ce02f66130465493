#include "host/db/entities/grips_osnaps.h"

#include "host/base/result.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/curve_pieces.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/spline.h"
#include "host/db/entities/text.h"
#include "host/db/entities/xline.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace host {
namespace {

using geometry::CurvePiece;
using Kind = CurvePiece::Kind;

void AddIfNew(std::vector<Point3d>& points, const Point3d& p)
{
    for (const Point3d& q : points) {
        if (q.IsEqualTo(p))
            return;
    }
    points.push_back(p);
}

void AppendAll(std::vector<Point3d>& points, std::initializer_list<Point3d> more)
{
    points.insert(points.end(), more.begin(), more.end());
}

// Grips of a bulged path: each vertex, then the middle of the arc segment starting there.
void PathGrips(const Curve& path, const std::vector<double>& bulges, std::vector<Point3d>& points)
{
    for (std::size_t i = 0; i < bulges.size(); ++i) {
        if (auto p = path.PointAtParam(static_cast<double>(i)))
            points.push_back(*p);
        if (bulges[i] != 0.0) {
            if (auto mid = path.PointAtParam(i + 0.5))
                points.push_back(*mid);
        }
    }
}

bool IsFullTurn(const CurvePiece& p)
{
    return p.last - p.first >= kTwoPi - 1e-12;
}
bool IsFinite(const CurvePiece& p)
{
    return std::isfinite(p.first) && std::isfinite(p.last);
}

// True for a conic whose axes are perpendicular and equally long.
bool IsCircular(const CurvePiece& p)
{
    const double r = p.axisU.Length();
    return std::abs(p.axisV.Length() - r) <= 1e-12 * r &&
           std::abs(p.axisU.DotProduct(p.axisV)) <= 1e-12 * r * r;
}

// The angle on the piece, moved into its drawn range; false when it is not drawn there.
bool OnConic(const CurvePiece& p, double angleRad, double& param)
{
    param = p.first + NormalizeAngle(angleRad - p.first);
    return param <= p.last + 1e-12 || IsFullTurn(p);
}

// The angle of a point seen from a circular piece's centre, in the piece's axes.
double AngleOnCircle(const CurvePiece& p, const Point3d& point)
{
    const Vector3d w = point - p.origin;
    return std::atan2(w.DotProduct(p.axisV), w.DotProduct(p.axisU));
}

void PieceSnaps(const CurvePiece& p, OsnapMode mode, const Point3d& lastPoint,
                std::vector<Point3d>& points)
{
    switch (mode) {
        case OsnapMode::End:
            if (IsFinite(p) && !(p.kind == Kind::Conic && IsFullTurn(p)))
                AppendAll(points, {p.At(p.first), p.At(p.last)});
            else if (std::isfinite(p.first) && p.kind == Kind::Straight)
                points.push_back(p.At(p.first));  // a ray's base
            break;
        case OsnapMode::Middle:
            if (p.kind == Kind::Straight && !std::isfinite(p.first) && !std::isfinite(p.last))
                points.push_back(p.origin);  // a construction line's base
            else if (p.kind != Kind::Sampled && IsFinite(p) &&
                     !(p.kind == Kind::Conic && IsFullTurn(p)))
                points.push_back(p.At((p.first + p.last) / 2.0));
            break;
        case OsnapMode::Center:
            if (p.kind == Kind::Conic)
                points.push_back(p.origin);
            break;
        case OsnapMode::Quadrant:
            if (p.kind == Kind::Conic) {
                for (int k = 0; k < 4; ++k) {
                    double param = 0.0;
                    if (OnConic(p, k * kHalfPi, param))
                        points.push_back(p.At(param));
                }
            }
            break;
        case OsnapMode::Perpendicular:
            if (p.kind == Kind::Straight) {
                const double t = (lastPoint - p.origin).DotProduct(p.direction) /
                                 p.direction.DotProduct(p.direction);
                if (t >= p.first - 1e-12 && t <= p.last + 1e-12)
                    points.push_back(p.At(t));
            } else if (p.kind == Kind::Conic && IsCircular(p)) {
                double param = 0.0;
                if (OnConic(p, AngleOnCircle(p, lastPoint), param))
                    points.push_back(p.At(param));
            }
            break;
        case OsnapMode::Tangent:
            if (p.kind == Kind::Conic && IsCircular(p)) {
                const Vector3d normal = p.axisU.CrossProduct(p.axisV).Normal();
                Vector3d w = lastPoint - p.origin;
                w -= normal * w.DotProduct(normal);
                const double d = w.Length(), r = p.axisU.Length();
                if (d <= r)
                    break;  // no tangent from inside or on the circle
                const double angle = AngleOnCircle(p, lastPoint), spread = std::acos(r / d);
                for (double a : {angle + spread, angle - spread}) {
                    double param = 0.0;
                    if (OnConic(p, a, param))
                        points.push_back(p.At(param));
                }
            }
            break;
        default:
            break;
    }
}

Status InsertionSnaps(const Entity& entity, std::vector<Point3d>& points)
{
    if (const auto* text = Cast<Text>(&entity)) {
        points.push_back(text->Position());
        if (!text->IsDefaultAlignment())
            points.push_back(text->AlignmentPoint());
    } else if (const auto* mtext = Cast<MText>(&entity)) {
        points.push_back(mtext->Location());
    } else if (Cast<BlockReference>(&entity) != nullptr) {
        return GripPoints(entity, points);
    }
    return Status::Ok;
}

Status Snaps(const Entity& entity, OsnapMode mode, const Point3d& pickPoint,
             const Point3d& lastPoint, std::vector<Point3d>& points,
             const std::vector<const Entity*>& others)
{
    switch (mode) {
        case OsnapMode::Insertion:
            return InsertionSnaps(entity, points);
        case OsnapMode::Node:
            if (const auto* point = Cast<PointEntity>(&entity))
                points.push_back(point->Position());
            return Status::Ok;
        case OsnapMode::Intersection:
            for (const Entity* other : others) {
                if (other != nullptr && other != &entity)
                    (void)IntersectWith(entity, *other, Intersect::OnBothOperands, points);
            }
            return Status::Ok;
        default:
            break;
    }
    // Polylines and blocks: the snaps of their pieces, the nearest one for Nearest.
    if (Cast<BlockReference>(&entity) != nullptr || Cast<Polyline>(&entity) != nullptr ||
        Cast<Polyline2d>(&entity) != nullptr || Cast<Polyline3d>(&entity) != nullptr) {
        std::vector<std::unique_ptr<Entity>> parts;
        if (entity.Explode(parts) != Status::Ok)
            return Status::Ok;
        std::vector<Point3d> found;
        for (const auto& part : parts)
            (void)Snaps(*part, mode, pickPoint, lastPoint, found, others);
        if (mode == OsnapMode::Nearest && !found.empty()) {
            const Point3d* best = &found.front();
            for (const Point3d& p : found) {
                if (p.DistanceTo(pickPoint) < best->DistanceTo(pickPoint))
                    best = &p;
            }
            points.push_back(*best);
            return Status::Ok;
        }
        std::vector<Point3d> unique;
        for (const Point3d& p : found)
            AddIfNew(unique, p);
        points.insert(points.end(), unique.begin(), unique.end());
        return Status::Ok;
    }
    const auto* curve = Cast<Curve>(&entity);
    if (curve == nullptr)
        return Status::Ok;
    if (mode == OsnapMode::Nearest) {
        if (auto p = curve->ClosestPointTo(pickPoint))
            points.push_back(*p);
        return Status::Ok;
    }
    std::vector<CurvePiece> pieces;
    std::vector<std::unique_ptr<Entity>> keepAlive;
    if (geometry::MakeCurvePieces(entity, pieces, keepAlive) != Status::Ok)
        return Status::Ok;
    for (const CurvePiece& piece : pieces)
        PieceSnaps(piece, mode, lastPoint, points);
    return Status::Ok;
}

bool IsOneMode(OsnapMode mode)
{
    const int bits = static_cast<int>(mode);
    return bits > 0 && bits <= static_cast<int>(OsnapMode::Nearest) && (bits & (bits - 1)) == 0;
}

Status Grips(const Entity& entity, std::vector<Point3d>& points)
{
    if (const auto* line = Cast<Line>(&entity)) {
        AppendAll(points, {line->Start(), line->Start() + (line->End() - line->Start()) * 0.5,
                           line->End()});
    } else if (const auto* arc = Cast<Arc>(&entity)) {
        AppendAll(points, {*arc->StartPoint(),
                           *arc->PointAtParam(arc->StartAngleRad() + arc->SweepRad() / 2.0),
                           *arc->EndPoint(), arc->Center()});
    } else if (const auto* circle = Cast<Circle>(&entity)) {
        points.push_back(circle->Center());
        for (int k = 0; k < 4; ++k)
            points.push_back(*circle->PointAtParam(k * kHalfPi));
    } else if (const auto* ellipse = Cast<Ellipse>(&entity)) {
        const Point3d c = ellipse->Center();
        AppendAll(points, {c, c + ellipse->MajorAxis(), c + ellipse->MinorAxis(),
                           c - ellipse->MajorAxis(), c - ellipse->MinorAxis()});
        if (!ellipse->IsClosed())
            AppendAll(points, {*ellipse->StartPoint(), *ellipse->EndPoint()});
    } else if (const auto* pline = Cast<Polyline>(&entity)) {
        std::vector<double> bulges;
        for (int i = 0; i < pline->NumVerts(); ++i) {
            const bool arcStarts = pline->SegmentType(i) == Polyline::SegType::Arc;
            bulges.push_back(arcStarts ? pline->BulgeAt(i).ValueOr(0.0) : 0.0);
        }
        PathGrips(*pline, bulges, points);
    } else if (const auto* pline2d = Cast<Polyline2d>(&entity)) {
        std::vector<double> bulges;
        const int count = pline2d->NumVerts();
        for (int i = 0; i < count; ++i) {
            const bool hasNext = i + 1 < count || pline2d->IsClosed();
            bulges.push_back(hasNext ? pline2d->Vertices()[i].bulge : 0.0);
        }
        PathGrips(*pline2d, bulges, points);
    } else if (const auto* pline3d = Cast<Polyline3d>(&entity)) {
        for (const Vertex3d& v : pline3d->Vertices())
            points.push_back(v.position);
    } else if (const auto* spline = Cast<Spline>(&entity)) {
        const auto& source =
            spline->FitPoints().empty() ? spline->ControlPoints() : spline->FitPoints();
        points.insert(points.end(), source.begin(), source.end());
    } else if (const auto* xline = Cast<Xline>(&entity)) {
        const Point3d b = xline->BasePoint();
        AppendAll(points, {b, b + xline->UnitDir(), b - xline->UnitDir()});
    } else if (const auto* ray = Cast<Ray>(&entity)) {
        AppendAll(points, {ray->BasePoint(), ray->BasePoint() + ray->UnitDir()});
    } else if (const auto* point = Cast<PointEntity>(&entity)) {
        points.push_back(point->Position());
    } else if (const auto* text = Cast<Text>(&entity)) {
        points.push_back(text->Position());
        if (!text->IsDefaultAlignment())
            points.push_back(text->AlignmentPoint());
    } else if (const auto* mtext = Cast<MText>(&entity)) {
        points.push_back(mtext->Location());
    } else if (const auto* ref = Cast<BlockReference>(&entity)) {
        points.push_back(ref->Position());
        for (ObjectId id : ref->AttributeIds()) {
            if (auto attribute = OpenForRead<Attribute>(id))
                points.push_back(attribute->Position());
        }
    } else {
        return Status::NotApplicable;
    }
    return Status::Ok;
}

}  // namespace

Status GripPoints(const Entity& entity, std::vector<Point3d>& points)
{
    return Guarded(Status::Error, [&] {
        std::vector<Point3d> found;
        const Status s = Grips(entity, found);
        points.insert(points.end(), found.begin(), found.end());
        return s;
    });
}

Status OsnapPoints(const Entity& entity, OsnapMode mode, const Point3d& pickPoint,
                   const Point3d& lastPoint, std::vector<Point3d>& points,
                   const std::vector<const Entity*>& others)
{
    if (!IsOneMode(mode))
        return Status::InvalidInput;
    return Guarded(Status::Error, [&] {
        std::vector<Point3d> found;
        const Status s = Snaps(entity, mode, pickPoint, lastPoint, found, others);
        points.insert(points.end(), found.begin(), found.end());
        return s;
    });
}

}  // namespace host

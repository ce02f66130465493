/*
 * Breaks an entity into simple parametric pieces: straight ones, conics, and splines evaluated
 * through the curve itself. MakeCurvePieces calls AppendPieces, which picks the form by entity
 * type, explodes polylines and block references, and calls itself for the parts of a block. Each
 * piece carries its own parameter range and an extended one for use beyond its ends. Straight and
 * conic pieces hold their geometry by value, while a sampled piece points at its spline, so the
 * source entity and the keepAlive list must outlive the pieces.
 */
#include "host/db/entities/curve_pieces.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/spline.h"
#include "host/db/entities/xline.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host::geometry {
namespace {

// Marks a range without an end, as for rays, xlines and extended lines.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Blocks nest rarely deeper than a few levels; deeper means a block that shows itself.
constexpr int kMaxBlockDepth = 16;

// Drops the point onto the plane through the world origin that is perpendicular to along: (1,2,3)
// along (0,0,2) gives (1,2,0). The length of along does not matter, but it must not be zero.
Point3d Projected(const Point3d& p, const Vector3d& along)
{
    const Vector3d n = along.Normal();
    return p - n * p.AsVector().DotProduct(n);
}

Vector3d Projected(const Vector3d& v, const Vector3d& along)
{
    const Vector3d n = along.Normal();
    return v - n * v.DotProduct(n);
}

// Points are origin + direction * t with the direction as given. A line passes end minus start, so
// t runs 0 to 1; a ray or xline passes a unit vector, so t is a length.
CurvePiece Straight(const Point3d& origin, const Vector3d& direction, double first, double last,
                    double extendedFirst, double extendedLast)
{
    CurvePiece piece;
    piece.kind = CurvePiece::Kind::Straight;
    piece.origin = origin;
    piece.direction = direction;
    piece.first = first;
    piece.last = last;
    piece.extendedFirst = extendedFirst;
    piece.extendedLast = extendedLast;
    return piece;
}

// A conic over [startRad, startRad + sweepRad]; extended, over the whole turn from startRad.
CurvePiece Conic(const Point3d& center, const Vector3d& axisU, const Vector3d& axisV,
                 double startRad, double sweepRad)
{
    CurvePiece piece;
    piece.kind = CurvePiece::Kind::Conic;
    piece.origin = center;
    piece.axisU = axisU;
    piece.axisV = axisV;
    piece.first = startRad;
    piece.last = startRad + sweepRad;
    // The extended range starts where the piece does, so an arc from pi/2 to 3 pi/2 extends from
    // pi/2 to 5 pi/2 and its own range is the first part.
    piece.extendedFirst = startRad;
    piece.extendedLast = startRad + kTwoPi;
    return piece;
}

CurvePiece ArcPiece(const Arc& arc)
{
    // The axes are scaled by the radius, which lets At() treat circles and ellipses alike.
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(arc.Normal());
    return Conic(arc.Center(), toWorld * Vector3d::kXAxis * arc.Radius(),
                 toWorld * Vector3d::kYAxis * arc.Radius(), arc.StartAngleRad(), arc.SweepRad());
}

// Lines and arcs of a polyline in path order. An open polyline extends before its first and
// beyond its last segment; an arc there extends to its whole circle.
Status PolylinePieces(const Curve& polyline, std::vector<CurvePiece>& pieces)
{
    // These parts may be destroyed on return, because the pieces made from them copy their values.
    std::vector<std::unique_ptr<Entity>> parts;
    if (Status s = polyline.Explode(parts); s != Status::Ok)
        return s;
    auto start = polyline.StartPoint();
    Point3d current = start ? *start : Point3d();
    // The list may already hold pieces of other entities, whose ranges must not be changed below.
    const std::size_t firstIndex = pieces.size();
    for (const auto& part : parts) {
        if (const auto* line = Cast<Line>(part.get())) {
            pieces.push_back(
                Straight(line->Start(), line->End() - line->Start(), 0.0, 1.0, 0.0, 1.0));
            current = line->End();
        } else if (const auto* arc = Cast<Arc>(part.get())) {
            CurvePiece piece = ArcPiece(*arc);
            // Arcs are kept counter-clockwise; a clockwise segment is the arc from its end.
            const Point3d arcStart = *arc->StartPoint();
            const Point3d arcEnd = *arc->EndPoint();
            // If the path stands at (0,0) and the arc runs from (1,1) to (0,0), its end is nearer:
            // the piece is reversed and the path moves on to (1,1). The path position therefore
            // has to be updated after every line and arc.
            piece.reversed = arcEnd.DistanceTo(current) < arcStart.DistanceTo(current);
            current = piece.reversed ? arcStart : arcEnd;
            pieces.push_back(piece);
        }
    }
    // A closed polyline has no free end, and one that gave no pieces has no head or tail to
    // extend.
    if (polyline.IsClosed() || pieces.size() == firstIndex)
        return Status::Ok;
    // Arcs need no change here, since Conic already extends them over the whole turn. When there
    // is just one straight piece it is both head and tail and becomes endless both ways.
    CurvePiece& head = pieces[firstIndex];
    if (head.kind == CurvePiece::Kind::Straight)
        head.extendedFirst = -kInfinity;
    CurvePiece& tail = pieces.back();
    if (tail.kind == CurvePiece::Kind::Straight)
        tail.extendedLast = kInfinity;
    return Status::Ok;
}

Status AppendPieces(const Entity& entity, std::vector<CurvePiece>& pieces,
                    std::vector<std::unique_ptr<Entity>>& keepAlive, int depth)
{
    if (const auto* line = Cast<Line>(&entity)) {
        pieces.push_back(
            Straight(line->Start(), line->End() - line->Start(), 0.0, 1.0, -kInfinity, kInfinity));
    } else if (const auto* arc = Cast<Arc>(&entity)) {
        pieces.push_back(ArcPiece(*arc));
    } else if (const auto* circle = Cast<Circle>(&entity)) {
        const Matrix3d toWorld = Matrix3d::PlaneToWorld(circle->Normal());
        pieces.push_back(Conic(circle->Center(), toWorld * Vector3d::kXAxis * circle->Radius(),
                               toWorld * Vector3d::kYAxis * circle->Radius(), 0.0, kTwoPi));
    } else if (const auto* ellipse = Cast<Ellipse>(&entity)) {
        // From 3 pi/2 to pi/2 the difference of -pi normalises to a sweep of pi. Equal angles
        // leave 0, which stands for the whole ellipse.
        double sweep = NormalizeAngle(ellipse->EndParamRad() - ellipse->StartParamRad());
        if (sweep <= 0.0)
            sweep = kTwoPi;
        pieces.push_back(Conic(ellipse->Center(), ellipse->MajorAxis(), ellipse->MinorAxis(),
                               ellipse->StartParamRad(), sweep));
    } else if (const auto* xline = Cast<Xline>(&entity)) {
        pieces.push_back(Straight(xline->BasePoint(), xline->UnitDir(), -kInfinity, kInfinity,
                                  -kInfinity, kInfinity));
    } else if (const auto* ray = Cast<Ray>(&entity)) {
        pieces.push_back(
            Straight(ray->BasePoint(), ray->UnitDir(), 0.0, kInfinity, -kInfinity, kInfinity));
    } else if (const auto* spline = Cast<Spline>(&entity)) {
        auto first = spline->StartParam();
        auto last = spline->EndParam();
        if (!first || !last)
            return Status::NotApplicable;
        CurvePiece piece;
        piece.kind = CurvePiece::Kind::Sampled;
        // The piece borrows the spline, and its extended range equals its own, so a spline is not
        // prolonged.
        piece.curve = spline;
        piece.first = piece.extendedFirst = *first;
        piece.last = piece.extendedLast = *last;
        pieces.push_back(piece);
    } else if (Cast<Polyline>(&entity) != nullptr || Cast<Polyline2d>(&entity) != nullptr ||
               Cast<Polyline3d>(&entity) != nullptr) {
        return PolylinePieces(static_cast<const Curve&>(entity), pieces);
    } else if (Cast<BlockReference>(&entity) != nullptr) {
        // The entity passed in has depth 0. Without this limit a block that contains itself would
        // recurse without end.
        if (depth >= kMaxBlockDepth)
            return Status::NotApplicable;
        std::vector<std::unique_ptr<Entity>> parts;
        if (Status s = entity.Explode(parts); s != Status::Ok)
            return s;
        for (auto& part : parts) {
            // Texts and other kinds without curves add nothing to a block's geometry.
            (void)AppendPieces(*part, pieces, keepAlive, depth + 1);
            // Moving the pointer does not move the entity, so a sampled piece made from this part
            // still points at a live spline.
            keepAlive.push_back(std::move(part));
        }
    } else {
        return Status::NotApplicable;
    }
    return Status::Ok;
}

}  // namespace

Point3d CurvePiece::At(double t) const
{
    switch (kind) {
        case Kind::Straight:
            return origin + direction * t;
        case Kind::Conic:
            return origin + axisU * std::cos(t) + axisV * std::sin(t);
        case Kind::Sampled:
            break;
    }
    // The curve is asked for points in its own range alone, so a parameter outside it yields the
    // nearer end. The projection comes after evaluation because the spline itself stays
    // unprojected.
    auto p = curve->PointAtParam(std::clamp(t, first, last));
    const Point3d point = p ? *p : Point3d();
    return projectAlong ? Projected(point, *projectAlong) : point;
}

Vector3d CurvePiece::DerivAt(double t) const
{
    switch (kind) {
        case Kind::Straight:
            return direction;
        case Kind::Conic:
            // The derivative by angle of the expression in At().
            return axisV * std::cos(t) - axisU * std::sin(t);
        case Kind::Sampled:
            break;
    }
    auto d = curve->FirstDeriv(std::clamp(t, first, last));
    const Vector3d deriv = d ? *d : Vector3d();
    return projectAlong ? Projected(deriv, *projectAlong) : deriv;
}

CurvePiece CurvePiece::ProjectedAlong(const Vector3d& along) const
{
    // Projection is linear, so straight and conic pieces keep their form and parameters: t on the
    // copy is the projection of the point at t here. The axes of a projected conic need not stay
    // perpendicular.
    CurvePiece copy = *this;
    copy.origin = Projected(origin, along);
    copy.direction = Projected(direction, along);
    copy.axisU = Projected(axisU, along);
    copy.axisV = Projected(axisV, along);
    if (kind == Kind::Sampled)
        copy.projectAlong = along;
    return copy;
}

Status MakeCurvePieces(const Entity& entity, std::vector<CurvePiece>& pieces,
                       std::vector<std::unique_ptr<Entity>>& keepAlive)
{
    const std::size_t before = pieces.size();
    const Status s = AppendPieces(entity, pieces, keepAlive, 0);
    // Numbers the new pieces from 0 in the order they were appended. This also runs on failure,
    // when pieces added before the error remain in the list.
    for (std::size_t i = before; i < pieces.size(); ++i)
        pieces[i].order = static_cast<int>(i - before);
    return s;
}

}  // namespace host::geometry

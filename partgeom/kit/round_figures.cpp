// Figures of round bodies: ellipses, crossings, heads, caps, flange pairs and valve bodies.
#include "partgeom/kit/round_figures.h"

#include "hostutil/entities.h"
#include "kxcomn/data/curve_intersections.h"
#include "partgeom/kit/figures.h"

#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace partgeom::kit {
namespace {

// Lifts a sketch point to z = 0, because the RootComn_ crossing routines take 3D points.
// EllipseCrossings and CircleCrossings lift their input here and bring the results back through
// FlatPoints.
host::Point3d OnPlane(const host::Point2d& p)
{
    return {p.x, p.y, 0.0};
}

// Drops z and keeps count and order, so callers see the crossings in the order the routine listed
// them.
std::vector<host::Point2d> FlatPoints(const std::vector<host::Point3d>& points)
{
    std::vector<host::Point2d> flat;
    for (const host::Point3d& p : points)
        flat.push_back({p.x, p.y});
    return flat;
}

}  // namespace

// AddEllipse and EllipseCrossings both ask this, so an ellipse that AddEllipse leaves out yields
// no crossings either. Radii of 50 by 25 pass, 25 by 50 fail, and a NaN radius fails because its
// comparisons are false.
bool EllipseCanBeMade(const EllipseShape& ellipse)
{
    return ellipse.majorRadius > 0.0 && ellipse.minorRadius > 0.0 &&
           ellipse.minorRadius <= ellipse.majorRadius;
}

bool AddEllipse(Sketch& sketch, const EllipseShape& ellipse, Role role, const wchar_t* layer)
{
    if (!EllipseCanBeMade(ellipse))
        return false;
    // A null layer becomes an empty string, since a std::wstring must not be built from a null
    // pointer.
    sketch.Add({ellipse, role, layer != nullptr ? layer : L"", kContinuous});
    return true;
}

void AddLayerZeroLine(Sketch& sketch, const host::Point2d& from, const host::Point2d& to)
{
    sketch.Add({LineShape{from, to}, Role::Named, kLayerZero, kContinuous});
}

void AddLayerZeroCircle(Sketch& sketch, const host::Point2d& centre, double radius)
{
    sketch.Add({CircleShape{centre, radius}, Role::Named, kLayerZero, kContinuous});
}

void AddLayerZeroArc(Sketch& sketch, const ArcShape& arc)
{
    sketch.Add({arc, Role::Named, kLayerZero, kContinuous});
}

void AddPath(Sketch& sketch, std::initializer_list<host::Point2d> points, Role role)
{
    // The explicit vector selects the other overload; passing the list on unchanged would call
    // this one again without end.
    AddPath(sketch, std::vector<host::Point2d>(points), role);
}

void AddPath(Sketch& sketch, const std::vector<host::Point2d>& points, Role role)
{
    // Each point is paired with the one before it: four points give three lines, an empty list or
    // a single point none. The path closes only if the last point repeats the first.
    for (std::size_t i = 1; i < points.size(); ++i)
        sketch.Add({LineShape{points[i - 1], points[i]}, role, {}, kContinuous});
}

void AddPathWhereKnown(Sketch& sketch, std::initializer_list<std::optional<host::Point2d>> points,
                       Role role)
{
    const std::optional<host::Point2d>* previous = nullptr;
    // A missing point drops both lines that touch it, and its neighbours are not joined across the
    // gap: A, B, none, D, E gives A-B and D-E.
    for (const std::optional<host::Point2d>& point : points) {
        if (previous != nullptr && *previous && point)
            sketch.Add({LineShape{**previous, *point}, role, {}, kContinuous});
        previous = &point;
    }
}

void AddCentreLine(Sketch& sketch, const host::Point2d& from, const host::Point2d& to)
{
    sketch.Add({LineShape{from, to}, Role::Basis, {}, kByLayer});
}

double DirectionAngle(const host::Point2d& from, const host::Point2d& to)
{
    return host::AngleOf(from, to);
}

// Only the radii, centre and axis angle are passed on, so the ellipse's start and end parameters
// do not limit the crossings. A nonzero answer from the routine gives no list, while an empty list
// means it succeeded and found nothing; PickCrossing treats both alike.
std::optional<std::vector<host::Point2d>> EllipseCrossings(const EllipseShape& ellipse,
                                                           const host::Point2d& from,
                                                           const host::Point2d& to)
{
    if (!EllipseCanBeMade(ellipse))
        return std::nullopt;
    std::vector<host::Point3d> points;
    if (RootComn_IntersectionEllipseAndLine(OnPlane(ellipse.centre), ellipse.majorRadius,
                                            ellipse.minorRadius, ellipse.majorAngleDeg,
                                            OnPlane(from), OnPlane(to), points, 0) != 0)
        return std::nullopt;
    return FlatPoints(points);
}

std::vector<host::Point2d> CircleCrossings(const host::Point2d& centre, double radius,
                                           const host::Point2d& from, const host::Point2d& to,
                                           bool extendLine)
{
    std::vector<host::Point3d> points;
    // The radius is tested first, so the routine is not called for a circle that is not positive.
    // Unlike EllipseCrossings, a failure here looks the same as no crossing.
    if (radius <= 0.0 ||
        RootComn_IntersectionCircleAndLine(OnPlane(centre), radius, OnPlane(from), OnPlane(to),
                                           points, extendLine ? 2 : 0) != 0)
        return {};
    return FlatPoints(points);
}

std::optional<host::Point2d> PickCrossing(const std::optional<std::vector<host::Point2d>>& points,
                                          Pick pick, double limit)
{
    if (!points)
        return std::nullopt;
    std::optional<host::Point2d> best;
    for (const host::Point2d& p : *points) {
        const bool byX = pick == Pick::GreatestX || pick == Pick::LeastX;
        const bool greatest = pick == Pick::GreatestX || pick == Pick::GreatestY;
        const double value = byX ? p.x : p.y;
        const bool beyond = greatest ? value > limit : value < limit;
        if (!beyond)
            continue;
        // The 0.0 is never compared, because the next test accepts the first candidate before it
        // looks at bestValue. Later points must be strictly better, so of equal ones the first
        // stays.
        const double bestValue = !best ? 0.0 : byX ? best->x : best->y;
        if (!best || (greatest ? value > bestValue : value < bestValue))
            best = p;
    }
    return best;
}

EllipseShape HeadEllipse(const host::Point2d& centre, double diameter, double majorAngleDeg,
                         double startParam, double endParam)
{
    return {centre, diameter / 2, diameter / 4, majorAngleDeg, startParam, endParam};
}

// The centre lies a quarter diameter back from the tip. With the major axis along +Y, parameter
// pi/2 points to -X, so 0 to pi is the -X half, and pi to 0 runs on through 3pi/2, the +X half.
// For tipX 200, diameter 100 and side 1 the centre is at x = 175. A side of 0 counts as +X.
EllipseShape NozzleCap(double tipX, double y, double pipeDiameter, int side)
{
    if (side < 0)
        return HeadEllipse({tipX + pipeDiameter / 4, y}, pipeDiameter, 90.0, 0.0, host::kPi);
    return HeadEllipse({tipX - pipeDiameter / 4, y}, pipeDiameter, 90.0, host::kPi, 0.0);
}

void AddFlangePairAlongX(Sketch& sketch, const FlangePair& pair, bool jointDownwards)
{
    const double x = pair.joint, t = pair.halfThickness, r = pair.diameter / 2;
    sketch.Path({{x - t, r}, {x - t, -r}, {x + t, -r}, {x + t, r}, {x - t, r}});
    // Both branches draw the same segment; only the order of its ends differs, which the sketch
    // records and a golden view compares.
    if (jointDownwards)
        sketch.Line({x, r}, {x, -r});
    else
        sketch.Line({x, -r}, {x, r});
}

void AddFlangePairAlongY(Sketch& sketch, const FlangePair& pair)
{
    const double y = pair.joint, t = pair.halfThickness, r = pair.diameter / 2;
    sketch.Path({{-r, y + t}, {-r, y - t}, {r, y - t}, {r, y + t}, {-r, y + t}});
    sketch.Line({-r, y}, {r, y});
}

void AddBlindPairOutline(Sketch& sketch, const FlangePair& pair, double bodyDiameter)
{
    // The body lies on the +X side of the pair, so the inner face has the greater x: joint -200
    // and half thickness 15 give inner -185 and outer -215. The six points make five lines,
    // leaving the inner face open between -b and b.
    const double inner = pair.joint + pair.halfThickness, outer = pair.joint - pair.halfThickness;
    const double r = pair.diameter / 2, b = bodyDiameter / 2;
    AddPath(sketch, {{inner, -b}, {inner, -r}, {outer, -r}, {outer, r}, {inner, r}, {inner, b}},
            Role::Hide);
}

NozzleSizes FlangedNozzle(double nominalSize)
{
    NozzleSizes sizes;
    // The table takes the first row that reaches the nominal size: 50 gives 60.5 and 155, 55 falls
    // to the row of 65 with 76.3 and 175, and 350 gives 355.6 with a flange of 490.
    ParamPart_PipeFlangeDiameters(nominalSize, sizes.pipe, sizes.flange);
    return sizes;
}

void AddValveBody(Sketch& sketch, double length, double size)
{
    const double x = length / 2, y = size / 2;
    // The four lines form one closed path, left edge, diagonal, right edge, diagonal, whose
    // diagonals cross at the origin.
    AddLayerZeroLine(sketch, {-x, -y}, {-x, y});
    AddLayerZeroLine(sketch, {-x, y}, {x, -y});
    AddLayerZeroLine(sketch, {x, -y}, {x, y});
    AddLayerZeroLine(sketch, {x, y}, {-x, -y});
}

EllipseShape EndFaceEllipse(const host::Point2d& centre, double size, double startParam,
                            double endParam)
{
    return {centre, size / 2, kObliqueHalf * size, 90.0, startParam, endParam};
}

void AddObliqueValveBody(Sketch& sketch, double size, double length, bool nearAtMinusX,
                         bool bothDiagonals)
{
    const double v = kObliqueHalf * length, y = size / 2;
    const double nearX = nearAtMinusX ? -v : v, farX = -nearX;
    const EllipseShape nearEnd = EndFaceEllipse({nearX, 0}, size);
    host::Point2d aFrom{-v, y}, aTo{v, -y}, bFrom{v, y}, bTo{-v, -y};
    // Each diagonal starts where it enters the near end face.
    if (nearAtMinusX) {
        // The corner (-v, y) is the top of the near ellipse and so a crossing itself; the limit -v
        // and the greatest x pass over it to reach the far crossing. For size 100 and length 200,
        // v is 70.7 and A is cut at (-42.42, 30). B runs towards this end, so its end point moves
        // instead of its start.
        if (auto cut = PickCrossing(EllipseCrossings(nearEnd, aFrom, aTo), Pick::GreatestX, -v))
            aFrom = *cut;
        if (auto cut = PickCrossing(EllipseCrossings(nearEnd, bFrom, bTo), Pick::GreatestX, -v))
            bTo = *cut;
    } else {
        if (auto cut = PickCrossing(EllipseCrossings(nearEnd, aFrom, aTo), Pick::LeastX, v))
            aTo = *cut;
        if (auto cut = PickCrossing(EllipseCrossings(nearEnd, bFrom, bTo), Pick::LeastX, v))
            bFrom = *cut;
    }
    // A refused ellipse is simply left out and the diagonals are still drawn. The order of these
    // calls is the order of the elements in the sketch.
    AddEllipse(sketch, nearEnd, Role::Named, kLayerZero);
    AddLayerZeroLine(sketch, aFrom, aTo);
    if (bothDiagonals)
        AddLayerZeroLine(sketch, bFrom, bTo);
    // The far half facing away: the angles of its ends from the major axis.
    const host::Point2d centre{farX, 0};
    // DirectionAngle measures from +X but ellipse parameters from the major axis at 90 degrees,
    // hence the subtraction. With the near end at -X the ends lie at 270 and 90 degrees, giving pi
    // to 0, the +X half; otherwise 0 to pi, the -X half. Angle and parameter agree here because
    // both ends lie on the major axis.
    const double quarter = ApiComn_ConvToRadian(90.0);
    const host::Point2d first = nearAtMinusX ? host::Point2d{farX, -y} : host::Point2d{farX, y};
    const host::Point2d second = nearAtMinusX ? host::Point2d{farX, y} : host::Point2d{farX, -y};
    AddEllipse(sketch,
               EndFaceEllipse(centre, size, DirectionAngle(centre, first) - quarter,
                              DirectionAngle(centre, second) - quarter),
               Role::Named, kLayerZero);
}

}  // namespace partgeom::kit

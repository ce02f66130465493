// Shared rules of the curve kinds.
#include "host/db/entities/curve_support.h"

#include <algorithm>
#include <cmath>

#include "host/geom/angles.h"

namespace host::geometry {

// Gives the curve kinds their shared arithmetic for planes, angles and split points, as free
// functions that keep no state. The larger steps rest on the smaller: ProjectAlongToElevation
// hands its plane to ProjectAlong, SplitBounds filters through ParamsInside, and ArcExtents tests
// its candidate angles with AngleFrom. Angles in a plane are measured from the x axis that
// Matrix3d::PlaneToWorld gives for the normal, so angles from AngleInPlane can go straight to
// ArcExtents for the same normal.
void CopyEntityProperties(const Entity& from, Entity& to)
{
    // The target is outside any database, so none of these can be refused.
    (void)to.SetLayer(from.Layer());
    (void)to.SetColor(from.GetColor());
    (void)to.SetLinetype(from.Linetype());
    (void)to.SetLinetypeScale(from.LinetypeScale());
    (void)to.SetLineWeight(from.GetLineWeight());
    (void)to.SetVisible(from.IsVisible());
}

Result<Point3d> ProjectAlong(const Point3d& point, const Point3d& planePoint,
                             const Vector3d& planeNormal, const Vector3d& along)
{
    // The limit grows with the length of along, so whether a direction counts as parallel depends
    // on its angle to the plane and not on how long it is.
    const double facing = along.DotProduct(planeNormal);
    if (along.IsZeroLength() || std::abs(facing) <= GetTolerance().equalVector * along.Length())
        return Status::InvalidInput;
    // t counts lengths of along and may be negative, so the plane can lie on either side. From
    // (0,0,5) to the plane z = 0 along (0,0,-2), facing is -2 and t is -5 / -2 = 2.5, which lands
    // on (0,0,0).
    const double t = (planePoint - point).DotProduct(planeNormal) / facing;
    return point + along * t;
}

Result<Point3d> ProjectAlongToElevation(const Point3d& point, const Vector3d& planeNormal,
                                        double elevation, const Vector3d& along)
{
    const Point3d onPlane = Matrix3d::PlaneToWorld(planeNormal) * Point3d(0, 0, elevation);
    return ProjectAlong(point, onPlane, planeNormal, along);
}

std::vector<double> ParamsInside(const std::vector<double>& params, double start, double end,
                                 double tol)
{
    std::vector<double> inside;
    for (double p : params) {
        // Cuts at or within tol of either end are dropped, since they would split off a piece of
        // almost no length.
        if (p > start + tol && p < end - tol)
            inside.push_back(p);
    }
    // The comparison below uses b - a without an absolute value, which holds only for ascending
    // values.
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end(),
                             [tol](double a, double b) { return b - a <= tol; }),
                 inside.end());
    return inside;
}

std::vector<double> SplitBounds(const std::vector<double>& params, double start, double end,
                                double tol, bool closed)
{
    const std::vector<double> inside = ParamsInside(params, start, end, tol);
    std::vector<double> cuts;
    if (closed && !inside.empty()) {
        // A closed path from 0 to 10 cut at 3 and 7 gives 3, 7, 13: the last piece runs through
        // the seam, so its parameters pass end. An open path gives 0, 3, 7, 10.
        cuts = inside;
        cuts.push_back(inside.front() + end - start);
    } else {
        cuts.push_back(start);
        cuts.insert(cuts.end(), inside.begin(), inside.end());
        cuts.push_back(end);
    }
    return cuts;
}

std::optional<PlaneMapping> MapPlane(const Matrix3d& m, const Vector3d& normal)
{
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(normal);
    const Vector3d x = m * (toWorld * Vector3d::kXAxis);
    const Vector3d y = m * (toWorld * Vector3d::kYAxis);
    const double lx = x.Length();
    const double ly = y.Length();
    const double tol = 1e-9 * std::max(lx, ly);
    // The dot product grows with the square of the lengths, hence the second factor. A flattened y
    // axis fails the equal-length test.
    if (lx <= 0.0 || std::abs(lx - ly) > tol || std::abs(x.DotProduct(y)) > tol * std::max(lx, ly))
        return std::nullopt;
    const Vector3d side = m * normal;
    // Mirroring x with normal (0,0,1) makes this (0,0,-1) while side stays (0,0,1), so n is turned
    // back and mirrored is set.
    Vector3d n = x.CrossProduct(y) / (lx * ly);
    PlaneMapping mapping;
    mapping.scale = lx;
    // A reflection turns the plane's x-y sense against the transformed normal; keep the normal on
    // the transformed side and read the plane's turning sense reversed instead.
    if (n.DotProduct(side) < 0.0) {
        n = -n;
        mapping.mirrored = true;
    }
    mapping.normal = n;
    return mapping;
}

double AngleFrom(double angleRad, double startRad)
{
    // fmod keeps the sign of its first operand. For 10 degrees from a start of 350 it gives -340,
    // which becomes 20 and returns 370.
    double a = std::fmod(angleRad - startRad, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    return startRad + a;
}

double AngleInPlane(const Point3d& center, const Vector3d& normal, const Point3d& point)
{
    const Point3d local = Matrix3d::WorldToPlane(normal) * point;
    const Point3d origin = Matrix3d::WorldToPlane(normal) * center;
    return NormalizeAngle(std::atan2(local.y - origin.y, local.x - origin.x));
}

Extents3d ArcExtents(const Point3d& center, const Vector3d& normal, double radius,
                     double startRad, double endRad)
{
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(normal);
    const Vector3d x = toWorld * Vector3d::kXAxis;
    const Vector3d y = toWorld * Vector3d::kYAxis;
    auto at = [&](double a) {
        return center + x * (radius * std::cos(a)) + y * (radius * std::sin(a));
    };
    const double end = endRad;
    Extents3d box;
    box.AddPoint(at(startRad));
    box.AddPoint(at(end));
    // Along world axis i the circle peaks where its tangent is perpendicular to the axis.
    const double xs[3] = {x.x, x.y, x.z};
    const double ys[3] = {y.x, y.y, y.z};
    for (int i = 0; i < 3; ++i) {
        // The circle is flat along this world axis, so no angle is a peak.
        if (xs[i] == 0.0 && ys[i] == 0.0)
            continue;
        const double peak = std::atan2(ys[i], xs[i]);
        for (double a : {peak, peak + kPi}) {
            // AngleFrom lifts the peak into the turn that begins at startRad, so an arc from 270
            // to 450 degrees finds the peak at 0 as 360.
            if (AngleFrom(a, startRad) <= end)
                box.AddPoint(at(a));
        }
    }
    return box;
}

}  // namespace host::geometry

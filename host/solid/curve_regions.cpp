// The region maker over drawing curves.
#include "host/solid/curve_regions.h"

#include "host/db/curve.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"

#include <cmath>

namespace host {

namespace {

// Chords per arc segment of a polyline: a half circle's area comes within 0.003% of the arc's.
constexpr int kArcChords = 256;

// The points of a closed polyline's boundary, segment by segment: the vertex alone for a
// straight segment, chords for a curved one (its midpoint off the straight line).
Result<std::vector<Point3d>> BoundaryPoints(const Curve& curve)
{
    auto end = curve.EndParam();
    if (!end)
        return end.status();
    const int segments = static_cast<int>(std::lround(*end));
    std::vector<Point3d> points;
    for (int i = 0; i < segments; ++i) {
        auto a = curve.PointAtParam(i);
        auto b = curve.PointAtParam(i + 1.0 >= *end ? *end : i + 1.0);
        auto mid = curve.PointAtParam(i + 0.5);
        if (!a || !b || !mid)
            return Status::InvalidInput;
        points.push_back(*a);
        const Point3d chordMid((a->x + b->x) / 2, (a->y + b->y) / 2, (a->z + b->z) / 2);
        if (mid->DistanceTo(chordMid) <= 1e-9 * std::max(1.0, a->DistanceTo(*b)))
            continue;
        for (int k = 1; k < kArcChords; ++k) {
            auto p = curve.PointAtParam(i + static_cast<double>(k) / kArcChords);
            if (!p)
                return Status::InvalidInput;
            points.push_back(*p);
        }
    }
    return points;
}

}  // namespace

Result<SolidRegion> RegionFromCurve(const Curve& curve)
{
    if (const auto* circle = Cast<Circle>(&curve))
        return SolidRegion::FromCircle(circle->Center(), circle->Normal(), circle->Radius());
    if (Cast<Polyline>(&curve) == nullptr && Cast<Polyline2d>(&curve) == nullptr &&
        Cast<Polyline3d>(&curve) == nullptr)
        return Status::NotApplicable;
    if (!curve.IsClosed())
        return Status::InvalidInput;
    auto points = BoundaryPoints(curve);
    if (!points)
        return points.status();
    return SolidRegion::FromClosedChain(*points);
}

Result<std::vector<SolidRegion>> RegionsFromCurves(const std::vector<const Curve*>& curves)
{
    if (curves.empty())
        return Status::InvalidInput;
    std::vector<SolidRegion> regions;
    regions.reserve(curves.size());
    for (const Curve* curve : curves) {
        if (curve == nullptr)
            return Status::InvalidInput;
        auto region = RegionFromCurve(*curve);
        if (!region)
            return region.status();
        regions.push_back(std::move(*region));
    }
    return regions;
}

}  // namespace host

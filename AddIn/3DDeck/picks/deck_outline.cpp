/*
 * Works on deck outlines in plan, building each operation on the one before it. The
 * point-in-polygon test counts how often a slanted probe crosses the sides; the counter-clockwise
 * turn uses that test to see on which side of each edge the interior lies; the orientation from a
 * pick first turns the outline counter-clockwise and then rotates its start. Callers can therefore
 * rely on the interior being to the left of every side of an oriented outline.
 */
#include "AddIn/3DDeck/picks/deck_outline.h"

#include "host/db/entities/opaque_entity.h"
#include "kxcomn/data/esg_geometry.h"

#include <cmath>

namespace deck {

namespace outline_detail {

kxcomn::esg::Point Plan(const host::Point3d& p)
{
    return {p.x, p.y};
}

// A plan distance rounded to whole units; 0 when both rounded differences are 0.
double RoundedDistance(const host::Point3d& a, const host::Point3d& b)
{
    // The differences are rounded singly first: points 0.4 apart in both x and y count as
    // coincident, although their distance of 0.57 would round to 1.
    const double dx = std::round(a.x - b.x);
    const double dy = std::round(a.y - b.y);
    if (dx == 0 && dy == 0) {
        return 0;
    }
    return std::round(std::hypot(a.x - b.x, a.y - b.y));
}

}  // namespace outline_detail

host::Entity* IsSolid3d(host::Entity* entity)
{
    return host::Cast<host::Solid3d>(entity) != nullptr ? entity : nullptr;
}

int PointInPolygon(const host::Point3d& point, std::span<const host::Point3d> polygon)
{
    if (polygon.size() < 3) {
        return -1;
    }
    // The slant keeps the probe from running parallel to sides drawn along the axes.
    kxcomn::esg::Line probe{{point.x, point.y}, {point.x + 100000.0, point.y + 123456.0}};
    std::vector<kxcomn::esg::Point> crossings;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        kxcomn::esg::Line side{outline_detail::Plan(polygon[i]),
                               outline_detail::Plan(polygon[(i + 1) % polygon.size()])};
        kxcomn::esg::Point at{};
        if (Esg_inter_i2i(&side, &probe, &at) != 1) {
            continue;
        }
        bool seen = false;
        for (const auto& c : crossings) {
            if (std::abs(c.x - at.x) <= 0.5 && std::abs(c.y - at.y) <= 0.5) {
                seen = true;
                break;
            }
        }
        if (seen) {
            continue;  // the probe through a shared corner counts once
        }
        if (std::abs(at.x - point.x) <= 0.1 && std::abs(at.y - point.y) <= 0.1) {
            return 1;  // on the boundary counts as inside
        }
        crossings.push_back(at);
    }
    return crossings.size() % 2 == 1 ? 1 : 0;
}

// Each side votes: a probe one unit to the left of its midpoint lies inside when the polygon runs
// counter-clockwise. For a side from (0,0) to (1000,0) the angle is 0, left is 90 degrees and the
// probe is (500,1). In a closed outline the repeated first point adds a side of zero length, whose
// single vote cannot outweigh the four real ones.
int MakeCounterClockwise(std::span<const host::Point3d> polygon, std::vector<host::Point3d>& output)
{
    if (polygon.size() < 3) {
        return -1;
    }
    int inside = 0;
    int outside = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const host::Point3d& a = polygon[i];
        const host::Point3d& b = polygon[(i + 1) % polygon.size()];
        kxcomn::esg::Point from = outline_detail::Plan(a);
        kxcomn::esg::Point to = outline_detail::Plan(b);
        double angle = 0;
        Esg_get_angle(&from, &to, &angle);
        const double left = (angle + 90.0) * M_PI / 180.0;
        const host::Point3d probe((a.x + b.x) / 2 + std::cos(left), (a.y + b.y) / 2 + std::sin(left),
                                  (a.z + b.z) / 2);
        if (PointInPolygon(probe, polygon) == 1) {
            ++inside;
        } else {
            ++outside;
        }
    }
    output.clear();
    // A tie counts as clockwise and is reversed.
    if (inside > outside) {
        output.assign(polygon.begin(), polygon.end());
        return 0;
    }
    output.assign(polygon.rbegin(), polygon.rend());
    return 1;
}

int OrientOutlineFromPick(const host::Point3d& pick, std::span<const host::Point3d, 5> outline,
                          std::array<host::Point3d, 4>& corners)
{
    std::vector<host::Point3d> ccw;
    if (MakeCounterClockwise(outline, ccw) < 0) {
        return -1;
    }
    int best = -1;
    double bestDeviation = 10000.0;
    for (int i = 0; i < 4; ++i) {
        const double s = outline_detail::RoundedDistance(ccw[i], ccw[i + 1]);
        const double d1 = outline_detail::RoundedDistance(pick, ccw[i]);
        const double d2 = outline_detail::RoundedDistance(pick, ccw[i + 1]);
        // The detour through the pick is 0 on the side itself and grows away from it: for a side
        // of 4000 and a pick 300 off its middle, 2022 + 2022 - 4000 = 44. On equal deviations the
        // earlier side stays, and a deviation of 10000 or more is never accepted.
        const double deviation = std::abs(s - (d1 + d2));
        if (deviation < bestDeviation) {
            bestDeviation = deviation;
            best = i;
        }
    }
    if (best < 0) {
        return -1;
    }
    // With best = 2 the corners become 2, 3, 0, 1; the repeated fifth point is not read.
    for (int k = 0; k < 4; ++k) {
        corners[k] = ccw[(best + k) % 4];
    }
    return 0;
}

}  // namespace deck

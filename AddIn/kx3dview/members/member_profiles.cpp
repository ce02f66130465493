// Section outlines and record texts of girders and columns.
#include "AddIn/kx3dview/members/member_profiles.h"

#include "host/base/format.h"

#include <cmath>
#include <numbers>

namespace kx3d::members {

namespace {

// Points of (dx, dy) offsets from the section's anchor, at its height.
std::vector<host::Point3d> Offsets(const host::Point3d& at,
                                   std::initializer_list<std::pair<double, double>> offsets)
{
    // The order of the offsets is kept, because the points are later taken as a closed chain: each
    // point joins the next and the last joins the first.
    std::vector<host::Point3d> points;
    for (const auto& [dx, dy] : offsets)
        points.push_back({at.x + dx, at.y + dy, at.z});
    return points;
}

}  // namespace

// The anchor is the middle of the top edge. B 200 and D 400 at (0, 0) give (-100, 0), (-100,
// -400), (100, -400) and (100, 0).
std::vector<host::Point3d> GirderRectangle(const host::Point3d& at, const SectionSizes& s)
{
    const double b = s.width / 2;
    return Offsets(at, {{-b, 0}, {-b, -s.depth}, {b, -s.depth}, {b, 0}});
}

std::vector<host::Point3d> GirderHSection(const host::Point3d& at, const SectionSizes& s)
{
    // Width and web are halved because the section is symmetrical about x0; the depth stays whole
    // because it hangs from y0.
    const double b = s.width / 2, w = s.web / 2, d = s.depth, f = s.flange;
    // Runs down the left side and up the right. With B 200, D 400, tw 8 and tf 13 the web stands
    // between x -4 and 4, from y -13 to -387.
    return Offsets(at, {{-b, 0}, {-b, -f}, {-w, -f}, {-w, -d + f}, {-b, -d + f}, {-b, -d},
                        {b, -d}, {b, -d + f}, {w, -d + f}, {w, -f}, {b, -f}, {b, 0}});
}

std::vector<host::Point3d> ColumnRectangle(const host::Point3d& at, const SectionSizes& s)
{
    const double b = s.width / 2, d = s.depth / 2;
    return Offsets(at, {{-b, -d}, {-b, d}, {b, d}, {b, -d}});
}

std::vector<host::Point3d> ColumnHSection(const host::Point3d& at, const SectionSizes& s)
{
    // Unlike the girder's, the depth is halved too, so a later roll turns the section about its
    // own centre.
    const double b = s.width / 2, w = s.web / 2, d = s.depth / 2, f = s.flange;
    return Offsets(at, {{-b, d}, {-b, d - f}, {-w, d - f}, {-w, -d + f}, {-b, -d + f}, {-b, -d},
                        {b, -d}, {b, -d + f}, {w, -d + f}, {w, d - f}, {b, d - f}, {b, d}});
}

std::vector<host::Point3d> ColumnChannel(const host::Point3d& at, const SectionSizes& s)
{
    const double b = s.width / 2, d = s.depth / 2, f = s.flange;
    // The flanges reach from the web to -b, so the channel opens towards -x before any roll. B 100
    // and w 10 put the inner face at 45 and the outer at 50.
    const double inner = b - s.web / 2;  // the web's inner face: x0 + B/2 - w/2
    return Offsets(at, {{-b, d}, {-b, d - f}, {inner, d - f}, {inner, -d + f}, {-b, -d + f},
                        {-b, -d}, {b, -d}, {b, d}});
}

int GirderDirectionDegrees(const host::Point3d& start, const host::Point3d& end)
{
    double angle = std::atan2(end.y - start.y, end.x - start.x);
    // atan2 answers between -pi and pi; a direction of -90 degrees becomes 270 here.
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    // Rounding can reach the full turn: 359.6 becomes 360 and is folded to 0. Coincident points
    // also give 0.
    const int degrees = static_cast<int>(std::lround(angle * 180.0 / std::numbers::pi));
    return degrees == 360 ? 0 : degrees;
}

std::wstring GirderPlacementText(int directionDeg, const host::Point3d& start, const host::Point3d& end)
{
    // The whole-degree direction is passed as a double because the format reads it with %lf.
    return host::Format(L"%lf %lf,%lf,%lf-%lf,%lf,%lf", static_cast<double>(directionDeg), start.x,
                        start.y, start.z, end.x, end.y, end.z);
}

std::wstring ColumnPlacementText(const host::Point3d& base)
{
    return host::Format(L"%lf,%lf,%lf", base.x, base.y, base.z);
}

std::wstring RectangleText(const SectionSizes& s)
{
    return host::Format(L"%lf %lf", s.width, s.depth);
}

std::wstring CircleText(double radius)
{
    return host::Format(L"%lf", radius);
}

std::wstring SectionText(const SectionSizes& s)
{
    return host::Format(L"%lf %lf %lf %lf", s.width, s.depth, s.web, s.flange);
}

}  // namespace kx3d::members

// The box footprint, its point sets, corner arrow marks and module spans.
#include "partgeom/kit/plan_marks.h"

#include "hostutil/entities.h"
#include "partgeom/kit/sketch.h"

#include <cmath>
#include <numbers>

namespace partgeom::kit {

// Builds plan figures for a box centred on the origin and appends them to the caller's sketch.
// BoxCorners fixes the corner order that the sides, the outline and the corner arrows index into,
// so a change there moves them all. AddCornerArrows finds a corner and its outward direction, then
// leaves the drawing to one of two helpers that step along that direction and across it.
// ModuleSpanAt stands apart: it computes a span and touches no sketch.
std::array<host::Point2d, 5> BoxCorners(double width, double depth)
{
    const double x = width / 2, y = depth / 2;
    return {{{-x, -y}, {x, -y}, {x, y}, {-x, y}, {-x, -y}}};
}

void AddBoxSides(Sketch& sketch, double width, double depth)
{
    const auto c = BoxCorners(width, depth);
    // The index reaches c[4], the repeated first corner, so the last side closes the box without
    // wrapping round.
    for (int i = 0; i < 4; ++i)
        sketch.Line(c[i], c[i + 1]);
}

void AddBoxOutline(Sketch& sketch, double width, double depth)
{
    const auto c = BoxCorners(width, depth);
    sketch.Outline({c[0], c[1], c[2], c[3], c[4]});
}

void AddBoxConnectPoints(Sketch& sketch, double width, double depth)
{
    const double x = width / 2, y = depth / 2;
    // The order sets the index of each connection point, so it must not change. Width 600 and
    // depth 400 give (0, 0), (300, 0), (0, 200), (-300, 0) and (0, -200).
    for (const host::Point2d& p : {host::Point2d{0, 0}, {x, 0}, {0, y}, {-x, 0}, {0, -y}})
        sketch.ConnectPoint(p);
}

void AddCentredBoxPoints(Sketch& sketch, double width, double depth)
{
    const double x = width / 2, y = depth / 2;
    sketch.ConnectPoint({0.0, 0.0});
    for (const host::Point2d& p :
         {host::Point2d{0, -y}, {x, 0}, {0, y}, {-x, 0}, {-x, y}, {-x, -y}, {x, -y}, {x, y}})
        sketch.SnapPoint(p);
}

void AddPolyline(Sketch& sketch, std::initializer_list<host::Point2d> points,
                 const wchar_t* linetype)
{
    PolylineShape polyline;
    for (const host::Point2d& p : points)
        polyline.vertices.push_back({p, 0.0});
    // A null linetype becomes an empty one, for which MakeEntity sets no linetype.
    sketch.Add({std::move(polyline), Role::Visible, {}, linetype != nullptr ? linetype : L""});
}

namespace {

host::Point2d CornerArrowAlong(const host::Point2d& from, const host::Vector2d& dir, double d)
{
    return {from.x + dir.x * d, from.y + dir.y * d};
}

// An arc whose start is the direction's angle, through half a circle, both ends taken to whole
// degrees as the dialogs' angle conversion does.
void AddHalfCircleFrom(Sketch& sketch, const host::Point2d& centre, double radius,
                       const host::Vector2d& dir)
{
    double degrees = std::atan2(dir.y, dir.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;  // directions are angles from 0 to 360
    // The end is not brought back below 360: direction (-1, -1) gives -135, so the arc runs from
    // 225 to 405.
    sketch.Add({ArcShape{centre, radius, ApiComn_ConvToRadian(degrees),
                         ApiComn_ConvToRadian(degrees + 180.0)},
                Role::Visible,
                {},
                kContinuous});
}

// The directions u and n must be unit vectors at right angles. With b = 100 and f = 1 the shaft
// runs from 200 to 1000 along u, the head lines go back to 900 and the tail lines run from 200 to
// 400, both 50 to either side.
void AddOutwardArrow(Sketch& sketch, const host::Point2d& corner, const host::Vector2d& u,
                     const host::Vector2d& n, double b, double f)
{
    const host::Point2d q1 = CornerArrowAlong(corner, u, 2 * b);
    const host::Point2d q2 = CornerArrowAlong(q1, u, 800 * f);
    const host::Point2d q3 = CornerArrowAlong(q2, u, -100 * f);
    const host::Point2d q6 = CornerArrowAlong(q1, u, 200 * f);
    sketch.Line(q1, q2);
    sketch.Line(q2, CornerArrowAlong(q3, n, 50 * f));
    sketch.Line(q2, CornerArrowAlong(q3, n, -50 * f));
    sketch.Line(CornerArrowAlong(q1, n, 50 * f), CornerArrowAlong(q6, n, 50 * f));
    sketch.Line(CornerArrowAlong(q1, n, -50 * f), CornerArrowAlong(q6, n, -50 * f));
}

void AddInwardWaveArrow(Sketch& sketch, const host::Point2d& corner, const host::Vector2d& u,
                        const host::Vector2d& n, double b, double f)
{
    const host::Point2d q1 = CornerArrowAlong(corner, u, 2 * b);
    const host::Point2d q2 = CornerArrowAlong(q1, u, 800 * f);
    const host::Point2d q3 = CornerArrowAlong(q1, u, 100 * f);
    sketch.Line(q1, q2);
    sketch.Line(q1, CornerArrowAlong(q3, n, -50 * f));
    sketch.Line(q1, CornerArrowAlong(q3, n, 50 * f));
    // With b = 100 and f = 1 the half circles are centred at 900 and 700 along u and meet at 800.
    // They start in opposite directions, so they bulge to opposite sides of the shaft and form the
    // S.
    AddHalfCircleFrom(sketch, CornerArrowAlong(q2, u, -100 * f), 100 * f, u);
    AddHalfCircleFrom(sketch, CornerArrowAlong(q2, u, -300 * f), 100 * f, {-u.x, -u.y});
}

}  // namespace

void AddCornerArrows(Sketch& sketch, double width, double depth, std::span<const int> corners,
                     CornerArrow kind, double baseLength, double symbolFactor)
{
    const auto c = BoxCorners(width, depth);
    // The sine of 45 degrees, which gives the diagonals length 1, so the helpers' steps are true
    // distances.
    const double h = std::numbers::sqrt2 / 2;
    // Away from the footprint at each corner, and that turned a quarter anticlockwise.
    const host::Vector2d away[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (const int corner : corners) {
        // Each index must be from 0 to 3; index 4, the closing corner of BoxCorners, has no
        // direction here.
        const host::Vector2d u = away[corner];
        const host::Vector2d n{-u.y, u.x};
        if (kind == CornerArrow::Outward)
            AddOutwardArrow(sketch, c[corner], u, n, baseLength, symbolFactor);
        else
            AddInwardWaveArrow(sketch, c[corner], u, n, baseLength, symbolFactor);
    }
}

ModuleSpan ModuleSpanAt(int index, int count, double size, double gap)
{
    // Dividing by 2.0 keeps the half for odd counts. Three modules of 100 with gap 10 give -160 to
    // -60, -50 to 50 and 60 to 160.
    const double from = (index - count / 2.0) * size + gap * index - gap / 2 * count + gap / 2;
    return {from, from + size};
}

}  // namespace partgeom::kit

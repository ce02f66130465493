// PQV9000101, PQV9000201 and PQV9000301: boxes drawn with their outlines, base lines and
// connection points, the order of the points being part of the result (the main plug-in reads
// the first points of a block first).
#include "partgeom/draw/box_parts.h"
#include "partgeom/draw/primitives.h"

#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <cmath>
#include <optional>
#include <vector>

using host::Point2d;
using partgeom::kit::Sketch;

namespace connect_boxes {

// A closed rectangle through four corners: visible as a chain, or its hidden copy.
void ClosedChain(Sketch& drawing, const std::vector<Point2d>& corners, int style)
{
    std::vector<Point2d> chain = corners;
    chain.push_back(corners.front());
    ParaDraw_AddLines(drawing, 0, chain, style, 0, static_cast<int>(chain.size()) - 1);
}

void BaseLines(Sketch& drawing, const Point2d& a, const Point2d& b, const Point2d& c,
               const Point2d& d)
{
    ParaDraw_AddLines(drawing, kParaDrawPairs, {a, b, c, d}, kParaDrawStyleBasis, 0, 4);
}

void ConnectPoints(Sketch& drawing, const std::vector<Point2d>& points)
{
    for (const Point2d& at : points)
        ParaDraw_AddConnectPoint(drawing, at);
}

// The connection points of the standing boxes in a view; withMiddles adds PQV9000301's point
// in the middle of each end.
std::vector<Point2d> StandingBoxPoints(const double* p, int view, bool withMiddles)
{
    const double a = p[0] / 2, b = p[1] / 2, setIn = p[3];
    std::vector<Point2d> points;
    if (view == 1 || view == 2) {
        const double sign = view == 2 ? -1.0 : 1.0;
        points = {{-a, b - setIn}, {-a, -b + setIn}, {a, -b + setIn}, {a, b - setIn}};
        if (withMiddles) {
            points.insert(points.begin() + 1, Point2d{-a, 0.0});
            points.insert(points.begin() + 4, Point2d{a, 0.0});
        }
        for (Point2d& point : points)
            point.y *= sign;
    } else if (view == 3 || view == 4) {
        const double sign = view == 4 ? -1.0 : 1.0;
        points = {{-b + setIn, 0.0}, {b - setIn, 0.0}};
        if (withMiddles)
            points.insert(points.begin() + 1, Point2d{0.0, 0.0});
        for (Point2d& point : points)
            point.x *= sign;
    } else if (view == 5) {
        points = {{-a, 0.0}, {a, 0.0}};
    } else {
        points = {{a, 0.0}, {-a, 0.0}};
    }
    return points;
}

int DrawStandingBox(Sketch& drawing, const double* p, int view, bool withMiddles)
{
    if (p[0] <= 0.0 || p[1] <= 0.0 || view < 1 || view > 6)
        return -1;
    std::vector<Point2d> outline;
    if (view == 1 || view == 2) {
        const double a = p[0] / 2, b = p[1] / 2;
        outline = {{-a, b}, {a, b}, {a, -b}, {-a, -b}};
        ClosedChain(drawing, outline, kParaDrawStyleVisible);
        ParaDraw_AddLines(drawing, kParaDrawPairs, {{-a, b}, {a, -b}, {a, b}, {-a, -b}},
                          kParaDrawStyleVisible, 0, 4);
        ClosedChain(drawing, outline, kParaDrawStyleHidden);
        BaseLines(drawing, {-a - 25, 0.0}, {a + 25, 0.0}, {0.0, b + 25}, {0.0, -b - 25});
    } else {
        // Across the depth in the side views, across the width in the front and back views.
        const double half = (view == 3 || view == 4 ? p[1] : p[0]) / 2, height = p[2];
        outline = {{-half, height}, {half, height}, {half, 0.0}, {-half, 0.0}};
        ClosedChain(drawing, outline, kParaDrawStyleVisible);
        ClosedChain(drawing, outline, kParaDrawStyleHidden);
        BaseLines(drawing, {-half - 25, 0.0}, {half + 25, 0.0}, {0.0, height + 25},
                  {0.0, -25.0});
    }
    ConnectPoints(drawing, StandingBoxPoints(p, view, withMiddles));
    return 0;
}

// The two crossings of the opening with a diagonal, the upper first; none unless there are
// exactly two that are numbers.
std::optional<std::pair<Point2d, Point2d>> OpeningCrossings(double radius, const Point2d& from,
                                                             const Point2d& to)
{
    const std::vector<Point2d> crossings =
        partgeom::kit::CircleCrossings({0.0, 0.0}, radius, from, to, false);
    if (crossings.size() != 2)
        return std::nullopt;
    for (const Point2d& c : crossings)
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return std::nullopt;
    if (crossings[0].y >= crossings[1].y)
        return std::pair(crossings[0], crossings[1]);
    return std::pair(crossings[1], crossings[0]);
}

int DrawSquareBox(Sketch& drawing, const double* p, int view)
{
    if (p[0] <= 0.0 || p[1] <= 0.0 || view < 1 || view > 6)
        return -1;
    const double a = p[0] / 2;
    if (view >= 3) {
        const double depth = p[1];
        const std::vector<Point2d> outline{{-a, 0.0}, {a, 0.0}, {a, -depth}, {-a, -depth}};
        ClosedChain(drawing, outline, kParaDrawStyleVisible);
        ClosedChain(drawing, outline, kParaDrawStyleHidden);
        // The first base line runs along the bottom, 25 short of each side.
        BaseLines(drawing, {-a + 25, -depth}, {a - 25, -depth}, {0.0, 25.0},
                  {0.0, -depth - 25});
        ConnectPoints(drawing, {{-a, 0.0}, {a, 0.0}});
        return 0;
    }
    const std::vector<Point2d> square{{-a, a}, {a, a}, {a, -a}, {-a, -a}};
    if (view == 1) {
        const double radius = 3.0 / 10.0 * p[0];
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, radius, 0);
        // The corner segments end where the diagonals enter the opening; a diagonal that does
        // not cross it twice leaves no end to draw to.
        const auto first = OpeningCrossings(radius, {-a, a}, {a, -a});
        if (!first)
            return -1;
        const auto second = OpeningCrossings(radius, {a, a}, {-a, -a});
        if (!second)
            return -1;
        ClosedChain(drawing, square, kParaDrawStyleVisible);
        ParaDraw_AddLines(drawing, kParaDrawPairs,
                          {{-a, a}, first->first, first->second, {a, -a}, {a, a}, second->first,
                           second->second, {-a, -a}},
                          kParaDrawStyleVisible, 0, 8);
    } else {
        ClosedChain(drawing, square, kParaDrawStyleVisible);
    }
    ClosedChain(drawing, square, kParaDrawStyleHidden);
    BaseLines(drawing, {-a - 25, 0.0}, {a + 25, 0.0}, {0.0, a + 25}, {0.0, -a - 25});
    if (view == 1)
        ConnectPoints(drawing, {{-a, 0.0}, {0.0, -a}, {a, 0.0}, {0.0, a}});
    else
        ConnectPoints(drawing, {{-a, 0.0}, {0.0, a}, {a, 0.0}, {0.0, -a}});
    return 0;
}

}  // namespace connect_boxes

int ParaDraw_PQV9000101(Sketch& drawing, const double* p, int view)
{
    return connect_boxes::DrawStandingBox(drawing, p, view, false);
}

int ParaDraw_PQV9000301(Sketch& drawing, const double* p, int view)
{
    return connect_boxes::DrawStandingBox(drawing, p, view, true);
}

int ParaDraw_PQV9000201(Sketch& drawing, const double* p, int view)
{
    return connect_boxes::DrawSquareBox(drawing, p, view);
}

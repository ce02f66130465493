// The construction the round-body and vessel routines share.
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace partgeom::round {
namespace {

// An angle brought into [0, 2pi).
double Turned(double radians)
{
    const double turn = 2 * std::numbers::pi;
    double value = std::fmod(radians, turn);
    if (value < 0.0)
        value += turn;
    return value;
}

// Overload resolution prefers the exact overloads to the template at the end. A shape type without
// its own overload still compiles but keeps its place, so add one before a routine that uses
// NegateX draws such a shape.
struct NegateShapeX {
    void operator()(kit::LineShape& s) const
    {
        s.from.x = -s.from.x;
        s.to.x = -s.to.x;
    }
    void operator()(kit::CircleShape& s) const { s.centre.x = -s.centre.x; }
    // The mirrored arc runs counter-clockwise from the mirror of the old end to that of the start.
    void operator()(kit::ArcShape& s) const
    {
        s.centre.x = -s.centre.x;
        // The new start waits in a local because the next line still needs the old startRad. An
        // arc from 350 to 20 degrees becomes 160 to 190: the sweep stays 30, and Turned lifts -170
        // to 190.
        const double start = Turned(std::numbers::pi - s.endRad);
        s.endRad = Turned(std::numbers::pi - s.startRad);
        s.startRad = start;
    }
    void operator()(kit::EllipseShape& s) const
    {
        s.centre.x = -s.centre.x;
        s.majorAngleDeg = -s.majorAngleDeg;
    }
    void operator()(kit::PointShape& s) const { s.at.x = -s.at.x; }
    // These routines draw no other shapes.
    template <class Other>
    void operator()(Other&) const
    {
    }
};

}  // namespace

void Chain(kit::Sketch& drawing, std::vector<Point2d> points, int style)
{
    // n points give n - 1 lines; an empty list or a single point gives none, as last is then -1 or
    // 0.
    ParaDraw_AddLines(drawing, 0, points, style, 0, static_cast<int>(points.size()) - 1);
}

void Closed(kit::Sketch& drawing, std::vector<Point2d> points, int style)
{
    // front() on an empty vector is undefined, so an empty list goes on unchanged and draws
    // nothing.
    if (!points.empty())
        points.push_back(points.front());
    Chain(drawing, std::move(points), style);
}

void Line(kit::Sketch& drawing, const Point2d& from, const Point2d& to, int style)
{
    ParaDraw_AddLines(drawing, 0, {from, to}, style, 0, 1);
}

void BasisLines(kit::Sketch& drawing, const Point2d& from1, const Point2d& to1,
                const Point2d& from2, const Point2d& to2)
{
    ParaDraw_AddLines(drawing, kParaDrawPairs, {from1, to1, from2, to2}, kParaDrawStyleBasis, 0,
                      4);
}

void OriginPoint(kit::Sketch& drawing)
{
    ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
}

Point2d MirrorX(const Point2d& p)
{
    return {-p.x, p.y};
}

Point2d MirrorY(const Point2d& p)
{
    return {p.x, -p.y};
}

std::optional<Point2d> Crossing(const Point2d& centre, double radius, const Point2d& from,
                                const Point2d& to, Take take)
{
    const std::vector<Point2d> found = kit::CircleCrossings(centre, radius, from, to, false);
    if (found.empty())
        return std::nullopt;
    // min_element returns the point that comes before the others, so Highest compares with > to
    // make the largest y the "least". On a tie the first point found wins: for a horizontal
    // segment pick by x, for a vertical one by y.
    const auto before = [take](const Point2d& a, const Point2d& b) {
        switch (take) {
            case Take::Highest:
                return a.y > b.y;
            case Take::Lowest:
                return a.y < b.y;
            case Take::LeastX:
                return a.x < b.x;
            case Take::GreatestX:
                return a.x > b.x;
        }
        return false;
    };
    return *std::min_element(found.begin(), found.end(), before);
}

std::optional<CrossingPair> TwoCrossings(const Point2d& centre, double radius,
                                         const Point2d& from, const Point2d& to)
{
    const std::vector<Point2d> found = kit::CircleCrossings(centre, radius, from, to, false);
    // A segment that ends inside the circle has one crossing and gives none here: radius 5 about
    // the origin, from (0, 3) to (10, 3), meets it just at (4, 3). Starting from (-10, 3) gives
    // the pair -4 and 4.
    if (found.size() != 2)
        return std::nullopt;
    if (found[0].x <= found[1].x)
        return CrossingPair{found[0], found[1]};
    return CrossingPair{found[1], found[0]};
}

void NegateX(kit::Sketch& drawing, std::size_t first)
{
    // To mirror just what one step adds, take the sketch's size before that step as first; earlier
    // elements keep their place.
    for (std::size_t i = first; i < drawing.Size(); ++i)
        std::visit(NegateShapeX{}, drawing.Elements()[i].shape);
}

}  // namespace partgeom::round

// The shared drawing steps of the process equipment routines.
#include "partgeom/draw/process_lines.h"

#include "hostutil/entities_core.h"
#include "partgeom/kit/round_figures.h"

#include <cmath>
#include <numbers>
#include <variant>

using partgeom::kit::Sketch;

namespace process_lines {

void BaseLines(Sketch& drawing, const Point2d& a, const Point2d& b, const Point2d& c,
               const Point2d& d)
{
    // Pair mode advances by two points, so i = 0 draws a-b and i = 2 draws c-d, with no line from
    // b to c.
    ParaDraw_AddLines(drawing, kParaDrawPairs, {a, b, c, d}, kParaDrawStyleBasis, 0, 4);
}

std::vector<Point2d> Crossings(const Point2d& centre, double radius, const Point2d& from,
                               const Point2d& to)
{
    return partgeom::kit::CircleCrossings(centre, radius, from, to, false);
}

double Direction(const Point2d& from, const Point2d& to)
{
    return partgeom::kit::DirectionAngle(from, to) * 180.0 / std::numbers::pi;
}

void ArcAt(Sketch& drawing, const Point2d& centre, double radius, double startDeg, double endDeg,
           partgeom::kit::Role role, const wchar_t* linetype)
{
    const partgeom::kit::ArcShape arc{centre, radius, hostutil::DialogDegreesToRadians(startDeg),
                                      hostutil::DialogDegreesToRadians(endDeg)};
    drawing.Add({arc, role, {}, linetype == nullptr ? L"" : linetype});
}

Point2d Mirror(const Point2d& p)
{
    return {-p.x, p.y};
}

namespace {

// The angle in [0, 2pi).
double Wrapped(double rad)
{
    const double turn = 2 * std::numbers::pi;
    // fmod keeps the sign of its argument, so a negative angle needs one turn added: -90 degrees
    // stays -90 here and becomes 270 below.
    rad = std::fmod(rad, turn);
    return rad < 0 ? rad + turn : rad;
}

struct Mirrored {
    void operator()(partgeom::kit::LineShape& s) const
    {
        s.from.x = -s.from.x;
        s.to.x = -s.to.x;
    }
    void operator()(partgeom::kit::ArcShape& s) const
    {
        // Counter-clockwise from the mirror of the old end to the mirror of the old start.
        s.centre.x = -s.centre.x;
        // Both new angles are worked out before either field is written, since each comes from the
        // other's old value. The swap keeps the sweep: an arc from 0 to 90 degrees becomes 90 to
        // 180, not 180 to 90.
        const double start = Wrapped(std::numbers::pi - s.endRad);
        const double end = Wrapped(std::numbers::pi - s.startRad);
        s.startRad = start;
        s.endRad = end;
    }
    void operator()(partgeom::kit::CircleShape& s) const { s.centre.x = -s.centre.x; }
    void operator()(partgeom::kit::EllipseShape& s) const
    {
        s.centre.x = -s.centre.x;
        // Reflection sends a direction a to 180 - a, which lies on the same axis line as -a: 30
        // degrees becomes -30.
        s.majorAngleDeg = -s.majorAngleDeg;
    }
    void operator()(partgeom::kit::PointShape& s) const { s.at.x = -s.at.x; }
    void operator()(partgeom::kit::PolylineShape& s) const
    {
        for (partgeom::kit::PolylineVertex& v : s.vertices)
            v.at.x = -v.at.x;
    }
    void operator()(partgeom::kit::HatchShape&) const {}
    void operator()(partgeom::kit::TextShape& s) const { s.at.x = -s.at.x; }
};

}  // namespace

// Changes the shapes in place, so it runs after the view is drawn; a first at or past the end
// changes nothing. Mirrored has no catch-all, so a new shape type in the variant does not compile
// until it gets an overload there.
void MirrorX(Sketch& drawing, std::size_t first)
{
    auto& elements = drawing.Elements();
    for (std::size_t i = first; i < elements.size(); ++i)
        std::visit(Mirrored{}, elements[i].shape);
}

}  // namespace process_lines

// Hatches, the polar point, the mirror of views 4 and 6 and the standard hatch scale.
#include "partgeom/kit/figures.h"
#include "partgeom/kit/sketch.h"

#include "host/db/database.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <string_view>

using partgeom::kit::Element;
using partgeom::kit::Sketch;

// Adds section hatches, finds polar points and scales, and carries sketch elements through a plane
// transform. TransformElements and ParamPart_TransformForView both end in Carry, a visitor that
// rewrites an element's shape in place; the second does so in views 4 and 6 only. TransformForView
// feeds it the Y axis mirror, element by element. Both callers of Carry take the sign of the
// matrix determinant as the sign of a mirror and pass it along with the matrix.
void ParamPart_AddHatch(Sketch& sketch, const std::vector<host::Point2d>& vertices,
                        const std::vector<double>& bulges, const wchar_t* patternName, double scale)
{
    // Only the section pattern is drawn; every other name is drawn as it at five times the scale.
    const bool section = patternName != nullptr && std::wstring_view(patternName) == L"ANSI31";
    sketch.Add({partgeom::kit::HatchShape{vertices, bulges, L"ANSI31", section ? scale : scale * 5},
                partgeom::kit::Role::Visible,
                {},
                {}});
}

void ParamPart_PolarPoint(host::Point2d& out, const host::Point2d& base,
                          const host::Point2d& toward, double angleDeg, double distance)
{
    // A zero distance gives the base point exactly, with no rounding from the angle work.
    // Otherwise base (0, 0), toward (10, 0), angle 90 and distance 5 give (0, 5).
    if (distance == 0.0) {
        out = base;
        return;
    }
    const double angleRad =
        std::atan2(toward.y - base.y, toward.x - base.x) + angleDeg * std::numbers::pi / 180.0;
    out = {base.x + distance * std::cos(angleRad), base.y + distance * std::sin(angleRad)};
}

namespace partgeom::kit {
namespace {

host::Point2d Carried(const host::Matrix3d& m, const host::Point2d& p)
{
    // TransformBy changes its object, so the work is done on a copy.
    host::Point2d carried = p;
    carried.TransformBy(m);
    return carried;
}

double DirectionRad(const host::Point2d& from, const host::Point2d& to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

host::Point2d OnCircle(const host::Point2d& centre, double radius, double angleRad)
{
    return {centre.x + radius * std::cos(angleRad), centre.y + radius * std::sin(angleRad)};
}

// Each shape carried by a similarity in the plane; a mirror turns arcs and bulges round.
struct Carry {
    // Held by reference, so the matrix must outlive the visitor; both callers use the visitor
    // within one statement.
    const host::Matrix3d& m;
    bool mirrors;

    void operator()(LineShape& s) const
    {
        s.from = Carried(m, s.from);
        s.to = Carried(m, s.to);
    }
    void operator()(ArcShape& s) const
    {
        // Both end points are taken from the old centre, radius and angles, so they must be found
        // before the fields below are overwritten. Radius and angles are then measured afresh from
        // the carried points.
        const host::Point2d start = Carried(m, OnCircle(s.centre, s.radius, s.startRad));
        const host::Point2d end = Carried(m, OnCircle(s.centre, s.radius, s.endRad));
        s.centre = Carried(m, s.centre);
        s.radius = start.DistanceTo(s.centre);
        // Arcs run anticlockwise and a mirror reverses that, so the ends change places. An arc
        // from 0 to 90 degrees about the origin, mirrored in the Y axis, has its ends at 180 and
        // 90 and is stored as 90 to 180.
        s.startRad = DirectionRad(s.centre, mirrors ? end : start);
        s.endRad = DirectionRad(s.centre, mirrors ? start : end);
    }
    void operator()(CircleShape& s) const
    {
        const host::Point2d rim = Carried(m, {s.centre.x + s.radius, s.centre.y});
        s.centre = Carried(m, s.centre);
        s.radius = rim.DistanceTo(s.centre);
    }
    void operator()(EllipseShape& s) const
    {
        const double axisRad = s.majorAngleDeg * std::numbers::pi / 180.0;
        const host::Point2d axisEnd = Carried(m, OnCircle(s.centre, s.majorRadius, axisRad));
        const host::Point2d centre = Carried(m, s.centre);
        // The major radius must not be 0 here. The one factor serves both radii, which holds only
        // because a similarity scales all directions alike.
        const double scale = axisEnd.DistanceTo(centre) / s.majorRadius;
        s.centre = centre;
        s.majorRadius *= scale;
        s.minorRadius *= scale;
        s.majorAngleDeg = DirectionRad(centre, axisEnd) * 180.0 / std::numbers::pi;
        // The parameter runs the other way round after a mirror: 0 to pi/2 becomes -pi/2 to 0, so
        // the span keeps its size and start stays below end.
        if (mirrors) {
            const double start = s.startParamRad;
            s.startParamRad = -s.endParamRad;
            s.endParamRad = -start;
        }
    }
    void operator()(PolylineShape& s) const
    {
        for (PolylineVertex& vertex : s.vertices) {
            vertex.at = Carried(m, vertex.at);
            // The sign of a bulge gives the side its arc lies on, so a half circle of bulge 1
            // becomes -1.
            if (mirrors)
                vertex.bulge = -vertex.bulge;
        }
    }
    // Vertices and edges are both carried, whichever of them bounds the hatch. The pattern scale
    // stays as it was, even when the matrix scales.
    void operator()(HatchShape& s) const
    {
        for (host::Point2d& vertex : s.vertices)
            vertex = Carried(m, vertex);
        if (mirrors)
            for (double& bulge : s.bulges)
                bulge = -bulge;
        // Each edge is carried as the shape it is; the chain stays closed.
        for (LoopEdge& edge : s.edges)
            std::visit(*this, edge);
    }
    void operator()(PointShape& s) const { s.at = Carried(m, s.at); }
    // Only the point moves; height and justification modes are kept.
    void operator()(TextShape& s) const { s.at = Carried(m, s.at); }
};

}  // namespace

host::Matrix3d MirrorAboutYAxis()
{
    return host::Matrix3d::Mirroring(host::Point3d(0.0, -100000.0, 0.0),
                                     host::Point3d(0.0, 100000.0, 0.0));
}

void TransformElements(Sketch& sketch, const host::Matrix3d& matrix, std::size_t first)
{
    const bool mirrors = matrix.Determinant() < 0.0;
    for (std::size_t i = first; i < sketch.Size(); ++i)
        std::visit(Carry{matrix, mirrors}, sketch.Elements()[i].shape);
}

void TransformForView(int view, Sketch& sketch, std::size_t first)
{
    const host::Matrix3d mirror = MirrorAboutYAxis();
    for (std::size_t i = first; i < sketch.Size(); ++i)
        ParamPart_TransformForView(view, mirror, sketch.Elements()[i]);
}

double StandardHatchScale(double baseLength, int insunits)
{
    // The divisors differ by 25.4, the millimetres in an inch. A base length of 635 gives 200 with
    // INSUNITS 4 and 5080 otherwise.
    return insunits == 4 ? baseLength / 3.175 : baseLength / 0.125;
}

double StandardHatchScale(double baseLength)
{
    // Stays 0 when there is no drawing, no such variable or a value that is not a 16-bit integer,
    // and 0 takes the 0.125 divisor.
    int units = 0;
    if (const host::Database* db = host::WorkingDatabase())
        if (const auto value = db->HeaderVar(L"INSUNITS"))
            if (const auto* whole = std::get_if<std::int16_t>(&value->value))
                units = *whole;
    return StandardHatchScale(baseLength, units);
}

}  // namespace partgeom::kit

void ParamPart_TransformForView(int view, const host::Matrix3d& matrix, Element& element)
{
    if (view != 4 && view != 6)
        return;
    const bool mirrors = matrix.Determinant() < 0.0;
    std::visit(partgeom::kit::Carry{matrix, mirrors}, element.shape);
}

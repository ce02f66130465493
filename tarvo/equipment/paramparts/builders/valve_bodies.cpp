// Valve bodies without a stem: the body across the pipe, the pipe circle along it, and the
// oblique pictures with the pipe ends as ellipses.
#include "tarvo/equipment/paramparts/builders/valve_bodies.h"

#include "hostutil/entities.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <optional>

namespace tarvo::paramparts::valve_bodies {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

void Line(Sketch& sketch, const Point2d& from, const Point2d& to)
{
    kit::AddLayerZeroLine(sketch, from, to);
}

void AddPipeCircle(Sketch& sketch, double d)
{
    kit::AddLayerZeroCircle(sketch, {0, 0}, d / 2);
}

void AddPoints(Sketch& sketch, double halfLength)
{
    sketch.ConnectPoint({-halfLength, 0});
    sketch.ConnectPoint({halfLength, 0});
}

bool InViews(int view, std::initializer_list<int> views)
{
    for (const int v : views)
        if (v == view)
            return true;
    return false;
}

// The angle of a point of an end face, measured from the face's major axis (along +Y).
double FaceAngle(const Point2d& centre, const Point2d& point)
{
    return kit::DirectionAngle(centre, point) - ApiComn_ConvToRadian(90.0);
}

// P385's triangle with its tip at the pipe centre, seen along the pipe or from the front.
void DrawAngleSide(Sketch& sketch, double d, double m, int view)
{
    const Point2d o{0, 0};
    Point2d p{-d / 2, -m}, q{d / 2, -m};
    if (view == 5)
        p = {m, d / 2}, q = {m, -d / 2};
    else if (view == 6)
        p = {-m, d / 2}, q = {-m, -d / 2};
    // Where the legs cross the pipe circle; none without a circle to cross.
    const auto crossing = [&](const Point2d& from, const Point2d& to) -> std::optional<Point2d> {
        const std::vector<Point2d> points = kit::CircleCrossings(o, d / 2, from, to, false);
        if (points.empty())
            return std::nullopt;
        return points.front();
    };
    const std::optional<Point2d> k1 = crossing(o, p), k2 = crossing(q, o);
    if (view == 3) {
        if (k1 && k2)
            kit::AddLayerZeroArc(
                sketch, {o, d / 2, kit::DirectionAngle(o, *k2), kit::DirectionAngle(o, *k1)});
        Line(sketch, o, p);
        Line(sketch, p, q);
        Line(sketch, q, o);
    } else {
        AddPipeCircle(sketch, d);
        if (k1)
            Line(sketch, *k1, p);
        Line(sketch, p, q);
        if (k2)
            Line(sketch, q, *k2);
    }
    AddPoints(sketch, 0.0);
}

void DrawAngleTriangles(Sketch& sketch, double d, double m, bool horizontalToo)
{
    if (horizontalToo) {
        Line(sketch, {0, 0}, {-m, d / 2});
        Line(sketch, {-m, d / 2}, {-m, -d / 2});
        Line(sketch, {-m, -d / 2}, {0, 0});
    }
    Line(sketch, {0, 0}, {-d / 2, -m});
    Line(sketch, {-d / 2, -m}, {d / 2, -m});
    Line(sketch, {d / 2, -m}, {0, 0});
}

// P385 at 45 degrees: the vertical triangle and the horizontal one as an oblique cone.
void DrawAngleOblique(Sketch& sketch, double d, double m, int view)
{
    DrawAngleTriangles(sketch, d, m, false);
    const double x = (view == 7 ? -1.0 : 1.0) * kit::kOblique * m;
    const kit::EllipseShape face = kit::EndFaceEllipse({x, 0}, d);
    kit::AddEllipse(sketch, face, kit::Role::Named, kit::kLayerZero);
    const kit::Pick pick = view == 7 ? kit::Pick::GreatestX : kit::Pick::LeastX;
    Point2d upper{x, d / 2}, lower{x, -d / 2};
    if (auto cut = kit::PickCrossing(kit::EllipseCrossings(face, {0, 0}, upper), pick, x))
        upper = *cut;
    if (auto cut = kit::PickCrossing(kit::EllipseCrossings(face, {0, 0}, lower), pick, x))
        lower = *cut;
    Line(sketch, {0, 0}, upper);
    Line(sketch, lower, {0, 0});
    AddPoints(sketch, m);
}

// P386 at 45 degrees: the near end face whole and the far one where it shows beside it.
void DrawEndFaces(Sketch& sketch, double d, double l, int view)
{
    const double v = kit::kObliqueHalf * l, nearX = view == 7 ? -v : v;
    const kit::EllipseShape nearFace = kit::EndFaceEllipse({nearX, 0}, d);
    if (!kit::AddEllipse(sketch, nearFace, kit::Role::Named, kit::kLayerZero))
        return;  // no face to cut, nor a far face of the same size
    const auto crossings = kit::EllipseCrossings(nearFace, {0, d / 2}, {0, -d / 2});
    const Point2d lower = kit::PickCrossing(crossings, kit::Pick::LeastY, 0.0).value_or(Point2d{});
    const Point2d upper =
        kit::PickCrossing(crossings, kit::Pick::GreatestY, 0.0).value_or(Point2d{});
    const Point2d farCentre{-nearX, 0};
    const Point2d& first = view == 7 ? lower : upper;
    const Point2d& second = view == 7 ? upper : lower;
    kit::AddEllipse(sketch,
                    kit::EndFaceEllipse(farCentre, d, FaceAngle(farCentre, first),
                                        FaceAngle(farCentre, second)),
                    kit::Role::Named, kit::kLayerZero);
}

void AddDisc(Sketch& sketch, double diameter)
{
    for (double r = diameter / 2; r > 0.0; r -= 4.0)
        kit::AddLayerZeroCircle(sketch, {0, 0}, r);
}

}  // namespace
}  // namespace tarvo::paramparts::valve_bodies

namespace vlb = tarvo::paramparts::valve_bodies;
namespace kit = partgeom::kit;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP383(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], l = params[1], c = params[2];
    if (vlb::InViews(view, {1, 2, 5, 6})) {
        kit::AddValveBody(sketch, l, d);
        kit::AddLayerZeroCircle(sketch, {0, 0}, c / 2);
        vlb::AddPoints(sketch, l / 2);
    } else if (view == 3 || view == 4) {
        vlb::AddPipeCircle(sketch, d);
        vlb::AddPoints(sketch, 0.0);
    } else if (view == 7 || view == 8) {
        kit::AddObliqueValveBody(sketch, d, l, view == 7, true);
        kit::AddLayerZeroCircle(sketch, {0, 0}, c / 2);
        vlb::AddPoints(sketch, kit::kObliqueHalf * l);
    }
    return 0;
}

int ParamPart_DrawP384(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], l = params[1], g = params[2];
    if (vlb::InViews(view, {1, 2, 5, 6})) {
        vlb::Line(sketch, {-l / 2, -d / 2}, {-l / 2, d / 2});
        vlb::Line(sketch, {-l / 2, d / 2}, {l / 2, -d / 2});
        vlb::Line(sketch, {l / 2, -d / 2}, {l / 2, d / 2});
        vlb::AddPoints(sketch, l / 2);
    } else if (view == 3 || view == 4) {
        vlb::Line(sketch, {-d / 2, 0}, {-d / 2, g});
        vlb::Line(sketch, {-d / 2, g}, {d / 2, g});
        vlb::Line(sketch, {d / 2, g}, {d / 2, 0});
        vlb::AddPipeCircle(sketch, d);
        vlb::AddPoints(sketch, 0.0);
    } else if (view == 7 || view == 8) {
        kit::AddObliqueValveBody(sketch, d, l, view == 7, false);
        vlb::AddPoints(sketch, kit::kObliqueHalf * l);
    }
    return 0;
}

int ParamPart_DrawP385(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], m = params[1];
    if (view == 1 || view == 2) {
        vlb::DrawAngleTriangles(sketch, d, m, true);
        vlb::AddPoints(sketch, m);
    } else if (view >= 3 && view <= 6) {
        vlb::DrawAngleSide(sketch, d, m, view);
    } else if (view == 7 || view == 8) {
        vlb::DrawAngleOblique(sketch, d, m, view);
    }
    return 0;
}

int ParamPart_DrawP386(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], l = params[1], f = params[2];
    if (vlb::InViews(view, {1, 2, 5, 6})) {
        vlb::Line(sketch, {-l / 2, d / 2}, {-l / 2, -d / 2});
        vlb::Line(sketch, {l / 2, d / 2}, {l / 2, -d / 2});
        vlb::Line(sketch, {l / 2, f / 2}, {-l / 2, -f / 2});
        vlb::AddDisc(sketch, f / 2);
        vlb::AddPoints(sketch, l / 2);
    } else if (view == 3 || view == 4) {
        vlb::AddPipeCircle(sketch, d);
        vlb::AddPoints(sketch, 0.0);
    } else if (view == 7 || view == 8) {
        // The oblique views carry no connection points.
        vlb::DrawEndFaces(sketch, d, l, view);
    }
    return 0;
}

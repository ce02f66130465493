// Valves with stem and handwheel: the body triangles, the bonnet, stem and wheel, and the pictures
// in which the wheel or the pipe ends are seen at an angle.
#include "tarvo/equipment/paramparts/builders/stem_valves.h"

#include "hostutil/entities.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/matrix.h"

#include <optional>

namespace tarvo::paramparts::stem_valves {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

struct StemValve {
    double d, l, h, s, w;
    double disc;  // the centre disc's diameter; 0 for none
};

StemValve ValveOf(const ParamView& q, bool withDisc)
{
    return {q[0], q[1], q[2], q[3], q[4], withDisc ? q[5] : 0.0};
}

void Line(Sketch& sketch, const Point2d& from, const Point2d& to)
{
    kit::AddLayerZeroLine(sketch, from, to);
}

// Circles about the origin from radius E/2 inwards in steps of 4, while the radius is positive.
void AddDisc(Sketch& sketch, double diameter)
{
    for (double r = diameter / 2; r > 0.0; r -= 4.0)
        kit::AddLayerZeroCircle(sketch, {0, 0}, r);
}

void AddPipeEnds(Sketch& sketch, double halfLength)
{
    sketch.ConnectPoint({-halfLength, 0});
    sketch.ConnectPoint({halfLength, 0});
}

// Everything this call drew, turned about the block origin by the angle in degrees.
void Turn(Sketch& sketch, std::size_t first, double angleDeg)
{
    const host::Matrix3d turn = host::Matrix3d::Rotation(
        ApiComn_ConvToRadian(angleDeg), host::Vector3d::kZAxis, host::Point3d::kOrigin);
    kit::TransformElements(sketch, turn, first);
}

// Looking along the pipe: bonnet, stem, the wheel edge-on and the pipe circle.
void DrawAlongPipe(Sketch& sketch, const StemValve& v)
{
    Line(sketch, {-v.d / 2, 0}, {0, v.h});
    Line(sketch, {v.d / 2, 0}, {0, v.h});
    Line(sketch, {0, v.h}, {0, v.h + v.s});
    Line(sketch, {-v.w / 2, v.h}, {v.w / 2, v.h});
    kit::AddLayerZeroCircle(sketch, {0, 0}, v.d / 2);
    sketch.ConnectPoint({0, 0});
    sketch.ConnectPoint({0, 0});
}

// The front with the stem up (sign 1) or, before view 6 turns it, down (-1).
void DrawFront(Sketch& sketch, const StemValve& v, double sign)
{
    kit::AddValveBody(sketch, v.l, v.d);
    const double h = sign * v.h;
    Line(sketch, {-v.l / 2, sign * v.d / 2}, {0, h});
    Line(sketch, {0, 0}, {0, sign * (v.h + v.s)});
    Line(sketch, {v.l / 2, sign * v.d / 2}, {0, h});
    Line(sketch, {-v.w / 2, h}, {v.w / 2, h});
    AddDisc(sketch, v.disc);
    AddPipeEnds(sketch, v.l / 2);
}

// Views 7, 8, 11 and 12: the wheel seen at an angle, cut where the stem's guide lines meet it.
void DrawTiltedWheel(Sketch& sketch, const StemValve& v, int view)
{
    const double down = view == 8 ? -1.0 : 1.0;
    const double h = down * kit::kOblique * v.h, t = down * kit::kOblique * (v.h + v.s);
    const bool narrowCuts = view == 7 || view == 8;
    const double cutX = narrowCuts ? v.w / 6 : kit::kObliqueHalf * v.w;
    const double cutTo = view == 11 ? kit::kOblique * (v.h - v.s) : t;
    // The kept crossing lies above the wheel centre, or below it in views 8 and 11.
    const bool keepBelow = view == 8 || view == 11;
    const Point2d centre{0, h};
    const kit::EllipseShape wheel{centre, v.w / 2, v.w / 4, 0.0, 0.0, 0.0};
    kit::AddValveBody(sketch, v.l, v.d);
    // A guide line that misses the wheel leaves its cut at the block origin.
    const auto cut = [&](double x) {
        const auto found =
            kit::PickCrossing(kit::EllipseCrossings(wheel, {x, h}, {x, cutTo}),
                              keepBelow ? kit::Pick::LeastY : kit::Pick::GreatestY, h);
        return found.value_or(Point2d{0, 0});
    };
    if (kit::EllipseCanBeMade(wheel)) {
        const Point2d left = cut(-cutX), right = cut(cutX);
        const bool leftFirst = view == 7 || view == 12;
        kit::EllipseShape arc = wheel;
        arc.startParamRad = kit::DirectionAngle(centre, leftFirst ? left : right);
        arc.endParamRad = kit::DirectionAngle(centre, leftFirst ? right : left);
        kit::AddEllipse(sketch, arc, kit::Role::Named, kit::kLayerZero);
    }
    const double rim = down * v.d / 2;
    Line(sketch, {-v.l / 2, rim}, {0, h});
    Line(sketch, {0, 0}, {0, h});
    Line(sketch, {v.l / 2, rim}, {0, h});
    Line(sketch, {0, h}, {0, t});
    AddDisc(sketch, v.disc);
    AddPipeEnds(sketch, v.l / 2);
}

// Views 13 and 14: the valve seen at 45 degrees to the pipe, the wheel not foreshortened.
void DrawObliqueValve(Sketch& sketch, const StemValve& v, int view)
{
    const double half = kit::kObliqueHalf * v.l;
    kit::AddObliqueValveBody(sketch, v.d, v.l, view == 13, true);
    Line(sketch, {-half, v.d / 2}, {0, v.h});
    Line(sketch, {half, v.d / 2}, {0, v.h});
    Line(sketch, {0, 0}, {0, v.h + v.s});
    Line(sketch, {-v.w / 2, v.h}, {v.w / 2, v.h});
    AddPipeEnds(sketch, half);
}

int DrawStemValve(Sketch& sketch, const StemValve& v, int view)
{
    const std::size_t first = sketch.Size();
    switch (view) {
        case 1:
        case 2:
            kit::AddValveBody(sketch, v.l, v.d);
            AddDisc(sketch, v.disc);
            AddPipeEnds(sketch, v.l / 2);
            break;
        case 3:
        case 4:
            DrawAlongPipe(sketch, v);
            break;
        case 5:
            DrawFront(sketch, v, 1.0);
            break;
        case 6:
            DrawFront(sketch, v, -1.0);
            Turn(sketch, first, 180.0);
            break;
        case 7:
        case 8:
        case 11:
        case 12:
            DrawTiltedWheel(sketch, v, view);
            break;
        case 9:
        case 10:
            DrawAlongPipe(sketch, v);
            Turn(sketch, first, view == 9 ? 315.0 : 45.0);
            break;
        case 13:
        case 14:
            DrawObliqueValve(sketch, v, view);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace
}  // namespace tarvo::paramparts::stem_valves

namespace stv = tarvo::paramparts::stem_valves;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP381(Sketch& sketch, const ParamView& params, int view)
{
    return stv::DrawStemValve(sketch, stv::ValveOf(params, false), view);
}

int ParamPart_DrawP382(Sketch& sketch, const ParamView& params, int view)
{
    // The disc is drawn only where the body is seen across the pipe.
    const bool disc = view == 1 || view == 2 || view == 5 || view == 6 || view == 7 || view == 8 ||
                      view == 11 || view == 12;
    return stv::DrawStemValve(sketch, stv::ValveOf(params, disc), view);
}

// The unit on a two-plate base: plan, front and side drawn here, views 2, 6 and 4 their mirror
// images. The outline is a chain of separate lines on the hidden-line layer. An arc of the side
// view that cannot be made (a semi-axis not positive) is left out, with the outlet side that
// would end on it.
#include "tarvo/equipment/paramparts/builders/plate_base_unit.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

namespace tarvo::paramparts::plate_base_unit {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

constexpr double kPi = std::numbers::pi;

// The dimensions by their letters (w, a and b the halves of W, A and B), the arrangement t, and
// the outlet's and the shaft's plan y and the body's radius about the shaft.
struct Unit {
    double w, l, a, b, c, e, x, y, h, k;
    int t;
    double y0, yS, r;
};

Unit UnitOf(const ParamView& params, int t)
{
    Unit u{params[0] / 2,
           params[1],
           params[2] / 2,
           params[3] / 2,
           params[4],
           params[5],
           params[6],
           params[7],
           params[8],
           params[9],
           t,
           0,
           0,
           0};
    u.y0 = u.y - u.l / 2;
    u.yS = u.y0 - u.e;
    u.r = u.h - 90;
    return u;
}

// Four separate lines round [x1, x2] x [y1, y2].
void AddRect(Sketch& sketch, double x1, double x2, double y1, double y2)
{
    sketch.Path({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// A closed chain of lines on the hidden-line layer.
void AddHiddenLoop(Sketch& sketch, std::vector<Point2d> points)
{
    if (!points.empty())
        points.push_back(points.front());
    kit::AddPath(sketch, points, Role::Hide);
}

void AddFootprint(Sketch& sketch, const Unit& u)
{
    const double half = u.l / 2;
    AddRect(sketch, -u.w, u.w, -half, half);
    AddHiddenLoop(sketch, {{-u.w, -half}, {u.w, -half}, {u.w, half}, {-u.w, half}});
}

void AddBasePlates(Sketch& sketch, double half)
{
    AddRect(sketch, -half, half, 60, 90);
    AddRect(sketch, -half, half, 0, 30);
}

void DrawPlan(Sketch& sketch, const Unit& u)
{
    const double x = u.x, a = u.a, b = u.b, l = u.l, half = l / 2, yS = u.yS, y0 = u.y0;
    const bool up = u.t == 1;
    // How far the body reaches toward the front: its far end, or the outlet's end face.
    const double front = up ? yS - u.r : yS - u.k;
    const bool protrudes = up ? u.r + u.e > u.y : u.e + u.k > u.y;
    if (up) {
        AddRect(sketch, x - a, x + a, y0 - b, y0 + b);
        AddRect(sketch, x - a - 25, x + a + 25, y0 - b - 25, y0 + b + 25);
        sketch.Path({{x + a, y0 - b - 25}, {x + a, front}, {x - a, front}, {x - a, y0 - b - 25}});
    } else {
        const double face = yS - u.k;
        sketch.Path({{x + a, face + 5}, {x + a, yS + u.r}, {x - a, yS + u.r}, {x - a, face + 5}});
        AddRect(sketch, x - a - 25, x + a + 25, face, face + 5);
        sketch.Path({{x + a, yS + u.c / 2},
                     {x + a + 25, yS + u.c / 2},
                     {x + a + 25, yS - u.c / 2},
                     {x + a, yS - u.c / 2}});
        if (u.t == 3)
            sketch.Line({x + a, face + 105}, {x - a, face + 105});
    }
    AddRect(sketch, x - a - 175, x - a - 75, -half + 100, half - 100);
    AddRect(sketch, x - a - 25, x + a + 25, 0.3 * l - 100, 0.5 * l - 100);
    AddRect(sketch, x - a - 75, x - a - 25, 0.4 * l - 150, 0.4 * l - 50);
    AddRect(sketch, x - a - 75, up ? x - a - 25 : x - a, yS - 50, yS + 50);
    if (up && u.c / 2 + u.e > b + 25)
        AddRect(sketch, x + a, x + a + 25, yS - u.c / 2, y0 - b - 25);
    if (!protrudes) {
        AddFootprint(sketch, u);
    } else if (up) {
        const std::vector<Point2d> notch{{x + a, front}, {x + a, -half}, {u.w, -half},
                                         {u.w, half},    {-u.w, half},   {-u.w, -half},
                                         {x - a, -half}, {x - a, front}};
        std::vector<Point2d> visible = notch;
        visible.push_back(notch.front());
        kit::AddPath(sketch, visible, Role::Visible);
        AddHiddenLoop(sketch, notch);
    } else {
        const double face = front;
        const std::vector<Point2d> body{{x + a, face + 5}, {x + a, -half}, {u.w, -half},
                                        {u.w, half},       {-u.w, half},   {-u.w, -half},
                                        {x - a, -half}};
        kit::AddPath(sketch, body, Role::Visible);
        std::vector<Point2d> hidden = body;
        hidden.insert(hidden.end(), {{x - a, face + 5},
                                     {x - a - 25, face + 5},
                                     {x - a - 25, face},
                                     {x + a + 25, face},
                                     {x + a + 25, face + 5}});
        AddHiddenLoop(sketch, hidden);
    }
    sketch.ConnectPoint({x + a + 25, yS});
    sketch.ConnectPoint({x, up ? y0 : yS - u.k});
    sketch.ConnectPoint({x, yS});
    kit::AddCentreLine(sketch, {u.w + 25, y0}, {-u.w - 25, y0});
    kit::AddCentreLine(sketch, {x, half + 25}, {x, protrudes ? front - 25 : -half - 25});
}

// The mirror about the horizontal line through the shaft's axis.
host::Matrix3d MirrorAboutShaftHeight(double h)
{
    return host::Matrix3d::Mirroring(host::Point3d(0.0, h, 0.0), host::Point3d(1.0, h, 0.0));
}

void DrawFront(Sketch& sketch, const Unit& u)
{
    const double x = u.x, a = u.a, b = u.b, l = u.l, h = u.h, k = u.k, c = u.c;
    const double rear = 0.2 * l + 90;
    if (u.t == 1) {
        AddRect(sketch, x - a - 25, x + a + 25, h + k - 5, h + k);
        AddRect(sketch, x - a, x + a, 90, h + k - 5);
        sketch.Line({x + a, h + k - 105}, {x - a, h + k - 105});
        sketch.Path({{x - a, rear}, {x - a - 25, rear}, {x - a - 25, 90}});
        AddRect(sketch, x - a - 175, x - a - 75, 90, h + 190);
        AddRect(sketch, x - a - 75, x - a - 25, 0.1 * l + 40, 0.1 * l + 140);
        AddRect(sketch, x - a - 75, x - a, h - 50, h + 50);
        sketch.Path({{x + a, h + c / 2},
                     {x + a + 25, h + c / 2},
                     {x + a + 25, h - c / 2},
                     {x + a, h - c / 2}});
        AddBasePlates(sketch, u.w);
        AddHiddenLoop(sketch, {{x + a + 25, h + k},
                               {x + a + 25, h + k - 5},
                               {x + a, h + k - 5},
                               {x + a, h + c / 2},
                               {x + a + 25, h + c / 2},
                               {x + a + 25, h - c / 2},
                               {x + a, h - c / 2},
                               {x + a, 90},
                               {u.w, 90},
                               {u.w, 0},
                               {-u.w, 0},
                               {-u.w, 90},
                               {x - a - 175, 90},
                               {x - a - 175, h + 190},
                               {x - a - 75, h + 190},
                               {x - a - 75, h + 50},
                               {x - a, h + 50},
                               {x - a, h + k - 5},
                               {x - a - 25, h + k - 5},
                               {x - a - 25, h + k}});
        sketch.ConnectPoint({x + a + 25, h});
        sketch.ConnectPoint({x, h + k});
        sketch.ConnectPoint({x, 0});
        kit::AddCentreLine(sketch, {u.w + 25, h}, {-u.w - 25, h});
        kit::AddCentreLine(sketch, {x, h + k + 25}, {x, -25});
        return;
    }
    // The outlet horizontal above the shaft; below it the same picture mirrored about the axis.
    const double t = h + u.e - b - 25;
    const std::size_t first = sketch.Size();
    AddRect(sketch, x - a, x + a, 90, t);
    AddRect(sketch, x - a - 25, x + a + 25, t, h + u.e + b + 25);
    AddRect(sketch, x - a, x + a, h + u.e - b, h + u.e + b);
    if (t > h - c / 2)
        sketch.Path({{x + a, h - c / 2}, {x + a + 25, h - c / 2}, {x + a + 25, t}});
    if (u.t == 3)
        kit::TransformElements(sketch, MirrorAboutShaftHeight(h), first);
    if (u.t == 2) {
        if (rear <= t)
            sketch.Path({{x - a, rear}, {x - a - 25, rear}, {x - a - 25, 90}});
        else
            sketch.Line({x - a - 25, rear}, {x - a - 25, 90});
    }
    AddRect(sketch, x - a - 175, x - a - 75, 90, h + 190);
    AddRect(sketch, x - a - 75, x - a - 25, 0.1 * l + 40, 0.1 * l + 140);
    AddRect(sketch, x - a - 75, x - a - 25, h - 50, h + 50);
    AddBasePlates(sketch, u.w);
    sketch.ConnectPoint({x + a + 25, h});
    sketch.ConnectPoint({x, u.t == 2 ? h + u.e : h - u.e});
    sketch.ConnectPoint({x, 0});
    const double z = u.t == 2 ? h + u.e + b + 25 : 2 * h - 90;
    AddHiddenLoop(sketch, {{u.w, 0},
                           {-u.w, 0},
                           {-u.w, 90},
                           {x - a - 175, 90},
                           {x - a - 175, h + 190},
                           {x - a - 25, h + 190},
                           {x - a - 25, z},
                           {x + a + 25, z},
                           {x + a + 25, 90},
                           {u.w, 90}});
    kit::AddCentreLine(sketch, {u.w + 25, h}, {-u.w - 25, h});
    kit::AddCentreLine(sketch, {x, z + 25}, {x, -25});
}

// The quarter of the ellipse about centre with horizontal and vertical semi-axes, between the
// directions from and to (counter-clockwise): its major axis along the greater semi-axis, its
// parameters measured from it.
kit::EllipseShape Quarter(const Point2d& centre, double horizontal, double vertical, double from,
                          double to)
{
    if (horizontal > vertical)
        return {centre, horizontal, vertical, 0.0, from, to};
    return {centre, vertical, horizontal, 90.0, from - kPi / 2, to - kPi / 2};
}

double IntoTurn(double angle)
{
    angle = std::fmod(angle, 2 * kPi);
    return angle < 0 ? angle + 2 * kPi : angle;
}

// The tie points on a circle: the two at its radius across the line to the other centre, found
// on a construction segment of the half length through the centre; none unless there are two.
std::optional<std::pair<Point2d, Point2d>> TiePoints(const Point2d& centre, double radius,
                                                     const Point2d& other, double halfLength)
{
    Point2d plus, minus;
    ParamPart_PolarPoint(plus, centre, other, 90.0, halfLength);
    ParamPart_PolarPoint(minus, centre, other, -90.0, halfLength);
    const std::vector<Point2d> found = kit::CircleCrossings(centre, radius, plus, minus, false);
    if (found.size() != 2)
        return std::nullopt;
    // The upper first; on equal heights the second point found.
    if (found[0].y > found[1].y)
        return std::pair{found[0], found[1]};
    return std::pair{found[1], found[0]};
}

// The outlet group in its upright arrangement: flange, the two sides, and the three arcs that
// join the outlet to the body round the shaft.
std::vector<int> AddOutletGroup(Sketch& sketch, const Unit& u)
{
    const double y0 = u.y0, yS = u.yS, b = u.b, h = u.h, k = u.k, r = u.r;
    const Point2d shaft{yS, h};
    const kit::EllipseShape arc1 = Quarter(shaft, u.e + b, r, 3 * kPi / 2, 0.0);
    const kit::EllipseShape arc2{shaft, r, r, 0.0, kPi, 3 * kPi / 2};
    const kit::EllipseShape arc3 = Quarter({y0 - b, h}, r + u.e - b, k - 105, kPi / 2, kPi);
    // An arc that cannot be made takes the outlet side ending on it along.
    const bool outer = u.e + b > 0 && r > 0, inner = r + u.e - b > 0 && k - 105 > 0;
    AddRect(sketch, y0 - b - 25, y0 + b + 25, h + k - 5, h + k);
    if (outer)
        sketch.Line({y0 + b, h + k - 5}, {y0 + b, h});
    if (inner)
        sketch.Line({y0 - b, h + k - 5}, {y0 - b, h + k - 105});
    // The arcs drawn, by their numbers.
    std::vector<int> drawn;
    if (outer && kit::AddEllipse(sketch, arc1))
        drawn.push_back(1);
    if (r > 0 && kit::AddEllipse(sketch, arc2))
        drawn.push_back(2);
    if (inner && kit::AddEllipse(sketch, arc3))
        drawn.push_back(3);
    return drawn;
}

// Variant 3's mirror of the turned group about the shaft's height. The arcs keep their axis and
// normal: the centre is mirrored and the parameters recomputed (the first arc's shifted back a
// quarter turn, the others reflected about a half turn and brought into one turn).
void MirrorOutletGroup(Sketch& group, const std::vector<int>& arcs, double h)
{
    const host::Matrix3d mirror = MirrorAboutShaftHeight(h);
    std::size_t nextArc = 0;
    for (std::size_t i = 0; i < group.Size(); ++i) {
        auto* arc = std::get_if<kit::EllipseShape>(&group.Elements()[i].shape);
        if (arc == nullptr) {
            Sketch one;
            one.Add(group.Elements()[i]);
            kit::TransformElements(one, mirror);
            group.Elements()[i] = one.Elements().front();
            continue;
        }
        arc->centre.y = 2 * h - arc->centre.y;
        const double start = arc->startParamRad, end = arc->endParamRad;
        if (arcs[nextArc++] == 1) {
            arc->startParamRad = start - kPi / 2;
            arc->endParamRad = end - kPi / 2;
        } else {
            arc->startParamRad = IntoTurn(kPi - end);
            arc->endParamRad = IntoTurn(kPi - start);
        }
    }
}

void DrawSide(Sketch& sketch, const Unit& u)
{
    const double half = u.l / 2, h = u.h, k = u.k, y0 = u.y0, yS = u.yS, b = u.b;
    const Point2d shaft{yS, h}, rear{0.4 * u.l - 100, 0.1 * u.l + 90};
    AddBasePlates(sketch, half);
    sketch.Add({kit::CircleShape{rear, 0.1 * u.l}, Role::Visible, {}, kit::kContinuous});
    sketch.Add({kit::CircleShape{rear, 0.05 * u.l}, Role::Visible, {}, kit::kContinuous});
    sketch.Add({kit::CircleShape{shaft, u.c / 2}, Role::Visible, {}, kit::kContinuous});
    sketch.Add({kit::CircleShape{shaft, u.c / 4}, Role::Visible, {}, kit::kContinuous});
    const auto rearTies = TiePoints(rear, 0.1 * u.l, shaft, 999999);
    const auto shaftTies = TiePoints(shaft, u.c / 2, rear, 999);
    const bool ties = rearTies && shaftTies;
    if (ties) {
        sketch.Line(rearTies->first, shaftTies->first);
        sketch.Line(rearTies->second, shaftTies->second);
    }
    Sketch group;
    const std::vector<int> arcs = AddOutletGroup(group, u);
    if (u.t != 1)
        kit::TransformElements(group, host::Matrix3d::Rotation(kPi / 2, host::Vector3d(0, 0, 1),
                                                               host::Point3d(yS, h, 0)));
    if (u.t == 3)
        MirrorOutletGroup(group, arcs, h);
    sketch.Append(group);
    std::vector<Point2d> outline{{-half, 90}, {-half, 0}, {half, 0}, {half, 90}};
    if (ties)
        outline.push_back(rearTies->first);
    outline.insert(
        outline.end(),
        {{y0 + b + 25, h + k - 5}, {y0 + b + 25, h + k}, {-half, h + k}, {-half, h + k - 5}});
    AddHiddenLoop(sketch, outline);
    sketch.ConnectPoint(shaft);
    sketch.ConnectPoint(u.t == 1 ? Point2d{y0, h + k}
                                 : Point2d{yS - k, u.t == 2 ? h + u.e : h - u.e});
    sketch.ConnectPoint({yS, 0});
    kit::AddCentreLine(sketch, {half + 25, h}, {-half - 25, h});
    kit::AddCentreLine(sketch, {y0, h + k + 25}, {y0, -25});
}

}  // namespace
}  // namespace tarvo::paramparts::plate_base_unit

int ParamPart_DrawP516(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::plate_base_unit;
    const double variant = std::trunc(params[10]);
    if (!(variant >= 1 && variant <= 3) || view < 1 || view > 6)
        return -1;
    const Unit u = UnitOf(params, static_cast<int>(variant));
    if (view <= 2)
        DrawPlan(sketch, u);
    else if (view >= 5)
        DrawFront(sketch, u);
    else
        DrawSide(sketch, u);
    // Views 2, 6 and 4 are views 1, 5 and 3 seen from the other side.
    if (view == 2 || view == 4 || view == 6)
        kit::TransformElements(sketch, kit::MirrorAboutYAxis());
    return 0;
}

// The horizontal vessel: plan, end view and front (its back the front mirrored).
#include "tarvo/equipment/paramparts/builders/horizontal_vessel.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/angles.h"

#include <cmath>
#include <optional>

namespace tarvo::paramparts::horizontal_vessel {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;
using MaybePoint = std::optional<Point2d>;

// Reads the parameters once and keeps the lengths that the three views share, so the views agree
// with each other. Nothing is tested here.
struct Vessel {
    double d, l, e, s, h;
    kit::NozzleSizes n1, n2;
    // Along X: a is the outer end of the heads, t the tangent line, xc where the cap of the
    // extension begins, and xm the middle of the extension.
    double a, t, xc, xm;

    explicit Vessel(const ParamView& q)
        : d(q[0]),
          l(q[3]),
          e(q[4]),
          s(q[5]),
          h(q[6]),
          n1(kit::FlangedNozzle(q[1])),
          n2(kit::FlangedNozzle(q[2]))
    {
        a = l / 2;
        // The length counts over the heads. With l = 4000 and d = 1000, a is 2000 and t is 1750,
        // and a head 250 deep fills the rest.
        t = l / 2 - d / 4;
        // The cap is a quarter of the pipe deep and must end at -(a + e). With a = 2000, e = 500
        // and a pipe of 200 it begins at -2450 and ends at -2500.
        xc = -(a + e) + n1.pipe / 4;
        // Halfway between the outer flange face at -a - 165 and the start of the cap. It needs a
        // and xc, so it must come after both.
        xm = (xc - a - 165) / 2;
    }
};

// The head on the side (-1 or +1) about height yc: its drawn half, or the arc of it from one
// angle to another (radians from the major axis).
kit::EllipseShape HeadArc(const Vessel& v, int side, double yc, double start, double end)
{
    // The ellipse is turned 90 degrees, so its angles start at the top of the head, and its centre
    // lies on the tangent line.
    return kit::HeadEllipse({side * v.t, yc}, v.d, 90.0, start, end);
}
kit::EllipseShape Head(const Vessel& v, int side, double yc)
{
    // Angles run counterclockwise from the top. The +X head therefore goes from the bottom (180)
    // to the top (0), and the -X head from the top to the bottom; the other order would give the
    // halves inside the shell.
    return side > 0 ? HeadArc(v, side, yc, host::kPi, 0.0) : HeadArc(v, side, yc, 0.0, host::kPi);
}

// The outer point of the head on the side at height y; none where the height misses the head.
MaybePoint OuterHeadPoint(const Vessel& v, int side, double yc, double y)
{
    // The height as a fraction of the head's half diameter. A zero diameter gets 2, which lies
    // outside the head, so there is no division by zero and no point is returned.
    const double u = v.d != 0.0 ? 2 * (y - yc) / v.d : 2.0;
    const double root = 1 - u * u;
    // Written as a negation so that a root that is not a number is turned away too. With d = 1000
    // and y 300 above the axis, u is 0.6 and the root 0.64, so the point lies 200 beyond the
    // tangent line.
    if (!(root >= 0.0))
        return std::nullopt;
    return Point2d{side * (v.t + v.d / 4 * std::sqrt(root)), y};
}

// Turns a direction counted from +X into an angle counted from the top of the head, which is what
// HeadArc expects. The centre must be the same one HeadArc uses.
double HeadPointAngle(const Vessel& v, int side, double yc, const Point2d& p)
{
    return kit::DirectionAngle({side * v.t, yc}, p) - host::kHalfPi;
}

// The outline's head arcs beside the nozzle pipes: the +X head from 180 degrees to B2 and from
// A2 to 0, the -X head from 0 to A1 and from B1 to 180; an arc to a missing point is left out.
void AddHiddenHeadArcs(Sketch& sketch, const Vessel& v, double yc, const MaybePoint& a1,
                       const MaybePoint& b1, const MaybePoint& a2, const MaybePoint& b2)
{
    // The arcs stop at the nozzle pipes because the outline leaves the head there and follows the
    // nozzle. A whole head would run across the pipe's mouth.
    if (b2)
        kit::AddEllipse(sketch, HeadArc(v, 1, yc, host::kPi, HeadPointAngle(v, 1, yc, *b2)),
                        Role::Hide);
    if (a2)
        kit::AddEllipse(sketch, HeadArc(v, 1, yc, HeadPointAngle(v, 1, yc, *a2), 0.0), Role::Hide);
    if (a1)
        kit::AddEllipse(sketch, HeadArc(v, -1, yc, 0.0, HeadPointAngle(v, -1, yc, *a1)),
                        Role::Hide);
    if (b1)
        kit::AddEllipse(sketch, HeadArc(v, -1, yc, HeadPointAngle(v, -1, yc, *b1), host::kPi),
                        Role::Hide);
}

// The -X flange with the capped extension about the nozzle axis y.
void AddCappedFlange(Sketch& sketch, const Vessel& v, double y)
{
    const double a = v.a, rp = v.n1.pipe / 2, rf = v.n1.flange / 2;
    // One closed path round the flange pair, 30 thick from 135 to 165 beyond the head, and the
    // extension as far as the start of the cap.
    sketch.Path({{-a - 135, y + rf},
                 {-a - 165, y + rf},
                 {-a - 165, y + rp},
                 {v.xc, y + rp},
                 {v.xc, y - rp},
                 {-a - 165, y - rp},
                 {-a - 165, y - rf},
                 {-a - 135, y - rf},
                 {-a - 135, y + rf}});
    // The joint between the two flanges, halfway through their thickness.
    sketch.Line({-a - 150, y + rf}, {-a - 150, y - rf});
    // Closes the outer flange face across the pipe, where the path above turns into the extension
    // and leaves a gap.
    sketch.Line({-a - 165, y + rp}, {-a - 165, y - rp});
    kit::AddEllipse(sketch, kit::NozzleCap(-(a + v.e), y, v.n1.pipe, -1));
}

void AddEndFlange(Sketch& sketch, const Vessel& v, double y)
{
    // The +X side has the same flange pair but no extension, so a plain rectangle with its joint
    // line is enough.
    const double a = v.a, rf = v.n2.flange / 2;
    sketch.Path({{a + 165, y + rf},
                 {a + 135, y + rf},
                 {a + 135, y - rf},
                 {a + 165, y - rf},
                 {a + 165, y + rf}});
    sketch.Line({a + 150, y + rf}, {a + 150, y - rf});
}

// The nozzle pipes from the heads to the flanges, then the outline parts round both nozzles.
struct NozzleEnds {
    // Where the pipe walls meet the heads: a is the upper wall and b the lower, 1 the -X nozzle
    // and 2 the +X nozzle. A point is empty when its wall misses the head.
    MaybePoint a1, b1, a2, b2;
};
// Here yc is the height of the vessel's axis, y1 and y2 those of the nozzle axes. They are
// separate because the nozzles sit below the vessel's axis in the front view.
NozzleEnds NozzleEndsAt(const Vessel& v, double yc, double y1, double y2)
{
    return {OuterHeadPoint(v, -1, yc, y1 + v.n1.pipe / 2),
            OuterHeadPoint(v, -1, yc, y1 - v.n1.pipe / 2),
            OuterHeadPoint(v, 1, yc, y2 + v.n2.pipe / 2),
            OuterHeadPoint(v, 1, yc, y2 - v.n2.pipe / 2)};
}

// The upper half of the -X nozzle, from the cap inward over the flange to the head. The outline
// runs clockwise round the vessel, so this part comes first and ends where the head arc takes
// over.
void AddUpperNozzleOutlines(Sketch& sketch, const Vessel& v, double y1, const NozzleEnds& n)
{
    const double a = v.a, rp = v.n1.pipe / 2, rf = v.n1.flange / 2;
    kit::AddPathWhereKnown(
        sketch,
        {Point2d{v.xc, y1 + rp}, Point2d{-a - 165, y1 + rp}, Point2d{-a - 165, y1 + rf},
         Point2d{-a - 135, y1 + rf}, Point2d{-a - 135, y1 + rp}, n.a1},
        Role::Hide);
}
// The whole +X nozzle in one part, out along the upper wall, round the flange and back along the
// lower wall, since nothing extends beyond this flange.
void AddEndNozzleOutline(Sketch& sketch, const Vessel& v, double y2, const NozzleEnds& n)
{
    const double a = v.a, rp = v.n2.pipe / 2, rf = v.n2.flange / 2;
    kit::AddPathWhereKnown(
        sketch,
        {n.a2, Point2d{a + 135, y2 + rp}, Point2d{a + 135, y2 + rf}, Point2d{a + 165, y2 + rf},
         Point2d{a + 165, y2 - rf}, Point2d{a + 135, y2 - rf}, Point2d{a + 135, y2 - rp}, n.b2},
        Role::Hide);
}
// The lower half of the -X nozzle, from the head outward to the start of the cap. The cap's own
// arc then joins it to the upper half.
void AddLowerNozzleOutline(Sketch& sketch, const Vessel& v, double y1, const NozzleEnds& n)
{
    const double a = v.a, rp = v.n1.pipe / 2, rf = v.n1.flange / 2;
    kit::AddPathWhereKnown(
        sketch,
        {n.b1, Point2d{-a - 135, y1 - rp}, Point2d{-a - 135, y1 - rf}, Point2d{-a - 165, y1 - rf},
         Point2d{-a - 165, y1 - rp}, Point2d{v.xc, y1 - rp}},
        Role::Hide);
}

// The walls stop at the inner flange faces. The +X flange is drawn here as well, but the -X one is
// not: the caller must add it with AddCappedFlange.
void AddNozzlePipes(Sketch& sketch, const Vessel& v, double y1, double y2, const NozzleEnds& n)
{
    const double a = v.a, r1 = v.n1.pipe / 2, r2 = v.n2.pipe / 2;
    kit::AddPathWhereKnown(sketch, {n.a1, Point2d{-a - 135, y1 + r1}}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {Point2d{-a - 135, y1 - r1}, n.b1}, Role::Visible);
    AddEndFlange(sketch, v, y2);
    kit::AddPathWhereKnown(sketch, {n.a2, Point2d{a + 135, y2 + r2}}, Role::Visible);
    kit::AddPathWhereKnown(sketch, {Point2d{a + 135, y2 - r2}, n.b2}, Role::Visible);
}

void DrawPlan(Sketch& sketch, const Vessel& v)
{
    const double t = v.t, r = v.d / 2, s = v.s / 2;
    sketch.Path({{t, r}, {-t, r}, {-t, -r}, {t, -r}, {t, r}});
    kit::AddEllipse(sketch, Head(v, 1, 0.0));
    kit::AddEllipse(sketch, Head(v, -1, 0.0));
    // The parts of the four feet that stand out 100 beyond the shell, each 200 wide and open
    // towards it. With a spacing of 2400 those on the +X side run from 1100 to 1300.
    sketch.Path({{s + 100, r}, {s + 100, r + 100}, {s - 100, r + 100}, {s - 100, r}});
    sketch.Path({{-s + 100, r}, {-s + 100, r + 100}, {-s - 100, r + 100}, {-s - 100, r}});
    sketch.Path({{-s - 100, -r}, {-s - 100, -r - 100}, {-s + 100, -r - 100}, {-s + 100, -r}});
    sketch.Path({{s - 100, -r}, {s - 100, -r - 100}, {s + 100, -r - 100}, {s + 100, -r}});
    AddCappedFlange(sketch, v, 0.0);
    // From above, both nozzles lie on the vessel's axis, so all three heights are 0.
    const NozzleEnds n = NozzleEndsAt(v, 0.0, 0.0, 0.0);
    AddNozzlePipes(sketch, v, 0.0, 0.0, n);
    AddUpperNozzleOutlines(sketch, v, 0.0, n);
    // The +Y side from left to right, stepping round both feet. The calls from the upper nozzle
    // down to the cap follow the edge of the vessel in order, and the head arcs then fill the gaps
    // beside the nozzles.
    kit::AddPath(sketch,
                 {{-t, r},
                  {-s - 100, r},
                  {-s - 100, r + 100},
                  {-s + 100, r + 100},
                  {-s + 100, r},
                  {s - 100, r},
                  {s - 100, r + 100},
                  {s + 100, r + 100},
                  {s + 100, r},
                  {t, r}},
                 Role::Hide);
    AddEndNozzleOutline(sketch, v, 0.0, n);
    // The -Y side in the opposite direction, so that the outline keeps running clockwise.
    kit::AddPath(sketch,
                 {{t, -r},
                  {s + 100, -r},
                  {s + 100, -r - 100},
                  {s - 100, -r - 100},
                  {s - 100, -r},
                  {-s + 100, -r},
                  {-s + 100, -r - 100},
                  {-s - 100, -r - 100},
                  {-s - 100, -r},
                  {-t, -r}},
                 Role::Hide);
    AddLowerNozzleOutline(sketch, v, 0.0, n);
    kit::AddEllipse(sketch, kit::NozzleCap(-(v.a + v.e), 0.0, v.n1.pipe, -1), Role::Hide);
    AddHiddenHeadArcs(sketch, v, 0.0, n.a1, n.b1, n.a2, n.b2);
    // The same six points as in the front view, in the same order. Two pairs differ only in
    // height, so from above they fall together and are added twice.
    for (const Point2d& p : {Point2d{0, 0}, Point2d{0, 0}, Point2d{v.l / 6, 0},
                             Point2d{-v.l / 4, 0}, Point2d{v.xm, 0}, Point2d{v.xm, 0}})
        sketch.ConnectPoint(p);
    // Reaches 25 beyond the outermost parts: the +X flange face at a + 165 and the end of the cap
    // at -(a + e).
    kit::AddCentreLine(sketch, {v.a + 190, 0}, {-v.a - v.e - 25, 0});
    kit::AddCentreLine(sketch, {0, r + 25}, {0, -r - 25});
}

void DrawEnd(Sketch& sketch, const Vessel& v)
{
    // Here h is the height of the vessel's axis above the ground and low the lowest point of the
    // shell. With d = 1000 and h = 1500, low is 1000.
    const double r = v.d / 2, h = v.h, low = h - r;
    sketch.Add({kit::CircleShape{{0, h}, r}, Role::Visible, {}, kit::kContinuous});
    // The -X nozzle seen from its end, a quarter of the diameter below the axis as in the front
    // view.
    sketch.Add(
        {kit::CircleShape{{0, h - v.d / 4}, v.n1.pipe / 2}, Role::Visible, {}, kit::kContinuous});
    sketch.Path({{r + 100, 350}, {-r - 100, 350}, {-r - 100, 0}, {r + 100, 0}, {r + 100, 350}});
    // Two posts 75 wide stand on the foot, joined under the shell by a beam 100 deep. With low =
    // 1000 the beam lies between 900 and 1000, and the posts go down to 350.
    sketch.Path({{r, low},
                 {r, 350},
                 {r - 75, 350},
                 {r - 75, low - 100},
                 {-r + 75, low - 100},
                 {-r + 75, 350},
                 {-r, 350},
                 {-r, low}});
    sketch.Line({-r, low - 50}, {r, low - 50});
    sketch.Line({-r, low - 100}, {r, low - 100});
    // The saddle touches the shell 45 degrees below the axis on both sides. With d = 1000, q is
    // about 353.6, so the touching points lie that far beside and below the centre.
    const double q = v.d / (2 * std::sqrt(2.0));
    const Point2d horn{q, h - q}, otherHorn{-q, h - q};
    sketch.Line(horn, {r, low});
    sketch.Line({-r, low}, otherHorn);
    // Goes from one touching point down round the foot and up to the other. It stays open at the
    // top, where the arc after it closes the outline.
    kit::AddPath(sketch,
                 {horn,
                  {r, low},
                  {r, 350},
                  {r + 100, 350},
                  {r + 100, 0},
                  {-r - 100, 0},
                  {-r - 100, 350},
                  {-r, 350},
                  {-r, low},
                  otherHorn},
                 Role::Hide);
    // Runs counterclockwise from the right touching point over the top to the left one. With the
    // ends swapped it would follow the bottom of the shell, inside the saddle.
    sketch.Add(
        {kit::ArcShape{
             {0, h}, r, kit::DirectionAngle({0, h}, horn), kit::DirectionAngle({0, h}, otherHorn)},
         Role::Hide,
         {},
         kit::kContinuous});
    const double yn = h - v.d / 4;
    // The six points of the front view in the same order. The second and fourth both lie on top of
    // the shell at different X, so seen from the end they are the same point.
    for (const Point2d& p : {Point2d{0, 0}, Point2d{0, h + r}, Point2d{0, low}, Point2d{0, h + r},
                             Point2d{0, yn + v.n1.pipe / 2}, Point2d{0, yn - v.n1.pipe / 2}})
        sketch.ConnectPoint(p);
    kit::AddCentreLine(sketch, {r + 25, h}, {-r - 25, h});
    kit::AddCentreLine(sketch, {0, h + r + 25}, {0, h - r - 25});
}

void DrawFront(Sketch& sketch, const Vessel& v, int view)
{
    // Marks where this view's elements begin, so the transform at the end is not given what the
    // sketch already held.
    const std::size_t first = sketch.Size();
    const double t = v.t, s = v.s / 2, h = v.h;
    // The nozzles sit at different heights. With d = 1200 and h = 1500 the shell lies between 900
    // and 2100, the -X nozzle at 1200 and the +X nozzle at 1300.
    const double yt = h + v.d / 2, yb = h - v.d / 2, yn1 = h - v.d / 4, yn2 = h - v.d / 6;
    // The underside rises by 50 over a width of 50 at each support, where the upright meets the
    // shell.
    sketch.Path({{t, yt},
                 {-t, yt},
                 {-t, yb},
                 {-s - 25, yb},
                 {-s - 25, yb + 50},
                 {-s + 25, yb + 50},
                 {-s + 25, yb},
                 {s - 25, yb},
                 {s - 25, yb + 50},
                 {s + 25, yb + 50},
                 {s + 25, yb},
                 {t, yb},
                 {t, yt}});
    kit::AddEllipse(sketch, Head(v, 1, h));
    kit::AddEllipse(sketch, Head(v, -1, h));
    // Each support is an upright 50 wide on a foot 200 wide and 350 high. The path leaves out the
    // left side of the upright and the top of the foot, which the two lines after it add.
    for (const double xs : {s, -s}) {
        sketch.Path({{xs + 25, yb},
                     {xs + 25, 350},
                     {xs + 100, 350},
                     {xs + 100, 0},
                     {xs - 100, 0},
                     {xs - 100, 350}});
        sketch.Line({xs - 100, 350}, {xs + 100, 350});
        sketch.Line({xs - 25, 350}, {xs - 25, yb});
    }
    // Two pairs of lines between the supports: the upper pair at the heights of the beam in the
    // end view, the lower pair just above the feet.
    for (const double y : {yb - 50, yb - 100, 450.0, 400.0})
        sketch.Line({-s + 25, y}, {s - 25, y});
    AddCappedFlange(sketch, v, yn1);
    const NozzleEnds n = NozzleEndsAt(v, h, yn1, yn2);
    AddNozzlePipes(sketch, v, yn1, yn2, n);
    AddUpperNozzleOutlines(sketch, v, yn1, n);
    kit::AddPath(sketch, {{-t, yt}, {t, yt}}, Role::Hide);
    AddEndNozzleOutline(sketch, v, yn2, n);
    // The underside from right to left. It goes down and round each support, and between them it
    // follows the lowest connecting line at 400, so the space above that line lies inside the
    // outline.
    kit::AddPath(sketch,
                 {{t, yb},
                  {s + 25, yb},
                  {s + 25, 350},
                  {s + 100, 350},
                  {s + 100, 0},
                  {s - 100, 0},
                  {s - 100, 350},
                  {s - 25, 350},
                  {s - 25, 400},
                  {-s + 25, 400},
                  {-s + 25, 350},
                  {-s + 100, 350},
                  {-s + 100, 0},
                  {-s - 100, 0},
                  {-s - 100, 350},
                  {-s - 25, 350},
                  {-s - 25, yb},
                  {-t, yb}},
                 Role::Hide);
    AddLowerNozzleOutline(sketch, v, yn1, n);
    kit::AddEllipse(sketch, kit::NozzleCap(-(v.a + v.e), yn1, v.n1.pipe, -1), Role::Hide);
    AddHiddenHeadArcs(sketch, v, h, n.a1, n.b1, n.a2, n.b2);
    // In the front the pairs separate: the second and fourth points lie on top of the shell, the
    // third below it, and the last two on the upper and lower wall of the extension.
    for (const Point2d& p :
         {Point2d{0, 0}, Point2d{0, yt}, Point2d{v.l / 6, yb}, Point2d{-v.l / 4, yt},
          Point2d{v.xm, yn1 + v.n1.pipe / 2}, Point2d{v.xm, yn1 - v.n1.pipe / 2}})
        sketch.ConnectPoint(p);
    kit::AddCentreLine(sketch, {v.a + 190, h}, {-v.a - v.e - 25, h});
    // Must come last, so that the outline, points and centre line are turned for the view together
    // with the visible lines.
    kit::TransformForView(view, sketch, first);
}

}  // namespace
}  // namespace tarvo::paramparts::horizontal_vessel

namespace hzv = tarvo::paramparts::horizontal_vessel;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP510(Sketch& sketch, const ParamView& params, int view)
{
    // Built before the view is looked at, which draws nothing, so an unknown view still leaves the
    // sketch unchanged.
    const hzv::Vessel vessel(params);
    if (view == 1)
        hzv::DrawPlan(sketch, vessel);
    else if (view == 3 || view == 4)
        hzv::DrawEnd(sketch, vessel);
    else if (view == 5 || view == 6)
        hzv::DrawFront(sketch, vessel, view);
    else
        return -1;
    return 0;
}

// PQV0105001: a box-shaped body, round in plan, with a narrower top box, a two-step bed under
// it, a box on one side and on the other an outlet stub with a flange pair ending in a taper;
// an optional small box stands on the stub. Origin: the circle's centre in plan, the body's
// half height in the elevations.
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/process_lines.h"

#include <variant>
#include <vector>

using host::Point2d;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;

namespace pqv0105001 {

// The plan; withStubBox false leaves the box on the stub out (the bottom view has none).
void Plan(Sketch& d, const double* p, bool withStubBox)
{
    // The stub is p[2] / 3 wide, from a to b, with its axis at m; Side works out the same axis as
    // K. With p[0] = 390, p[5] = 300 and p[2] = 60, a is -20, b is 0 and m is -10.
    const double a = p[0] / 3 - p[5] / 2, b = a + p[2] / 3, m = a + p[2] / 6;
    // With p[0] = 130 and p[6] = 100 the body ends at 78, the flange pair runs from 138 to 158 and
    // the taper from 178 to 191. fl, 10 here, is both the thickness of one flange and its overhang
    // past the stub.
    const double face = 0.6 * p[0], X1 = face + 0.6 * p[6], X2 = X1 + 2.0 / 13.0 * p[0];
    const double XE = face + p[6], y = p[5] / 2, side = -1.1 * p[0], fl = p[0] / 13;
    Closed(d, {{-face, y}, {face, y}, {face, -y}, {-face, -y}});
    Chain(d, {{-face, y}, {side, y}, {side, -y}, {-face, -y}});
    Chain(d, {{face, a}, {X1, a}, {X1, b}, {face, b}});
    Closed(d, {{X1, b + fl}, {X2, b + fl}, {X2, a - fl}, {X1, a - fl}});
    Chain(d, {{X1 + fl, b + fl}, {X1 + fl, a - fl}});
    Chain(d, {{X2, b}, {XE, b}, {XE, a}, {X2, a}});
    const double tip = XE + p[0] / 10;
    Chain(d, {{XE, b}, {tip, m + p[3] / 2}, {tip, m - p[3] / 2}, {XE, a}});
    ParaDraw_AddCircle(d, {0, 0}, p[0] / 2, 0);
    ParaDraw_AddCircle(d, {0, 0}, 3.0 / 8.0 * p[0], 0);
    // The lug sits midway between the flange pair and the taper, p[6] / 8 wide and on the b side
    // only.
    const double xc = (X2 + XE) / 2, lug = p[6] / 16, lugTop = b + p[2] / 15;
    Chain(d, {{xc - lug, b}, {xc - lug, lugTop}, {xc + lug, lugTop}, {xc + lug, b}});
    // p[4] = 0 means there is no box. Otherwise it is p[4] by p[4] / 2, centred on the stub
    // between body and flange, 0.3 * p[6] being half of that stretch.
    if (withStubBox && p[4] != 0) {
        const double bx = face + 0.3 * p[6], hx = p[4] / 2, hy = p[4] / 4;
        Closed(d, {{bx - hx, m + hy}, {bx + hx, m + hy}, {bx + hx, m - hy}, {bx - hx, m - hy}});
    }
    // No point of the stub box is in the outline, so it is the same with the box or without it.
    Closed(d,
           {{side, y},     {face, y},          {face, b},          {X1, b},
            {X1, b + fl},  {X2, b + fl},       {X2, b},            {xc - lug, b},
            {xc - lug, lugTop}, {xc + lug, lugTop}, {xc + lug, b}, {XE, b},
            {tip, m + p[3] / 2}, {tip, m - p[3] / 2}, {XE, a},     {X2, a},
            {X2, a - fl},  {X1, a - fl},       {X1, a},            {face, a},
            {face, -y},    {side, -y}},
           kParaDrawStyleHidden);
    // 0.7 * p[0] + p[6] is the taper's tip written out, so the centre line passes it by 25.
    process_lines::BaseLines(d, {side - 25, 0}, {0.7 * p[0] + p[6] + 25, 0}, {0, y + 25},
                             {0, -y - 25});
}

// Visitor that turns a finished plan into the bottom view by changing the sign of y in place.
struct NegatedY {
    void operator()(partgeom::kit::LineShape& s) const
    {
        s.from.y = -s.from.y;
        s.to.y = -s.to.y;
    }
    void operator()(partgeom::kit::CircleShape& s) const { s.centre.y = -s.centre.y; }
    // std::visit needs a call for each kind of shape; this one takes those that are neither line
    // nor circle and leaves them as they are. Another kind of shape added to the plan would stay
    // unturned until it has an overload of its own.
    template <class Other>
    void operator()(Other&) const
    {
    }
};

// Draws the visible parts first and the hidden outline after them. It has no refusal, and like
// Plan and Side it leaves the connection point to the caller.
void Front(Sketch& d, const double* p)
{
    const double H = p[2] / 2, S = 0.6 * p[0] + 0.6 * p[6], T = S + 2.0 / 13.0 * p[0];
    const double face = 0.6 * p[0], half = p[0] / 2, neck = 5.0 / 12.0 * p[0];
    const double boxLow = p[0] / 10 + H, boxTop = 4.0 / 15.0 * p[0] + H;
    const double foot = 22.0 / 45.0 * p[0], stub = p[2] / 6, fl = p[0] / 13 + p[2] / 6;
    // With p[2] = 30 the bed's levels are -8, -11 and -14, between the stub's lower edge at -5 and
    // the body's bottom at -15. The lower step is the wider one, by p[1] / 14 on each side.
    const double bedTop = -4.0 / 15.0 * p[2], bedMid = -11.0 / 30.0 * p[2];
    const double bedLow = -7.0 / 15.0 * p[2], step1 = foot - p[1] / 7, step2 = foot - p[1] / 14;
    const double sideBox = -face - p[2] / 2, taperStart = half + p[6], taperEnd = face + p[6];
    Closed(d, {{-half, boxTop}, {half, boxTop}, {half, boxLow}, {-half, boxLow}});
    // Halfway up the top box, 11/60 being the mean of 1/10 and 4/15.
    Chain(d, {{-half, 11.0 / 60.0 * p[0] + H}, {half, 11.0 / 60.0 * p[0] + H}});
    Chain(d, {{-neck, boxLow}, {-neck, H}, {neck, H}, {neck, boxLow}});
    Chain(d, {{-face, -H}, {-face, H}, {face, H}, {face, -H}});
    // The underside is open between -foot and foot up to -stub, and the bed sits in this recess.
    Chain(d, {{-face, -H}, {-foot, -H}, {-foot, -stub}, {foot, -stub}, {foot, -H}, {face, -H}});
    Chain(d, {{-foot, bedTop}, {foot, bedTop}});
    Chain(d, {{-step1, bedTop}, {-step1, bedMid}, {step1, bedMid}, {step1, bedTop}});
    Closed(d, {{-step2, bedMid}, {step2, bedMid}, {step2, bedLow}, {-step2, bedLow}});
    Chain(d, {{-face, H}, {sideBox, H}, {sideBox, -stub}, {-face, -stub}});
    Chain(d, {{face, -stub}, {S, -stub}, {S, stub}, {face, stub}});
    Closed(d, {{S, fl}, {T, fl}, {T, -fl}, {S, -fl}});
    Chain(d, {{T, stub}, {taperStart, stub}, {taperStart, -stub}, {T, -stub}});
    Chain(d, {{taperStart, stub}, {taperEnd, p[3] / 2}, {taperEnd, -p[3] / 2}, {taperStart, -stub}});
    Chain(d, {{S + p[0] / 13, fl}, {S + p[0] / 13, -fl}});
    // Same position and width along x as in the plan. The box rises 3 * p[4] from the stub's upper
    // edge, which closes it below.
    if (p[4] != 0) {
        const double bx = face + 0.3 * p[6], top = stub + 3 * p[4];
        Chain(d, {{bx - p[4] / 2, stub}, {bx - p[4] / 2, top}, {bx + p[4] / 2, top},
                  {bx + p[4] / 2, stub}});
    }
    // The outline is split in two: this chain goes over the top to (face, stub), and the next
    // starts there and comes back underneath to (sideBox, H). The shared end points must be
    // changed in both.
    Chain(d,
          {{sideBox, H}, {-neck, H}, {-neck, boxLow}, {-half, boxLow}, {-half, boxTop},
           {half, boxTop}, {half, boxLow}, {neck, boxLow}, {neck, H}, {face, H}, {face, stub}},
          kParaDrawStyleHidden);
    Chain(d,
          {{face, stub},        {S, stub},          {S, fl},            {T, fl},
           {T, stub},           {taperStart, stub}, {taperEnd, p[3] / 2}, {taperEnd, -p[3] / 2},
           {taperStart, -stub}, {T, -stub},         {T, -fl},           {S, -fl},
           {S, -stub},          {face, -stub},      {face, -H},         {foot, -H},
           {foot, bedTop},      {step1, bedTop},    {step1, bedMid},    {step2, bedMid},
           {step2, bedLow},     {-step2, bedLow},   {-step2, bedMid},   {-step1, bedMid},
           {-step1, bedTop},    {-foot, bedTop},    {-foot, -H},        {-face, -H},
           {-face, -stub},      {sideBox, -stub},   {sideBox, H}},
          kParaDrawStyleHidden);
    process_lines::BaseLines(d, {sideBox - 25, 0}, {face + p[6] + 25, 0}, {0, boxTop + 25},
                             {0, bedLow - 25});
}

// The side views: view 3 as seen, view 4 with every x negated (sx -1), its stub box seen from
// behind above the top box and no end-on circles. -1 with nothing drawn when the body's round
// side does not cut the body's side twice.
int Side(Sketch& d, const double* p, int view)
{
    const double sx = view == 3 ? 1.0 : -1.0;
    // Points that go through P are mirrored for view 4, so one set of coordinates serves both
    // views. Those written without it lie on x = 0, belong to view 3 only or are derived from
    // points already mirrored.
    auto P = [sx](double x, double y) { return Point2d{sx * x, y}; };
    const double half = p[5] / 2, H = p[2] / 2, rS = p[5] / 4;
    // C lies p[0] / 6 inside the body's side, so the circle can cut that side twice only if p[5] /
    // 4 is larger. With p[0] = 180 and p[5] = 200, C is (-70, 30) in view 3 and the radius 50
    // crosses x = -100 at y = -10 and 70; both heights must also lie between -H and H.
    const Point2d C = P(p[0] / 6 - half, p[0] / 6), Cm = P(half - p[0] / 6, p[0] / 6);
    // The round side's two crossings with the body's side, ordered by height so that the two
    // hidden chains and arcs close into one outline; a tangent has no second crossing.
    std::vector<Point2d> side = process_lines::Crossings(C, rS, P(-half, H), P(-half, -H));
    if (side.size() < 2)
        return -1;
    Point2d A = side[0], B = side[1];
    if (B.y < A.y)
        std::swap(A, B);
    const Point2d Am{-A.x, A.y}, Bm{-B.x, B.y};
    // boxTop is the top of the stub box here, the level Front calls top. The top box's upper edge,
    // boxTop in Front, is boxHigh in this method.
    const double K = p[0] / 3 + p[2] / 6 - half, boxTop = p[2] / 6 + 3 * p[4];
    const double flange = p[0] / 13 + p[2] / 6;
    Point2d U = P(K + p[4] / 2, 0), V = P(K, 0);
    if (view == 3) {
        // Q is the middle of the stub box, so both its sides cut the flange circle at one height:
        // p[0] = 130, p[2] = 90 and p[4] = 28 give a radius of 25, sides 7 off centre and y = 24.
        // The box sides then start on the circle. If either misses it, U and V keep y = 0 and the
        // three circles are left out.
        const Point2d Q{K + p[4] / 4, 0};
        const std::vector<Point2d> u = process_lines::Crossings(Q, flange, U, P(K + p[4] / 2, boxTop));
        const std::vector<Point2d> v = process_lines::Crossings(Q, flange, P(K, boxTop), V);
        if (!u.empty() && !v.empty()) {
            U = u.front();
            V = v.front();
            ParaDraw_AddCircle(d, Q, flange, 0);
            ParaDraw_AddCircle(d, Q, p[2] / 6, 0);
            ParaDraw_AddCircle(d, Q, p[3] / 2, 0);
        }
    }
    // Each arc bulges beyond its side of the body; negating x turns counter-clockwise round,
    // so view 4 runs each arc between the same ends the other way.
    auto arcs = [&](Role role) {
        using process_lines::Direction;
        const bool seen = view == 3;
        process_lines::ArcAt(d, Cm, rS, Direction(Cm, seen ? Am : Bm), Direction(Cm, seen ? Bm : Am),
                             role, partgeom::kit::kContinuous);
        process_lines::ArcAt(d, C, rS, Direction(C, seen ? B : A), Direction(C, seen ? A : B), role,
                             partgeom::kit::kContinuous);
    };
    arcs(Role::Visible);
    const double neck = 5.0 / 12.0 * p[0], foot = half - p[0] / 9, bedTop = -4.0 / 15.0 * p[2];
    const double boxLow = p[0] / 10 + H, boxHigh = 4.0 / 15.0 * p[0] + H, box = 31.0 / 60.0 * p[0];
    const double bedMid = -11.0 / 30.0 * p[2], bedLow = -5.0 / 12.0 * p[2], step = 3.0 / 7.0 * p[1];
    // Left open at the bottom, since the next chain draws that edge with the recess for the bed.
    Chain(d, {P(half, -H), P(half, H), P(-half, H), P(-half, -H)});
    Chain(d, {P(half, -H), P(foot, -H), P(foot, bedTop), P(-foot, bedTop), P(-foot, -H),
              P(-half, -H)});
    Chain(d, {P(neck, H), P(neck, boxLow), P(-neck, boxLow), P(-neck, H)});
    Closed(d, {P(-box, boxHigh), P(box, boxHigh), P(box, boxLow), P(-box, boxLow)});
    Chain(d, {P(-box, 11.0 / 60.0 * p[0] + H), P(box, 11.0 / 60.0 * p[0] + H)});
    Chain(d, {P(step, bedTop), P(step, bedMid), P(-step, bedMid), P(-step, bedTop)});
    Closed(d, {P(-p[1] / 2, bedMid), P(p[1] / 2, bedMid), P(p[1] / 2, bedLow),
               P(-p[1] / 2, bedLow)});
    if (view == 3)
        Chain(d, {U, P(K + p[4] / 2, boxTop), P(K, boxTop), V});
    else
        Chain(d, {P(K + p[4] / 2, boxHigh), P(K + p[4] / 2, boxTop), P(K, boxTop), P(K, boxHigh)});
    // Runs from Bm over the top to B, and the next chain from A underneath to Am. It goes round
    // the stub box from boxHigh upwards in both views, so it does not depend on U and V.
    Chain(d,
          {Bm, P(half, H), P(neck, H), P(neck, boxLow), P(box, boxLow), P(box, boxHigh),
           P(K + p[4] / 2, boxHigh), P(K + p[4] / 2, boxTop), P(K, boxTop), P(K, boxHigh),
           P(-box, boxHigh), P(-box, boxLow), P(-neck, boxLow), P(-neck, H), P(-half, H), B},
          kParaDrawStyleHidden);
    Chain(d,
          {A, P(-half, -H), P(-foot, -H), P(-foot, bedTop), P(-step, bedTop), P(-step, bedMid),
           P(-p[1] / 2, bedMid), P(-p[1] / 2, bedLow), P(p[1] / 2, bedLow), P(p[1] / 2, bedMid),
           P(step, bedMid), P(step, bedTop), P(foot, bedTop), P(foot, -H), P(half, -H), Am},
          kParaDrawStyleHidden);
    // The same arcs again, now joining A to B and Am to Bm to close the gaps between the two
    // hidden chains.
    arcs(Role::Hide);
    // The farthest point of the round sides plus 25: C is p[5] / 2 - p[0] / 6 from the middle and
    // the radius adds p[5] / 4. With p[0] = 180 and p[5] = 200 that is 70 + 50 + 25 = 145.
    const double reach = 0.75 * p[5] - p[0] / 6 + 25;
    process_lines::BaseLines(d, P(reach, 0), P(-reach, 0), {0, boxTop + 25}, {0, -H - 25});
    return 0;
}

}  // namespace pqv0105001

// Returns -1 only when a side view is refused. An unknown view number gets the connection point
// alone and 0.
int ParaDraw_PQV0105001(Sketch& drawing, const double* p, int view)
{
    switch (view) {
        case 1:
            pqv0105001::Plan(drawing, p, true);
            break;
        case 2:
            pqv0105001::Plan(drawing, p, false);
            // Has to follow Plan, as it edits the elements already in the drawing, through
            // references.
            for (partgeom::kit::Element& element : drawing.Elements())
                std::visit(pqv0105001::NegatedY{}, element.shape);
            break;
        case 3:
        case 4:
            // Leaves before the connection point is added, so a refused view puts nothing on the
            // drawing.
            if (pqv0105001::Side(drawing, p, view) != 0)
                return -1;
            break;
        case 5:
            pqv0105001::Front(drawing, p);
            break;
        case 6:
            pqv0105001::Front(drawing, p);
            process_lines::MirrorX(drawing);
            break;
        default:
            break;
    }
    // Added once for all views, after any turning or mirroring; the origin would not be moved by
    // either.
    ParaDraw_AddConnectPoint(drawing, {0, 0});
    return 0;
}

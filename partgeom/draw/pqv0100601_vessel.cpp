// PQV0100601: a body of width p[4] about the origin with a base plate running to the right, a
// stub on the left, a top plate on a neck above the body and, in the front and back views, an
// arm joining a hub circle at the body's lower right to a large circle about a point at the
// left. The arm's edges run through the two circles' crossings with the lines through their
// centres at right angles to the line joining the centres.
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "kxcomn/data/curve_intersections.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/point_vector.h"

#include <optional>
#include <utility>
#include <variant>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace vessel_0100601 {

constexpr int kHidden = kParaDrawStyleHidden;
// How far the lines at right angles to the arm reach: far enough to stand for whole lines.
constexpr double kFarAway = 999999.0;

struct Sizes {
    double top, stub, body, hub, width, plate, depth;  // p[0] to p[6]
    double a, b, g;                                    // p[4] / 2, p[2] / 2, p[6] / 9
    double stubEnd, stubFace, plateEnd;                // xT, xS, xP
    double plateTop, underside;                        // yT: under the top plate, yF
};

Sizes SizesOf(const double* p)
{
    Sizes s{};
    s.top = p[0];
    s.stub = p[1];
    s.body = p[2];
    s.hub = p[3];
    s.width = p[4];
    s.plate = p[5];
    s.depth = p[6];
    s.a = p[4] / 2;
    s.b = p[2] / 2;
    s.g = p[6] / 9;
    s.stubEnd = -p[1] - s.a;
    s.stubFace = -5.0 / 6.0 * p[1] - s.a;
    s.plateEnd = p[5] - s.a;
    s.plateTop = s.b + 5.0 / 6.0 * p[0];
    s.underside = -s.b - p[1] / 3;
    return s;
}

// The plan's widths, fractions of the depth.
double Near(const Sizes& s) { return 11.0 / 42.0 * s.depth; }
double Back(const Sizes& s) { return 26.0 / 63.0 * s.depth; }
double Front(const Sizes& s) { return 37.0 / 63.0 * s.depth; }
double Block(const Sizes& s) { return 4.0 / 9.0 * s.depth; }

// Views 1 and 2 share the base plate, the stub and the outline; the bottom view draws them with
// y negated. P1: where the top circle meets the body's near edge y = -g.
int PlanOrBottom(Sketch& drawing, const Sizes& s, bool bottom)
{
    const auto p1 = Crossing({0.0, 0.0}, s.top / 2, {-s.a, -s.g}, {0.0, -s.g}, Take::LeastX);
    if (!p1)
        return -1;
    const double a = s.a, half = s.stub / 2, third = s.stub / 3;
    if (!bottom) {
        const double right = s.hub + s.width;
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, s.top / 2, 0);
        Chain(drawing, {{-a, -Near(s)}, {right, -Near(s)}, {right, -Back(s)}});
        Line(drawing, {-a, -s.g}, *p1);
        Line(drawing, {-a, s.g}, MirrorY(*p1));
        Chain(drawing, {{-p1->x, -p1->y}, {a, -p1->y}, {a, p1->y}, {-p1->x, p1->y}});
        Line(drawing, {s.stub / 2 - a, -s.g}, {s.stub / 2 - a, -Near(s)});
        Line(drawing, {s.stub / 2, -s.g}, {s.stub / 2, -Near(s)});
        Chain(drawing, {{s.width, -Near(s)}, {s.width, Block(s)}, {right, Block(s)},
                        {right, -Near(s)}});
    }
    const std::size_t shared = drawing.Size();
    Closed(drawing, {{-a, -Back(s)}, {-a, Front(s)}, {s.plateEnd, Front(s)},
                     {s.plateEnd, -Back(s)}});
    Chain(drawing, {{-a, third}, {s.stubFace, third}, {s.stubFace, -third}, {-a, -third}});
    Closed(drawing, {{s.stubEnd, half}, {s.stubFace, half}, {s.stubFace, -half},
                     {s.stubEnd, -half}});
    Closed(drawing,
           {{s.stubEnd, half}, {s.stubFace, half}, {s.stubFace, third}, {-a, third},
            {-a, Front(s)}, {s.plateEnd, Front(s)}, {s.plateEnd, -Back(s)}, {-a, -Back(s)},
            {-a, -third}, {s.stubFace, -third}, {s.stubFace, -half}, {s.stubEnd, -half}},
           kHidden);
    BasisLines(drawing, {s.stubEnd - 25, 0.0}, {s.plateEnd + 25, 0.0}, {0.0, Front(s) + 25},
               {0.0, -Back(s) - 25});
    if (bottom) {
        for (std::size_t i = shared; i < drawing.Size(); ++i) {
            auto& line = std::get<partgeom::kit::LineShape>(drawing.Elements()[i].shape);
            line.from.y = -line.from.y;
            line.to.y = -line.to.y;
        }
    }
    return 0;
}

// The side views' construction: P2 where the stub circle meets the body's side x = -g (its
// lowest crossing), P3 where it meets the neck's side x = -p[0]/3 (its highest).
struct SidePoints {
    Point2d p2, p3;
};

std::optional<SidePoints> SidePointsOf(const Sizes& s)
{
    const Point2d centre{0.0, s.b - s.stub / 3};
    const auto p2 = Crossing(centre, s.stub / 2, {-s.g, -s.b}, {-s.g, s.b}, Take::Lowest);
    const auto p3 = Crossing(centre, s.stub / 2, {-s.top / 3, centre.y},
                             {-s.top / 3, s.plateTop}, Take::Highest);
    if (!p2 || !p3)
        return std::nullopt;
    return SidePoints{*p2, *p3};
}

void RightSide(Sketch& drawing, const Sizes& s, const SidePoints& q)
{
    const Point2d centre{0.0, s.b - s.stub / 3};
    const double g = s.g, b = s.b, yT = s.plateTop, yF = s.underside;
    const double yQ = yF + 2.0 / 3.0 * s.depth, low = -13.0 / 30.0 * s.body;
    const double up = s.stub - s.body / 10, down = -s.stub - s.body / 10;
    const Point2d p2 = q.p2, p3 = q.p3;
    ParaDraw_AddArc(drawing, centre, MirrorX(p2), MirrorX(p3), s.stub / 2, 0);
    ParaDraw_AddArc(drawing, centre, p3, p2, s.stub / 2, 0);
    Line(drawing, {g, -b}, MirrorX(p2));
    Line(drawing, {-g, yQ}, p2);
    Line(drawing, MirrorX(p3), {s.top / 3, yT});
    Line(drawing, p3, {-s.top / 3, yT});
    Closed(drawing, {{s.top / 2, yT}, {s.top / 2, b + s.top}, {-s.top / 2, b + s.top},
                     {-s.top / 2, yT}});
    Closed(drawing, {{Block(s), yQ}, {g, yQ}, {g, low}, {Block(s), low}});
    Chain(drawing, {{-g, yQ}, {-Near(s), yQ}, {-Near(s), -b}, {-g, -b}});
    Closed(drawing, {{-Near(s), up}, {-Back(s), up}, {-Back(s), down}, {-Near(s), down}});
    Closed(drawing, {{-Back(s), -b}, {-Back(s), yF}, {Front(s), yF}, {Front(s), -b}});
    Chain(drawing, {MirrorX(p3), {-p3.x, b}, {p3.x, b}, p3});
    Chain(drawing, {MirrorX(p2), {-p2.x, b}, {p2.x, b}, p2});
    Line(drawing, {-g, yQ}, {g, yQ});
    ParaDraw_AddArc(drawing, centre, MirrorX(p2), MirrorX(p3), s.stub / 2, 1);
    ParaDraw_AddArc(drawing, centre, p3, p2, s.stub / 2, 1);
    Chain(drawing,
          {MirrorX(p3), {s.top / 3, yT}, {s.top / 2, yT}, {s.top / 2, b + s.top},
           {-s.top / 2, b + s.top}, {-s.top / 2, yT}, {-s.top / 3, yT}, p3},
          kHidden);
    Chain(drawing,
          {p2, {-g, yQ}, {-Near(s), yQ}, {-Near(s), up}, {-Back(s), up}, {-Back(s), down},
           {-Near(s), down}, {-Near(s), -b}, {-Back(s), -b}, {-Back(s), yF}, {Front(s), yF},
           {Front(s), -b}, {g, -b}, {g, low}, {Block(s), low}, {Block(s), yQ}, {g, yQ},
           MirrorX(p2)},
          kHidden);
    BasisLines(drawing, {Block(s) + 25, 0.0}, {-Back(s) - 25, 0.0}, {0.0, b + s.top + 25},
               {0.0, yF - 25});
}

void LeftSide(Sketch& drawing, const Sizes& s, const SidePoints& q)
{
    const Point2d centre{0.0, s.b - s.stub / 3};
    const double g = s.g, b = s.b, yT = s.plateTop, yF = s.underside;
    const double yQ = yF + 2.0 / 3.0 * s.depth, low = -13.0 / 30.0 * s.body;
    const double up = s.stub - s.body / 10, down = -s.stub - s.body / 10;
    const Point2d p2 = q.p2, p3 = q.p3;
    Line(drawing, {-g, -b}, p2);
    Line(drawing, {g, -b}, MirrorX(p2));
    Line(drawing, p3, {-s.top / 3, yT});
    Line(drawing, MirrorX(p3), {s.top / 3, yT});
    Closed(drawing, {{-s.top / 2, yT}, {-s.top / 2, b + s.top}, {s.top / 2, b + s.top},
                     {s.top / 2, yT}});
    Closed(drawing, {{-Block(s), yQ}, {-g, yQ}, {-g, low}, {-Block(s), low}});
    Closed(drawing, {{g, yQ}, {Near(s), yQ}, {Near(s), -b}, {g, -b}});
    Closed(drawing, {{Near(s), up}, {Back(s), up}, {Back(s), down}, {Near(s), down}});
    Closed(drawing, {{Back(s), -b}, {Back(s), yF}, {-Front(s), yF}, {-Front(s), -b}});
    ParaDraw_AddArc(drawing, centre, p3, p2, s.stub / 2, 1);
    ParaDraw_AddArc(drawing, centre, MirrorX(p2), MirrorX(p3), s.stub / 2, 1);
    Chain(drawing,
          {p3, {-s.top / 3, yT}, {-s.top / 2, yT}, {-s.top / 2, b + s.top},
           {s.top / 2, b + s.top}, {s.top / 2, yT}, {s.top / 3, yT}, MirrorX(p3)},
          kHidden);
    Chain(drawing,
          {MirrorX(p2), {g, yQ}, {Near(s), yQ}, {Near(s), up}, {Back(s), up}, {Back(s), down},
           {Near(s), down}, {Near(s), -b}, {Back(s), -b}, {Back(s), yF}, {-Front(s), yF},
           {-Front(s), -b}, {-g, -b}, {-g, low}, {-Block(s), low}, {-Block(s), yQ}, {-g, yQ},
           p2},
          kHidden);
    BasisLines(drawing, {-Block(s) - 25, 0.0}, {Back(s) + 25, 0.0}, {0.0, b + s.top + 25},
               {0.0, yF - 25});
}

// The arm of the front view: C1 about A (radius p[1]), C2 about B (p[3]/4) and the hub C3 about
// H (p[3]/2). K1, K2 are the circles' crossings on the left of the direction from A to B (the
// upper ones when B lies right of A), K1b, K2b those on its right; K3 and K4 where the arm's
// edges enter the hub, L1 and L2 where they meet the body's side x = a.
struct Arm {
    Point2d a, b, hub;
    Point2d k1, k1b, k2, k2b, k3, k4, k4Mirror, l1, l2;
};

// The crossings of the circle with the segment, the one left of the direction first.
std::optional<std::pair<Point2d, Point2d>> LeftAndRight(const Point2d& centre, double radius,
                                                        const Point2d& from, const Point2d& to,
                                                        const Point2d& along)
{
    const auto found = partgeom::kit::CircleCrossings(centre, radius, from, to, false);
    if (found.size() != 2)
        return std::nullopt;
    const auto side = [&](const Point2d& p) {
        return along.x * (p.y - centre.y) - along.y * (p.x - centre.x);
    };
    if (side(found[0]) >= side(found[1]))
        return std::pair{found[0], found[1]};
    return std::pair{found[1], found[0]};
}

std::optional<Point2d> OnBodySide(const Point2d& p, const Point2d& q, double x)
{
    host::Point3d crossing;
    if (RootComn_IntersectionLineAndLine({p.x, p.y, 0.0}, {q.x, q.y, 0.0}, {x, 0.0, 0.0},
                                         {x, 1.0, 0.0}, crossing) != 0)
        return std::nullopt;
    return Point2d{crossing.x, crossing.y};
}

std::optional<Arm> ArmOf(const Sizes& s)
{
    Arm arm;
    arm.a = {s.stub - s.a, -s.body / 10};
    arm.b = {3.0 / 4.0 * s.hub + s.width, s.hub / 2 - s.b};
    arm.hub = {s.hub / 2 + s.width, s.hub / 2 - s.b};
    Point2d r1, r2, r3, r4;
    ParaDraw_RotatePoint(r1, arm.a, arm.b, 90.0, kFarAway);
    ParaDraw_RotatePoint(r2, arm.a, arm.b, -90.0, kFarAway);
    ParaDraw_RotatePoint(r3, arm.b, arm.a, 90.0, kFarAway);
    ParaDraw_RotatePoint(r4, arm.b, arm.a, -90.0, kFarAway);
    const Point2d along{arm.b.x - arm.a.x, arm.b.y - arm.a.y};
    const auto k1 = LeftAndRight(arm.a, s.stub, r1, r2, along);
    const auto k2 = LeftAndRight(arm.b, s.hub / 4, r3, r4, along);
    if (!k1 || !k2)
        return std::nullopt;
    arm.k1 = k1->first;
    arm.k1b = k1->second;
    arm.k2 = k2->first;
    arm.k2b = k2->second;
    const auto k3 = Crossing(arm.hub, s.hub / 2, arm.k1, arm.k2, Take::LeastX);
    const auto k4 = Crossing(arm.hub, s.hub / 2, arm.k1b, arm.k2b, Take::LeastX);
    const auto l1 = OnBodySide(arm.k1, arm.k2, s.a);
    const auto l2 = OnBodySide(arm.k1b, arm.k2b, s.a);
    if (!k3 || !k4 || !l1 || !l2)
        return std::nullopt;
    arm.k3 = *k3;
    arm.k4 = *k4;
    arm.k4Mirror = {2 * arm.hub.x - k4->x, k4->y};
    arm.l1 = *l1;
    arm.l2 = *l2;
    return arm;
}

// Items of the front view that the back view draws negated: the stub, the body, the top plate
// with its neck and the base plate.
void BodyAndPlates(Sketch& drawing, const Sizes& s)
{
    const double a = s.a, b = s.b, p1 = s.stub, top = s.top;
    Closed(drawing, {{s.stubEnd, b + p1 / 6}, {s.stubFace, b + p1 / 6},
                     {s.stubFace, b - 5.0 / 6.0 * p1}, {s.stubEnd, b - 5.0 / 6.0 * p1}});
    Chain(drawing, {{s.stubFace, b}, {-a, b}, {-a, b - 2.0 / 3.0 * p1},
                    {s.stubFace, b - 2.0 / 3.0 * p1}});
    Chain(drawing, {{a, b}, {-a, b}, {-a, -b}, {a, -b}});
    Closed(drawing, {{-top / 2, b + top}, {top / 2, b + top}, {top / 2, s.plateTop},
                     {-top / 2, s.plateTop}});
    Line(drawing, {-top / 3, s.plateTop}, {-top / 3, b});
    Line(drawing, {top / 3, s.plateTop}, {top / 3, b});
    Closed(drawing, {{-a, -b}, {s.plateEnd, -b}, {s.plateEnd, s.underside}, {-a, s.underside}});
}

void FrontOutline(Sketch& drawing, const Sizes& s, const Arm& arm)
{
    const double a = s.a, b = s.b, p1 = s.stub, top = s.top;
    Chain(drawing,
          {arm.k3, arm.l1, {a, b}, {top / 3, b}, {top / 3, s.plateTop}, {top / 2, s.plateTop},
           {top / 2, b + top}, {-top / 2, b + top}, {-top / 2, s.plateTop},
           {-top / 3, s.plateTop}, {-top / 3, b}, {s.stubFace, b}, {s.stubFace, b + p1 / 6},
           {s.stubEnd, b + p1 / 6}, {s.stubEnd, b - 5.0 / 6.0 * p1},
           {s.stubFace, b - 5.0 / 6.0 * p1}, {s.stubFace, b - 2.0 / 3.0 * p1},
           {-a, b - 2.0 / 3.0 * p1}, {-a, s.underside}, {s.plateEnd, s.underside},
           {s.plateEnd, -b}, {s.hub + s.width, -b}, arm.k4Mirror},
          kHidden);
}

void FrontView(Sketch& drawing, const Sizes& s, const Arm& arm)
{
    BodyAndPlates(drawing, s);
    Line(drawing, {s.a, s.b}, arm.l1);
    Line(drawing, arm.l2, {s.a, -s.b});
    ParaDraw_AddLines(drawing, kParaDrawPairs, {arm.k1, arm.k2, arm.k1b, arm.k2b},
                      kParaDrawStyleVisible, 0, 4);
    ParaDraw_AddArc(drawing, arm.a, arm.k1, arm.k1b, s.stub, 0);
    ParaDraw_AddArc(drawing, arm.b, arm.k2b, arm.k2, s.hub / 4, 0);
    ParaDraw_AddArc(drawing, arm.hub, arm.k4, arm.k3, s.hub / 2, 0);
    Line(drawing, arm.k4, {s.width, -s.b});
    Line(drawing, arm.k4Mirror, {s.hub + s.width, -s.b});
    FrontOutline(drawing, s, arm);
    ParaDraw_AddArc(drawing, arm.hub, arm.k4Mirror, arm.k3, s.hub / 2, 1);
    BasisLines(drawing, {-s.a - 25, 0.0}, {s.plateEnd + 25, 0.0}, {0.0, s.b + s.top + 25},
               {0.0, s.underside - 25});
}

// View 6: the front view negated in x, with its own visible edges of the arm at the hub.
void BackView(Sketch& drawing, const Sizes& s, const Arm& arm)
{
    std::size_t from = drawing.Size();
    BodyAndPlates(drawing, s);
    NegateX(drawing, from);
    const Point2d l1 = MirrorX(arm.l1), l2 = MirrorX(arm.l2), k3 = MirrorX(arm.k3),
                  k4 = MirrorX(arm.k4), hub = MirrorX(arm.hub);
    Line(drawing, {-s.a, s.b}, l1);
    Line(drawing, l2, {-s.a, -s.b});
    Line(drawing, l1, k3);
    Line(drawing, l2, k4);
    ParaDraw_AddCircle(drawing, hub, s.hub / 2, 0);
    ParaDraw_AddArc(drawing, hub, k3, k4, s.hub / 2, 0);
    Line(drawing, k4, {-s.width, -s.b});
    Line(drawing, MirrorX(arm.k4Mirror), {-s.hub - s.width, -s.b});
    Line(drawing, l1, l2);
    from = drawing.Size();
    FrontOutline(drawing, s, arm);
    NegateX(drawing, from);
    ParaDraw_AddArc(drawing, hub, k3, MirrorX(arm.k4Mirror), s.hub / 2, 1);
    BasisLines(drawing, {s.a + 25, 0.0}, {-s.plateEnd - 25, 0.0}, {0.0, s.b + s.top + 25},
               {0.0, s.underside - 25});
}

int DrawView(Sketch& drawing, const double* p, int view)
{
    const Sizes sizes = SizesOf(p);
    if (view == 1 || view == 2)
        return PlanOrBottom(drawing, sizes, view == 2);
    if (view == 3 || view == 4) {
        if (view == 4)
            ParaDraw_AddCircle(drawing, {0.0, sizes.b - sizes.stub / 3}, sizes.stub / 2, 0);
        const auto points = SidePointsOf(sizes);
        if (!points)
            return -1;
        if (view == 3)
            RightSide(drawing, sizes, *points);
        else
            LeftSide(drawing, sizes, *points);
        return 0;
    }
    if (view == 5 || view == 6) {
        // An arm point that does not exist (a circle its line misses, an edge parallel to the
        // body's side) refuses the view before anything is drawn.
        const auto arm = ArmOf(sizes);
        if (!arm)
            return -1;
        if (view == 5)
            FrontView(drawing, sizes, *arm);
        else
            BackView(drawing, sizes, *arm);
    }
    return 0;
}

}  // namespace vessel_0100601

int ParaDraw_PQV0100601(Sketch& drawing, const double* p, int view)
{
    if (vessel_0100601::DrawView(drawing, p, view) != 0)
        return -1;
    OriginPoint(drawing);
    return 0;
}

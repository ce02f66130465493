// PQV0100302: a vessel that shares its stepped left end with PQV0100301 (an end plate, a collar
// with a lug), with a box-shaped body about the origin carrying a stepped stack of three plates
// and a disc on top, a disc below the body (front view) or beside it (plan), a block on the
// right and a band along the axis in plan. This file draws the plan, bottom, front and back
// views; the side views are in pqv0100302_side_views.cpp.
#include "partgeom/draw/pqv0100302_vessel.h"
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/sketch.h"

#include <optional>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace partgeom::vessel_0100302 {

Layout LayoutOf(const double* p)
{
    Layout l{};
    l.bodyHalf = 3.0 / 7.0 * p[5];
    l.bodyTop = p[5] / 2;
    l.lugHalf = 53.0 / 216.0 * p[1];
    l.left = l.bodyHalf - p[0];
    l.plateFace = l.left + p[1] / 8;
    l.collarEnd = l.bodyHalf - 3.0 / 5.0 * p[0];
    l.right = 4.0 / 3.0 * p[2] + l.bodyHalf;
    l.lugLeft = l.left + p[1] / 4;
    l.lugRight = l.lugLeft + 4.0 / 15.0 * p[0];
    return l;
}

}  // namespace partgeom::vessel_0100302

namespace vessel_0100302_views {

using partgeom::vessel_0100302::Layout;
constexpr int kHidden = kParaDrawStyleHidden;

void EndPlateAndCollar(Sketch& drawing, const double* p, const Layout& l)
{
    const double collar = 5.0 / 8.0 * p[1];
    Closed(drawing, {{l.left, p[1] / 2}, {l.plateFace, collar}, {l.plateFace, -collar},
                     {l.left, -p[1] / 2}});
    Chain(drawing, {{l.plateFace, collar}, {l.collarEnd, collar}, {l.collarEnd, -collar},
                    {l.plateFace, -collar}});
}

// Views 1 and 2. Q1: where the lug's side x = -s meets the disc beside the body (its segment's
// lower end when it does not); Q2: where the body's edge y = yA meets the disc. The bottom view
// leaves out the hidden edges round the disc.
int PlanOrBottom(Sketch& drawing, const double* p, const Layout& l, bool bottom)
{
    const double w = l.bodyHalf, s = l.lugHalf, band = p[4] / 2, box = 3.0 / 4.0 * p[1];
    const double edge = -2.0 / 3.0 * p[5];    // yA
    const double far = edge - p[6];          // yB
    const double disc = edge - p[6] / 2;     // yc: the disc's centre
    const double blockTop = far + p[2];      // yH
    const double lugEnd = disc + p[6] / 4 - p[1] / 72;  // y1
    const Point2d discCentre{0.0, disc};
    const double radius = p[3] / 2;
    const auto found = Crossing(discCentre, radius, {-s, -box}, {-s, lugEnd}, Take::Highest);
    const Point2d q1 = found.value_or(Point2d{-s, lugEnd});
    EndPlateAndCollar(drawing, p, l);
    Closed(drawing, {{l.collarEnd, box}, {l.collarEnd + 2 * w, box}, {l.collarEnd + 2 * w, -box},
                     {l.collarEnd, -box}});
    Line(drawing, {-s, -box}, q1);
    Line(drawing, {s, -box}, MirrorX(q1));
    ParaDraw_AddCircle(drawing, discCentre, radius, 0);
    // The disc's crossing with the body's edge exists only for a disc wider than the body is
    // deep below it, and only where it lies on the edge; without it the view is refused here.
    std::optional<Point2d> q2;
    if (p[6] < p[3])
        q2 = Crossing(discCentre, radius, {-w, edge}, {0.0, edge}, Take::LeastX);
    if (!q2)
        return -1;
    Chain(drawing, {{q2->x, far}, {-w, far}, {-w, edge}, *q2});
    Chain(drawing, {MirrorX(*q2), {w, edge}, {w, far}, {-q2->x, far}});
    Chain(drawing, {{l.left, p[1] / 2}, {l.left, band}, {l.right, band}});
    Chain(drawing, {{l.left, -p[1] / 2}, {l.left, -band}, {-s, -band}});
    Chain(drawing, {{s, -band}, {l.right, -band}, {l.right, band}});
    Chain(drawing, {{w, far}, {l.right, far}, {l.right, blockTop}, {w, blockTop}});
    Closed(drawing, {{l.lugLeft, s}, {l.lugRight, s}, {l.lugRight, -s}, {l.lugLeft, -s}});
    Chain(drawing, {{l.left, -band}, {l.left, band}, {l.right, band}, {l.right, -band},
                    {s, -band}, MirrorX(q1)},
          kHidden);
    Chain(drawing, {{w, edge}, {w, blockTop}, {l.right, blockTop}, {l.right, far},
                    {-q2->x, far}},
          kHidden);
    Chain(drawing, {{q2->x, far}, {-w, far}, {-w, edge}}, kHidden);
    Chain(drawing, {q1, {-s, -band}, {l.left, -band}, {l.left, band}}, kHidden);
    if (!bottom && found) {
        Line(drawing, {-w, edge}, *q2, kHidden);
        Line(drawing, MirrorX(*q2), {w, edge}, kHidden);
        ParaDraw_AddArc(drawing, discCentre, q1, *q2, radius, 1);
        ParaDraw_AddArc(drawing, discCentre, {q2->x, far}, {-q2->x, far}, radius, 1);
        ParaDraw_AddArc(drawing, discCentre, MirrorX(*q2), MirrorX(q1), radius, 1);
    }
    BasisLines(drawing, {l.left - 25, 0.0}, {l.right + 25, 0.0}, {0.0, band + 25},
               {0.0, far - 25});
    return 0;
}

// The construction points of views 5 and 6: where the disc below the body meets the body's
// underside (Q3L, Q3R) and the base's top (Q4a right, Q4b left); a circle that does not cross
// its segment twice gives both of its points on the axis.
struct FrontPoints {
    Point2d q3Left, q3Right, q4a, q4b;
};

FrontPoints FrontPointsOf(const double* p, const Layout& l)
{
    const Point2d disc{0.0, -p[3] / 4 - l.bodyTop};
    const double radius = p[3] / 2, baseTop = -3.0 / 4.0 * p[5];
    FrontPoints points{{0.0, -l.bodyTop}, {0.0, -l.bodyTop}, {0.0, baseTop}, {0.0, baseTop}};
    if (const auto under = TwoCrossings(disc, radius, {-l.bodyHalf, -l.bodyTop},
                                        {l.bodyHalf, -l.bodyTop})) {
        points.q3Left = under->lesserX;
        points.q3Right = under->greaterX;
    }
    if (const auto base = TwoCrossings(disc, radius, {l.left, baseTop}, {l.right, baseTop})) {
        points.q4a = base->greaterX;
        points.q4b = base->lesserX;
    }
    return points;
}

// The top stack: three plates and the disc, each a chain from its left end (or, negated, from
// its right end).
void TopStack(Sketch& drawing, const double* p, double h)
{
    const double d = p[3], t = p[1] / 10;
    Chain(drawing, {{-d / 2, h}, {-d / 2, h + t}, {d / 2, h + t}, {d / 2, h}});
    Chain(drawing, {{-d / 4, h + t}, {-d / 4, h + 2 * t}, {d / 4, h + 2 * t}, {d / 4, h + t}});
    Chain(drawing,
          {{-d / 6, h + 2 * t}, {-d / 6, h + 3 * t}, {d / 6, h + 3 * t}, {d / 6, h + 2 * t}});
    Closed(drawing,
           {{-d / 2, h + 3 * t}, {-d / 2, h + 4 * t}, {d / 2, h + 4 * t}, {d / 2, h + 3 * t}});
}

void Lug(Sketch& drawing, const double* p, const Layout& l)
{
    const double collar = 5.0 / 8.0 * p[1], top = 23.0 / 24.0 * p[1];
    Chain(drawing, {{l.lugLeft, collar}, {l.lugLeft, top}, {l.lugRight, top},
                    {l.lugRight, collar}});
}

// The base line to Q4b and the base from Q4a round, the two legs of the end piece.
void BaseAndLegs(Sketch& drawing, const double* p, const Layout& l, const FrontPoints& q)
{
    const double top = -3.0 / 4.0 * p[5], bottom = -7.0 / 8.0 * p[5], collar = 5.0 / 8.0 * p[1];
    const double leg1 = l.plateFace + p[5] / 10, leg2 = leg1 + 4.0 / 15.0 * p[0];
    Line(drawing, {l.left, top}, q.q4b);
    Chain(drawing, {q.q4a, {l.right, top}, {l.right, bottom}, {l.left, bottom}, {l.left, top}});
    Line(drawing, {leg1, -collar}, {leg1, top});
    Line(drawing, {leg2, -collar}, {leg2, top});
}

void FrontOutline(Sketch& drawing, const double* p, const Layout& l, const FrontPoints& q)
{
    const double w = l.bodyHalf, h = l.bodyTop, d = p[3], t = p[1] / 10;
    const double top = -3.0 / 4.0 * p[5], bottom = -7.0 / 8.0 * p[5];
    const double collar = 5.0 / 8.0 * p[1], lugTop = 23.0 / 24.0 * p[1], box = 3.0 / 4.0 * p[1];
    const double leg1 = l.plateFace + p[5] / 10;
    Chain(drawing,
          {q.q4a, {l.right, top}, {l.right, bottom}, {l.left, bottom}, {l.left, top},
           {leg1, top}, {leg1, -collar}, {l.plateFace, -collar}, {l.left, -p[1] / 2},
           {l.left, p[1] / 2}, {l.plateFace, collar}, {l.lugLeft, collar}, {l.lugLeft, lugTop},
           {l.lugRight, lugTop}, {l.lugRight, collar}, {l.collarEnd, collar},
           {l.collarEnd, box}, {-w, box}, {-w, h}, {-d / 2, h}, {-d / 2, h + t},
           {-d / 4, h + t}, {-d / 4, h + 2 * t}, {-d / 6, h + 2 * t}, {-d / 6, h + 3 * t},
           {-d / 2, h + 3 * t}, {-d / 2, h + 4 * t}, {d / 2, h + 4 * t}, {d / 2, h + 3 * t},
           {d / 6, h + 3 * t}, {d / 6, h + 2 * t}, {d / 4, h + 2 * t}, {d / 4, h + t},
           {d / 2, h + t}, {d / 2, h}, {l.right, h}, {l.right, h - p[2]}, {w, h - p[2]},
           {w, -h}, q.q3Right},
          kHidden);
}

void Front(Sketch& drawing, const double* p, const Layout& l, const FrontPoints& q)
{
    const double w = l.bodyHalf, h = l.bodyTop, box = 3.0 / 4.0 * p[1];
    const Point2d disc{0.0, -p[3] / 4 - h};
    EndPlateAndCollar(drawing, p, l);
    Chain(drawing, {{-w, box}, {l.collarEnd, box}, {l.collarEnd, -box}, {-w, -box}});
    Chain(drawing, {{-w, -h}, {-w, h}, {w, h}, {w, -h}});
    ParaDraw_AddCircle(drawing, disc, p[3] / 2, 0);
    Line(drawing, {-w, -h}, q.q3Left);
    Line(drawing, q.q3Right, {w, -h});
    Chain(drawing, {{w, h}, {l.right, h}, {l.right, h - p[2]}, {w, h - p[2]}});
    Lug(drawing, p, l);
    TopStack(drawing, p, h);
    BaseAndLegs(drawing, p, l, q);
    Line(drawing, {l.right - p[2] / 4, h}, {l.right - p[2] / 4, h - p[2]});
    FrontOutline(drawing, p, l, q);
    ParaDraw_AddArc(drawing, disc, q.q4a, q.q3Right, p[3] / 2, 1);
    BasisLines(drawing, {l.left - 25, 0.0}, {w + 25, 0.0}, {0.0, h + 2.0 / 5.0 * p[1] + 25},
               {0.0, -7.0 / 8.0 * p[5] - 25});
}

// View 6: the front view mirrored in x, with its own set of visible edges about the body.
void Back(Sketch& drawing, const double* p, const Layout& l, const FrontPoints& q)
{
    const double w = l.bodyHalf, h = l.bodyTop, box = 3.0 / 4.0 * p[1], d = p[3];
    const double baseTop = -3.0 / 4.0 * p[5];
    const Point2d disc{0.0, -d / 4 - h};
    std::size_t from = drawing.Size();
    EndPlateAndCollar(drawing, p, l);
    NegateX(drawing, from);
    Chain(drawing, {{w, box}, {-l.collarEnd, box}, {-l.collarEnd, -box}, {w, -box}});
    Chain(drawing, {{w, box}, {-l.collarEnd - 2 * w, box}, {-l.collarEnd - 2 * w, -box},
                    {w, -box}});
    Chain(drawing, {{w, box}, {w, h}, {-w, h}, {-w, -h}});
    Line(drawing, {w, -box}, {w, -h});
    Line(drawing, MirrorX(q.q4b), MirrorX(q.q4a));
    Line(drawing, MirrorX(q.q3Left), MirrorX(q.q3Right));
    Line(drawing, {d / 4, -h}, {d / 4, baseTop});
    Line(drawing, {-d / 4, -h}, {-d / 4, baseTop});
    ParaDraw_AddArc(drawing, disc, MirrorX(q.q3Right), MirrorX(q.q4a), d / 2, 0);
    ParaDraw_AddArc(drawing, disc, MirrorX(q.q4b), MirrorX(q.q3Left), d / 2, 0);
    Line(drawing, {w, -h}, MirrorX(q.q3Left));
    Line(drawing, MirrorX(q.q3Right), {-w, -h});
    Chain(drawing, {{-w, h}, {-l.right, h}, {-l.right, h - p[2]}, {-w, h - p[2]}});
    from = drawing.Size();
    Lug(drawing, p, l);
    TopStack(drawing, p, h);
    BaseAndLegs(drawing, p, l, q);
    NegateX(drawing, from);
    Line(drawing, {p[2] / 4 - l.right, h}, {p[2] / 4 - l.right, h - p[2]});
    from = drawing.Size();
    FrontOutline(drawing, p, l, q);
    NegateX(drawing, from);
    ParaDraw_AddArc(drawing, disc, MirrorX(q.q3Right), MirrorX(q.q4a), d / 2, 1);
    BasisLines(drawing, {-l.left + 25, 0.0}, {-w - 25, 0.0}, {0.0, h + 2.0 / 5.0 * p[1] + 25},
               {0.0, -7.0 / 8.0 * p[5] - 25});
}

int DrawView(Sketch& drawing, const double* p, int view)
{
    const Layout layout = partgeom::vessel_0100302::LayoutOf(p);
    switch (view) {
        case 1:
        case 2:
            return PlanOrBottom(drawing, p, layout, view == 2);
        case 3:
        case 4:
            return partgeom::vessel_0100302::DrawSideView(drawing, p, layout, view);
        case 5:
            Front(drawing, p, layout, FrontPointsOf(p, layout));
            return 0;
        case 6:
            Back(drawing, p, layout, FrontPointsOf(p, layout));
            return 0;
        default:
            return 0;
    }
}

}  // namespace vessel_0100302_views

int ParaDraw_PQV0100302(Sketch& drawing, const double* p, int view)
{
    if (vessel_0100302_views::DrawView(drawing, p, view) != 0)
        return -1;
    OriginPoint(drawing);
    return 0;
}

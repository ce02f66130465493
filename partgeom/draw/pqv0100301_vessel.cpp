// PQV0100301: a vessel laid along x: a stepped end piece on the left (an end plate and a collar
// with a lug), a central body about the origin, a short spigot on the right and, across the
// axis, a neck on one side of the body and a stem with a cap on the other. Every view is drawn
// about the part's axis. The side and front views find where the body's outline meets the neck
// and the end piece by crossing circles about the origin with segments.
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/sketch.h"

#include <optional>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace vessel_0100301 {

constexpr int kHidden = kParaDrawStyleHidden;

// The stations and levels, named for what they are (the letters of the drawing in comments).
struct Layout {
    double left, plateFace, collarHalf;  // xL, xF, hF
    double collarEnd, boxLeft;           // xC, xB
    double lugLeft, lugRight;            // xK1, xK2
    double stemEnd, capBottom, capTop;   // yS1, yS2, yS0
    double stemOutline;                  // xS
    double endRect;                      // xG: the end rectangle of the side views
    double neck;                         // xN: the neck of the front view spans xN to -xN
    double leg1, leg2;                   // xP1, xP2
};

Layout LayoutOf(const double* p)
{
    Layout l{};
    l.left = p[2] / 2 - p[0];
    l.plateFace = l.left + p[1] / 8;
    l.collarHalf = 11.0 / 18.0 * p[1];
    l.collarEnd = l.left + 2.0 / 5.0 * p[0];
    l.boxLeft = l.left + p[0] / 3;
    l.lugLeft = l.left + p[1] / 4;
    l.lugRight = l.lugLeft + 4.0 / 15.0 * p[0];
    l.stemEnd = -7.0 / 6.0 * p[2] + p[4] / 3 - p[7] / 2;
    l.capBottom = -7.0 / 6.0 * p[2] - p[4] - p[7] / 2;
    l.capTop = -7.0 / 6.0 * p[2] - p[7] / 2;
    l.stemOutline = -3.0 / 4.0 * p[2] > l.stemEnd ? p[4] : p[2] / 2;
    l.endRect = -5.0 / 3.0 * p[2];
    l.neck = p[2] / 2 - p[0] / 5 - 2.0 / 3.0 * p[4];
    l.leg1 = p[0] / 10 + p[4] / 3;
    l.leg2 = p[4] / 3 - p[0] / 5;
    return l;
}

// Views 1 and 2; the bottom view is the plan with y negated, its collar ending at the box, no
// body or lug, and one more line across the body's right edge.
void PlanOrBottom(Sketch& drawing, const double* p, const Layout& l, bool bottom)
{
    const double ys = bottom ? -1.0 : 1.0;
    const auto at = [ys](double x, double y) { return Point2d{x, ys * y}; };
    const double half = p[2] / 2, right = 5.0 / 6.0 * p[2], box = 3.0 / 4.0 * p[2];
    const double collarEnd = bottom ? l.boxLeft : l.collarEnd;
    Closed(drawing, {at(l.left, p[1] / 2), at(l.plateFace, l.collarHalf),
                     at(l.plateFace, -l.collarHalf), at(l.left, -p[1] / 2)});
    Closed(drawing, {at(l.plateFace, l.collarHalf), at(collarEnd, l.collarHalf),
                     at(collarEnd, -l.collarHalf), at(l.plateFace, -l.collarHalf)});
    Closed(drawing, {at(half, p[3] / 2), at(right, p[3] / 2), at(right, -p[3] / 2),
                     at(half, -p[3] / 2)});
    if (!bottom) {
        Closed(drawing, {at(l.collarEnd, p[7] / 2), at(half, p[7] / 2), at(half, -p[7] / 2),
                         at(l.collarEnd, -p[7] / 2)});
        Closed(drawing, {at(l.lugLeft, p[4]), at(l.lugRight, p[4]), at(l.lugRight, -p[4]),
                         at(l.lugLeft, -p[4])});
    }
    Chain(drawing, {at(l.boxLeft, l.collarHalf), at(l.boxLeft, box), at(half, box),
                    at(half, p[7] / 2)});
    Closed(drawing, {at(-p[4], -p[7] / 2), at(p[4], -p[7] / 2), at(p[4], l.stemEnd),
                     at(-p[4], l.stemEnd)});
    Closed(drawing, {at(-half, l.stemEnd), at(half, l.stemEnd), at(half, l.capBottom),
                     at(-half, l.capBottom)});
    Chain(drawing, {at(l.boxLeft, -l.collarHalf), at(l.boxLeft, -box), at(-p[4], -box)});
    Chain(drawing, {at(p[4], -box), at(half, -box), at(half, -p[7] / 2)});
    Line(drawing, at(-half, l.capTop), at(half, l.capTop));
    ParaDraw_AddCircle(drawing, at(0.0, l.capTop - p[4] / 2), p[4] / 2, 0);
    if (bottom)
        Line(drawing, {half, -p[7] / 2}, {half, p[7] / 2});
    Closed(drawing,
           {at(l.left, p[1] / 2), at(l.plateFace, l.collarHalf), at(l.boxLeft, l.collarHalf),
            at(l.boxLeft, box), at(half, box), at(half, p[3] / 2), at(right, p[3] / 2),
            at(right, -p[3] / 2), at(half, -p[3] / 2), at(half, -box), at(l.stemOutline, -box),
            at(p[4], l.stemEnd), at(half, l.stemEnd), at(half, l.capBottom),
            at(-half, l.capBottom), at(-half, l.stemEnd), at(-p[4], l.stemEnd),
            at(-l.stemOutline, -box), at(l.boxLeft, -box), at(l.boxLeft, -l.collarHalf),
            at(l.plateFace, -l.collarHalf), at(l.left, -p[1] / 2)},
           kHidden);
    if (bottom)
        BasisLines(drawing, {l.left - 25, 0.0}, {right + 25, 0.0}, {0.0, -box - 25},
                   {0.0, -l.capBottom + 25});
    else
        BasisLines(drawing, {l.left - 25, 0.0}, {right + 25, 0.0}, {0.0, box + 25},
                   {0.0, l.capBottom - 25});
}

// Views 3 and 4: the end rectangle group on the left (view 3) or on the right (view 4), the
// body circle with the neck on top and the foot below. Q1: where the body circle meets the
// stem's upper edge; Q2: where it meets the neck's right side.
int Side(Sketch& drawing, const double* p, const Layout& l, int view)
{
    const double body = p[7] / 2, neckTop = 5.0 / 6.0 * p[1], g = l.endRect, n = p[4];
    const auto q1 = Crossing({0.0, 0.0}, body, {g + n / 3, n}, {0.0, n}, Take::LeastX);
    if (!q1)
        return -1;
    const auto q2 = Crossing({0.0, 0.0}, body, {n / 2, neckTop}, {n / 2, 0.0}, Take::Highest);
    const bool left = view == 3;
    // The end rectangle group is drawn as view 3 has it and mirrored in view 4.
    const double xs = left ? 1.0 : -1.0;
    const auto at = [xs](double x, double y) { return Point2d{xs * x, y}; };
    const Point2d q1Up = at(q1->x, q1->y), q1Down = at(q1->x, -q1->y);
    if (q2)
        Chain(drawing, {*q2, {n / 2, neckTop}, {-n / 2, neckTop}, MirrorX(*q2)});
    Closed(drawing, {at(g - n, p[5]), at(g, p[5]), at(g, -p[5]), at(g - n, -p[5])});
    Closed(drawing,
           {at(g - n, p[2] / 2), at(g + n / 3, p[2] / 2), at(g + n / 3, -p[2] / 2),
            at(g - n, -p[2] / 2)});
    Chain(drawing, {q1Up, at(g + n / 3, n), at(g + n / 3, -n), q1Down});
    if (left) {
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, body, 0);
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, p[3] / 2, 0);
    } else {
        // The body circle without the piece under the neck, which the end piece's collar
        // (circle hF) shows through: Q3 is where that circle meets the neck's left side.
        if (!q2)
            return -1;
        ParaDraw_AddArc(drawing, {0.0, 0.0}, MirrorX(*q2), *q2, body, 0);
        const auto q3 = Crossing({0.0, 0.0}, l.collarHalf, MirrorX(*q2), {-q2->x, 0.0},
                                 Take::Highest);
        if (q3) {
            Line(drawing, *q3, MirrorX(*q2));
            Line(drawing, MirrorX(*q3), *q2);
        }
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, l.collarHalf, 0);
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, p[1] / 2, 0);
    }
    const double foot = -p[6], footBottom = -11.0 / 10.0 * p[6];
    Closed(drawing, {at(-p[2] / 4, -body), at(p[2] / 4, -body),
                     at(p[2] / 4, foot), at(-p[2] / 4, foot)});
    Closed(drawing, {at(-p[2] / 2, foot), at(p[2] / 2, foot),
                     at(p[2] / 2, footBottom), at(-p[2] / 2, footBottom)});
    Chain(drawing,
          {at(g - n, p[5]), at(g, p[5]), at(g, p[2] / 2), at(g + n / 3, p[2] / 2),
           at(g + n / 3, n), q1Up},
          kHidden);
    // Without Q2 the neck's outline has no ends: refused here, before it is read.
    if (!q2)
        return -1;
    if (left)
        Chain(drawing, {*q2, {n / 2, neckTop}, {-n / 2, neckTop}, MirrorX(*q2)}, kHidden);
    else
        Chain(drawing, {MirrorX(*q2), {-n / 2, neckTop}, {n / 2, neckTop}, *q2}, kHidden);
    Closed(drawing,
           {at(-p[2] / 4, -body), at(p[2] / 4, -body), at(p[2] / 4, foot),
            at(p[2] / 2, foot), at(p[2] / 2, footBottom),
            at(-p[2] / 2, footBottom), at(-p[2] / 2, foot),
            at(-p[2] / 4, foot)},
           kHidden);
    Chain(drawing,
          {q1Down, at(g + n / 3, -n), at(g + n / 3, -p[2] / 2), at(g, -p[2] / 2), at(g, -p[5]),
           at(g - n, -p[5]), at(g - n, p[5])},
          kHidden);
    if (left) {
        ParaDraw_AddArc(drawing, {0.0, 0.0}, MirrorX(*q2), q1Up, body, 1);
        ParaDraw_AddArc(drawing, {0.0, 0.0}, q1Down, *q2, body, 1);
        BasisLines(drawing, {g - n - 25, 0.0}, {body + 25, 0.0}, {0.0, neckTop + 25},
                   {0.0, footBottom - 25});
    } else {
        ParaDraw_AddArc(drawing, {0.0, 0.0}, q1Up, *q2, body, 1);
        ParaDraw_AddArc(drawing, {0.0, 0.0}, MirrorX(*q2), q1Down, body, 1);
        BasisLines(drawing, {-g + n + 25, 0.0}, {-body - 25, 0.0}, {0.0, neckTop + 25},
                   {0.0, footBottom - 25});
    }
    return 0;
}

// Views 5 and 6. Q4: where the body circle (diameter p[2]) meets the neck's side x = xN.
int FrontOrBack(Sketch& drawing, const double* p, const Layout& l, int view)
{
    const double half = p[2] / 2, right = 5.0 / 6.0 * p[2], bodyHalf = p[7] / 2;
    const double lugTop = 17.0 / 18.0 * p[1], base = -9.0 / 10.0 * p[6];
    const auto q4 = Crossing({0.0, 0.0}, half, {l.neck, p[5]}, {l.neck, 0.0}, Take::Highest);
    if (!q4)
        return -1;
    const bool back = view == 6;
    std::size_t from = drawing.Size();
    // Drawn as in the front view; in the back view negated in x group by group, between the
    // elements that view draws in place.
    const auto mirrorGroup = [&] {
        if (back)
            NegateX(drawing, from);
        from = drawing.Size();
    };
    Closed(drawing, {{l.left, p[1] / 2}, {l.plateFace, l.collarHalf},
                     {l.plateFace, -l.collarHalf}, {l.left, -p[1] / 2}});
    Closed(drawing, {{l.plateFace, l.collarHalf}, {l.collarEnd, l.collarHalf},
                     {l.collarEnd, -l.collarHalf}, {l.plateFace, -l.collarHalf}});
    Chain(drawing, {{l.neck, bodyHalf}, {l.collarEnd, bodyHalf}, {l.collarEnd, -bodyHalf},
                    {l.neck, -bodyHalf}});
    mirrorGroup();
    if (back) {
        Chain(drawing, {{-l.neck, bodyHalf}, {-l.neck, p[5]}, {l.neck, p[5]}, {l.neck, bodyHalf}});
    } else {
        Chain(drawing, {*q4, {l.neck, p[5]}, {-l.neck, p[5]}, MirrorX(*q4)});
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, half, 0);
        Chain(drawing, {MirrorY(*q4), {l.neck, -p[5]}, {-l.neck, -p[5]}, {-q4->x, -q4->y}});
    }
    from = drawing.Size();
    Chain(drawing, {{-l.neck, bodyHalf}, {half, bodyHalf}, {half, -bodyHalf},
                    {-l.neck, -bodyHalf}});
    Chain(drawing, {{half, p[3] / 2}, {right, p[3] / 2}, {right, -p[3] / 2}, {half, -p[3] / 2}});
    Chain(drawing, {{l.lugLeft, l.collarHalf}, {l.lugLeft, lugTop}, {l.lugRight, lugTop},
                    {l.lugRight, l.collarHalf}});
    Closed(drawing, {{half, base}, {half, -p[6]}, {l.boxLeft, -p[6]}, {l.boxLeft, base}});
    ParaDraw_AddLines(drawing, kParaDrawPairs,
                      {{l.leg1, -bodyHalf}, {l.leg1, base}, {l.leg2, -bodyHalf}, {l.leg2, base}},
                      kParaDrawStyleVisible, 0, 4);
    mirrorGroup();
    if (back) {
        Line(drawing, {-l.neck, bodyHalf}, {l.neck, bodyHalf});
        Line(drawing, {-l.neck, -bodyHalf}, {l.neck, -bodyHalf});
        from = drawing.Size();
    }
    Closed(drawing,
           {{l.left, p[1] / 2}, {l.plateFace, l.collarHalf}, {l.lugLeft, l.collarHalf},
            {l.lugLeft, lugTop}, {l.lugRight, lugTop}, {l.lugRight, l.collarHalf},
            {l.collarEnd, l.collarHalf}, {l.collarEnd, bodyHalf}, {l.neck, bodyHalf},
            {l.neck, p[5]}, {-l.neck, p[5]}, {-l.neck, bodyHalf}, {half, bodyHalf},
            {half, p[3] / 2}, {right, p[3] / 2}, {right, -p[3] / 2}, {half, -p[3] / 2},
            {half, -bodyHalf}, {l.leg1, -bodyHalf}, {l.leg1, base}, {half, base},
            {half, -p[6]}, {l.boxLeft, -p[6]}, {l.boxLeft, base}, {l.leg2, base},
            {l.leg2, -bodyHalf}, {l.collarEnd, -bodyHalf}, {l.collarEnd, -l.collarHalf},
            {l.plateFace, -l.collarHalf}, {l.left, -p[1] / 2}},
           kHidden);
    mirrorGroup();
    if (back)
        BasisLines(drawing, {-l.left + 25, 0.0}, {-right - 25, 0.0}, {0.0, p[5] + 25},
                   {0.0, -p[6] - 25});
    else
        BasisLines(drawing, {l.left - 25, 0.0}, {right + 25, 0.0}, {0.0, p[5] + 25},
                   {0.0, -p[6] - 25});
    return 0;
}

int DrawView(Sketch& drawing, const double* p, int view)
{
    const Layout layout = LayoutOf(p);
    if (view == 1 || view == 2) {
        PlanOrBottom(drawing, p, layout, view == 2);
        return 0;
    }
    if (view == 3 || view == 4)
        return Side(drawing, p, layout, view);
    if (view == 5 || view == 6)
        return FrontOrBack(drawing, p, layout, view);
    return 0;
}

}  // namespace vessel_0100301

int ParaDraw_PQV0100301(Sketch& drawing, const double* p, int view)
{
    if (vessel_0100301::DrawView(drawing, p, view) != 0)
        return -1;
    OriginPoint(drawing);
    return 0;
}

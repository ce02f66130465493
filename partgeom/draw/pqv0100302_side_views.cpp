// The side views of PQV0100302: the end plate and collar seen end-on as circles about the axis
// with a neck on top and a foot below, and beside them the body with its top stack and disc
// seen from the side (on the left in view 3, on the right in view 4). The large circle's
// outline is found where it meets the neck (Q5), the body's side (Q6) and the foot stem (Q8);
// Q7 is where the collar circle meets the neck.
#include "partgeom/draw/pqv0100302_vessel.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/sketch.h"

#include <optional>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace vessel_0100302_side {

using partgeom::vessel_0100302::Layout;
constexpr int kHidden = kParaDrawStyleHidden;

// The body group's stations across the view (view 3; view 4 negates them).
struct Across {
    double face;    // xA: the body's face toward the end piece
    double back;    // xB
    double collar;  // xV: the collar's face
    double centre;  // xc: the disc's and the top stack's axis
};

Across AcrossOf(const double* p)
{
    const double face = -2.0 / 3.0 * p[5];
    return {face, face - p[6], face + p[6] / 4, face - p[6] / 2};
}

// Items of the body group, drawn as view 3 has them, from the collar's end face round the body
// to its base plates.
void BodyGroup(Sketch& drawing, const double* p, const Layout& l, const Across& a,
               const Point2d& q6)
{
    const double s = l.lugHalf, t = 53.0 / 144.0 * p[1], h = l.bodyTop, d = p[3];
    const double step = p[1] / 10, c = a.centre;
    Chain(drawing, {q6, {a.collar, s}, {a.collar, -s}, MirrorY(q6)});
    Closed(drawing, {{a.face, t}, {a.collar, t}, {a.collar, -t}, {a.face, -t}});
    Closed(drawing, {{a.back, h}, {a.face, h}, {a.face, -h}, {a.back, -h}});
    Chain(drawing, {{a.back, h}, {a.back, h + step}, {a.face, h + step}, {a.face, h}});
    Closed(drawing, {{c - d / 4, h + 2 * step}, {c + d / 4, h + 2 * step},
                     {c + d / 4, h + step}, {c - d / 4, h + step}});
    Closed(drawing, {{c - d / 6, h + 2 * step}, {c + d / 6, h + 2 * step},
                     {c + d / 6, h + 3 * step}, {c - d / 6, h + 3 * step}});
    Closed(drawing, {{c - d / 2, h + 3 * step}, {c - d / 2, h + 4 * step},
                     {c + d / 2, h + 4 * step}, {c + d / 2, h + 3 * step}});
    Chain(drawing, {{a.back, -h}, {a.back, -h - d / 2}, {a.face, -h - d / 2}, {a.face, -t}});
    Chain(drawing, {{a.back, -h}, {a.back - step, -h}, {a.back - step, -h - d / 3},
                    {a.back, -h - d / 3}});
    Closed(drawing, {{a.back - step, -h + d / 3}, {a.back - 2 * step, -h + d / 3},
                     {a.back - 2 * step, -h - 2.0 / 3.0 * d}, {a.back - step, -h - 2.0 / 3.0 * d}});
}

void BodyOutline(Sketch& drawing, const double* p, const Layout& l, const Across& a,
                 const Point2d& q6)
{
    const double s = l.lugHalf, t = 53.0 / 144.0 * p[1], h = l.bodyTop, d = p[3];
    const double step = p[1] / 10, c = a.centre, b = a.back;
    Chain(drawing,
          {MirrorY(q6), {a.collar, -s}, {a.collar, -t}, {a.face, -t}, {a.face, -h - d / 2},
           {b, -h - d / 2}, {b, -h - d / 3}, {b - step, -h - d / 3},
           {b - step, -h - 2.0 / 3.0 * d}, {b - 2 * step, -h - 2.0 / 3.0 * d},
           {b - 2 * step, -h + d / 3}, {b - step, -h + d / 3}, {b - step, -h}, {b, -h},
           {b, h + step}, {c - d / 4, h + step}, {c - d / 4, h + 2 * step},
           {c - d / 6, h + 2 * step}, {c - d / 6, h + 3 * step}, {c - d / 2, h + 3 * step},
           {c - d / 2, h + 4 * step}, {c + d / 2, h + 4 * step}, {c + d / 2, h + 3 * step},
           {c + d / 6, h + 3 * step}, {c + d / 6, h + 2 * step}, {c + d / 4, h + 2 * step},
           {c + d / 4, h + step}, {a.face, h + step}, {a.face, t}, {a.collar, t},
           {a.collar, s}, q6},
          kHidden);
}

void Neck(Sketch& drawing, const Point2d& from, double neckTop, const Point2d& to, int style)
{
    Chain(drawing, {from, {from.x, neckTop}, {to.x, neckTop}, to}, style);
}

int RightSide(Sketch& drawing, const double* p, const Layout& l, const Point2d& q5,
              const Point2d& q6)
{
    const double large = 53.0 / 72.0 * p[1], neckTop = 17.0 / 18.0 * p[1];
    const double stem = p[4] / 5, foot = p[4] / 2, footTop = -3.0 / 4.0 * p[5],
                 footBottom = -7.0 / 8.0 * p[5];
    const Across a = AcrossOf(p);
    Neck(drawing, q5, neckTop, MirrorX(q5), kParaDrawStyleVisible);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, large, 0);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, 53.0 / 180.0 * p[1], 0);
    Closed(drawing, {{-stem, -large}, {stem, -large}, {stem, footTop}, {-stem, footTop}});
    Closed(drawing, {{-foot, footTop}, {foot, footTop}, {foot, footBottom}, {-foot, footBottom}});
    BodyGroup(drawing, p, l, a, q6);
    BodyOutline(drawing, p, l, a, q6);
    Neck(drawing, q5, neckTop, MirrorX(q5), kHidden);
    Closed(drawing,
           {{-stem, -large}, {stem, -large}, {stem, footTop}, {foot, footTop},
            {foot, footBottom}, {-foot, footBottom}, {-foot, footTop}, {-stem, footTop}},
           kHidden);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, q5, q6, large, 1);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, MirrorY(q6), MirrorX(q5), large, 1);
    BasisLines(drawing, {large + 25, 0.0}, {a.back - 25, 0.0}, {0.0, neckTop + 25},
               {0.0, footBottom - 25});
    return 0;
}

int LeftSide(Sketch& drawing, const double* p, const Layout& l, const Point2d& q5,
             const Point2d& q7, const Point2d& q6)
{
    const double large = 53.0 / 72.0 * p[1], neckTop = 17.0 / 18.0 * p[1];
    const double collar = 11.0 / 18.0 * p[1], stem = p[4] / 5, foot = p[4] / 2;
    const double footTop = -3.0 / 4.0 * p[5], footBottom = -7.0 / 8.0 * p[5];
    const Across a = AcrossOf(p);
    Neck(drawing, MirrorX(q5), neckTop, q5, kParaDrawStyleVisible);
    // Q8: where the large circle meets the foot stem's right side.
    const auto q8 = Crossing({0.0, 0.0}, large, {stem, footTop}, {stem, -collar}, Take::Lowest);
    if (!q8)
        return -1;
    ParaDraw_AddArc(drawing, {0.0, 0.0}, q5, MirrorX(*q8), large, 0);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, *q8, MirrorX(q5), large, 0);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, p[1] / 2, 0);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, collar, 0);
    Line(drawing, MirrorX(q7), MirrorX(q5));
    Line(drawing, q7, q5);
    Closed(drawing, {{stem, -collar}, {-stem, -collar}, {-stem, footTop}, {stem, footTop}});
    Closed(drawing, {{foot, footTop}, {-foot, footTop}, {-foot, footBottom}, {foot, footBottom}});
    std::size_t from = drawing.Size();
    BodyGroup(drawing, p, l, a, q6);
    BodyOutline(drawing, p, l, a, q6);
    NegateX(drawing, from);
    Neck(drawing, MirrorX(q5), neckTop, q5, kHidden);
    Chain(drawing,
          {MirrorX(*q8), {-stem, footTop}, {-foot, footTop}, {-foot, footBottom},
           {foot, footBottom}, {foot, footTop}, {stem, footTop}, *q8},
          kHidden);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, MirrorX(q6), MirrorX(q5), large, 1);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, q5, MirrorX(*q8), large, 1);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, *q8, {-q6.x, -q6.y}, large, 1);
    BasisLines(drawing, {-large - 25, 0.0}, {-a.back + 25, 0.0}, {0.0, neckTop + 25},
               {0.0, footBottom - 25});
    return 0;
}

}  // namespace vessel_0100302_side

namespace partgeom::vessel_0100302 {

int DrawSideView(kit::Sketch& drawing, const double* p, const Layout& layout, int view)
{
    const double large = 53.0 / 72.0 * p[1], neckTop = 17.0 / 18.0 * p[1], s = layout.lugHalf;
    const double bodyCollar = -2.0 / 3.0 * p[5] + p[6] / 4;  // xV
    const Point2d neckSide{-s, neckTop}, onAxis{-s, 0.0};
    const auto q5 = Crossing({0.0, 0.0}, large, neckSide, onAxis, Take::Highest);
    const auto q7 = view == 4 ? Crossing({0.0, 0.0}, 11.0 / 18.0 * p[1], neckSide, onAxis,
                                         Take::Highest)
                              : std::optional<Point2d>{};
    const auto q6 = Crossing({0.0, 0.0}, large, {bodyCollar, s}, {0.0, s}, Take::LeastX);
    if (!q5 || !q6)
        return -1;
    if (view == 3)
        return vessel_0100302_side::RightSide(drawing, p, layout, *q5, *q6);
    if (!q7)
        return -1;
    return vessel_0100302_side::LeftSide(drawing, p, layout, *q5, *q7, *q6);
}

}  // namespace partgeom::vessel_0100302

// PQV0100401: a flat round body about the origin with a plate under it, a narrower stem down to
// a foot flange and a flanged branch that leaves the stem sideways below the body. The plan and
// bottom views show the body as a circle with a short flanged branch toward +y; the left side
// view shows the branch end-on as two circles crossing the stem.
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/sketch.h"

#include <optional>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace body_on_stem {

struct Sizes {
    double body, branch, foot;  // D, d, F
    double bodyHalfHeight;      // H / 2
    double neckEnd;             // yF: plan, the end of the branch neck
    double footTop, underside;  // yS, yB
    double branchAxis;          // yN: the side branch's axis in the elevations
    double branchEnd;           // xE: its end in the front view
};

Sizes SizesOf(const double* p)
{
    Sizes s{};
    s.body = p[0];
    s.branch = p[1];
    s.foot = p[2];
    s.bodyHalfHeight = p[4] / 2;
    s.neckEnd = p[0] / 2 + p[2] / 6;
    s.footTop = p[2] / 6 - p[3] + p[4] / 2;
    s.underside = p[4] / 2 - p[3];
    s.branchAxis = p[4] / 2 - p[5] - p[1] / 2;
    s.branchEnd = -p[0] / 2 - p[2] / 3;
    return s;
}

// Plan and bottom views: the neck and flange of the branch toward +y, and where the neck's side
// meets the body circle (P; none when the branch is as wide as the body).
std::optional<Point2d> NeckOnBody(const Sizes& s)
{
    return Crossing({0.0, 0.0}, s.body / 2, {-s.branch / 2, s.neckEnd}, {-s.branch / 2, 0.0},
                    Take::Highest);
}

void NeckAndFlange(Sketch& drawing, const Sizes& s, const Point2d& onBody)
{
    const double d = s.branch, y = s.neckEnd;
    Chain(drawing, {onBody, {-d / 2, y}, {d / 2, y}, MirrorX(onBody)});
    Chain(drawing, {{-d / 2, y}, {-5.0 / 8.0 * d, y}, {-5.0 / 8.0 * d, y + d / 5},
                    {5.0 / 8.0 * d, y + d / 5}, {5.0 / 8.0 * d, y}, {d / 2, y}});
}

void PlanOutlineAndAxes(Sketch& drawing, const Sizes& s, const Point2d& onBody)
{
    const double d = s.branch, y = s.neckEnd;
    Chain(drawing,
          {onBody, {-d / 2, y}, {-5.0 / 8.0 * d, y}, {-5.0 / 8.0 * d, y + d / 5},
           {5.0 / 8.0 * d, y + d / 5}, {5.0 / 8.0 * d, y}, {d / 2, y}, MirrorX(onBody)},
          kParaDrawStyleHidden);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, onBody, MirrorX(onBody), s.body / 2, 1);
    BasisLines(drawing, {-s.body / 2 - 25, 0.0}, {s.body / 2 + 25, 0.0}, {0.0, y + d / 5 + 25},
               {0.0, -s.body / 2 - 25});
}

int Plan(Sketch& drawing, const Sizes& s)
{
    const auto onBody = NeckOnBody(s);
    if (!onBody)
        return -1;
    NeckAndFlange(drawing, s, *onBody);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, s.body / 2, 0);
    PlanOutlineAndAxes(drawing, s, *onBody);
    return 0;
}

int Bottom(Sketch& drawing, const Sizes& s)
{
    const auto onBody = NeckOnBody(s);
    if (!onBody)
        return -1;
    NeckAndFlange(drawing, s, *onBody);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, 2.0 / 5.0 * s.foot, 0);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, s.foot / 2, 0);
    // The neck's side down to the foot circle (Q); none when the branch is wider than the foot.
    const auto onFoot =
        Crossing({0.0, 0.0}, s.foot / 2, *onBody, {onBody->x, 0.0}, Take::Highest);
    if (!onFoot)
        return -1;
    Line(drawing, *onBody, *onFoot);
    Line(drawing, MirrorX(*onBody), MirrorX(*onFoot));
    ParaDraw_AddArc(drawing, {0.0, 0.0}, *onBody, MirrorX(*onBody), s.body / 2, 0);
    PlanOutlineAndAxes(drawing, s, *onBody);
    return 0;
}

// A rectangle from its top left corner clockwise.
void Rect(Sketch& drawing, double left, double right, double bottom, double top)
{
    Closed(drawing, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void StemAndFoot(Sketch& drawing, const Sizes& s, double plateBottom)
{
    const double f = s.foot;
    Closed(drawing, {{-f / 3, plateBottom}, {f / 3, plateBottom}, {f / 3, s.footTop},
                     {-f / 3, s.footTop}});
    Closed(drawing, {{-f / 2, s.footTop}, {f / 2, s.footTop}, {f / 2, s.underside},
                     {-f / 2, s.underside}});
}

// View 3: the body, plate, stem and foot; the branch is behind the stem.
void RightSide(Sketch& drawing, const Sizes& s, double plateBottom)
{
    const double D = s.body, f = s.foot, top = s.bodyHalfHeight;
    StemAndFoot(drawing, s, plateBottom);
    Chain(drawing,
          {{-D / 2, top}, {D / 2, top}, {D / 2, -top}, {f / 2, -top}, {f / 2, plateBottom},
           {f / 3, plateBottom}, {f / 3, s.footTop}, {f / 2, s.footTop}, {f / 2, s.underside},
           {-f / 2, s.underside}, {-f / 2, s.footTop}, {-f / 3, s.footTop},
           {-f / 3, plateBottom}, {-f / 2, plateBottom}, {-f / 2, -top}, {-D / 2, -top},
           {-D / 2, top}},
          kParaDrawStyleHidden);
}

// View 4: the branch end-on, its circle crossing both sides of the stem twice (an upper and a
// lower point on each side); without all four crossings the view is refused.
int LeftSide(Sketch& drawing, const Sizes& s, double plateBottom)
{
    const double D = s.body, f = s.foot, top = s.bodyHalfHeight, d = s.branch;
    const Point2d centre{0.0, s.branchAxis};
    const auto crossings = [&](double x, Take take) {
        return Crossing(centre, d / 2, {x, plateBottom}, {x, s.footTop}, take);
    };
    const auto upperLeft = crossings(-f / 3, Take::Highest),
               lowerLeft = crossings(-f / 3, Take::Lowest),
               upperRight = crossings(f / 3, Take::Highest),
               lowerRight = crossings(f / 3, Take::Lowest);
    if (!upperLeft || !lowerLeft || !upperRight || !lowerRight ||
        upperLeft->y <= lowerLeft->y || upperRight->y <= lowerRight->y)
        return -1;
    Chain(drawing, {*upperLeft, {-f / 3, plateBottom}, {f / 3, plateBottom}, *upperRight});
    Chain(drawing, {*lowerLeft, {-f / 3, s.footTop}, {f / 3, s.footTop}, *lowerRight});
    ParaDraw_AddCircle(drawing, centre, d / 2, 0);
    ParaDraw_AddCircle(drawing, centre, 3.0 / 8.0 * d, 0);
    Closed(drawing, {{-f / 2, s.footTop}, {f / 2, s.footTop}, {f / 2, s.underside},
                     {-f / 2, s.underside}});
    Chain(drawing,
          {*upperLeft, {-f / 3, plateBottom}, {-f / 2, plateBottom}, {-f / 2, -top},
           {-D / 2, -top}, {-D / 2, top}, {D / 2, top}, {D / 2, -top}, {f / 2, -top},
           {f / 2, plateBottom}, {f / 3, plateBottom}, *upperRight},
          kParaDrawStyleHidden);
    Chain(drawing,
          {*lowerLeft, {-f / 3, s.footTop}, {-f / 2, s.footTop}, {-f / 2, s.underside},
           {f / 2, s.underside}, {f / 2, s.footTop}, {f / 3, s.footTop}, *lowerRight},
          kParaDrawStyleHidden);
    ParaDraw_AddArc(drawing, centre, *upperLeft, *lowerLeft, d / 2, 1);
    ParaDraw_AddArc(drawing, centre, *lowerRight, *upperRight, d / 2, 1);
    return 0;
}

// View 5: the branch in profile toward -x.
void Front(Sketch& drawing, const Sizes& s, double plateBottom)
{
    const double D = s.body, f = s.foot, top = s.bodyHalfHeight, d = s.branch;
    const double y = s.branchAxis, x = s.branchEnd;
    StemAndFoot(drawing, s, plateBottom);
    Closed(drawing, {{-f / 3, y + 3.0 / 8.0 * d}, {x, y + 3.0 / 8.0 * d},
                     {x, y - 3.0 / 8.0 * d}, {-f / 3, y - 3.0 / 8.0 * d}});
    Chain(drawing, {{x, y + 3.0 / 8.0 * d}, {x, y + d / 2}, {x - d / 5, y + d / 2},
                    {x - d / 5, y - d / 2}, {x, y - d / 2}, {x, y - 3.0 / 8.0 * d}});
    Chain(drawing,
          {{-D / 2, top}, {D / 2, top}, {D / 2, -top}, {f / 2, -top}, {f / 2, plateBottom},
           {f / 3, plateBottom}, {f / 3, s.footTop}, {f / 2, s.footTop}, {f / 2, s.underside},
           {-f / 2, s.underside}, {-f / 2, s.footTop}, {-f / 3, s.footTop},
           {-f / 3, y - 3.0 / 8.0 * d}, {x, y - 3.0 / 8.0 * d}, {x, y - d / 2},
           {x - d / 5, y - d / 2}, {x - d / 5, y + d / 2}, {x, y + d / 2},
           {x, y + 3.0 / 8.0 * d}, {-f / 3, y + 3.0 / 8.0 * d}, {-f / 3, plateBottom},
           {-f / 2, plateBottom}, {-f / 2, -top}, {-D / 2, -top}, {-D / 2, top}},
          kParaDrawStyleHidden);
}

int Elevation(Sketch& drawing, const Sizes& s, int view)
{
    const double D = s.body, f = s.foot, top = s.bodyHalfHeight, plateBottom = -1.4 * top;
    const std::size_t first = drawing.Size();
    Rect(drawing, -D / 2, D / 2, -top, top);
    Closed(drawing, {{-f / 2, -top}, {f / 2, -top}, {f / 2, plateBottom}, {-f / 2, plateBottom}});
    if (view == 3) {
        RightSide(drawing, s, plateBottom);
    } else if (view == 4) {
        if (LeftSide(drawing, s, plateBottom) != 0)
            return -1;
    } else {
        Front(drawing, s, plateBottom);
    }
    BasisLines(drawing, {-D / 2 - 25, 0.0}, {D / 2 + 25, 0.0}, {0.0, top + 25},
               {0.0, s.underside - 25});
    if (view == 6)
        NegateX(drawing, first);
    return 0;
}

}  // namespace body_on_stem

int ParaDraw_PQV0100401(Sketch& drawing, const double* p, int view)
{
    // Exact zero only: the sizes are expected positive.
    if (p[0] == 0.0 || p[1] == 0.0 || p[2] == 0.0)
        return -1;
    const body_on_stem::Sizes sizes = body_on_stem::SizesOf(p);
    int result = 0;
    if (view == 1)
        result = body_on_stem::Plan(drawing, sizes);
    else if (view == 2)
        result = body_on_stem::Bottom(drawing, sizes);
    else if (view >= 3 && view <= 6)
        result = body_on_stem::Elevation(drawing, sizes, view);
    if (result != 0)
        return -1;
    OriginPoint(drawing);
    return 0;
}

// Boxes on a tapered base: the plan decides from the sizes which base and neck edges the box
// hides (drawn in the hidden linetype); the elevations show box, neck, taper and base plate.
#include "tarvo/equipment/paramparts/builders/tapered_base_boxes.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <cmath>
#include <vector>

namespace tarvo::paramparts::tapered_base_boxes {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

void AddLine(Sketch& sketch, const Point2d& from, const Point2d& to, const wchar_t* linetype)
{
    sketch.Add({kit::LineShape{from, to}, Role::Visible, {}, linetype});
}

// The rectangle of half sizes x, y from (x, y) anticlockwise, back to the start.
void AddCentredRect(Sketch& sketch, double x, double y, const wchar_t* linetype)
{
    // The fifth point repeats the first, so four steps close the rectangle.
    const Point2d c[] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}, {x, y}};
    for (int i = 0; i < 4; ++i)
        AddLine(sketch, c[i], c[i + 1], linetype);
}

// Joins neighbouring points by separate lines, without closing the chain. Fewer than two points
// draw nothing. The pointer to the previous point stays valid because the list outlives the loop.
void AddChain(Sketch& sketch, std::initializer_list<Point2d> points, const wchar_t* linetype)
{
    const Point2d* previous = nullptr;
    for (const Point2d& point : points) {
        if (previous != nullptr)
            AddLine(sketch, *previous, point, linetype);
        previous = &point;
    }
}

// The box top and, for a positive scale, its section hatch.
void AddBoxTop(Sketch& sketch, double w, double d, double scale)
{
    AddCentredRect(sketch, w / 2, d / 2, kit::kContinuous);
    // A scale of zero or less leaves the box top as a bare rectangle.
    if (scale > 0)
        ParamPart_AddHatch(
            sketch,
            {{w / 2, d / 2}, {-w / 2, d / 2}, {-w / 2, -d / 2}, {w / 2, -d / 2}, {w / 2, d / 2}},
            std::vector<double>(5, 0.0), L"ANSI31", scale);
}

void AddRectOutline(Sketch& sketch, double x, double y)
{
    sketch.Outline({{x, y}, {-x, y}, {-x, -y}, {x, -y}, {x, y}});
}

// Box, neck and taper seen from the side: `box`, `neck` and `base` the widths across this view.
void AddElevation(Sketch& sketch, double box, double neck, double base, double h, double k,
                  double height)
{
    // With box 800, neck 400, base 600, h 200, k 300 and height 500, the plate lies from y -10 to
    // 0, the taper narrows from 600 to 400 between 0 and 200, the neck runs from 200 to 300 and
    // the box from 300 to 800.
    const double w = box / 2, c = neck / 2, a = base / 2;
    sketch.Path({{w, k + height}, {-w, k + height}, {-w, k}, {w, k}, {w, k + height}});
    sketch.Path({{c, k}, {-c, k}, {-c, h}, {c, h}, {c, k}});
    // One stroke goes round the taper and the plate and ends along y 0, which draws the line
    // between them without a separate element.
    sketch.Path({{a, 0}, {c, h}, {-c, h}, {-a, 0}, {-a, -10}, {a, -10}, {a, 0}, {-a, 0}});
    // The contour goes down the left side and up the right. It leaves out the inner edges at h and
    // y 0 and the part of the box's bottom that the neck meets.
    sketch.Outline({{w, k + height},
                    {-w, k + height},
                    {-w, k},
                    {-c, k},
                    {-c, h},
                    {-a, 0},
                    {-a, -10},
                    {a, -10},
                    {a, 0},
                    {c, h},
                    {c, k},
                    {w, k},
                    {w, k + height}});
}

void AddElevationCentreLines(Sketch& sketch, double box, double m, double top)
{
    // The horizontal line passes through the middle of the box at m, not of the whole figure, and
    // its length follows the box even where the base is wider.
    kit::AddCentreLine(sketch, {box / 2 + 25, m}, {-(box / 2 + 25), m});
    kit::AddCentreLine(sketch, {0, top + 25}, {0, -25});
}

// Filled by position from parameters 0 to 9, so the order of the members must stay the order of
// the parameters.
struct Rectangular {
    // The neck's size along Y is d, while the box's size along Y is depth; the plan then uses a
    // local d for the box's depth, so p.d and d differ there.
    double a, b, c, d, w, depth, h, k, height, s;
};

void DrawRectangularPlan(Sketch& sketch, const Rectangular& p, const wchar_t* hidden)
{
    const double w = p.w, d = p.depth, a = p.a, b = p.b;
    AddBoxTop(sketch, w, d, p.s);
    // The neck is drawn whole in one linetype: reaching past the box in either direction is enough
    // to make all four sides continuous.
    AddCentredRect(sketch, p.c / 2, p.d / 2, p.c > w || p.d > d ? kit::kContinuous : hidden);
    // The branches compare base and box in X and Y separately. The comparisons are strict, so
    // equal sizes fall through to the last branch.
    if (a > w && b > d) {
        AddCentredRect(sketch, a / 2, b / 2, kit::kContinuous);
    } else if (a < w && d > b) {
        // The box covers the base in both directions, so the whole base rectangle is hidden.
        AddCentredRect(sketch, a / 2, b / 2, hidden);
    } else if (a < w && d < b) {
        // The ends along Y stand out of the box; its sides hide the base's X ends between.
        AddChain(sketch, {{-a / 2, d / 2}, {-a / 2, b / 2}, {a / 2, b / 2}, {a / 2, d / 2}},
                 kit::kContinuous);
        AddChain(sketch, {{a / 2, -d / 2}, {a / 2, -b / 2}, {-a / 2, -b / 2}, {-a / 2, -d / 2}},
                 kit::kContinuous);
        // The chains stop at the box's edges and these lines run only between them, so no stretch
        // is drawn in both linetypes.
        AddLine(sketch, {a / 2, d / 2}, {a / 2, -d / 2}, hidden);
        AddLine(sketch, {-a / 2, d / 2}, {-a / 2, -d / 2}, hidden);
    } else {
        // With A 600 over W 400 and B 200 under D 300, the base's ends show from x 200 to 300 on
        // either side, and its long edges at y 100 and -100 are hidden between x -200 and 200.
        AddChain(sketch, {{w / 2, b / 2}, {a / 2, b / 2}, {a / 2, -b / 2}, {w / 2, -b / 2}},
                 kit::kContinuous);
        AddChain(sketch, {{-w / 2, -b / 2}, {-a / 2, -b / 2}, {-a / 2, b / 2}, {-w / 2, b / 2}},
                 kit::kContinuous);
        AddLine(sketch, {-w / 2, b / 2}, {w / 2, b / 2}, hidden);
        AddLine(sketch, {-w / 2, -b / 2}, {w / 2, -b / 2}, hidden);
    }
    // The base gives the outline only when both box sizes are zero; otherwise the box's rectangle
    // does.
    if (w == 0 && d == 0)
        AddRectOutline(sketch, a / 2, b / 2);
    else
        AddRectOutline(sketch, w / 2, d / 2);
    // The order matters: after the centre come the four edge middles and then the quarter points
    // on the two edges along X. The elevation lists the same eight in the same order, so a change
    // here must be made there too.
    for (const Point2d& point :
         {Point2d{0, 0}, Point2d{w / 2, 0}, Point2d{0, d / 2}, Point2d{-w / 2, 0},
          Point2d{0, -d / 2}, Point2d{w / 4, d / 2}, Point2d{-w / 4, d / 2}, Point2d{w / 4, -d / 2},
          Point2d{-w / 4, -d / 2}})
        sketch.ConnectPoint(point);
    // Each centre line reaches 25 past the larger of box and base in its own direction.
    const double x = w < a ? a / 2 : w / 2, y = b > d ? b / 2 : d / 2;
    kit::AddCentreLine(sketch, {x + 25, 0}, {-(x + 25), 0});
    kit::AddCentreLine(sketch, {0, y + 25}, {0, -(y + 25)});
}

void DrawRectangularElevation(Sketch& sketch, const Rectangular& p, bool front)
{
    const double m = p.k + p.height / 2, top = p.k + p.height;
    const double box = front ? p.w : p.depth;
    // Seen from the front the X sizes count, from the side the Y sizes; the heights are shared.
    AddElevation(sketch, box, front ? p.c : p.d, front ? p.a : p.b, p.h, p.k, p.height);
    // The plan's points 1 to 8 at half the box's height, at their plan x (front) or y (side).
    const double w = p.w, d = p.depth;
    const Point2d plan[] = {{w / 2, 0},     {0, d / 2},      {-w / 2, 0},     {0, -d / 2},
                            {w / 4, d / 2}, {-w / 4, d / 2}, {w / 4, -d / 2}, {-w / 4, -d / 2}};
    sketch.ConnectPoint({0, top});
    // Points that fall together are kept, so the number and order match the plan. From the front
    // with W 400 the x values are 200, 0, -200, 0, 100, -100, 100, -100.
    for (const Point2d& point : plan)
        sketch.ConnectPoint({front ? point.x : point.y, m});
    AddElevationCentreLines(sketch, box, m, top);
}

}  // namespace
}  // namespace tarvo::paramparts::tapered_base_boxes

int ParamPart_DrawP504(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, const wchar_t* hiddenLinetype)
{
    using namespace tarvo::paramparts::tapered_base_boxes;
    // The view is tested before the parameters are read or anything is drawn, so view 2 is refused
    // with the sketch unchanged.
    if (view != 1 && (view < 3 || view > 6))
        return -1;
    const Rectangular p{params[0], params[1], params[2], params[3], params[4],
                        params[5], params[6], params[7], params[8], params[9]};
    // The linetype reaches only the plan; the elevations draw no hidden edges.
    const wchar_t* hidden = hiddenLinetype != nullptr ? hiddenLinetype : kit::kDashed;
    // Views 5 and 6 give one and the same front figure, and views 3 and 4 one and the same side
    // figure, with no mirroring.
    if (view == 1)
        DrawRectangularPlan(sketch, p, hidden);
    else
        DrawRectangularElevation(sketch, p, view == 5 || view == 6);
    return 0;
}

int ParamPart_DrawP505(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::tapered_base_boxes;
    if (view != 1 && (view < 3 || view > 6))
        return -1;
    const double a = params[0], c = params[1], w = params[2], d = params[3], h = params[4],
                 k = params[5], height = params[6], s = params[7];
    if (view == 1) {
        AddBoxTop(sketch, w, d, s);
        // A circle the box's corner reaches beyond is hidden under the box.
        const double r = std::hypot(w / 2, d / 2);
        // The limit is half the box's diagonal: for a box 300 x 400 it is 250, so a neck of
        // diameter 400 (radius 200) is dashed and a base of diameter 600 (radius 300) is
        // continuous.
        sketch.Add({kit::CircleShape{{0, 0}, c / 2},
                    Role::Visible,
                    {},
                    c / 2 > r ? kit::kContinuous : kit::kDashed});
        sketch.Add({kit::CircleShape{{0, 0}, a / 2},
                    Role::Visible,
                    {},
                    a / 2 > r ? kit::kContinuous : kit::kDashed});
        // One box side as long as the base's diameter is enough for the box to give the outline.
        // Below that the base circle does, and with no positive base diameter no outline is added.
        if (w >= a || d >= a)
            AddRectOutline(sketch, w / 2, d / 2);
        else if (a > 0)
            sketch.Add({kit::CircleShape{{0, 0}, a / 2}, Role::Hide, {}, kit::kContinuous});
        for (const Point2d& point : {Point2d{0, 0}, Point2d{w / 2, 0}, Point2d{0, d / 2},
                                     Point2d{-w / 2, 0}, Point2d{0, -d / 2}})
            sketch.ConnectPoint(point);
        const double across = w < a ? a / 2 + 25 : w / 2 + 25;
        const double along = d >= c ? d / 2 + 25 : a > w ? a / 2 + 25 : c / 2 + 25;
        kit::AddCentreLine(sketch, {across, 0}, {-across, 0});
        kit::AddCentreLine(sketch, {0, along}, {0, -along});
        return 0;
    }
    const bool front = view == 5 || view == 6;
    const double box = front ? w : d, m = k + height / 2, top = k + height;
    // Neck and base are round and look equally wide from every side, so only the box's width
    // depends on the view.
    AddElevation(sketch, box, c, a, h, k, height);
    // Views 6 and 4 draw the same elements, their points seen from the other side.
    const double sign = view == 4 || view == 6 ? -1.0 : 1.0;
    sketch.ConnectPoint({0, top});
    const Point2d plan[] = {{w / 2, 0}, {0, d / 2}, {-w / 2, 0}, {0, -d / 2}};
    // The figure is symmetrical, so the sign shows only in the order of the points: with W 400
    // view 5 starts at x 200 and view 6 at -200.
    for (const Point2d& point : plan)
        sketch.ConnectPoint({sign * (front ? point.x : point.y), m});
    AddElevationCentreLines(sketch, box, m, top);
    return 0;
}

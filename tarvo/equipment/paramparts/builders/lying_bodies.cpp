// Lying bodies, axis-marked boxes and box wrappers: dimension checks, then the view's figure.
#include "tarvo/equipment/paramparts/builders/lying_bodies.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/box_shapes.h"

#include <string>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Reads indices 0 to count - 1 only, so the count a builder passes must cover every dimension it
// uses afterwards.
bool LyingSizesPositive(const ParamView& params, int count)
{
    for (int i = 0; i < count; ++i)
        if (params[i] <= 0.0)
            return false;
    return true;
}

// Folds any nonzero answer of a figure into -1, so the builders that go through here answer only 0
// or -1.
int LyingFigureResult(int figureResult)
{
    return figureResult == 0 ? 0 : -1;
}

void AddAxisLabel(Sketch& sketch, const Point2d& at, const wchar_t* letter)
{
    sketch.Add({kit::TextShape{at, 20.0, 4, 0, letter}, kit::Role::Visible, {}, {}});
}

// An axis arrow: the shaft from start to tip, then the head lines from the first head point to
// the tip and from the tip to the second.
void AddAxisArrow(Sketch& sketch, const Point2d& start, const Point2d& tip, const Point2d& head0,
                  const Point2d& head1)
{
    sketch.Line(start, tip);
    sketch.Line(head0, tip);
    sketch.Line(tip, head1);
}

// Which views a lying-body code draws with which figure.
struct LyingBodyViews {
    // Length and offset serve views 1, 2, 5 and 6; the plan width goes with 1 and 2, the front
    // width with 5 and 6.
    double length, offset, planWidth, frontWidth;
    bool endIsCircle;  // views 3 and 4: a circle of the front width, else the centred rectangle
    // endA is the circle's size or the rectangle's first side. endB is read only for the
    // rectangle, so the round bodies pass 0.0 for it.
    double endA, endB;
};

// The one place where the views of P211, P212, P213 and P254 are chosen. A view outside 1 to 6
// reaches the last return before any figure is called.
int DrawLyingBodyViews(Sketch& sketch, int view, const LyingBodyViews& v)
{
    if (view == 1 || view == 2)
        return LyingFigureResult(
            ParamPart_DrawLyingBodyView(v.length, v.planWidth, v.offset, sketch, view));
    if (view == 3 || view == 4)
        return LyingFigureResult(v.endIsCircle ? ParamPart_DrawCircleMark(v.endA, sketch)
                                               : ParamPart_DrawCentredRect(v.endA, v.endB, sketch));
    if (view == 5 || view == 6)
        return LyingFigureResult(
            ParamPart_DrawLyingBodyView(v.length, v.frontWidth, v.offset, sketch, view));
    return -1;
}

// Views 1 and 2 of P201 and P202: the two labelled axes over the box plan.
void DrawAxisPlan(Sketch& sketch, double w, double d, int view, int variant)
{
    const double z = view == 2 ? 1.0 : -1.0;  // the -Y axis turns to +Y seen from below
    const Point2d down{0, z * d / 4};
    // The head points lie 15 back from the tip and 15 to either side, whatever the box size. With
    // d = 200, view 1 has its tip at (0, -50) and head points at (15, -35) and (-15, -35); view 2
    // has the tip at (0, 50) and the head points at y = 35.
    const Point2d downHead0{-z * 15, z * d / 4 - z * 15}, downHead1{z * 15, z * d / 4 - z * 15};
    const Point2d right{w / 4, 0}, rightHead0{w / 4 - 15, -15}, rightHead1{w / 4 - 15, 15};
    const Point2d left{-w / 4, 0}, leftHead0{-w / 4 + 15, -15}, leftHead1{-w / 4 + 15, 15};
    const Point2d o{0, 0};
    Point2d tz, ty;
    // Variant 2 puts Z to the left and Y on the vertical arrow; any other value puts Z on the
    // vertical arrow and Y to the right.
    if (variant == 2) {
        tz = left, ty = down;
        AddAxisArrow(sketch, o, left, leftHead0, leftHead1);
        AddAxisArrow(sketch, o, down, downHead0, downHead1);
    } else {
        tz = down, ty = right;
        AddAxisArrow(sketch, o, down, downHead0, downHead1);
        AddAxisArrow(sketch, o, right, rightHead0, rightHead1);
    }
    // Each label lies on its arrow's line, half the arrow's length past the tip: with w = 400 the
    // right tip is at 100 and its label at 150.
    AddAxisLabel(sketch, {1.5 * tz.x, 1.5 * tz.y}, L"Z");
    AddAxisLabel(sketch, {1.5 * ty.x, 1.5 * ty.y}, L"Y");
    kit::AddBoxSides(sketch, w, d);
    kit::AddBoxOutline(sketch, w, d);
    sketch.ConnectPoint(o);
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP201(Sketch& sketch, const ParamView& params, int view, int variant)
{
    const double w = params[0], d = params[1];
    if (w <= 0.0 || d <= 0.0)
        return -1;
    // The height is not checked here. It is passed on less 1, so 300 reaches the elevation as 299.
    if (view >= 3 && view <= 6)
        return tpp::LyingFigureResult(
            ParamPart_DrawAxisElevation(view, w, d, params[2] - 1, variant, sketch));
    if (view != 1 && view != 2)
        return -1;
    tpp::DrawAxisPlan(sketch, w, d, view, variant);
    return 0;
}

int ParamPart_DrawP211(Sketch& sketch, const ParamView& q, int view)
{
    if (!tpp::LyingSizesPositive(q, 3))
        return -1;
    return tpp::DrawLyingBodyViews(sketch, view, {q[2], 0.0, q[0], q[1], false, q[0], q[1]});
}

int ParamPart_DrawP212(Sketch& sketch, const ParamView& q, int view)
{
    if (!tpp::LyingSizesPositive(q, 4))
        return -1;
    // The three lengths add up to the body and the first is also the offset: 100, 300 and 150 give
    // length 550 at offset 100.
    return tpp::DrawLyingBodyViews(sketch, view,
                                   {q[0] + q[1] + q[2], q[0], q[3], q[3], true, q[3], 0.0});
}

int ParamPart_DrawP213(Sketch& sketch, const ParamView& q, int view)
{
    if (!tpp::LyingSizesPositive(q, 5))
        return -1;
    // The lengths start at index 2 here, because 0 and 1 hold the two widths, which also form the
    // end rectangle.
    return tpp::DrawLyingBodyViews(sketch, view,
                                   {q[2] + q[3] + q[4], q[2], q[0], q[1], false, q[0], q[1]});
}

int ParamPart_DrawP254(Sketch& sketch, const ParamView& q, int view)
{
    if (!tpp::LyingSizesPositive(q, 2))
        return -1;
    // Length q0 - 2 from -1: the body's rectangle runs from exactly 0 to q0.
    return tpp::DrawLyingBodyViews(sketch, view, {q[0] - 2, -1.0, q[1], q[1], true, q[1], 0.0});
}

int ParamPart_DrawP221(Sketch& sketch, const ParamView& q, int view)
{
    if (!tpp::LyingSizesPositive(q, 3))
        return 1;
    // A view outside 1 to 6 is drawn as the front with no size, and answers 0.
    const bool plan = view == 1 || view == 2, side = view == 3 || view == 4, back = view == 6;
    // For an unknown view both sizes become 0, so the rectangle shrinks to the origin, while the
    // arrow and its label are still added.
    const bool known = view >= 1 && view <= 6;
    // Sizes of 400, 300 and 200 give 400 by 300 in plan, 300 by 200 from the side and 400 by 200
    // in front and back.
    const double a = !known ? 0.0 : side ? q[1] : q[0];
    const double b = !known ? 0.0 : plan ? q[1] : q[2];
    // Side views centre the body on the axis. The others start it at the origin, and the back view
    // runs it to -X: 0 to 400 in view 5, 0 to -400 in view 6.
    const double x0 = side ? -a / 2 : 0.0;
    const double x1 = side ? a / 2 : back ? -a : a;
    sketch.Path({{x0, b / 2}, {x1, b / 2}, {x1, -b / 2}, {x0, -b / 2}, {x0, b / 2}});
    // Outside the side views the arrow stands 1 inside the body, off the edge at x = 0 that it
    // would otherwise coincide with.
    const double h = side ? 0.0 : back ? -1.0 : 1.0;
    const double flip = view == 2 ? -1.0 : 1.0;
    // View 2 turns the arrow downwards. With b = 300 the tip is at y = 75 and its head points at
    // 60 in view 1, at -75 and -60 in view 2.
    const Point2d tip{h, flip * b / 4};
    const double m = flip * (b / 4 - 15);
    tpp::AddAxisArrow(sketch, {h, 0}, tip, {h - 15, m}, {h + 15, m});
    tpp::AddAxisLabel(sketch, {tip.x + (back ? -20.0 : 20.0), tip.y}, plan ? L"Y" : L"Z");
    // Only the side views show a second arrow. It points to +X in view 3 and to -X in view 4,
    // where a = 300 puts the tip at -75, the head points at -60 and the label at -95.
    if (side) {
        const double s = view == 3 ? 1.0 : -1.0;
        const double v = s * (a / 4 - 15);
        const Point2d along{s * a / 4, 0};
        tpp::AddAxisArrow(sketch, {0, 0}, along, {v, 15}, {v, -15});
        tpp::AddAxisLabel(sketch, {along.x + s * 20, 0}, L"Y");
    }
    sketch.Outline({{x0, b / 2}, {x1, b / 2}, {x1, -b / 2}, {x0, -b / 2}});
    // The side views have both points at the origin.
    sketch.ConnectPoint({side ? 0.0 : x0, 0});
    sketch.ConnectPoint({side ? 0.0 : x1, 0});
    return 0;
}

int ParamPart_DrawP252(Sketch& sketch, const ParamView& params, int view)
{
    // View 2 and any view outside 1 to 6 go to the bottom builder, whose answer is returned
    // unchanged, as is the plain box's.
    if (view == 1 || (view >= 3 && view <= 6))
        return ParamPart_DrawP001(sketch, params, view, 0);
    return ParamPart_DrawBoxBottom(sketch, params, view);
}

int ParamPart_DrawP253(Sketch& sketch, const ParamView& params, int view)
{
    // A change to P252 therefore changes P253 as well.
    return ParamPart_DrawP252(sketch, params, view);
}

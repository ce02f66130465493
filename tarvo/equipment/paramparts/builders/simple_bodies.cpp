// Box, round-bottomed box, tapering bodies and disc.
#include "tarvo/equipment/paramparts/builders/simple_bodies.h"

#include "hostutil/entities.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Draws simple bodies view by view from their half sizes: plans in views 1 and 2, elevations in
// views 3 to 6. P256 leaves the drawing to ParamPart_DrawCentredRect, while the others add the
// visible edges, an outline and one connection point themselves. P360 and P361 share
// AddTaperElevation for their elevations and differ in the plan and in the neck width they pass.
// No sizes are tested except in P256. Views are tested before anything is drawn, so a view outside
// 1 to 6 leaves the sketch unchanged.
void AddBodyLine(Sketch& sketch, const Point2d& from, const Point2d& to, const wchar_t* linetype)
{
    sketch.Add({kit::LineShape{from, to}, kit::Role::Visible, {}, linetype});
}

void AddBodyCircle(Sketch& sketch, double radius, kit::Role role, const wchar_t* linetype)
{
    // The role separates a drawn edge from the hidden outline; P361 and P362 add the same circle
    // once in each role.
    sketch.Add({kit::CircleShape{{0, 0}, radius}, role, {}, linetype});
}

// The elevation of the tapering bodies: the neck line of half width n, the straight top part
// from y0 to h of width a, the taper lines, the outline, and the point at the top.
void AddTaperElevation(Sketch& sketch, double n, double a, double h, double hb)
{
    // n is already a half width, while a is a full one. With h 500 and hb 200, y0 is 300: the
    // taper runs from 0 to 300 and the straight part from 300 to 500.
    const double y0 = h - hb, x = a / 2;
    sketch.Line({-n, 0}, {n, 0});
    sketch.Path({{-x, y0}, {x, y0}, {x, h}, {-x, h}, {-x, y0}});
    sketch.Line({-n, 0}, {-x, y0});
    sketch.Line({n, 0}, {x, y0});
    // One ring round the whole silhouette, so the edge across the body at y0 is not part of it.
    sketch.Outline({{-n, 0}, {n, 0}, {x, y0}, {x, h}, {-x, h}, {-x, y0}, {-n, 0}});
    sketch.ConnectPoint({0, h});
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
namespace kit = partgeom::kit;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP256(Sketch& sketch, const ParamView& params, int view)
{
    // The first 18 values are tested though only three are drawn.
    for (int i = 0; i < 18; ++i)
        if (params[i] <= 0.0)
            return -1;
    const double d = params[0], w = params[1], h = params[2];
    // Stays a refusal when no branch below matches, which is how views outside 1 to 6 get -1.
    int refused = 1;
    // Opposite views of a box share one rectangle. D 400, W 600, H 800 gives 400 by 600 in plan,
    // 400 by 800 in views 3 and 4, and 600 by 800 in views 5 and 6.
    if (view == 1 || view == 2)
        refused = ParamPart_DrawCentredRect(w, d, sketch);
    else if (view == 3 || view == 4)
        refused = ParamPart_DrawCentredRect(d, h, sketch);
    else if (view == 5 || view == 6)
        refused = ParamPart_DrawCentredRect(w, h, sketch);
    return refused == 0 ? 0 : -1;
}

int ParamPart_DrawP271(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return -1;
    // a and b are halves, c is the full height of the straight part. The body hangs down from the
    // origin, so its heights are negative below.
    const double a = params[0] / 2, b = params[1] / 2, c = params[2];
    if (view <= 2) {
        sketch.Path({{-a, -b}, {-a, b}, {a, b}, {a, -b}, {-a, -b}});
        sketch.Outline({{-a, -b}, {-a, b}, {a, b}, {a, -b}, {-a, -b}});
    } else if (view <= 4) {
        sketch.Path({{-b, 0}, {b, 0}, {b, -c}, {-b, -c}, {-b, 0}});
        // A whole circle centred on the lower edge; its lower half is the round bottom. B 300 and
        // C 500 put the centre at -500 and the lowest point at -650.
        sketch.Add({kit::CircleShape{{0, -c}, b}, kit::Role::Visible, {}, kit::kContinuous});
        sketch.Outline({{-b, -c}, {-b, 0}, {b, 0}, {b, -c}});
        // Taken anticlockwise, 180 to 0 degrees passes through the bottom and joins the two open
        // ends of the outline above.
        sketch.Add(
            {kit::ArcShape{{0, -c}, b, ApiComn_ConvToRadian(180.0), ApiComn_ConvToRadian(0.0)},
             kit::Role::Hide,
             {},
             kit::kContinuous});
    } else {
        // From this side the round bottom is a straight edge at its lowest depth, 150 + 500 = 650
        // in the same example.
        const double e = b + c;
        sketch.Path({{-a, 0}, {a, 0}, {a, -e}, {-a, -e}, {-a, 0}});
        sketch.Outline({{-a, 0}, {a, 0}, {a, -e}, {-a, -e}, {-a, 0}});
    }
    sketch.ConnectPoint({0, 0});
    return 0;
}

int ParamPart_DrawP360(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return 0;
    const double a = params[0] / 2, b = params[1] / 2, c = params[2] / 2;
    if (view <= 2) {
        // Applies to the circle and the four corner lines only; both rectangles are drawn the same
        // way in views 1 and 2.
        const wchar_t* seen = view == 1 ? kit::kContinuous : kit::kDashed;
        sketch.Path({{-b, -c}, {b, -c}, {b, c}, {-b, c}, {-b, -c}});
        tpp::AddBodyCircle(sketch, a, kit::Role::Visible, seen);
        sketch.Path({{-a, -a}, {a, -a}, {a, a}, {-a, a}, {-a, -a}});
        tpp::AddBodyLine(sketch, {-b, -c}, {-a, -a}, seen);
        tpp::AddBodyLine(sketch, {b, -c}, {a, -a}, seen);
        tpp::AddBodyLine(sketch, {b, c}, {a, a}, seen);
        tpp::AddBodyLine(sketch, {-b, c}, {-a, a}, seen);
        // The outline is the neck's, not the larger top's.
        sketch.Outline({{-b, -c}, {b, -c}, {b, c}, {-b, c}, {-b, -c}});
        sketch.ConnectPoint({0, 0});
        return 0;
    }
    // The neck is B by C, so views 3 and 4 show half of C and views 5 and 6 half of B. The top is
    // square and params[0] serves both.
    tpp::AddTaperElevation(sketch, view <= 4 ? c : b, params[0], params[3], params[4]);
    return 0;
}

int ParamPart_DrawP361(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return 0;
    if (view <= 2) {
        tpp::AddBodyCircle(sketch, params[0] / 2, kit::Role::Visible,
                           view == 1 ? kit::kContinuous : kit::kDashed);
        tpp::AddBodyCircle(sketch, params[1] / 2, kit::Role::Visible, kit::kContinuous);
        // As in P360 the outline follows the neck, and it stays continuous in view 2.
        tpp::AddBodyCircle(sketch, params[1] / 2, kit::Role::Hide, kit::kContinuous);
        sketch.ConnectPoint({0, 0});
        return 0;
    }
    // A round body looks the same from all four sides, so no choice by view is needed. The neck is
    // halved here, the top is not.
    tpp::AddTaperElevation(sketch, params[1] / 2, params[0], params[2], params[3]);
    return 0;
}

int ParamPart_DrawP362(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return 0;
    const double a = params[0] / 2;
    if (view <= 2) {
        tpp::AddBodyCircle(sketch, a, kit::Role::Visible, kit::kContinuous);
        tpp::AddBodyCircle(sketch, a, kit::Role::Hide, kit::kContinuous);
        sketch.ConnectPoint({0, 0});
        return 0;
    }
    // A fixed thickness, not scaled with the symbols; the outline is four hidden lines.
    const Point2d corners[5] = {{-a, 0}, {a, 0}, {a, 100}, {-a, 100}, {-a, 0}};
    // The fifth corner repeats the first, so i + 1 stays in range and the fourth line closes the
    // rectangle.
    for (int i = 0; i < 4; ++i)
        sketch.Line(corners[i], corners[i + 1]);
    for (int i = 0; i < 4; ++i)
        sketch.Add(
            {kit::LineShape{corners[i], corners[i + 1]}, kit::Role::Hide, {}, kit::kContinuous});
    sketch.ConnectPoint({0, 100});
    return 0;
}

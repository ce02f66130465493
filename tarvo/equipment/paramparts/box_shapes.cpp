// Box shapes P001, P002, P003 and their centred and plinth variants.
#include "tarvo/equipment/paramparts/box_shapes.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

enum class Diagonals { None, One, Both };

constexpr int kWidth = 0, kDepth = 1, kHeight = 2, kMargin = 3;

// The plinth margin of a variant: none for 0 and 1, 20, 50, or the parameter m for 4.
double PlinthMargin(int variant, const ParamView& params)
{
    switch (variant) {
        case 2:
            return 20.0;
        case 3:
            return 50.0;
        case 4:
            return params[kMargin];
        default:
            return 0.0;
    }
}

void DrawPlan(Sketch& sketch, double w, double d, int variant, double margin, Diagonals diagonals)
{
    const Point2d c0{-w / 2, -d / 2}, c1{w / 2, -d / 2}, c2{w / 2, d / 2}, c3{-w / 2, d / 2};
    sketch.Path({c0, c1, c2, c3, c0});
    if (diagonals != Diagonals::None)
        sketch.Line(c0, c2);
    if (diagonals == Diagonals::Both)
        sketch.Line(c1, c3);
    if (variant >= 2) {
        const double x = w / 2 + margin, y = d / 2 + margin;
        sketch.Path({{-x, -y}, {x, -y}, {x, y}, {-x, y}, {-x, -y}});
    }
    sketch.Outline({c0, c1, c2, c3, c0});
    if (variant == 0) {
        for (const Point2d& p : {Point2d{0, 0}, {w / 2, 0}, {0, d / 2}, {-w / 2, 0}, {0, -d / 2}})
            sketch.ConnectPoint(p);
        return;
    }
    sketch.ConnectPoint({0.0, 0.0});
    for (const Point2d& p : {Point2d{0, -d / 2},
                             {w / 2, 0},
                             {0, d / 2},
                             {-w / 2, 0},
                             {-w / 2, d / 2},
                             {-w / 2, -d / 2},
                             {w / 2, -d / 2},
                             {w / 2, d / 2}})
        sketch.SnapPoint(p);
}

int DrawElevation(Sketch& sketch, int view, double w, double d, const ParamView& params,
                  int variant, double margin)
{
    const double h = params[kHeight];
    int refused = 0;
    if (variant == 0)
        refused = ParamPart_DrawBoxElevation(view, w, d, h, sketch, 0);
    else if (variant == 1)
        refused = ParamPart_DrawCentredBoxElevation(view, w, d, h, sketch);
    else
        refused = ParamPart_DrawPlinthElevation(view, w, d, h, margin, sketch);
    return refused == 0 ? 0 : -1;
}

// The three box builders: the checks, then the plan or the variant's elevation.
int DrawBox(Sketch& sketch, const ParamView& params, int view, int variant, Diagonals diagonals)
{
    const double w = params[kWidth];
    const double d = params[kDepth];
    const double margin = PlinthMargin(variant, params);
    if (w <= 0.0 || d <= 0.0 || (variant == 4 && margin <= 0.0))
        return -1;
    if (view == 1) {
        DrawPlan(sketch, w, d, variant, margin, diagonals);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    return DrawElevation(sketch, view, w, d, params, variant, margin);
}

}  // namespace
}  // namespace tarvo::paramparts

using tarvo::paramparts::Diagonals;
using tarvo::paramparts::DrawBox;

int ParamPart_DrawP001(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant)
{
    return DrawBox(sketch, params, view, variant != 0 ? 1 : 0, Diagonals::None);
}

int ParamPart_DrawP002(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant)
{
    return variant > 4 ? -1 : DrawBox(sketch, params, view, variant, Diagonals::One);
}

int ParamPart_DrawP003(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant)
{
    return variant > 4 ? -1 : DrawBox(sketch, params, view, variant, Diagonals::Both);
}

int ParamPart_DrawBoxBottom(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                            int view)
{
    return view != 2 ? -1 : DrawBox(sketch, params, 1, 0, Diagonals::None);
}

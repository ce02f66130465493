// The plain boxes: the footprint, its outline and five connection points in the plan, the shared
// standing-box elevation in views 3 to 6.
#include "tarvo/equipment/paramparts/builders/plain_boxes.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include <vector>

namespace tarvo::paramparts::plain_boxes {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

using PlanMarking = void (*)(Sketch&, const ParamView&, double w, double d);

int DrawBox(Sketch& sketch, const ParamView& params, int view, PlanMarking plan)
{
    const double w = params[0], d = params[1], h = params[2];
    if (w <= 0 || d <= 0 || h <= 0)
        return -1;
    if (view == 1) {
        plan(sketch, params, w, d);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    return ParamPart_DrawBoxElevation(view, w, d, h, sketch, 0) == 0 ? 0 : -1;
}

// Four sides, the outline and the points with the -X middle third.
void MarkP514(Sketch& sketch, const ParamView&, double w, double d)
{
    kit::AddBoxSides(sketch, w, d);
    kit::AddBoxOutline(sketch, w, d);
    sketch.ConnectPoint({0, 0});
    sketch.ConnectPoint({w / 2, 0});
    sketch.ConnectPoint({-w / 2, 0});
    sketch.ConnectPoint({0, d / 2});
    sketch.ConnectPoint({0, -d / 2});
}

// A polyline footprint, its section hatch on request, the outline and the usual box points.
void MarkP515(Sketch& sketch, const ParamView& params, double w, double d)
{
    const auto c = kit::BoxCorners(w, d);
    kit::AddPolyline(sketch, {c[0], c[1], c[2], c[3], c[4]}, kit::kContinuous);
    if (params[3] != 0)
        ParamPart_AddHatch(sketch, {c.begin(), c.end()}, std::vector<double>(5, 0.0), L"ANSI31",
                           kit::StandardHatchScale(gblParam_baseLength));
    kit::AddBoxOutline(sketch, w, d);
    kit::AddBoxConnectPoints(sketch, w, d);
}

}  // namespace
}  // namespace tarvo::paramparts::plain_boxes

int ParamPart_DrawP514(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::plain_boxes;
    return DrawBox(sketch, params, view, &MarkP514);
}

int ParamPart_DrawP515(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::plain_boxes;
    return DrawBox(sketch, params, view, &MarkP515);
}

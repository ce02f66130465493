// Vessels with elliptical heads, the octagonal prism and the plain cylinder: plan circles or
// polygon, then the elevation.
#include "tarvo/equipment/paramparts/builders/headed_vessels.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <cmath>

namespace tarvo::paramparts::headed_vessels {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// The upper (head) and lower (foot) half of the 2:1 ellipse of diameter D about c.
kit::EllipseShape Head(const Point2d& c, double d)
{
    return kit::HeadEllipse(c, d, 0.0, 0.0, kit::kHalfTurn);
}
// The same ellipse as the head with start and end swapped: running from 180 degrees round to 0
// gives the lower half.
kit::EllipseShape Foot(const Point2d& c, double d)
{
    return kit::HeadEllipse(c, d, 0.0, kit::kHalfTurn, 0.0);
}

void AddLine(Sketch& sketch, const Point2d& from, const Point2d& to, const wchar_t* linetype,
             Role role = Role::Visible)
{
    sketch.Add({kit::LineShape{from, to}, role, {}, linetype});
}

void AddCircle(Sketch& sketch, double radius, const wchar_t* linetype, Role role = Role::Visible)
{
    sketch.Add({kit::CircleShape{{0, 0}, radius}, role, {}, linetype});
}

// The plan of a round vessel: its shell, an inner circle (dashed) when given, the hidden shell,
// the point and the base lines 25 beyond the shell.
void DrawRoundPlan(Sketch& sketch, double d, double inner)
{
    AddCircle(sketch, d / 2, kit::kContinuous);
    // A negative diameter means that there is no inner circle. Zero counts as given, so a caller
    // without one must pass a negative value, as P391 does.
    if (inner >= 0.0)
        AddCircle(sketch, inner / 2, kit::kDashed);
    AddCircle(sketch, d / 2, kit::kContinuous, Role::Hide);
    sketch.ConnectPoint({0, 0});
    const double r = d / 2 + 25;
    kit::AddCentreLine(sketch, {-r, 0}, {r, 0});
    kit::AddCentreLine(sketch, {0, -r}, {0, r});
}

// The lookup's own answer is not used. The size starts at 0, which the elevations take to mean
// that there are no step lines.
double StepSize(const ParamView& params, int index)
{
    double size = 0.0;
    ParamPart_LookupStepSize(index, params, size);
    return size;
}

void DrawTwoHeadElevation(Sketch& sketch, double d, double l, double h)
{
    // Y = 0 is the lower tangent line, and l reaches from there to the top of the upper head. With
    // d = 1000 and l = 3000 the shell ends at t = 2750, the upper head rises 250 to 3000 and the
    // lower one hangs down to -250.
    const double r = d / 2, t = l - d / 4;
    // With a step size the tangent lines turn dash-dot, and solid lines are drawn h inside them
    // instead. Without one the tangent lines themselves are solid.
    const wchar_t* tangent = h != 0.0 ? kit::kCentreLine : kit::kContinuous;
    AddLine(sketch, {-r, 0}, {r, 0}, tangent);
    AddLine(sketch, {r, 0}, {r, t}, kit::kContinuous);
    AddLine(sketch, {r, t}, {-r, t}, tangent);
    AddLine(sketch, {-r, t}, {-r, 0}, kit::kContinuous);
    if (h != 0.0) {
        sketch.Line({-r, h}, {r, h});
        sketch.Line({r, t - h}, {-r, t - h});
    }
    kit::AddEllipse(sketch, Head({0, t}, d));
    kit::AddEllipse(sketch, Foot({0, 0}, d));
    AddLine(sketch, {r, 0}, {r, t}, kit::kContinuous, Role::Hide);
    AddLine(sketch, {-r, t}, {-r, 0}, kit::kContinuous, Role::Hide);
    kit::AddEllipse(sketch, Head({0, t}, d), Role::Hide);
    AddLine(sketch, {-r, 0}, {r, 0}, kit::kContinuous, Role::Hide);
    sketch.ConnectPoint({0, 0});
    kit::AddCentreLine(sketch, {0, -d / 8 - 25}, {0, l - d / 8 + 62.5});
}

// P392 fills this by position, so the order of the fields must stay that of its initializer:
// parameters 0 to 4, then the step size.
struct NarrowingVessel {
    double d, narrow, height, cone, foot, step;
};

void DrawNarrowingElevation(Sketch& sketch, const NarrowingVessel& v)
{
    const double r = v.d / 2, rn = v.narrow / 2, p4 = v.foot;
    // Heights count from the bottom of the narrow part. With d = 2000, height 5000, cone 800 and
    // foot 600, the cone ends at y0 = 1400 and the shell at y1 = 4500, and the head fills the last
    // 500. The small lower head hangs below 0, outside the given height.
    const double y0 = v.cone + v.foot, y1 = v.height - v.d / 4;
    sketch.Line({-r, y0}, {r, y0});
    sketch.Line({r, y0}, {r, y1});
    // As with P391, a step makes the tangent line dash-dot and adds a solid line below it, but
    // only at the top.
    AddLine(sketch, {r, y1}, {-r, y1}, v.step != 0.0 ? kit::kCentreLine : kit::kContinuous);
    sketch.Line({-r, y1}, {-r, y0});
    if (v.step != 0.0)
        sketch.Line({r, y1 - v.step}, {-r, y1 - v.step});
    kit::AddEllipse(sketch, Head({0, y1}, v.d));
    kit::AddEllipse(sketch, Foot({0, 0}, v.narrow));
    sketch.Line({-r, y0}, {-rn, p4});
    sketch.Line({rn, p4}, {r, y0});
    sketch.Path({{-rn, 0}, {rn, 0}, {rn, p4}, {-rn, p4}, {-rn, 0}});
    // Left open between the two upper shell ends, where the hidden head drawn next closes it.
    kit::AddPath(sketch,
                 {{-r, y1}, {-r, y0}, {-rn, p4}, {-rn, 0}, {rn, 0}, {rn, p4}, {r, y0}, {r, y1}},
                 Role::Hide);
    kit::AddEllipse(sketch, Head({0, y1}, v.d), Role::Hide);
    sketch.ConnectPoint({0, v.height / 2});
    kit::AddCentreLine(sketch, {0, -25}, {0, v.height + 25});
}

}  // namespace
}  // namespace tarvo::paramparts::headed_vessels

namespace hdv = tarvo::paramparts::headed_vessels;
namespace kit = partgeom::kit;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;

int ParamPart_DrawP391(Sketch& sketch, const ParamView& params, int view, int /*variant*/)
{
    if (view < 1 || view > 6)
        return -1;
    // The height handed to the elevation is the difference of two parameters, so 3400 and 400 give
    // 3000. Neither it nor the diameter is tested.
    const double d = params[0];
    if (view == 1 || view == 2)
        hdv::DrawRoundPlan(sketch, d, -1.0);
    else
        hdv::DrawTwoHeadElevation(sketch, d, params[1] - params[2], hdv::StepSize(params, 5));
    return 0;
}

int ParamPart_DrawP392(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return -1;
    // The plan shows the narrow diameter as the dashed inner circle, and the elevation takes the
    // same parameter as the width below the cone.
    if (view == 1 || view == 2)
        hdv::DrawRoundPlan(sketch, params[0], params[1]);
    else
        hdv::DrawNarrowingElevation(sketch, {params[0], params[1], params[2], params[3], params[4],
                                             hdv::StepSize(params, 8)});
    return 0;
}

int ParamPart_DrawP393(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], h = params[1], r = d / 2;
    if (view == 1 || view == 2) {
        // Half the length of an octagon side. With D = 1000, k is about 207.1, so each side is
        // about 414.2 long and opposite sides are D apart.
        const double k = (std::sqrt(2.0) - 1) * d / 2;
        // The visible shape and the hidden outline are the same closed path, drawn once for each
        // role.
        for (const Role role : {Role::Visible, Role::Hide})
            kit::AddPath(
                sketch,
                {{-k, -r}, {k, -r}, {r, -k}, {r, k}, {k, r}, {-k, r}, {-r, k}, {-r, -k}, {-k, -r}},
                role);
        // The centre first, then the middles of the four sides that lie square to the axes,
        // counterclockwise from -Y.
        for (const Point2d& p :
             {Point2d{0, 0}, Point2d{0, -r}, Point2d{r, 0}, Point2d{0, r}, Point2d{-r, 0}})
            sketch.ConnectPoint(p);
        return 0;
    }
    for (const Role role : {Role::Visible, Role::Hide})
        kit::AddPath(sketch, {{-r, 0}, {r, 0}, {r, h}, {-r, h}, {-r, 0}}, role);
    // The same five places as in the plan: the middle, then bottom, right, top and left. The
    // origin is the middle of the base here, so the centre lies at h / 2.
    for (const Point2d& p :
         {Point2d{0, h / 2}, Point2d{0, 0}, Point2d{r, h / 2}, Point2d{0, h}, Point2d{-r, h / 2}})
        sketch.ConnectPoint(p);
    return 0;
}

int ParamPart_DrawP394(Sketch& sketch, const ParamView& params, int view)
{
    const double d = params[0], h = params[1];
    if (d <= 0.0 || h <= 0.0 || view < 1 || view > 6)
        return -1;
    if (view == 1 || view == 2)
        return ParamPart_DrawCircleMark(d, sketch) == 0 ? 0 : -1;
    // The diameter is passed as both width and depth, so the cylinder is equally wide from every
    // side.
    return ParamPart_DrawBoxElevation(view, d, d, h, sketch, 0) == 0 ? 0 : -1;
}

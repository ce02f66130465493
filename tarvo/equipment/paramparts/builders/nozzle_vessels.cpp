// Vessels with a flanged top nozzle: the body, the nozzle and its flange pair 30 high, the
// outline and the centre lines.
#include "tarvo/equipment/paramparts/builders/nozzle_vessels.h"

#include "hostutil/entities.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include <vector>

namespace tarvo::paramparts::nozzle_vessels {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Both entry points ask this before they draw, so a refused view leaves the sketch without a
// figure. Their last else branches rely on it: once 1, 3 and 4 are dealt with, only 5 and 6 can be
// left.
bool DrawsView(int view)
{
    return view == 1 || (view >= 3 && view <= 6);
}

// The flange pair on the nozzle, its underside at t: the rectangle, then the joint line.
void AddNozzleFlange(Sketch& sketch, double f, double t)
{
    sketch.Path({{f / 2, t + 30}, {-f / 2, t + 30}, {-f / 2, t}, {f / 2, t}, {f / 2, t + 30}});
    // The joint halves the pair into two flanges 15 high: with t = 650 the rectangle spans 650 to
    // 680 and the joint lies at 665.
    sketch.Line({f / 2, t + 15}, {-f / 2, t + 15});
}

// Seen from above, the flange covers the pipe, hence the pipe's dashed circle. The sizes are
// diameters and are halved here.
void AddNozzleCircles(Sketch& sketch, const kit::NozzleSizes& nozzle)
{
    sketch.Add({kit::CircleShape{{0, 0}, nozzle.flange / 2}, Role::Visible, {}, kit::kContinuous});
    sketch.Add({kit::CircleShape{{0, 0}, nozzle.pipe / 2}, Role::Visible, {}, kit::kDashed});
}

// Measured from the shell's axis: d the shell's diameter, l the length of its straight part
// without the heads, t the underside of the nozzle's flange.
struct LyingVessel {
    double d, l, t;
    kit::NozzleSizes nozzle;
};

// The heads' half ellipses, their ends' angles taken from the major axis.
kit::EllipseShape HeadBetween(const Point2d& centre, double d, const Point2d& from,
                              const Point2d& to)
{
    // The major axis stands upright, so a quarter turn comes off each direction. For the right
    // head the lower end at -90 degrees becomes -180 and the upper at 90 becomes 0, give or take a
    // full turn.
    const double quarter = ApiComn_ConvToRadian(90.0);
    return kit::HeadEllipse(centre, d, 90.0, kit::DirectionAngle(centre, from) - quarter,
                            kit::DirectionAngle(centre, to) - quarter);
}
// The ends go from bottom to top, the counter-clockwise order for the half bulging towards +X. The
// left head takes them from top to bottom for the same reason; swapped ends would describe the
// inner half.
kit::EllipseShape RightHead(const LyingVessel& v)
{
    const double x = v.l / 2;
    return HeadBetween({x, 0}, v.d, {x, -v.d / 2}, {x, v.d / 2});
}
kit::EllipseShape LeftHead(const LyingVessel& v)
{
    const double x = -v.l / 2;
    return HeadBetween({x, 0}, v.d, {x, v.d / 2}, {x, -v.d / 2});
}

// The rectangle is closed, so its short sides show the seams between shell and heads. The hidden
// outlines leave these out because they lie inside the figure.
void AddShell(Sketch& sketch, const LyingVessel& v)
{
    const double x = v.l / 2, y = v.d / 2;
    sketch.Path({{x, y}, {-x, y}, {-x, -y}, {x, -y}, {x, y}});
    kit::AddEllipse(sketch, RightHead(v));
    kit::AddEllipse(sketch, LeftHead(v));
}

// Closes the hidden outline at both ends; the caller adds the straight pieces between the heads.
void AddHiddenHeads(Sketch& sketch, const LyingVessel& v)
{
    kit::AddEllipse(sketch, RightHead(v), Role::Hide);
    kit::AddEllipse(sketch, LeftHead(v), Role::Hide);
}

void DrawLyingPlan(Sketch& sketch, const LyingVessel& v)
{
    // The centre line allows d/4 for the head and 25 beyond it: d = 1000 and l = 2000 give 1000 +
    // 250 + 25 = 1275.
    const double x = v.l / 2, y = v.d / 2, reach = x + v.d / 4 + 25;
    AddShell(sketch, v);
    AddNozzleCircles(sketch, v.nozzle);
    kit::AddPath(sketch, {{x, y}, {-x, y}}, Role::Hide);
    kit::AddPath(sketch, {{-x, -y}, {x, -y}}, Role::Hide);
    AddHiddenHeads(sketch, v);
    sketch.ConnectPoint({0, 0});
    sketch.ConnectPoint({0, 0});
    kit::AddCentreLine(sketch, {reach, 0}, {-reach, 0});
    kit::AddCentreLine(sketch, {0, y + 25}, {0, -(y + 25)});
}

void DrawLyingFront(Sketch& sketch, const LyingVessel& v)
{
    const double x = v.l / 2, y = v.d / 2, t = v.t, rp = v.nozzle.pipe / 2;
    const double rf = v.nozzle.flange / 2, reach = x + v.d / 4 + 25;
    AddShell(sketch, v);
    AddNozzleFlange(sketch, v.nozzle.flange, t);
    // In this view the shell's top is a straight line at y, so the nozzle's sides start there and
    // need no crossing with a circle as in the end view.
    sketch.Line({rp, y}, {rp, t});
    sketch.Line({-rp, t}, {-rp, y});
    // An open chain over the top, round the nozzle and flange. The bottom line and the two heads
    // complete the contour.
    kit::AddPath(sketch,
                 {{x, y},
                  {rp, y},
                  {rp, t},
                  {rf, t},
                  {rf, t + 30},
                  {-rf, t + 30},
                  {-rf, t},
                  {-rp, t},
                  {-rp, y},
                  {-x, y}},
                 Role::Hide);
    kit::AddPath(sketch, {{-x, -y}, {x, -y}}, Role::Hide);
    AddHiddenHeads(sketch, v);
    sketch.ConnectPoint({0, t + 30});
    kit::AddCentreLine(sketch, {reach, 0}, {-reach, 0});
    kit::AddCentreLine(sketch, {0, t + 55}, {0, -y - 25});
}

// The end view: where the nozzle's sides meet the shell circle (as wide as the shell or wider:
// the origin on the right, (-d/2, 0) on the left).
void DrawLyingEnd(Sketch& sketch, const LyingVessel& v)
{
    const double y = v.d / 2, t = v.t, rp = v.nozzle.pipe / 2, rf = v.nozzle.flange / 2;
    const auto upperCrossing = [&](double x, const Point2d& otherwise) {
        // A side at or beyond the shell's radius touches or misses the circle, so there is no
        // proper crossing to look for.
        if (v.nozzle.pipe >= v.d)
            return otherwise;
        const auto points = kit::CircleCrossings({0, 0}, y, {x, 0}, {x, 1}, true);
        // A vertical line cuts the circle above and below the axis, and the nozzle stands on the
        // upper point. With d = 1000 and a pipe of 600, x = 300 gives y = 400.
        const auto upper = kit::PickCrossing(points, kit::Pick::GreatestY, -1e300);
        return upper.value_or(otherwise);
    };
    const Point2d right = upperCrossing(rp, {0, 0}), left = upperCrossing(-rp, {-rp, 0});
    sketch.Add({kit::CircleShape{{0, 0}, y}, Role::Visible, {}, kit::kContinuous});
    sketch.Line(right, {rp, t});
    sketch.Line({-rp, t}, left);
    AddNozzleFlange(sketch, v.nozzle.flange, t);
    sketch.Outline(
        {right, {rp, t}, {rf, t}, {rf, t + 30}, {-rf, t + 30}, {-rf, t}, {-rp, t}, left});
    // Counter-clockwise from the left crossing to the right one, the arc passes under the shell
    // and closes the outline above. In the same example it runs from about 127 to 53 degrees, the
    // long way round.
    sketch.Add(
        {kit::ArcShape{
             {0, 0}, y, kit::DirectionAngle({0, 0}, left), kit::DirectionAngle({0, 0}, right)},
         Role::Hide,
         {},
         kit::kContinuous});
    sketch.ConnectPoint({0, t + 30});
    kit::AddCentreLine(sketch, {y + 25, 0}, {-(y + 25), 0});
    kit::AddCentreLine(sketch, {0, t + 55}, {0, -y - 25});
}

// Heights count from the floor, y = 0 in the elevations: k the legs' top, h the body above it, t
// the underside of the nozzle's flange.
struct FrameBox {
    double w, b, h, k, t;
    kit::NozzleSizes nozzle;
};

void DrawFramePlan(Sketch& sketch, const FrameBox& box)
{
    const double x = box.w / 2, y = box.b / 2;
    sketch.Path({{x, y}, {-x, y}, {-x, -y}, {x, -y}, {x, y}});
    AddNozzleCircles(sketch, box.nozzle);
    kit::AddPath(sketch, {{x, y}, {-x, y}, {-x, -y}, {x, -y}, {x, y}}, Role::Hide);
    sketch.ConnectPoint({0, 0});
    sketch.ConnectPoint({0, 0});
    kit::AddCentreLine(sketch, {x + 25, 0}, {-(x + 25), 0});
    kit::AddCentreLine(sketch, {0, y + 25}, {0, -(y + 25)});
}

// The front (width W) or the side (width B): body on its legs, nozzle and flange.
void DrawFrameElevation(Sketch& sketch, const FrameBox& box, double width)
{
    const double x = width / 2, k = box.k, top = box.k + box.h, t = box.t;
    const double rp = box.nozzle.pipe / 2, rf = box.nozzle.flange / 2;
    // With a leg height of zero or less only the body is drawn, and the outline skips the legs
    // too.
    const bool legs = k > 0.0;
    if (legs) {
        // One chain draws the body, then retraces its bottom edge to go on into the left leg, 50
        // wide.
        sketch.Path({{x, k},
                     {-x, k},
                     {-x, top},
                     {x, top},
                     {x, k},
                     {-x, k},
                     {-x, 0},
                     {-x + 50, 0},
                     {-x + 50, k}});
        sketch.Path({{x - 50, k}, {x - 50, 0}, {x, 0}, {x, k}});
        // Two rails 50 high join the legs, one directly under the body, one from 50 to 100 above
        // the floor. The upper rail's top is the body's bottom edge, so it needs no line of its
        // own.
        sketch.Line({x - 50, k - 50}, {-x + 50, k - 50});
        sketch.Line({-x + 50, 100}, {x - 50, 100});
        sketch.Line({x - 50, 50}, {-x + 50, 50});
    } else {
        sketch.Path({{x, k}, {-x, k}, {-x, top}, {x, top}, {x, k}});
    }
    // The chain takes in the nozzle's right side and ends by running back along the flange's
    // underside; the left side follows separately.
    sketch.Path({{rp, top}, {rp, t}, {rf, t}, {rf, t + 30}, {-rf, t + 30}, {-rf, t}, {rp, t}});
    sketch.Line({rf, t + 15}, {-rf, t + 15});
    sketch.Line({-rp, t}, {-rp, top});
    std::vector<Point2d> outline{{x, k},   {x, top},     {rp, top},     {rp, t},
                                 {rf, t},  {rf, t + 30}, {-rf, t + 30}, {-rf, t},
                                 {-rp, t}, {-rp, top},   {-x, top},     {-x, k}};
    // These points go in before the closing one: down the left leg, along the lower rail's
    // underside and round the right leg. The opening between the rails therefore counts as inside
    // the outline.
    if (legs)
        outline.insert(outline.end(),
                       {{-x, 0}, {-x + 50, 0}, {-x + 50, 50}, {x - 50, 50}, {x - 50, 0}, {x, 0}});
    outline.push_back({x, k});
    kit::AddPath(sketch, outline, Role::Hide);
    sketch.ConnectPoint({0, t + 30});
    kit::AddCentreLine(sketch, {0, t + 55}, {0, -25});
}

}  // namespace
}  // namespace tarvo::paramparts::nozzle_vessels

namespace nzv = tarvo::paramparts::nozzle_vessels;
namespace kit = partgeom::kit;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP508(Sketch& sketch, const ParamView& params, int view)
{
    const kit::NozzleSizes nozzle = kit::FlangedNozzle(params[1]);
    if (!nzv::DrawsView(view))
        return -1;
    const double d = params[0];
    // D = 1000 and N = 150 put the flange's underside at 650 and the connection point on its face
    // at 680.
    const nzv::LyingVessel vessel{d, params[2], d / 2 + params[3], nozzle};
    if (view == 1)
        nzv::DrawLyingPlan(sketch, vessel);
    else if (view == 3 || view == 4)
        nzv::DrawLyingEnd(sketch, vessel);
    else
        nzv::DrawLyingFront(sketch, vessel);
    return 0;
}

int ParamPart_DrawP509(Sketch& sketch, const ParamView& params, int view)
{
    const kit::NozzleSizes nozzle = kit::FlangedNozzle(params[0]);
    if (!nzv::DrawsView(view))
        return -1;
    const double k = params[4], h = params[3];
    // The heights add up from the floor: K = 300, H = 800 and N = 150 give t = 1250, the flange's
    // face at 1280.
    const nzv::FrameBox box{params[1], params[2], h, k, k + h + params[5], nozzle};
    if (view == 1)
        nzv::DrawFramePlan(sketch, box);
    else
        nzv::DrawFrameElevation(sketch, box, view == 3 || view == 4 ? box.b : box.w);
    return 0;
}

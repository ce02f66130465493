// Upright cylinders with end ellipses, bands and flanges: the plan circles, then the elevation.
#include "tarvo/equipment/paramparts/builders/upright_cylinders.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/matrix.h"

#include <variant>

namespace tarvo::paramparts::upright_cylinders {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// The quarter turn that lays the upright cylinder along X, a few digits short of pi / 2.
constexpr double kQuarterTurn = 1.570796326789945;

// The upper and lower half of the end ellipse of diameter D about c.
kit::EllipseShape UpperHalf(const Point2d& c, double d)
{
    // The last two arguments are the start and end angles, taken anticlockwise; swapping them
    // gives the other half.
    return kit::HeadEllipse(c, d, 0.0, 0.0, kit::kHalfTurn);
}
kit::EllipseShape LowerHalf(const Point2d& c, double d)
{
    return kit::HeadEllipse(c, d, 0.0, kit::kHalfTurn, 0.0);
}

// The band width w and the linetype of the end lines that bands stand inside.
struct Bands {
    // Zero means no bands, and then the end lines stay continuous.
    double width = 0.0;
    const wchar_t* endLinetype = kit::kContinuous;
};
Bands BandsOf(const ParamView& params, int index)
{
    Bands bands;
    // The width is handed over to be filled in and the call's result is not used, so a lookup that
    // leaves it alone means no bands.
    ParamPart_LookupStepSize(index, params, bands.width);
    if (bands.width != 0.0)
        bands.endLinetype = kit::kCentreLine;
    return bands;
}

void AddLine(Sketch& sketch, const Point2d& from, const Point2d& to, const wchar_t* linetype)
{
    sketch.Add({kit::LineShape{from, to}, Role::Visible, {}, linetype});
}

// The role lets the same helper draw a visible circle and the outline circle.
void AddCircle(Sketch& sketch, double radius, const wchar_t* linetype, Role role = Role::Visible)
{
    sketch.Add({kit::CircleShape{{0, 0}, radius}, role, {}, linetype});
}

// The cross of centre lines reaching 25 beyond the radius.
void AddCentreCross(Sketch& sketch, double radius)
{
    const double r = radius + 25;
    kit::AddCentreLine(sketch, {-r, 0}, {r, 0});
    kit::AddCentreLine(sketch, {0, -r}, {0, r});
}

void DrawCylinderPlan(Sketch& sketch, double d)
{
    AddCircle(sketch, d / 2, kit::kContinuous);
    // The same circle again as the outline; the visible one does not serve as both.
    AddCircle(sketch, d / 2, kit::kContinuous, Role::Hide);
    sketch.ConnectPoint({0, 0});
    AddCentreCross(sketch, d / 2);
}

// P351's elevation; the connection point is left to the caller (at the lower end or the middle).
void DrawCylinderElevation(Sketch& sketch, double d, double l, const Bands& bands,
                           const Point2d& connectPoint)
{
    // The length l includes both end ellipses, each d / 4 high. With d 400 and l 1000 the straight
    // part runs from y 0 to 800 and the ends reach -100 and 900.
    const double r = d / 2, y1 = l - d / 2, w = bands.width;
    AddLine(sketch, {-r, 0}, {r, 0}, bands.endLinetype);
    AddLine(sketch, {r, 0}, {r, y1}, kit::kContinuous);
    AddLine(sketch, {r, y1}, {-r, y1}, bands.endLinetype);
    AddLine(sketch, {-r, y1}, {-r, 0}, kit::kContinuous);
    // With a width of 50 and y1 at 800 solid lines stand at 50 and 750, inside the end lines,
    // which have then changed to the centre linetype.
    if (w != 0.0) {
        sketch.Line({-r, w}, {r, w});
        sketch.Line({r, y1 - w}, {-r, y1 - w});
    }
    kit::AddEllipse(sketch, UpperHalf({0, y1}, d));
    kit::AddEllipse(sketch, LowerHalf({0, 0}, d));
    // The outline is made of four pieces, two sides and two half ellipses. The end lines are left
    // out because they lie inside the contour.
    kit::AddPath(sketch, {{r, 0}, {r, y1}}, Role::Hide);
    kit::AddPath(sketch, {{-r, y1}, {-r, 0}}, Role::Hide);
    kit::AddEllipse(sketch, UpperHalf({0, y1}, d), Role::Hide);
    kit::AddEllipse(sketch, LowerHalf({0, 0}, d), Role::Hide);
    sketch.ConnectPoint(connectPoint);
    kit::AddCentreLine(sketch, {0, -d / 4 - 25}, {0, l - d / 4 + 25});
}

// P352: the elevation centred on the origin and turned a quarter turn; its point stays there.
void DrawLyingCylinder(Sketch& sketch, double d, double l, const Bands& bands)
{
    // Remembers where this call's elements begin, so that whatever the sketch already holds is
    // neither turned nor moved.
    const std::size_t first = sketch.Size();
    DrawCylinderElevation(sketch, d, l, bands, {0, 0});
    // The middle of the full length, ends included: with d 400 and l 1000 it is 400, halfway
    // between -100 and 900.
    const double c = l / 2 - d / 4;
    // The right-hand factor acts first: the middle is brought to the origin and then turned about
    // it. In the other order the shift would act across the lying cylinder and leave it off
    // centre.
    const host::Matrix3d turn =
        host::Matrix3d::Rotation(kQuarterTurn, host::Vector3d::kZAxis, host::Point3d::kOrigin) *
        host::Matrix3d::Translation({0, -c, 0});
    kit::TransformElements(sketch, turn, first);
    // The turn carried the connection point along to about (c, 0), so it is put back. Every point
    // shape added by this call is reset, so a second one would also end up at the origin.
    for (std::size_t i = first; i < sketch.Size(); ++i)
        if (auto* point = std::get_if<kit::PointShape>(&sketch.Elements()[i].shape))
            point->at = {0, 0};
}

}  // namespace
}  // namespace tarvo::paramparts::upright_cylinders

namespace cyl = tarvo::paramparts::upright_cylinders;
namespace kit = partgeom::kit;
using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;

int ParamPart_DrawP351(Sketch& sketch, const ParamView& params, int view, int variant)
{
    // View and variant are both checked before anything is read or drawn.
    if (view < 1 || view > 6 || (variant != 1 && variant != 2))
        return -1;
    const double d = params[0], l = params[1];
    const cyl::Bands bands = cyl::BandsOf(params, 2);
    const bool plan = view == 1 || view == 2;
    // Variant 1 stands upright and shows its circle in views 1 and 2. Variant 2 lies along X and
    // shows the circle in views 3 and 4 and its length in the other four.
    if (variant == 1 && plan)
        cyl::DrawCylinderPlan(sketch, d);
    else if (variant == 1)
        cyl::DrawCylinderElevation(sketch, d, l, bands, {0, 0});
    else if (view == 3 || view == 4)
        cyl::DrawCylinderPlan(sketch, d);
    else
        cyl::DrawLyingCylinder(sketch, d, l, bands);
    return 0;
}

int ParamPart_DrawP353(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return -1;
    const double d = params[0], f = params[1], l = params[2], t = params[3];
    // The band width is looked up at the index after the last size, so the index differs from
    // builder to builder.
    const cyl::Bands bands = cyl::BandsOf(params, 4);
    const double r = d / 2, rf = f / 2;
    if (view == 1 || view == 2) {
        cyl::AddCircle(sketch, rf, kit::kContinuous);
        // The flange is at the top, so view 1 has the body's circle dashed beneath it and view 2
        // has it continuous.
        cyl::AddCircle(sketch, r, view == 1 ? kit::kDashed : kit::kContinuous);
        cyl::AddCircle(sketch, rf, kit::kContinuous, Role::Hide);
        sketch.ConnectPoint({0, 0});
        cyl::AddCentreCross(sketch, rf);
        return 0;
    }
    // The length runs from the tip of the lower end to the joint between the flanges. With d 400,
    // l 1000 and t 30 the joint is at 900 and the flanges reach from 870 to 930.
    const double yB = l - t - d / 4, yJ = l - d / 4, yF = l + t - d / 4;
    cyl::AddLine(sketch, {-r, yB}, {-r, 0}, kit::kContinuous);
    cyl::AddLine(sketch, {-r, 0}, {r, 0}, bands.endLinetype);
    cyl::AddLine(sketch, {r, 0}, {r, yB}, kit::kContinuous);
    kit::AddFlangePairAlongY(sketch, {yJ, t, f});
    // Only the lower end is rounded, so there is a single band, measured up from y 0.
    if (bands.width != 0.0)
        sketch.Line({-r, bands.width}, {r, bands.width});
    kit::AddEllipse(sketch, cyl::LowerHalf({0, 0}, d));
    // The first piece goes from the upper left flange corner down to y 0, the half ellipse crosses
    // to the right side, and the last piece climbs back to the starting corner. Together they
    // close the contour.
    kit::AddPath(sketch, {{-rf, yF}, {-rf, yB}, {-r, yB}, {-r, 0}}, Role::Hide);
    kit::AddEllipse(sketch, cyl::LowerHalf({0, 0}, d), Role::Hide);
    kit::AddPath(sketch, {{r, 0}, {r, yB}, {rf, yB}, {rf, yF}, {-rf, yF}}, Role::Hide);
    // Halfway between the tip of the lower end and the flange joint.
    sketch.ConnectPoint({0, l / 2 - d / 4});
    kit::AddCentreLine(sketch, {0, -d / 4 - 25}, {0, yF + 25});
    return 0;
}

int ParamPart_DrawP354(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return -1;
    const double bodyD = params[0], l = params[2], a = params[3], b = params[4];
    // The second value is a nozzle size, not a diameter to draw with; the pipe and flange
    // diameters come from the lookup.
    const kit::NozzleSizes pipe = kit::FlangedNozzle(params[1]);
    const cyl::Bands bands = cyl::BandsOf(params, 5);
    const double r = bodyD / 2, rp = pipe.pipe / 2, rf = pipe.flange / 2;
    if (view == 1 || view == 2) {
        cyl::AddCircle(sketch, r, kit::kContinuous);
        cyl::AddCircle(sketch, rp, kit::kDashed);
        // The flange is under the body, so it is dashed in view 1 and continuous in view 2; the
        // pipe stays dashed in both.
        cyl::AddCircle(sketch, rf, view == 1 ? kit::kDashed : kit::kContinuous);
        cyl::AddCircle(sketch, r, kit::kContinuous, Role::Hide);
        sketch.ConnectPoint({0, 0});
        cyl::AddCentreCross(sketch, r);
        return 0;
    }
    // Here y 0 is the flange's underside. With b 20 and a 200 the cone runs from 20 to 220, and
    // with l 1000 and body diameter 400 the straight body ends at 900 and the upper ellipse
    // reaches 1000.
    const double yC = a + b, yT = l - bodyD / 4;
    cyl::AddLine(sketch, {-r, yC}, {r, yC}, kit::kContinuous);
    cyl::AddLine(sketch, {r, yC}, {r, yT}, kit::kContinuous);
    cyl::AddLine(sketch, {r, yT}, {-r, yT}, bands.endLinetype);
    cyl::AddLine(sketch, {-r, yT}, {-r, yC}, kit::kContinuous);
    if (bands.width != 0.0)
        sketch.Line({r, yT - bands.width}, {-r, yT - bands.width});
    kit::AddEllipse(sketch, cyl::UpperHalf({0, yT}, bodyD));
    // The cone's sides join the pipe's width at the flange to the body's width at yC.
    sketch.Line({-r, yC}, {-rp, b});
    sketch.Line({rp, b}, {r, yC});
    sketch.Path({{-rf, 0}, {rf, 0}, {rf, b}, {-rf, b}, {-rf, 0}});
    // Runs from the body's upper left corner down, round the flange and up to the upper right
    // corner; the upper half ellipse added next closes it.
    kit::AddPath(sketch,
                 {{-r, yT},
                  {-r, yC},
                  {-rp, b},
                  {-rf, b},
                  {-rf, 0},
                  {rf, 0},
                  {rf, b},
                  {rp, b},
                  {r, yC},
                  {r, yT}},
                 Role::Hide);
    kit::AddEllipse(sketch, cyl::UpperHalf({0, yT}, bodyD), Role::Hide);
    // Needs no correction by a quarter of the diameter, because the length is counted from y 0.
    sketch.ConnectPoint({0, l / 2});
    kit::AddCentreLine(sketch, {0, -25}, {0, l + 25});
    return 0;
}

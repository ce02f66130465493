// Lying bodies with flange pairs: the side picture of the body between its joints, or the end
// picture of the flange and the body.
#include "tarvo/equipment/paramparts/builders/flanged_lying_bodies.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/matrix.h"

namespace tarvo::paramparts::flanged_lying_bodies {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

struct FlangedBody {
    double d, f, g, e1, e2, t;
    double bandWidth = 0.0;
    const wchar_t* endLinetype = kit::kContinuous;

    explicit FlangedBody(const ParamView& q)
        : d(q[0]), f(q[1]), g(q[2] / 2), e1(q[3]), e2(q[4]), t(q[5])
    {
        ParamPart_LookupStepSize(6, q, bandWidth);
        if (bandWidth != 0.0)
            endLinetype = kit::kCentreLine;
    }
    double LeftEnd() const { return -(g + e1 - d / 4); }
    double RightEnd() const { return g + e2 - d / 4; }
};

// The end half ellipses: the left one bulging towards -X, the right one towards +X.
kit::EllipseShape LeftHalf(const FlangedBody& b)
{
    return kit::HeadEllipse({b.LeftEnd(), 0}, b.d, 90.0, 0.0, kit::kHalfTurn);
}
kit::EllipseShape RightHalf(const FlangedBody& b)
{
    return kit::HeadEllipse({b.RightEnd(), 0}, b.d, 90.0, kit::kHalfTurn, 0.0);
}

void AddEndLine(Sketch& sketch, const FlangedBody& b, double x)
{
    sketch.Add({kit::LineShape{{x, b.d / 2}, {x, -b.d / 2}}, Role::Visible, {}, b.endLinetype});
}

// The three body segments between and beyond the two joints, above and then below the axis.
void AddBodySegments(Sketch& sketch, const FlangedBody& b, double from)
{
    for (const double y : {b.d / 2, -b.d / 2}) {
        sketch.Line({from, y}, {-(b.g + b.t), y});
        sketch.Line({-(b.g - b.t), y}, {b.g - b.t, y});
        sketch.Line({b.g + b.t, y}, {b.RightEnd(), y});
    }
}

// The silhouette over both joint pairs from x = from to the right end, and back below.
void AddUpperSilhouette(Sketch& sketch, const FlangedBody& b, double from)
{
    const double r = b.d / 2, rf = b.f / 2, g = b.g, t = b.t;
    kit::AddPath(sketch,
                 {{from, r},
                  {-(g + t), r},
                  {-(g + t), rf},
                  {-(g - t), rf},
                  {-(g - t), r},
                  {g - t, r},
                  {g - t, rf},
                  {g + t, rf},
                  {g + t, r},
                  {b.RightEnd(), r}},
                 Role::Hide);
}
void AddLowerSilhouette(Sketch& sketch, const FlangedBody& b, double to)
{
    const double r = b.d / 2, rf = b.f / 2, g = b.g, t = b.t;
    kit::AddPath(sketch,
                 {{b.RightEnd(), -r},
                  {g + t, -r},
                  {g + t, -rf},
                  {g - t, -rf},
                  {g - t, -r},
                  {-(g - t), -r},
                  {-(g - t), -rf},
                  {-(g + t), -rf},
                  {-(g + t), -r},
                  {to, -r}},
                 Role::Hide);
}

void DrawOpenBody(Sketch& sketch, const FlangedBody& b)
{
    const double xL = b.LeftEnd(), xR = b.RightEnd(), w = b.bandWidth;
    AddBodySegments(sketch, b, xL);
    AddEndLine(sketch, b, xL);
    AddEndLine(sketch, b, xR);
    if (w != 0.0) {
        sketch.Line({xL + w, b.d / 2}, {xL + w, -b.d / 2});
        sketch.Line({xR - w, b.d / 2}, {xR - w, -b.d / 2});
    }
    kit::AddFlangePairAlongX(sketch, {-b.g, b.t, b.f});
    kit::AddFlangePairAlongX(sketch, {b.g, b.t, b.f});
    kit::AddEllipse(sketch, LeftHalf(b));
    kit::AddEllipse(sketch, RightHalf(b));
    AddUpperSilhouette(sketch, b, xL);
    kit::AddEllipse(sketch, RightHalf(b), Role::Hide);
    AddLowerSilhouette(sketch, b, xL);
    kit::AddEllipse(sketch, LeftHalf(b), Role::Hide);
    sketch.ConnectPoint({0, 0});
    kit::AddCentreLine(sketch, {-(b.g + b.e1 + 25), 0}, {b.g + b.e2 + 25, 0});
}

void DrawBlindBody(Sketch& sketch, const FlangedBody& b, int view)
{
    const std::size_t first = sketch.Size();
    const double blindJoint = -(b.g + b.e1), inner = blindJoint + b.t, xR = b.RightEnd();
    AddBodySegments(sketch, b, inner);
    AddEndLine(sketch, b, xR);
    if (b.bandWidth != 0.0)
        sketch.Line({xR - b.bandWidth, b.d / 2}, {xR - b.bandWidth, -b.d / 2});
    kit::AddFlangePairAlongX(sketch, {blindJoint, b.t, b.f}, true);
    kit::AddFlangePairAlongX(sketch, {-b.g, b.t, b.f}, true);
    kit::AddFlangePairAlongX(sketch, {b.g, b.t, b.f}, true);
    kit::AddEllipse(sketch, RightHalf(b));
    AddUpperSilhouette(sketch, b, inner);
    kit::AddEllipse(sketch, RightHalf(b), Role::Hide);
    AddLowerSilhouette(sketch, b, inner);
    kit::AddBlindPairOutline(sketch, {blindJoint, b.t, b.f}, b.d);
    sketch.ConnectPoint({0, 0});
    kit::AddCentreLine(sketch, {-(b.g + b.e1 + b.t + 25), 0}, {b.g + b.e2 + 25, 0});
    // Views 2 and 6 see the closed end on the +X side; the point at the origin stays.
    if (view == 2 || view == 6)
        kit::TransformElements(sketch, kit::MirrorAboutYAxis(), first);
}

void DrawEndPicture(Sketch& sketch, const FlangedBody& b, const wchar_t* bodyLinetype)
{
    sketch.Add({kit::CircleShape{{0, 0}, b.f / 2}, Role::Visible, {}, kit::kContinuous});
    sketch.Add({kit::CircleShape{{0, 0}, b.d / 2}, Role::Visible, {}, bodyLinetype});
    sketch.Add({kit::CircleShape{{0, 0}, b.f / 2}, Role::Hide, {}, kit::kContinuous});
    sketch.ConnectPoint({0, 0});
    const double r = b.f / 2 + 25;
    kit::AddCentreLine(sketch, {-r, 0}, {r, 0});
    kit::AddCentreLine(sketch, {0, -r}, {0, r});
}

}  // namespace
}  // namespace tarvo::paramparts::flanged_lying_bodies

namespace flb = tarvo::paramparts::flanged_lying_bodies;
namespace kit = partgeom::kit;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP355(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return -1;
    const flb::FlangedBody body(params);
    if (view == 3 || view == 4)
        flb::DrawEndPicture(sketch, body, kit::kContinuous);
    else
        flb::DrawOpenBody(sketch, body);
    return 0;
}

int ParamPart_DrawP356(Sketch& sketch, const ParamView& params, int view)
{
    if (view < 1 || view > 6)
        return -1;
    const flb::FlangedBody body(params);
    if (view == 3 || view == 4)
        flb::DrawEndPicture(sketch, body, view == 4 ? kit::kDashed : kit::kContinuous);
    else
        flb::DrawBlindBody(sketch, body, view);
    return 0;
}

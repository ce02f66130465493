// The flexible joint: flanges, body lines and hatched body ends, in the side, end and 45-degree
// views.
#include "tarvo/equipment/paramparts/builders/flexible_joint.h"

#include "hostutil/entities.h"
#include "kxcomn/data/settings.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/common/resources.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include "host/db/color.h"

namespace tarvo::paramparts::flexible_joint {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// The hatch scale of the joint's ends: the base length over 3.17.
double JointHatchScale()
{
    // A base length of 317 gives a scale of 100. The size of the joint plays no part, so joints of
    // different sizes are hatched equally densely in one drawing.
    return gblParam_baseLength / 3.17;
}

void Line(Sketch& sketch, const Point2d& from, const Point2d& to)
{
    kit::AddLayerZeroLine(sketch, from, to);
}

// The hatch is taken by value and moved into the element, so callers can build it in place. The
// line weight is the one setting that differs between the side and the oblique views.
void AddHatch(Sketch& sketch, kit::HatchShape hatch, int lineWeight)
{
    kit::Element element{std::move(hatch), Role::Visible, {}, {}};
    element.lineWeight = lineWeight;
    sketch.Add(std::move(element));
}

// The flanges are single lines at both ends, the body two lines between them, and each hatch
// covers the outer quarter of the length. With L = 400 the flanges stand at -200 and 200 and the
// hatches run from 100 to 200 on either side.
void DrawSide(Sketch& sketch, double f, double l, double d, const std::wstring& pattern)
{
    const double x = l / 2, q = l / 4, r = d / 2;
    Line(sketch, {-x, f / 2}, {-x, -f / 2});
    Line(sketch, {x, f / 2}, {x, -f / 2});
    Line(sketch, {-x, r}, {x, r});
    Line(sketch, {-x, -r}, {x, -r});
    // One zero for each of the five loop vertices, the fifth repeating the first, so every side of
    // the hatch is straight. A loop with more vertices needs a longer list.
    const std::vector<double> straight(5, 0.0);
    const int byBlock = static_cast<int>(host::LineWeight::ByBlock);
    AddHatch(
        sketch,
        {{{-x, r}, {-x, -r}, {-q, -r}, {-q, r}, {-x, r}}, straight, pattern, JointHatchScale()},
        byBlock);
    AddHatch(sketch,
             {{{q, r}, {q, -r}, {x, -r}, {x, r}, {q, r}}, straight, pattern, JointHatchScale()},
             byBlock);
    // The -X end comes before the +X end here and in the oblique views, so an end keeps its place
    // in the order of points.
    sketch.ConnectPoint({-x, 0});
    sketch.ConnectPoint({x, 0});
}

// E(c, D): major half-axis D/2 along Y, minor 0.707 D/2; an arc of it from one point to another.
kit::EllipseShape Face(const Point2d& centre, double diameter, double start = 0.0, double end = 0.0)
{
    // The turn of 90 degrees lays the major axis along Y. Equal start and end angles, the default,
    // stand for the whole ellipse.
    return {centre, diameter / 2, kit::kOblique * diameter / 2, 90.0, start, end};
}
kit::EllipseShape FaceArc(const Point2d& centre, double diameter, const Point2d& from,
                          const Point2d& to)
{
    // The ellipse counts its angles from the major axis, which points to +Y, while the direction
    // angles count from +X. A point straight above the centre has direction 90 and so becomes 0.
    const double quarter = ApiComn_ConvToRadian(90.0);
    return Face(centre, diameter, kit::DirectionAngle(centre, from) - quarter,
                kit::DirectionAngle(centre, to) - quarter);
}

kit::LineShape Edge(const Point2d& from, const Point2d& to)
{
    return {from, to};
}

// A hatch of one chain of edges; none when its arc cannot be made.
void AddEdgeHatch(Sketch& sketch, const kit::EllipseShape& arc,
                  std::initializer_list<kit::LineShape> lines, const std::wstring& pattern)
{
    if (!kit::EllipseCanBeMade(arc))
        return;
    // The arc goes in first and the lines must follow in order, each starting where the edge
    // before it ended and the last returning to the arc's start. Otherwise the boundary is not
    // closed.
    kit::HatchShape hatch{{}, {}, pattern, JointHatchScale()};
    hatch.edges.push_back(arc);
    for (const kit::LineShape& line : lines)
        hatch.edges.push_back(line);
    AddHatch(sketch, std::move(hatch), kit::Element::kUnsetLineWeight);
}

// Views 7 (near flange at -l) and 8 (near flange at +l).
void DrawOblique(Sketch& sketch, double f, double l2, double d, int view,
                 const std::wstring& pattern)
{
    // The length is foreshortened and halved. With L = 400, l is about 141.4 and s about 70.7, so
    // the flange centres lie at -l and l and the hatches end at -s and s.
    const double l = kit::kOblique * l2 / 2, t = d / 2, s = l / 2;
    const Point2d c1{-l, 0}, c2{l, 0};
    // Finds where the body line at height y meets the flange ellipse about c. When there is no
    // such crossing, as with a body wider than the flange, the given point on the flange's axis is
    // used, so the lines still have an end.
    const auto cut = [&](const Point2d& c, double y, kit::Pick pick, double limit,
                         const Point2d& otherwise) {
        return kit::PickCrossing(kit::EllipseCrossings(Face(c, f), {-l, y}, {l, y}), pick, limit)
            .value_or(otherwise);
    };
    // The crossings lie on the sides of the flanges that face each other. With F = 400 and d = 200
    // the ellipse is about 122.5 wide from its axis at y = 100, so u1 lies that far to the right
    // of c1 and v2 that far to the left of c2.
    const Point2d u1 = cut(c1, t, kit::Pick::GreatestX, -l, {-l, t});
    const Point2d a1 = cut(c1, -t, kit::Pick::GreatestX, -l, {-l, -t});
    const Point2d v2 = cut(c2, t, kit::Pick::LeastX, l, {l, t});
    const Point2d b2 = cut(c2, -t, kit::Pick::LeastX, l, {l, -t});
    const auto ellipse = [&](const kit::EllipseShape& e) {
        kit::AddEllipse(sketch, e, Role::Named, kit::kLayerZero);
    };
    // The near flange is drawn whole. The far one is drawn only from b2 round its outer side to
    // v2, because the body hides the rest. The body lines therefore start at the near flange's
    // edge but run on to the far flange's axis.
    if (view == 7) {
        ellipse(Face(c1, f));
        ellipse(FaceArc(c2, f, b2, v2));
        ellipse(FaceArc(c2, d, {l, -t}, {l, t}));
        Line(sketch, {l, t}, {l, -t});
        Line(sketch, u1, {l, t});
        Line(sketch, a1, {l, -t});
        AddEdgeHatch(sketch, FaceArc(c1, f, a1, u1),
                     {Edge(u1, {-s, t}), Edge({-s, t}, {-s, -t}), Edge({-s, -t}, a1)}, pattern);
        AddEdgeHatch(sketch, FaceArc(c2, d, {l, -t}, {l, t}),
                     {Edge({l, t}, {s, t}), Edge({s, t}, {s, -t}), Edge({s, -t}, {l, -t})},
                     pattern);
    } else {
        // The mirror image of view 7. The ends of each arc are swapped as well, because arcs run
        // counterclockwise: u1 to a1 passes the -X side, while a1 to u1 would pass the +X side.
        ellipse(Face(c2, f));
        ellipse(FaceArc(c1, f, u1, a1));
        ellipse(FaceArc(c1, d, {-l, t}, {-l, -t}));
        Line(sketch, {-l, t}, {-l, -t});
        Line(sketch, {-l, t}, v2);
        Line(sketch, {-l, -t}, b2);
        AddEdgeHatch(sketch, FaceArc(c2, f, v2, b2),
                     {Edge(b2, {s, -t}), Edge({s, -t}, {s, t}), Edge({s, t}, v2)}, pattern);
        AddEdgeHatch(sketch, FaceArc(c1, d, {-l, t}, {-l, -t}),
                     {Edge({-l, -t}, {-s, -t}), Edge({-s, -t}, {-s, t}), Edge({-s, t}, {-l, t})},
                     pattern);
    }
    sketch.ConnectPoint(c1);
    sketch.ConnectPoint(c2);
}

}  // namespace
}  // namespace tarvo::paramparts::flexible_joint

namespace tarvo::paramparts {

// Both the section and the key are text resources. Only an empty answer is replaced; any other
// text goes to the hatch unchanged, without a test that such a pattern exists.
std::wstring FlexibleJointPattern()
{
    const std::wstring section = LoadText(res::kEnvironmentSection);
    const std::wstring key = LoadText(res::kFlexibleJointHatchKey);
    std::wstring pattern = KxComn_GetEnv(KXCE_INIFILE.c_str(), section.c_str(), key.c_str());
    return pattern.empty() ? L"ANSI37" : pattern;
}

}  // namespace tarvo::paramparts

namespace fxj = tarvo::paramparts::flexible_joint;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP387(Sketch& sketch, const ParamView& params, int view)
{
    const double f = params[0], l = params[1], d = params[2];
    if (view == 3 || view == 4) {
        // Seen end-on, both ends of the joint fall on one point. It is added twice so that this
        // view has two connect points like the others.
        partgeom::kit::AddLayerZeroCircle(sketch, {0, 0}, f / 2);
        sketch.ConnectPoint({0, 0});
        sketch.ConnectPoint({0, 0});
    } else if (view == 1 || view == 2 || view == 5 || view == 6) {
        // The pattern is looked up only in the branches that hatch, so the end view does not touch
        // the settings.
        fxj::DrawSide(sketch, f, l, d, tarvo::paramparts::FlexibleJointPattern());
    } else if (view == 7 || view == 8) {
        fxj::DrawOblique(sketch, f, l, d, view, tarvo::paramparts::FlexibleJointPattern());
    }
    return 0;
}

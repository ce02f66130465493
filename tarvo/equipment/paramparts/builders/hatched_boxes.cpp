// Box symbols with hatches, fills and diagonal marks: one skeleton (checks, the code's plan
// marking, outline, points; the box elevations) and each code's marking.
#include "tarvo/equipment/paramparts/builders/hatched_boxes.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/plan_marks.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/param_globals.h"

#include <vector>

namespace tarvo::paramparts {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// The choice of connect points for the plan. Centred reaches further than the others: it also
// makes the skeleton use another elevation routine.
enum class HatchedBoxPoints { Box, BoxAndQuarter, Nine, Centred };

// What differs between the codes apart from the marking. The defaults describe the ordinary
// rectangular box.
struct HatchedBoxShape {
    // A square code has no depth parameter, so the height moves up from index 2 to index 1.
    bool square = false;
    // Handed on to the box elevation routine as it is; it has no effect with Centred points.
    int elevationKind = 0;
    HatchedBoxPoints points = HatchedBoxPoints::Box;
};

using HatchedBoxMarking = void (*)(Sketch&, double w, double d);

// Adds the plan's points only; the elevations leave theirs to the routines that draw them.
void AddHatchedBoxPoints(Sketch& sketch, double w, double d, HatchedBoxPoints points)
{
    switch (points) {
        case HatchedBoxPoints::Box:
            kit::AddBoxConnectPoints(sketch, w, d);
            return;
        case HatchedBoxPoints::BoxAndQuarter:
            kit::AddBoxConnectPoints(sketch, w, d);
            // Added after the ordinary box points, so those keep their order. With D = 400 it lies
            // at (0, 100).
            sketch.ConnectPoint({0.0, d / 4});
            return;
        case HatchedBoxPoints::Centred:
            kit::AddCentredBoxPoints(sketch, w, d);
            return;
        case HatchedBoxPoints::Nine:
            sketch.ConnectPoint({0.0, 0.0});
            // After the centre come eight points counterclockwise from the -Y side, two on each
            // side at a quarter of its length from the middle. A box 400 by 200 starts with (-100,
            // -100), (100, -100) and (200, -50).
            for (const Point2d& p : {Point2d{-w / 4, -d / 2},
                                     {w / 4, -d / 2},
                                     {w / 2, -d / 4},
                                     {w / 2, d / 4},
                                     {w / 4, d / 2},
                                     {-w / 4, d / 2},
                                     {-w / 2, d / 4},
                                     {-w / 2, -d / 4}})
                sketch.ConnectPoint(p);
            return;
    }
}

// The skeleton shared by every code here. The sizes are tested before the marking is called, so a
// marking can count on w and d being positive, and a refused size leaves nothing in the sketch.
int DrawHatchedBox(Sketch& sketch, const ParamView& params, int view, const HatchedBoxShape& shape,
                   const HatchedBoxMarking& marking)
{
    const double w = params[0];
    const double d = shape.square ? w : params[1];
    if (w <= 0.0 || d <= 0.0)
        return -1;
    if (view == 1) {
        // The marking goes in first, then the outline, then the points, so elements of all codes
        // follow the same order.
        marking(sketch, w, d);
        kit::AddBoxOutline(sketch, w, d);
        AddHatchedBoxPoints(sketch, w, d, shape.points);
        return 0;
    }
    if (view < 3 || view > 6)
        return -1;
    // The height is not tested here but passed on, and it matters only in the elevations: a plan
    // is drawn whatever the height is.
    const double h = params[shape.square ? 1 : 2];
    const int refused =
        shape.points == HatchedBoxPoints::Centred
            ? ParamPart_DrawCentredBoxElevation(view, w, d, h, sketch)
            : ParamPart_DrawBoxElevation(view, w, d, h, sketch, shape.elevationKind);
    // Callers see only 0 or -1, whatever other value the elevation routine answers.
    return refused == 0 ? 0 : -1;
}

// A "SOLID" fill of the polygon, drawn as the section pattern by the hatch routine.
void AddFilledPolygon(Sketch& sketch, std::initializer_list<Point2d> vertices)
{
    // The border is a polyline of its own and the fill follows it. Callers must repeat the first
    // vertex at the end, since nothing here closes the loop.
    kit::AddPolyline(sketch, vertices, nullptr);
    const std::vector<Point2d> loop(vertices);
    ParamPart_AddHatch(sketch, loop, std::vector<double>(loop.size(), 0.0), L"SOLID", 1.0);
}

// Serves directly as the marking of P004 and as the first step of P005. The five corners form a
// closed loop, so the hatch gets five zeros for straight sides, and its scale follows the
// drawing's base length and not the box.
void AddHatchedFootprint(Sketch& sketch, double w, double d)
{
    const auto c = kit::BoxCorners(w, d);
    kit::AddPolyline(sketch, {c[0], c[1], c[2], c[3], c[4]}, kit::kContinuous);
    ParamPart_AddHatch(sketch, {c.begin(), c.end()}, std::vector<double>(5, 0.0), L"ANSI31",
                       kit::StandardHatchScale(gblParam_baseLength));
}

void MarkP005(Sketch& sketch, double w, double d)
{
    AddHatchedFootprint(sketch, w, d);
    // The inner frame is drawn as computed, also when the box is 150 or less.
    const auto in = kit::BoxCorners(w - 150, d - 150);
    // A box 1000 by 600 gets a frame 850 by 450, which is 75 inside each side. The frame is four
    // single lines, and the last one ends at in[4], the corner that closes the loop.
    for (int i = 0; i < 4; ++i)
        sketch.Add({kit::LineShape{in[i], in[i + 1]}, kit::Role::Visible, {}, kit::kCentreLine});
}

void MarkP006(Sketch& sketch, double w, double d)
{
    kit::AddBoxSides(sketch, w, d);
    // The tips touch the middles of the sides, at (0, -100) and (200, 0) for a box 400 by 200. The
    // first tip is repeated to close the diamond.
    sketch.Path({{0, -d / 2}, {w / 2, 0}, {0, d / 2}, {-w / 2, 0}, {0, -d / 2}});
}

void MarkP007(Sketch& sketch, double w, double d)
{
    const auto c = kit::BoxCorners(w, d);
    kit::AddBoxSides(sketch, w, d);
    sketch.Line(c[0], c[2]);
    // The triangle on the c[1] side of the diagonal is filled and the other half stays empty. The
    // diagonal is also drawn as a line of its own before the fill.
    AddFilledPolygon(sketch, {c[0], c[2], c[1], c[0]});
}

void MarkP008(Sketch& sketch, double w, double d)
{
    const auto c = kit::BoxCorners(w, d);
    const Point2d o{0.0, 0.0};
    kit::AddBoxSides(sketch, w, d);
    // The triangles stand on the two opposite sides c[3]-c[0] and c[1]-c[2] and meet only at the
    // centre, so the other two quarters stay empty. Both borders are added before either fill.
    kit::AddPolyline(sketch, {c[0], o, c[3], c[0]}, nullptr);
    kit::AddPolyline(sketch, {c[1], o, c[2], c[1]}, nullptr);
    // Four zeros for the four vertices of each closed triangle; both fills share the list.
    const std::vector<double> flat(4, 0.0);
    ParamPart_AddHatch(sketch, {c[0], o, c[3], c[0]}, flat, L"SOLID", 1.0);
    ParamPart_AddHatch(sketch, {c[1], o, c[2], c[1]}, flat, L"SOLID", 1.0);
}

void MarkP013(Sketch& sketch, double w, double d)
{
    const auto c = kit::BoxCorners(w, d);
    kit::AddBoxSides(sketch, w, d);
    // Left open, because the side from c[0] to c[1] is already drawn with the box. The tip touches
    // the middle of the opposite side.
    sketch.Path({c[0], {0, d / 2}, c[1]});
}

void MarkP014(Sketch& sketch, double w, double d)
{
    const auto c = kit::BoxCorners(w, d);
    kit::AddBoxSides(sketch, w, d);
    // The same triangle as in P013, but here it must return to c[0], since a fill needs a closed
    // loop.
    AddFilledPolygon(sketch, {c[0], {0, d / 2}, c[1], c[0]});
}

// The second size is ignored: for a square shape the skeleton passes the side twice.
void MarkP021(Sketch& sketch, double s, double)
{
    const auto c = kit::BoxCorners(s, s);
    kit::AddBoxSides(sketch, s, s);
    sketch.Line(c[0], c[2]);
    sketch.Line({0, 0}, c[1]);
}

void MarkP022(Sketch& sketch, double s, double)
{
    // The offset grows with the symbol factor, not with the box. With a factor of 1 and S = 400
    // the lines run from (-200, -160) to (160, 200) and from (-160, -200) to (200, 160), both
    // parallel to the diagonal and one on either side of it.
    const double f40 = 40 * gblParam_symbolFactor, e = s / 2;
    kit::AddBoxSides(sketch, s, s);
    sketch.Line({-e, -e + f40}, {e - f40, e});
    sketch.Line({-e + f40, -e}, {e, e - f40});
}

constexpr HatchedBoxShape kPlainBox{};
constexpr HatchedBoxShape kSquareBox{true, 0, HatchedBoxPoints::Box};
constexpr HatchedBoxShape kQuarterPointBox{false, 2, HatchedBoxPoints::BoxAndQuarter};

// Only variant 1 is centred; any other value gives the plain box.
HatchedBoxShape TwoCodeShape(int variant)
{
    return variant == 1 ? HatchedBoxShape{false, 0, HatchedBoxPoints::Centred} : kPlainBox;
}

}  // namespace
}  // namespace tarvo::paramparts

namespace tpp = tarvo::paramparts;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

int ParamPart_DrawP004(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kPlainBox, &tpp::AddHatchedFootprint);
}

int ParamPart_DrawP005(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kPlainBox, &tpp::MarkP005);
}

int ParamPart_DrawP006(Sketch& sketch, const ParamView& params, int view)
{
    // The only code here with nine points and elevation kind 1.
    return tpp::DrawHatchedBox(sketch, params, view, {false, 1, tpp::HatchedBoxPoints::Nine},
                               &tpp::MarkP006);
}

int ParamPart_DrawP007(Sketch& sketch, const ParamView& params, int view, int variant)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::TwoCodeShape(variant), &tpp::MarkP007);
}

int ParamPart_DrawP008(Sketch& sketch, const ParamView& params, int view, int variant)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::TwoCodeShape(variant), &tpp::MarkP008);
}

int ParamPart_DrawP013(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kPlainBox, &tpp::MarkP013);
}

int ParamPart_DrawP113(Sketch& sketch, const ParamView& params, int view)
{
    // Shares its marking with P013; only the extra point and the elevation kind differ.
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kQuarterPointBox, &tpp::MarkP013);
}

int ParamPart_DrawP014(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kPlainBox, &tpp::MarkP014);
}

int ParamPart_DrawP114(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kQuarterPointBox, &tpp::MarkP014);
}

int ParamPart_DrawP021(Sketch& sketch, const ParamView& params, int view)
{
    // The square shape makes the skeleton read the height from index 1.
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kSquareBox, &tpp::MarkP021);
}

int ParamPart_DrawP022(Sketch& sketch, const ParamView& params, int view)
{
    return tpp::DrawHatchedBox(sketch, params, view, tpp::kSquareBox, &tpp::MarkP022);
}

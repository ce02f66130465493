// PQV1000101 and PQV1000102: units on a pole 40 wide that runs from the base (y = 0) to the
// unit's underside. Origin: the pole axis at the base in the elevations, the unit centre in plan.
// Neither draws a hidden-line outline.
#include "partgeom/draw/pole_parts.h"
#include "partgeom/draw/primitives.h"

#include "partgeom/kit/sketch.h"

#include "host/editor/command_line.h"

#include <string>
#include <vector>

using host::Point2d;
using partgeom::kit::Sketch;

namespace pole_parts {

constexpr double kPoleHalfWidth = 20.0;

// A chain through the points; closed repeats the first point at the end.
void Chain(Sketch& drawing, std::vector<Point2d> points, bool closed)
{
    if (closed)
        points.push_back(points.front());
    ParaDraw_AddLines(drawing, 0, points, kParaDrawStyleVisible, 0,
                      static_cast<int>(points.size()) - 1);
}

// The closed rectangle from (left, top) down and round anticlockwise, as the parts list it.
void Box(Sketch& drawing, double left, double right, double top, double bottom)
{
    Chain(drawing, {{left, top}, {left, bottom}, {right, bottom}, {right, top}}, true);
}

void Pole(Sketch& drawing, double underside)
{
    Box(drawing, -kPoleHalfWidth, kPoleHalfWidth, underside, 0.0);
}

// The checks both parts share, in their order: -1 refuses.
int CheckUnit(const double* p, int view)
{
    if (p[0] <= 0.0 || p[1] <= 0.0 || p[2] <= 0.0)
        return -1;
    if (p[1] <= p[2]) {
        host::Print(std::wstring(kPoleUnitTooHighMessage) + L"\n");
        return -1;
    }
    return view >= 1 && view <= 6 ? 0 : -1;
}

// The stub of the box unit: from the face at x = face outward by size / 64, across 2 x half.
void Stub(Sketch& drawing, double face, double outward, double centreY, double half)
{
    Chain(drawing,
          {{face, centreY + half}, {outward, centreY + half}, {outward, centreY - half},
           {face, centreY - half}},
          true);
}


int DrawPQV1000101(Sketch& drawing, const double* p, int view)
{
    if (CheckUnit(p, view) != 0)
        return -1;
    const double size = p[0], top = p[1];
    const double underside = p[1] - p[2], middle = p[1] - p[2] / 2;
    const double half = size / 2, halfDepth = 2.0 / 5.0 * size, stubTip = 33.0 / 64.0 * size;
    if (view == 1 || view == 2) {
        Chain(drawing, {{-half, halfDepth}, {-half, -halfDepth}, {half, -halfDepth},
                        {half, halfDepth}},
              true);
        Stub(drawing, -half, -stubTip, 0.0, size / 20);
        ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
        ParaDraw_AddConnectPoint(drawing, {-half, 0.0});
        return 0;
    }
    if (view == 3 || view == 4) {
        Box(drawing, -halfDepth, halfDepth, top, underside);
        Pole(drawing, underside);
        ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
        ParaDraw_AddConnectPoint(drawing, {0.0, middle});
        // Seen from the left the stub faces the viewer.
        if (view == 4)
            ParaDraw_AddCircle(drawing, {0.0, middle}, size / 20, 0);
        return 0;
    }
    // The front view has the stub on the left, the back view on the right.
    const double side = view == 5 ? 1.0 : -1.0;
    Box(drawing, -half, half, top, underside);
    Pole(drawing, underside);
    Stub(drawing, -side * half, -side * stubTip, middle, size / 40);
    ParaDraw_AddLines(drawing, kParaDrawPairs,
                      {{0.0, top + 25}, {0.0, -25.0}, {-half - 25, top / 2}, {half + 25, top / 2}},
                      kParaDrawStyleBasis, 0, 4);
    ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
    ParaDraw_AddConnectPoint(drawing, {-side * half, middle});
    return 0;
}

int DrawPQV1000102(Sketch& drawing, const double* p, int view)
{
    if (CheckUnit(p, view) != 0)
        return -1;
    const double radius = p[0] / 2, top = p[1], underside = p[1] - p[2];
    if (view == 1 || view == 2) {
        // The inner circle's radius is passed on as computed, zero or negative for a small drum.
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, radius, 0);
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, radius - 10, 0);
        if (view == 2)
            ParaDraw_AddCircle(drawing, {0.0, 0.0}, kPoleHalfWidth, 0);
        ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
        return 0;
    }
    // Every elevation alike: the band, the pole and the drum above and below the band, 10
    // narrower than the band on each side.
    const double bandCentre = p[1] - p[2] / 3, bandHalf = p[2] / 32;
    const double bandTop = bandCentre + bandHalf, bandBottom = bandCentre - bandHalf;
    Box(drawing, -radius, radius, bandTop, bandBottom);
    Pole(drawing, underside);
    const double body = radius - 10;
    Chain(drawing, {{-body, bandTop}, {-body, top}, {body, top}, {body, bandTop}}, false);
    Chain(drawing, {{-body, bandBottom}, {-body, underside}, {body, underside}, {body, bandBottom}},
          false);
    ParaDraw_AddConnectPoint(drawing, {0.0, 0.0});
    return 0;
}

}  // namespace pole_parts

int ParaDraw_PQV1000101(Sketch& drawing, const double* p, int view)
{
    return pole_parts::DrawPQV1000101(drawing, p, view);
}

int ParaDraw_PQV1000102(Sketch& drawing, const double* p, int view)
{
    return pole_parts::DrawPQV1000102(drawing, p, view);
}

// PQV9000401: a base plate 10 thick below y = 0, a tapered pedestal, a middle box and a top box;
// in plan the top box, its hatch and the plate with the parts under the top box dashed. No size
// is checked: zero or negative sizes are drawn as computed.
#include "partgeom/draw/box_parts.h"
#include "partgeom/draw/primitives.h"

#include "partgeom/kit/sketch.h"

#include <algorithm>
#include <array>
#include <vector>

using host::Point2d;
using partgeom::kit::Sketch;

namespace pedestal_box {

constexpr double kPlateThickness = 10.0;

// Lines through the points in order, in the linetype given, on the entity's own layer.
void Lines(Sketch& drawing, const std::vector<Point2d>& points,
           const wchar_t* linetype = partgeom::kit::kContinuous)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        drawing.Add({partgeom::kit::LineShape{points[i], points[i + 1]},
                     partgeom::kit::Role::Visible,
                     {},
                     linetype});
}

void HiddenOutline(Sketch& drawing, const std::vector<Point2d>& vertices)
{
    partgeom::kit::PolylineShape outline;
    for (const Point2d& vertex : vertices)
        outline.vertices.push_back({vertex, 0.0});
    drawing.Add({std::move(outline), partgeom::kit::Role::Hide, {}, partgeom::kit::kContinuous});
}

void BaseLine(Sketch& drawing, const Point2d& from, const Point2d& to)
{
    ParaDraw_AddLines(drawing, kParaDrawPairs, {from, to}, kParaDrawStyleBasis, 0, 2);
}

// The nine connection points in plan: the centre, the top box's side middles, then its quarter
// points on the +y and -y sides.
std::array<Point2d, 9> PlanPoints(double topWidth, double topDepth)
{
    const double a = topWidth, b = topDepth;
    return {{{0, 0}, {a / 2, 0}, {0, b / 2}, {-a / 2, 0}, {0, -b / 2}, {a / 4, b / 2},
             {-a / 4, b / 2}, {a / 4, -b / 2}, {-a / 4, -b / 2}}};
}

// Rectangle through (x, y), (-x, y), (-x, -y), (x, -y) and back.
std::vector<Point2d> Rectangle(double halfX, double halfY)
{
    return {{halfX, halfY}, {-halfX, halfY}, {-halfX, -halfY}, {halfX, -halfY}, {halfX, halfY}};
}

void DrawPlan(Sketch& drawing, const double* p)
{
    const double plateW = p[0], plateD = p[1], topW = p[4], topD = p[5];
    const std::vector<Point2d> top = Rectangle(topW / 2, topD / 2);
    Lines(drawing, top);
    if (p[9] > 0.0)
        ParaDraw_AddHatch(drawing, top, std::vector<double>(top.size(), 0.0), L"ANSI31", p[9]);
    const double x = plateW / 2, y = plateD / 2, tx = topW / 2, ty = topD / 2;
    const std::vector<Point2d> plate = Rectangle(x, y);
    if ((plateW > topW && plateD > topD) || (topW > plateW && topD > plateD)) {
        Lines(drawing, plate);
    } else if (topW > plateW && topD < plateD) {
        // The plate reaches out beyond the top box in y only: its long sides under the box are
        // dashed.
        Lines(drawing, {{-x, ty}, {-x, y}, {x, y}, {x, ty}});
        Lines(drawing, {{x, -ty}, {x, -y}, {-x, -y}, {-x, -ty}});
        Lines(drawing, {{x, ty}, {x, -ty}}, partgeom::kit::kDashed);
        Lines(drawing, {{-x, ty}, {-x, -ty}}, partgeom::kit::kDashed);
    } else {
        Lines(drawing, {{tx, y}, {x, y}, {x, -y}, {tx, -y}});
        Lines(drawing, {{-tx, -y}, {-x, -y}, {-x, y}, {-tx, y}});
        Lines(drawing, {{-tx, y}, {tx, y}}, partgeom::kit::kDashed);
        Lines(drawing, {{-tx, -y}, {tx, -y}}, partgeom::kit::kDashed);
    }
    // A top box of no size leaves the plate as the outline.
    HiddenOutline(drawing, topW == 0.0 && topD == 0.0 ? plate : top);
    for (const Point2d& at : PlanPoints(topW, topD))
        ParaDraw_AddConnectPoint(drawing, at);
    const double wide = std::max(plateW, topW), deep = std::max(plateD, topD);
    BaseLine(drawing, {wide / 2 + 25, 0.0}, {-wide / 2 - 25, 0.0});
    BaseLine(drawing, {0.0, deep / 2 + 25}, {0.0, -deep / 2 - 25});
}

// The front view, or the side view with the depths for the widths: plate, middle box and top
// box sizes across the view.
void DrawElevation(Sketch& drawing, const double* p, double plate, double middle, double top,
                   bool side)
{
    const double pedestalTop = p[6], topUnder = p[7], topOver = p[7] + p[8];
    const double a = top / 2, m = middle / 2, b = plate / 2, t = kPlateThickness;
    Lines(drawing, {{a, topOver}, {-a, topOver}, {-a, topUnder}, {a, topUnder}, {a, topOver}});
    Lines(drawing, {{m, topUnder}, {-m, topUnder}, {-m, pedestalTop}, {m, pedestalTop},
                    {m, topUnder}});
    Lines(drawing, {{b, 0.0}, {m, pedestalTop}, {-m, pedestalTop}, {-b, 0.0}});
    Lines(drawing, {{-b, 0.0}, {-b, -t}, {b, -t}, {b, 0.0}, {-b, 0.0}});
    HiddenOutline(drawing, {{a, topOver},
                            {-a, topOver},
                            {-a, topUnder},
                            {-m, topUnder},
                            {-m, pedestalTop},
                            {-b, 0.0},
                            {-b, -t},
                            {b, -t},
                            {b, 0.0},
                            {m, pedestalTop},
                            {m, topUnder},
                            {a, topUnder},
                            {a, topOver}});
    // The plan points at the top box's mid-height, the centre at its top; across the view the
    // plan's x in the front view, its y in the side views.
    const std::array<Point2d, 9> plan = PlanPoints(p[4], p[5]);
    const double middleHeight = p[7] + p[8] / 2;
    ParaDraw_AddConnectPoint(drawing, {0.0, topOver});
    for (std::size_t i = 1; i < plan.size(); ++i)
        ParaDraw_AddConnectPoint(drawing, {side ? plan[i].y : plan[i].x, middleHeight});
    BaseLine(drawing, {a + 25, middleHeight}, {-a - 25, middleHeight});
    BaseLine(drawing, {0.0, topOver + 25}, {0.0, -25.0});
}

}  // namespace pedestal_box

int ParaDraw_PQV9000401(Sketch& drawing, const double* p, int view)
{
    switch (view) {
        case 1:
            pedestal_box::DrawPlan(drawing, p);
            return 0;
        case 3:
        case 4:
            pedestal_box::DrawElevation(drawing, p, p[1], p[3], p[5], true);
            return 0;
        case 5:
        case 6:
            pedestal_box::DrawElevation(drawing, p, p[0], p[2], p[4], false);
            return 0;
        default:
            return -1;
    }
}

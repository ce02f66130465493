// PQV002: a horizontal train along x ending at a round casing about the origin: a long block,
// three collars, a shaft, the casing with a rectangular branch on top and a flanged branch
// toward +x, all standing on a base plate. The side views find where the casing's outline
// meets its lines by crossing them with the casing circle.
#include "partgeom/draw/round_vessel_parts.h"
#include "partgeom/draw/round_views.h"

#include "partgeom/kit/sketch.h"

#include <optional>

using host::Point2d;
using partgeom::kit::Sketch;
using namespace partgeom::round;

namespace casing_on_plate {

// The stations and sizes, named for what they are (the letters of the drawing in comments).
struct Train {
    double blockLeft;                    // L
    double blockEnd, collar1, collar2, collar3;  // K1 to K4
    double shaftEnd;                     // S
    double casingHalf;                   // C: half-length of the casing body
    double flangeBack, flangeFace;       // N0, N1
    double branchTop, branchFlange;      // T, T0 (elevations)
    double middleCollarHalf;             // B (front and back views)
};

Train TrainOf(const double* p)
{
    Train t{};
    t.blockLeft = -p[0] + p[4];
    t.blockEnd = t.blockLeft + p[1];
    t.collar1 = t.blockLeft + 1.1 * p[1];
    t.collar2 = t.blockLeft + 1.6 * p[1];
    t.collar3 = t.blockLeft + 1.7 * p[1];
    t.shaftEnd = -p[2] - p[4] / 2;
    t.casingHalf = 0.4 * p[4];
    t.flangeBack = 0.9 * p[4] - p[1] / 10;
    t.flangeFace = 0.9 * p[4];
    t.branchTop = p[5] - 0.9 * p[6];
    t.branchFlange = t.branchTop - p[1] / 10;
    t.middleCollarHalf = 2.0 / 3.0 * p[5] - 0.9 * p[6];
    return t;
}

// A rectangle: its top left to right, its right side down, its bottom back, its left side up.
void Rect(Sketch& drawing, double x1, double x2, double yLow, double yHigh,
          int style = kParaDrawStyleVisible)
{
    Closed(drawing, {{x1, yHigh}, {x2, yHigh}, {x2, yLow}, {x1, yLow}}, style);
}

// Where the line x = x from (x, top) down to the axis meets the circle.
std::optional<Point2d> DownTo(double radius, double x, double top)
{
    return Crossing({0.0, 0.0}, radius, {x, top}, {x, 0.0}, Take::Highest);
}

void TopFlange(Sketch& drawing, const Train& t, double casing, int style)
{
    Chain(drawing,
          {{-t.casingHalf, t.branchFlange}, {-casing / 2, t.branchFlange},
           {-casing / 2, t.branchTop}, {casing / 2, t.branchTop}, {casing / 2, t.branchFlange},
           {t.casingHalf, t.branchFlange}},
          style);
}

// The top branch between the two points where the casing's lines x = -C and C meet a circle.
std::vector<Point2d> TopBranchOutline(const Train& t, double casing, const Point2d& left,
                                      const Point2d& right)
{
    return {left,
            {-t.casingHalf, t.branchFlange},
            {-casing / 2, t.branchFlange},
            {-casing / 2, t.branchTop},
            {casing / 2, t.branchTop},
            {casing / 2, t.branchFlange},
            {t.casingHalf, t.branchFlange},
            right};
}

int Plan(Sketch& drawing, const double* p, const Train& t)
{
    const double casing = p[4], plate = p[7], depth = p[8], flange = p[3];
    Rect(drawing, t.blockLeft, t.blockEnd, -p[6] / 2, p[6] / 2);
    Rect(drawing, t.blockEnd, t.collar1, -p[5] / 10, p[5] / 10);
    Rect(drawing, t.collar1, t.collar2, -p[5] / 4, p[5] / 4);
    Rect(drawing, t.collar2, t.collar3, -p[5] / 10, p[5] / 10);
    Rect(drawing, t.collar3, t.shaftEnd, -p[5] / 6, p[5] / 6);
    // The casing body's ends must reach the casing circle (a depth of at least 0.6 of the
    // diameter); without them the view is refused.
    const auto p1 = DownTo(casing / 2, -t.casingHalf, depth / 2);
    const auto p2 = DownTo(casing / 2, t.casingHalf, depth / 2);
    if (!p1 || !p2)
        return -1;
    Chain(drawing, {*p1, {-t.casingHalf, plate / 4}, {t.shaftEnd, plate / 4},
                    {t.shaftEnd, -plate / 4}, {-t.casingHalf, -plate / 4}, MirrorY(*p1)});
    Chain(drawing, {*p1, {-t.casingHalf, depth / 2}, {t.casingHalf, depth / 2}, *p2});
    Chain(drawing, {MirrorY(*p1), {-t.casingHalf, -depth / 2}, {t.casingHalf, -depth / 2},
                    MirrorY(*p2)});
    // The side branch's neck starts on the casing circle, or on the casing body where the
    // circle's crossing lies inside it (or the neck misses the circle).
    const double neck = 0.4 * flange;
    const auto q = Crossing({0.0, 0.0}, casing / 2, {0.0, neck}, {t.flangeFace, neck},
                            Take::GreatestX);
    const Point2d neckStart = q && t.casingHalf < q->x ? *q : Point2d{t.casingHalf, neck};
    Chain(drawing, {neckStart, {t.flangeBack, neck}, {t.flangeBack, -neck}, MirrorY(neckStart)});
    Rect(drawing, t.flangeBack, t.flangeFace, -flange / 2, flange / 2);
    const double plateLeft = t.blockLeft + p[1] / 10;
    for (double side : {1.0, -1.0})
        Chain(drawing, {{plateLeft, side * p[6] / 2}, {plateLeft, side * plate / 2},
                        {t.flangeBack, side * plate / 2}, {t.flangeBack, side * neck}});
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, casing / 2, 0);
    Chain(drawing,
          {{t.blockLeft, p[6] / 2}, {plateLeft, p[6] / 2}, {plateLeft, plate / 2},
           {t.flangeBack, plate / 2}, {t.flangeBack, flange / 2}, {t.flangeFace, flange / 2},
           {t.flangeFace, -flange / 2}, {t.flangeBack, -flange / 2}, {t.flangeBack, -plate / 2},
           {plateLeft, -plate / 2}, {plateLeft, -p[6] / 2}, {t.blockLeft, -p[6] / 2},
           {t.blockLeft, p[6] / 2}},
          kParaDrawStyleHidden);
    BasisLines(drawing, {t.blockLeft - 25, 0.0}, {t.flangeFace + 25, 0.0}, {0.0, plate / 2 + 25},
               {0.0, -plate / 2 - 25});
    return 0;
}

// View 2: seen from below, x running the other way.
void Bottom(Sketch& drawing, const double* p)
{
    const double casing = p[4], tenth = p[1] / 10, plate = p[7];
    const double near = tenth - casing, far = p[0] - tenth - casing, end = p[0] - casing;
    Rect(drawing, near, far, -plate / 2, plate / 2);
    Rect(drawing, -casing, near, -p[3] / 2, p[3] / 2);
    Rect(drawing, far, end, -p[6] / 2, p[6] / 2);
    Chain(drawing,
          {{-casing, p[3] / 2}, {near, p[3] / 2}, {near, plate / 2}, {far, plate / 2},
           {far, p[6] / 2}, {end, p[6] / 2}, {end, -p[6] / 2}, {far, -p[6] / 2},
           {far, -plate / 2}, {near, -plate / 2}, {near, -p[3] / 2}, {-casing, -p[3] / 2},
           {-casing, p[3] / 2}},
          kParaDrawStyleHidden);
    BasisLines(drawing, {-casing - 25, 0.0}, {end + 25, 0.0}, {0.0, plate / 2 + 25},
               {0.0, -plate / 2 - 25});
}

// View 5: the casing axis at y = 0, the base plate's underside at -0.9 of the block height.
void Front(Sketch& drawing, const double* p, const Train& t)
{
    const double casing = p[4], flange = p[3], h = p[6], neck = 0.4 * flange;
    const double footLeft = t.blockLeft + p[1] / 5, footRight = t.blockLeft + 4.0 / 5.0 * p[1];
    const double plateLeft = t.blockLeft + p[1] / 10, plateRight = 0.9 * casing - p[1] / 5;
    Rect(drawing, t.blockLeft, t.blockEnd, -h / 2, h / 2);
    Rect(drawing, t.blockEnd, t.collar1, -p[5] / 10, p[5] / 10);
    Rect(drawing, t.collar1, t.collar2, -t.middleCollarHalf, t.middleCollarHalf);
    Rect(drawing, t.collar2, t.collar3, -p[5] / 10, p[5] / 10);
    Rect(drawing, t.collar3, t.shaftEnd, -p[5] / 6, p[5] / 6);
    Rect(drawing, t.shaftEnd, -t.casingHalf, -h / 2, p[5] / 3);
    Rect(drawing, -t.casingHalf, t.casingHalf, -0.7 * h, t.branchFlange);
    Rect(drawing, t.casingHalf, t.flangeBack, -neck, neck);
    Rect(drawing, footLeft, footRight, -0.7 * h, -h / 2);
    Rect(drawing, plateLeft, plateRight, -0.9 * h, -0.7 * h);
    TopFlange(drawing, t, casing, kParaDrawStyleVisible);
    Chain(drawing, {{t.flangeBack, neck}, {t.flangeBack, flange / 2}, {t.flangeFace, flange / 2},
                    {t.flangeFace, -flange / 2}, {t.flangeBack, -flange / 2},
                    {t.flangeBack, -neck}});
    Chain(drawing,
          {{t.blockLeft, h / 2}, {t.blockEnd, h / 2}, {t.blockEnd, p[5] / 10},
           {t.collar1, p[5] / 10}, {t.collar1, t.middleCollarHalf},
           {t.collar2, t.middleCollarHalf}, {t.collar2, p[5] / 10}, {t.collar3, p[5] / 10},
           {t.collar3, p[5] / 6}, {t.shaftEnd, p[5] / 6}, {t.shaftEnd, p[5] / 3},
           {-t.casingHalf, p[5] / 3}, {-t.casingHalf, t.branchFlange},
           {-casing / 2, t.branchFlange}, {-casing / 2, t.branchTop},
           {casing / 2, t.branchTop}, {casing / 2, t.branchFlange},
           {t.casingHalf, t.branchFlange}, {t.casingHalf, neck}, {t.flangeBack, neck},
           {t.flangeBack, flange / 2}, {t.flangeFace, flange / 2}, {t.flangeFace, -flange / 2},
           {t.flangeBack, -flange / 2}, {t.flangeBack, -neck}, {t.casingHalf, -neck},
           {t.casingHalf, -0.7 * h}, {plateRight, -0.7 * h}, {plateRight, -0.9 * h},
           {plateLeft, -0.9 * h}, {plateLeft, -0.7 * h}, {footLeft, -0.7 * h},
           {footLeft, -h / 2}, {t.blockLeft, -h / 2}, {t.blockLeft, h / 2}},
          kParaDrawStyleHidden);
    BasisLines(drawing, {t.blockLeft - 25, 0.0}, {t.flangeFace + 25, 0.0},
               {0.0, t.branchTop + 25}, {0.0, -0.9 * h - 25});
}

// View 3: the casing seen end-on on its legs, the side branch facing the viewer.
int RightSide(Sketch& drawing, const double* p, const Train& t)
{
    const double h = p[6], casing = p[4], plate = p[7], radius = 0.7 * h;
    for (double r : {radius, p[3], p[3] / 2, p[3] / 3})
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, r, 0);
    // The casing's outline meets the top branch only where the branch's flange clears the
    // casing; otherwise the outline has no start and the view is refused below.
    std::optional<Point2d> p1, p2;
    if (t.branchFlange >= radius) {
        p1 = DownTo(radius, -t.casingHalf, t.branchFlange);
        p2 = DownTo(radius, t.casingHalf, t.branchFlange);
        if (!p1 || !p2)
            return -1;
        Chain(drawing, {*p1, {-t.casingHalf, t.branchFlange}, {t.casingHalf, t.branchFlange}, *p2});
    }
    Rect(drawing, -plate / 2, plate / 2, -0.9 * h, -0.7 * h);
    const Point2d leftFoot{-plate / 4, -0.7 * h}, rightFoot{plate / 4, -0.7 * h};
    const auto q1 = Crossing({0.0, 0.0}, radius, leftFoot, {-plate / 6, 0.0}, Take::Lowest);
    const auto q2 = Crossing({0.0, 0.0}, radius, rightFoot, {plate / 6, 0.0}, Take::Lowest);
    if (!q1 || !q2)
        return -1;
    Line(drawing, leftFoot, *q1);
    Line(drawing, rightFoot, *q2);
    TopFlange(drawing, t, casing, kParaDrawStyleVisible);
    if (!p1)
        return -1;
    ParaDraw_AddArc(drawing, {0.0, 0.0}, *p1, *q1, radius, 1);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, *q2, *p2, radius, 1);
    Chain(drawing, TopBranchOutline(t, casing, *p1, *p2), kParaDrawStyleHidden);
    Chain(drawing,
          {*q2, rightFoot, {plate / 2, -0.7 * h}, {plate / 2, -0.9 * h}, {-plate / 2, -0.9 * h},
           {-plate / 2, -0.7 * h}, leftFoot, *q1},
          kParaDrawStyleHidden);
    BasisLines(drawing, {-radius - 25, 0.0}, {radius + 50, 0.0}, {0.0, t.branchTop + 25},
               {0.0, -0.9 * h - 25});
    return 0;
}

// View 4: the block seen end-on, on its foot and the base plate.
int LeftSide(Sketch& drawing, const double* p, const Train& t)
{
    const double h = p[6], casing = p[4], plate = p[7];
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, h / 2, 0);
    if (p[5] - 0.4 * h < h)
        return 0;
    const auto p1 = DownTo(h / 2, -t.casingHalf, t.branchFlange);
    const auto p2 = DownTo(h / 2, t.casingHalf, t.branchFlange);
    if (!p1 || !p2)
        return -1;
    Chain(drawing, {*p1, {-t.casingHalf, t.branchFlange}, {t.casingHalf, t.branchFlange}, *p2});
    Rect(drawing, -h / 10, h / 10, -0.7 * h, -h / 2);
    Rect(drawing, -plate / 2, plate / 2, -0.9 * h, -0.7 * h);
    TopFlange(drawing, t, casing, kParaDrawStyleVisible);
    ParaDraw_AddArc(drawing, {0.0, 0.0}, *p1, *p2, h / 2, 1);
    Chain(drawing, TopBranchOutline(t, casing, *p1, *p2), kParaDrawStyleHidden);
    Rect(drawing, -h / 10, h / 10, -0.7 * h, -h / 2, kParaDrawStyleHidden);
    Rect(drawing, -plate / 2, plate / 2, -0.9 * h, -0.7 * h, kParaDrawStyleHidden);
    BasisLines(drawing, {0.0, t.branchTop + 25}, {0.0, -0.9 * h - 25}, {-h / 2 - 25, 0.0},
               {h / 2 + 25, 0.0});
    return 0;
}

int DrawView(Sketch& drawing, const double* p, int view)
{
    const Train train = TrainOf(p);
    switch (view) {
        case 1:
            return Plan(drawing, p, train);
        case 2:
            Bottom(drawing, p);
            return 0;
        case 3:
            if (p[6] <= 0.0 || p[3] <= 0.0)
                return -1;
            return RightSide(drawing, p, train);
        case 4:
            if (p[6] <= 0.0)
                return -1;
            return LeftSide(drawing, p, train);
        case 5:
        case 6: {
            const std::size_t first = drawing.Size();
            Front(drawing, p, train);
            if (view == 6)
                NegateX(drawing, first);
            return 0;
        }
        default:
            return 0;
    }
}

}  // namespace casing_on_plate

int ParaDraw_PQV002(Sketch& drawing, const double* p, int view)
{
    if (casing_on_plate::DrawView(drawing, p, view) != 0)
        return -1;
    OriginPoint(drawing);
    return 0;
}

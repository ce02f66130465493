// Hand-drawn contents of the flexible-duct riser tees.
#include "tarvo/flexduct/symbols/flex_riser_tee_drawings.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/core/flex_drag_geometry.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

namespace {

using host::Point3d;
using tarvo::duct::AppendByBlockSegment;
using tarvo::duct::TurnedPoint;

constexpr double kRiserTeeHalf = 100.0;    // half the side of the square outline
constexpr double kRiserTeeOpening = 50.0;  // half the opening where an arm passes a side
constexpr double kRiserTeeRadius = 80.0;   // the round outline

// The corners of the square turned by angleDeg: top left, top right, bottom left, bottom right.
struct RiserTeeSquare {
    Point3d tl, tr, bl, br;
    explicit RiserTeeSquare(double angleDeg)
        : tl(TurnedPoint(-kRiserTeeHalf, kRiserTeeHalf, angleDeg)),
          tr(TurnedPoint(kRiserTeeHalf, kRiserTeeHalf, angleDeg)),
          bl(TurnedPoint(-kRiserTeeHalf, -kRiserTeeHalf, angleDeg)),
          br(TurnedPoint(kRiserTeeHalf, -kRiserTeeHalf, angleDeg))
    {
    }
    // Where the segment start-end leaves the square (nearest start); the origin when it does not.
    Point3d Crossing(const Point3d& start, const Point3d& end) const
    {
        Point3d crossing;
        (void)KDuctCore_IntersectLineWithQuad(crossing, start, tl, tr, bl, br, start, end);
        return crossing;
    }
};

// The two arcs of the round outline beside the arms along d1 and d2.
void AppendRiserTeeArcs(host::BlockRecord& block, int whisker, double d1, double d2)
{
    for (const double d : {d1, d2})
        tarvo::flexduct::AppendOutlineArc(block, kRiserTeeRadius, d + 30.0, d + 150.0,
                                          whisker != 0);
}

double RiserTeeSymbolLength()
{
    return tarvo::duct::flex::KDuctEngine().symbolLength;
}

}  // namespace

int KDuctCore_DrawRiserTeeSymbol(host::BlockRecord& block, int rect, int /*forked*/, int whisker,
                                 int upDown, double d1, double d2, double d3)
{
    (void)block.SetOrigin(Point3d());
    const double length = RiserTeeSymbolLength();
    const Point3d e1 = TurnedPoint(length, 0.0, d1);
    const Point3d e2 = TurnedPoint(length, 0.0, d2);
    Point3d s1;
    Point3d s2;
    if (rect == 1 && upDown == 0) {
        const RiserTeeSquare square(d3);
        s1 = square.Crossing(s1, e1);
        s2 = square.Crossing(s2, e2);
    } else if (rect != 1 && upDown == 0) {
        s1 = TurnedPoint(kRiserTeeRadius, 0.0, d1);
        s2 = TurnedPoint(kRiserTeeRadius, 0.0, d2);
    }
    AppendByBlockSegment(block, s1, e1);
    AppendByBlockSegment(block, s2, e2);
    if (rect == 1 && upDown != 0) {
        // The square with its left and right sides open between -50 and 50.
        const RiserTeeSquare square(d1);
        AppendByBlockSegment(block, square.tl, square.tr);
        AppendByBlockSegment(block, square.bl, square.br);
        AppendByBlockSegment(block, square.tl, TurnedPoint(-kRiserTeeHalf, kRiserTeeOpening, d1));
        AppendByBlockSegment(block, square.bl, TurnedPoint(-kRiserTeeHalf, -kRiserTeeOpening, d1));
        AppendByBlockSegment(block, square.tr, TurnedPoint(kRiserTeeHalf, kRiserTeeOpening, d1));
        AppendByBlockSegment(block, square.br, TurnedPoint(kRiserTeeHalf, -kRiserTeeOpening, d1));
    } else if (rect != 1 && upDown != 0) {
        AppendRiserTeeArcs(block, whisker, d1, d2);
    }
    if (whisker != 0) {
        tarvo::flexduct::AppendWhisker(block, d1, e1);
        tarvo::flexduct::AppendWhisker(block, d2, e2);
    }
    tarvo::duct::AppendConnectPoint(block, e1);
    tarvo::duct::AppendConnectPoint(block, e2);
    tarvo::duct::AppendConnectPoint(block, Point3d());
    return 0;
}

int KDuctCore_DrawRiserUpTeeSymbol(host::BlockRecord& block, int rect, int /*forked*/, int whisker,
                                   int upDown, double d1, double d2, double d3, Point3d& c1,
                                   Point3d& c2, Point3d& c3)
{
    (void)block.SetOrigin(Point3d());
    const double length = RiserTeeSymbolLength();
    Point3d p2;
    Point3d p3;
    if (rect == 1) {
        p2 = TurnedPoint(length, 0.0, d3);
        if (upDown == 0) {
            // The square open over 100 on the side the arm leaves by.
            const RiserTeeSquare square(d3);
            AppendByBlockSegment(block, Point3d(), p2);
            AppendByBlockSegment(block, square.tl, square.tr);
            AppendByBlockSegment(block, square.tl, square.bl);
            AppendByBlockSegment(block, square.bl, square.br);
            AppendByBlockSegment(block, square.tr,
                                 TurnedPoint(kRiserTeeHalf, kRiserTeeOpening, d3));
            AppendByBlockSegment(block, square.br,
                                 TurnedPoint(kRiserTeeHalf, -kRiserTeeOpening, d3));
        } else {
            const RiserTeeSquare square(d1);
            AppendByBlockSegment(block, square.Crossing(Point3d(), p2), p2);
        }
    } else {
        p2 = TurnedPoint(length, 0.0, d1);
        p3 = TurnedPoint(length, 0.0, d2);
        AppendByBlockSegment(block, Point3d(), p2);
        AppendByBlockSegment(block, Point3d(), p3);
        if (upDown != 0)
            AppendRiserTeeArcs(block, whisker, d1, d2);
    }
    if (whisker != 0) {
        tarvo::flexduct::AppendWhisker(block, d1, p2);
        tarvo::flexduct::AppendWhisker(block, d2, p3);
    }
    tarvo::duct::AppendConnectPoint(block, Point3d());
    tarvo::duct::AppendConnectPoint(block, p2);
    tarvo::duct::AppendConnectPoint(block, p3);
    c1 = Point3d();
    c2 = p2;
    c3 = p3;
    return 0;
}

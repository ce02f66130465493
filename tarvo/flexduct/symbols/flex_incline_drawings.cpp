// Hand-drawn contents of the flexible-duct elbows turning down and up.
#include "tarvo/flexduct/symbols/flex_incline_drawings.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_crossings.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <utility>

namespace {

using host::Point3d;
using tarvo::duct::AppendByBlockSegment;
using tarvo::duct::TurnedPoint;

constexpr double kInclineHalf = 100.0;     // half the side of the square outline
constexpr double kInclineRadius = 80.0;    // the round outline
constexpr double kInclineBandHalf = 50.0;  // half the duct band, and of the square's opening

// The four corners of the duct band from start to end: beside start on the left and right, beside
// end on the right and left.
struct InclineBand {
    Point3d b1, b2, b3, b4;
    InclineBand(const Point3d& start, const Point3d& end)
    {
        const double a = RootComn_Get2PointAngle(end, start);
        const double left = KXComn_AngleAptitude(a + 90.0);
        const double right = KXComn_AngleAptitude(a - 90.0);
        RootComn_PointRotation2(start, kInclineBandHalf, left, b1);
        RootComn_PointRotation2(start, kInclineBandHalf, right, b2);
        RootComn_PointRotation2(end, kInclineBandHalf, right, b3);
        RootComn_PointRotation2(end, kInclineBandHalf, left, b4);
    }
};

// The hidden lines of the ring's edges first to last (KDuctCore_SetHiddenEdgeLine's rings).
void AppendInclineHiddenRing(host::BlockRecord& block, int mode, int edges,
                             const Point3d (&ring)[8])
{
    const Point3d unused[4];
    for (int index = 0; index < edges; ++index) {
        std::unique_ptr<host::Line> line;
        KDuctCore_SetHiddenEdgeLine(mode, index, ring, unused, line);
        tarvo::duct::AppendPlain(block, std::move(line));
    }
}

// The bend leg of a right-angle turn at the engine's bend radius.
double InclineRightAngleLeg()
{
    return KDuctCore_CalcBendLegLength(tarvo::duct::flex::KDuctEngine().bendRadius, 180.0, 90.0);
}

void FinishInclineUpElbow(host::BlockRecord& block, int whisker, double d1, const Point3d& start,
                          const Point3d& end, Point3d& c1, Point3d& c2)
{
    if (whisker != 0)
        tarvo::flexduct::AppendWhisker(block, d1, end);
    tarvo::duct::AppendConnectPoint(block, end);
    tarvo::duct::AppendConnectPoint(block, start);
    c1 = start;
    c2 = end;
}

}  // namespace

int KDuctCore_DrawInclineDownElbowSymbol(host::BlockRecord& block, int rect, int /*forked*/,
                                         int whisker, double d1, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const bool square = rect == 1;
    const Point3d start = TurnedPoint(square ? kInclineHalf : kInclineRadius, 0.0, d1);
    const Point3d end = TurnedPoint(
        square ? tarvo::duct::flex::KDuctEngine().symbolLength : InclineRightAngleLeg(), 0.0, d1);
    AppendByBlockSegment(block, start, end);
    const InclineBand band(start, end);
    const Point3d ring[8] = {{}, {}, {}, {}, band.b1, band.b2, band.b3, band.b4};
    constexpr int kBandRing = 2;
    AppendInclineHiddenRing(block, kBandRing, 4, ring);
    if (whisker != 0)
        tarvo::flexduct::AppendWhisker(block, d1, end);
    tarvo::duct::AppendConnectPoint(block, end);
    tarvo::duct::AppendConnectPoint(block, Point3d());
    c1 = Point3d();
    c2 = end;
    return 0;
}

int KDuctCore_DrawInclineUpElbowSymbol(host::BlockRecord& block, int rect, int /*forked*/,
                                       int whisker, double d1, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const Point3d start;
    if (rect != 1) {
        const Point3d end = TurnedPoint(InclineRightAngleLeg(), 0.0, d1);
        tarvo::flexduct::AppendOutlineArc(block, kInclineRadius, d1 + 30.0, d1 + 330.0, false);
        AppendByBlockSegment(block, start, end);
        FinishInclineUpElbow(block, whisker, d1, start, end, c1, c2);
        return 0;
    }
    const Point3d tl = TurnedPoint(-kInclineHalf, kInclineHalf, d1);
    const Point3d tr = TurnedPoint(kInclineHalf, kInclineHalf, d1);
    const Point3d bl = TurnedPoint(-kInclineHalf, -kInclineHalf, d1);
    const Point3d br = TurnedPoint(kInclineHalf, -kInclineHalf, d1);
    // Where the duct leaves the square: its right side between 50 and -50.
    const Point3d openTop = TurnedPoint(kInclineHalf, kInclineBandHalf, d1);
    const Point3d openBottom = TurnedPoint(kInclineHalf, -kInclineBandHalf, d1);
    const Point3d end = TurnedPoint(tarvo::duct::flex::KDuctEngine().symbolLength, 0.0, d1);
    InclineBand band(start, end);
    int edge = -1;
    const InclineBand along = band;
    KDuctCore_FindQuadEdgeCrossing(along.b1, along.b4, tl, tr, br, bl, edge, band.b1);
    KDuctCore_FindQuadEdgeCrossing(along.b2, along.b3, tl, tr, br, bl, edge, band.b2);
    AppendByBlockSegment(block, tl, tr);
    AppendByBlockSegment(block, tl, bl);
    AppendByBlockSegment(block, tr, openTop);
    AppendByBlockSegment(block, br, openBottom);
    AppendByBlockSegment(block, bl, br);
    AppendByBlockSegment(block, start, end);
    // The ring A5, A2, A1, A4, A3, A6, A7, A8: B1, TR, TL, BL, BR, B2, B3, B4.
    const Point3d ring[8] = {tl, tr, br, bl, band.b1, band.b2, band.b3, band.b4};
    constexpr int kOutlineRing = 0;
    AppendInclineHiddenRing(block, kOutlineRing, 8, ring);
    FinishInclineUpElbow(block, whisker, d1, start, end, c1, c2);
    return 0;
}

void KDuctCore_FindQuadEdgeCrossing(const Point3d& p, const Point3d& q, const Point3d& c1,
                                    const Point3d& c2, const Point3d& c3, const Point3d& c4,
                                    int& edge, Point3d& point)
{
    DuctCore_IntersectQuadEdges(p, q, c1, c2, c3, c4, edge, point);
}

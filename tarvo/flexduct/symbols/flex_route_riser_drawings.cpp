// Hand-drawn contents of the flexible-duct riser branch tee and riser elbow.
#include "tarvo/flexduct/symbols/flex_route_riser_drawings.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using host::Point3d;
using tarvo::duct::AppendByBlockSegment;
using tarvo::duct::TurnedPoint;

constexpr double kRouteRiserHalf = 100.0;   // half the side of the square outline
constexpr double kRouteRiserRadius = 80.0;  // the round outline
constexpr double kArrowHalfWidth = 10.0;    // the hidden arrow is 20 wide

// The closed square of side 200 about the origin, turned.
void AppendClosedRiserSquare(host::BlockRecord& block, double d1)
{
    const Point3d tl = TurnedPoint(-kRouteRiserHalf, kRouteRiserHalf, d1);
    const Point3d tr = TurnedPoint(kRouteRiserHalf, kRouteRiserHalf, d1);
    const Point3d bl = TurnedPoint(-kRouteRiserHalf, -kRouteRiserHalf, d1);
    const Point3d br = TurnedPoint(kRouteRiserHalf, -kRouteRiserHalf, d1);
    AppendByBlockSegment(block, tl, tr);
    AppendByBlockSegment(block, tl, bl);
    AppendByBlockSegment(block, tr, br);
    AppendByBlockSegment(block, bl, br);
}

void AppendRiserCircle(host::BlockRecord& block, bool slender)
{
    auto circle =
        std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, kRouteRiserRadius);
    if (slender)
        (void)circle->SetLayer(KXSLENDER_LAYER);
    tarvo::duct::AppendByBlock(block, std::move(circle));
}

// The hidden arrow from the tip at x start along x to x1 (its slant) and on to x2, turned.
void AppendRiserElbowArrow(host::BlockRecord& block, double start, double x1, double x2, double d1)
{
    const std::array<Point3d, 5> ring = {
        TurnedPoint(x1, kArrowHalfWidth, d1), TurnedPoint(x2, kArrowHalfWidth, d1),
        TurnedPoint(x2, -kArrowHalfWidth, d1), TurnedPoint(x1, -kArrowHalfWidth, d1),
        TurnedPoint(start, 0.0, d1)};
    for (std::size_t i = 0; i < ring.size(); ++i)
        tarvo::duct::AppendHidden(
            block, std::make_unique<host::Line>(ring[i], ring[(i + 1) % ring.size()]));
}

}  // namespace

int KDuctCore_DrawRouteTeeSymbol(host::BlockRecord& block, int rect, int /*forked*/, int whisker,
                                 int upDown, double d1, Point3d& c1, Point3d& c2, Point3d& c3)
{
    (void)block.SetOrigin(Point3d());
    const Point3d end = TurnedPoint(tarvo::duct::flex::KDuctEngine().symbolLength, 0.0, d1);
    Point3d start;
    if (rect == 1) {
        start = TurnedPoint(kRouteRiserHalf, 0.0, d1);
        AppendClosedRiserSquare(block, d1);
    } else if (upDown != 0) {
        start = TurnedPoint(kRouteRiserRadius, 0.0, d1);
        AppendRiserCircle(block, whisker != 0);
    } else {
        tarvo::flexduct::AppendOutlineArc(block, kRouteRiserRadius, d1 + 30.0, d1 + 330.0,
                                          whisker != 0);
    }
    AppendByBlockSegment(block, start, end);
    if (whisker != 0)
        tarvo::flexduct::AppendWhisker(block, d1, end);
    tarvo::duct::AppendConnectPoint(block, Point3d());
    tarvo::duct::AppendConnectPoint(block, end);
    tarvo::duct::AppendConnectPoint(block, Point3d());
    c1 = Point3d();
    c2 = end;
    c3 = Point3d();
    return 0;
}

int KDuctCore_DrawRouteElbowSymbol(host::BlockRecord& block, int rect, int /*forked*/, int whisker,
                                   int upDown, double d1, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const auto& state = tarvo::duct::flex::KDuctEngine();
    double startX = 0.0;
    double endX = 0.0;
    int slant = 0;  // the arrow's slant runs a quarter of it (whole-number division)
    double shaft = 0.0;
    if (rect == 1) {
        startX = upDown != 0 ? kRouteRiserHalf : 0.0;
        endX = state.symbolLength;
        slant = std::min(state.shown.width, state.shown.height);
        const int larger = std::max(state.shown.width, state.shown.height);
        shaft = endX > larger ? static_cast<int>(endX) : larger;
        if (upDown != 0)
            AppendClosedRiserSquare(block, d1);
    } else {
        startX = upDown != 0 ? kRouteRiserRadius : 0.0;
        endX = KDuctCore_CalcBendLegLength(state.bendRadius, 180.0, 90.0);
        slant = std::max(state.shown.diameter, static_cast<int>(endX));
        shaft = slant;
        if (upDown != 0)
            AppendRiserCircle(block, false);
    }
    const Point3d start = TurnedPoint(startX, 0.0, d1);
    const Point3d end = TurnedPoint(endX, 0.0, d1);
    AppendByBlockSegment(block, start, end);
    AppendRiserElbowArrow(block, startX, startX + slant / 4, startX + shaft, d1);
    if (whisker != 0)
        tarvo::flexduct::AppendWhisker(block, d1, end);
    tarvo::duct::AppendConnectPoint(block, end);
    tarvo::duct::AppendConnectPoint(block, Point3d());
    c1 = Point3d();
    c2 = end;
    return 0;
}

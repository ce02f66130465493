// Hand-drawn contents of the flexible-duct stand, elbow and vertical elbow symbols.
#include "tarvo/flexduct/symbols/flex_stand_elbow_drawings.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/core/flex_angle_utils.h"
#include "tarvo/flexduct/params/flex_symbol_primitives.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

#include <array>
#include <utility>
#include <vector>

namespace {

using host::Point3d;
using tarvo::duct::AppendByBlock;
using tarvo::duct::TurnedPoint;
using tarvo::flexduct::AppendConnectPointFine;
using tarvo::flexduct::AppendWhisker;

constexpr int kFlexStandColour = 1;
constexpr double kFlexMarkHalf = 100.0;   // half the side of the square mark
constexpr double kFlexMarkRadius = 80.0;  // the round mark

void AppendStandLine(host::BlockRecord& block, std::unique_ptr<host::Entity> entity)
{
    (void)entity->SetColorIndex(kFlexStandColour);
    (void)entity->SetLayer(STANDPIPE_LAYER);
    (void)entity->SetLineWeight(host::LineWeight::W000);
    tarvo::duct::AppendPlain(block, std::move(entity));
}

// Four lines top, left, bottom, right through the corners top left, top right, bottom left,
// bottom right.
std::vector<std::unique_ptr<host::Entity>> StandRectangle(const Point3d& tl, const Point3d& tr,
                                                          const Point3d& bl, const Point3d& br)
{
    std::vector<std::unique_ptr<host::Entity>> lines;
    for (const auto& [from, to] :
         {std::pair{tl, tr}, std::pair{tl, bl}, std::pair{bl, br}, std::pair{br, tr}})
        lines.push_back(std::make_unique<host::Line>(from, to));
    return lines;
}

std::unique_ptr<host::Entity> CircleAboutOrigin(double radius)
{
    return std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, radius);
}

void FinishFlexStand(host::BlockRecord& block, Point3d& c1, Point3d& c2)
{
    AppendConnectPointFine(block, Point3d());
    AppendConnectPointFine(block, Point3d());
    c1 = c2 = Point3d();
}

// The angle below one turn (one correction).
double OneTurnLess(double angleDeg)
{
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

}  // namespace

int KDuctCore_DrawStandSymbolOfPart(host::BlockRecord& block, int rect, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const auto& state = tarvo::duct::flex::KDuctEngine();
    const bool copies = state.sectionStandCopies == 1;
    if (rect == 1) {
        const double w = host::WtoF(state.standHeightText);
        const double h = host::WtoF(state.standWidthText);
        const Point3d tl(-w / 2, h / 2, 0), tr(w / 2, h / 2, 0), bl(-w / 2, -h / 2, 0),
            br(w / 2, -h / 2, 0);
        for (auto& line : StandRectangle(tl, tr, bl, br))
            AppendStandLine(block, std::move(line));
        if (copies)
            for (auto& line : StandRectangle(tl, tr, bl, br))
                AppendByBlock(block, std::move(line));
    } else {
        const double r = host::WtoF(state.standDiameterText) / 2.0;
        AppendStandLine(block, CircleAboutOrigin(r));
        if (copies)
            AppendByBlock(block, CircleAboutOrigin(r));
    }
    FinishFlexStand(block, c1, c2);
    return 0;
}

int KDuctCore_DrawStandSymbol(host::BlockRecord& block, int rect, double angleDeg, Point3d& c1,
                              Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    if (rect == 1) {
        for (auto& line : StandRectangle(TurnedPoint(-kFlexMarkHalf, kFlexMarkHalf, angleDeg),
                                         TurnedPoint(kFlexMarkHalf, kFlexMarkHalf, angleDeg),
                                         TurnedPoint(-kFlexMarkHalf, -kFlexMarkHalf, angleDeg),
                                         TurnedPoint(kFlexMarkHalf, -kFlexMarkHalf, angleDeg)))
            AppendStandLine(block, std::move(line));
    } else {
        AppendStandLine(block, CircleAboutOrigin(kFlexMarkRadius));
    }
    FinishFlexStand(block, c1, c2);
    return 0;
}

int KDuctCore_DrawElbowSymbol(host::BlockRecord& block, int /*rect*/, int /*forked*/, int whisker,
                              double d1, double d2, Point3d& c1, Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const auto& state = tarvo::duct::flex::KDuctEngine();
    const double leg = KDuctCore_CalcBendLegLength(state.bendRadius, d1, d2);
    Point3d p1;
    Point3d p2;
    RootComn_PointRotation2(Point3d(), leg, d1, p1);
    RootComn_PointRotation2(Point3d(), leg, d2, p2);
    p1.z = p2.z = 0.0;

    std::unique_ptr<host::Arc> bend;
    (void)KDuctCore_CreateBendArc(bend, d1, d2, p1, p2, nullptr);
    if (bend)
        AppendByBlock(block, std::move(bend));
    // The two duct edges; an edge that is no arc has its ends at the origin.
    Point3d starts[2];
    Point3d ends[2];
    for (int side = 1; side <= 2; ++side) {
        std::unique_ptr<host::Arc> edge;
        (void)KDuctCore_CreateBendArc(edge, d1, d2, p1, p2, &side);
        KDuctCore_GetArcEndPoints(edge.get(), starts[side - 1], ends[side - 1]);
        if (edge)
            tarvo::duct::AppendHidden(block, std::move(edge));
    }
    tarvo::duct::AppendHidden(block, std::make_unique<host::Line>(starts[0], starts[1]));
    tarvo::duct::AppendHidden(block, std::make_unique<host::Line>(ends[0], ends[1]));
    if (whisker != 0) {
        AppendWhisker(block, d1, p1);
        AppendWhisker(block, d2, p2);
    }
    tarvo::duct::AppendConnectPoint(block, p1);
    tarvo::duct::AppendConnectPoint(block, p2);
    c1 = p1;
    c2 = p2;
    return 0;
}

int KDuctCore_DrawVerticalElbowSymbol(host::BlockRecord& block, int rect, int /*forked*/,
                                      int whisker, int down, double directionDeg, Point3d& c1,
                                      Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const auto& state = tarvo::duct::flex::KDuctEngine();
    const double a = directionDeg;
    const auto turned = [a](double x, double y) { return TurnedPoint(x, y, a); };
    const auto line = [&](const Point3d& p, const Point3d& q) {
        AppendByBlock(block, std::make_unique<host::Line>(p, q));
    };
    Point3d legEnd;
    if (rect == 1) {
        const Point3d f = turned(-kFlexMarkHalf, kFlexMarkHalf),
                      g = turned(kFlexMarkHalf, kFlexMarkHalf),
                      h = turned(-kFlexMarkHalf, -kFlexMarkHalf),
                      k = turned(kFlexMarkHalf, -kFlexMarkHalf), m = turned(kFlexMarkHalf, 50.0),
                      n = turned(kFlexMarkHalf, -50.0);
        const Point3d legStart = down != 0 ? turned(kFlexMarkHalf, 0.0) : Point3d();
        legEnd = turned(state.symbolLength, 0.0);
        line(f, g);
        line(f, h);
        if (down != 0) {
            line(g, k);
        } else {
            line(g, m);
            line(k, n);
        }
        line(h, k);
        line(legStart, legEnd);
    } else {
        const double leg90 = KDuctCore_CalcBendLegLength(state.bendRadius, 180.0, 90.0);
        const Point3d legStart = down != 0 ? turned(kFlexMarkRadius, 0.0) : Point3d();
        legEnd = turned(leg90, 0.0);
        if (down != 0) {
            AppendByBlock(block, CircleAboutOrigin(kFlexMarkRadius));
        } else {
            AppendByBlock(block, std::make_unique<host::Arc>(
                                     Point3d(), host::Vector3d::kZAxis, kFlexMarkRadius,
                                     ApiComn_ConvToRadian(OneTurnLess(a + 30.0)),
                                     ApiComn_ConvToRadian(OneTurnLess(a + 330.0))));
        }
        line(legStart, legEnd);
    }
    if (whisker != 0)
        AppendWhisker(block, a, legEnd);
    tarvo::duct::AppendConnectPoint(block, legEnd);
    tarvo::duct::AppendConnectPoint(block, Point3d());
    c1 = Point3d();
    c2 = legEnd;
    return 0;
}

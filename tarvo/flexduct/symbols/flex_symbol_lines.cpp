// Drawing primitives of the flexible-duct hand-drawn plan symbols.
#include "tarvo/flexduct/symbols/flex_symbol_lines.h"

#include "hostutil/entities.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/core/flex_junction_arms.h"
#include "tarvo/flexduct/params/flex_symbol_primitives.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <array>
#include <utility>

namespace {

using host::Point3d;
using tarvo::flexduct::AppendWhisker;

// The side shift of a duct edge beside the bend: half a duct 100 wide.
constexpr double kBendSideShift = 50.0;

}  // namespace

void KDuctCore_SetHiddenEdgeLine(int mode, int index, const Point3d (&corners)[8],
                                 const Point3d (&/*further*/)[4], std::unique_ptr<host::Line>& line)
{
    if (mode < 0 || mode > 3)
        return;
    if (mode == 0 || mode == 2)
        line = std::make_unique<host::Line>();
    if (!line)
        return;
    // Corner numbers (1-8) of the rings, closed back to their first.
    static constexpr std::array<int, 9> kEightRing = {5, 2, 1, 4, 3, 6, 7, 8, 5};
    static constexpr std::array<int, 5> kFourRing = {5, 6, 7, 8, 5};
    const bool eight = mode <= 1;
    const int edges = eight ? 8 : 4;
    if (index < 0 || index >= edges)
        return;
    const int from = eight ? kEightRing[index] : kFourRing[index];
    const int to = eight ? kEightRing[index + 1] : kFourRing[index + 1];
    (void)line->SetStart(corners[from - 1]);
    (void)line->SetEnd(corners[to - 1]);
    tarvo::duct::SetHiddenProperties(*line);
}

int KDuctCore_CreateBendArc(std::unique_ptr<host::Arc>& arc, double aDeg, double bDeg,
                            const Point3d& p1, const Point3d& p2, const int* side)
{
    // The bend search's fall-back, also when its intersection fails and leaves these alone.
    Point3d centre;
    double radius = 0.01;
    double startDeg = 0.0;
    double endDeg = 359.0;
    const int found =
        KDuctCore_GetPerpendicularCorner(aDeg, bDeg, p1, p2, centre, radius, startDeg, endDeg);
    const int result = found == 0 ? 0 : -1;
    if (side != nullptr && *side == 1)
        radius -= kBendSideShift;
    else if (side != nullptr && *side == 2)
        radius += kBendSideShift;
    arc.reset();
    // The fall-back arc shifted inwards would be inside out: nothing is drawn.
    if (!(radius > 0.0))
        return -1;
    arc = std::make_unique<host::Arc>(centre, host::Vector3d::kZAxis, radius,
                                      ApiComn_ConvToRadian(startDeg), ApiComn_ConvToRadian(endDeg));
    return result;
}

int KDuctCore_CreateRotatedLine(std::unique_ptr<host::Line>& line, double directionDeg,
                                const Point3d& p, double /*unused*/, Point3d& end1, Point3d& end2)
{
    const double direction = directionDeg >= 360.0 ? directionDeg - 360.0 : directionDeg;
    const Point3d from(p.x, p.y, 0.0);
    Point3d q;
    RootComn_PointRotation4(from, tarvo::duct::flex::KDuctEngine().symbolLength, direction, q);
    q.z = 0.0;
    line = std::make_unique<host::Line>(q, from);
    end1 = q;
    end2 = q;
    return 0;
}

int KDuctCore_DrawTeeSingleLine(host::BlockRecord& block, int /*rect*/, int forked, int whisker,
                                double d1, double d2, double d3, Point3d& c1, Point3d& c2,
                                Point3d& c3, int armValue)
{
    Point3d e1 = c1;
    Point3d e2 = c2;
    Point3d e3 = c3;
    (void)KDuctCore_DrawJunctionArms(block, Point3d(), c1, c2, c3, e1, e2, e3, forked, d1, d2, d3,
                                     armValue);
    for (const Point3d& end : {e1, e2, e3})
        tarvo::duct::AppendConnectPoint(block, end);
    if (whisker != 0) {
        AppendWhisker(block, d1, e1);
        AppendWhisker(block, d2, e2);
        AppendWhisker(block, d3, e3);
    }
    c1 = e1;
    c2 = e2;
    c3 = e3;
    return 0;
}

int KDuctCore_DrawCrossSingleLine(host::BlockRecord& block, int /*rect*/, int forked, int whisker,
                                  double d1, double d2, double d3, double d4, Point3d& c1,
                                  Point3d& c2, Point3d& c3, Point3d& c4)
{
    const Point3d origin;
    const double d[4] = {d1, d2, d3, d4};
    Point3d e[4];
    Point3d far;
    const auto arm = [&](int i) {
        std::unique_ptr<host::Line> line;
        (void)KDuctCore_CreateRotatedLine(line, d[i], origin, 0.0, e[i], far);
        tarvo::duct::AppendByBlock(block, std::move(line));
    };
    arm(0);
    arm(1);
    if (forked == 0) {
        arm(2);
        arm(3);
    } else {
        const double length = tarvo::duct::flex::KDuctEngine().symbolLength;
        for (int i : {0, 2, 3})
            RootComn_PointRotation4(origin, length, d[i], e[i]);
        for (int i : {2, 3}) {
            std::unique_ptr<host::Arc> bend;
            (void)KDuctCore_CreateBendArc(bend, d[0], d[i], e[0], e[i], nullptr);
            if (bend)
                tarvo::duct::AppendByBlock(block, std::move(bend));
        }
        for (int i = 0; i < 2; ++i)
            tarvo::duct::AppendByBlock(block, std::make_unique<host::Line>(origin, origin));
    }
    for (int i = 0; i < 4; ++i)
        tarvo::duct::AppendConnectPoint(block, e[i]);
    if (whisker != 0)
        for (int i = 0; i < 4; ++i)
            AppendWhisker(block, d[i], e[i]);
    c1 = e[0];
    c2 = e[1];
    c3 = e[2];
    c4 = e[3];
    return 0;
}

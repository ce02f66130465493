// The drawing steps the stand, level-change and 45-degree symbols share.
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tarvo::duct::symbols {

host::Point3d Toward(const host::Point3d& base, double angleDeg, double distance)
{
    return host::PolarPoint(base, host::DegToRad(DuctCore_Round3(angleDeg)), distance);
}

double FoldAngle(double angleDeg)
{
    double folded = std::fmod(angleDeg, 360.0);
    if (folded < 0.0)
        folded += 360.0;
    return DuctCore_Round3(folded);
}

std::array<host::Point3d, 4> TurnedCorners(double halfX, double halfY, double angleDeg)
{
    return {TurnedPoint(-halfX, halfY, angleDeg), TurnedPoint(halfX, halfY, angleDeg),
            TurnedPoint(-halfX, -halfY, angleDeg), TurnedPoint(halfX, -halfY, angleDeg)};
}

void FinishSingleLeg(host::BlockRecord& record, int whisker, double directionDeg,
                     const host::Point3d& legEnd, host::Point3d& first, host::Point3d& second)
{
    AppendEndTick(record, whisker, directionDeg, legEnd);
    AppendConnectPoint(record, legEnd);
    AppendConnectPoint(record, host::Point3d());
    first = host::Point3d();
    second = legEnd;
}

void AppendSquareMark(host::BlockRecord& record, bool openRight, double angleDeg)
{
    const auto [tl, tr, bl, br] = TurnedCorners(kHalfSquare, kHalfSquare, angleDeg);
    AppendByBlockSegment(record, tl, tr);
    AppendByBlockSegment(record, tl, bl);
    AppendByBlockSegment(record, bl, br);
    if (openRight)
        AppendSplitSide(record, kHalfSquare, angleDeg);
    else
        AppendByBlockSegment(record, br, tr);
}

void AppendThroughSquare(host::BlockRecord& record, double angleDeg)
{
    const auto [tl, tr, bl, br] = TurnedCorners(kHalfSquare, kHalfSquare, angleDeg);
    AppendByBlockSegment(record, tl, tr);
    AppendByBlockSegment(record, bl, br);
    AppendSplitSide(record, -kHalfSquare, angleDeg);
    AppendSplitSide(record, kHalfSquare, angleDeg);
}

void AppendSplitSide(host::BlockRecord& record, double x, double angleDeg)
{
    AppendByBlockSegment(record, TurnedPoint(x, kHalfSquare, angleDeg),
                         TurnedPoint(x, kGapHalf, angleDeg));
    AppendByBlockSegment(record, TurnedPoint(x, -kHalfSquare, angleDeg),
                         TurnedPoint(x, -kGapHalf, angleDeg));
}

void AppendCircle(host::BlockRecord& record, const host::Point3d& centre, double radius)
{
    AppendByBlock(record, std::make_unique<host::Circle>(centre, host::Vector3d::kZAxis, radius));
}

void AppendArc(host::BlockRecord& record, const host::Point3d& centre, double radius,
               double startDeg, double endDeg)
{
    AppendByBlock(record, std::make_unique<host::Arc>(centre, host::Vector3d::kZAxis, radius,
                                                      host::DegToRad(DuctCore_Round3(startDeg)),
                                                      host::DegToRad(DuctCore_Round3(endDeg))));
}

void AppendEllipseArc(host::BlockRecord& record, const host::Point3d& centre, double major,
                      double minor, double majorDeg, double startDeg, double endDeg)
{
    const host::Point3d axisEnd = Toward(host::Point3d(), majorDeg, major);
    AppendByBlock(record, std::make_unique<host::Ellipse>(
                              centre, host::Vector3d::kZAxis,
                              host::Vector3d(axisEnd.x, axisEnd.y, 0.0), minor / major,
                              host::DegToRad(DuctCore_Round3(startDeg)),
                              host::DegToRad(DuctCore_Round3(endDeg))));
}

void AppendHiddenLine(host::BlockRecord& record, const host::Point3d& start,
                      const host::Point3d& end)
{
    AppendHidden(record, std::make_unique<host::Line>(start, end));
}

void AppendEndTick(host::BlockRecord& record, int whisker, double directionDeg,
                   const host::Point3d& point)
{
    if (whisker == 0)
        return;
    std::unique_ptr<host::Line> tick;
    (void)DuctCore_MakeEndTick(tick, directionDeg, point);
    AppendPlain(record, std::move(tick));
}

void OrderMinorSweep(double& fromDeg, double& toDeg)
{
    if ((fromDeg > toDeg && fromDeg - toDeg < 180.0) || (fromDeg <= toDeg && toDeg - fromDeg > 180.0))
        std::swap(fromDeg, toDeg);
}

host::Point3d EllipseCrossingOr(const host::Point3d& start, const host::Point3d& end,
                                double major, double minor, double majorDeg,
                                const host::Point3d& fallback)
{
    constexpr int kNeitherExtended = 0;
    std::vector<host::Point3d> crossings;
    if (RootComn_IntersectionEllipseAndLine(host::Point3d(), major, minor, majorDeg, start, end,
                                            crossings, kNeitherExtended) != 0 ||
        crossings.empty())
        return fallback;
    return crossings.front();
}

}  // namespace tarvo::duct::symbols

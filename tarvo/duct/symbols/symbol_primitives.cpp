// The drawing primitives of the single-line symbols.
#include "tarvo/duct/symbols/symbol_primitives.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <numbers>
#include <utility>

namespace {

constexpr double kWhiskerHalfLength = 60.0;
using tarvo::duct::kSymbolHalfWidth;

double SymbolDegToRad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

host::Point3d FlatPoint(host::Point3d point)
{
    point.z = 0.0;
    return point;
}

host::Point3d PointAlong(const host::Point3d& base, double distance, double angleDeg)
{
    host::Point3d point;
    RootComn_PointRotation2(base, distance, angleDeg, point);
    return point;
}

std::unique_ptr<host::Line> HiddenOutlineLine(const host::Point3d& start, const host::Point3d& end)
{
    auto line = std::make_unique<host::Line>(start, end);
    tarvo::duct::SetHiddenProperties(*line);
    return line;
}

// The crossing of the two lines, extended; fallback when they never meet.
host::Point3d CornerSideCrossing(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                       const host::Point3d& d, const host::Point3d& fallback)
{
    host::Point3d meet;
    return RootComn_IntersectionLineAndLine(a, b, c, d, meet) == 0 ? meet : fallback;
}

}  // namespace

int DuctCore_MakeWhiskerLine(std::unique_ptr<host::Line>& line, double directionDeg,
                             const host::Point3d& point)
{
    const host::Point3d start = FlatPoint(PointAlong(point, kWhiskerHalfLength, directionDeg + 90.0));
    const host::Point3d end = FlatPoint(PointAlong(point, kWhiskerHalfLength, directionDeg + 270.0));
    line = std::make_unique<host::Line>(start, end);
    return 0;
}

int DuctCore_MakeEndTick(std::unique_ptr<host::Line>& line, double directionDeg,
                         const host::Point3d& point)
{
    return DuctCore_MakeWhiskerLine(line, directionDeg, point);
}

int DuctCore_MakeAngleLine(std::unique_ptr<host::Line>& line, const host::Point3d& start,
                           double angleDeg, host::Point3d& end)
{
    end = FlatPoint(PointAlong(start, DuctCore_GetSymbolLength(), angleDeg));
    line = std::make_unique<host::Line>(FlatPoint(start), end);
    return 0;
}

int DuctCore_MakeArmLine(std::unique_ptr<host::Line>& line, double directionDeg,
                         const host::Point3d& start, int /*unused*/, host::Point3d& end1,
                         host::Point3d& end2)
{
    const host::Point3d end = FlatPoint(PointAlong(start, DuctCore_GetSymbolLength(), directionDeg));
    // The arm runs from its far end back to the route point.
    line = std::make_unique<host::Line>(end, FlatPoint(start));
    end1 = end;
    end2 = end;
    return 0;
}

int DuctCore_MakeArcEntity(std::unique_ptr<host::Arc>& arc, double firstDirDeg,
                           double secondDirDeg, const host::Point3d& first,
                           const host::Point3d& second, const int* variant)
{
    arc.reset();
    host::Point3d centre;
    double radius = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
    if (DuctCore_GetPerpendicularCorner(firstDirDeg, secondDirDeg, first, second, centre,
                                        radius, startDeg, endDeg) != 0)
        return -1;
    if (variant != nullptr && *variant == 1)
        radius -= kSymbolHalfWidth;
    else if (variant != nullptr && *variant == 2)
        radius += kSymbolHalfWidth;
    if (!(radius > 0.0))
        return -1;
    arc = std::make_unique<host::Arc>(centre, host::Vector3d::kZAxis, radius,
                                      SymbolDegToRad(DuctCore_Round3(startDeg)),
                                      SymbolDegToRad(DuctCore_Round3(endDeg)));
    return 0;
}

void DuctCore_GetArcEndPoints(const host::Entity* entity, host::Point3d& start,
                              host::Point3d& end)
{
    start = host::Point3d();
    end = host::Point3d();
    const auto* arc = dynamic_cast<const host::Arc*>(entity);
    if (arc == nullptr)
        return;
    // Each end is laid out again from the centre at its angle kept to 0.001 degree, as the
    // symbol drawers lay out the arcs they make.
    const auto endAt = [arc](double angleRad, host::Point3d& point) {
        RootComn_PointRotation2(arc->Center(), arc->Radius(),
                                DuctCore_Round3(angleRad * 180.0 / std::numbers::pi), point);
    };
    endAt(arc->StartAngleRad(), start);
    endAt(arc->EndAngleRad(), end);
}

std::unique_ptr<host::Line> DuctCore_MakeOutlineSegment(
    int kind, int index, const host::Point3d& p1, const host::Point3d& p2,
    const host::Point3d& p3, const host::Point3d& p4, const host::Point3d& b1,
    const host::Point3d& b2, const host::Point3d& b3, const host::Point3d& b4)
{
    if (kind == 0 && index >= 0 && index < 8) {
        const host::Point3d* ends[8][2] = {{&b1, &p2}, {&p2, &p1}, {&p1, &p4}, {&p4, &p3},
                                           {&p3, &b2}, {&b2, &b3}, {&b3, &b4}, {&b4, &b1}};
        return HiddenOutlineLine(*ends[index][0], *ends[index][1]);
    }
    if (kind == 2 && index >= 0 && index < 4) {
        const host::Point3d* ends[4][2] = {{&b1, &b2}, {&b2, &b3}, {&b3, &b4}, {&b4, &b1}};
        return HiddenOutlineLine(*ends[index][0], *ends[index][1]);
    }
    return nullptr;
}

std::unique_ptr<host::Entity> DuctCore_MakeRoundOutlineSegment(
    int kind, int index, const host::Point3d& centre, double radius, const host::Point3d& b1,
    const host::Point3d& b2, const host::Point3d& b3, const host::Point3d& b4)
{
    if (kind != 0)
        return nullptr;
    switch (index) {
    case 0:
        return HiddenOutlineLine(b1, b4);
    case 1:
        return HiddenOutlineLine(b4, b3);
    case 2:
        return HiddenOutlineLine(b3, b2);
    case 3: {
        auto arc = std::make_unique<host::Arc>(
            centre, host::Vector3d::kZAxis, radius,
            SymbolDegToRad(RootComn_Get2PointAngle(b1, centre)),
            SymbolDegToRad(RootComn_Get2PointAngle(b2, centre)));
        tarvo::duct::SetHiddenProperties(*arc);
        return arc;
    }
    default:
        return nullptr;
    }
}

void DuctCore_CalcCornerOutline(const host::Point3d& corner, double legDeg1, double legDeg2,
                                host::Point3d (&points)[8])
{
    const double length = DuctCore_GetSymbolLength();
    const host::Point3d bLeftStart = PointAlong(corner, kSymbolHalfWidth, legDeg1 + 90.0);
    const host::Point3d bRightStart = PointAlong(corner, kSymbolHalfWidth, legDeg1 - 90.0);
    const host::Point3d cLeftStart = PointAlong(corner, kSymbolHalfWidth, legDeg2 + 90.0);
    const host::Point3d cRightStart = PointAlong(corner, kSymbolHalfWidth, legDeg2 - 90.0);
    const host::Point3d bLeftEnd = PointAlong(bLeftStart, length, legDeg1);
    const host::Point3d bRightEnd = PointAlong(bRightStart, length, legDeg1);
    const host::Point3d cLeftEnd = PointAlong(cLeftStart, length, legDeg2);
    const host::Point3d cRightEnd = PointAlong(cRightStart, length, legDeg2);
    const host::Point3d g = CornerSideCrossing(bLeftStart, bLeftEnd, cRightStart, cRightEnd, bLeftStart);
    const host::Point3d h = CornerSideCrossing(cLeftStart, cLeftEnd, bRightStart, bRightEnd, bRightStart);
    points[0] = g;
    points[1] = bLeftEnd;
    points[2] = h;
    points[3] = bRightEnd;
    points[4] = h;
    points[5] = cLeftEnd;
    points[6] = g;
    points[7] = cRightEnd;
}

void DuctCore_MakeCornerOutline(std::unique_ptr<host::Line> (&lines)[4],
                                const host::Point3d& corner, double legDeg1, double legDeg2)
{
    host::Point3d points[8];
    DuctCore_CalcCornerOutline(corner, legDeg1, legDeg2, points);
    for (int i = 0; i < 4; ++i)
        lines[i] = std::make_unique<host::Line>(points[2 * i], points[2 * i + 1]);
}

void DuctCore_MakeBendLines(std::unique_ptr<host::Line> (&lines)[4], const host::Point3d& corner,
                            double legDeg1, double legDeg2)
{
    DuctCore_MakeCornerOutline(lines, corner, legDeg1, legDeg2);
}

int DuctCore_DrawDropSymbol(host::BlockRecord& block, int shape, int /*branchForm*/, int whisker,
                            double angleDeg)
{
    using tarvo::duct::TurnedPoint;
    const double length = DuctCore_GetSymbolLength();
    const double startX = shape == kDuctShapeRectangular ? 100.0 : 80.0;
    const host::Point3d legStart = TurnedPoint(startX, 0.0, angleDeg);
    const host::Point3d legEnd = TurnedPoint(length, 0.0, angleDeg);
    tarvo::duct::AppendByBlockSegment(block, legStart, legEnd);
    const host::Point3d b1 = TurnedPoint(startX, kSymbolHalfWidth, angleDeg);
    const host::Point3d b2 = TurnedPoint(length, kSymbolHalfWidth, angleDeg);
    const host::Point3d b3 = TurnedPoint(length, -kSymbolHalfWidth, angleDeg);
    const host::Point3d b4 = TurnedPoint(startX, -kSymbolHalfWidth, angleDeg);
    const host::Point3d none;
    for (int index = 0; index < 4; ++index)
        tarvo::duct::AppendPlain(
            block, DuctCore_MakeOutlineSegment(2, index, none, none, none, none, b1, b2, b3, b4));
    if (whisker != 0) {
        std::unique_ptr<host::Line> tick;
        DuctCore_MakeEndTick(tick, angleDeg, legEnd);
        tarvo::duct::AppendPlain(block, std::move(tick));
    }
    tarvo::duct::AppendConnectPoint(block, legEnd);
    tarvo::duct::AppendConnectPoint(block, host::Point3d());
    return 0;
}

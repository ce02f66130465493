// Crossing helpers of the route-end and level-change symbols and the corner outline.
#include "tarvo/duct/symbols/symbol_crossings.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/routeedit/route_edit_shared.h"

#include "kxcomn/data/curve_intersections.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr double kCornerHalfWidth = 50.0;

// The side line of a leg: from corner moved across the leg by side degrees, out along the leg.
std::pair<host::Point3d, host::Point3d> CornerSideLine(const host::Point3d& corner, double legDeg,
                                                 double sideDeg)
{
    using tarvo::duct::symbols::FoldAngle;
    using tarvo::duct::symbols::Toward;
    const host::Point3d start = Toward(corner, FoldAngle(legDeg + sideDeg), kCornerHalfWidth);
    return {start, Toward(start, legDeg, DuctCore_GetSymbolLength())};
}

// Where the two side lines meet, both extended; the first one's start when they do not.
host::Point3d SideLinesMeeting(const std::pair<host::Point3d, host::Point3d>& first,
                      const std::pair<host::Point3d, host::Point3d>& second)
{
    constexpr int kBothExtended = 3;
    host::Point3d crossing = first.first;
    if (IntersectSegmentsFlat(first.first, first.second, second.first, second.second, crossing,
                              kBothExtended) != 0)
        return first.first;
    return crossing;
}

}  // namespace

void DuctCore_IntersectQuadEdges(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& q1, const host::Point3d& q2,
                                 const host::Point3d& q3, const host::Point3d& q4, int& edge,
                                 host::Point3d& point)
{
    constexpr int kWithinBoth = 0;
    const std::array<std::pair<const host::Point3d*, const host::Point3d*>, 4> edges = {
        {{&q1, &q2}, {&q2, &q3}, {&q3, &q4}, {&q4, &q1}}};
    edge = -1;
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        host::Point3d crossing;
        if (IntersectSegmentsFlat(start, end, *edges[i].first, *edges[i].second, crossing,
                                  kWithinBoth) == 0) {
            edge = i;
            point = crossing;
            return;
        }
    }
}

int DuctCore_IntersectCircleFirst(const host::Point3d& start, const host::Point3d& end,
                                  const host::Point3d& centre, double radius,
                                  host::Point3d& point)
{
    constexpr int kNeitherExtended = 0;
    std::vector<host::Point3d> crossings;
    const int result =
        RootComn_IntersectionCircleAndLine(centre, radius, start, end, crossings, kNeitherExtended);
    if (result != 0)
        return result;
    if (crossings.empty())
        return -1;
    point = crossings.front();
    return 0;
}

void DuctCore_CalcCornerOutline(const host::Point3d& corner, double bDeg, double cDeg,
                                host::Point3d& g1, host::Point3d& bLeftEnd, host::Point3d& h1,
                                host::Point3d& bRightEnd, host::Point3d& h2,
                                host::Point3d& cLeftEnd, host::Point3d& g2,
                                host::Point3d& cRightEnd)
{
    const auto bLeft = CornerSideLine(corner, bDeg, 90.0);
    const auto bRight = CornerSideLine(corner, bDeg, 270.0);
    const auto cLeft = CornerSideLine(corner, cDeg, 90.0);
    const auto cRight = CornerSideLine(corner, cDeg, 270.0);
    const host::Point3d g = SideLinesMeeting(bLeft, cRight);
    const host::Point3d h = SideLinesMeeting(cLeft, bRight);
    g1 = g;
    bLeftEnd = bLeft.second;
    h1 = h;
    bRightEnd = bRight.second;
    h2 = h;
    cLeftEnd = cLeft.second;
    g2 = g;
    cRightEnd = cRight.second;
}

void DuctCore_MakeCornerOutline(std::unique_ptr<host::Line>& first,
                                std::unique_ptr<host::Line>& second,
                                std::unique_ptr<host::Line>& third,
                                std::unique_ptr<host::Line>& fourth, const host::Point3d& corner,
                                double bDeg, double cDeg)
{
    std::array<host::Point3d, 8> points;
    DuctCore_CalcCornerOutline(corner, bDeg, cDeg, points[0], points[1], points[2], points[3],
                               points[4], points[5], points[6], points[7]);
    std::unique_ptr<host::Line>* lines[] = {&first, &second, &third, &fourth};
    for (int i = 0; i < 4; ++i) {
        *lines[i] = std::make_unique<host::Line>(points[2 * i], points[2 * i + 1]);
        (*lines[i])->SetDatabaseDefaults();
    }
}

// The stand symbol block: outline, pattern, hidden copy, connection and snap points.
#include "tarvo/duct/preview/stand_symbol_block.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/symbols/stand_outline_points.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <span>
#include <utility>

namespace {

using host::Point3d;
using tarvo::duct::symbols::FoldAngle;
using tarvo::duct::symbols::Toward;

// The round outline's default opening: the arc runs from 15 to 345 degrees.
constexpr double kArcStartDeg = 15.0;
constexpr double kArcEndDeg = 345.0;

bool StandSnapPointsOn()
{
    return tarvo::ReadOption(L"STAND_SNAP") == L"ON";
}

bool IsUnsetStandPoint(const Point3d& p)
{
    return p.x == 0.0 && p.y == 0.0 && p.z == 0.0;
}

// The line weight of the visible outline and pattern: 0.05 mm, the thinnest with the pattern
// flag (the symbol is then drawn at duct size with its inner rectangle).
host::LineWeight StandOutlineWeight(int patternFlag)
{
    return patternFlag != 0 ? host::LineWeight::W000 : host::LineWeight::W005;
}

void AppendStandEntity(host::BlockRecord& record, std::unique_ptr<host::Entity> entity,
                       host::LineWeight weight)
{
    (void)entity->SetLineWeight(weight);
    tarvo::duct::AppendPlain(record, std::move(entity));
}

void AppendStandLine(host::BlockRecord& record, const Point3d& from, const Point3d& to,
                     host::LineWeight weight)
{
    AppendStandEntity(record, std::make_unique<host::Line>(from, to), weight);
}

// A point entity on the layer with the thinnest line weight.
void AppendStandPoint(host::BlockRecord& record, const Point3d& at, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    AppendStandEntity(record, std::move(point), host::LineWeight::W000);
}

// The sixteen points of the rectangular stand in the outline calculation's order.
struct StandRectanglePoints {
    std::array<Point3d, 4> corners;  // K1..K4: top left, top right, bottom left, bottom right
    std::array<Point3d, 4> hidden;   // N1..N4, the same corners for the hidden copy
    std::array<Point3d, 4> marks;    // pattern line A (two points), pattern line B (two points)
    std::array<Point3d, 4> frame;    // Q1..Q4, the frame drawn with the pattern flag
};

// The rectangle; gives the snap points, the middles of its sides K2-K1, K3-K1, K4-K3, K4-K2.
std::array<Point3d, 4> DrawStandRectangle(host::BlockRecord& record, int pattern, double width,
                                          double height, double passThrough, int patternFlag)
{
    StandRectanglePoints p;
    auto& [k1, k2, k3, k4] = p.corners;
    auto& [n1, n2, n3, n4] = p.hidden;
    auto& [a1, a2, b1, b2] = p.marks;
    auto& [q1, q2, q3, q4] = p.frame;
    (void)DuctCore_CalcSymbolPoints(patternFlag, pattern, width, height, passThrough, Point3d(), k1,
                                    k2, k3, k4, n1, n2, n3, n4, a1, a2, b1, b2, q1, q2, q3, q4);
    const host::LineWeight weight = StandOutlineWeight(patternFlag);
    for (const auto& [from, to] : {std::pair{k1, k2}, {k1, k3}, {k2, k4}, {k3, k4}})
        AppendStandLine(record, from, to, weight);
    if (patternFlag != 0) {
        for (const auto& [from, to] : {std::pair{q1, q2}, {q1, q3}, {q2, q4}, {q3, q4}})
            AppendStandLine(record, from, to, host::LineWeight::W000);
    }
    if (!IsUnsetStandPoint(a1) && !IsUnsetStandPoint(a2))
        AppendStandLine(record, a1, a2, weight);
    if (!IsUnsetStandPoint(b2))
        AppendStandLine(record, b1, b2, weight);
    for (const auto& [from, to] : {std::pair{n1, n2}, {n2, n4}, {n4, n3}, {n3, n1}})
        tarvo::duct::AppendHidden(record, std::make_unique<host::Line>(from, to));
    const auto middle = [](const Point3d& a, const Point3d& b) {
        return Point3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
    };
    return {middle(k2, k1), middle(k3, k1), middle(k4, k3), middle(k4, k2)};
}

// The circle, or with arcFlag the arc with its opening; gives the snap points, the quadrant
// points at 90, 180, 270 and 0 degrees at the distance size.
std::array<Point3d, 4> DrawStandCircle(host::BlockRecord& record, int pattern, int arcFlag,
                                       double size, double passThrough, int patternFlag)
{
    double radius = 0.0;
    double bandOffset = 0.0;
    double startDeg = kArcStartDeg;
    double endDeg = kArcEndDeg;
    Point3d r1, r2, r3, r4;
    (void)DuctCore_CalcRoundSymbolPoints(patternFlag, pattern, size, passThrough, Point3d(), radius,
                                         bandOffset, startDeg, endDeg, r1, r2, r3, r4);
    const host::LineWeight weight = StandOutlineWeight(patternFlag);
    if (arcFlag != 0)
        AppendStandEntity(record,
                          std::make_unique<host::Arc>(Point3d(), host::Vector3d::kZAxis, radius,
                                                      host::DegToRad(FoldAngle(startDeg)),
                                                      host::DegToRad(FoldAngle(endDeg))),
                          weight);
    else
        AppendStandEntity(record,
                          std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, radius),
                          weight);
    tarvo::duct::AppendHidden(
        record, std::make_unique<host::Circle>(Point3d(), host::Vector3d::kZAxis, radius));
    if (!IsUnsetStandPoint(r1))
        AppendStandLine(record, r1, r2, weight);
    if (!IsUnsetStandPoint(r4))
        AppendStandLine(record, r3, r4, weight);
    return {Toward(Point3d(), 90.0, size), Toward(Point3d(), 180.0, size),
            Toward(Point3d(), 270.0, size), Toward(Point3d(), 0.0, size)};
}

}  // namespace

int DuctCore_MakeStandBlock(std::unique_ptr<host::BlockReference>& out, int rectangular,
                            int pattern, int arcFlag, const Point3d& insertion, double passThrough,
                            int patternFlag, double size, double height)
{
    const bool snap = StandSnapPointsOn();
    const std::span<Point3d* const> noArmEnds;
    return tarvo::duct::symbols::MakeSymbolBlock(
        out,
        tarvo::duct::symbols::SymbolRequest(L"RBS", insertion, /*scaleByDisplayFactor=*/false,
                                            noArmEnds),
        [&](host::BlockRecord& record) {
            const std::array<Point3d, 4> snapPoints =
                rectangular != 0
                    ? DrawStandRectangle(record, pattern, size, height, passThrough, patternFlag)
                    : DrawStandCircle(record, pattern, arcFlag, size, passThrough, patternFlag);
            // One connection point for each route end meeting at the stand.
            AppendStandPoint(record, Point3d(), KXCONECT_LAYER);
            AppendStandPoint(record, Point3d(), KXCONECT_LAYER);
            if (snap) {
                for (const Point3d& at : snapPoints)
                    AppendStandPoint(record, at, KXSNAP_LAYER);
            }
            return 0.0;
        });
}

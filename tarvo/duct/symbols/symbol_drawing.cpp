// The drawing steps the single-line symbol routines share.
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/symbols/end_tick.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/geom/angles.h"

#include <cmath>
#include <utility>
#include <vector>

namespace tarvo::duct::symbols {
namespace {

constexpr wchar_t kByBlock[] = L"ByBlock";
constexpr wchar_t kByLayer[] = L"ByLayer";
constexpr int kColourByBlock = 0;
constexpr int kColourByLayer = 256;

}  // namespace

host::Point3d Turned(double x, double y, double angleDeg)
{
    return Turned(host::Point3d(x, y, 0.0), angleDeg);
}

host::Point3d Turned(const host::Point3d& point, double angleDeg)
{
    if (angleDeg == 0.0)
        return point;
    const double angleRad = host::DegToRad(DuctCore_Round3(angleDeg));
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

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

void SetByBlock(host::Entity& entity)
{
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    (void)entity.SetColorIndex(kColourByBlock);
    (void)entity.SetLinetype(kByBlock);
}

void SetHidden(host::Entity& entity)
{
    (void)entity.SetLayer(KXHIDE_LAYER);
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetColorIndex(kColourByLayer);
    (void)entity.SetLinetype(kByLayer);
}

void Append(host::BlockRecord& record, std::unique_ptr<host::Entity> entity)
{
    if (entity != nullptr)
        (void)record.AppendEntity(std::move(entity));
}

void AppendLine(host::BlockRecord& record, const host::Point3d& start, const host::Point3d& end)
{
    auto line = std::make_unique<host::Line>(start, end);
    SetByBlock(*line);
    Append(record, std::move(line));
}

void AppendCircle(host::BlockRecord& record, const host::Point3d& centre, double radius)
{
    auto circle = std::make_unique<host::Circle>(centre, host::Vector3d::kZAxis, radius);
    SetByBlock(*circle);
    Append(record, std::move(circle));
}

namespace {

std::unique_ptr<host::Arc> MakeSymbolArc(const host::Point3d& centre, double radius, double startDeg,
                                   double endDeg)
{
    return std::make_unique<host::Arc>(centre, host::Vector3d::kZAxis, radius,
                                       host::DegToRad(DuctCore_Round3(startDeg)),
                                       host::DegToRad(DuctCore_Round3(endDeg)));
}

}  // namespace

void AppendArc(host::BlockRecord& record, const host::Point3d& centre, double radius,
               double startDeg, double endDeg)
{
    auto arc = MakeSymbolArc(centre, radius, startDeg, endDeg);
    SetByBlock(*arc);
    Append(record, std::move(arc));
}

void AppendEllipseArc(host::BlockRecord& record, const host::Point3d& centre, double major,
                      double minor, double majorDeg, double startDeg, double endDeg)
{
    const host::Point3d axisEnd = Toward(host::Point3d(), majorDeg, major);
    auto ellipse = std::make_unique<host::Ellipse>(
        centre, host::Vector3d::kZAxis, host::Vector3d(axisEnd.x, axisEnd.y, 0.0),
        minor / major, host::DegToRad(DuctCore_Round3(startDeg)),
        host::DegToRad(DuctCore_Round3(endDeg)));
    SetByBlock(*ellipse);
    Append(record, std::move(ellipse));
}

void AppendHiddenLine(host::BlockRecord& record, const host::Point3d& start,
                      const host::Point3d& end)
{
    auto line = std::make_unique<host::Line>(start, end);
    SetHidden(*line);
    Append(record, std::move(line));
}

void AppendHiddenArc(host::BlockRecord& record, const host::Point3d& centre, double radius,
                     double startDeg, double endDeg)
{
    auto arc = MakeSymbolArc(centre, radius, startDeg, endDeg);
    SetHidden(*arc);
    Append(record, std::move(arc));
}

void AppendConnectPoint(host::BlockRecord& record, const host::Point3d& position)
{
    auto point = std::make_unique<host::PointEntity>(position);
    (void)point->SetLayer(KXCONECT_LAYER);
    Append(record, std::move(point));
}

void AppendEndTick(host::BlockRecord& record, int whisker, double directionDeg,
                   const host::Point3d& point)
{
    if (whisker == 0)
        return;
    std::unique_ptr<host::Line> tick;
    (void)DuctCore_MakeEndTick(tick, directionDeg, point);
    Append(record, std::move(tick));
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

// Lines and circles seen along a direction, and split into pieces at parameters.
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// The vector without its part along the unit direction.
Vector3d Flatten(const Vector3d& v, const Vector3d& unit)
{
    return v - unit * v.DotProduct(unit);
}

}  // namespace

Result<Point3d> Line::ClosestPointTo(const Point3d& point, const Vector3d& along, bool extend) const
{
    if (along.IsZeroLength())
        return Status::InvalidInput;
    const Vector3d unit = along.Normal();
    const Vector3d span = Flatten(m_end - m_start, unit);
    if (span.IsZeroLength())
        return m_start;  // the line is seen end on: every point of it looks as near
    double t = Flatten(point - m_start, unit).DotProduct(span) / span.DotProduct(span);
    if (!extend)
        t = std::clamp(t, 0.0, 1.0);
    return m_start + (m_end - m_start) * t;
}

Status Line::SplitAtParams(const std::vector<double>& params,
                           std::vector<std::unique_ptr<Entity>>& parts) const
{
    const std::vector<double> cuts =
        geometry::SplitBounds(params, 0.0, Length(), GetTolerance().equalPoint, false);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        auto from = PointAtParam(cuts[i]);
        auto to = PointAtParam(cuts[i + 1]);
        if (!from || !to)
            return Status::InvalidInput;
        auto piece = geometry::CloneAs(*this);
        piece->m_start = *from;
        piece->m_end = *to;
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

Result<Point3d> Circle::ClosestPointTo(const Point3d& point, const Vector3d& along,
                                       bool extend) const
{
    auto onPlane = geometry::ProjectAlong(point, Center(), Normal(), along);
    if (!onPlane)
        return onPlane.status();
    return ClosestPointTo(*onPlane, extend);
}

Status Circle::SplitAtParams(const std::vector<double>& params,
                             std::vector<std::unique_ptr<Entity>>& parts) const
{
    constexpr double kTurn = 2 * std::numbers::pi;
    std::vector<double> wrapped;
    for (double p : params)
        wrapped.push_back(std::fmod(std::fmod(p, kTurn) + kTurn, kTurn));
    const double tol = GetTolerance().equalPoint;
    std::sort(wrapped.begin(), wrapped.end());
    std::vector<double> cuts;
    for (double p : wrapped)
        if (cuts.empty() || p - cuts.back() > tol)
            cuts.push_back(p);
    if (cuts.size() > 1 && cuts.front() + kTurn - cuts.back() <= tol)
        cuts.pop_back();  // the same cut seen from both ends of the turn
    if (cuts.size() < 2) {
        parts.push_back(geometry::CloneAs(*this));
        return Status::Ok;
    }
    cuts.push_back(cuts.front() + kTurn);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        auto arc = std::make_unique<Arc>(Center(), Normal(), Radius(), cuts[i], cuts[i + 1]);
        geometry::CopyEntityProperties(*this, *arc);
        parts.push_back(std::move(arc));
    }
    return Status::Ok;
}

}  // namespace host

// The drawing primitives of part previews: points go through the placement of the inserts being
// drawn and the view mapping of the last Draw, then onto the screen device context and, while a
// metafile is recorded, once more onto it scaled by the metafile factor.
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/preview_rules.h"
#include "kxcomn/data/dxf/preview_sampling.h"
#include "kxcomn/data/esg_kernel.h"
#include "kxcomn/data/plane_points.h"

#include "host/geom/point_vector.h"
#include "host/ui/device_context.h"
#include "host/ui/metafile.h"

#include <cmath>
#include <numbers>

using kxcomn::preview::TruncToInt;

namespace {

constexpr int kArcSegments = 30;
constexpr int kEllipseSegments = 100;

host::PointPx ScaledForMetafile(host::PointPx p, double factor)
{
    return {TruncToInt(p.x * factor), TruncToInt(p.y * factor)};
}

}  // namespace

void CAcadDxf::ConvIns(double& x, double& y)
{
    InsertTransform().Apply(x, y);
}

void CAcadDxf::ConvIns(double& length)
{
    length = InsertTransform().ApplyLength(length);
}

host::PointPx CAcadDxf::ToView(double x, double y)
{
    ConvIns(x, y);
    return {TruncToInt(m_scale * x) + m_offsetX,
            m_logicalHeight - TruncToInt(m_scale * y) - m_offsetY};
}

template <class Step>
void CAcadDxf::OnTargets(const Step& step)
{
    if (m_screen == nullptr)
        return;
    step(*m_screen, [](host::PointPx p) { return p; });
    if (m_metafile != nullptr) {
        const double factor = m_metafileFactor;
        step(*m_metafile, [factor](host::PointPx p) { return ScaledForMetafile(p, factor); });
    }
}

void CAcadDxf::MoveTo(double x, double y)
{
    const host::PointPx p = ToView(x, y);
    OnTargets([&](auto& target, auto place) { target.MoveTo(place(p)); });
}

void CAcadDxf::DrawLine(double x, double y)
{
    const host::PointPx p = ToView(x, y);
    OnTargets([&](auto& target, auto place) { target.LineTo(place(p)); });
}

void CAcadDxf::DrawLine(double x1, double y1, double x2, double y2)
{
    MoveTo(x1, y1);
    DrawLine(x2, y2);
}

void CAcadDxf::DrawCircle(double cx, double cy, double radius)
{
    ConvIns(radius);
    const int r = TruncToInt(m_scale * radius);
    if (r <= 0)
        return;
    const host::PointPx c = ToView(cx, cy);
    // Equal start and end rays draw the whole outline.
    OnTargets([&](auto& target, auto place) {
        const host::PointPx topLeft = place({c.x - r, c.y - r});
        const host::PointPx bottomRight = place({c.x + r, c.y + r});
        const host::PointPx ray = place({c.x + r, c.y});
        target.Arc({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, ray, ray);
    });
}

void CAcadDxf::DrawArc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    double placedRadius = radius;
    ConvIns(placedRadius);
    if (TruncToInt(m_scale * placedRadius) <= 0)
        return;
    // Sampled in the block's own coordinates; each point is placed on its own, so mirrored and
    // scaled inserts bend the arc with them.
    const auto points = kxcomn::preview::SampleEllipse(radius, radius, cx, cy, 0, startAngle,
                                                       endAngle, kArcSegments);
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void CAcadDxf::DrawEllipse(double cx, double cy, double majorX, double majorY, double ratio,
                           double startParam, double endParam)
{
    const double majorRadius = std::hypot(majorX, majorY);
    const double minorRadius = majorRadius * ratio;
    const double direction =
        kxcomn::DirectionRad(host::Point3d{majorX, majorY, 0}, host::Point3d{0, 0, 0}) * 180.0 /
        std::numbers::pi;

    // A parameter on a quadrant is its own angle; any other becomes the direction of its point
    // seen from the centre.
    auto angleOf = [&](double param) {
        int a = TruncToInt(param * 180.0 / std::numbers::pi + 0.5);
        if (a != 0 && a != 90 && a != 180 && a != 270 && a != 360) {
            const kxcomn::esg::Point centre{cx, cy};
            const kxcomn::esg::Point at{cx + majorRadius * std::cos(param),
                                        cy + minorRadius * std::sin(param)};
            a = TruncToInt(kxcomn::esg::AngleDeg(centre, at).value_or(0.0) + 0.5);
        }
        return a;
    };
    const int start = angleOf(startParam);
    const int end = angleOf(endParam);

    double placedRadius = majorRadius;
    ConvIns(placedRadius);
    if (TruncToInt(m_scale * placedRadius) <= 0)
        return;
    const auto points = kxcomn::preview::SampleEllipse(majorRadius, minorRadius, cx, cy, direction,
                                                       start, end, kEllipseSegments);
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void CAcadDxf::DrawEllipse2(double cx, double cy, double /*cz*/, double majorRadius,
                            double minorRadius, double direction, double startAngle,
                            double endAngle)
{
    double placedRadius = majorRadius;
    ConvIns(placedRadius);
    if (TruncToInt(m_scale * placedRadius) <= 0)
        return;
    const auto points = kxcomn::preview::SampleEllipse(majorRadius, minorRadius, cx, cy, direction,
                                                       startAngle, endAngle, kEllipseSegments);
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

// Where a new drawing frame goes (frame_place.h).
#include "tarvo/app/setup/frame_place.h"

#include "host/geom/extents.h"

#include <cmath>

namespace tarvo {

namespace {

constexpr double kGridOnPaper = 10.0;  // mm

bool OverlapInPlan(const host::Extents3d& a, const host::Extents3d& b)
{
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y &&
           b.Min().y <= a.Max().y;
}

double RoundDown(double value, double grid)
{
    return std::floor(value / grid) * grid;
}

}  // namespace

double FrameGrid(double scale)
{
    return (scale > 0.0 && std::isfinite(scale) ? scale : 1.0) * kGridOnPaper;
}

host::Point3d FramePlace(const host::Extents3d& content, const host::Extents3d& frameAtOrigin,
                         double scale)
{
    if (!content.IsValid() || !frameAtOrigin.IsValid() || OverlapInPlan(content, frameAtOrigin))
        return {};
    // Half a grid step off the content at least, so that no part of the plan lies on the
    // frame's edge (where a pick at the plan's edge would take the frame).
    const double grid = FrameGrid(scale);
    return host::Point3d(RoundDown(content.Min().x - grid / 2, grid) - frameAtOrigin.Min().x,
                         RoundDown(content.Min().y - grid / 2, grid) - frameAtOrigin.Min().y, 0.0);
}

}  // namespace tarvo

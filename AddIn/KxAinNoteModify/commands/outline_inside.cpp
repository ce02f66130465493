// The odd-crossing inside test of a closed outline.
#include "AddIn/KxAinNoteModify/commands/outline_inside.h"

#include <algorithm>
#include <cmath>

namespace kxnotemodify {

int CountOutlineCrossings(const host::Point2d& point, std::span<const host::Point2d> vertices)
{
    int crossings = 0;
    const std::size_t count = vertices.size();
    const double endX = point.x + kInsideTestLength;
    for (std::size_t i = 0; i < count; ++i) {
        const host::Point2d& a = vertices[i];
        const host::Point2d& b = vertices[(i + 1) % count];
        // Half-open in y: an edge counts when it spans the segment's line with one end strictly
        // above, so a vertex where the outline only touches the line is not counted.
        if ((a.y > point.y) == (b.y > point.y))
            continue;
        const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= point.x && x <= endX)
            ++crossings;
    }
    return crossings;
}

bool IsOnOutline(const host::Point2d& point, std::span<const host::Point2d> vertices,
                 double tolerance)
{
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const host::Point2d& a = vertices[i];
        const host::Point2d& b = vertices[(i + 1) % count];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        double t = 0.0;
        if (length2 > 0.0)
            t = std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / length2, 0.0, 1.0);
        const double ex = a.x + t * dx - point.x, ey = a.y + t * dy - point.y;
        if (std::sqrt(ex * ex + ey * ey) <= tolerance)
            return true;
    }
    return false;
}

bool IsInsideClosedOutline(const host::Point2d& point, std::span<const host::Point2d> vertices)
{
    if (vertices.size() < 3)
        return false;
    if (IsOnOutline(point, vertices))
        return true;
    return CountOutlineCrossings(point, vertices) % 2 == 1;
}

}  // namespace kxnotemodify

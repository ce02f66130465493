// Appending helpers of a sketch.
#include "partgeom/kit/sketch.h"

namespace partgeom::kit {

void Sketch::Line(const host::Point2d& from, const host::Point2d& to)
{
    m_elements.push_back({LineShape{from, to}, Role::Visible, {}, kContinuous});
}

void Sketch::Path(std::initializer_list<host::Point2d> points)
{
    const host::Point2d* previous = nullptr;
    for (const host::Point2d& point : points) {
        if (previous != nullptr)
            Line(*previous, point);
        previous = &point;
    }
}

void Sketch::Outline(std::initializer_list<host::Point2d> vertices)
{
    PolylineShape outline;
    for (const host::Point2d& vertex : vertices)
        outline.vertices.push_back({vertex, 0.0});
    m_elements.push_back({std::move(outline), Role::Hide, {}, kContinuous});
}

// GCC 12 at -O3 sees the move of a point element into the list reach the other shapes'
// members, and calls them uninitialized (a false positive).
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC-only warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void Sketch::ConnectPoint(const host::Point2d& at)
{
    m_elements.push_back({PointShape{at}, Role::Connect, {}, {}});
}

void Sketch::SnapPoint(const host::Point2d& at)
{
    m_elements.push_back({PointShape{at}, Role::Snap, {}, {}});
}
#pragma GCC diagnostic pop

void Sketch::Append(const Sketch& other)
{
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
}

}  // namespace partgeom::kit

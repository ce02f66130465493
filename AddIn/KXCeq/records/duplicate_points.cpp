#include "AddIn/KXCeq/records/duplicate_points.h"

#include "host/geom/tolerance.h"

#include <cstddef>

namespace kxceq {

void CeqImport_RemoveDuplicatePoints(std::vector<host::Point3d>& points)
{
    const host::Tolerance& tolerance = host::GetTolerance();
    for (std::size_t kept = 0; kept + 1 < points.size(); ++kept) {
        // From the last point back to the one after the kept one, as the host's own loop goes.
        for (std::size_t later = points.size() - 1; later > kept; --later) {
            if (points[later].IsEqualTo(points[kept], tolerance))
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(later));
        }
    }
}

}  // namespace kxceq

// The corners and angle of a section block, as the bar reads them.
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/entities.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <cmath>

// Gives the box of the block's outline along the drawing axes, not turned with the section: p1
// lower left, p2 upper right, p3 lower right, p4 upper left, all with z 0. The outputs stay
// untouched when false is returned.
bool CGentaniJob01::GetSectionBlockCorners(host::ObjectId sectionId, host::Point3d& p1,
                                           host::Point3d& p2, host::Point3d& p3,
                                           host::Point3d& p4, double& angleDeg)
{
    auto reference = host::OpenForRead<host::BlockReference>(sectionId);
    if (!reference)
        return false;
    gentani::PointList vertices = gentani::FirstBlockPolylineVertices(*reference);
    if (vertices.empty())
        return false;
    const host::Matrix3d transform = reference->BlockTransform();
    host::Extents3d box;
    // Each vertex is stored back transformed, so the side direction below includes the block's own
    // rotation.
    for (host::Point3d& vertex : vertices)
        box.AddPoint(vertex = transform * vertex);
    p1 = {box.Min().x, box.Min().y, 0};
    p2 = {box.Max().x, box.Max().y, 0};
    p3 = {box.Max().x, box.Min().y, 0};
    p4 = {box.Min().x, box.Max().y, 0};
    // With another number of vertices angleDeg keeps the caller's value, though the result is
    // still true. A side at 270 gives 90, and one at 180 gives 0.
    if (vertices.size() == 4) {
        // The direction of the first side in whole degrees, folded into a half turn.
        double angle = ApiComn_ConvToAngle(gentani::DirectionDeg(vertices[0], vertices[1]) * M_PI /
                                           180.0);
        while (angle >= 180.0)
            angle -= 180.0;
        angleDeg = angle;
    }
    return true;
}

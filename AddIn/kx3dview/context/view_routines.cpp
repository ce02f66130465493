// View records set up from the current view direction.
#include "AddIn/kx3dview/context/view_routines.h"

#include "host/db/view_records.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

namespace kx3d {

bool SetViewFromViewDirection(host::ViewRecord& record, const host::Point3d& centre)
{
    const host::Point3d inUcs = host::GetVarPoint(L"VIEWDIR");
    auto inWorld = host::TransformPoint(inUcs, host::CoordSys::User, host::CoordSys::World, true);
    if (!inWorld)
        return false;
    const host::Vector3d direction(inWorld->x, inWorld->y, inWorld->z);
    // A zero-length direction gives WorldToPlane no normal to work with, so the record is left
    // unchanged, as it is after a failed transform.
    if (direction.Length() == 0.0)
        return false;
    // Starting from the record's own parameters keeps those this function does not set.
    host::ViewRecordParams view = record.View();
    view.direction = direction;
    const host::Point3d seen = host::Matrix3d::WorldToPlane(direction) * centre;
    view.center = host::Point2d(seen.x, seen.y);
    return record.SetView(view) == host::Status::Ok;
}

}  // namespace kx3d

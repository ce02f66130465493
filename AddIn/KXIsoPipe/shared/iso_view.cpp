#include "AddIn/KXIsoPipe/shared/iso_view.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

namespace kxisopipe {

host::Vector3d IsoViewDirection(int choice)
{
    switch (choice) {
    case 0:
        return {-1, -1, 1};
    case 1:
        return {1, -1, 1};
    case 2:
        return {1, 1, 1};
    default:
        return {-1, 1, 1};
    }
}

ViewAxes ViewAxesOf(const host::Vector3d& viewDirection, double twistRad)
{
    ViewAxes axes;
    axes.z = viewDirection.Normal();
    axes.x = axes.z.PerpVector().Normal();
    (void)axes.x.RotateBy(twistRad, -axes.z);
    axes.y = axes.z.CrossProduct(axes.x);
    return axes;
}

ViewAxes CurrentViewAxes()
{
    const host::Point3d direction = host::GetVarPoint(L"VIEWDIR");
    host::Vector3d world(direction.x, direction.y, direction.z);
    if (const auto turned =
            host::TransformPoint(direction, host::CoordSys::User, host::CoordSys::World, true))
        world = host::Vector3d(turned->x, turned->y, turned->z);
    return ViewAxesOf(world, host::GetVarReal(L"VIEWTWIST"));
}

void MoveEntityZ(host::ObjectId id, double dz)
{
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (entity)
        (void)entity->TransformBy(host::Matrix3d::Translation({0, 0, dz}));
}

}  // namespace kxisopipe

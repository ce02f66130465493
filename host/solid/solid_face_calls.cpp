// The host library's face, sweep and faceted-solid calls (solid_faces.h, swept_solids.h,
// faceted_solids.h): each goes to the kernel module, loaded by the first solid or region (see
// detail/kernel_calls.h).
#include "host/solid/detail/kernel_calls.h"

#include "host/db/entity.h"
#include "host/solid/faceted_solids.h"
#include "host/solid/solid_faces.h"
#include "host/solid/swept_solids.h"

namespace host {

using solid_detail::Kernel;

// A solid or a region to start from means the kernel is loaded already.
std::vector<SolidRegion> PlanarFaceRegions(const SolidModel& model)
{
    return Kernel().planarFaceRegions(model);
}

std::optional<SolidCylinder> CylinderOf(const SolidModel& model)
{
    return Kernel().cylinderOf(model);
}

std::vector<std::unique_ptr<Entity>> RegionCurves(const SolidRegion& region)
{
    return Kernel().regionCurves(region);
}

Result<SolidRegion> TransformedRegion(const SolidRegion& region, const Matrix3d& m)
{
    return Kernel().transformedRegion(region, m);
}

Result<SolidModel> SweepRegionAlong(const SolidRegion& region, const Vector3d& along)
{
    return Kernel().sweepRegionAlong(region, along);
}

// The first solid of a process may be a faceted one: the kernel is loaded here when it is not.
Result<SolidModel> SolidFromFacets(const std::vector<std::vector<Point3d>>& faces)
{
    const auto kernel = solid_detail::KernelOrError();
    if (!kernel)
        return kernel.error();
    return (*kernel)->solidFromFacets(faces);
}

}  // namespace host

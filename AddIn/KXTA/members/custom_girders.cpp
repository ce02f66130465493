/*
 * Asks the custom-object module about one girder through functions looked up by name in the main
 * plug-in. Each query gets its function from one helper, and a null from it ends the query with
 * false. An answer of 0 from the module counts as success. Crossings come back as a flat point
 * list, which is then cut into outlines and measured.
 */
#include "AddIn/KXTA/members/custom_girders.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxta {

namespace {

using AttributeFn = int (*)(host::ObjectId, void*, void*, void*, void*, void*, void*) noexcept;
using GirderFloorFn = int (*)(host::ObjectId, void*) noexcept;
using OutlineFn = int (*)(host::ObjectId, void*, void*) noexcept;
using CrossFn = int (*)(host::ObjectId, host::Matrix3d, host::Point3d, host::Point3d, void*,
                        void*, void*) noexcept;

constexpr std::size_t kOutlinePoints = 5;

template <class Fn>
Fn Forwarder(const char* name)
{
    if (!KxTa_HasCustomObjects())
        return nullptr;
    return kxaddin::MainExportAs<Fn>(name);
}

}  // namespace

// On false the attributes may already be filled in part, since the floor height is asked for last.
bool GetGirderAttributes(host::ObjectId girder, GirderAttributes& attributes)
{
    const auto get = Forwarder<AttributeFn>("KXAddinCustomObj_GetGirderAttribute");
    if (get == nullptr)
        return false;
    double* v = attributes.values;
    if (get(girder, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 0)
        return false;
    const auto floor = Forwarder<GirderFloorFn>("KXAddinCustomObj_GetGirderFloorHeight");
    return floor != nullptr && floor(girder, &attributes.floorHeight) == 0;
}

bool GetGirderOutline(host::ObjectId girder, GirderOutline& outline)
{
    const auto get = Forwarder<OutlineFn>("KXAddinCustomObj_GetGirderBodyPolyline1");
    return get != nullptr && get(girder, &outline.points, &outline.bulges) == 0;
}

std::vector<GirderCrossing> CrossingsOfOutlines(const std::vector<host::Point3d>& points)
{
    std::vector<GirderCrossing> crossings;
    // Needs points k to k + 2, so 10 points give outlines at 0 and 5, while one or two points left
    // over give none.
    for (std::size_t k = 0; k + 2 < points.size(); k += kOutlinePoints)
        crossings.push_back({Distance3D(points[k + 1], points[k + 2]),
                             Distance3D(points[k], points[k + 1]), points[k + 2].z});
    return crossings;
}

bool GetGirderCrossings(host::ObjectId girder, const host::Matrix3d& transform,
                        host::Point3d start, host::Point3d end, std::vector<host::Point3d>& points,
                        double& floorHeight, std::vector<GirderCrossing>& crossings)
{
    crossings.clear();
    const auto cross = Forwarder<CrossFn>("KXAddinCustomObj_GetIntersectPoint");
    if (cross == nullptr)
        return false;
    // The segment is laid flat on copies, so the caller's points keep their elevations.
    start.z = 0.0;
    end.z = 0.0;
    int first = 0, second = 0;
    if (cross(girder, transform, start, end, &points, &first, &second) != 0)
        return false;
    const auto floor = Forwarder<GirderFloorFn>("KXAddinCustomObj_GetGirderFloorHeight");
    if (floor == nullptr)
        return false;
    (void)floor(girder, &floorHeight);  // its answer is not looked at
    // Reached only after both lookups succeeded; on a false return the list stays empty, as it was
    // cleared first.
    crossings = CrossingsOfOutlines(points);
    return true;
}

}  // namespace kxta

// The kernel module's one export: the table of its calls, which the host library's solids and
// regions go through (detail/kernel_calls.h).
#include "host/solid/detail/kernel_calls.h"
#include "host/solid/detail/kernel_shapes.h"

namespace host::solid_kernel {

namespace {

// Designated initialisers must follow the order in which KernelCalls declares its members, and a
// member left out becomes a null pointer without an error. Each Impl allocated here with new goes
// back through dropRegion or dropModel, so this module also deletes it. Copying a model's Impl is
// memberwise: the copy shares the mesh cache and the text and extents memos through their shared
// pointers.
const solid_detail::KernelCalls kCalls{
    .newRegion = [] { return new SolidRegion::Impl(); },
    .copyRegion = [](const SolidRegion::Impl& other) { return new SolidRegion::Impl(other); },
    .assignRegion = [](SolidRegion::Impl& to, const SolidRegion::Impl& from) { to = from; },
    .dropRegion = [](SolidRegion::Impl* impl) { delete impl; },
    .regionFromCircle = &RegionFromCircle,
    .regionFromClosedChain = &RegionFromClosedChain,
    .regionFromOutlines = &RegionFromOutlines,
    .regionArea = &RegionArea,
    .regionNormal = &RegionNormal,
    .regionCurves = &RegionCurves,
    .transformedRegion = &TransformedRegion,
    .copyModel = [](const SolidModel::Impl& other) { return new SolidModel::Impl(other); },
    .assignModel = [](SolidModel::Impl& to, const SolidModel::Impl& from) { to = from; },
    .dropModel = [](SolidModel::Impl* impl) { delete impl; },
    .box = &Box,
    .frustum = &Frustum,
    .sphere = &Sphere,
    .prism = &Prism,
    .extrude = &Extrude,
    .sweep = &Sweep,
    .revolve = &Revolve,
    .fromText = &FromText,
    .combined = &Combined,
    .enlargedAboutCentre = &EnlargedAboutCentre,
    .transformed = &Transformed,
    .volume = &Volume,
    .extents = &Extents,
    .triangulated = &Triangulated,
    .toText = &ToText,
    .planarFaceRegions = &PlanarFaceRegions,
    .sweepRegionAlong = &SweepRegionAlong,
    .solidFromFacets = &SolidFromFacets,
    .cylinderOf = &CylinderOf,
};

}  // namespace

}  // namespace host::solid_kernel

// C linkage keeps the symbol unmangled, so it must stay spelled exactly as kKernelCallsExport;
// default visibility exports it even in a build that hides symbols.
extern "C" __attribute__((visibility("default"))) const host::solid_detail::KernelCalls*
KxSolidKernelCalls()
{
    // The table is static, so the caller must not free it, and the pointer holds only while this
    // module stays loaded.
    return &host::solid_kernel::kCalls;
}

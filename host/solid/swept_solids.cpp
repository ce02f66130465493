/*
 * Rules out unusable vectors by arithmetic, then has Open CASCADE build a prism from the region's
 * face and returns kernel failures as an Error.
 */
#include "host/solid/swept_solids.h"

#include "host/solid/detail/kernel_shapes.h"

#include <BRepPrimAPI_MakePrism.hxx>
#include <Standard_Failure.hxx>
#include <cmath>

namespace host {

namespace solid_detail {
Result<SolidModel> ModelOf(const TopoDS_Shape& shape, const wchar_t* what);
}  // namespace solid_detail

namespace {

// Below this share of the vector's length across the region, the vector lies in its plane.
constexpr double kSweepInPlane = 1e-9;

}  // namespace

Result<SolidModel> solid_kernel::SweepRegionAlong(const SolidRegion& region, const Vector3d& along)
{
    const double length = along.Length();
    // Must precede the plane test, which a NaN would pass because comparisons with NaN are false.
    if (!std::isfinite(length) || length == 0.0)
        return Error{Status::InvalidInput, L"a swept solid needs a direction of some length"};
    // The limit grows with the length: for a normal of (0, 0, 1), the vector (1000, 0, 1e-7) gives
    // 1e-7 against 1e-6 and is refused.
    if (std::abs(along.DotProduct(region.Normal())) <= kSweepInPlane * length)
        return Error{Status::InvalidInput, L"a swept solid's direction lies in its region's plane"};
    try {
        const TopoDS_Face& face = region.Internals().face;
        return solid_detail::ModelOf(
            BRepPrimAPI_MakePrism(face, solid_detail::ToKernel(along)).Shape(), L"swept solid");
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, L"swept solid: the kernel refused the input"};
    }
}

}  // namespace host

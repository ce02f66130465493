// The solid and region types of the host library: each call goes to the kernel module, which the
// first of them loads (see detail/kernel_calls.h). Only the triangle arithmetic lives here.
#include "host/solid/detail/kernel_calls.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/solid/detail/module_table.h"

#include <cstdio>
#include <cstdlib>

// Defined only where a program links the kernel module's files itself (the fuzz targets): such a
// program takes the table it holds instead of loading the module.
extern "C" [[gnu::weak]] const host::solid_detail::KernelCalls* KxSolidKernelCalls();

namespace host {

namespace solid_detail {

// Hands out the kernel's call table, or the error that kept it from loading. Callers share the one
// static table, and the lambda says how to fill it.
Result<const KernelCalls*> KernelOrError()
{
    static ModuleTable<KernelCalls> kernel;
    // The address of the weak function is null unless the program links a definition, so it serves
    // as the switch between the linked table and the module file.
    return kernel.Get([](ModuleTable<KernelCalls>& table) {
        if (&KxSolidKernelCalls != nullptr)
            table.Take(KxSolidKernelCalls());
        else
            table.LoadBeside(ThisModule(), kKernelModuleFile, kKernelCallsExport,
                             L"the solid modeller cannot be loaded: ");
    });
}

// For calls that have no way to report a missing kernel: the message goes to stderr and the
// process ends. Code that may be the first to need the kernel and can return an error uses
// KernelOrError instead.
const KernelCalls& Kernel()
{
    auto calls = KernelOrError();
    if (!calls) {
        std::fprintf(stderr, "%s\n", ToUtf8(calls.error().message).c_str());
        std::abort();
    }
    return **calls;
}

}  // namespace solid_detail

using solid_detail::Kernel;
using solid_detail::KernelCalls;

namespace solid_calls_steps {

// A factory's answer: the kernel's, or why the kernel cannot be had.
template <class T, class Call>
Result<T> FromKernel(Call call)
{
    // The call runs before FromKernel returns, so the factories' lambdas may capture their
    // arguments by reference.
    auto kernel = solid_detail::KernelOrError();
    if (!kernel)
        return kernel.error();
    return call(**kernel);
}

}  // namespace solid_calls_steps

using solid_calls_steps::FromKernel;

double SolidMesh::Volume() const
{
    // The divergence theorem over the triangles: a sixth of the summed triple products.
    double sum = 0;
    // Each triple product is six times the signed volume of the tetrahedron from the origin to the
    // triangle; in a closed mesh the surplus cancels wherever the origin lies. The tetrahedron on
    // the origin and the three unit points gets 1 from its slanted face and 0 from the others, so
    // 1/6, or -1/6 with its triangles turned round. FacedOutward relies on that sign. Indices
    // after the last full three are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3d a = points[triangles[i]].AsVector();
        const Vector3d b = points[triangles[i + 1]].AsVector();
        const Vector3d c = points[triangles[i + 2]].AsVector();
        sum += a.DotProduct(b.CrossProduct(c));
    }
    return sum / 6.0;
}

// The kernel made the impl, so the kernel must free it too.
void SolidRegion::Drop::operator()(Impl* impl) const
{
    if (impl != nullptr)
        Kernel().dropRegion(impl);
}

// Even an empty region gets its impl from the kernel, so unlike the factories this constructor
// ends the process when there is no kernel.
SolidRegion::SolidRegion() : m_impl(Kernel().newRegion()) {}
SolidRegion::SolidRegion(ImplPtr impl) : m_impl(std::move(impl)) {}
// Takes over an impl that is already made; nothing is copied.
SolidRegion SolidRegion::Adopt(ImplPtr impl)
{
    return SolidRegion(std::move(impl));
}
SolidRegion::~SolidRegion() = default;
// The kernel makes a second impl, so each region frees its own. The other region must hold one,
// which a moved-from region does not.
SolidRegion::SolidRegion(const SolidRegion& other) : m_impl(Kernel().copyRegion(*other.m_impl)) {}
SolidRegion& SolidRegion::operator=(const SolidRegion& other)
{
    // A moved-from region has no impl to assign into, so it gets a new copy; otherwise the impl it
    // has is assigned in place.
    if (m_impl == nullptr)
        m_impl.reset(Kernel().copyRegion(*other.m_impl));
    else
        Kernel().assignRegion(*m_impl, *other.m_impl);
    return *this;
}
SolidRegion::SolidRegion(SolidRegion&&) noexcept = default;
SolidRegion& SolidRegion::operator=(SolidRegion&&) noexcept = default;

Result<SolidRegion> SolidRegion::FromCircle(const Point3d& center, const Vector3d& normal,
                                            double radius)
{
    return FromKernel<SolidRegion>(
        [&](const KernelCalls& kernel) { return kernel.regionFromCircle(center, normal, radius); });
}

Result<SolidRegion> SolidRegion::FromClosedChain(const std::vector<Point3d>& points)
{
    return FromKernel<SolidRegion>(
        [&](const KernelCalls& kernel) { return kernel.regionFromClosedChain(points); });
}

Result<SolidRegion> SolidRegion::FromOutlines(const std::vector<SolidRegion>& outlines)
{
    return FromKernel<SolidRegion>(
        [&](const KernelCalls& kernel) { return kernel.regionFromOutlines(outlines); });
}

double SolidRegion::Area() const
{
    return Kernel().regionArea(*this);
}

Vector3d SolidRegion::Normal() const
{
    return Kernel().regionNormal(*this);
}

void SolidModel::Drop::operator()(Impl* impl) const
{
    if (impl != nullptr)
        Kernel().dropModel(impl);
}

SolidModel::SolidModel(ImplPtr impl) : m_impl(std::move(impl)) {}
SolidModel SolidModel::Adopt(ImplPtr impl)
{
    return SolidModel(std::move(impl));
}
// m_recordHistory sits beside the impl, where copyModel does not see it, so it is copied
// separately here and in the assignment.
SolidModel::SolidModel(const SolidModel& other)
    : m_impl(Kernel().copyModel(*other.m_impl)), m_recordHistory(other.m_recordHistory)
{
}
SolidModel& SolidModel::operator=(const SolidModel& other)
{
    if (m_impl == nullptr)
        m_impl.reset(Kernel().copyModel(*other.m_impl));
    else
        Kernel().assignModel(*m_impl, *other.m_impl);
    m_recordHistory = other.m_recordHistory;
    return *this;
}
SolidModel::SolidModel(SolidModel&&) noexcept = default;
SolidModel& SolidModel::operator=(SolidModel&&) noexcept = default;
SolidModel::~SolidModel() = default;


// This and the factories below may be the first kernel call of a process, so they go through
// FromKernel and return a load failure as an error.
Result<SolidModel> SolidModel::Box(double lengthX, double widthY, double heightZ)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.box(lengthX, widthY, heightZ); });
}

Result<SolidModel> SolidModel::Frustum(double height, double baseRadius, double topRadius)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.frustum(height, baseRadius, topRadius); });
}

Result<SolidModel> SolidModel::Sphere(double radius)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.sphere(radius); });
}

Result<SolidModel> SolidModel::Prism(double height, int sides, double circumRadius)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.prism(height, sides, circumRadius); });
}

Result<SolidModel> SolidModel::Extrude(const SolidRegion& region, double height, double taperRad)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.extrude(region, height, taperRad); });
}

Result<SolidModel> SolidModel::Sweep(const SolidRegion& region, const std::vector<Point3d>& path,
                                     double rollRad)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.sweep(region, path, rollRad); });
}

Result<SolidModel> SolidModel::Revolve(const SolidRegion& region, const Point3d& axisPoint,
                                       const Vector3d& axisDirection, double angleRad)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.revolve(region, axisPoint, axisDirection, angleRad); });
}

Result<SolidModel> SolidModel::FromText(std::string_view text)
{
    return FromKernel<SolidModel>(
        [&](const KernelCalls& kernel) { return kernel.fromText(text); });
}

// A model in hand means the kernel is loaded, so Kernel() is enough here and an error can only be
// the kernel's own answer.
Result<SolidModel> SolidModel::Combined(SolidBoolean operation, const SolidModel& other) const
{
    return Kernel().combined(*this, operation, other);
}

Result<SolidModel> SolidModel::CommonVolume(const SolidModel& first, const SolidModel& second)
{
    return first.Combined(SolidBoolean::Intersect, second);
}

Result<SolidModel> SolidModel::EnlargedAboutCentre(double factor) const
{
    return Kernel().enlargedAboutCentre(*this, factor);
}

Result<SolidModel> SolidModel::Transformed(const Matrix3d& m) const
{
    return Kernel().transformed(*this, m);
}

double SolidModel::Volume() const
{
    return Kernel().volume(*this);
}

Extents3d SolidModel::GetExtents() const
{
    return Kernel().extents(*this);
}

SolidMesh SolidModel::Triangulated(double chordTolerance) const
{
    // Zero, negative values and NaN all fail the comparison and get kSolidFacetTolerance; 0.5 goes
    // through unchanged.
    return Kernel().triangulated(*this, chordTolerance > 0 ? chordTolerance : kSolidFacetTolerance);
}

SolidMesh SolidModel::FileFacets() const
{
    // The request travels in the tolerance's place and goes straight to the kernel, because
    // Triangulated replaces any value not above zero with its default.
    return Kernel().triangulated(*this, solid_detail::kFileFacetsRequest);
}

std::string SolidModel::ToText() const
{
    return Kernel().toText(*this);
}

}  // namespace host

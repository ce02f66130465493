// The exact solids of the host: primitives, swept and turned regions and Boolean combinations,
// modelled by the kernel behind SolidModel::Impl. Part of the kernel module: the host library's
// SolidModel calls these through the module's table (detail/kernel_calls.h).
#include "host/solid/solid_model.h"

#include "host/geom/matrix.h"
#include "host/solid/detail/kernel_operations.h"
#include "host/solid/detail/kernel_shapes.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <array>
#include <cmath>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>
#include <numbers>
#include <sstream>

namespace host {

using solid_detail::ToKernel;

namespace solid_model_steps {

// Volumes below this are nothing left over (drawing units cubed).
constexpr double kEmptyVolume = 1e-9;

bool IsPositive(double value)
{
    return value > 0.0 && std::isfinite(value);
}

Error Refusal(const wchar_t* reason)
{
    return Error{Status::InvalidInput, reason};
}

double ShapeVolume(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return 0.0;
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

// The region's plane origin: the centre of its area.
gp_Pnt RegionCentre(const TopoDS_Face& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.CentreOfMass();
}

}  // namespace solid_model_steps

using namespace solid_model_steps;

namespace solid_detail {

Result<SolidModel> ModelOf(const TopoDS_Shape& shape, const wchar_t* what);

// A kernel result as a solid: refused when the kernel made nothing valid or nothing of volume.
Result<SolidModel> ModelOf(const TopoDS_Shape& shape, const wchar_t* what)
{
    if (shape.IsNull() || !BRepCheck_Analyzer(shape).IsValid())
        return Error{Status::InvalidInput, std::wstring(what) + L": the kernel made no valid solid"};
    const double volume = ShapeVolume(shape);
    if (!std::isfinite(volume) || std::abs(volume) <= kEmptyVolume)
        return Error{Status::NullExtents, std::wstring(what) + L": nothing of volume"};
    TopoDS_Shape kept = shape;
    // A solid turned inside out by its construction is turned back, so volumes stay positive.
    if (volume < 0)
        kept.Reverse();
    auto impl = NewModelImpl();
    impl->shape = kept;
    impl->volume = std::abs(volume);
    impl->meshes = std::make_shared<SolidMeshCache>(kept);
    return SolidModel::Adopt(std::move(impl));
}

}  // namespace solid_detail

namespace solid_model_steps {

// Every kernel call runs inside this guard: the kernel reports failures by throwing.
template <class Make>
Result<SolidModel> Modelled(const wchar_t* what, Make make)
{
    try {
        return solid_detail::ModelOf(make(), what);
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, std::wstring(what) + L": the kernel refused the input"};
    }
}

// True when the boxes of the two shapes (each holding its shape and its tolerances) do not meet.
bool BoxesApart(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    Bnd_Box boxA, boxB;
    BRepBndLib::Add(a, boxA, false);
    BRepBndLib::Add(b, boxB, false);
    return !boxA.IsVoid() && !boxB.IsVoid() && boxA.IsOut(boxB);
}

// A primitive of these sizes and volume needs no check: every size is one the kernel models
// exactly (none below its confusion distance) and the volume is above nothing.
bool PrimitiveIsSound(std::initializer_list<double> sizes, double volume)
{
    for (double size : sizes) {
        if (!(size > Precision::Confusion()))
            return false;
    }
    return std::isfinite(volume) && volume > kEmptyVolume;
}

// A primitive: taken as made when its sizes are sound, sharing its triangles with every other of
// the same kind and key (the sizes that make it); else through the checks like any other step.
template <class Make>
Result<SolidModel> Primitive(const wchar_t* what, solid_detail::PrimitiveKind kind,
                             const std::array<double, 3>& key, bool sound, double volume,
                             Make make, solid_detail::SolidMeshCache::OwnMesher mesher = {})
{
    if (!sound)
        return Modelled(what, make);
    try {
        auto impl = solid_detail::NewModelImpl();
        impl->shape = make();
        impl->volume = volume;
        impl->meshes = solid_detail::SharedPrimitiveMeshes(kind, key[0], key[1], key[2], make,
                                                            std::move(mesher));
        return SolidModel::Adopt(std::move(impl));
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, std::wstring(what) + L": the kernel refused the input"};
    }
}

}  // namespace solid_model_steps

namespace solid_kernel {

Result<SolidModel> Box(double lengthX, double widthY, double heightZ)
{
    if (!IsPositive(lengthX) || !IsPositive(widthY) || !IsPositive(heightZ))
        return Refusal(L"a box needs sizes above zero");
    const double volume = lengthX * widthY * heightZ;
    return Primitive(L"box", solid_detail::PrimitiveKind::Box, {lengthX, widthY, heightZ},
                     PrimitiveIsSound({lengthX, widthY, heightZ}, volume), volume, [=] {
                         return BRepPrimAPI_MakeBox(
                                    gp_Pnt(-lengthX / 2, -widthY / 2, -heightZ / 2), lengthX,
                                    widthY, heightZ)
                             .Shape();
                     });
}

Result<SolidModel> Frustum(double height, double baseRadius, double topRadius)
{
    if (!IsPositive(height) || !IsPositive(baseRadius) || !(topRadius >= 0.0) ||
        !std::isfinite(topRadius))
        return Refusal(L"a frustum needs a height and base radius above zero");
    const double volume = std::numbers::pi * height *
                          (baseRadius * baseRadius + baseRadius * topRadius +
                           topRadius * topRadius) / 3;
    // A cone closed in a point has no top to size, and a cylinder no slope; any other top and
    // slope are sizes the kernel must model.
    const bool cone = topRadius != baseRadius;
    const bool sound =
        PrimitiveIsSound({height, baseRadius}, volume) &&
        (topRadius == 0.0 || topRadius > Precision::Confusion()) &&
        (!cone || std::abs(baseRadius - topRadius) > Precision::Confusion());
    return Primitive(L"frustum", solid_detail::PrimitiveKind::Frustum,
                     {height, baseRadius, topRadius}, sound, volume, [=]() -> TopoDS_Shape {
                         const gp_Ax2 base(gp_Pnt(0, 0, -height / 2), gp::DZ());
                         if (!cone)
                             return BRepPrimAPI_MakeCylinder(base, baseRadius, height).Shape();
                         return BRepPrimAPI_MakeCone(base, baseRadius, topRadius, height).Shape();
                     },
                     [=] { return solid_detail::FrustumMesh(height, baseRadius, topRadius); });
}

Result<SolidModel> Sphere(double radius)
{
    if (!IsPositive(radius))
        return Refusal(L"a sphere needs a radius above zero");
    const double volume = 4 * std::numbers::pi * radius * radius * radius / 3;
    return Primitive(L"sphere", solid_detail::PrimitiveKind::Sphere, {radius, 0.0, 0.0},
                     PrimitiveIsSound({radius}, volume), volume,
                     [=] { return BRepPrimAPI_MakeSphere(radius).Shape(); });
}

Result<SolidModel> Prism(double height, int sides, double circumRadius)
{
    if (!IsPositive(height) || !IsPositive(circumRadius) || sides < 3)
        return Refusal(L"a prism needs three sides, a height and a radius above zero");
    std::vector<Point3d> corners;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        corners.push_back({circumRadius * std::cos(angle), circumRadius * std::sin(angle),
                           -height / 2});
    }
    auto base = SolidRegion::FromClosedChain(corners);
    if (!base)
        return base.error();
    return Extrude(*base, height, 0.0);
}

Result<SolidModel> Extrude(const SolidRegion& region, double height, double taperRad)
{
    if (height == 0.0 || !std::isfinite(height) || !std::isfinite(taperRad))
        return Refusal(L"an extrusion needs a height");
    if (std::abs(taperRad) >= std::numbers::pi / 2)
        return Refusal(L"an extrusion's taper must stay below a right angle");
    const TopoDS_Face& face = region.Internals().face;
    const Vector3d normal = region.Normal();
    const gp_Vec along = ToKernel(normal) * height;
    if (taperRad == 0.0)
        return Modelled(L"extrusion", [&] { return BRepPrimAPI_MakePrism(face, along).Shape(); });
    const auto operations = solid_detail::OperationsOrError();
    if (!operations)
        return operations.error();
    return Modelled(L"tapered extrusion", [&]() -> TopoDS_Shape {
        // The outline drawn in about the region's centre: the top outline of a ruled loft.
        const double inset = std::abs(height) * std::tan(taperRad);
        const gp_Pnt centre = RegionCentre(face);
        TopoDS_Wire bottom = BRepTools::OuterWire(face);
        double size = 0;
        for (TopExp_Explorer v(bottom, TopAbs_VERTEX); v.More(); v.Next())
            size = std::max(size, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())).Distance(centre));
        if (!(size - inset > 0))
            throw Standard_Failure("the taper closes the outline");
        gp_Trsf shrink;
        shrink.SetScale(centre, (size - inset) / size);
        gp_Trsf lift;
        lift.SetTranslation(along);
        TopoDS_Wire top =
            TopoDS::Wire(BRepBuilderAPI_Transform(bottom, lift * shrink, true).Shape());
        return (*operations)->loft(bottom, top);
    });
}

Result<SolidModel> Sweep(const SolidRegion& region, const std::vector<Point3d>& path,
                                     double rollRad)
{
    std::vector<Point3d> chain;
    for (const Point3d& p : path) {
        if (chain.empty() || chain.back().DistanceTo(p) > 1e-9)
            chain.push_back(p);
    }
    if (chain.size() < 2)
        return Refusal(L"a sweep needs a path of two distinct points");
    if (!std::isfinite(rollRad))
        return Refusal(L"a sweep needs a finite roll angle");
    const auto operations = solid_detail::OperationsOrError();
    if (!operations)
        return operations.error();
    return Modelled(L"sweep", [&]() -> TopoDS_Shape {
        const TopoDS_Face& face = region.Internals().face;
        // The profile is carried from its own plane to the plane across the path's start.
        const Vector3d n = region.Normal();
        const gp_Dir regionNormal(n.x, n.y, n.z);
        const Vector3d start = chain[1] - chain[0];
        gp_Ax3 from(RegionCentre(face), regionNormal);
        gp_Ax3 to(ToKernel(chain[0]), gp_Dir(start.x, start.y, start.z));
        to.Rotate(gp_Ax1(to.Location(), to.Direction()), rollRad);
        gp_Trsf place;
        place.SetDisplacement(from, to);
        TopoDS_Wire profile =
            TopoDS::Wire(BRepBuilderAPI_Transform(BRepTools::OuterWire(face), place, true).Shape());
        BRepBuilderAPI_MakePolygon spine;
        for (const Point3d& p : chain)
            spine.Add(ToKernel(p));
        return (*operations)->pipe(spine.Wire(), profile);
    });
}

Result<SolidModel> Revolve(const SolidRegion& region, const Point3d& axisPoint,
                                       const Vector3d& axisDirection, double angleRad)
{
    if (axisDirection.IsZeroLength())
        return Refusal(L"a revolution needs an axis");
    if (angleRad == 0.0 || !std::isfinite(angleRad) ||
        std::abs(angleRad) > 2 * std::numbers::pi + 1e-12)
        return Refusal(L"a revolution needs an angle of at most a full turn");
    auto made = Modelled(L"revolution", [&] {
        const gp_Ax1 axis(ToKernel(axisPoint),
                          gp_Dir(axisDirection.x, axisDirection.y, axisDirection.z));
        return BRepPrimAPI_MakeRevol(region.Internals().face, axis, angleRad).Shape();
    });
    std::vector<double> key = region.Internals().makingKey;
    if (!made || key.empty())
        return made;
    // The bends of a run are one section turned by one angle again and again: they share the
    // triangles of the first, made on its own shape as a lone bend's are (a second step on the
    // same section, or a copy, would mesh otherwise: the kernel hangs its curves and edge
    // polygons on the parts the shapes share).
    key.insert(key.end(), {axisPoint.x, axisPoint.y, axisPoint.z, axisDirection.x,
                           axisDirection.y, axisDirection.z, angleRad});
    if (!std::all_of(key.begin(), key.end(), [](double v) { return std::isfinite(v); }))
        return made;
    // A disc turned (a bend) is cut in steps as the pipes it joins are.
    solid_detail::SolidMeshCache::OwnMesher mesher;
    const std::vector<double>& section = region.Internals().makingKey;
    if (section.size() == 8 && section[0] == 0.0) {
        const solid_detail::RevolvedDisc disc{{section[1], section[2], section[3]},
                                              {section[4], section[5], section[6]},
                                              section[7], axisPoint, axisDirection, angleRad};
        mesher = [disc] { return solid_detail::RevolvedDiscMesh(disc); };
    }
    auto impl = solid_detail::CopiedModelImpl(made->Internals());
    impl->meshes = solid_detail::SharedShapeMeshes(
        solid_detail::PrimitiveKind::Revolution, std::move(key),
        [&] { return impl->shape; }, std::move(mesher));
    return SolidModel::Adopt(std::move(impl));
}

Result<SolidModel> FromText(std::string_view text)
{
    try {
        std::istringstream in{std::string(text)};
        TopoDS_Shape shape;
        BRep_Builder builder;
        BRepTools::Read(shape, in, builder);
        if (shape.IsNull())
            return Error{Status::ReadFailed, L"the stored solid cannot be read"};
        auto made = solid_detail::ModelOf(shape, L"stored solid");
        if (!made)
            return Error{Status::ReadFailed, made.error().message};
        return made;
    } catch (const Standard_Failure&) {
        return Error{Status::ReadFailed, L"the stored solid cannot be read"};
    }
}

Result<SolidModel> Combined(const SolidModel& self, SolidBoolean operation, const SolidModel& other)
{
    const TopoDS_Shape& a = self.Internals().shape;
    const TopoDS_Shape& b = other.Internals().shape;
    // Solids whose boxes (which hold them, with the kernel's tolerances) lie apart share
    // nothing: the intersection is empty without running the kernel's step.
    if (operation == SolidBoolean::Intersect && BoxesApart(a, b))
        return Error{Status::NullExtents, L"Boolean: nothing of volume"};
    const auto operations = solid_detail::OperationsOrError();
    if (!operations)
        return operations.error();
    using solid_detail::KernelBoolean;
    const KernelBoolean kernelOperation = operation == SolidBoolean::Union ? KernelBoolean::Fuse
                                          : operation == SolidBoolean::Subtract
                                              ? KernelBoolean::Cut
                                              : KernelBoolean::Common;
    return Modelled(L"Boolean", [&]() -> TopoDS_Shape {
        return (*operations)->boolean(a, kernelOperation, b);
    });
}

Result<SolidModel> EnlargedAboutCentre(const SolidModel& self, double factor)
{
    if (!IsPositive(factor))
        return Refusal(L"an enlargement needs a factor above zero");
    const Extents3d box = Extents(self);
    const Point3d c{(box.Min().x + box.Max().x) / 2, (box.Min().y + box.Max().y) / 2,
                    (box.Min().z + box.Max().z) / 2};
    return Transformed(self, Matrix3d::Scaling(factor, c));
}

Result<SolidModel> Transformed(const SolidModel& self, const Matrix3d& m)
{
    if (!m.IsUniScaledOrtho())
        return Error{Status::NotApplicable, L"a solid follows only moves, turns and uniform scales"};
    const SolidModel::Impl& own = self.Internals();
    try {
        gp_Trsf trsf;
        trsf.SetValues(m(0, 0), m(0, 1), m(0, 2), m(0, 3), m(1, 0), m(1, 1), m(1, 2), m(1, 3),
                       m(2, 0), m(2, 1), m(2, 2), m(2, 3));
        const TopoDS_Shape copied = BRepBuilderAPI_Transform(own.shape, trsf, true).Shape();
        if (std::abs(trsf.ScaleFactor() - 1.0) <= 1e-12 && !trsf.IsNegative() && own.volume > 0) {
            // A move or a turn of a valid solid is valid and keeps its volume: the copy needs no
            // check, and it takes its triangles from this solid's, moved along. The copy keeps
            // faces of its own, so later kernel steps on either never touch the other.
            auto impl = solid_detail::NewModelImpl();
            impl->shape = copied;
            impl->volume = own.volume;
            impl->meshes = own.meshes;
            impl->placement = trsf * own.placement;
            impl->placed = true;
            SolidModel placed = SolidModel::Adopt(std::move(impl));
            placed.SetRecordsHistory(self.RecordsHistory());
            return placed;
        }
        auto moved = solid_detail::ModelOf(copied, L"transformation");
        if (moved)
            moved->SetRecordsHistory(self.RecordsHistory());
        return moved;
    } catch (const Standard_Failure&) {
        return Error{Status::NotApplicable, L"the kernel cannot follow the matrix"};
    }
}

double Volume(const SolidModel& self)
{
    const SolidModel::Impl& own = self.Internals();
    return own.volume > 0 ? own.volume : std::abs(ShapeVolume(own.shape));
}

Extents3d Extents(const SolidModel& self)
{
    const SolidModel::Impl& own = self.Internals();
    return own.extents->Of([&own]() -> Extents3d {
        Bnd_Box box;
        BRepBndLib::AddOptimal(own.shape, box, false, false);
        if (box.IsVoid())
            return {};
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        return Extents3d({x0, y0, z0}, {x1, y1, z1});
    });
}

std::string ToText(const SolidModel& self)
{
    const SolidModel::Impl& own = self.Internals();
    return own.text->Of([&own] {
        std::ostringstream out;
        BRepTools::Write(own.shape, out, false, false, TopTools_FormatVersion_VERSION_2);
        return out.str();
    });
}

}  // namespace solid_kernel
}  // namespace host

// Planar regions for the solid modeller: discs, closed point chains and outlines with holes. Part
// of the kernel module, called through its table by the host library's SolidRegion.
#include "host/solid/solid_model.h"
#include "host/solid/detail/kernel_shapes.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gce_MakeCirc.hxx>

#include <cmath>

namespace host {

using solid_detail::ToKernel;

namespace {

// Serves as a length between points and also, as the same bare number, as the smallest area a
// region may have; changing it moves both limits.
constexpr double kRegionPointTolerance = 1e-9;

// Compares each point with the last one kept, so a run of near-equal points shrinks to its first.
// With A, A, B, C, A the loop keeps A, B, C, A and the closing step leaves A, B, C. A point met
// again later in the chain, not next to its twin, stays.
std::vector<Point3d> DistinctChain(const std::vector<Point3d>& points)
{
    std::vector<Point3d> chain;
    for (const Point3d& p : points) {
        if (chain.empty() || chain.back().DistanceTo(p) > kRegionPointTolerance)
            chain.push_back(p);
    }
    // A loop, since several points at the end may lie on the first one. Stopping at one point
    // keeps front() and back() valid; an empty input stays empty.
    while (chain.size() > 1 && chain.front().DistanceTo(chain.back()) <= kRegionPointTolerance)
        chain.pop_back();
    return chain;
}

}  // namespace

namespace solid_kernel {

using solid_detail::NewRegionImpl;

Result<SolidRegion> RegionFromCircle(const Point3d& center, const Vector3d& normal,
                                            double radius)
{
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0.0) || !std::isfinite(radius))
        return Error{Status::InvalidInput, L"a circle region needs a radius above zero"};
    // gp_Dir throws on a zero vector; testing first gives the caller this more exact reason.
    if (normal.IsZeroLength())
        return Error{Status::InvalidInput, L"a circle region needs a normal"};
    try {
        gce_MakeCirc circle(ToKernel(center), gp_Dir(normal.x, normal.y, normal.z), radius);
        if (!circle.IsDone())
            return Error{Status::InvalidInput, L"the circle cannot be made"};
        TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle.Value());
        BRepBuilderAPI_MakeFace face(BRepBuilderAPI_MakeWire(edge).Wire(), true);
        if (!face.IsDone())
            return Error{Status::InvalidInput, L"the circle bounds no region"};
        auto impl = NewRegionImpl();
        impl->face = face.Face();
        // Revolve reads this key by position: eight numbers led by 0.0 mean a disc, with the
        // centre at 1 to 3, the normal at 4 to 6 and the radius at 7. Change the order only
        // together with it. The normal is kept as given, so the same disc with a longer normal has
        // another key.
        impl->makingKey = {0.0, center.x, center.y, center.z, normal.x, normal.y, normal.z,
                           radius};
        return SolidRegion::Adopt(std::move(impl));
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, L"the circle cannot be made"};
    }
}

Result<SolidRegion> RegionFromClosedChain(const std::vector<Point3d>& points)
{
    const std::vector<Point3d> chain = DistinctChain(points);
    if (chain.size() < 3)
        return Error{Status::InvalidInput, L"a closed outline needs three distinct points"};
    try {
        BRepBuilderAPI_MakePolygon polygon;
        for (const Point3d& p : chain)
            polygon.Add(ToKernel(p));
        // Adds the edge from the last point back to the first, which is why the chain must no
        // longer repeat its start.
        polygon.Close();
        if (!polygon.IsDone())
            return Error{Status::InvalidInput, L"the outline cannot be made"};
        // Only a planar chain bounds a region: the face maker is told to refuse anything else.
        BRepBuilderAPI_MakeFace face(polygon.Wire(), true);
        if (!face.IsDone())
            return Error{Status::InvalidInput, L"the outline does not lie in one plane"};
        auto impl = NewRegionImpl();
        impl->face = face.Face();
        // The leading 1.0 keeps chains apart from discs in Revolve; a triangle's key holds 1 + 3 *
        // 3 = 10 numbers. It is built from the thinned chain, so a repeated closing point does not
        // change it.
        impl->makingKey.push_back(1.0);
        for (const Point3d& p : chain)
            impl->makingKey.insert(impl->makingKey.end(), {p.x, p.y, p.z});
        SolidRegion region = SolidRegion::Adopt(std::move(impl));
        // Measured on the adopted region because RegionArea reads the face through it; the negated
        // test also refuses a NaN area.
        if (!(RegionArea(region) > kRegionPointTolerance))
            return Error{Status::InvalidInput, L"the outline bounds no area"};
        return region;
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, L"the outline cannot be made"};
    }
}

// Takes only the outer wire of each later outline, so holes those regions have themselves are not
// carried over.
Result<SolidRegion> RegionFromOutlines(const std::vector<SolidRegion>& outlines)
{
    if (outlines.empty())
        return Error{Status::InvalidInput, L"a region needs an outline"};
    try {
        const TopoDS_Face& outer = outlines.front().Internals().face;
        Handle(Geom_Surface) surface = BRep_Tool::Surface(outer);
        BRepBuilderAPI_MakeFace face(outer);
        const Vector3d normal = outlines.front().Normal();
        for (std::size_t i = 1; i < outlines.size(); ++i) {
            if (!outlines[i].Normal().IsParallelTo(normal))
                return Error{Status::InvalidInput, L"a hole does not lie in the outline's plane"};
            TopoDS_Wire hole = BRepTools::OuterWire(outlines[i].Internals().face);
            // A hole runs against the outline.
            hole.Reverse();
            // An outline whose normal points the other way already runs against the first, so this
            // second reversal cancels the one above.
            if (outlines[i].Normal().DotProduct(normal) < 0)
                hole.Reverse();
            face.Add(hole);
        }
        if (!face.IsDone())
            return Error{Status::InvalidInput, L"the outlines bound no region"};
        // The making key stays empty, so Revolve returns solids of such a region with triangles of
        // their own instead of shared ones.
        auto impl = NewRegionImpl();
        impl->face = face.Face();
        SolidRegion region = SolidRegion::Adopt(std::move(impl));
        if (!(RegionArea(region) > kRegionPointTolerance))
            return Error{Status::InvalidInput, L"the outlines bound no area"};
        return region;
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, L"the outlines cannot be joined"};
    }
}

double RegionArea(const SolidRegion& region)
{
    const TopoDS_Face& face = region.Internals().face;
    if (face.IsNull())
        return 0.0;
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return std::abs(props.Mass());
}

// The plane's axis ignores how the face is oriented, so a reversed face flips it: axis (0, 0, 1)
// becomes (0, 0, -1), and Extrude by 5 then goes down to -5. A null face or a surface that is not
// a plane answers the z axis.
Vector3d RegionNormal(const SolidRegion& region)
{
    const TopoDS_Face& face = region.Internals().face;
    if (face.IsNull())
        return {0, 0, 1};
    Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    if (plane.IsNull())
        return {0, 0, 1};
    gp_Dir n = plane->Axis().Direction();
    if (face.Orientation() == TopAbs_REVERSED)
        n.Reverse();
    return {n.X(), n.Y(), n.Z()};
}

}  // namespace solid_kernel
}  // namespace host

// The faceted solid of flat polygons (faceted_solids.h): each polygon made a plane face, the
// faces sewn into one closed shell and the shell filled.
#include "host/solid/faceted_solids.h"

#include "host/solid/detail/kernel_shapes.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <cmath>

namespace host {

namespace solid_detail {
Result<SolidModel> ModelOf(const TopoDS_Shape& shape, const wchar_t* what);
}  // namespace solid_detail

namespace {

// Corners nearer than this are one corner; a face is sewn to its neighbour within it.
constexpr double kFacetJoin = 1e-6;

bool IsFinite(const Point3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The polygon without repeated corners (its closing corner included).
std::vector<Point3d> DistinctCorners(const std::vector<Point3d>& polygon)
{
    std::vector<Point3d> corners;
    for (const Point3d& p : polygon) {
        if (corners.empty() || corners.back().DistanceTo(p) > kFacetJoin)
            corners.push_back(p);
    }
    while (corners.size() > 1 && corners.front().DistanceTo(corners.back()) <= kFacetJoin)
        corners.pop_back();
    return corners;
}

double TwiceArea(const std::vector<Point3d>& corners)
{
    Vector3d sum(0, 0, 0);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        sum = sum + (corners[i] - corners[0]).CrossProduct(corners[i + 1] - corners[0]);
    return sum.Length();
}

// The plane face of the corners; a null face when they do not lie in one plane.
TopoDS_Face PlaneFace(const std::vector<Point3d>& corners)
{
    BRepBuilderAPI_MakePolygon outline;
    for (const Point3d& p : corners)
        outline.Add(solid_detail::ToKernel(p));
    outline.Close();
    if (!outline.IsDone())
        return {};
    BRepBuilderAPI_MakeFace face(outline.Wire(), true);
    return face.IsDone() ? face.Face() : TopoDS_Face();
}

// The faces of one polygon: itself when flat, else its triangles from the first corner.
void AddFaces(BRepBuilderAPI_Sewing& sewing, const std::vector<Point3d>& polygon)
{
    const std::vector<Point3d> corners = DistinctCorners(polygon);
    if (corners.size() < 3 || TwiceArea(corners) <= kFacetJoin)
        return;
    if (TopoDS_Face face = PlaneFace(corners); !face.IsNull()) {
        sewing.Add(face);
        return;
    }
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const std::vector<Point3d> triangle{corners[0], corners[i], corners[i + 1]};
        if (TwiceArea(triangle) <= kFacetJoin)
            continue;
        if (TopoDS_Face face = PlaneFace(triangle); !face.IsNull())
            sewing.Add(face);
    }
}

}  // namespace

Result<SolidModel> solid_kernel::SolidFromFacets(const std::vector<std::vector<Point3d>>& faces)
{
    for (const auto& polygon : faces)
        for (const Point3d& p : polygon)
            if (!IsFinite(p))
                return Error{Status::InvalidInput, L"a faceted solid needs finite corners"};
    try {
        BRepBuilderAPI_Sewing sewing(kFacetJoin * 10);
        for (const auto& polygon : faces)
            AddFaces(sewing, polygon);
        sewing.Perform();
        const TopoDS_Shape sewn = sewing.SewedShape();
        TopExp_Explorer shells(sewn, TopAbs_SHELL);
        if (!shells.More() || sewing.NbFreeEdges() != 0)
            return Error{Status::InvalidInput, L"a faceted solid's faces do not close a volume"};
        BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(shells.Current()));
        if (!solid.IsDone())
            return Error{Status::InvalidInput, L"a faceted solid's faces do not close a volume"};
        return solid_detail::ModelOf(solid.Solid(), L"faceted solid");
    } catch (const Standard_Failure&) {
        return Error{Status::InvalidInput, L"faceted solid: the kernel refused the input"};
    }
}

}  // namespace host

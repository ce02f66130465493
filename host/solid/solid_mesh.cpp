// The triangulated boundary of a solid: for faceted bodies in drawing files and for pictures.
// Part of the kernel module (the triangles' own arithmetic is in solid_calls.cpp).
#include "host/solid/solid_model.h"
#include "host/solid/detail/kernel_calls.h"
#include "host/solid/detail/kernel_shapes.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace host {

namespace solid_mesh_steps {

// The kernel's triangles of the shape's faces (the kernel keeps them on the faces it meshed; a
// finer request meshes again): within the chord tolerance, or for the file's facets cut as the
// modeller's own round solids are (revolved_meshes.cpp), so that a pipe cut by a Boolean step
// looks like the pipe beside it: the tolerance relative to each edge's largest extent (1.5% of
// a circle's radius), the kernel's steps turning by half the angle it is given.
SolidMesh MeshOfShape(const TopoDS_Shape& shape, double chordTolerance)
{
    if (chordTolerance == solid_detail::kFileFacetsRequest) {
        // The kernel keeps a finer mesh a picture asked for first: the file's facets would then
        // depend on what was shown before the save. Each mesh is copied out as it is made.
        BRepTools::Clean(shape);
        BRepMesh_IncrementalMesh(shape, (1.0 - std::cos(kSolidFacetAngleRad / 2)) / 2, true,
                                 2 * kSolidFacetAngleRad, false);
    } else
        BRepMesh_IncrementalMesh(shape, chordTolerance, false, kSolidFacetAngleRad, false);
    SolidMesh mesh;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        TopLoc_Location where;
        const Handle(Poly_Triangulation)& tri = BRep_Tool::Triangulation(face, where);
        if (tri.IsNull())
            continue;
        const gp_Trsf placed = where.Transformation();
        const int base = static_cast<int>(mesh.points.size());
        for (int i = 1; i <= tri->NbNodes(); ++i) {
            const gp_Pnt p = tri->Node(i).Transformed(placed);
            mesh.points.push_back({p.X(), p.Y(), p.Z()});
        }
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        for (int i = 1; i <= tri->NbTriangles(); ++i) {
            int a, b, c;
            tri->Triangle(i).Get(a, b, c);
            if (reversed)
                std::swap(b, c);
            mesh.triangles.insert(mesh.triangles.end(), {base + a - 1, base + b - 1, base + c - 1});
        }
    }
    return mesh;
}

}  // namespace solid_mesh_steps

namespace solid_detail {

std::shared_ptr<const SolidMesh> SolidMeshCache::At(double chordTolerance)
{
    // One solid at a time: the kernel writes its triangles onto the faces it meshes.
    std::lock_guard<std::mutex> hold(m_lock);
    for (const auto& [tolerance, mesh] : m_meshes) {
        if (tolerance == chordTolerance)
            return mesh;
    }
    auto mesh = std::make_shared<const SolidMesh>(
        m_mesher && chordTolerance == kFileFacetsRequest
            ? m_mesher()
            : solid_mesh_steps::MeshOfShape(m_shape, chordTolerance));
    // A few tolerances at a time: callers ask for one or two (files, pictures of a size).
    if (m_meshes.size() == kKeptTolerances)
        m_meshes.erase(m_meshes.begin());
    m_meshes.emplace_back(chordTolerance, mesh);
    return mesh;
}

}  // namespace solid_detail

SolidMesh solid_kernel::Triangulated(const SolidModel& self, double chordTolerance)
{
    const SolidModel::Impl& own = self.Internals();
    const std::shared_ptr<const SolidMesh> made =
        own.meshes->At(chordTolerance > 0 || chordTolerance == solid_detail::kFileFacetsRequest
                           ? chordTolerance
                           : kSolidFacetTolerance);
    if (!own.placed)
        return *made;
    // A move or a turn keeps every triangle and its winding; only the points go along.
    SolidMesh mesh;
    mesh.triangles = made->triangles;
    mesh.points.reserve(made->points.size());
    for (const Point3d& p : made->points) {
        gp_XYZ moved(p.x, p.y, p.z);
        own.placement.Transforms(moved);
        mesh.points.push_back({moved.X(), moved.Y(), moved.Z()});
    }
    return mesh;
}

}  // namespace host

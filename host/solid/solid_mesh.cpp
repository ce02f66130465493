// The triangulated boundary of a solid: for faceted bodies in drawing files and for pictures.
#include "host/solid/solid_model.h"
#include "host/solid/detail/kernel_shapes.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace host {

double SolidMesh::Volume() const
{
    // The divergence theorem over the triangles: a sixth of the summed triple products.
    double sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3d a = points[triangles[i]].AsVector();
        const Vector3d b = points[triangles[i + 1]].AsVector();
        const Vector3d c = points[triangles[i + 2]].AsVector();
        sum += a.DotProduct(b.CrossProduct(c));
    }
    return sum / 6.0;
}

SolidMesh SolidModel::Triangulated(double chordTolerance) const
{
    SolidMesh mesh;
    // The kernel keeps the triangles on the faces it meshed (copies of this solid share them);
    // a finer request meshes again.
    const TopoDS_Shape& shape = m_impl->shape;
    BRepMesh_IncrementalMesh(shape, chordTolerance > 0 ? chordTolerance : kSolidFacetTolerance,
                             false, kSolidFacetAngleRad, false);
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

}  // namespace host

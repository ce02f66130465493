// The kernel's shapes inside the solid modeller's value types; only host/solid includes this.
#pragma once

#include "host/solid/solid_model.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace host {

namespace solid_detail {

// The triangles of one solid, made once per chord tolerance and shared by the solid, its copies
// and every solid moved or turned from it: a solid placed many times is meshed once, and each
// placement reads the same triangles through its own move.
class SolidMeshCache {
public:
    explicit SolidMeshCache(TopoDS_Shape shape) : m_shape(std::move(shape)) {}
    // The boundary where the cache's solid lies, curved faces within chordTolerance.
    std::shared_ptr<const SolidMesh> At(double chordTolerance);

private:
    static constexpr std::size_t kKeptTolerances = 4;
    TopoDS_Shape m_shape;
    std::mutex m_lock;
    std::vector<std::pair<double, std::shared_ptr<const SolidMesh>>> m_meshes;
};

enum class PrimitiveKind { Box, Frustum, Sphere, Revolution };

// The cache every primitive of this kind and these sizes shares while any of them lives; make
// builds the primitive when none does (it must build the same shape for the same sizes).
std::shared_ptr<SolidMeshCache> SharedPrimitiveMeshes(PrimitiveKind kind, double a, double b,
                                                      double c,
                                                      const std::function<TopoDS_Shape()>& make);
// The same for a solid of this kind made of the inputs key names (every one finite).
std::shared_ptr<SolidMeshCache> SharedShapeMeshes(PrimitiveKind kind, std::vector<double> key,
                                                  const std::function<TopoDS_Shape()>& make);

}  // namespace solid_detail

struct SolidRegion::Impl {
    TopoDS_Face face;
    // The inputs that made the face (a disc's centre, normal and radius, or a chain's points),
    // so that solids made alike of alike regions can share their triangles; empty for a region
    // they cannot name (outlines with holes).
    std::vector<double> makingKey;
};

struct SolidModel::Impl {
    TopoDS_Shape shape;
    // The volume when the step that made the shape knows it (0: not known, measured on demand).
    double volume = 0.0;
    // The triangles: of this shape, or of the solid it was moved or turned from, which placement
    // carries here. Set for every solid (the constructor makes one for a shape without).
    std::shared_ptr<solid_detail::SolidMeshCache> meshes;
    gp_Trsf placement;
    bool placed = false;
};

namespace solid_detail {

inline gp_Pnt ToKernel(const Point3d& p) { return gp_Pnt(p.x, p.y, p.z); }
inline gp_Vec ToKernel(const Vector3d& v) { return gp_Vec(v.x, v.y, v.z); }

}  // namespace solid_detail
}  // namespace host

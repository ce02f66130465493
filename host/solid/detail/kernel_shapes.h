// The kernel's shapes inside the solid modeller's value types, and the kernel module's calls
// behind them; only the kernel module's files include this.
#pragma once

#include "host/solid/solid_faces.h"
#include "host/solid/solid_model.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

namespace solid_detail {

// The triangles of one solid, made once per chord tolerance and shared by the solid, its copies
// and every solid moved or turned from it: a solid placed many times is meshed once, and each
// placement reads the same triangles through its own move.
class SolidMeshCache {
public:
    // The file's facets of a solid whose faces its maker knows (SolidModel::FileFacets).
    using OwnMesher = std::function<SolidMesh()>;
    explicit SolidMeshCache(TopoDS_Shape shape, OwnMesher mesher = {})
        : m_shape(std::move(shape)), m_mesher(std::move(mesher))
    {
    }
    // The boundary where the cache's solid lies, curved faces within chordTolerance, or the
    // file's facets for kFileFacetsRequest: by its own mesher when it has one, else by the kernel.
    std::shared_ptr<const SolidMesh> At(double chordTolerance);

private:
    static constexpr std::size_t kKeptTolerances = 4;
    TopoDS_Shape m_shape;
    OwnMesher m_mesher;
    std::mutex m_lock;
    std::vector<std::pair<double, std::shared_ptr<const SolidMesh>>> m_meshes;
};

// The stored text of one kernel shape (SolidModel::ToText), written once and shared by the solid
// and its copies: a run's solids placed alike are copies of one, and each stores its text when
// it joins the drawing. A step that makes another shape makes another memo.
class SolidTextMemo {
public:
    // The text, written by write the first time it is asked for.
    std::string Of(const std::function<std::string()>& write)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_written) {
            m_text = write();
            m_written = true;
        }
        return m_text;
    }

private:
    std::mutex m_lock;
    bool m_written = false;
    std::string m_text;
};

// The extents of one kernel shape, measured once and shared by the solid and its copies: the
// spatial index, the zoom and the picture's fit each ask for every solid of a block again.
class SolidExtentsMemo {
public:
    // The extents, measured by measure the first time they are asked for.
    Extents3d Of(const std::function<Extents3d()>& measure)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_extents)
            m_extents = measure();
        return *m_extents;
    }

private:
    std::mutex m_lock;
    std::optional<Extents3d> m_extents;
};

enum class PrimitiveKind { Box, Frustum, Sphere, Revolution };

// The cache every primitive of this kind and these sizes shares while any of them lives; make
// builds the primitive when none does (it must build the same shape for the same sizes), and
// mesher, when given, triangulates it in place of the kernel.
std::shared_ptr<SolidMeshCache> SharedPrimitiveMeshes(PrimitiveKind kind, double a, double b,
                                                      double c,
                                                      const std::function<TopoDS_Shape()>& make,
                                                      SolidMeshCache::OwnMesher mesher = {});
// The same for a solid of this kind made of the inputs key names (every one finite).
std::shared_ptr<SolidMeshCache> SharedShapeMeshes(PrimitiveKind kind, std::vector<double> key,
                                                  const std::function<TopoDS_Shape()>& make,
                                                  SolidMeshCache::OwnMesher mesher = {});

// A disc (centre, normal, radius) turned by angle about the axis through axisPoint.
struct RevolvedDisc {
    Point3d center;
    Vector3d normal;
    double radius;
    Point3d axisPoint;
    Vector3d axisDirection;
    double angle;
};
// The file's facets of round solids, in equal steps around and along (revolved_meshes.cpp): the
// frustum of Frustum's sizes, and the revolved disc.
SolidMesh FrustumMesh(double height, double baseRadius, double topRadius);
SolidMesh RevolvedDiscMesh(const RevolvedDisc& disc);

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
    // The text of shape; copies share it, a fresh implementation starts its own.
    std::shared_ptr<solid_detail::SolidTextMemo> text =
        std::make_shared<solid_detail::SolidTextMemo>();
    // The extents of shape, shared as its text is.
    std::shared_ptr<solid_detail::SolidExtentsMemo> extents =
        std::make_shared<solid_detail::SolidExtentsMemo>();
};

namespace solid_detail {

// Fresh implementations, freed through their type's Drop (back into this module).
inline SolidModel::ImplPtr NewModelImpl() { return SolidModel::ImplPtr(new SolidModel::Impl()); }
inline SolidRegion::ImplPtr NewRegionImpl() { return SolidRegion::ImplPtr(new SolidRegion::Impl()); }
inline SolidModel::ImplPtr CopiedModelImpl(const SolidModel::Impl& other)
{
    return SolidModel::ImplPtr(new SolidModel::Impl(other));
}

inline gp_Pnt ToKernel(const Point3d& p) { return gp_Pnt(p.x, p.y, p.z); }
inline gp_Vec ToKernel(const Vector3d& v) { return gp_Vec(v.x, v.y, v.z); }

}  // namespace solid_detail

class Entity;

// What the kernel module answers for each call of the host library's solids and regions (their
// documentation is in solid_model.h).
namespace solid_kernel {

Result<SolidRegion> RegionFromCircle(const Point3d& center, const Vector3d& normal, double radius);
Result<SolidRegion> RegionFromClosedChain(const std::vector<Point3d>& points);
Result<SolidRegion> RegionFromOutlines(const std::vector<SolidRegion>& outlines);
double RegionArea(const SolidRegion& region);
Vector3d RegionNormal(const SolidRegion& region);

Result<SolidModel> Box(double lengthX, double widthY, double heightZ);
Result<SolidModel> Frustum(double height, double baseRadius, double topRadius);
Result<SolidModel> Sphere(double radius);
Result<SolidModel> Prism(double height, int sides, double circumRadius);
Result<SolidModel> Extrude(const SolidRegion& region, double height, double taperRad);
Result<SolidModel> Sweep(const SolidRegion& region, const std::vector<Point3d>& path,
                         double rollRad);
Result<SolidModel> Revolve(const SolidRegion& region, const Point3d& axisPoint,
                           const Vector3d& axisDirection, double angleRad);
Result<SolidModel> FromText(std::string_view text);
Result<SolidModel> Combined(const SolidModel& self, SolidBoolean operation,
                            const SolidModel& other);
Result<SolidModel> EnlargedAboutCentre(const SolidModel& self, double factor);
Result<SolidModel> Transformed(const SolidModel& self, const Matrix3d& m);
double Volume(const SolidModel& self);
Extents3d Extents(const SolidModel& self);
SolidMesh Triangulated(const SolidModel& self, double chordTolerance);
std::string ToText(const SolidModel& self);

// Faces, sweeps and faceted solids (solid_faces.h, swept_solids.h, faceted_solids.h).
std::vector<SolidRegion> PlanarFaceRegions(const SolidModel& model);
std::optional<SolidCylinder> CylinderOf(const SolidModel& model);
std::vector<std::unique_ptr<Entity>> RegionCurves(const SolidRegion& region);
Result<SolidRegion> TransformedRegion(const SolidRegion& region, const Matrix3d& m);
Result<SolidModel> SweepRegionAlong(const SolidRegion& region, const Vector3d& along);
Result<SolidModel> SolidFromFacets(const std::vector<std::vector<Point3d>>& faces);

}  // namespace solid_kernel
}  // namespace host

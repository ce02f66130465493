// The host's solid modeller: exact solids (boxes, frustums, spheres, extrusions, sweeps,
// revolutions and their Boolean combinations) with their volume, extents and a faceted form for
// drawing files and pictures. The modelling kernel stays behind a pointer to an implementation,
// in a module of its own that the first solid or region loads: a drawing without solids never
// pays for loading it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/result.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

namespace host {

// A closed planar outline, or several (the first bounds, the others are holes), built from
// circles and closed point chains. Regions are values; copies share nothing mutable.
class HOST_API SolidRegion {
public:
    SolidRegion();
    ~SolidRegion();
    SolidRegion(const SolidRegion& other);
    SolidRegion& operator=(const SolidRegion& other);
    SolidRegion(SolidRegion&&) noexcept;
    SolidRegion& operator=(SolidRegion&&) noexcept;

    // A disc of the circle; InvalidInput for a radius not above zero or a zero normal.
    static Result<SolidRegion> FromCircle(const Point3d& center, const Vector3d& normal,
                                          double radius);
    // The area a closed chain of points bounds (the last point joins the first; a repeated
    // closing point is dropped). InvalidInput for fewer than three distinct points, points that
    // do not lie in one plane or a chain that bounds no area.
    static Result<SolidRegion> FromClosedChain(const std::vector<Point3d>& points);
    // The first outline with the others cut out as holes; InvalidInput when none is given or a
    // hole does not lie in the outline's plane.
    static Result<SolidRegion> FromOutlines(const std::vector<SolidRegion>& outlines);

    double Area() const;
    // The unit normal of the region's plane (right-hand rule on the outline).
    Vector3d Normal() const;

    // For the modeller's own files: the kernel face, freed by the kernel module that made it.
    struct Impl;
    struct HOST_API Drop {
        void operator()(Impl* impl) const;
    };
    using ImplPtr = std::unique_ptr<Impl, Drop>;
    static SolidRegion Adopt(ImplPtr impl);
    const Impl& Internals() const { return *m_impl; }

private:
    explicit SolidRegion(ImplPtr impl);
    ImplPtr m_impl;
};

// A triangulation of a solid's boundary: triangles wound counter-clockwise seen from outside.
struct HOST_API SolidMesh {
    std::vector<Point3d> points;
    std::vector<int> triangles;  // three point indices per triangle
    double Volume() const;       // of the closed triangulated boundary
};

enum class SolidBoolean { Union, Subtract, Intersect };

// An exact solid. Every factory and operation leaves its inputs unchanged and answers a new solid
// or an error with its reason; a failed step keeps nothing it made.
class HOST_API SolidModel {
public:
    SolidModel(const SolidModel& other);
    SolidModel& operator=(const SolidModel& other);
    SolidModel(SolidModel&&) noexcept;
    SolidModel& operator=(SolidModel&&) noexcept;
    ~SolidModel();

    // Centred on the origin, edges along the axes; InvalidInput for a size not above zero.
    static Result<SolidModel> Box(double lengthX, double widthY, double heightZ);
    // Axis along z, centred on the origin from -height/2 to +height/2, the base of baseRadius
    // and the top of topRadius (equal radii: a cylinder, a zero top: a cone). InvalidInput for a
    // height or base radius not above zero or a negative top.
    static Result<SolidModel> Frustum(double height, double baseRadius, double topRadius);
    // Centred on the origin; InvalidInput for a radius not above zero.
    static Result<SolidModel> Sphere(double radius);
    // A regular prism with the given number of sides around the z axis, its corners at
    // circumRadius, from -height/2 to +height/2; InvalidInput for fewer than 3 sides.
    static Result<SolidModel> Prism(double height, int sides, double circumRadius);
    // The region swept along its normal by height (negative: the other way), its outline drawn
    // in by taperRad on the way (0: straight sides). InvalidInput for a zero height or a taper
    // that closes the outline before the end.
    static Result<SolidModel> Extrude(const SolidRegion& region, double height,
                                      double taperRad = 0.0);
    // The region (placed at the path's start across it) swept along the open chain of path
    // points, turned by rollRad about the path at its start. InvalidInput for a path of fewer
    // than two distinct points.
    static Result<SolidModel> Sweep(const SolidRegion& region, const std::vector<Point3d>& path,
                                    double rollRad = 0.0);
    // The region turned by angleRad about the axis through axisPoint. InvalidInput for a zero
    // axis or angle, an angle above a full turn, or an axis crossing the region.
    static Result<SolidModel> Revolve(const SolidRegion& region, const Point3d& axisPoint,
                                      const Vector3d& axisDirection, double angleRad);
    // The exact model from its stored text (ToText); ReadFailed with the reason otherwise.
    static Result<SolidModel> FromText(std::string_view text);

    // This solid combined with other; NullExtents when nothing is left.
    Result<SolidModel> Combined(SolidBoolean operation, const SolidModel& other) const;
    // The volume the two solids share (Intersect); NullExtents when they do not overlap.
    static Result<SolidModel> CommonVolume(const SolidModel& first, const SolidModel& second);
    // Scaled by factor about the centre of its extents; InvalidInput for a factor not above 0.
    Result<SolidModel> EnlargedAboutCentre(double factor) const;
    // Moved, turned or uniformly scaled; NotApplicable for a matrix that is not.
    Result<SolidModel> Transformed(const Matrix3d& m) const;

    double Volume() const;
    Extents3d GetExtents() const;
    // The boundary in triangles, curved faces within chordTolerance of the exact surface (a
    // tolerance not above zero: kSolidFacetTolerance), for pictures and measures.
    SolidMesh Triangulated(double chordTolerance) const;
    // The facets of the solid's body in drawing files and of its wireframe: every curved face
    // cut in steps of at most kSolidFacetAngleRad, which lie within 1.5% of each circle's radius
    // whatever its size (18 around a pipe, 5 along a right-angle bend). No picture of a drawing
    // tells such a pipe from a round one, and a run of a thousand pipes and bends stays a file of
    // some hundred MB: cut to an absolute half millimetre, a bend took 1,436 triangles.
    SolidMesh FileFacets() const;
    // The exact model as text (read back by FromText).
    std::string ToText() const;

    // The history flag of the solid: stored and written, never acted on.
    bool RecordsHistory() const { return m_recordHistory; }
    void SetRecordsHistory(bool record) { m_recordHistory = record; }

    // For the modeller's own files: the kernel shape as a solid, freed by the kernel module that
    // made it.
    struct Impl;
    struct HOST_API Drop {
        void operator()(Impl* impl) const;
    };
    using ImplPtr = std::unique_ptr<Impl, Drop>;
    static SolidModel Adopt(ImplPtr impl);
    const Impl& Internals() const { return *m_impl; }

private:
    explicit SolidModel(ImplPtr impl);
    ImplPtr m_impl;
    bool m_recordHistory = false;
};

// The chord tolerance of a triangulation asked without one, in drawing units (millimetres), and
// the most a step of the file's facets turns by (FileFacets).
inline constexpr double kSolidFacetTolerance = 0.5;
inline constexpr double kSolidFacetAngleRad = 0.35;

}  // namespace host

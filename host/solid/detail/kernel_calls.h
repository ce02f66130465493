// The solid modeller's calls into its kernel module: the host library holds the solid and region
// types and forwards each of their calls through this table, which the module fills. The module
// (and the modelling kernel it links) is loaded by the first call, so a process that never makes
// a solid never loads it. Only host/solid includes this.
#pragma once

#include "host/solid/solid_faces.h"
#include "host/solid/solid_model.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Entity;
}  // namespace host

namespace host::solid_detail {

// The tolerance triangulated is called with for the facets of the file's body
// (SolidModel::FileFacets); a caller's own tolerance is above zero.
inline constexpr double kFileFacetsRequest = -1.0;

struct KernelCalls {
    // Regions.
    SolidRegion::Impl* (*newRegion)();
    SolidRegion::Impl* (*copyRegion)(const SolidRegion::Impl& other);
    void (*assignRegion)(SolidRegion::Impl& to, const SolidRegion::Impl& from);
    void (*dropRegion)(SolidRegion::Impl* impl);
    Result<SolidRegion> (*regionFromCircle)(const Point3d& center, const Vector3d& normal,
                                            double radius);
    Result<SolidRegion> (*regionFromClosedChain)(const std::vector<Point3d>& points);
    Result<SolidRegion> (*regionFromOutlines)(const std::vector<SolidRegion>& outlines);
    double (*regionArea)(const SolidRegion& region);
    Vector3d (*regionNormal)(const SolidRegion& region);
    std::vector<std::unique_ptr<Entity>> (*regionCurves)(const SolidRegion& region);
    Result<SolidRegion> (*transformedRegion)(const SolidRegion& region, const Matrix3d& m);

    // Solids.
    SolidModel::Impl* (*copyModel)(const SolidModel::Impl& other);
    void (*assignModel)(SolidModel::Impl& to, const SolidModel::Impl& from);
    void (*dropModel)(SolidModel::Impl* impl);
    Result<SolidModel> (*box)(double lengthX, double widthY, double heightZ);
    Result<SolidModel> (*frustum)(double height, double baseRadius, double topRadius);
    Result<SolidModel> (*sphere)(double radius);
    Result<SolidModel> (*prism)(double height, int sides, double circumRadius);
    Result<SolidModel> (*extrude)(const SolidRegion& region, double height, double taperRad);
    Result<SolidModel> (*sweep)(const SolidRegion& region, const std::vector<Point3d>& path,
                                double rollRad);
    Result<SolidModel> (*revolve)(const SolidRegion& region, const Point3d& axisPoint,
                                  const Vector3d& axisDirection, double angleRad);
    Result<SolidModel> (*fromText)(std::string_view text);
    Result<SolidModel> (*combined)(const SolidModel& self, SolidBoolean operation,
                                   const SolidModel& other);
    Result<SolidModel> (*enlargedAboutCentre)(const SolidModel& self, double factor);
    Result<SolidModel> (*transformed)(const SolidModel& self, const Matrix3d& m);
    double (*volume)(const SolidModel& self);
    Extents3d (*extents)(const SolidModel& self);
    SolidMesh (*triangulated)(const SolidModel& self, double chordTolerance);
    std::string (*toText)(const SolidModel& self);
    std::vector<SolidRegion> (*planarFaceRegions)(const SolidModel& model);
    Result<SolidModel> (*sweepRegionAlong)(const SolidRegion& region, const Vector3d& along);
    Result<SolidModel> (*solidFromFacets)(const std::vector<std::vector<Point3d>>& faces);
    std::optional<SolidCylinder> (*cylinderOf)(const SolidModel& model);
};

// The name of the module's one export, a function answering its table.
inline constexpr char kKernelCallsExport[] = "KxSolidKernelCalls";

// The module's file name, looked for beside the host library.
inline constexpr char kKernelModuleFile[] = "libhostsolid.so";

// The kernel's table, the module loaded on the first call; an error naming the module file and
// the loader's reason when it cannot be loaded.
Result<const KernelCalls*> KernelOrError();
// The kernel's table for calls that cannot answer an error (copies, frees, default regions): a
// module that cannot be loaded then ends the process with the reason, as a missing library
// linked at build time would.
const KernelCalls& Kernel();

}  // namespace host::solid_detail

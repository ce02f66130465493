/*
 * Turns the vertices the builders compute into polygon mesh entities, and holds the step settings
 * and the degree trigonometry their formulas use. MakeMeshFromRows flattens its rows and hands
 * them to MakeMeshGrid, which has the last say: a bad point or a refused grid gives null, not a
 * partial mesh.
 */
#include "AddIn/kx3dview/builders/mesh_grid.h"

#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/entities/polygon_mesh.h"
#include "host/db/entity.h"

#include <cmath>
#include <numbers>

namespace kx3d {

namespace {
constexpr double kMeshGridRadPerDegree = std::numbers::pi / 180.0;

bool IsFiniteMeshPoint(const host::Point3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
}  // namespace

MeshSteps MeshSteps::FromSettings()
{
    const Cenv3d& env = Env();
    return MeshSteps{env.circleN, env.ductDelta, env.ductStepAngle}.Sound();
}

// Each step is judged alone: with circleN 0 and ductDelta 50 only circleN takes its default. The
// builders divide by these numbers or advance by them, so a zero would divide by zero or never
// reach the end.
MeshSteps MeshSteps::Sound() const
{
    const MeshSteps defaults;
    return {circleN > 0 ? circleN : defaults.circleN,
            ductDelta > 0 ? ductDelta : defaults.ductDelta,
            ductStepAngle > 0 ? ductStepAngle : defaults.ductStepAngle};
}

ElementEntity MakeMeshGrid(int rows, int columns, const std::vector<host::Point3d>& points,
                           bool closedM, bool closedN)
{
    for (const host::Point3d& p : points) {
        if (!IsFiniteMeshPoint(p))
            return nullptr;
    }
    auto mesh = std::make_unique<host::PolygonMesh>();
    if (mesh->Set(rows, columns, points, closedM, closedN) != host::Status::Ok)
        return nullptr;
    return mesh;
}

ElementEntity MakeMeshFromRows(const std::vector<std::vector<host::Point3d>>& rows, bool closedM,
                               bool closedN)
{
    if (rows.empty())
        return nullptr;
    std::vector<host::Point3d> points;
    for (const auto& row : rows) {
        // The flat list is cut into rows by the column count alone, so one short row would shift
        // all the vertices after it.
        if (row.size() != rows.front().size())
            return nullptr;
        points.insert(points.end(), row.begin(), row.end());
    }
    return MakeMeshGrid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()),
                        points, closedM, closedN);
}

std::optional<int> IntegerPart(double value)
{
    // Negated so that NaN fails it too, and placed before the cast because converting a double
    // outside int's range is undefined. 2.9 gives 2 and -2.9 gives -2.
    if (!(std::abs(value) <= 1e6))
        return std::nullopt;
    return static_cast<int>(value);
}

double SinDeg(double degrees)
{
    return std::sin(degrees * kMeshGridRadPerDegree);
}
double CosDeg(double degrees)
{
    return std::cos(degrees * kMeshGridRadPerDegree);
}
double TanDeg(double degrees)
{
    return std::tan(degrees * kMeshGridRadPerDegree);
}
double AtanDeg(double value)
{
    return std::atan(value) / kMeshGridRadPerDegree;
}
double Atan2Deg(double y, double x)
{
    return std::atan2(y, x) / kMeshGridRadPerDegree;
}
// Outside -1..1 the result is NaN, which MakeMeshGrid refuses if it reaches a vertex.
double AcosDeg(double value)
{
    return std::acos(value) / kMeshGridRadPerDegree;
}

}  // namespace kx3d

// The file's facets of the round solids a route is made of (SolidModel::FileFacets): cylinders
// and cones (frustums) and discs turned about an axis (bends). Their faces are cut in equal steps
// of kSolidFacetAngleRad whatever their size, so a pipe and the bend it meets have the same
// sides and every ring of a bend is its section's circle.
#include "host/solid/detail/kernel_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::solid_detail {

namespace revolved_meshes_steps {

// Steps of at most step over angle; at least least.
int StepsOver(double angle, double step, int least)
{
    return std::max(least, static_cast<int>(std::ceil(angle / step - 1e-9)));
}

// Turns the triangles around when the mesh bounds a negative volume: triangles face outward.
void FacedOutward(SolidMesh& mesh)
{
    if (mesh.Volume() >= 0)
        return;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
}

// The two triangles of the quad a, b, c, d (in order around it).
void AddQuad(SolidMesh& mesh, int a, int b, int c, int d)
{
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

// The polygon of count points from first, as a fan from its first point (the rings are convex).
void AddFan(SolidMesh& mesh, int first, int count, bool reversed)
{
    for (int k = 1; k + 1 < count; ++k) {
        if (reversed)
            mesh.triangles.insert(mesh.triangles.end(), {first, first + k + 1, first + k});
        else
            mesh.triangles.insert(mesh.triangles.end(), {first, first + k, first + k + 1});
    }
}

// p turned by angle about the axis through origin along the unit direction (right-hand rule).
Point3d TurnedAbout(const Point3d& p, const Point3d& origin, const Vector3d& unit, double angle)
{
    const Vector3d v = p - origin;
    const double c = std::cos(angle), s = std::sin(angle);
    const Vector3d turned =
        v * c + unit.CrossProduct(v) * s + unit * (unit.DotProduct(v) * (1.0 - c));
    return origin + turned;
}

}  // namespace revolved_meshes_steps

SolidMesh FrustumMesh(double height, double baseRadius, double topRadius)
{
    using namespace revolved_meshes_steps;
    const int sides = StepsOver(2 * std::numbers::pi, kSolidFacetAngleRad, 3);
    SolidMesh mesh;
    const bool apex = topRadius <= 0.0;
    mesh.points.reserve(2 * static_cast<std::size_t>(sides));
    for (int ring = 0; ring < 2; ++ring) {
        const double radius = ring == 0 ? baseRadius : topRadius;
        const double z = ring == 0 ? -height / 2 : height / 2;
        if (ring == 1 && apex) {
            mesh.points.push_back({0.0, 0.0, z});
            break;
        }
        for (int k = 0; k < sides; ++k) {
            const double a = 2 * std::numbers::pi * k / sides;
            mesh.points.push_back({radius * std::cos(a), radius * std::sin(a), z});
        }
    }
    for (int k = 0; k < sides; ++k) {
        const int next = (k + 1) % sides;
        if (apex)
            mesh.triangles.insert(mesh.triangles.end(), {k, next, sides});
        else
            AddQuad(mesh, k, next, sides + next, sides + k);
    }
    AddFan(mesh, 0, sides, true);
    if (!apex)
        AddFan(mesh, sides, sides, false);
    FacedOutward(mesh);
    return mesh;
}

SolidMesh RevolvedDiscMesh(const RevolvedDisc& disc)
{
    using namespace revolved_meshes_steps;
    const Vector3d normal = disc.normal.Normal();
    const Vector3d axis = disc.axisDirection.Normal();
    // Two directions in the disc's plane.
    const Vector3d helper = std::abs(normal.x) < 0.9 ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0);
    const Vector3d first = normal.CrossProduct(helper).Normal();
    const Vector3d second = normal.CrossProduct(first);
    const int around = StepsOver(2 * std::numbers::pi, kSolidFacetAngleRad, 3);
    std::vector<Point3d> section;
    section.reserve(around);
    for (int k = 0; k < around; ++k) {
        const double a = 2 * std::numbers::pi * k / around;
        section.push_back(disc.center + first * (disc.radius * std::cos(a)) +
                          second * (disc.radius * std::sin(a)));
    }
    const bool fullTurn = std::abs(disc.angle) >= 2 * std::numbers::pi - 1e-12;
    const int along = StepsOver(std::abs(disc.angle), kSolidFacetAngleRad, 1);
    const int rings = fullTurn ? along : along + 1;
    SolidMesh mesh;
    mesh.points.reserve(static_cast<std::size_t>(rings) * around);
    for (int ring = 0; ring < rings; ++ring) {
        const double turn = disc.angle * ring / along;
        for (const Point3d& p : section)
            mesh.points.push_back(ring == 0 ? p : TurnedAbout(p, disc.axisPoint, axis, turn));
    }
    for (int step = 0; step < along; ++step) {
        const int from = step * around;
        const int to = (fullTurn && step + 1 == along) ? 0 : from + around;
        for (int k = 0; k < around; ++k) {
            const int next = (k + 1) % around;
            AddQuad(mesh, from + k, from + next, to + next, to + k);
        }
    }
    if (!fullTurn) {
        AddFan(mesh, 0, around, true);
        AddFan(mesh, along * around, around, false);
    }
    FacedOutward(mesh);
    return mesh;
}

}  // namespace host::solid_detail

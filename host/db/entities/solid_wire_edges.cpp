#include "host/db/entities/solid_wire_edges.h"

#include "host/solid/solid_model.h"

#include <cstdint>
#include <unordered_map>

namespace host {

namespace {

// Two facets closer than about half a degree lie in one flat face.
constexpr double kFlatCosine = 0.99996;

Vector3d UnitNormal(const SolidMesh& mesh, std::size_t first)
{
    const Point3d& a = mesh.points[mesh.triangles[first]];
    const Point3d& b = mesh.points[mesh.triangles[first + 1]];
    const Point3d& c = mesh.points[mesh.triangles[first + 2]];
    const Vector3d n = (b - a).CrossProduct(c - a);
    const double length = n.Length();
    return length > 0.0 ? n / length : Vector3d();
}

std::uint64_t SideKey(int a, int b)
{
    const auto low = static_cast<std::uint32_t>(a < b ? a : b);
    const auto high = static_cast<std::uint32_t>(a < b ? b : a);
    return (std::uint64_t(low) << 32) | high;
}

struct SideUse {
    std::size_t firstTriangle;
    int uses = 0;
    bool turns = false;
};

}  // namespace

std::vector<std::pair<int, int>> WireframeSides(const SolidMesh& mesh)
{
    const std::size_t count = mesh.triangles.size() / 3;
    std::vector<Vector3d> normals(count);
    for (std::size_t t = 0; t < count; ++t)
        normals[t] = UnitNormal(mesh, 3 * t);

    std::unordered_map<std::uint64_t, SideUse> sides;
    sides.reserve(mesh.triangles.size());
    std::vector<std::uint64_t> order;  // first-seen order, so the drawing does not depend on hashing
    order.reserve(mesh.triangles.size());
    for (std::size_t t = 0; t < count; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            const int a = mesh.triangles[3 * t + corner];
            const int b = mesh.triangles[3 * t + (corner + 1) % 3];
            const std::uint64_t key = SideKey(a, b);
            auto [it, added] = sides.try_emplace(key, SideUse{t});
            SideUse& use = it->second;
            if (added)
                order.push_back(key);
            else if (normals[use.firstTriangle].DotProduct(normals[t]) < kFlatCosine)
                use.turns = true;
            ++use.uses;
        }
    }

    std::vector<std::pair<int, int>> shown;
    for (std::uint64_t key : order) {
        const SideUse& use = sides.at(key);
        // A side used once borders the triangulation; used more than twice it is not a smooth
        // surface's inside either.
        if (use.uses != 2 || use.turns)
            shown.emplace_back(static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu));
    }
    return shown;
}

}  // namespace host

// What the builder tests read off a built element: its exact solid model or its mesh grid.
#pragma once

#include "AddIn/kx3dview/builders/element_builders.h"

#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/solid/solid_model.h"

#include <cmath>
#include <vector>

namespace kx3d::test {

inline const host::SolidModel* SolidOf(const ElementEntity& entity)
{
    const auto* solid = dynamic_cast<const host::Solid3d*>(entity.get());
    return solid != nullptr ? solid->Model() : nullptr;
}

inline const host::PolygonMesh* MeshOf(const ElementEntity& entity)
{
    return dynamic_cast<const host::PolygonMesh*>(entity.get());
}

// Vertex (row, column) of a mesh; the origin outside the grid (the test then fails elsewhere).
inline host::Point3d At(const host::PolygonMesh& mesh, int row, int column)
{
    return mesh.VertexAt(row, column).ValueOr(host::Point3d{});
}

inline std::vector<host::Point3d> RowOf(const host::PolygonMesh& mesh, int row)
{
    std::vector<host::Point3d> points;
    for (int n = 0; n < mesh.NSize(); ++n)
        points.push_back(At(mesh, row, n));
    return points;
}

inline bool AllFinite(const host::PolygonMesh& mesh)
{
    for (int m = 0; m < mesh.MSize(); ++m)
        for (int n = 0; n < mesh.NSize(); ++n) {
            const host::Point3d p = At(mesh, m, n);
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                return false;
        }
    return true;
}

}  // namespace kx3d::test

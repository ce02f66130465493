/*
 * Makes a faceted solid of an open-ended tube mesh by listing its side quads and its two end
 * sections as faces for the modeller. AsTubeSolid tries this on an entity and falls back to the
 * entity itself.
 */
#include "AddIn/kx3dview/builders/tube_solids.h"

#include "AddIn/kx3dview/builders/solid_steps.h"

#include "host/db/entities/polygon_mesh.h"
#include "host/db/entity.h"
#include "host/solid/faceted_solids.h"

#include <vector>

namespace kx3d {

ElementEntity SolidOfTubeMesh(const host::PolygonMesh& mesh)
{
    const int rows = mesh.MSize(), columns = mesh.NSize();
    if (!mesh.IsClosedM() || mesh.IsClosedN() || rows < 3 || columns < 2)
        return nullptr;
    const auto at = [&](int m, int n) { return mesh.VertexAt(m, n).ValueOr(host::Point3d{}); };
    std::vector<std::vector<host::Point3d>> faces;
    for (int n = 0; n + 1 < columns; ++n)
        for (int m = 0; m < rows; ++m) {
            // The last row wraps to the first. Four rows of 11 columns give 4 x 10 side quads, 42
            // faces with the two ends.
            const int next = (m + 1) % rows;
            faces.push_back({at(m, n), at(m, n + 1), at(next, n + 1), at(next, n)});
        }
    std::vector<host::Point3d> first, last;
    for (int m = 0; m < rows; ++m) {
        first.push_back(at(m, 0));
        last.push_back(at(m, columns - 1));
    }
    faces.push_back(std::move(first));
    faces.push_back(std::move(last));
    return SolidFromStep(host::SolidFromFacets(faces));
}

ElementEntity AsTubeSolid(ElementEntity entity)
{
    // The mesh is only borrowed from the entity, which still owns it if no solid comes of it. A
    // null entity fails the cast and is returned as null.
    if (const auto* mesh = dynamic_cast<const host::PolygonMesh*>(entity.get()))
        if (ElementEntity solid = SolidOfTubeMesh(*mesh))
            return solid;
    return entity;
}

}  // namespace kx3d

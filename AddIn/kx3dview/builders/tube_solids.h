// The solid of a duct shape the mesh builders sample along its path: a mesh closed round its
// section (in M) and open along the path (in N) bounds a volume once its two end sections are
// closed, so it becomes a faceted 3D solid every reader sees as one, like the straight pieces.
#pragma once

#include "AddIn/kx3dview/builders/element_builders.h"

namespace host {
class PolygonMesh;
}  // namespace host

namespace kx3d {

// The faceted solid of the tube the mesh outlines (its side quads and its first and last
// column as end faces); null for a mesh of another form (closed in N, open in M, fewer than three
// rows or two columns) or one whose faces close no volume.
ElementEntity SolidOfTubeMesh(const host::PolygonMesh& mesh);

// The entity as a solid when it is such a tube mesh; else the entity as it is.
ElementEntity AsTubeSolid(ElementEntity entity);

}  // namespace kx3d

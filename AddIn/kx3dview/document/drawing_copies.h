// Copies into the separate 3D document: the drawing's own solids and meshes, its AEC objects and
// the solids of its external references, cloned and lifted by the height of the drawing's "GL"
// (its plan offset is dropped). Nothing is cloned while the 3D
// document is not open. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Database;
class Entity;
}  // namespace host

namespace kx3d {

class C3dPartContext;

// The solid kinds copied, by exact class: 3D solid, surface, polyface mesh, polygon mesh, 3D face
// (an extruded surface is not a surface here).
bool IsCopiedSolidKind(const host::Entity& entity);
// The lift of a drawing into the 3D document: the z of its "GL" (0 without it).
double GroundLift(const host::Database& db);

// The drawing's solids and meshes into the 3D document.
void CopyDrawingSolids(host::Database& db);
// The objects of the context's drawing cloned into the 3D document's model space and lifted.
void CloneSolidsIntoDocument(C3dPartContext& context, const host::ObjectIdList& ids);
// The AEC objects of the current drawing cloned into the current space of the 3D document and
// lifted; the external-reference blocks the clones refer to are then reloaded there, each once.
// The number of reference blocks reloaded (0 too when no 3D document is open).
int CopyAecObjects(const host::ObjectIdList& ids);
// The solids and meshes of the drawings attached as external references, each carried by its
// reference's rotation and scale and lifted by the drawing's GL. A drawing that cannot be read is
// named on the command line and skipped; the others are copied.
void CopyXrefSolids(host::Database& db);

}  // namespace kx3d

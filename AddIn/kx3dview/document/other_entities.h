// The entities of a drawing that are neither plan parts nor 3D blocks, into the 3D document:
// sleeves become solids, external references holding AEC objects are copied with them, and the
// girders and columns that a member classifier of the member table recognises are built. Nothing
// is made while the 3D document is not open. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kx3d {

class C3dPartContext;

// The ids are the caller's; floorHeight is handed on to the member builder.
void ConvertOtherEntities(C3dPartContext& context, const host::ObjectIdList& ids, double floorHeight);

// The sleeve entity's solid added to the 3D document's model space on the entity's layer (copied
// there when missing) in its colour; false when none was made.
bool MakeSleeveInDocument(C3dPartContext& context, host::ObjectId sleeve);

}  // namespace kx3d

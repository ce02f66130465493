// Re-making the 3D model (kx_Remake3d): the 3D blocks erased, except those referenced more than
// once or kept on "_KX_3D_NOOPE", and every program block handed to the 3D view to be built
// again; and the 3D notification of changed ids that the drag handlers use. The 3D view builds
// only while its real-time update is on. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kxdrag3d {

inline constexpr wchar_t kKeptLayer3d[] = L"_KX_3D_NOOPE";

// The 3D blocks erased; then, when the 3D view exports KX3D_AddModDel, one change record per
// program block (KX_LINK and KX_ATTR). The number of 3D blocks erased.
int Remake3dModel();

// One KX3D_AddModDel call with a record per id, in order, with the change kind; ids is taken
// over and comes back empty. False when the 3D view or its export is missing.
bool Notify3dView(host::ObjectIdList& ids, int kind);

}  // namespace kxdrag3d

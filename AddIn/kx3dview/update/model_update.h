// The model update for changed objects: what other modules report through KX3D_AddModDel. A list
// is handled whole, only when every object opens and all lie in one drawing; kind 2 records lose
// their 3D blocks, and with the real-time switch on the kind 0 and 2 records are rebuilt. Every
// call ends with the 3D document's refresh. Main thread only.
#pragma once

#include "kxcomn/data/change_report_3d.h"

namespace kx3d {

// Change kinds the update acts on; any other kind is validated and passed over.
inline constexpr std::int32_t kNewObject = 0;
inline constexpr std::int32_t kChangedObject = 2;

// Brings the 3D models of the listed objects up to date; the list is only read.
void UpdateModelForChanges(const KX3DParamList& changes);

}  // namespace kx3d

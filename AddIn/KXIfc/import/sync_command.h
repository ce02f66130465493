// KX_IFC_SYNC: the drawing the host's IFC import wrote made a program drawing, its external
// references bound and the references to them exploded (the frame block KX_WAKU kept), so that
// the imported AEC objects become objects of the drawing; then the rebuild takes over. Sent by
// the import chain, the bound reference drawings are deleted; started by hand, they stay.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxifc {

void SynchroniseImport();
// The explode's end: the category codes of the exploded AEC objects read (those that give none
// enter the mark list of KX_IFC_CLOUD), the watch of appended objects removed, and the rebuild
// run on them.
void OnImportExplodeEnded();
// The category code an AEC object's property sets give: the first property of a set whose name
// holds "Pset_BE-Bridge_EquipmentData" (in any case) and whose own name holds "CGRYCODE"; its
// value, upper-cased and cut from its first "CGRYCODE" on, holds the code as its second comma
// field. Empty when there is no such property, its value holds no "CGRYCODE" or no code.
std::wstring CategoryCodeOf(const host::ObjectId& id);

}  // namespace kxifc

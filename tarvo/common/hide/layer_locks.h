// Layer-lock checks made before a command edits a program part or while a drag picks one. A
// usable layer also unlocks the program's own internal layers, so that the edit can write to
// them. The checks show nothing; callers leave the part alone on any non-zero result. Main
// thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// The named layer of the working drawing, or its current layer when layerName is null: -1 when
// the named layer does not exist (nothing unlocked), else KxceComn_CheckLayerIdLock.
int KxceComn_CheckLayerLock(const wchar_t* layerName, bool unlock);
// The layer of an entity: -1 when the entity cannot be opened, else KxceComn_CheckLayerIdLock.
int KxceComn_CheckEntityLayerLock(host::ObjectId entity, bool unlock);
// 1 locked, 0 usable, -1 the layer record cannot be opened. With unlock a locked layer is
// unlocked and counts as usable. A usable layer is checked together with the drawing's current
// layer (same flag); when both are usable the program layers are unlocked.
int KxceComn_CheckLayerIdLock(host::ObjectId layer, bool unlock);
// Unlocks every locked program layer of the working drawing (names matched exactly).
void KxceComn_UnlockProgramLayers();

namespace tarvo {

// The message that names the locked layer of an entity, else the locked current layer of the
// working drawing (entity null: the current layer only); empty when neither is locked.
std::wstring LockedLayerText(host::ObjectId entity);
// The program layers KxceComn_UnlockProgramLayers unlocks.
bool IsProgramLayer(const std::wstring& name);
// Unlocks the program layers of db.
void UnlockProgramLayers(host::Database& db);

}  // namespace tarvo

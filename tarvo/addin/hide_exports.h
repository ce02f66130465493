// The hidden-line exports of the add-in interface: thin forwarders to the automatic decision, the
// cutting, the outline of a part, the undo and the hidden-line switch, so that add-ins reach them
// by name without linking the plug-in.
#pragma once

#include "host/db/ids.h"

struct KXGroup;

extern "C" {
// KxceComn_AutoHideEntity for the part alone: no level, no keep-lower flag, no lists, route kind
// -1. Its result (0 also while the hidden-line switch is off); -1 when the call fails.
[[gnu::visibility("default")]] int KXAddinAutoHide(host::ObjectId part) noexcept;
// KxceComn_HideUnderObject (cover, lower part) without cut points and without the retry: 0 cut
// (or exempt), -2 the cover does not touch the part, -1 otherwise.
[[gnu::visibility("default")]] int KXAddinHide(host::ObjectId cover,
                                               host::ObjectId lowerPart) noexcept;
// KxceComn_GetBlockOutline: the outline of a block reference (layerName alone when given), with
// the ids of the members not taken appended to notTaken when given. Null when nothing was taken
// or the id is no block reference. The caller frees the group with KXFreeGroupAll.
[[gnu::visibility("default")]] KXGroup* KXAddinMakeKXGroup(host::ObjectId reference,
                                                           const wchar_t* layerName,
                                                           host::ObjectIdList* notTaken) noexcept;
// KxceComn_UndoHide: 0 restored (or mended), 1 nothing to restore, -1 locked layer or failure.
[[gnu::visibility("default")]] int KXAddinUndoHide(host::ObjectId part) noexcept;
// The hidden-line switch (自動隠線) as the plug-in holds it.
[[gnu::visibility("default")]] bool KXAddinHideState() noexcept;
// Sets the hidden-line switch for this run; the settings file is left alone.
[[gnu::visibility("default")]] void KXAddinSetHideState(bool on) noexcept;
}

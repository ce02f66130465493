// The application module's part-block repair and small model utilities: mirrored or rotated part
// blocks rewritten after MIRROR, SCALE or ROTATE, the unlocking of an entity's layer for an
// edit, the removal of a block with the refresh of its neighbours' hidden lines, and the running
// of a script file from the system folder. UnmirrorText is in mirrored_blocks.h. Main thread only.
#pragma once

#include "tarvo/common/records/mirrored_blocks.h"

#include "host/db/ids.h"

#include <string>

// Rewrites a mirrored part block, or a rotated route piece, so that its reference has a positive
// uniform scale and keeps its look: route pieces end with rotation 0; other parts take the
// replacement code and angle of their active row in the mirror table "<system folder>\鏡像.csv"
// (columns: code, replacement code, angle in degrees, "1" when active), and the rotation of that
// angle plus their own. -1 not handled (erased, no part block, equipment or kind 7, not of route
// kind 1, not writable), 1 nothing to do (not mirrored and, for route pieces, not turned; no
// table row), 0 rewritten.
int NormaliseMirroredPartBlock(host::ObjectId id);

// Makes the entity writable for an edit: when its layer is locked (status 87 on the upgrade to
// write) the layer is unlocked without an undo record and its id appended to layers, for
// RelockLayers after the edit. 0 OK (also when it was not locked; nothing appended), -1 the
// object cannot be opened, -2 the layer cannot be opened, -3 any other error.
int UnlockEntityLayer(host::ObjectId id, host::ObjectIdList& layers);
// Locks the layers again, without undo records.
void RelockLayers(const host::ObjectIdList& layers);

// Erases an object; for a block reference also its definition once nothing references it any
// more, then undoes and recomputes the hidden lines of the program objects inside the erased
// reference's extents. Nothing in a section drawing or when the object cannot be opened.
void EraseBlockAndRedrawNeighbours(host::ObjectId id);

// Runs "<system folder>\<fileName>" through the host's SCRIPT command, the path handed over as
// its one answer. Nothing when the system folder setting or the file is missing.
void RunSystemScript(const std::wstring& fileName);

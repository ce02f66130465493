// Small block-reference reads and id-list helpers the engines share, duplicates of part blocks and
// the layer fixes. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The rotation of a block reference in radians; 0 for any other object.
double KxceComn_GetBlockRotation(host::ObjectId id);
// 0 with the reference's block definition; -1 with definition null when id is no block
// reference.
int KxceComn_GetBlockDefId(host::ObjectId id, host::ObjectId& definition);

// Adds id to ids unless it is listed; a block reference whose definition a listed reference
// already has takes that entry's place.
void KxceComn_AddIdUniqueBlock(host::ObjectIdList& ids, host::ObjectId id);
// Appends the ids of more that ids does not list yet.
void KxceComn_AppendUniqueIds(host::ObjectIdList& ids, const host::ObjectIdList& more);

// Moves every entity of the reference's definition that lies on layer "0" or on the reference's
// own layer to the recover layer, marks the reference for redraw and updates the display. 0;
// -1 when id is no block reference.
int KxceComn_FixBlockLayers(host::ObjectId id);

// A copy of a placed part with a definition of its own: the definition copied as an anonymous
// block that records the source's part name (KX_ELEMENT of its block, else its block name), the
// reference cloned onto it in model space with its attributes and placed as parts are; of the
// source's extended data only KX_LINK, KX_ATTR, KX_REPORT and KX_PLANE go with it. Changing the
// copy's definition (cutting or mending its hidden lines) leaves the source alone. Its id; null
// when id is no block reference or the copy cannot be made (nothing is left behind then).
host::ObjectId KxceComn_DuplicatePartBlock(host::ObjectId id);
// KxceComn_DuplicatePartBlock, then the copy and its attributes get the visibility and, when a
// position is given, the copy moves there with its attributes.
host::ObjectId KxceComn_DuplicatePartBlockAs(host::ObjectId id, bool visible,
                                             const host::Point3d* position = nullptr);

// Of the named layers that exist in the working drawing, erases those nothing refers to (the
// host's purge filter: no entity on them, not the current layer, not "0" or "Defpoints"). The
// number erased; -1 without a working drawing.
int KxceComn_FindLayerIds(const host::StringList& layerNames);

// Small block-reference reads and id-list helpers the engines share. Main thread only.
#pragma once

#include "host/db/ids.h"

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

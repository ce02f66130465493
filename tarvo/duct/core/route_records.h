// The three records a route part carries as a set (KX_LINK, KX_ATTR, KX_DUCTPARA): copied from
// one part to another when a new part takes an old one's place, and emptied again. Main thread
// only.
#pragma once

#include "host/db/ids.h"

// True when the part carries any of the three records.
bool DuctCore_HasRouteRecords(host::ObjectId part);

// Writes each of the source's three records on the target (a record the source lacks is left
// as the target has it). 0; -1 when a record could not be written on the target.
int DuctCore_CopyRouteRecords(host::ObjectId source, host::ObjectId target);

// Removes the three records from the part. 0; -1 when the part cannot be written.
int DuctCore_ClearRouteRecords(host::ObjectId part);

// The three records a route object carries as a set (KX_LINK, KX_ATTR, KX_DUCTPARA): which of
// them it carries, copied from one object to another when a new part takes an old one's place,
// and emptied again. Main thread only.
#pragma once

#include "host/db/ids.h"

// The bits of DuctCore_GetRouteRecordMask.
inline constexpr int kRouteRecordLink = 1;      // KX_LINK
inline constexpr int kRouteRecordAttr = 2;      // KX_ATTR
inline constexpr int kRouteRecordDuctPara = 4;  // KX_DUCTPARA

// The bit of each of the three records that can be read on the object; 0 for an object that
// cannot be opened.
int DuctCore_GetRouteRecordMask(host::ObjectId object);

// True when the part carries any of the three records.
bool DuctCore_HasRouteRecords(host::ObjectId part);

// Each of the source's three records replaces the target's record of that name; a record the
// source lacks is removed from the target, so the target ends with exactly the source's set.
// Nothing is written when the source cannot be opened. 0; -1 when the source cannot be read or
// a record could not be written on the target.
int DuctCore_CopyRouteRecords(host::ObjectId source, host::ObjectId target);

// Removes the three records from the part. 0; -1 when the part cannot be written.
int DuctCore_ClearRouteRecords(host::ObjectId part);

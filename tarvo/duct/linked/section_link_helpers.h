// Small helpers the duct drag callbacks and the route rework use across a plan/section link and
// on route pieces: parallel pieces, the connection point at a point, the rectangular piece test,
// the slope of a piece (read from its plan counterpart in a section drawing), the palette's
// system text, and duplicating or levelling a part. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// 1 when the piece's double-line angle (its 複線角度) and the part's axis (its first two
// connection points) are parallel or opposite, both normalised; 0 otherwise and when either
// cannot be read.
int DuctCore_IsParallelToPart(host::ObjectId piece, host::ObjectId part);

// Index (from 0) of the part's connection point at point: the nearest one when it lies less than
// 0.1 away; -1 otherwise or without connection points.
int DuctCore_GetConnectNoAt(host::ObjectId part, const host::Point3d& point);

// 1 for a straight route piece (part kind 1) whose S016 is "KAKU" in any case; 0 for anything
// else and the null id.
int DuctCore_IsRectangularPiece(host::ObjectId id);

// The slope S402 of the object as a number, 0 when empty; in a section drawing linked to a plan
// it is read from the object's plan counterpart when there is one (the plan locked for the call).
double DuctCore_GetSlopeValue(host::ObjectId id);

// The text of the item chosen in the duct palette's system list (442); empty when none or
// without a palette.
std::wstring DuctCore_GetPaletteCombo442Text();

// Duplicates the part (KxceComn_DuplicatePartBlock) and carries its KX_DUCTPARA record over
// unchanged; the new id into newId (null when the copy could not be made).
void DuctCore_DuplicateWithDuctPara(host::ObjectId part, host::ObjectId& newId);

// Sets S402 to 0 in the object's KX_ATTR record (adding the item when missing). Nothing when the
// object has no record.
void DuctCore_ClearSlope(host::ObjectId id);

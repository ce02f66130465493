// Further record operations on reworked parts: a piece's height, a sloped piece's length, an empty
// extended-data record, the diameters of a list of parts and a diagnostic listing of blocks.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// Writing flags of DuctCore_SetPieceHeight.
inline constexpr int kWritePieceAttr = 1;  // KX_ATTR
inline constexpr int kWritePiecePara = 2;  // KX_DUCTPARA

// S401 becomes the height with the set decimals (halves away from zero), SELV the floor level
// plus that height when elevations are shown (customer variant RVM or EL_ROUTE), and the
// KX_DUCTPARA item "Z2:" 0 (with the set decimals, "%f" when they are 0). KX_ATTR is written when
// flags has kWritePieceAttr, KX_DUCTPARA when it has kWritePiecePara; absent items stay absent.
void DuctCore_SetPieceHeight(host::ObjectId id, int flags, double height);

// The length of an "RT-" or "RTM-" piece between its first two length points; when its slope
// S402 is not 0 the length along the slope (divided by cos(atan(|S402|))), whose whole part is
// written as S304. -1 for a null id, -2 for other blocks, -3 with fewer than two length points.
double DuctCore_UpdateSlopedLength(host::ObjectId piece);

// Gives the object an empty record of the application: the application is registered in its
// drawing; data the object already holds for it is kept. 0; -1 when the object cannot be opened
// or the name is not a valid application name.
int DuctCore_AddEmptyXData(host::ObjectId id, const std::wstring& app);

// texts = one text per object, in order: S120 of route pieces ("RT", "RTM"), "0" for the rest.
void DuctCore_CollectDiameters(host::StringList& texts, const host::ObjectIdList& objects);

// Lists the objects on the command line between the start and end lines of the block check, one
// line per object with its index, id number and block name.
void DuctCore_PrintBlockList(const host::ObjectIdList& objects);

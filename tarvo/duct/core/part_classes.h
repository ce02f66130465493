// What kind of route part an object is, read from its part name: the symbol kind the connected-part
// search shares, a full and a short part class, and three tests over a part's data and geometry
// (3D turn record, bend between its two connections, locked layers). Nothing here writes to the
// drawing. Main thread only.
#pragma once

#include "tarvo/common/routines/part_reads.h"

#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace tarvo::routeedit {

// The part name of a block reference (KX_ELEMENT of its block, else the block's name); empty for
// anything else or an object that cannot be opened.
using tarvo::PartNameOf;

// The classes of a part name alone (the object-id forms below read the name first).
int SymbolKindOfName(std::wstring_view name, std::wstring_view fittingCode);
int PartClassOfName(std::wstring_view name);
int PartClassShortOfName(std::wstring_view name);

}  // namespace tarvo::routeedit

// 1 route piece ("RT"), 6/7/8/9/12/17/18 elbow, slope-elbow and standpipe symbols, 31/32 tee
// symbols (an "RBSTU"/"RBSTD" symbol by its fitting code LJD141/LJD461), 1000 equipment ("KK"),
// 0 anything else.
int GetPartSymbolKind(host::ObjectId id);
// 0 equipment, 1 piece, 2 elbow, 3 tee, 4 cross, 5 slope elbow, 6 slope tee, 13 45° symbol,
// 14 90° symbol, 99 other "RB" parts, -1 unknown "RBL"/"RBS" forms and names outside KK/RT/RB.
int GetPartClass(host::ObjectId id);
// 0 "KK", 1 "RT", 3 "RB?T", 2 "RB-", 99 other "RB" names, -1 otherwise.
int GetPartClassShort(host::ObjectId id);

// 0 when the entity carries a KX_ROTATE3D record (it was turned in 3D), 1 when it carries none,
// -1 when it cannot be opened.
int HasRotate3DData(host::ObjectId id);
// 0 when one id of the list carries a KX_ROTATE3D record (the rest are not read); otherwise what
// the last id gave (1 none, -1 unreadable); -1 for an empty list. The list is emptied and its
// storage released on every path: callers hand it over.
int AnyHasRotate3DData(host::ObjectIdList& ids);

// |a - b| of the whole-degree directions from the part's insertion point to its two connection
// points, each folded into [0, 180); 0 unless the part has exactly two connection points.
double GetPartBendAngle(host::ObjectId id);

// -1 at the first id whose layer (or the current layer) is locked or that cannot be opened; 0
// when every id passes. Nothing is unlocked.
int AnyPartLayerLocked(const host::ObjectIdList& ids);

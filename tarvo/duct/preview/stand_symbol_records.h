// The stand (riser) symbol placed where a duct route rises or drops between two parts, with the
// records every route part carries: KX_LINK, KX_ATTR (its level S401 and its length S304, the
// level difference) and KX_DUCTPARA, and membership of the route's group. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// Places the stand symbol of a route end at the first part (the second when the first is
// equipment) from the route end's parameter list (単線角度:, ARM1:, 複線角度:, 材質:), adds it to
// model space and writes links, the edited attribute list and the stand's fresh parameter list
// (into paraList when the writer gave one) onto it, then adds it to routeGroup. doubleLine and
// shape (non-zero rectangular) are read only; turnFlag turns the double-line angle by 90. attrs
// and paraList are changed in place. Returns symbol: the new id, or null, with nothing written
// and attrs and paraList unchanged, when no stand symbol could be made or added.
host::ObjectId DuctCore_MakeSymbolAttributes(host::ObjectId& symbol, host::ObjectId routeGroup,
                                             host::ObjectId firstPart, host::ObjectId secondPart,
                                             const host::StringList& routeEndList, int& doubleLine,
                                             int& shape, const host::StringList& links,
                                             host::StringList& attrs, host::StringList& paraList,
                                             int turnFlag);

// A single-line stand symbol at the drawing origin along the part's direction plus 180, with
// the part's own records (S304 100, S401 0) and the stand's parameter list, added to model
// space and to routeGroup. The two unused values are not read. Returns symbol: the new id, or
// null with nothing written when no stand symbol could be made or added.
host::ObjectId DuctCore_InsertPartStandSymbol(host::ObjectId& symbol, host::ObjectId routeGroup,
                                              host::ObjectId part, int unused1, int unused2,
                                              int shape);

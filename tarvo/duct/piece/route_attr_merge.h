// Merging of route attribute lists (KX_ATTR form: a header row "count|part name|scale|", then one
// "ID|value|..." row per attribute). While a route is drawn the palette keeps the route's list;
// when its selections change a fresh route-start list is merged into it, and at the route commit
// each new part's own list is merged with the route's. An ID list (the route attribute IDs of
// one situation) names the attributes that take the fresh or the part's value. Both merges work
// only while route-attribute transfer is active. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

namespace tarvo::duct {

// Route-attribute transfer: ATTRTRANSFER "ON", or for the duct palette (kind 2) the RVM variant.
bool RouteAttrTransferActive(int paletteKind);

// The fresh list merged over current: the header, and every row while a route is being drawn,
// as fresh has them; other rows (of at least two fields) by ID: the fresh row when the ID is in
// ids, else current's row of that ID, else none. The header's count is rewritten. Empty when
// fresh is.
host::StringList MergeRouteStartRows(const host::StringList& fresh, const host::StringList& current,
                                     const host::StringList& ids, bool routeBeingDrawn);

// The part's list merged with the template: the part's header and, by ID, the part's row when
// the ID is in ids, else the template's row of that ID, else the part's own row. The header's
// count is rewritten.
host::StringList MergeTemplateRows(const host::StringList& templateRows,
                                   const host::StringList& partRows, const host::StringList& ids);

}  // namespace tarvo::duct

// With transfer active: saved := current, then current := the palette's fresh route-start list
// (DuctCore_BuildRouteStartAttrs) merged over it (MergeRouteStartRows), a route of the palette
// kind being drawn while the duct engine has route callbacks (a pipe route never); an empty
// merge leaves current as it was. Nothing when transfer is not active.
void DuctCore_MergeRouteStartAttrs(int paletteKind, host::StringList& current,
                                   host::StringList& saved, const host::StringList& ids);

// With transfer active: merged := MergeTemplateRows(template, part, ids); the template and part
// lists are left unchanged. Nothing when transfer is not active.
void DuctCore_MergeTemplateAttrs(int paletteKind, const host::StringList& templateRows,
                                 const host::StringList& partRows, host::StringList& merged,
                                 const host::StringList& ids);

// Swaps the values of S121 (width) and S122 (height) in the entity's KX_ATTR list and stores the
// list back; a row the list lacks gets nothing.
void DuctCore_SwapWidthHeightAttrs(host::ObjectId entity);

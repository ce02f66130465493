// The attribute rows (KX_ATTR form) a new route starts with, read from the route attribute
// table of its palette, and the rows of a route that starts from a picked part. Both work only
// while route-attribute transfer is active. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// Palette kinds: 1 pipe, 2 duct, 3 and 4 the others (level 0, no table, no name). For the duct
// palette its route attribute table (m_strPartsTable) is read at the drawing-scale class factor
// with the palette's centre height as level, and its first record becomes rows, the header's
// fields up to the first empty one kept with field 1 replaced by the route name (the palette's
// system). rows is emptied first and stays empty without transfer, without the palette or its
// table, for a table that gives no record, and for the pipe palette, whose attribute file this
// plug-in does not keep.
void DuctCore_BuildRouteStartAttrs(int paletteKind, host::StringList& rows);

// rows := the entity's KX_ATTR rows merged with the route-start rows by the route attribute IDs
// RTPARTS (parts set) or RTCLICK (parts clear), as DuctCore_MergeRouteStartAttrs merges them.
// rows is untouched without transfer or when the entity carries no KX_ATTR.
void DuctCore_BuildRouteRelocateAttrs(int paletteKind, int parts, host::ObjectId entity,
                                      host::StringList& rows);

namespace tarvo::duct {

// The header row rebuilt: its fields up to the first empty one, each followed by "|", with
// field 1 (when there is one) replaced by routeName.
std::wstring RouteStartHeader(const std::wstring& header, const std::wstring& routeName);

}  // namespace tarvo::duct

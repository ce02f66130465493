// The attribute rows (KX_ATTR form) a new route starts with, read from the route attribute
// table of its palette, and the rows of a route that starts from a picked part. Both work only
// while route-attribute transfer is active. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

// Palette kinds: 1 pipe, 2 duct, 3 and 4 the others (level 0, no table, no name). For the duct
// palette its route attribute table (m_strPartsTable) is read at the drawing-scale class factor
// with the palette's centre height as level; for the pipe palette the table its registered source
// gives, at the factor of its drawing scale (PipeRouteStartScaleFactor) with its height as level.
// The first record becomes rows, the header's fields up to the first empty one kept with field 1
// replaced by the route name (the palette's system, the pipe palette's use). rows is emptied
// first and stays empty without transfer, without the palette or its table, for a table that
// gives no record, and for the other kinds.
void DuctCore_BuildRouteStartAttrs(int paletteKind, host::StringList& rows);

// rows := the entity's KX_ATTR rows merged with the route-start rows by the route attribute IDs
// RTPARTS (parts set) or RTCLICK (parts clear), as DuctCore_MergeRouteStartAttrs merges them.
// rows is untouched without transfer or when the entity carries no KX_ATTR.
void DuctCore_BuildRouteRelocateAttrs(int paletteKind, int parts, host::ObjectId entity,
                                      host::StringList& rows);

namespace tarvo::duct {

// What the pipe palette gives the start of a pipe route: its attribute table (the use's route
// table), its height as the level, its route name and its drawing scale.
struct PipeRouteStartSource {
    std::wstring table;
    double level = 0.0;
    std::wstring routeName;
    double drawingScale = 1.0;
};
// The pipe palette's source, registered by the pipe palette's host at load (null: none); it gives
// nothing while the palette does not exist.
using PipeRouteStartSourceFunc = std::optional<PipeRouteStartSource> (*)();
void RegisterPipeRouteStartSource(PipeRouteStartSourceFunc source);
// The scale factor of a pipe route's attribute table by the drawing scale: 1 below 30, 1.25 from
// 30 to below 100, 1 from 100 to below 200, 0.8 from 200 on.
double PipeRouteStartScaleFactor(double drawingScale);

// The header row rebuilt: its fields up to the first empty one, each followed by "|", with
// field 1 (when there is one) replaced by routeName.
std::wstring RouteStartHeader(const std::wstring& header, const std::wstring& routeName);

}  // namespace tarvo::duct

// Starting the route quick edit from a single click: a click on a route piece (part name "RT...")
// of a pipe or duct route that lands on the route's size text edits the size, on its height text
// the height; elsewhere on the piece Ctrl asks for the size and Shift for the height. The pending
// edit is kept for TOOL_EXT_EDIT, which the click sends.
#pragma once

#include "AddIn/KXToolAddIn/quickedit/quick_edit_apply.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"

#include <optional>

namespace kxtool {

struct QuickEditRequest {
    PendingEdit edit;
    host::PointPx screen;  // where the editor opens
};

// The kind of edit the click asks for; nullopt when it asks for none.
std::optional<EditKind> QuickEditKindAt(host::ObjectId piece, int routeKind,
                                        const host::Point3d& point, bool ctrl, bool shift);

// True when the click started the quick edit (the request kept, TOOL_EXT_EDIT sent).
bool StartQuickEdit(host::ObjectId piece, int routeKind, const host::Point3d& point,
                    host::PointPx screen, bool ctrl, bool shift);

// The request the last accepted click left; nullopt after TOOL_EXT_EDIT has taken it.
std::optional<QuickEditRequest>& PendingQuickEdit();

}  // namespace kxtool

// The one-shot duct tools of the palette: the part handed over from the route-part preview pane,
// the height pick, the hopper incline's checks, the 3D refresh after it, and the merge of a
// fitting with the straight piece next to it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::duct {

// path made a path inside the parts library: "/" read as "\", repeated separators and "."
// names dropped, and a path that begins with libraryFolder (caseless) taken from there on. The
// result begins with one "\" ("\経路\ダクト\..."); nullopt for an empty path, a ".." name, a
// drive ("C:") or a path that starts at a root of its own ("\\server", a full path of another
// folder).
std::optional<std::wstring> LibraryRelativePath(std::wstring_view path,
                                                std::wstring_view libraryFolder);

// What follows a merge: "KX_DUCT_RECONST" in a plan drawing with sections while the palette is
// open, "KX_REMAKE3D" only when a module registered that command, then "KX_MERGE_ROUTE_PARTS"
// again, each queued for the current drawing.
void QueueAfterMerge();

}  // namespace tarvo::duct

// KX_VIEW_DUCT_S2: the pending part's entries selected in the open palette, its size table shown
// in the design manager and the draw button pressed. A path outside the parts library is refused
// with a message. The pending part is forgotten in every case.
void DuctView_ApplyHandedOverPart();
// KX_DUCT_HEIGHT: the palette's height pick outside a drag; nothing without a palette window.
void DuctView_PickHeight();
// KX_DUCTHOPPER_INCLINE: one elbow picked and checked (section drawings refused), the slope-
// disposition dialog, then the incline placed and the 3D refresh and the section rebuild queued.
void DuctView_HopperIncline();
// KX_DUCT_SLOPE_REFRESH3D: the parts the hopper incline left recorded for the 3D view.
void DuctView_SlopeRefresh3D();
// KX_MERGE_ROUTE_PARTS: picks until an elbow LJD120 or reducer LJD110 passes the checks (each
// refusal is a message box and another pick), merges it with the straight piece at the pick and
// queues itself again.
void DuctView_MergeRouteParts();

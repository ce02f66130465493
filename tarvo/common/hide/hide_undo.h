// Undoing hidden-line cuts: a cut part is restored from its recover layer; single-line route
// pieces carrying route signs have their cutting gaps mended instead, so the gaps holding the
// signs survive. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// 0 restored (or mended), 1 nothing to restore, -1 the part's layer is locked.
int KxceComn_UndoHide(host::ObjectId part);
// KxceComn_UndoHide; with the route-sign keeping switch on, the part is redrawn between its
// connection points afterwards (by the registered joint-keeping undo; KxceComn_UndoHide alone
// without one).
int KxceComn_UndoHideKeepingJoints(host::ObjectId part);
// True when the part is a single-line route piece with route signs and at least two lines (its
// gaps were examined).
bool KxceComn_MendHiddenGaps(host::ObjectId part);
// KxceComn_MendBreakAtLine against a temporary line from `from` to `to`, deleted afterwards.
bool KxceComn_BreakByLine(host::ObjectId part, const host::Point3d& from, const host::Point3d& to,
                          const host::Point3d& a, const host::Point3d& b, int extension,
                          int removeSigns);
// True when the cutting line meets the part's axis once and no line of the part crosses it there
// (the gap there is then closed).
bool KxceComn_MendBreakAtLine(host::ObjectId part, host::ObjectId cuttingLine,
                              const host::Point3d& a, const host::Point3d& b, int extension,
                              int removeSigns);
// False for anything but a route piece; true after appending the ids of its lines, in order.
bool KxceComn_GetRouteLinesInOrder(host::ObjectId part, std::vector<host::ObjectId>& lines);

namespace tarvo {

// The route-edit engine's redraw of the hatch of a duct piece whose gap was mended
// (UpdateDuctHatch), registered when the plug-in loads; without one the hatch stays as it is.
using DuctHatchRedraw = void (*)(host::ObjectId part);
void SetDuctHatchRedraw(DuctHatchRedraw redraw);

// The route-edit engine's KxceComn_UndoHideKeepingJoints: the undo with the redraw between the
// joints (UndoHideRedrawnBetweenJoints), registered when the plug-in loads.
using JointKeepingUndo = int (*)(host::ObjectId part);
void SetJointKeepingUndo(JointKeepingUndo undo);

}  // namespace tarvo

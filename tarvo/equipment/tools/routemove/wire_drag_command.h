// KX_WELBOW_DRAGMOVE: a wiring fitting dragged with the route lines attached to it. Main thread
// only.
#pragma once

#include "tarvo/equipment/tools/routemove/wire_drag_state.h"

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

struct dragdata;

namespace tarvo::equipment {

// The command handler: works on the current document.
void RunWireDragMoveCommand();
// The drag's move step: the leg previews of the running record (CurrentWireDrag) follow the
// drag's point, snapped by its correction angle. Nothing without a running record.
void WelbowMoveCallback(dragdata* data);

// The drag's preview entities, in order: one line per leg with an attached route line (leg 0
// from its far end to the fitting, the others from the fitting to their far ends); for a hop arc
// ($PAW "1") zero-length lines at its free connection points up to two lines, then its arc.
std::vector<std::unique_ptr<host::Entity>> MakeLegPreviews(const WireDragState& state);
// 0 when every "RB" part met by the route lines at the fitting (the fitting too) is a bend with a
// KX_PROG_PARTS record whose VsNo is 1 or 2; -1 otherwise.
int CheckFarBendsDeformable(host::ObjectId fitting, int kind);
// The first arc of the fitting's block not on the hidden-line layer: centre moved by the block
// position, radius by the X scale, angles as stored. -1 for no block reference; 0 otherwise
// (outputs untouched when there is no such arc).
int GetFittingArc(host::ObjectId fitting, host::Point3d& centre, double& radius,
                  double& startAngle, double& endAngle);

}  // namespace tarvo::equipment

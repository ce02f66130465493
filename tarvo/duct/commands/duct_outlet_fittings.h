// KX_DUCT_SEIKIKOUPARTS: an air-outlet connection fitting placed on the side, top or bottom face
// of a rectangular duct drawn in plan, at the height and position the face and the dialog's
// values give. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace tarvo::duct {

// The outlet's height: side face S401 + duct height / 2 + offset, top face S401 + duct height +
// arm, bottom face S401 - arm; half the outlet height H less for a rectangular outlet.
double OutletFittingHeight(int face, double ductLevel, double ductHeight, double offset, double arm,
                           bool rectangular, double outletHeight);
// Where the fitting stands: from the foot point, in the direction axis + 90 degrees (side 2) or
// axis + 270 (side 1), by half the duct width plus the arm on the side face and by the offset on
// the top and bottom faces.
host::Point3d OutletFittingPosition(int face, const host::Point3d& foot, double axisDeg, int side,
                                    double ductWidth, double arm, double offset);

}  // namespace tarvo::duct

// KX_DUCT_SEIKIKOUPARTS: nothing unless [ｵﾌﾟｼｮﾝ] DUCT_SEIKIKOPARTS is "ON" and the command is not
// already running; refused in a section drawing; otherwise the outlet dialog and, on OK, one
// placement, then "KX_DUCT_RECONST".
void DuctView_PlaceAirOutletFittings();
// One placement: the duct picked (rectangular, not a bus duct), a point giving its side, the
// fitting built and its 3D records written. The engine's six size slots are as before on every
// way out. 1 when a fitting was placed, 0 otherwise.
int DuctView_PlaceOutletFitting(double offset, double jointAngleDeg, double rotationDeg, int face,
                                double d, double w, double h);

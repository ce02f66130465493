// Single-line plan symbols of risers, slopes and inclines, drawn into an open block record about
// its origin (the route point): the mark of the duct seen end-on, legs of the symbol length,
// hidden outlines, the end tick and the connection points. shape is non-zero for a rectangular
// duct; angles are degrees counter-clockwise; returned points are in the block's coordinates.
// Every routine returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// "RBSTR", "RBSTK", "RBSTH", "RBSTN": the square (rectangular) or the circle or open arc (round)
// with one leg along directionDeg. Returned points O, the leg end, O.
int DuctCore_DrawRiserSymbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int upDown, double directionDeg, host::Point3d& first,
                             host::Point3d& second, host::Point3d& third);

// "RBSLU", "RBSLD": the leg with the hidden arrow of the current fitting sizes. Returned points
// O and the leg end.
int DuctCore_DrawSlopeSymbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                             int upDown, double directionDeg, host::Point3d& first,
                             host::Point3d& second);

// "RBSTU": the riser tee with the directions of its three arms.
int DuctCore_DrawRiserUpSymbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                               int upDown, double arm1Deg, double arm2Deg, double arm3Deg,
                               host::Point3d& first, host::Point3d& second, host::Point3d& third);

// "RB90LU" and the incline-up "RBSLU": the open square or arc with the hidden outline of the
// mark and a band along the leg. Returned points O and the leg end.
int DuctCore_DrawInclineSymbol(host::BlockRecord& record, int shape, int branchForm, int whisker,
                               double directionDeg, host::Point3d& first, host::Point3d& second);

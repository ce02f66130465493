// The builders of the route-end and level-change symbol blocks: risers ("RBSTR", "RBSTK",
// "RBSTH", "RBSTN", "RBSTU"), slopes and inclines ("RBSLU", "RBSLD"), the 45-degree symbols
// ("RB45L", "RB45T"), the 90-degree rise and drop ("RB90LU", "RB90LD") and the plain route line
// ("RT"). Each makes a fresh block definition named from its prefix, draws the single-line
// symbol (the double-line flag clear) or the fitting's outline (set; a single-line symbol when
// the shape library gives none), runs the parameter writer on the current slot's list and hands
// back a reference at the insertion point that is in no database, for the caller to append or
// delete. A single-line reference is scaled by the display factor (not when it is 0), a
// double-line one never. Returned points come back in drawing coordinates; one the geometry
// does not fill comes back as the insertion point. shape is non-zero rectangular, zero round;
// angles in degrees. Every builder returns 0, or -1 with out untouched and no new definition
// left behind when no block name is free, the block table cannot be written or the reference
// cannot be made. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class BlockReference;
}  // namespace host

// "RBSTR" (round), "RBSTK" (rectangular, forked branch), "RBSTH" (rectangular, direct branch):
// the riser, not turned.
int DuctCore_MakeRiserSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                             int branchForm, int whisker, int upDown, double directionDeg,
                             const host::Point3d& insertion, host::Point3d& first,
                             host::Point3d& second, host::Point3d& third, int doubleLine,
                             int material, int riserOption);
// "RBSTN" for every shape and branch form, at (x, y, 0).
int DuctCore_MakeRiserSymbolN(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                              int branchForm, int whisker, int upDown, double directionDeg,
                              double x, double y, host::Point3d& first, host::Point3d& second,
                              host::Point3d& third, int doubleLine, int material, int riserOption);

// "RBSLD" (upDown set), "RBSLU" (clear): the slope, not turned.
int DuctCore_MakeSlopeSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                             int branchForm, int whisker, int upDown, double directionDeg,
                             const host::Point3d& insertion, host::Point3d& first,
                             host::Point3d& second, int doubleLine, int material);

// "RBSTU": the riser tee turning up, turned by the outline's angle.
int DuctCore_MakeRiserUpSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                               int branchForm, int whisker, int upDown,
                               const host::Point3d& insertion, double arm1Deg, double arm2Deg,
                               double arm3Deg, host::Point3d& first, host::Point3d& second,
                               host::Point3d& third, int doubleLine, int material,
                               int& riserOption3, int riserOption1, int riserOption2, int swhType);

// "RBSLU": the incline up, turned by the outline's angle; the returned points farther than 0.01
// from the insertion point are turned about it by the same angle. The single-line writer gets
// DuctCore_GetInclineUpAngle.
int DuctCore_MakeInclineUpSymbol(std::unique_ptr<host::BlockReference>& out, int shape,
                                 int branchForm, int whisker, double directionDeg,
                                 const host::Point3d& insertion, host::Point3d& first,
                                 host::Point3d& second, int doubleLine, int material, int upDown,
                                 int swhType, int inclineOption);

// "RB45L": the 45-degree elbow; a double-line reference is turned by the outline's angle.
// unusedPoint is not read.
int DuctCore_MakeRB45LSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                             int branchForm, int whisker, int upDown, int swingNo, double arm1Deg,
                             double arm2Deg, const host::Point3d& insertion,
                             const host::Point3d& unusedPoint, host::Point3d& first,
                             host::Point3d& second, int doubleLine, int material, int swhType);
// "RB45T": the 45-degree tee; a double-line reference is turned by the outline's angle.
int DuctCore_MakeRB45TSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                             int branchForm, int whisker, int upDown, int swingNo, double arm1Deg,
                             double arm2Deg, double arm3Deg, const host::Point3d& insertion,
                             host::Point3d& first, host::Point3d& second, host::Point3d& third,
                             int doubleLine, int material, int swhType);

// "RB90LD" and "RB90LU": the 90-degree drop and rise, single-line only and without a writer;
// scaled unless noScale is set. The drop symbol marks no returned points: both come back as the
// insertion point. unusedValue is not read.
int DuctCore_MakeRB90LDSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                              int branchForm, int whisker, int unusedValue, double directionDeg,
                              const host::Point3d& insertion, host::Point3d& first,
                              host::Point3d& second, int noScale);
int DuctCore_MakeRB90LUSymbol(std::unique_ptr<host::BlockReference>& out, int shape, int unused,
                              int branchForm, int whisker, int unusedValue, double directionDeg,
                              const host::Point3d& insertion, host::Point3d& first,
                              host::Point3d& second, int noScale);

// "RT": one ByBlock line from the origin as long as start to end in its direction (rounded to
// three decimals), with connection points at both ends; referenced at start, never scaled.
int DuctCore_MakeRouteLineBlock(std::unique_ptr<host::BlockReference>& out,
                                const host::Point3d& start, const host::Point3d& end);

// Moving an arm's end point sideways from a base point, as the fitting block reshaping and the
// single-line symbols need it: the base point moves by the distance across the arm's angle, to
// the side the member's rule gives, and the out angle is the direction from the reference point
// to the moved point. Angles in degrees; side is 1 or 2.
#pragma once

#include "host/geom/fwd.h"

// Side 1 angle - 90, side 2 angle + 90.
void DuctCore_ShiftArmEnd0(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint);
// The first arm of a fitting being reshaped: side 1 angle - 90, side 2 angle + 90.
void DuctCore_ShiftArmEnd1(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint);
// The second arm: side 1 angle + 90, side 2 angle - 90.
void DuctCore_ShiftArmEnd2(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint);
// The third arm: side 1 angle - 90, side 2 angle + 90.
void DuctCore_ShiftArmEnd3(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint);
// Side 1: angle + 90 for a positive distance, else angle - 90; side 2 the other way round.
void DuctCore_ShiftArmEndBySign(int side, double distance, double angleDeg,
                                const host::Point3d& reference, const host::Point3d& base,
                                double& outAngleDeg, host::Point3d& outPoint);

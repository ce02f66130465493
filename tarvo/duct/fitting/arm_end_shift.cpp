// The arm end shifts: one move, the members differ only in the turn each side takes.
#include "tarvo/duct/fitting/arm_end_shift.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/geom/point_vector.h"

namespace {

// The turn from the arm's angle for side 1 (side 2 turns the other way).
constexpr double kRightTurn = -90.0;
constexpr double kLeftTurn = 90.0;

// The turn is given for side 1 and negated for the other side, so one body serves every shift
// below. outPoint is written before reference is read for the angle, so the two must not be the
// same object.
void ShiftArmEnd(double side1Turn, int side, double distance, double angleDeg,
                 const host::Point3d& reference, const host::Point3d& base, double& outAngleDeg,
                 host::Point3d& outPoint)
{
    // Only 1 is tested: any other side value acts as side 2. With side1Turn -90, side 2 turns +90.
    const double turn = side == 1 ? side1Turn : -side1Turn;
    // For an arm at 30 degrees, side 1 and a right turn, 30 - 90 = -60 goes into
    // KXComn_AngleAptitude.
    const double direction = KXComn_AngleAptitude(angleDeg + turn);
    RootComn_PointRotation2(base, distance, direction, outPoint);
    // Measured to the moved point, so this has to follow the move.
    outAngleDeg = RootComn_Get2PointAngle(outPoint, reference);
}

}  // namespace

void DuctCore_ShiftArmEnd0(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint)
{
    ShiftArmEnd(kRightTurn, side, distance, angleDeg, reference, base, outAngleDeg, outPoint);
}

void DuctCore_ShiftArmEnd1(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint)
{
    ShiftArmEnd(kRightTurn, side, distance, angleDeg, reference, base, outAngleDeg, outPoint);
}

// Mirrors the first arm's shift: for an arm at 0 degrees, side 1 turns to +90 here and to -90
// there.
void DuctCore_ShiftArmEnd2(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint)
{
    ShiftArmEnd(kLeftTurn, side, distance, angleDeg, reference, base, outAngleDeg, outPoint);
}

void DuctCore_ShiftArmEnd3(int side, double distance, double angleDeg,
                           const host::Point3d& reference, const host::Point3d& base,
                           double& outAngleDeg, host::Point3d& outPoint)
{
    ShiftArmEnd(kRightTurn, side, distance, angleDeg, reference, base, outAngleDeg, outPoint);
}

void DuctCore_ShiftArmEndBySign(int side, double distance, double angleDeg,
                                const host::Point3d& reference, const host::Point3d& base,
                                double& outAngleDeg, host::Point3d& outPoint)
{
    // The sign picks the turn, yet distance is passed on still signed: -50 on side 1 goes in as
    // -50 with a -90 turn. Zero takes the right turn.
    ShiftArmEnd(distance > 0.0 ? kLeftTurn : kRightTurn, side, distance, angleDeg, reference, base,
                outAngleDeg, outPoint);
}

// The geometry of one step of the wiring drag move: directions held to whole multiples of the
// correction angle, and where the legs of a plain bend, a tee and a hop arc go for a cursor
// point. Pure functions of points; main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>

namespace tarvo::equipment {

// Turns point about base so that the direction base->point is a multiple of step (with a
// reference angle: reference + k * step, with the quarter directions preferred as the window
// allows); distance kept, z 0. A point on the base stays.
void SnapDirection(int step, const host::Point3d& base, host::Point3d& point,
                   std::optional<double> referenceDeg = std::nullopt);
// The same from 0 without a reference, stopping once the candidate exceeds 360.
void SnapDirectionFromZero(int step, const host::Point3d& base, host::Point3d& point);
// The smaller angle between two directions in degrees: 0 to 180.
double DirectionGap(double firstDeg, double secondDeg);
// Snaps the two legs (far end A to leg end a, leg end b to far end B); when they bend by about
// one step they are laid on one line instead (a := B, b := A).
void SnapLegPair(int step, const host::Point3d& farA, host::Point3d& legA,
                 const host::Point3d& farB, host::Point3d& legB,
                 std::optional<double> referenceDeg = std::nullopt);

// A plain bend's legs for the cursor: far end e of leg 0, far end l of leg 1.
struct BendStep {
    bool bent = false;      // else the legs were laid straight through the midpoint
    host::Point3d corner;   // the new corner (the midpoint when straight)
};
BendStep PlainBendStep(int step, const host::Point3d& farEnd0, const host::Point3d& farEnd1,
                       const host::Point3d& cursor);

// A tee's run from R0 to R2 and its branch far end F (the end of the branch line farther from
// the slid cursor): the new corner on the run, and which two legs the tee's arc joins (2 or 0).
struct TeeStep {
    host::Point3d corner;
    host::Point3d branchFar;
    int bendPairIndex = 0;
};
std::optional<TeeStep> TeeBendStep(int step, const host::Point3d& run0, const host::Point3d& run2,
                                   const host::Point3d& branchStart,
                                   const host::Point3d& branchEnd, const host::Point3d& cursor);

// A hop arc between far ends v and w for the cursor: the leg ends o and t, the arc radius and
// centre, and the drag direction.
struct HopArcStep {
    host::Point3d v, o, t, w;
    double radius = 0;
    host::Point3d cursor;   // the snapped cursor: the arc's apex
    host::Point3d centre;
    double thetaDeg = 0;
};
std::optional<HopArcStep> HopArcBendStep(int step, const host::Point3d& farV,
                                         const host::Point3d& farW, const host::Point3d& cursor);

}  // namespace tarvo::equipment

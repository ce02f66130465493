// The arm workers of the adjustable duct fittings a route edit moves a piece at: a hopper and an
// LJD111/LJD411 branch take an arm across to the moved piece (ARM2, HFLG, HLE1-HLE3 of a hopper,
// ARM1 and CONV of a branch), an LJD140/LJD14A tee its two arm values, and each fitting its
// offset vector (ODIX, ODIY, ODIZ). Like the size workers they compute while the drag runs and
// keep what they computed per fitting slot; in replay (the drawing part after the drag) they give
// the kept values back and write them into the fitting's parameter list, computing them when no
// sample kept any. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_param_workers.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

// The duct engine's run of a hopper, the base arm of a hopper's arm.
inline constexpr double HopperArmLength = 138.564064606;

// What the arm workers are given besides the size workers' input: the point the drag put the
// moving piece's picked side through, the fitting's type (1, or 2 for an LJD14A tee), the scale,
// and whether the fitting is drawn anew (the plain regeneration) rather than reshaped in place.
struct FittingArmInput {
    FittingWorkerInput worker;
    host::Point3d sidePoint;
    int fittingType = 1;
    double scale = 1.0;
    bool regeneration = false;
};

// What a hopper or branch arm worker measured: the side gap w between the fitting's far end and
// the moved piece, and the arm (0, y) across it.
struct ArmMeasure {
    double gap = 0.0;
    double armY = 0.0;
    host::Point3d point;  // where the fitting goes by the arm
};

// The arm across the gap: for type 1 +gap when the piece meets the fitting off its own first
// point (A) and either the fitting is drawn anew or they meet at the fitting's first point (not
// B), else -gap; type 2 the other way round; any other type no arm.
double ArmAcross(int fittingType, const EndMeeting& meeting, bool regeneration, double gap);
// The direction of the arm (0, y): 90 above, 270 below, 0 for none.
double ArmAngleOf(double armY);
// The hopper's arm flag: 0 without a gap, else 4, plus 1 for a hopper that turns round (kind 2).
int HopperArmFlag(int hopperKind, double gap);
// The direction of a fitting's offset from its angle and its arm's angle: angle - 90 for an arm
// strictly between 0 and 180, angle + 90 strictly between 180 and 360, else 0; normalised.
double FittingOffsetAngle(double fittingDeg, double armDeg);

// The gap and arm of a hopper or branch at the moved piece: g is sidePoint moved by the edit's
// side offset, m its foot on the line through the fitting's far end along the piece, I the point
// where the moved piece's axis (through the new end along the piece) meets the line across the
// piece through g, w the distance from m to I. The fitting goes to I when the piece meets it at
// its first point, else to the old end.
ArmMeasure MeasureArm(const FittingArmInput& input);

// The workers. parameters: the fitting's KX_DUCTPARA list (ARM1 passes through unchanged; a
// hopper that turns round keeps its HLE2), written in replay.
void UpdateHopperArms(const FittingArmInput& input, host::StringList& parameters,
                      ArmMeasure& measure);
void UpdateOffsetArms(const FittingArmInput& input, bool ljd111, host::StringList& parameters,
                      ArmMeasure& measure);
// The tee's two arm values (first and second arm) and where it goes; nothing is written.
void UpdateBranchArms(const FittingArmInput& input, const host::StringList& parameters,
                      double& firstArm, double& secondArm, host::Point3d& point);
// The fitting's offset vector from its angle, its arm's angle, the arm's gap and the point it
// goes to: worked out when the fitting is drawn anew, else the given offset is taken; nothing at
// all when both angles and the gap are 0. In replay "ODIX:", "ODIY:", "ODIZ:" are written.
void UpdateFittingOffset(const FittingArmInput& input, double fittingDeg, double armDeg, double gap,
                         const host::Point3d& base, const host::Vector3d& given,
                         host::StringList& parameters, host::Vector3d& offset);

}  // namespace tarvo::routeedit

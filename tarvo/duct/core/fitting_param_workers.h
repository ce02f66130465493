// The size workers of the adjustable duct fittings a route edit moves a piece at: hoppers, the
// LJD140/LJD14A tees and the LJD111/LJD411 branches take a new size so that they reach the moved
// piece again. Each worker computes while the drag runs and keeps what it computed per fitting
// slot; in replay (the drawing part after the drag) it gives the kept values back and writes them
// into the fitting's parameter list (computing them when no sample kept any). The arm workers of
// the route edit keep their values here too, so that ResetFittingParamWorkers clears all of them.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

// What every worker is given.
struct FittingWorkerInput {
    bool replay = false;
    host::ObjectId piece;  // the moved piece at the fitting
    host::ObjectId group;  // its route group
    host::ObjectId fitting;
    host::Point3d oldEnd;
    host::Point3d newEnd;
    int endKind = 0;      // 0 or 1 first end, 2 second end, larger neither
    double change = 0.0;  // how far the end moved along the piece
};

// Where the piece and the fitting meet: whether the piece's meeting point number (A) and the
// fitting's (B) are other than 0; not meeting (-1) counts as yes.
struct EndMeeting {
    bool piecePoint = true;
    bool fittingPoint = true;
};
EndMeeting MeetingOf(host::ObjectId group, host::ObjectId piece, host::ObjectId fitting);

// The size rule of the hopper and branch workers for a size, its new value and where the
// fitting goes; changed when the size moved.
struct SizeOutcome {
    double size = 0.0;
    host::Point3d point;
    bool changed = false;
};
SizeOutcome HopperOrBranchSize(const EndMeeting& meeting, int endKind, double size, double change,
                               const host::Point3d& oldEnd, const host::Point3d& newEnd);
// The tee's rule by its type (1 or 2) and whether the piece runs at the tee's double-line angle.
SizeOutcome TeeSize(int type, bool anglesEqual, int endKind, double size, double change,
                    const host::Point3d& oldEnd, const host::Point3d& newEnd);

// The workers. parameters: the fitting's KX_DUCTPARA list (the size read from it, written in
// replay); angle: set to 0 when the size changes; point: where the fitting goes.
void UpdateHopperSize(const FittingWorkerInput& input, host::StringList& parameters,
                      double& angle, host::Point3d& point);
// ljd111: the size is "S2:" of an LJD111 branch, else of an LJD411 one (the same item by name).
void UpdateOffsetSize(const FittingWorkerInput& input, bool ljd111, host::StringList& parameters,
                      double& angle, host::Point3d& point);
// type: the tee's type (1 or 2) from the regeneration.
void UpdateBranchSize(const FittingWorkerInput& input, int type, host::StringList& parameters,
                      double& angle, host::Point3d& point);

// What an arm worker (or the offset worker) of the route edit computed last for one slot: the arm
// flag, angle and length, the base arm value, the offset, the two tee arms, the fitting point and
// the offset vector, each worker using the values it computes.
struct FittingArmMemory {
    bool kept = false;
    int flag = 0;
    double angleDeg = 0.0;
    double length = 0.0;
    double baseValue = 0.0;
    double offset = 0.0;
    double firstArm = 0.0;
    double secondArm = 0.0;
    host::Point3d point;
    host::Vector3d offsetVector;
};
enum class FittingArmWorker { Hopper, Branch, Offset, FittingOffset };
// The worker's values for the current slot (WorkerSlot), kept until the next reset.
FittingArmMemory& KeptFittingArmValues(FittingArmWorker worker);

// The slot the workers keep their values in for the route edit's fittingSlot: 0 while it is 0,
// 1 for any other.
int WorkerSlot();

void ResetFittingParamWorkers();

}  // namespace tarvo::routeedit

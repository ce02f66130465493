// The size workers of the adjustable duct fittings a route edit moves a piece at: hoppers, the
// LJD140/LJD14A tees and the LJD111/LJD411 branches take a new size so that they reach the moved
// piece again. Each worker computes while the drag runs and keeps what it computed per fitting
// slot; in replay (the drawing part after the drag) it gives the kept values back and writes them
// into the fitting's parameter list (computing them when no sample kept any). Main thread only; ResetFittingParamWorkers clears the memory.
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

// The slot the workers keep their values in for the route edit's fittingSlot: 0 while it is 0,
// 1 for any other.
int WorkerSlot();

void ResetFittingParamWorkers();

}  // namespace tarvo::routeedit

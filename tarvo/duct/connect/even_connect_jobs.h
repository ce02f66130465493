// The pending jobs of an even connection: one record per equipment, in a list that the duct and
// the wiring routes' even connection build and the finishing command KX_ROUTE_EVENVONNECT walks
// and frees. The list has one owner (EvenConnectJobs below); main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <vector>

// One pending job: the equipment and every branch to re-route to its new point.
struct EvenConnectData {
    // A null equipment, an identity matrix, empty arrays; the job starts a list of its own.
    EvenConnectData();

    EvenConnectData* head;          // first job of the list (a job that starts a list: itself)
    host::ObjectId equipment;
    host::Matrix3d inverseTransform;  // inverse of the equipment's block transform
    int mode = 0;                   // element 0 of the branch's KX_EVENCONNECT record
    double pitch = 0.0;             // element 1 of that record
    int currentIndex = 0;           // the next branch to re-route
    host::ObjectIdList pieces;      // the branch pieces in spacing order
    std::vector<host::Point3d> newPoints;
    std::vector<unsigned> endIndexes;  // 0 or 1: the piece's end at the equipment
    EvenConnectData* next = nullptr;
};

// Frees every job from head on (null does nothing). The caller clears its pointer; the shared
// list is cleared with tarvo::wiring::ClearEvenConnectJobs.
void EvenConn_FreeJobs(EvenConnectData* head);

namespace tarvo::wiring {

// The shared state of an even-connection run.
struct EvenConnectRunFlags {
    bool directSnapSet = false;        // the direct run switched OSMODE bit 0x4000 on
    bool continuationSnapSet = false;  // the continuation did; KX_ROUTE_EVENVONNECT clears it
    int savedHideSwitch = 0;           // -1: not saved yet (KX_ROUTE_EVENVONNECT saves it)
    // The branch KX_ROUTE_EVENVONNECT last sent to KX_REJOB1, and whether it was sent a second
    // time because the route-edit command did not end normally.
    const EvenConnectData* sentJob = nullptr;
    int sentIndex = -1;
    bool resent = false;
};
EvenConnectRunFlags& EvenConnectRun();

// The pending job list: null when no job is pending.
EvenConnectData* EvenConnectJobs();
// The job KX_ROUTE_EVENVONNECT works on: the first pending job until it moves on; null when no
// job is pending.
EvenConnectData* CurrentEvenConnectJob();
// Moves on to the job after the current one; false, the current job unchanged, at the last.
bool AdvanceEvenConnectJob();
// Appends the job at the end of the pending list, which takes it over; the job's head is set to
// the list's first job.
void AppendEvenConnectJob(EvenConnectData* job);
// Frees the pending list and leaves it null; the record of the last sent branch is cleared.
void ClearEvenConnectJobs();
// Frees the list and clears the run's flags and the even connection's switches; called by the
// process reset.
void ResetEvenConnectJobs();

}  // namespace tarvo::wiring

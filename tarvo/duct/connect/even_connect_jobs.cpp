// The owner of the pending even-connection jobs.
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "tarvo/duct/connect/even_connect_flags.h"

// Keeps the pending jobs as a linked list that owns its nodes, together with the current position
// and the flags of the run, in one static. Jobs join at the tail and the position moves towards
// it; clearing deletes the nodes and drops the pointers into them. A null position stands for the
// first job, so a list filled after a clear starts at its head.
EvenConnectData::EvenConnectData() : head(this) {}

void EvenConn_FreeJobs(EvenConnectData* head)
{
    while (head != nullptr) {
        // The link is read before the delete, as the node is gone afterwards.
        EvenConnectData* next = head->next;
        delete head;
        head = next;
    }
}

namespace tarvo::wiring {
namespace {

// Main thread only.
struct JobListOwner {
    EvenConnectData* first = nullptr;
    EvenConnectData* current = nullptr;  // null: the first job
    EvenConnectRunFlags flags;

    static JobListOwner& Get()
    {
        static JobListOwner owner;
        return owner;
    }
};

}  // namespace

EvenConnectRunFlags& EvenConnectRun() { return JobListOwner::Get().flags; }

EvenConnectData* EvenConnectJobs() { return JobListOwner::Get().first; }

EvenConnectData* CurrentEvenConnectJob()
{
    JobListOwner& owner = JobListOwner::Get();
    return owner.current != nullptr ? owner.current : owner.first;
}

bool AdvanceEvenConnectJob()
{
    EvenConnectData* current = CurrentEvenConnectJob();
    // With jobs A and B and no position set, the first call moves from A to B and returns true;
    // the second finds no follower, returns false and stays on B.
    if (current == nullptr || current->next == nullptr)
        return false;
    JobListOwner::Get().current = current->next;
    return true;
}

void AppendEvenConnectJob(EvenConnectData* job)
{
    if (job == nullptr)
        return;
    JobListOwner& owner = JobListOwner::Get();
    // Jobs are appended one at a time: a link the job already carried is cut here.
    job->next = nullptr;
    if (owner.first == nullptr) {
        job->head = job;
        owner.first = job;
        return;
    }
    EvenConnectData* last = owner.first;
    while (last->next != nullptr)
        last = last->next;
    job->head = owner.first;
    last->next = job;
}

void ClearEvenConnectJobs()
{
    JobListOwner& owner = JobListOwner::Get();
    EvenConn_FreeJobs(owner.first);
    owner.first = nullptr;
    owner.current = nullptr;
    // sentJob points into the list just freed, so it must be dropped along with it. The snap and
    // hide flags stay, and only ResetEvenConnectJobs clears them.
    owner.flags.sentJob = nullptr;
    owner.flags.sentIndex = -1;
    owner.flags.resent = false;
}

void ResetEvenConnectJobs()
{
    ClearEvenConnectJobs();
    JobListOwner::Get().flags = {};
    ResetEvenConnectFlags();
}

}  // namespace tarvo::wiring

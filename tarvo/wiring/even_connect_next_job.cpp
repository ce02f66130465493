// The finishing command of an even connection.
#include "tarvo/wiring/even_connect_next_job.h"

#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/duct/connect/even_connect_guard.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/duct/connect/even_connect_flags.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/duct/connect/extended_connect_points.h"

#include "host/base/format.h"
#include "host/editor/command_loop.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace tarvo::wiring {
namespace {

constexpr int kSnapBit = 0x4000;

// Branches of the job that can be re-routed: a piece, its new point and its end index each.
std::size_t BranchCount(const EvenConnectData& job)
{
    return std::min({job.pieces.size(), job.newPoints.size(), job.endIndexes.size()});
}

// The equipment back in place with its marked connection points and hidden lines brought up to
// date for the branches' new ends.
void FinishJob(const EvenConnectData& job)
{
    (void)duct::EraseWithoutUndo(job.equipment, false);
    KxceComn_RefreshWorkingDocDisplay();
    UpdateExtendedConnectPoints(job.equipment, job.pieces, job.endIndexes, job.inverseTransform);
    SetHideSwitch(true);
    (void)KxceComn_AutoHideEntity(job.equipment);
    SetHideSwitch(false);
}

void FinishChain()
{
    EvenConnectRunFlags& run = EvenConnectRun();
    ClearEvenConnectJobs();
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    if (run.savedHideSwitch >= 0)
        SetHideSwitch(run.savedHideSwitch > 0);
    run.savedHideSwitch = 0;
    if (run.continuationSnapSet) {
        const int osmode = host::GetVarInt(L"OSMODE");
        if ((osmode & kSnapBit) != 0)
            (void)host::SetVarInt(L"OSMODE", osmode & ~kSnapBit);
        run.continuationSnapSet = false;
    }
}

// An exception leaving a run of the finishing command abandons the chain as its end would: the
// equipment being worked on is back, the job list dropped, the undo group closed, and the
// hidden-line switch and OSMODE as they were before the chain. A run that returns keeps the
// chain going.
class AbandonEvenConnectChainOnThrow {
public:
    AbandonEvenConnectChainOnThrow() : m_exceptions(std::uncaught_exceptions()) {}
    ~AbandonEvenConnectChainOnThrow()
    {
        if (std::uncaught_exceptions() <= m_exceptions)
            return;
        try {
            if (const EvenConnectData* job = CurrentEvenConnectJob())
                (void)duct::EraseWithoutUndo(job->equipment, false);
            FinishChain();
        } catch (...) {
            // Nothing more can be put back while the first exception is under way.
        }
    }
    AbandonEvenConnectChainOnThrow(const AbandonEvenConnectChainOnThrow&) = delete;
    AbandonEvenConnectChainOnThrow& operator=(const AbandonEvenConnectChainOnThrow&) = delete;

private:
    int m_exceptions;
};

// Whether branch index of job may be sent now. The route-edit command that did not end normally
// left the index where it was: that branch goes once more, and a second failure passes it over.
bool MaySend(const EvenConnectData& job, int index)
{
    EvenConnectRunFlags& run = EvenConnectRun();
    const bool again = run.sentJob == &job && run.sentIndex == index;
    if (again && run.resent)
        return false;
    run.resent = again;
    run.sentJob = &job;
    run.sentIndex = index;
    return true;
}

void SendBranch(const EvenConnectData& job, std::size_t index)
{
    auto& preset = routeedit::RouteEditPreset();
    preset.mode = 1;
    preset.object = job.pieces[index];
    preset.point = job.newPoints[index];
    preset.firstMode = 1;
    preset.secondMode = 1;
    RouteEditAutoFlag() = 1;
    ApiComn_CommandStateBegin(L"KX_REJOB1", &EvenConnectRejobEnded, nullptr, nullptr, nullptr,
                              nullptr);
    // Name and point go as separate answers, the point (finite, checked by the caller) in the C
    // locale's notation; no text from the drawing is sent.
    const std::wstring point =
        host::Format(L"%lf,%lf", job.newPoints[index].x, job.newPoints[index].y);
    (void)ApiComn_sendCommand(L"KX_REJOB1", false, false, true);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
    (void)ApiComn_sendCommand(L"KX_ROUTE_EVENVONNECT", false, true, false);
}

}  // namespace

void EvenConnectRejobEnded()
{
    ApiComn_CommandStateEnd();
    EvenConnectData* job = CurrentEvenConnectJob();
    if (job == nullptr)
        return;
    const auto index = static_cast<std::size_t>(job->currentIndex);
    if (index < job->pieces.size())
        (void)KxceComn_UndoHide(job->pieces[index]);
    ++job->currentIndex;
}

}  // namespace tarvo::wiring

void EvenConn_RunNextJob()
{
    using namespace tarvo::wiring;
    EvenConnectData* job = CurrentEvenConnectJob();
    if (job == nullptr)
        return;
    const AbandonEvenConnectChainOnThrow abandonOnThrow;
    EvenConnectRunFlags& run = EvenConnectRun();
    if (run.savedHideSwitch == -1) {
        run.savedHideSwitch = tarvo::IsHideSwitchOn() ? 1 : 0;
        tarvo::SetHideSwitch(false);
    }
    for (;;) {
        const std::size_t count = BranchCount(*job);
        if (job->currentIndex < 0)
            job->currentIndex = 0;
        if (static_cast<std::size_t>(job->currentIndex) >= count) {
            FinishJob(*job);
            if (!AdvanceEvenConnectJob()) {
                FinishChain();
                return;
            }
            job = CurrentEvenConnectJob();
            continue;
        }
        if (job->currentIndex == 0)
            (void)tarvo::duct::EraseWithoutUndo(job->equipment, true);
        const host::Point3d& to = job->newPoints[static_cast<std::size_t>(job->currentIndex)];
        if (!std::isfinite(to.x) || !std::isfinite(to.y) || !MaySend(*job, job->currentIndex)) {
            ++job->currentIndex;
            continue;
        }
        SendBranch(*job, static_cast<std::size_t>(job->currentIndex));
        return;
    }
}

/*
 * Carries out the companion's display steps, mostly by handing them to the viewport and selection
 * functions. Its own state is the input-point monitor, made at the first start and reused, and a
 * flag telling whether the host has it registered. Start and stop of the monitor, and install and
 * restore of the selection function, are pairs.
 */
#include "AddIn/KXDrag3D/display/display_steps.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/selection_hook.h"
#include "AddIn/KXDrag3D/display/viewport_pair.h"

#include "hostutil/commands.h"

namespace kxdrag3d {

DisplaySteps::~DisplaySteps()
{
    // The host was given a plain pointer, so the monitor is unregistered before its owner frees
    // it.
    if (m_monitoring && m_monitor)
        (void)host::InputPoints().RemoveMonitor(m_monitor.get());
}

void DisplaySteps::ApplyViewportGuard(CKxDrag3D& companion)
{
    (void)Apply3dViewportGuard(companion);
}

void DisplaySteps::StartInputMonitor(CKxDrag3D& companion)
{
    DecideFrom3dAtPreparation(companion);
    if (!m_monitor)
        m_monitor = std::make_unique<CAcMonitor>(companion);
    // The flag follows the host's answer, so a refused registration is tried again at the next
    // start.
    if (!m_monitoring)
        m_monitoring = host::InputPoints().AddMonitor(m_monitor.get()) == host::Status::Ok;
}

void DisplaySteps::StopInputMonitor(CKxDrag3D& companion)
{
    // The next drag has to decide afresh whether it may work from the 3D viewport.
    companion.fromMode = kFrom3dUndecided;
    companion.cursorEntities.clear();
    if (m_monitoring && m_monitor)
        (void)host::InputPoints().RemoveMonitor(m_monitor.get());
    m_monitoring = false;
}

void DisplaySteps::SwitchLinkOffWithout3dView(CKxDrag3D& companion)
{
    (void)kxdrag3d::SwitchLinkOffWithout3dView(companion);
}

void DisplaySteps::InstallSelection(CKxDrag3D& companion)
{
    // On a second install the current function is already ours; saving it would make it forward to
    // itself without end.
    if (ApiComn_ssget() != CompanionSelection)
        companion.savedSelection = ApiComn_ssget();
    ApiComn_ssgetFunc(CompanionSelection);
}

void DisplaySteps::RestoreSelection(CKxDrag3D& companion)
{
    ApiComn_ssgetFunc(companion.savedSelection);
    companion.savedSelection = nullptr;
}

// Built during a drag (its switch to 3D), the pair is built on it: the 3D view centred on the
// drag, the drag's command ended with it.
void DisplaySteps::BuildViewportPair(CKxDrag3D& companion)
{
    (void)kxdrag3d::BuildViewportPair(companion, companion.RunningDrag());
}

}  // namespace kxdrag3d

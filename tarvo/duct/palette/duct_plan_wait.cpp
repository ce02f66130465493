// The duct palette's wait for the plan drawing, on the palette window's timer.
#include "tarvo/duct/palette/duct_plan_wait.h"

#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/commands.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/pump.h"

namespace tarvo::duct {
namespace {

// Runs a two-stage timer sequence on the palette window. DuctView_WaitForPlanThenConst zeroes the
// check counter and starts the check timer, whose ticks reach DuctView_OnPlanWaitTimer. A tick
// that finds the awaited drawing swaps the check timer for the settle timer, and the settle tick
// sends the commands. The counter sits in the palette globals, so all waits share the same one.
host::WindowHandle PaletteHandle()
{
    CDuctView* palette = DuctPalette();
    return palette != nullptr ? palette->Handle() : host::WindowHandle();
}

void StopPlanWait(const host::WindowHandle& palette)
{
    (void)host::StopTimer(palette, kPlanWaitTimer);
    DuctPaletteGlobals().planWaitChecks = 0;
}

}  // namespace

bool DuctView_OnPlanWaitTimer(unsigned timerId)
{
    const host::WindowHandle palette = PaletteHandle();
    host::Document* current = host::DocumentManager::Get().Current();
    if (timerId == kPlanWaitTimer) {
        int& checks = DuctPaletteGlobals().planWaitChecks;
        ++checks;
        // The role is tested before the count, so a plan found on the 20th check still succeeds.
        if (CSecCtrl::GetLinkedRole(current) == CSecCtrl::kPlanWithSectionsRole) {
            StopPlanWait(palette);
            (void)host::StartTimer(palette, kPlanSettleTimer, kPlanSettleMs);
        } else if (checks >= kPlanWaitChecks) {
            // Given up silently: the user can press the button again.
            StopPlanWait(palette);
        }
        return true;
    }
    // The settle timer is stopped before anything is sent; left running, it would send the
    // commands again on its next tick.
    if (timerId == kPlanSettleTimer) {
        (void)host::StopTimer(palette, kPlanSettleTimer);
        (void)ApiComn_sendCommand(L"CANCELCMD", false, true, false);
        // The current document is fetched anew after the cancel command; with none, the tick still
        // counts as handled.
        if (host::Document* doc = host::DocumentManager::Get().Current())
            (void)doc->SendString(L"KX_DUCT_CONST ",
                                  {.activate = true, .wrapUpInactive = false, .echo = true});
        return true;
    }
    return false;
}

}  // namespace tarvo::duct

void DuctView_WaitForPlanThenConst()
{
    using namespace tarvo::duct;
    const host::WindowHandle palette = PaletteHandle();
    if (palette.IsNull())
        return;
    DuctPaletteGlobals().planWaitChecks = 0;
    (void)host::StartTimer(palette, kPlanWaitTimer, kPlanWaitIntervalMs);
}

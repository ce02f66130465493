// The duct palette's wait for the plan drawing after a section drawing was left for it: the
// palette's timer checks every second whether the current drawing is a plan with sections, and
// half a second after it is the linked sections are made there (KX_DUCT_CONST). Main thread only.
#pragma once

namespace tarvo::duct {

// The timer ids the duct palette gives the plan wait: the 1000 ms checks and the 500 ms settle.
inline constexpr unsigned kPlanWaitTimer = 0x4601;
inline constexpr unsigned kPlanSettleTimer = 0x4602;
inline constexpr unsigned kPlanWaitIntervalMs = 1000;
inline constexpr unsigned kPlanSettleMs = 500;
inline constexpr int kPlanWaitChecks = 20;

// The duct palette's timer message: one check of the wait or the end of its settle time. True
// when the timer was one of the wait's.
bool DuctView_OnPlanWaitTimer(unsigned timerId);

}  // namespace tarvo::duct

// Starts the wait for the plan document on the duct palette's timer: every 1000 ms one check
// whether the current document is a plan with sections, at most 20; on success 500 ms later
// "CANCELCMD" and then "KX_DUCT_CONST" are sent. Nothing without a palette window.
void DuctView_WaitForPlanThenConst();

// KX_MAKE_DUCT: one duct route drawn interactively. The palette's drag runs with the palette as
// the window of its notifications (the route engine's callbacks run from its handlers); after
// the drag the right-angle switch is read again and the route-continuation state moves on.
// Main thread only.
#pragma once

namespace tarvo::duct {

// The right-angle connection switch: 1 when [ｵﾌﾟｼｮﾝ] CRANGLE begins with "ON" and KxConfig.ini
// [ROUTE] DCRANGLE is missing or "ON"; 0 otherwise.
int ReadRightAngleSwitch();

// The route-continuation state at the end of a drawing: 1 becomes 0 and "CANCELCMD" is queued
// (once), 2 becomes 1 with nothing queued, any other value stays. True when CANCELCMD was queued.
bool EndRouteContinuation();

}  // namespace tarvo::duct

// The body of KX_MAKE_DUCT; also run directly by KX_ROOT_DUCT and KX_ROOT_BUSDUCT. Without a
// palette window it prints why and draws nothing.
void DuctView_MakeDuctRoute();

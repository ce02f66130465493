// EvenConnectMode: the sign (-1, 0, 1) of the pitch of the last direct even connection, which the
// spacing reads. Main thread only; reset with the plug-in's process state.
#pragma once

namespace tarvo::duct {

int& EvenConnectMode();
// The sign of the pitch value: -1, 0 or 1.
int EvenConnectModeOf(double pitch);
void ResetEvenConnectMode();

}  // namespace tarvo::duct
